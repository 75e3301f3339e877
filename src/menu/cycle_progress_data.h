#pragma once
// One cycle of a fill-then-claim feature: the spin wheel's win count and the
// piggy bank's coins share this record and its JSON form.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/json.h"
#include "hub/foundation/personal_data.h"

namespace game {

/// A cycle: its number (from 1; 0 before the first), the value collected, the
/// value needed, and the epoch seconds of its start and claim (0 = not set).
/// The target is never saved; the owning service sets it at every refresh.
/// JSON: {"number", "current", "start_epoch", "claim_epoch"} in this order;
/// reading takes only the keys present.
class CycleProgressData {
public:
    static constexpr const char* KeyNumber = "number";
    static constexpr const char* KeyCurrent = "current";
    static constexpr const char* KeyStartEpoch = "start_epoch";
    static constexpr const char* KeyClaimEpoch = "claim_epoch";

    int32_t Number = 0;
    int32_t CurrentValue = 0;
    int32_t TargetValue = 0;
    int32_t StartEpoch = 0;
    int32_t ClaimEpoch = 0;

    CycleProgressData() = default;
    explicit CycleProgressData(int32_t target) : TargetValue(target) {}

    bool IsStarted() const { return StartEpoch > 0; }
    bool IsClaimed() const { return ClaimEpoch > 0; }
    bool IsFull() const { return CurrentValue >= TargetValue; }
    bool IsClaimable() const { return IsFull() && !IsClaimed(); }
    /// Current / target; 0 for a target of 0 or less.
    float GetProgressPct() const;
    int32_t ClampedValue() const;
    int32_t GetTargetRemaining() const;

    void SetNumber(int32_t v) { Number = v; }
    void SetCurrentValue(int32_t v) { CurrentValue = v; }
    void SetTargetValue(int32_t v) { TargetValue = v; }
    void SetStartEpoch(int32_t v) { StartEpoch = v; }
    void SetClaimEpoch(int32_t v) { ClaimEpoch = v; }
    /// Adds `n` and answers the new value, held at the ends of int32 rather
    /// than wrapping round: a record read from a damaged save may hold any number.
    int32_t AddCurrentValue(int32_t n);

    /// What `RefreshCycle` did.
    enum class Refresh { Unchanged, Retargeted, Started, Stopped };
    /// The refresh both services run. While `active` the cycle takes
    /// `target(Number)`, and when none has started or the last was claimed the
    /// next begins: number + 1, its own target, empty, started at the game's
    /// now. While inactive a started cycle is stopped (start and claim
    /// cleared). The caller saves and reports what changed, or lets the
    /// overload below do it.
    Refresh RefreshCycle(bool active, const std::function<int32_t(int32_t number)>& target);
    /// What both services do with a refresh.
    struct RefreshReport {
        std::function<void()> save;     ///< a started or stopped cycle
        std::function<void()> changed;  ///< any change, after the save
        std::function<void()> started;  ///< a new cycle, last
    };
    /// `RefreshCycle`, then the report its outcome calls for; true when it saved.
    bool RefreshCycle(bool active, const std::function<int32_t(int32_t number)>& target, const RefreshReport& report);

    engine::Json ToJSON() const;
    void FromJSON(const engine::Json& json);
};

/// The spin wheel's cycle: 25 wins needed until the service sets the target.
struct SpinProgressData : CycleProgressData {
    SpinProgressData() : CycleProgressData(25) {}
};

/// The piggy bank: 700 coins needed until the service sets the target.
struct PiggyBankData : CycleProgressData {
    PiggyBankData() : CycleProgressData(700) {}
};

/// A saved record holding one cycle; its text is exactly the cycle's JSON.
template <class Cycle, const char* File>
class CyclePersonalData : public BasePersonalData {
public:
    Cycle Progress;
    std::string FileName() const override { return File; }
    std::string Serialize() const override { return Progress.ToJSON().Dump(); }
    /// A text that is not an object leaves the cycle as it was.
    void Deserialize(const std::string& text) override { Progress.FromJSON(engine::Json::Parse(text)); }
};

inline constexpr char SpinFileName[] = "Spin.dat";
inline constexpr char PiggyBankFileName[] = "PiggyBank.dat";
using SpinPersonalData = CyclePersonalData<SpinProgressData, SpinFileName>;
using PiggyBankPersonalData = CyclePersonalData<PiggyBankData, PiggyBankFileName>;

}  // namespace game
