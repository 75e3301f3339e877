#pragma once
// Vibration feedback through one facade with six semantic haptics and an
// on/off switch. Two back ends map them onto the two kinds of haptics device:
// one of numbered preset patterns, one with an operation per pattern. The
// local devices vibrate nothing; they record what would have played, so
// tests and the playtest driver can see the feedback. The native services of
// the other phone platform are in sdk/ios_plugin.h.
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

/// The six semantic haptics, in the facade's order.
enum class Haptic { Success, Failure, Light, Medium, Heavy, Selection };

/// The facade. The base reports haptics as off and only logs. Every back-end
/// operation logs first (when `IsShowLog`: "Haptic Manager: <what>") and then
/// forwards to its device through `Play`; the switch lives in the device,
/// which is trusted to ignore plays while off.
class BaseHapticManager {
public:
    virtual ~BaseHapticManager() = default;
    virtual bool IsHapticEnabled() const { return false; }
    virtual void Initialize() {}
    virtual void SetHapticEnabled(bool value);
    virtual void HapticSuccess() { Trigger(Haptic::Success, "Success"); }
    virtual void HapticFailure() { Trigger(Haptic::Failure, "Failure"); }
    virtual void HapticLight() { Trigger(Haptic::Light, "Light"); }
    virtual void HapticMedium() { Trigger(Haptic::Medium, "Medium"); }
    virtual void HapticHeavy() { Trigger(Haptic::Heavy, "Heavy"); }
    virtual void HapticSelection() { Trigger(Haptic::Selection, "Selection"); }

    bool IsShowLog = false;

protected:
    void ShowLog(const std::string& message) const;
    /// A back end's device: plays one haptic. The base has none.
    virtual void Play(Haptic) {}

private:
    void Trigger(Haptic haptic, const char* what) {
        ShowLog(what);
        Play(haptic);
    }
};

/// Back end over a preset device.
class NiceHapticManager : public BaseHapticManager {
public:
    explicit NiceHapticManager(HapticPresetDevice& device) : _device(device) {}
    bool IsHapticEnabled() const override { return _device.HapticsEnabled; }
    void SetHapticEnabled(bool value) override;

protected:
    void Play(Haptic haptic) override;

private:
    HapticPresetDevice& _device;
};

/// Back end over a pattern device.
class TapticHapticManager : public BaseHapticManager {
public:
    explicit TapticHapticManager(HapticPatternDevice& device) : _device(device) {}
    bool IsHapticEnabled() const override { return _device.IsOn; }
    void SetHapticEnabled(bool value) override;

protected:
    void Play(Haptic haptic) override;

private:
    HapticPatternDevice& _device;
};

}  // namespace sdk
