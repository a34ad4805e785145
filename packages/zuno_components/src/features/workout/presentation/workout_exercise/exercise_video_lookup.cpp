/*
 * Finds the video URL of one session state and turns the cached file provider's values into a
 * phase and a file for QML. Both start and componentComplete set the context and then call
 * subscribe, which listens to the provider and also applies its current value. Content is final,
 * while Error can still give way to Content if a file value follows.
 */
#include "features/workout/presentation/workout_exercise/exercise_video_lookup.h"

#include "common_controls/video/video_providers.h"
#include "features/workout/provider/workout_session_controller.h"
#include "features/workout/provider/workout_session_screen.h"

namespace zuno::workout {

ExerciseVideoLookup::ExerciseVideoLookup(QObject *parent) : QObject(parent), file_(QVariant::fromValue(nullptr)) {}

ExerciseVideoLookup::~ExerciseVideoLookup() = default;

void ExerciseVideoLookup::setSerial(int serial)
{
    if (serial == serial_)
        return;
    serial_ = serial;
    Q_EMIT serialChanged();
    // After an answer, a new serial is stored and signalled but starts no new look-up.
    if (started_ && phase_ == PagePhase::Loading)
        subscribe();
}

void ExerciseVideoLookup::start(Container &container)
{
    context_.set(container, nullptr, 0);
    started_ = true;
    subscribe();
}

void ExerciseVideoLookup::componentComplete()
{
    if (!context_.resolve(this))
        return;
    started_ = true;
    subscribe();
}

void ExerciseVideoLookup::subscribe()
{
    Container *c = context_.container();
    if (!c || serial_ <= 0 || !c->exists(workoutSessionControllerProvider))
        return;
    // Only for the state on show: a screen already left looks nothing up.
    const auto session = c->read(workoutSessionControllerProvider.notifier());
    if (session->serial() != serial_)
        return;
    url_ = sessionScreen(session->state(), serial_).videoUrl;
    const auto apply = [this](const AsyncValue<std::optional<CachedFile>> &value) {
        if (phase_ == PagePhase::Content)
            return; // answered once: the exercise runs on
        if (value.hasError()) {
            phase_ = PagePhase::Error;
            Q_EMIT answered();
            return;
        }
        // Two levels of absence: a null pointer means no value yet, so the phase stays Loading; an
        // empty optional is an answer without a copy, so the phase becomes Content with a null
        // file.
        const std::optional<CachedFile> *file = value.valueOrNull();
        if (!file || value.isLoading())
            return;
        file_ = *file ? toQml(**file) : QVariant::fromValue(nullptr);
        phase_ = PagePhase::Content;
        Q_EMIT answered();
        // The copy stays held (the holder keeps its lease) while the exercise plays it.
    };
    subscription_ = c->listen(cachedFileProvider(url_), apply);
    // Handles a value that is already there, for which no change would be reported.
    apply(c->read(cachedFileProvider(url_)));
}

} // namespace zuno::workout
