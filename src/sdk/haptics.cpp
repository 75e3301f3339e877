#include "sdk/haptics.h"

#include "engine/log.h"

namespace sdk {

void HapticPresetDevice::PlayPreset(int preset) {
    if (HapticsEnabled) _played.push_back(preset);
}

void HapticPatternDevice::Play(Pattern pattern) {
    if (IsOn) _played.push_back(pattern);
}

void BaseHapticManager::SetHapticEnabled(bool value) {
    ShowLog(std::string("Set haptic enabled to ") + (value ? "True" : "False"));
}

void BaseHapticManager::ShowLog(const std::string& message) const {
    if (IsShowLog) engine::log::Info("Haptic Manager: " + message);
}

void NiceHapticManager::SetHapticEnabled(bool value) {
    BaseHapticManager::SetHapticEnabled(value);
    _device.HapticsEnabled = value;
}
void NiceHapticManager::Play(Haptic haptic) {
    // The device's numbered presets for success, failure, light, medium, heavy and soft.
    static constexpr int Presets[] = {1, 3, 4, 5, 6, 8};
    _device.PlayPreset(Presets[static_cast<int>(haptic)]);
}

void TapticHapticManager::SetHapticEnabled(bool value) {
    BaseHapticManager::SetHapticEnabled(value);
    _device.IsOn = value;
}
void TapticHapticManager::Play(Haptic haptic) {
    // The device's patterns stand in the same order as the haptics.
    _device.Play(static_cast<HapticPatternDevice::Pattern>(static_cast<int>(haptic)));
}

}  // namespace sdk
