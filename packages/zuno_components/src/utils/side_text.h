#pragma once

#include "records/record.h"

#include <QList>
#include <QString>

namespace zuno {

// The placeholder of an assessment question that stands for the side being answered.
inline const QString kSidePlaceholder = QStringLiteral("{side}");

// Splits at the first placeholder only: [before, "{side}", after], the after part kept whole;
// a text without the placeholder is a list of itself.
QList<QString> controlledSplit(const QString &text);

// A run of question text; side runs are drawn in the side style, the others in the normal one.
struct TextRun
{
    QString text;
    bool isSide = false;

    bool operator==(const TextRun &) const = default;

    static const auto &fields()
    {
        using Self = TextRun;
        static const auto f = std::tuple{
            ZUNO_FIELD("text", text, rec::required),
            ZUNO_FIELD("isSide", isSide, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "TextRun";
};

// The runs of a question, where the placeholder becomes " <side>" (side style) and " Side"; the
// side's blank is left out after a text that ends in a blank.
// Without a placeholder the whole text is one run, followed by the side runs when the
// assessment is bilateral.
QList<TextRun> generateListText(const QString &side, bool isBilateral, const QString &text);

} // namespace zuno
