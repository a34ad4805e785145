#pragma once

#include "features/workout/provider/session_countdown.h"
#include "features/workout/provider/workout_session_screen.h"
#include "qml/list_value_model.h"
#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuno::workout {

// One screen of the session page (QML type SessionScreenController): the texts of the session's
// state number `serial`, its count-down, its sound and its video's play state, and what its
// controls do. The screen's holder (sessionCountdownProvider) lives while the controller does, so
// its timer, players and sound go with the screen; a controller for a state that is no longer
// on show has no count-down and its controls do nothing.
//
//   SessionScreenController { id: screen; serial: frame.serial }
//   ZunoText { text: screen.countdownText }
//   RoundedButton { text: qsTr("Next"); onClicked: screen.forward() }
class SessionScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int serial READ serial WRITE setSerial NOTIFY serialChanged FINAL)
    // "STARTING IN", "GET READY", "TAKE A REST"
    Q_PROPERTY(QString caption READ caption NOTIFY screenChanged FINAL)
    // "Phase 1 / 3", "Next Exercise", the workout's name
    Q_PROPERTY(QString title READ title NOTIFY screenChanged FINAL)
    // The block's or the exercise's name, "Complete"
    Q_PROPERTY(QString name READ name NOTIFY screenChanged FINAL)
    Q_PROPERTY(QString blockName READ blockName NOTIFY screenChanged FINAL)
    // "Move 2 of 6", "Last move"
    Q_PROPERTY(QString moveCounter READ moveCounter NOTIFY screenChanged FINAL)
    Q_PROPERTY(QString modality READ modality NOTIFY screenChanged FINAL)
    Q_PROPERTY(QStringList cues READ cues NOTIFY screenChanged FINAL)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY screenChanged FINAL)
    // The completion screen's result cards: rows of title, value and icon.
    Q_PROPERTY(QAbstractListModel *cards READ cards CONSTANT FINAL)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged FINAL)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY countdownChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY countdownChanged FINAL)
    Q_PROPERTY(bool showCues READ showCues NOTIFY countdownChanged FINAL)
    // What the exercise's video is asked to do; each restart sends it back to its start.
    Q_PROPERTY(bool videoPlaying READ videoPlaying NOTIFY countdownChanged FINAL)
    Q_PROPERTY(int restarts READ restarts NOTIFY countdownChanged FINAL)

public:
    explicit SessionScreenController(QObject *parent = nullptr);
    ~SessionScreenController() override;

    int serial() const { return int(serial_); }
    void setSerial(int serial);

    QString caption() const { return screen_.caption; }
    QString title() const { return screen_.title; }
    QString name() const { return screen_.name; }
    QString blockName() const { return screen_.blockName; }
    QString moveCounter() const { return screen_.moveCounter; }
    QString modality() const { return screen_.modality; }
    QStringList cues() const { return screen_.cues; }
    QString videoUrl() const { return screen_.videoUrl; }
    QAbstractListModel *cards() { return &cards_; }
    const SessionScreen &screen() const { return screen_; }

    QString countdownText() const { return countdown_.text; }
    int secondsLeft() const { return int(countdown_.secondsLeft); }
    bool running() const { return countdown_.running; }
    bool showCues() const { return countdown_.showCues; }
    bool videoPlaying() const { return countdown_.videoPlaying; }
    int restarts() const { return int(countdown_.restarts); }

    // The forward control: the pause or the exercise after a phase or pause; on an exercise, the
    // next move, or the completion on the last one.
    Q_INVOKABLE void forward();
    // The back control of the phase and pause screens.
    Q_INVOKABLE void back();
    // The previous control's tap: the exercise starts over from its full count-down.
    Q_INVOKABLE void previous();
    // The previous control's double tap: the move before, except on the first move.
    Q_INVOKABLE void previousTwice();
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void toggleCues();
    // The sound button: the audio settings sheet over the stopped exercise.
    Q_INVOKABLE void openSettings();
    // The exercise's back control: stops it and asks whether to leave.
    Q_INVOKABLE void askToLeave();
    // The completion screen's close: the session page and the overview below it go.
    Q_INVOKABLE void close();
    // The exercise's video is ready: its audio starts, and timer, video and audio play.
    Q_INVOKABLE void videoReady();

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void serialChanged();
    void screenChanged();
    void countdownChanged();

private:
    void subscribe();
    void apply(const SessionCountdownState &state);
    std::shared_ptr<SessionCountdown> countdown();
    template <class F>
    void act(F action);

    PageContext context_;
    bool started_ = false;
    qint64 serial_ = 0;
    SessionScreen screen_;
    bool exercise_ = false; // the exercise screen announces its move and its last seconds
    SessionCountdownState countdown_;
    ListValueModel cards_;
    Subscription subscription_;
};

} // namespace zuno::workout
