/*
 * Answers a set of native phone services with a logged error and an empty result, touching no
 * state and ignoring the arguments. Each function passes its own signature text to one shared
 * helper, which builds the message, so the log tells which operation was asked for.
 */
#include "sdk/ios_plugin.h"

#include "engine/log.h"

namespace sdk::iOSPlugin {

namespace {
// Names the operation the way a caller wrote it; never echoes the values.
void NotSupported(const char* operation) {
    // Logged on every call with no limit, so a caller that polls would repeat the message each
    // time.
    engine::log::Error(std::string(operation) + " not supported on this platform");
}
}  // namespace

void ShowAlert(const std::string&, const std::string&) { NotSupported("ShowAlert(title, message)"); }
void ShowAlertConfirmation(const std::string&, const std::string&, const std::string&) {
    NotSupported("ShowAlertConfirmation(title, message, callbackName)");
}
void ShareMessage(const std::string&, const std::string&) { NotSupported("ShareMessage(title, url)"); }
std::string GetBatteryLevel() {
    NotSupported("GetBatteryLevel()");
    return {};
}
std::string iCloudGetValue(const std::string&) {
    NotSupported("iCloudGetValue(key)");
    return {};
}
// False tells the caller that nothing was saved.
bool iCloudSaveValue(const std::string&, const std::string&) {
    NotSupported("iCloudSaveValue(key, value)");
    return false;
}
// The 0 looks the same as a stored 0; only the log tells them apart. The same holds for the false
// and the empty text of the other getters.
int iCloudGetIntValue(const std::string&) {
    NotSupported("iCloudGetIntValue(key)");
    return 0;
}
bool iCloudSaveIntValue(const std::string&, int) {
    NotSupported("iCloudSaveIntValue(key, value)");
    return false;
}
bool iCloudGetBoolValue(const std::string&) {
    NotSupported("iCloudGetBoolValue(key)");
    return false;
}
bool iCloudSaveBoolValue(const std::string&, bool) {
    NotSupported("iCloudSaveBoolValue(key, value)");
    return false;
}
std::string iCloudGetStringValue(const std::string&) {
    NotSupported("iCloudGetStringValue(key)");
    return {};
}
bool iCloudSaveStringValue(const std::string&, const std::string&) {
    NotSupported("iCloudSaveStringValue(key, value)");
    return false;
}
// With no return value, the log line is the only sign that the batch was not saved.
void iCloudBatchSaveStrings(const std::vector<std::string>&, const std::vector<std::string>&) {
    NotSupported("iCloudBatchSaveStrings(keys, values)");
}
bool ForceICloudSync() {
    NotSupported("ForceICloudSync()");
    return false;
}

}  // namespace sdk::iOSPlugin
