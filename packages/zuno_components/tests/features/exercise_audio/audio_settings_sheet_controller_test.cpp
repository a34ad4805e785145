#include "features/exercise_audio/view/audio_settings_sheet_controller.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace zuno;

namespace {

// What a sheet shows: audioName, timingCues, formTips.
std::array<bool, 3> shown(const AudioSettingsSheetController &sheet)
{
    return {sheet.audioName(), sheet.timingCues(), sheet.formTips()};
}

// Each tap inverts its own switch of its own kind's settings; the other kind's stay as they are,
// and every sheet of a kind shows what another changed.
TEST(AudioSettingsSheetController, EachSwitchInvertsItsKindsSettingOnly)
{
    Container container;
    AudioSettingsSheetController workout;
    AudioSettingsSheetController prescription;
    prescription.setKind(AudioSettingsSheetController::Prescription);
    workout.start(container);
    prescription.start(container);
    EXPECT_EQ(shown(workout), (std::array{true, true, true}));

    struct Tap
    {
        void (AudioSettingsSheetController::*set)();
        std::array<bool, 3> after;
    };
    for (const Tap &tap : {Tap{&AudioSettingsSheetController::setTimingCues, {true, false, true}},
                           Tap{&AudioSettingsSheetController::setFormTips, {true, false, false}},
                           Tap{&AudioSettingsSheetController::setAudioName, {false, false, false}},
                           Tap{&AudioSettingsSheetController::setTimingCues, {false, true, false}}}) {
        (workout.*tap.set)();
        EXPECT_EQ(shown(workout), tap.after);
    }
    EXPECT_EQ(container.read(audioSettingsControllerProvider), (AudioSettings{false, true, false}));
    EXPECT_EQ(shown(prescription), (std::array{true, true, true})) << "the prescription player's are apart";

    AudioSettingsSheetController another;
    another.start(container);
    int redraws = 0;
    QObject::connect(&another, &AudioSettingsSheetController::settingsChanged, [&] { ++redraws; });
    workout.setFormTips();
    EXPECT_TRUE(another.formTips()) << "a second sheet of the workout shows the change";
    EXPECT_EQ(redraws, 1);

    // The settings outlive their sheets: one run of the module.
    prescription.setAudioName();
    {
        AudioSettingsSheetController closing;
    }
    EXPECT_FALSE(container.read(prescriptionAudioSettingsControllerProvider).audioName);
}

// A sheet outside any container, or whose container went first, shows the defaults and does nothing.
TEST(AudioSettingsSheetController, WithoutItsContainerItDoesNothing)
{
    AudioSettingsSheetController loose;
    loose.setAudioName();
    EXPECT_EQ(shown(loose), (std::array{true, true, true}));

    auto sheet = std::make_unique<AudioSettingsSheetController>();
    {
        Container container;
        sheet->start(container);
        sheet->setFormTips();
        EXPECT_FALSE(sheet->formTips());
    }
    sheet->setFormTips();
    sheet->setKind(AudioSettingsSheetController::Prescription);
    EXPECT_FALSE(sheet->formTips()) << "unchanged, untouched";
}

} // namespace
