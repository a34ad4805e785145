#include "qml/theme_values.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QVariantMap>

using namespace zuno;

namespace {

// A theme reaches the readers as a map (a C++ property) or as a script object (kept in a QML
// `var`); an entry that is missing, null or of another type gives the fallback, and nothing that
// is not a theme breaks a read.
TEST(ThemeValues, ReadsEntriesOfMapsAndScriptObjectsWithFallbacks)
{
    const QVariantMap map{{"primary", QColor(1, 2, 3)},
                          {"hide", true},
                          {"radius", 8.5},
                          {"label", QStringLiteral("8")},
                          {"unset", QVariant()},
                          {"off", false},
                          {"font", QFont(QStringLiteral("Lato"), 12)}};
    QJSEngine engine;
    const QVariant script = QVariant::fromValue(engine.toScriptValue(map));
    const ThemeValues values;
    for (const QVariant &theme : {QVariant(map), script}) {
        SCOPED_TRACE(theme.metaType().name());
        EXPECT_EQ(values.color(theme, "primary", Qt::white), QColor(1, 2, 3));
        EXPECT_EQ(values.color(theme, "hide", Qt::white), QColor(Qt::white)) << "not a colour";
        EXPECT_EQ(values.color(theme, "unset", Qt::white), QColor(Qt::white));
        EXPECT_TRUE(values.flag(theme, "hide", false));
        EXPECT_FALSE(values.flag(theme, "off", true));
        EXPECT_TRUE(values.flag(theme, "radius", true)) << "a number is no switch";
        EXPECT_DOUBLE_EQ(values.number(theme, "radius", 50), 8.5);
        EXPECT_DOUBLE_EQ(values.number(theme, "label", 50), 50) << "a text is no number";
        EXPECT_DOUBLE_EQ(values.number(theme, "hide", 50), 50);
        EXPECT_DOUBLE_EQ(values.number(theme, "missing", 50), 50);
        EXPECT_EQ(values.font(theme, "font").family(), QStringLiteral("Lato"));
        EXPECT_EQ(values.font(theme, "primary"), QFont());
        EXPECT_TRUE(values.entry(theme, "missing").isNull());
        EXPECT_EQ(values.entry(theme, "primary").value<QColor>(), QColor(1, 2, 3));
    }
    for (const QVariant &notATheme : {QVariant(), QVariant(3), QVariant(QStringLiteral("x"))}) {
        EXPECT_EQ(values.color(notATheme, "primary", Qt::red), QColor(Qt::red));
        EXPECT_DOUBLE_EQ(values.number(notATheme, "radius", 2), 2);
        EXPECT_TRUE(values.entry(notATheme, "primary").isNull());
    }
}

} // namespace
