#include "utils/list_text.h"
#include "utils/minutes_format.h"
#include "utils/side_text.h"
#include "utils/text_case.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

#include <string>
#include <vector>

using namespace zuno;

namespace {

QString q(const char *text)
{
    // Decodes as UTF-8 so that the é of "élan" reaches the helpers as a letter, not as separate
    // bytes.
    return QString::fromUtf8(text);
}

TEST(ToMinutesFormat, MinutesUnpaddedSecondsTwoDigits)
{
    // Minutes are not folded into hours: 3661 seconds is 61 * 60 + 1, hence "61:01". Negative
    // input gives "0:00" rather than a signed time.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0:00"},    {9, "0:09"},     {59, "0:59"},    {60, "1:00"}, {61, "1:01"},
        {605, "10:05"}, {3600, "60:00"}, {3661, "61:01"}, {-1, "0:00"}, {-605, "0:00"},
    };
    for (const auto &[seconds, expected] : cases)
        EXPECT_EQ(toMinutesFormat(seconds), q(expected)) << seconds;
}

TEST(TextCase, CapitalizedAndTitleCase)
{
    // The first character is raised and the rest lowered, even when the first has no capital: " x"
    // stays as it is and "1ST" becomes "1st".
    const std::pair<const char *, const char *> capitalized[] = {
        {"", ""}, {"a", "A"}, {"hELLO", "Hello"}, {" x", " x"}, {"élan", "Élan"}, {"1ST", "1st"},
    };
    for (const auto &[text, expected] : capitalized)
        EXPECT_EQ(toCapitalized(q(text)), q(expected)) << text;

    // A run of blanks comes out as a single blank, at the start too: "   core" gives " Core".
    const std::pair<const char *, const char *> title[] = {
        {"", ""},
        {"full  BODY workout", "Full Body Workout"},
        {"a  b", "A B"},
        {" upper body", " Upper Body"}, // a leading blank stays
        {"   core", " Core"},
        {"legs ", "Legs "},
        {"upper-BODY", "Upper-body"}, // only blanks separate words
    };
    for (const auto &[text, expected] : title)
        EXPECT_EQ(toTitleCase(q(text)), q(expected)) << text;
}

TEST(ControlledSplit, SplitsAtTheFirstPlaceholderOnly)
{
    // Lists are compared whole, so empty pieces count: "{side}" alone gives three pieces, the
    // outer two empty, while a text without the placeholder gives one. The placeholder is
    // case-sensitive.
    const std::pair<const char *, QList<QString>> cases[] = {
        {"Squat", {q("Squat")}},
        {"", {q("")}},
        {"{side}", {q(""), q("{side}"), q("")}},
        {"Balance on your {side} leg", {q("Balance on your "), q("{side}"), q(" leg")}},
        {"{side} then {side}", {q(""), q("{side}"), q(" then {side}")}},
        {"{Side}", {q("{Side}")}},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(controlledSplit(q(text)), expected) << text;
}

TEST(GenerateListText, RunsOfAQuestion)
{
    const TextRun left{q(" Left"), true};
    const TextRun right{q(" Right"), true};
    // After a text that ends in a blank the side brings none of its own: one blank, not two.
    const TextRun leftAfterBlank{q("Left"), true};
    const TextRun rightAfterBlank{q("Right"), true};
    const TextRun sideWord{q(" Side"), false};
    const auto normal = [](const char *text) { return TextRun{q(text), false}; };

    struct Case
    {
        const char *side;
        bool bilateral;
        const char *text;
        QList<TextRun> expected;
    };
    const Case cases[] = {
        {"Left",
         false,
         "Balance on your {side} leg",
         {normal("Balance on your "), leftAfterBlank, sideWord, normal(" leg")}},
        {"Left",
         true,
         "Balance on your {side} leg",
         {normal("Balance on your "), leftAfterBlank, sideWord, normal(" leg")}},
        {"Left", true, "Balance on your{side} leg", {normal("Balance on your"), left, sideWord, normal(" leg")}},
        {"Right", true, "Squat", {normal("Squat"), right, sideWord}},
        {"Right", true, "Squat ", {normal("Squat "), rightAfterBlank, sideWord}},
        {"Right", false, "Squat", {normal("Squat")}},
        {"Left", false, "{side}", {left, sideWord}},
        // Everything after the first placeholder becomes one more pair of side runs.
        {"Left",
         false,
         "Lift {side} arm, then {side} leg",
         {normal("Lift "), leftAfterBlank, sideWord, left, sideWord}},
        {"Left", false, "{side}{side}", {left, sideWord, left, sideWord}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(generateListText(q(c.side), c.bilateral, q(c.text)), c.expected) << c.text;
}

TEST(GenerateListText, RunsReachQmlAsMaps)
{
    const QVariantList runs = rec::toVariant(generateListText(q("Left"), false, q("{side}"))).toList();
    // An assertion that ends the test, because the lines below index both runs.
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].toMap().value(q("text")).toString(), q(" Left"));
    EXPECT_TRUE(runs[0].toMap().value(q("isSide")).toBool());
    EXPECT_FALSE(runs[1].toMap().value(q("isSide")).toBool());
}

TEST(AddBreakLinesToList, OneItemPerLine)
{
    EXPECT_EQ(addBreakLinesToList({}), q("None"));
    EXPECT_EQ(addBreakLinesToList({q("Dumbbell")}), q("Dumbbell"));
    EXPECT_EQ(addBreakLinesToList({q("Dumbbell"), q("Mat")}), q("Dumbbell\nMat"));
    // Empty strings still count as items, so two of them leave one separator; an empty list gives
    // "None" instead.
    EXPECT_EQ(addBreakLinesToList({q(""), q("")}), q("\n"));
}

TEST(ElementsAppearInBothList, AnyCommonElement)
{
    const QList<QString> a{q("Core"), q("Legs")};
    EXPECT_TRUE(elementsAppearInBothList(a, QList<QString>{q("Arms"), q("Legs")}));
    EXPECT_FALSE(elementsAppearInBothList(a, QList<QString>{q("core"), q("legs")})) << "case-sensitive";
    EXPECT_FALSE(elementsAppearInBothList(a, QList<QString>{}));
    EXPECT_FALSE(elementsAppearInBothList(QList<QString>{}, a));
    // The two containers may differ in type as long as their elements compare.
    EXPECT_TRUE(elementsAppearInBothList(std::vector<int>{1, 2, 3}, QList<int>{3}));
    EXPECT_FALSE(elementsAppearInBothList(std::vector<int>{1, 2}, std::vector<int>{3, 4}));
}

} // namespace
