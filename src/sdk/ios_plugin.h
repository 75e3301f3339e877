#pragma once
// Native services of the phone's other platform: alerts, sharing, the battery
// level and a cloud key-value store. None of them exists on this platform, so
// every call reports that it is not supported and answers with nothing.
#include <string>
#include <vector>

namespace sdk {

/// Static facade. Each operation logs an error "<operation> not supported on
/// this platform" and returns an empty text, 0 or false. Nothing calls it yet.
namespace IOSPlugin {
void ShowAlert(const std::string& title, const std::string& message);
void ShowAlertConfirmation(const std::string& title, const std::string& message, const std::string& callbackName);
void ShareMessage(const std::string& title, const std::string& url);
std::string GetBatteryLevel();
std::string ICloudGetValue(const std::string& key);
bool ICloudSaveValue(const std::string& key, const std::string& value);
int ICloudGetIntValue(const std::string& key);
bool ICloudSaveIntValue(const std::string& key, int value);
bool ICloudGetBoolValue(const std::string& key);
bool ICloudSaveBoolValue(const std::string& key, bool value);
std::string ICloudGetStringValue(const std::string& key);
bool ICloudSaveStringValue(const std::string& key, const std::string& value);
void ICloudBatchSaveStrings(const std::vector<std::string>& keys, const std::vector<std::string>& values);
bool ForceICloudSync();
}  // namespace IOSPlugin

}  // namespace sdk
