/*
 * Calls the haptic managers on recording devices and compares what was played with what was
 * logged, since the on/off switch and the logging flag act apart.
 */
#include "sdk/haptics.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace {

using HapticsTest = enginetest::LogTest;

TEST_F(HapticsTest, PresetBackEndLogsThenPlaysItsPreset) {
    sdk::HapticPresetDevice device;
    sdk::NiceHapticManager haptics(device);
    haptics.IsShowLog = true;
    haptics.HapticFailure();
    haptics.HapticSuccess();
    haptics.HapticLight();
    haptics.HapticMedium();
    haptics.HapticHeavy();
    haptics.HapticSelection();
    // Entries stand in call order: Failure gives 3, Success 1, then 4, 5, 6 and Selection 8.
    EXPECT_EQ(device.Played(), (std::vector<int>{3, 1, 4, 5, 6, 8}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Haptic Manager: Failure");
}

TEST_F(HapticsTest, SwitchedOffDevicePlaysNothingButStillLogs) {
    sdk::HapticPatternDevice device;
    sdk::TapticHapticManager haptics(device);
    haptics.IsShowLog = true;
    haptics.SetHapticEnabled(false);
    EXPECT_FALSE(haptics.IsHapticEnabled());
    haptics.HapticLight();
    EXPECT_TRUE(device.Played().empty());
    // Light is logged although nothing plays, so a logged line is no proof of a vibration.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Haptic Manager: Set haptic enabled to False", "Haptic Manager: Light"}));
    haptics.SetHapticEnabled(true);
    haptics.HapticFailure();
    // The Light asked for while off is dropped, not played later.
    EXPECT_EQ(device.Played(),
              (std::vector<sdk::HapticPatternDevice::Pattern>{sdk::HapticPatternDevice::Pattern::Failure}));
}

TEST_F(HapticsTest, TheBaseAloneIsOffAndQuietWithoutLogging) {
    sdk::BaseHapticManager base;
    EXPECT_FALSE(base.IsHapticEnabled());
    // IsShowLog is left at its default here, which must be off.
    base.HapticHeavy();
    EXPECT_TRUE(lines.empty());
}

}  // namespace
