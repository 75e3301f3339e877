#pragma once
// Vibration feedback through one facade with six semantic haptics and an
// on/off switch. Two back ends map them onto the two kinds of haptics device:
// one of numbered preset patterns, one with an operation per pattern. The
// local devices vibrate nothing; they record what would have played, so
// tests and the playtest driver can see the feedback.
#include <string>
#include <vector>

namespace sdk {

/// A device of numbered presets (success 1, failure 3, light 4, medium 5,
/// heavy 6, soft 8). While its global switch is off it ignores play requests.
class HapticPresetDevice {
public:
    bool HapticsEnabled = true;
    void PlayPreset(int preset);
    const std::vector<int>& Played() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<int> _played;
};

/// A device with one operation per pattern; ignores requests while off.
class HapticPatternDevice {
public:
    enum class Pattern { Success, Failure, Light, Medium, Heavy, Selection };
    bool IsOn = true;
    void Play(Pattern pattern);
    const std::vector<Pattern>& Played() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<Pattern> _played;
};

/// The facade. The base reports haptics as off and only logs. Every back-end
/// operation logs first (when `IsShowLog`: "Haptic Manager: <what>") and then
/// forwards to its device; the switch lives in the device, which is trusted to
/// ignore plays while off.
class BaseHapticManager {
public:
    virtual ~BaseHapticManager() = default;
    virtual bool IsHapticEnabled() const { return false; }
    virtual void Initialize() {}
    virtual void SetHapticEnabled(bool value);
    virtual void HapticSuccess() { ShowLog("Success"); }
    virtual void HapticFailure() { ShowLog("Failure"); }
    virtual void HapticLight() { ShowLog("Light"); }
    virtual void HapticMedium() { ShowLog("Medium"); }
    virtual void HapticHeavy() { ShowLog("Heavy"); }
    virtual void HapticSelection() { ShowLog("Selection"); }

    bool IsShowLog = false;

protected:
    void ShowLog(const std::string& message) const;
};

/// Back end over a preset device.
class NiceHapticManager : public BaseHapticManager {
public:
    explicit NiceHapticManager(HapticPresetDevice& device) : _device(device) {}
    bool IsHapticEnabled() const override { return _device.HapticsEnabled; }
    void SetHapticEnabled(bool value) override;
    void HapticSuccess() override;
    void HapticFailure() override;
    void HapticLight() override;
    void HapticMedium() override;
    void HapticHeavy() override;
    void HapticSelection() override;

private:
    HapticPresetDevice& _device;
};

/// Back end over a pattern device.
class TapticHapticManager : public BaseHapticManager {
public:
    explicit TapticHapticManager(HapticPatternDevice& device) : _device(device) {}
    bool IsHapticEnabled() const override { return _device.IsOn; }
    void SetHapticEnabled(bool value) override;
    void HapticSuccess() override;
    void HapticFailure() override;
    void HapticLight() override;
    void HapticMedium() override;
    void HapticHeavy() override;
    void HapticSelection() override;

private:
    HapticPatternDevice& _device;
};

/// Native phone services that this platform lacks: each logs
/// "<operation> not supported on this platform" and gives an empty value.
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
