/*
 * Publishes two audio settings providers to QML through one template, so both answer to the same
 * three operation names. An operation ignores the current value and its arguments, calls one
 * argument-less switch on the notifier and returns an empty QVariant.
 */
#include "features/exercise_audio/provider/exercise_audio_holders.h"

#include "features/exercise_audio/provider/audio_settings.h"
#include "qml/holder_registry.h"

namespace zuno {

namespace {
template <class P>
void addSwitches(HolderRegistry &holders, const P &provider)
{
    // The stored operation keeps the provider by reference after addSwitches has returned, so the
    // provider must outlive the registry, as a namespace-scope constant does.
    const auto op = [&provider](void (AudioSettingsSwitches::*set)()) {
        return [&provider, set](Container &c, const QVariant &, const QVariantList &) {
            (c.read(provider.notifier()).get()->*set)();
            return QVariant();
        };
    };
    holders.add(provider);
    holders.addOperation(provider, QStringLiteral("setAudioName"), op(&AudioSettingsSwitches::setAudioName));
    holders.addOperation(provider, QStringLiteral("setTimingCues"), op(&AudioSettingsSwitches::setTimingCues));
    holders.addOperation(provider, QStringLiteral("setFormTips"), op(&AudioSettingsSwitches::setFormTips));
}
} // namespace

void registerExerciseAudioHolders()
{
    auto &holders = HolderRegistry::instance();
    addSwitches(holders, prescriptionAudioSettingsControllerProvider);
    addSwitches(holders, audioSettingsControllerProvider);
}

} // namespace zuno
