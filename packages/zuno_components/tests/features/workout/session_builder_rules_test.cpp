/*
 * Checks the session builder's rules as functions on plain values, without container, server or
 * clock. questions() builds the list of four questions, tapped() runs a series of taps through
 * toggleAnswer, and the resulting list goes to the rule under test, be it request parameters, the
 * build button or the tiles. The tables rely on a question's id being equal to its index in the
 * list. Labels in a table are printed on failure to tell the cases apart.
 */
#include "features/workout/provider/session_builder_rules.h"
#include "features/workout/provider/session_builder_tiles.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zuno;
using namespace zuno::workout;

namespace {

using Params = QueryItems;

// Only the equipment varies between tests. Its ids 4, 9 and 12 differ from the positions 0, 1 and
// 2, so a rule that mixes up id and index fails.
QList<WorkoutQuestion> questions(QList<Equipment> equipment = {{4, "Mat"}, {9, "Band"}, {12, "Kettlebell"}})
{
    return makeWorkoutQuestions(TemplateAttributes{{"Strength", "Mobility"}, {15, 30, 45}, {"Core", "Full Body"}},
                                equipment);
}

// Taps (question id, answer id) in order, each with its question's own multiple-choice flag.
QList<WorkoutQuestion> tapped(QList<WorkoutQuestion> list, const std::vector<std::pair<qint64, qint64>> &taps)
{
    // The answer carries just its two ids, which is enough for toggleAnswer to find it. questionId
    // also serves as the list index, so it must lie between 0 and 3.
    for (const auto &[questionId, answerId] : taps) {
        QuestionAnswer a;
        a.questionId = questionId;
        a.id = answerId;
        // toggleAnswer returns the changed list, so the result has to be fed into the next tap.
        list = toggleAnswer(list, a, list[questionId].multipleChoice);
    }
    return list;
}

// The ids come out in list order, not in the order of the taps.
QList<qint64> selectedIds(const WorkoutQuestion &q)
{
    QList<qint64> ids;
    for (const auto &a : q.answers)
        if (a.selected)
            ids.append(a.id);
    return ids;
}

TEST(SessionBuilderRules, QuestionsComeFromAttributesAndEquipmentInTheirOrder)
{
    const auto list = questions();
    ASSERT_EQ(list.size(), 4);
    // The question order is fixed and differs from the order of the attributes, which are passed
    // as modality, duration and body area.
    const QStringList types = {"Time", "Equipment", "Body Area", "Focus"};
    const QStringList icons = {"assets/clock_icon.svg", "assets/weight_icon.svg", "assets/icon_body.svg",
                               "assets/type_icon.svg"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].id, i);
        EXPECT_EQ(list[i].type, types[i]);
        EXPECT_EQ(list[i].icon, icons[i]);
        // Equipment, at index 1, is the one question that takes several answers. The tap helpers
        // and the request parameters build on this.
        EXPECT_EQ(list[i].multipleChoice, i == 1);
        EXPECT_FALSE(list[i].expanded);
        EXPECT_EQ(list[i].answersSelected, QString());
        for (const auto &a : list[i].answers) {
            EXPECT_EQ(a.questionId, i);
            EXPECT_FALSE(a.selected);
        }
    }
    EXPECT_EQ(list[0].question, "Select the length of your session:");
    EXPECT_EQ(list[1].question, "Select the equipment available to you.");
    EXPECT_EQ(list[2].question, "Choose what area to work on this session:");
    EXPECT_EQ(list[3].question, list[2].question);

    // Attribute answers are numbered by position. The label and the value differ for durations: 15
    // is shown as "15 min" but kept as "15" for the request.
    EXPECT_EQ(list[0].answers,
              (QList<QuestionAnswer>{
                  {0, 0, "15 min", "15", false}, {1, 0, "30 min", "30", false}, {2, 0, "45 min", "45", false}}));
    // Equipment answers keep the id they came with, because that id is what the request sends.
    EXPECT_EQ(list[1].answers, (QList<QuestionAnswer>{{4, 1, "Mat", "Mat", false},
                                                      {9, 1, "Band", "Band", false},
                                                      {12, 1, "Kettlebell", "Kettlebell", false}}));
    EXPECT_EQ(list[2].answers,
              (QList<QuestionAnswer>{{0, 2, "Core", "Core", false}, {1, 2, "Full Body", "Full Body", false}}));
    EXPECT_EQ(list[3].answers,
              (QList<QuestionAnswer>{{0, 3, "Strength", "Strength", false}, {1, 3, "Mobility", "Mobility", false}}));
    // Without equipment the question is still there, just with no answers, so the indexes of the
    // later questions do not shift.
    EXPECT_TRUE(questions({})[1].answers.isEmpty());
}

TEST(SessionBuilderRules, ToggleAnswer)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<qint64, qint64>> taps;
        qint64 question;
        QList<qint64> selected;
        QString answersSelected;
    };
    // answersSelected joins the labels in list order with line breaks: tapping 12 and then 4 gives
    // "Mat\nKettlebell". In a single-choice question a tap clears the others, so id 7, which Body
    // Area lacks, leaves nothing selected.
    const std::vector<Case> cases = {
        {"one time answer", {{0, 0}}, 0, {0}, "15 min"},
        {"a second single-choice tap replaces the first", {{0, 0}, {0, 1}}, 0, {1}, "30 min"},
        {"tapping the selected answer clears it", {{0, 0}, {0, 1}, {0, 1}}, 0, {}, ""},
        {"equipment keeps every pick", {{1, 12}, {1, 4}}, 1, {4, 12}, "Mat\nKettlebell"},
        {"equipment flips only the tapped one", {{1, 12}, {1, 4}, {1, 12}}, 1, {4}, "Mat"},
        {"other questions are left alone", {{0, 2}, {2, 1}}, 0, {2}, "45 min"},
        {"an unknown answer id clears a single-choice question", {{2, 1}, {2, 7}}, 2, {}, ""},
    };
    for (const auto &c : cases) {
        const auto list = tapped(questions(), c.taps);
        EXPECT_EQ(selectedIds(list[c.question]), c.selected) << c.what;
        EXPECT_EQ(list[c.question].answersSelected, c.answersSelected) << c.what;
        EXPECT_FALSE(list[c.question].expanded) << c.what;
    }
    // An empty list comes back empty; the question id is not used as an index into it.
    EXPECT_EQ(toggleAnswer({}, QuestionAnswer{0, 0, "", "", false}, false), QList<WorkoutQuestion>())
        << "nothing to toggle while loading";
}

TEST(SessionBuilderRules, SelectedParameters)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<qint64, qint64>> taps;
        Params selected;
        Params equipment;
    };
    // The parameters are ordered lists, so these comparisons check order as well as content.
    // Single-choice answers send their value, "30" and not "30 min", and an unanswered question is
    // left out. Every chosen piece of equipment has its own key with the id in brackets.
    const std::vector<Case> cases = {
        {"nothing picked", {}, {}, {}},
        {"every question, keys in question order whatever the tapping order",
         {{3, 1}, {1, 9}, {2, 0}, {0, 1}, {1, 4}},
         {{"duration", "30"}, {"area_of_body", "Core"}, {"modality", "Mobility"}},
         {{"available_equipment[4]", "4"}, {"available_equipment[9]", "9"}}},
        {"focus unanswered, one piece of equipment",
         {{0, 1}, {1, 12}, {2, 1}},
         {{"duration", "30"}, {"area_of_body", "Full Body"}},
         {{"available_equipment[12]", "12"}}},
    };
    for (const auto &c : cases) {
        const auto list = tapped(questions(), c.taps);
        EXPECT_EQ(selectedParameters(list), c.selected) << c.what;
        EXPECT_EQ(selectedEquipmentParameters(list), c.equipment) << c.what;
    }
    EXPECT_EQ(selectedEquipmentParameters({}), Params());

    // A question with two selected answers (not reachable by taps): the first one wins.
    auto list = questions();
    // Set directly, because toggleAnswer would clear the first answer when the second is chosen.
    list[0].answers[0].selected = true;
    list[0].answers[2].selected = true;
    EXPECT_EQ(selectedParameters(list), (Params{{"duration", "15"}}));
}

TEST(SessionBuilderRules, BuildButtonCountsAnswersNotQuestions)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<qint64, qint64>> taps;
        bool valid;
    };
    // Selected answers are added up over all questions, and three are too few where four are
    // enough. Time, two pieces of equipment and a body area make four, so the button is enabled
    // although focus is unanswered. Tapping (3, 0) twice cancels out and leaves three.
    const std::vector<Case> cases = {
        {"nothing", {}, false},
        {"three single-choice answers, no equipment", {{0, 0}, {2, 0}, {3, 0}}, false},
        {"three single-choice answers and one piece of equipment", {{0, 0}, {1, 4}, {2, 0}, {3, 0}}, true},
        {"two single-choice answers and two pieces of equipment", {{0, 0}, {1, 4}, {1, 9}, {2, 0}}, true},
        {"four pieces of equipment alone", {{1, 4}, {1, 9}, {1, 12}}, false},
        {"a cleared answer no longer counts", {{0, 0}, {1, 4}, {2, 0}, {3, 0}, {3, 0}}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isValidWorkoutBuildr(tapped(questions(), c.taps)), c.valid) << c.what;
    EXPECT_FALSE(isValidWorkoutBuildr(tapped(questions({}), {{0, 0}, {2, 0}, {3, 0}})))
        << "no equipment offered: four answers are impossible";
    // True here does not mean that anything was picked: an empty list passes with zero answers.
    EXPECT_TRUE(isValidWorkoutBuildr({})) << "no questions";
}

// Tiles unlock in order; a screen reader hears that a tile is locked, and still hears the
// answers a locked tile keeps.
TEST(SessionBuilderRules, TilesUnlockInOrderAndLockedOnesSaySo)
{
    struct Case
    {
        const char *what;
        std::vector<std::pair<qint64, qint64>> taps;
        std::vector<bool> unlocked;
        QStringList descriptions;
    };
    // The first tile is open from the start, and a later one opens when the question directly
    // before it has an answer. Earlier questions are not looked at: after the time answer is
    // cleared, equipment is locked, but body area stays open because Mat is still selected. The
    // locked equipment tile then reads "Locked\nMat".
    const std::vector<Case> cases = {
        {"first display", {}, {true, false, false, false}, {"", "Locked", "Locked", "Locked"}},
        {"a time answer opens equipment", {{0, 0}}, {true, true, false, false}, {"15 min", "", "Locked", "Locked"}},
        {"equipment opens body area", {{0, 0}, {1, 4}}, {true, true, true, false}, {"15 min", "Mat", "", "Locked"}},
        {"two pieces of equipment",
         {{0, 0}, {1, 4}, {1, 9}},
         {true, true, true, false},
         {"15 min", "Mat\nBand", "", "Locked"}},
        {"body area opens focus",
         {{0, 0}, {1, 4}, {2, 1}},
         {true, true, true, true},
         {"15 min", "Mat", "Full Body", ""}},
        {"clearing the time answer locks equipment again",
         {{0, 0}, {1, 4}, {0, 0}},
         {true, false, true, false},
         {"", "Locked\nMat", "", "Locked"}},
    };
    for (const auto &c : cases) {
        const auto list = tapped(questions(), c.taps);
        const auto tiles = sessionBuilderTiles(list);
        // Must stop the test on failure, since the loop below indexes four tiles.
        ASSERT_EQ(tiles.size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(isQuestionUnlocked(list, i), c.unlocked[i]) << c.what << ", tile " << i;
            EXPECT_EQ(tiles[i].unlocked, c.unlocked[i]) << c.what << ", tile " << i;
            EXPECT_EQ(tiles[i].accessibleDescription, c.descriptions[i]) << c.what << ", tile " << i;
        }
    }
    // Index 4 is one past the last question and reports locked instead of reading beyond the list.
    EXPECT_FALSE(isQuestionUnlocked(questions(), 4));
}

TEST(SessionBuilderRules, AnswerButtonSizes)
{
    EXPECT_EQ(answerButtonSize("Equipment"), QSize(140, 40));
    EXPECT_EQ(answerButtonSize("Body Area"), QSize(350, 53));
    EXPECT_EQ(answerButtonSize("Focus"), QSize(93, 166));
    EXPECT_EQ(answerButtonSize("Time"), QSize(75, 75));
    // The match is case-sensitive: "focus" gets 75 by 75, not the 93 by 166 of "Focus".
    EXPECT_EQ(answerButtonSize("focus"), QSize(75, 75));
}

TEST(SessionBuilderRules, OverviewCountListsEachExerciseOnce)
{
    // Default-made exercises are enough, since the count depends on how many there are and not on
    // what they hold.
    const auto block = [](int exercises, int repetitions) {
        WorkoutBlock b;
        b.numberOfRepetitions = repetitions;
        for (int i = 0; i < exercises; ++i)
            b.workoutExercises.append(WorkoutExercise{});
        return b;
    };
    Workout w;
    EXPECT_EQ(totalWorkoutExercisesCount(w), 0);
    // The sum is 3 + 4 + 0 + 2 = 9. Multiplying by the repetitions would give 6 + 8 + 0 + 0 = 14,
    // and the last block counts even though it is repeated zero times.
    w.workoutTemplateBody.workoutBlocks = {block(3, 2), block(4, 2), block(0, 1), block(2, 0)};
    EXPECT_EQ(totalWorkoutExercisesCount(w), 9);
}

} // namespace
