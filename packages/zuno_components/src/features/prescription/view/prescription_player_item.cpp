#include "features/prescription/view/prescription_player_item.h"

#include "features/exercise_audio/provider/countdown_driver_provider.h"
#include "media/audio_player_provider.h"
#include "qml/announcer.h"
#include "qml/holder_scope.h"

namespace zuno {

// The exercise video as the page gives it: any object with play(), pause() and seekTo(ms).
class PrescriptionPlayerItem::Video final : public ExerciseVideo
{
public:
    // Keeps the item rather than the video object, so a video set or swapped after the player was
    // made is used from the next call on.
    explicit Video(PrescriptionPlayerItem &item) : item_(item) {}
    void play() override { call("play"); }
    void pause() override { call("pause"); }
    void seekToStart() override
    {
        if (QObject *video = item_.video_)
            QMetaObject::invokeMethod(video, "seekTo", Q_ARG(qint64, 0));
    }

private:
    void call(const char *method)
    {
        // The method is found by name at run time, which lets the page give any object. A misspelt
        // name therefore compiles and fails only when called; with no video set, the call does
        // nothing.
        if (QObject *video = item_.video_)
            QMetaObject::invokeMethod(video, method);
    }
    PrescriptionPlayerItem &item_;
};

// Video only stores the reference here and calls nothing on it, so it can be handed an item still
// under construction.
PrescriptionPlayerItem::PrescriptionPlayerItem(QObject *parent)
    : QObject(parent), videoPort_(std::make_unique<Video>(*this))
{}

PrescriptionPlayerItem::~PrescriptionPlayerItem() = default;

void PrescriptionPlayerItem::setPrescribedExercise(const PrescribedExerciseRecord &value)
{
    prescribedExercise_ = value;
    Q_EMIT setupChanged();
}

void PrescriptionPlayerItem::setIndex(int index)
{
    index_ = index;
    Q_EMIT setupChanged();
}

void PrescriptionPlayerItem::setHasCustomAction(bool value)
{
    hasCustomAction_ = value;
    Q_EMIT setupChanged();
}

void PrescriptionPlayerItem::setRouteId(int id)
{
    routeId_ = id;
    Q_EMIT setupChanged();
}

void PrescriptionPlayerItem::setVideo(QObject *video)
{
    video_ = video;
    Q_EMIT setupChanged();
}

Container *PrescriptionPlayerItem::container()
{
    return containerFor(this);
}

// Made once, from the values the page gave at creation: a player is for one exercise.
void PrescriptionPlayerItem::componentComplete()
{
    Container *c = container();
    if (!c) {
        errorText_ = QStringLiteral("no state container");
        return;
    }
    if (!prescribedExercise_.valid()) {
        errorText_ = QStringLiteral("no prescribed exercise");
        Q_EMIT changed();
        return;
    }
    try {
        PrescriptionPlayer::Setup setup;
        setup.prescribedExercise = prescribedExercise_.record();
        if (index_ >= 0)
            setup.index = index_;
        if (hasCustomAction_)
            setup.customAction = [this] { Q_EMIT customAction(); };
        setup.routeId = routeId_;
        player_ = std::make_unique<PrescriptionPlayer>(*c, std::move(setup), c->read(audioPlayerFactoryProvider)(),
                                                       videoPort_.get(), c->read(countdownTimerDriverProvider));
        player_->onChanged([this] { Q_EMIT changed(); });
        player_->onAnnounce([](const QString &text) { Announcer::instance()->say(text); });
        player_->announceOpening();
    } catch (const std::exception &e) {
        errorText_ = QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

QString PrescriptionPlayerItem::countdownText() const
{
    return player_ ? player_->countdownText() : QString();
}

int PrescriptionPlayerItem::secondsLeft() const
{
    return player_ ? player_->secondsLeft() : 0;
}

bool PrescriptionPlayerItem::running() const
{
    return player_ && player_->isRunning();
}

bool PrescriptionPlayerItem::showCues() const
{
    return player_ && player_->showCues();
}

void PrescriptionPlayerItem::videoInitialized()
{
    if (player_)
        player_->videoInitialized();
}

void PrescriptionPlayerItem::tapPrevious()
{
    if (player_)
        player_->tapPrevious();
}

void PrescriptionPlayerItem::doubleTapPrevious()
{
    if (player_)
        player_->doubleTapPrevious();
}

void PrescriptionPlayerItem::tapPlay()
{
    if (player_)
        player_->tapPlay();
}

void PrescriptionPlayerItem::tapForward()
{
    if (player_)
        player_->tapForward();
}

void PrescriptionPlayerItem::toggleCues()
{
    if (player_)
        player_->toggleCues();
}

void PrescriptionPlayerItem::openSettings()
{
    if (player_)
        player_->openSettings(); // ends when the sheet closes; nothing waits for it here
}

PrescriptionPreviewItem::PrescriptionPreviewItem(QObject *parent) : QObject(parent) {}

PrescriptionPreviewItem::~PrescriptionPreviewItem() = default;

void PrescriptionPreviewItem::setIndex(int index)
{
    setup_.index = index;
    Q_EMIT setupChanged();
}

void PrescriptionPreviewItem::setPrescribedExercise(const PrescribedExerciseRecord &value)
{
    prescribedExercise_ = value;
    setup_.prescribedExerciseId = value.record().id; // a default record: 0, no exercise
    Q_EMIT setupChanged();
}

void PrescriptionPreviewItem::setRouteId(int id)
{
    setup_.routeId = id;
    Q_EMIT setupChanged();
}

void PrescriptionPreviewItem::setPlayerRouteId(int id)
{
    setup_.playerRouteId = id;
    Q_EMIT setupChanged();
}

void PrescriptionPreviewItem::componentComplete()
{
    Container *c = containerFor(this);
    if (!c)
        return;
    // The preview copies setup_ and starts counting in its constructor, so the index and ids must
    // be set by now; later setter calls change only this item's copy.
    preview_ = std::make_unique<PrescriptionPreview>(*c, setup_, c->read(countdownTimerDriverProvider));
    preview_->onChanged([this] { Q_EMIT changed(); });
    // countdownText was empty until now, so bindings have to read it again to show the starting
    // time.
    Q_EMIT changed();
}

QString PrescriptionPreviewItem::countdownText() const
{
    return preview_ ? preview_->countdownText() : QString();
}

void PrescriptionPreviewItem::next()
{
    // Closing the preview destroys its page and can take this item with it, so no member may be
    // used after this call. The same holds for back.
    if (preview_)
        preview_->next();
}

void PrescriptionPreviewItem::back()
{
    if (preview_)
        preview_->back();
}

} // namespace zuno
