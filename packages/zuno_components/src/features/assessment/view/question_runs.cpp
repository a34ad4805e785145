#include "features/assessment/view/question_runs.h"

#include <QVariantMap>

namespace zuno {

namespace {
QString escaped(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

QString colourText(const QColor &colour)
{
    // As QML writes a colour: #rrggbb, or #aarrggbb when it is not opaque.
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}
} // namespace

QString QuestionRuns::styled(const QVariantList &runs, const QColor &sideColour)
{
    QString out;
    for (const QVariant &run : runs) {
        const QVariantMap map = run.toMap();
        const QString text = escaped(map.value(QStringLiteral("text")).toString());
        if (map.value(QStringLiteral("isSide")).toBool())
            out += QStringLiteral("<font color=\"%1\">%2</font>").arg(colourText(sideColour), text);
        else
            out += text;
    }
    return out;
}

QString QuestionRuns::spoken(const QVariantList &runs)
{
    QString out;
    for (const QVariant &run : runs)
        out += run.toMap().value(QStringLiteral("text")).toString();
    return out.simplified();
}

} // namespace zuno
