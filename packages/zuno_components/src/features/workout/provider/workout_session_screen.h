#pragma once

#include "features/workout/provider/workout_session_controller.h"
#include "records/record.h"
#include "state/state.h"

#include <QList>
#include <QString>

namespace zuno::workout {

// One result card of the completion screen.
struct SessionResultCard
{
    QString title;
    QString value;
    QString icon;

    bool operator==(const SessionResultCard &) const = default;

    static const auto &fields()
    {
        using Self = SessionResultCard;
        static const auto f = std::tuple{
            ZUNO_FIELD("title", title, rec::required),
            ZUNO_FIELD("value", value, rec::required),
            ZUNO_FIELD("icon", icon, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionResultCard";
    static constexpr std::string_view rowKey = "title";
};

// What the session page draws of the state on show: which screen, and its texts.
struct SessionScreen
{
    QString kind;      // "showPhase", "comingUp", "showExercise" or "sessionComplete"
    qint64 serial = 0; // the controller's number of this state
    qint64 countdownMs = 0;
    QString caption;     // "STARTING IN", "GET READY", "TAKE A REST"
    QString title;       // "Phase 1 / 3", "Next Exercise", the workout's name
    QString name;        // the block's or the exercise's name, "Complete"
    QString blockName;   // the exercise screen's block, upper-cased
    QString moveCounter; // "Move 2 of 6", "Last move"
    QString modality;
    QList<QString> cues;
    QString videoUrl;
    qint64 duration = 0; // the exercise's seconds of work
    bool firstMove = false;
    bool firstBlock = false;
    bool lastMove = false;
    QList<SessionResultCard> cards;

    bool operator==(const SessionScreen &) const = default;

    static const auto &fields()
    {
        using Self = SessionScreen;
        static const auto f = std::tuple{
            ZUNO_FIELD("kind", kind, rec::required),
            ZUNO_FIELD("serial", serial, rec::required),
            ZUNO_FIELD("countdownMs", countdownMs, rec::required),
            ZUNO_FIELD("caption", caption, rec::required),
            ZUNO_FIELD("title", title, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("blockName", blockName, rec::required),
            ZUNO_FIELD("moveCounter", moveCounter, rec::required),
            ZUNO_FIELD("modality", modality, rec::required),
            ZUNO_FIELD("cues", cues, rec::required),
            ZUNO_FIELD("videoUrl", videoUrl, rec::required),
            ZUNO_FIELD("duration", duration, rec::required),
            ZUNO_FIELD("firstMove", firstMove, rec::required),
            ZUNO_FIELD("firstBlock", firstBlock, rec::required),
            ZUNO_FIELD("lastMove", lastMove, rec::required),
            ZUNO_FIELD("cards", cards, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "SessionScreen";
};

SessionScreen sessionScreen(const WorkoutSessionState &state, qint64 serial);

} // namespace zuno::workout
