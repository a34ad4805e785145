/*
 * Turns workout templates and categories into the card and row values that the session lists show.
 * Rows are built from cards, and cards from single templates, with the order of the input kept; an
 * empty list gives an empty list.
 */
#include "features/workout/presentation/workout_pregenerated/session_cards.h"

#include <QCoreApplication>

namespace zuno::workout {

SessionCard sessionCard(const WorkoutTemplate &workout)
{
    SessionCard card;
    card.templateId = workout.id;
    card.name = workout.name;
    card.imageUrl = workout.linkToImage;
    card.durationText = QCoreApplication::translate("WorkoutRecommendedItem", "%1 min").arg(workout.duration);
    card.description = workout.description;
    // An empty description gets the shorter pattern, so no comma is left dangling: "Core" with 20
    // minutes gives "Core, 20 min". The multi-argument arg fills all places in one pass, so a "%1"
    // inside a name stays as text.
    card.accessibleName =
        workout.description.isEmpty()
            ? QCoreApplication::translate("SessionsPage", "%1, %2", "a session card: title, duration")
                  .arg(card.name, card.durationText)
            : QCoreApplication::translate("SessionsPage", "%1, %2, %3", "a session card: title, duration, description")
                  .arg(card.name, card.durationText, card.description);
    return card;
}

QList<SessionCard> sessionCards(const QList<WorkoutTemplate> &workouts)
{
    QList<SessionCard> cards;
    cards.reserve(workouts.size());
    for (const WorkoutTemplate &w : workouts)
        cards.append(sessionCard(w));
    return cards;
}

QList<SessionCategoryRow> sessionCategoryRows(const QList<WorkoutCategory> &categories)
{
    QList<SessionCategoryRow> rows;
    rows.reserve(categories.size());
    for (const WorkoutCategory &c : categories)
        rows.append({c.name, sessionCards(c.workoutTemplates)});
    return rows;
}

} // namespace zuno::workout
