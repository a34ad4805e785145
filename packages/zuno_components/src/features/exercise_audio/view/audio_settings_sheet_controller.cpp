/*
 * Mirrors one of two audio settings holders for QML and passes taps back to it. The kind picks the
 * holder; subscribe() listens to it and reads its present value, and both paths end in apply(),
 * which signals only a real difference. Nothing is subscribed until start() or componentComplete()
 * has a container, and a tap before that does nothing.
 */
#include "features/exercise_audio/view/audio_settings_sheet_controller.h"

namespace zuno {

AudioSettingsSheetController::AudioSettingsSheetController(QObject *parent) : QObject(parent) {}

AudioSettingsSheetController::~AudioSettingsSheetController() = default;

void AudioSettingsSheetController::setKind(Kind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    Q_EMIT kindChanged();
    // Before the start the kind is only stored, for subscribe() to use later; afterwards a new
    // kind moves the subscription to the other holder.
    if (started_)
        subscribe();
}

void AudioSettingsSheetController::start(Container &container)
{
    context_.set(container, nullptr, 0);
    started_ = true;
    subscribe();
}

void AudioSettingsSheetController::componentComplete()
{
    if (!context_.resolve(this))
        return;
    started_ = true;
    subscribe();
}

void AudioSettingsSheetController::subscribe()
{
    Container *c = context_.container();
    if (!c)
        return;
    const auto onChange = [this](const AudioSettings &settings) { apply(settings); };
    if (kind_ == Prescription) {
        subscription_ = c->listen(prescriptionAudioSettingsControllerProvider, onChange);
        // Applied at once, so the switches do not keep the former kind's values until the next
        // change.
        apply(c->read(prescriptionAudioSettingsControllerProvider));
    } else {
        subscription_ = c->listen(audioSettingsControllerProvider, onChange);
        apply(c->read(audioSettingsControllerProvider));
    }
}

void AudioSettingsSheetController::apply(const AudioSettings &settings)
{
    if (settings == settings_)
        return;
    settings_ = settings;
    Q_EMIT settingsChanged();
}

std::shared_ptr<AudioSettingsSwitches> AudioSettingsSheetController::switches()
{
    Container *c = context_.container();
    if (!c || !started_)
        return nullptr;
    if (kind_ == Prescription)
        return c->read(prescriptionAudioSettingsControllerProvider.notifier());
    return c->read(audioSettingsControllerProvider.notifier());
}

void AudioSettingsSheetController::setAudioName()
{
    // settings_ is not touched here: it changes only through apply().
    if (const auto s = switches())
        s->setAudioName();
}

void AudioSettingsSheetController::setTimingCues()
{
    if (const auto s = switches())
        s->setTimingCues();
}

void AudioSettingsSheetController::setFormTips()
{
    if (const auto s = switches())
        s->setFormTips();
}

} // namespace zuno
