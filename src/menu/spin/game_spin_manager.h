#pragma once
// The spin wheel's cycles: main-level wins fill a cycle, a full cycle spins
// the basic wheel once and the premium wheel once more for an advert.
#include <string>
#include <vector>

#include "menu/cycle_feature_service.h"
#include "menu/spin/spin_reward_data.h"

namespace game {

/// The hub's spin service and the cloud-save client "vek_spin". Cycle n needs
/// entry n - 1 of `TargetValues` (the last repeats). A claimed cycle is
/// replaced at the next refresh. Callers keep no copy of the progress across a
/// refresh. Main thread only.
class GameSpinManager : public CycleFeatureService<SpinPersonalData> {
public:
    static constexpr const char* CloudKey = "vek_spin";

    GameSpinManager() : CycleFeatureService(8) {}
    /// Reads the two tables (and the tuning) from "meta/spin"; false when missing.
    bool LoadEditorData();

    SpinProgressData& GetProgressData() { return StoredCycle(); }
    /// Starts, retargets or stops the cycle; true when it saved a change.
    bool RefreshSpinData();
    /// Saturates at the ends of int rather than wrapping round. Counted on a
    /// copy, so `SetValue` still reports the value it replaces.
    void AddValue(int n) { SetValue(SpinProgressData(GetProgressData()).AddCurrentValue(n)); }
    void SetValue(int value);
    void SaveProgress() { SaveRecord(); }
    /// The target of cycle `number`; 0 (logged) without targets.
    int GetTargetValue(int number) const;

    /// The wins each cycle needs, cycle n taking entry n - 1.
    const std::vector<int>& TargetValues() const { return _targetValues; }
    /// An empty list is logged and keeps the current targets.
    void SetTargetValues(const std::vector<int>& values);
    /// The basic wheel's table and the premium wheel's.
    const game::SpinRewardData& SpinRewardData() const { return _spinRewardData; }
    const game::SpinRewardData& PremiumRewardData() const { return _premiumRewardData; }
    /// A text that is no array, or an empty array, is logged and keeps the table.
    void SetRewardData(const std::string& json);
    void SetPremiumRewardData(const std::string& json);
    void LogSpinRewardDataContext() const;

    std::string CloudClientkey() const override { return CloudKey; }

private:
    std::vector<int> _targetValues{5, 10, 15, 20, 25};
    game::SpinRewardData _spinRewardData, _premiumRewardData;
};

}  // namespace game
