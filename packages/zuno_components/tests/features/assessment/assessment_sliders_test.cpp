#include "features/assessment/view/assessment_sliders.h"
#include "features/assessment/view/stored_answer.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using zuno::AssessmentSliders;
using zuno::StoredAnswer;

namespace {

// Every ordered comparison with NaN is false, so a plain range check lets it through, and
// converting it to int is undefined. It needs a case of its own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Position p shows and reports value number p, counted from 1; a drag can end between steps or,
// from a screen reader's value, outside the range.
TEST(AssessmentSlidersTest, TheDiscreteSliderLandsOnAWholeStepInsideItsRange)
{
    struct Case
    {
        double position;
        int values;
        int expected;
    };
    // With 5 values, 3.6 rounds to 4 and 3.4 to 3, while 7.0 stops at 5 and -3.0 at 1. With no
    // values the result is still 1, matching a maximum that never drops below 1.
    const Case cases[] = {
        {1.0, 5, 1}, {4.0, 5, 4},  {3.6, 5, 4}, {3.4, 5, 3}, {5.0, 5, 5}, {7.0, 5, 5},
        {0.0, 5, 1}, {-3.0, 5, 1}, {1.0, 1, 1}, {2.0, 1, 1}, {1.0, 0, 1}, {kNaN, 5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.values);
        EXPECT_EQ(AssessmentSliders::discretePosition(c.position, c.values), c.expected);
    }
    EXPECT_EQ(AssessmentSliders::discreteMaximum(5), 5);
    EXPECT_EQ(AssessmentSliders::discreteMaximum(1), 1) << "one value: range 1 to 1";
    EXPECT_EQ(AssessmentSliders::discreteMaximum(0), 1);
}

// A 9.8-second clip runs from 0 to 9; a drag reports whole seconds as decimal text.
TEST(AssessmentSlidersTest, TheVideoSliderCountsWholeSecondsWithFractionsDropped)
{
    EXPECT_EQ(AssessmentSliders::videoMaximum(9800), 9);
    EXPECT_EQ(AssessmentSliders::videoMaximum(10000), 10);
    EXPECT_EQ(AssessmentSliders::videoMaximum(999), 0);
    EXPECT_EQ(AssessmentSliders::videoMaximum(0), 0) << "length not known yet";
    EXPECT_EQ(AssessmentSliders::videoMaximum(-1), 0);
    EXPECT_EQ(AssessmentSliders::videoMaximum(std::nan("")), 0) << "no length is no range";
    EXPECT_EQ(AssessmentSliders::videoMaximum(kInf), 0);
    EXPECT_EQ(AssessmentSliders::videoMaximum(1e300), std::numeric_limits<int>::max()) << "held, not overflowed";

    struct Case
    {
        double position;
        int maximum;
        int expected;
    };
    const Case cases[] = {
        {12.0, 20, 12}, {9.0, 9, 9}, {8.99, 9, 8}, {0.0, 9, 0}, {-0.5, 9, 0}, {15.0, 9, 9}, {kInf, 9, 0}, {3.0, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " up to " << c.maximum);
        EXPECT_EQ(AssessmentSliders::videoSecond(c.position, c.maximum), c.expected);
    }
    EXPECT_EQ(AssessmentSliders::videoAnswer(12), "12");
    EXPECT_EQ(AssessmentSliders::videoAnswer(0), "0");
}

// A revisited question starts on its stored answer; one that is empty or not among the values
// starts where a fresh control does (nothing open, the first step, second 0).
TEST(StoredAnswerTest, ControlsStartOnTheStoredAnswer)
{
    const QStringList values{"1", "2", "3", "2"};
    struct Case
    {
        const char *stored;
        int index;
        int step;
    };
    const Case cases[] = {
        {"3", 2, 3}, {"1", 0, 1},  {"2", 1, 2}, // the first of equal values
        {"", -1, 1}, {"4", -1, 1}, {" 3", -1, 1}, {"3.0", -1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(StoredAnswer::indexOf(values, QString::fromLatin1(c.stored)), c.index);
        EXPECT_EQ(StoredAnswer::discretePosition(values, QString::fromLatin1(c.stored)), c.step);
    }
    EXPECT_EQ(StoredAnswer::indexOf({}, QStringLiteral("1")), -1);
    EXPECT_EQ(StoredAnswer::discretePosition({}, QStringLiteral("1")), 1);
    EXPECT_EQ(StoredAnswer::indexOf({QString()}, QString()), -1) << "no answer is never a pick";

    const std::pair<const char *, int> seconds[] = {
        {"12", 12}, {"0", 0},  {"", 0},   {"-3", 0}, {"2.5", 0},
        {"+4", 0},  {" 4", 0}, {"07", 0}, {"x", 0},  {"99999999999", 0},
    };
    for (const auto &[stored, second] : seconds)
        EXPECT_EQ(StoredAnswer::videoSecond(QString::fromLatin1(stored)), second) << stored;
}

} // namespace
