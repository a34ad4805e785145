/*
 * Defines the module's log categories and cuts outside text down to a bounded, one-line quote.
 */
#include "util/logging.h"

namespace zuno {

// Without a level argument, a category starts enabled from debug up.
Q_LOGGING_CATEGORY(logState, "zuno.state")
Q_LOGGING_CATEGORY(logNet, "zuno.net")
Q_LOGGING_CATEGORY(logCache, "zuno.cache")
Q_LOGGING_CATEGORY(logMedia, "zuno.media")
Q_LOGGING_CATEGORY(logChannel, "zuno.channel")
Q_LOGGING_CATEGORY(logViews, "zuno.views", QtCriticalMsg)

QString boundedQuote(QStringView text)
{
    qsizetype cut = qMin(text.size(), kMaxQuotedLength);
    // Never half of a surrogate pair.
    if (cut > 0 && cut < text.size() && text[cut - 1].isHighSurrogate())
        --cut;
    QString quote = text.first(cut).toString();
    for (QChar &c : quote) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    // For 250 UTF-16 units the note says 50, or 51 if the cut moved back to 199.
    if (cut < text.size())
        quote += QStringLiteral("... (%1 more characters)").arg(text.size() - cut);
    return quote;
}

} // namespace zuno
