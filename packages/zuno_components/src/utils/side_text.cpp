#include "utils/side_text.h"

namespace zuno {

QList<QString> controlledSplit(const QString &text)
{
    const auto at = text.indexOf(kSidePlaceholder);
    if (at < 0)
        return {text};
    return {text.left(at), kSidePlaceholder, text.mid(at + kSidePlaceholder.size())};
}

QList<TextRun> generateListText(const QString &side, bool isBilateral, const QString &text)
{
    // The side word is set off by one blank: none of its own where the text before it ends in
    // one already ("your {side} hip" reads "your Left Side hip").
    const auto appendSide = [&side](QList<TextRun> &runs) {
        const bool blankBefore = !runs.isEmpty() && !runs.last().text.isEmpty() && runs.last().text.back().isSpace();
        runs.push_back({blankBefore ? side : QLatin1Char(' ') + side, true});
        runs.push_back({QStringLiteral(" Side"), false});
    };
    QList<TextRun> runs;
    if (!text.contains(kSidePlaceholder)) {
        runs.push_back({text, false});
        if (isBilateral)
            appendSide(runs);
        return runs;
    }
    for (const QString &piece : controlledSplit(text)) {
        if (piece.isEmpty())
            continue;
        // A later piece holding the placeholder again is replaced whole, like the first.
        if (piece.contains(kSidePlaceholder))
            appendSide(runs);
        else
            runs.push_back({piece, false});
    }
    return runs;
}

} // namespace zuno
