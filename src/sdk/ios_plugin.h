#pragma once
// Native services of the phone's other platform: alerts, sharing, the battery
// level and a cloud key-value store. None of them exists on this platform, so
// every call reports that it is not supported and answers with nothing.
#include <string>
#include <vector>

namespace sdk {

/// Static facade. Each operation logs an error "<operation> not supported on
/// this platform" and returns an empty text, 0 or false. Nothing calls it yet.
namespace iOSPlugin {
void ShowAlert(const std::string& title, const std::string& message);
void ShowAlertConfirmation(const std::string& title, const std::string& message, const std::string& callbackName);
void ShareMessage(const std::string& title, const std::string& url);
std::string GetBatteryLevel();
std::string iCloudGetValue(const std::string& key);
bool iCloudSaveValue(const std::string& key, const std::string& value);
int iCloudGetIntValue(const std::string& key);
bool iCloudSaveIntValue(const std::string& key, int value);
bool iCloudGetBoolValue(const std::string& key);
bool iCloudSaveBoolValue(const std::string& key, bool value);
std::string iCloudGetStringValue(const std::string& key);
bool iCloudSaveStringValue(const std::string& key, const std::string& value);
void iCloudBatchSaveStrings(const std::vector<std::string>& keys, const std::vector<std::string>& values);
bool ForceICloudSync();
}  // namespace iOSPlugin

}  // namespace sdk
