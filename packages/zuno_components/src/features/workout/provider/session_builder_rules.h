#pragma once

#include "features/workout/data/equipment.h"
#include "features/workout/data/template_attributes.h"
#include "features/workout/data/workout.h"
#include "features/workout/data/workout_question.h"
#include "query.h"

#include <QList>
#include <QSize>
#include <QString>

namespace zuno::workout {

// The builder's four questions, in order: Time (from the attributes' durations), Equipment (from
// the fetched equipment), Body Area and Focus (from the attributes), every answer unselected.
QList<WorkoutQuestion> makeWorkoutQuestions(const TemplateAttributes &attributes, const QList<Equipment> &equipment);

// The list after a tap on `answer`: on a single-choice question the tapped answer flips and the
// others clear; on a multiple-choice one only the tapped answer flips. The question's
// `answersSelected` follows (descriptions of the selected answers, in answer order, one per line).
QList<WorkoutQuestion> toggleAnswer(const QList<WorkoutQuestion> &questions, const QuestionAnswer &answer,
                                    bool multipleChoice);

// The single-choice answers as request parameters, in the order "duration", "area_of_body",
// "modality"; the first selected answer of a question wins, unanswered questions are left out.
QueryItems selectedParameters(const QList<WorkoutQuestion> &questions);

// One "available_equipment[<id>]" = "<id>" per selected equipment answer, in answer order.
QueryItems selectedEquipmentParameters(const QList<WorkoutQuestion> &questions);

// The build button's rule: at least as many selected answers, over all questions together, as
// there are questions (answers are counted, not answered questions).
bool isValidWorkoutBuildr(const QList<WorkoutQuestion> &questions);

// A tile opens only when it is the first or the one before it has an answer: tiles unlock in order.
bool isQuestionUnlocked(const QList<WorkoutQuestion> &questions, qsizetype index);

// The size of the answer buttons of a question type.
QSize answerButtonSize(const QString &type);

// The overview's exercise count: every exercise listed in a block once, repetitions not applied.
qint64 totalWorkoutExercisesCount(const Workout &workout);

} // namespace zuno::workout
