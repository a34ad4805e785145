#pragma once

#include "records/record.h"
#include "state/state.h"

#include <optional>

namespace zuno {

// Which spoken and sounded cues an exercise screen plays.
struct AudioSettings
{
    bool audioName = true;  // the exercise's name at its start
    bool timingCues = true; // the half-way and count-down sounds
    bool formTips = true;   // the form tips after the name

    bool operator==(const AudioSettings &) const = default;

    struct Changes
    {
        std::optional<bool> audioName;
        std::optional<bool> timingCues;
        std::optional<bool> formTips;
    };
    AudioSettings copyWith(const Changes &changes) const
    {
        return {changes.audioName.value_or(audioName), changes.timingCues.value_or(timingCues),
                changes.formTips.value_or(formTips)};
    }

    static const auto &fields()
    {
        using Self = AudioSettings;
        static const auto f = std::tuple{
            ZUNO_FIELD("audioName", audioName, rec::notOnWire),
            ZUNO_FIELD("timingCues", timingCues, rec::notOnWire),
            ZUNO_FIELD("formTips", formTips, rec::notOnWire),
        };
        return f;
    }
    static constexpr std::string_view recordName = "AudioSettings";
};

// The switches of one kind of exercise screen: all on at first; each setter inverts its switch.
class AudioSettingsSwitches : public Notifier<AudioSettings>
{
public:
    AudioSettings build() override { return {}; }
    void setAudioName()
    {
        AudioSettings::Changes changes;
        changes.audioName = !state().audioName;
        setState(state().copyWith(changes));
    }
    void setTimingCues()
    {
        AudioSettings::Changes changes;
        changes.timingCues = !state().timingCues;
        setState(state().copyWith(changes));
    }
    void setFormTips()
    {
        AudioSettings::Changes changes;
        changes.formTips = !state().formTips;
        setState(state().copyWith(changes));
    }
};

// The prescription player's switches.
class PrescriptionAudioSettingsController final : public AudioSettingsSwitches
{};

// The workout exercise screen's switches, independent of the prescription player's.
class AudioSettingsController final : public AudioSettingsSwitches
{};

// Both live as long as the container (one run of the module) and are stored nowhere.
inline const auto prescriptionAudioSettingsControllerProvider =
    NotifierProvider<PrescriptionAudioSettingsController>::keepAlive("prescriptionAudioSettingsControllerProvider");
inline const auto audioSettingsControllerProvider =
    NotifierProvider<AudioSettingsController>::keepAlive("audioSettingsControllerProvider");

} // namespace zuno
