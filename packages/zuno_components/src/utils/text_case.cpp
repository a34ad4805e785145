#include "utils/text_case.h"

#include <QStringList>

namespace zuno {

QString toCapitalized(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Keep a surrogate pair together so a character outside the basic plane is one character.
    const qsizetype first = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first).toLower();
}

QString toTitleCase(const QString &text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') && collapsed.endsWith(QLatin1Char(' ')))
            continue;
        collapsed += c;
    }
    QStringList pieces = collapsed.split(QLatin1Char(' '));
    for (QString &piece : pieces)
        piece = toCapitalized(piece);
    return pieces.join(QLatin1Char(' '));
}

} // namespace zuno
