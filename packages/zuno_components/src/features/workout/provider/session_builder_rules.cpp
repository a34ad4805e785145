/*
 * Holds the builder's rules as functions without state of their own: they make the question list,
 * apply a tap to it, and read request parameters, validity and tile locks from it. The list is
 * passed in and a new one returned, so the caller keeps the current one. Question ids 0 to 3 tie
 * the parts together: makeWorkoutQuestions assigns them, and the parameter functions choose the
 * request key by them.
 */
#include "features/workout/provider/session_builder_rules.h"

#include <QStringList>

namespace zuno::workout {

namespace {

WorkoutQuestion question(qint64 id, const char *prompt, const char *type, const char *icon, bool multipleChoice)
{
    WorkoutQuestion q;
    q.id = id;
    q.question = QString::fromUtf8(prompt);
    q.type = QString::fromUtf8(type);
    q.icon = QString::fromUtf8(icon);
    q.multipleChoice = multipleChoice;
    return q;
}

QuestionAnswer answer(qint64 id, qint64 questionId, const QString &description, const QString &value)
{
    return QuestionAnswer{id, questionId, description, value, false};
}

// Each text serves as both description and value, and its position as the id. Such ids are unique
// only within one question, which is why toggleAnswer matches the question before the answer.
QList<QuestionAnswer> textAnswers(const QList<QString> &texts, qint64 questionId)
{
    QList<QuestionAnswer> answers;
    for (qsizetype i = 0; i < texts.size(); ++i)
        answers.append(answer(i, questionId, texts[i], texts[i]));
    return answers;
}

} // namespace

QList<WorkoutQuestion> makeWorkoutQuestions(const TemplateAttributes &attributes, const QList<Equipment> &equipment)
{
    auto time = question(0, "Select the length of your session:", "Time", "assets/clock_icon.svg", false);
    for (qsizetype i = 0; i < attributes.duration.size(); ++i) {
        const QString minutes = QString::number(attributes.duration[i]);
        // The label and the request value differ here: a duration of 20 is shown as "20 min" but
        // sent as "20".
        time.answers.append(answer(i, 0, minutes + QStringLiteral(" min"), minutes));
    }

    auto kit = question(1, "Select the equipment available to you.", "Equipment", "assets/weight_icon.svg", true);
    // Equipment keeps its own id instead of a position, because selectedEquipmentParameters sends
    // that id in the request.
    for (const Equipment &e : equipment)
        kit.answers.append(answer(e.id, 1, e.label, e.label));

    auto area = question(2, "Choose what area to work on this session:", "Body Area", "assets/icon_body.svg", false);
    area.answers = textAnswers(attributes.areaOfBody, 2);

    auto focus = question(3, "Choose what area to work on this session:", "Focus", "assets/type_icon.svg", false);
    focus.answers = textAnswers(attributes.modality, 3);

    // Tiles unlock by position in this list, so its order is also the order in which the questions
    // open.
    return {time, kit, area, focus};
}

// Copies the other questions unchanged and rebuilds the tapped one. With "20 min" selected on a
// single-choice question, a tap on "30 min" clears the first and selects the second; another tap
// on "30 min" leaves nothing selected. With multipleChoice both would be selected after the first
// tap.
QList<WorkoutQuestion> toggleAnswer(const QList<WorkoutQuestion> &questions, const QuestionAnswer &tapped,
                                    bool multipleChoice)
{
    QList<WorkoutQuestion> next;
    next.reserve(questions.size());
    for (const WorkoutQuestion &q : questions) {
        if (q.id != tapped.questionId) {
            next.append(q);
            continue;
        }
        WorkoutQuestion rebuilt = q;
        rebuilt.answers.clear();
        QStringList selected;
        for (QuestionAnswer a : q.answers) {
            if (a.id == tapped.id)
                a.selected = !a.selected;
            else if (!multipleChoice)
                a.selected = false;
            // Read after the flip, so the summary matches the new selection. It stays empty when
            // nothing is selected, which is what locks the following tile.
            if (a.selected)
                selected.append(a.description);
            rebuilt.answers.append(a);
        }
        // A tap folds the question, on multiple choice too.
        rebuilt.expanded = false;
        rebuilt.answersSelected = selected.join(QLatin1Char('\n'));
        next.append(rebuilt);
    }
    return next;
}

QueryItems selectedParameters(const QList<WorkoutQuestion> &questions)
{
    QueryItems items;
    // Skips a key that is already present, so the first selected answer wins should a question
    // hold several.
    const auto add = [&items](const QString &key, const QString &value) {
        for (const auto &item : items)
            if (item.first == key)
                return;
        items.append({key, value});
    };
    for (const WorkoutQuestion &q : questions) {
        for (const QuestionAnswer &a : q.answers) {
            if (!a.selected)
                continue;
            switch (a.questionId) {
            case 0:
                add(QStringLiteral("duration"), a.value);
                break;
            case 2:
                add(QStringLiteral("area_of_body"), a.value);
                break;
            case 3:
                add(QStringLiteral("modality"), a.value);
                break;
            // Equipment, question 1, ends up here; it is sent under keys of its own by
            // selectedEquipmentParameters.
            default:
                break;
            }
        }
    }
    return items;
}

QueryItems selectedEquipmentParameters(const QList<WorkoutQuestion> &questions)
{
    QueryItems items;
    for (const WorkoutQuestion &q : questions) {
        if (q.id != 1)
            continue;
        // The id appears in both key and value: a selected answer with id 7 gives
        // "available_equipment[7]" = "7", so different items never share a key.
        for (const QuestionAnswer &a : q.answers)
            if (a.selected)
                items.append({QStringLiteral("available_equipment[%1]").arg(a.id), QString::number(a.id)});
        break;
    }
    return items;
}

bool isValidWorkoutBuildr(const QList<WorkoutQuestion> &questions)
{
    qsizetype count = 0;
    for (const WorkoutQuestion &q : questions)
        for (const QuestionAnswer &a : q.answers)
            count += a.selected ? 1 : 0;
    // With four questions, one duration and three pieces of equipment reach 4 and pass, while
    // three answers do not. An empty list passes, since 0 >= 0.
    return count >= questions.size();
}

bool isQuestionUnlocked(const QList<WorkoutQuestion> &questions, qsizetype index)
{
    // The first tile has no predecessor to look at, and a negative index counts as locked.
    if (index <= 0)
        return index == 0;
    return index < questions.size() && !questions[index - 1].answersSelected.isEmpty();
}

QSize answerButtonSize(const QString &type)
{
    if (type == QLatin1String("Equipment"))
        return {140, 40};
    if (type == QLatin1String("Body Area"))
        return {350, 53};
    if (type == QLatin1String("Focus"))
        return {93, 166};
    // Time, and any type not named above, gets the square button.
    return {75, 75};
}

qint64 totalWorkoutExercisesCount(const Workout &workout)
{
    qint64 count = 0;
    for (const WorkoutBlock &block : workout.workoutTemplateBody.workoutBlocks)
        count += block.workoutExercises.size();
    return count;
}

} // namespace zuno::workout
