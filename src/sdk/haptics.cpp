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
void NiceHapticManager::HapticSuccess() { BaseHapticManager::HapticSuccess(), _device.PlayPreset(1); }
void NiceHapticManager::HapticFailure() { BaseHapticManager::HapticFailure(), _device.PlayPreset(3); }
void NiceHapticManager::HapticLight() { BaseHapticManager::HapticLight(), _device.PlayPreset(4); }
void NiceHapticManager::HapticMedium() { BaseHapticManager::HapticMedium(), _device.PlayPreset(5); }
void NiceHapticManager::HapticHeavy() { BaseHapticManager::HapticHeavy(), _device.PlayPreset(6); }
void NiceHapticManager::HapticSelection() { BaseHapticManager::HapticSelection(), _device.PlayPreset(8); }

using P = HapticPatternDevice::Pattern;
void TapticHapticManager::SetHapticEnabled(bool value) {
    BaseHapticManager::SetHapticEnabled(value);
    _device.IsOn = value;
}
void TapticHapticManager::HapticSuccess() { BaseHapticManager::HapticSuccess(), _device.Play(P::Success); }
void TapticHapticManager::HapticFailure() { BaseHapticManager::HapticFailure(), _device.Play(P::Failure); }
void TapticHapticManager::HapticLight() { BaseHapticManager::HapticLight(), _device.Play(P::Light); }
void TapticHapticManager::HapticMedium() { BaseHapticManager::HapticMedium(), _device.Play(P::Medium); }
void TapticHapticManager::HapticHeavy() { BaseHapticManager::HapticHeavy(), _device.Play(P::Heavy); }
void TapticHapticManager::HapticSelection() { BaseHapticManager::HapticSelection(), _device.Play(P::Selection); }

namespace iOSPlugin {
namespace {
void Unsupported(const char* signature) {
    engine::log::Error(std::string(signature) + " not supported on this platform");
}
}  // namespace
void ShowAlert(const std::string&, const std::string&) { Unsupported("ShowAlert(string title, string message)"); }
void ShowAlertConfirmation(const std::string&, const std::string&, const std::string&) {
    Unsupported("ShowAlertConfirmation(string title, string message, string callBack)");
}
void ShareMessage(const std::string&, const std::string&) { Unsupported("ShareMessage(string message, string url)"); }
std::string GetBatteryLevel() { return Unsupported("GetBatteryLevel()"), ""; }
std::string iCloudGetValue(const std::string&) { return Unsupported("iCloudGetValue(string key)"), ""; }
bool iCloudSaveValue(const std::string&, const std::string&) {
    return Unsupported("iCloudSaveValue(string key, string value)"), false;
}
int iCloudGetIntValue(const std::string&) { return Unsupported("iCloudGetIntValue(string key)"), 0; }
bool iCloudSaveIntValue(const std::string&, int) {
    return Unsupported("iCloudSaveIntValue(string key, int value)"), false;
}
bool iCloudGetBoolValue(const std::string&) { return Unsupported("iCloudGetBoolValue(string key)"), false; }
bool iCloudSaveBoolValue(const std::string&, bool) {
    return Unsupported("iCloudSaveBoolValue(string key, bool value)"), false;
}
std::string iCloudGetStringValue(const std::string&) { return Unsupported("iCloudGetStringValue(string key)"), ""; }
bool iCloudSaveStringValue(const std::string&, const std::string&) {
    return Unsupported("iCloudSaveStringValue(string key, string value)"), false;
}
void iCloudBatchSaveStrings(const std::vector<std::string>&, const std::vector<std::string>&) {
    Unsupported("iCloudBatchSaveStrings(string[] keys, string[] values)");
}
bool ForceICloudSync() { return Unsupported("ForceICloudSync()"), false; }
}  // namespace iOSPlugin

}  // namespace sdk
