#pragma once
// The spin wheel's cycles: main-level wins fill a cycle, a full cycle spins
// the basic wheel once and the premium wheel once more for an advert.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "menu/cycle_progress_data.h"
#include "menu/feature_links.h"
#include "menu/spin/spin_reward_data.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

/// The hub's spin service and the cloud-save client "vek_spin". Cycle n needs
/// entry n - 1 of `TargetValues` (the last repeats). A claimed cycle is
/// replaced at the next refresh. Callers keep no copy of the progress across a
/// refresh. Main thread only.
class GameSpinManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* CloudKey = "vek_spin";

    bool IsFeatureActive = true;
    int MinLevelReq = 8;
    std::vector<int> TargetValues{5, 10, 15, 20, 25};
    game::SpinRewardData SpinRewardData, PremiumRewardData;
    engine::Signal<const SpinProgressData&> RefreshChangedCallback;
    engine::Signal<const SpinProgressData&, int> ValueChangedCallback;

    void SetLinks(FeatureLinks links) { _links = std::move(links); }
    /// Reads the two tables (and the tuning) from "meta/spin"; false when missing.
    bool LoadEditorData();

    SpinProgressData& GetProgressData();
    /// Starts, retargets or stops the cycle; true when it saved a change.
    bool RefreshSpinData();
    /// Saturates at the ends of int rather than wrapping round. Counted on a
    /// copy, so `SetValue` still reports the value it replaces.
    void AddValue(int n) { SetValue(SpinProgressData(GetProgressData()).AddCurrentValue(n)); }
    void SetValue(int value);
    void SaveProgress();
    /// The target of cycle `number`; 0 (logged) without targets.
    int GetTargetValue(int number) const;

    void SetFeatureActive(bool value) { IsFeatureActive = value; }
    void SetMinLevelReq(int value) { MinLevelReq = value; }
    /// An empty list is logged and keeps the current targets.
    void SetTargetValues(const std::vector<int>& values);
    /// A text that is no array, or an empty array, is logged and keeps the table.
    void SetRewardData(const std::string& json);
    void SetPremiumRewardData(const std::string& json);
    void LogSpinRewardDataContext() const;

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;

private:
    FeatureLinks _links;
};

}  // namespace game
