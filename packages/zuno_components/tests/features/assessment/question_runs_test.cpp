#include "features/assessment/view/question_runs.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace zuno;

namespace {
QVariantList runs(std::initializer_list<std::pair<const char *, bool>> parts)
{
    QVariantList out;
    for (const auto &[text, isSide] : parts)
        out.append(QVariantMap{{QStringLiteral("text"), QString::fromUtf8(text)}, {QStringLiteral("isSide"), isSide}});
    return out;
}
} // namespace

// The side word is coloured and the rest is drawn as text: markup in a question never becomes markup.
TEST(QuestionRunsTest, TheSideIsColouredAndEveryRunEscaped)
{
    struct Case
    {
        QVariantList runs;
        QColor colour;
        QString styled;
        QString spoken;
    };
    const Case cases[] = {
        {runs({{"How far does your ", false}, {"left", true}, {" hip turn?", false}}), QColor(0x12, 0x34, 0x56),
         R"(How far does your <font color="#123456">left</font> hip turn?)", "How far does your left hip turn?"},
        {runs({{"a <b>bold</b> & 1 > 0 ", false}, {"<right>", true}}), QColor(255, 0, 0, 128),
         R"(a &lt;b&gt;bold&lt;/b&gt; &amp; 1 &gt; 0 <font color="#80ff0000">&lt;right&gt;</font>)",
         "a <b>bold</b> & 1 > 0 <right>"},
        {runs({{"  Raise the  ", false}, {"", true}, {"  arm \n", false}}), Qt::black,
         R"(  Raise the  <font color="#000000"></font>  arm )"
         "\n",
         "Raise the arm"},
        {{}, Qt::black, "", ""},
        // Not runs at all (QML hands over whatever it has): nothing drawn, nothing crashes.
        {QVariantList{QVariant(), QVariant(3), QVariant(QStringLiteral("x"))}, Qt::black, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spoken.toStdString());
        EXPECT_EQ(QuestionRuns::styled(c.runs, c.colour), c.styled);
        EXPECT_EQ(QuestionRuns::spoken(c.runs), c.spoken);
    }
}
