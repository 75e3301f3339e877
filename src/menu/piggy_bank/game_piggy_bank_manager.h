#pragma once
// The piggy bank: main-level wins fill it with piggy coins; breaking it (a
// store purchase) pays its target in coins and starts the next one.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "hub/foundation/game_item.h"
#include "menu/cycle_progress_data.h"
#include "menu/feature_links.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

/// The hub's piggy-bank service and the cloud-save client "vek_piggybank".
/// A broken piggy bank is replaced at the next refresh; callers keep no copy
/// of it across a refresh. Main thread only.
class GamePiggyBankManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* CloudKey = "vek_piggybank";

    bool IsFeatureActive = true;
    std::string BreakIAPProductId = "com.dulvarin.piggybank";
    int MinLevelReq = 1;
    int TargetValue = 700;
    int RewardValue = 15;
    engine::Signal<const PiggyBankData&> RefreshChangedCallback;
    engine::Signal<const PiggyBankData&, int> ValueChangedCallback;

    void SetLinks(FeatureLinks links) { _links = std::move(links); }

    PiggyBankData& GetPiggyBankData();
    bool RefreshPiggyBankData();
    /// Adds the quantity of the first piggy-coin item of the list.
    void ProcessGameItems(const std::vector<GameItem>& items);
    /// Saturates at the ends of int rather than wrapping round. Counted on a
    /// copy, so `SetPiggyBankValue` still reports the value it replaces.
    void AddPiggyBankValue(int n) { SetPiggyBankValue(PiggyBankData(GetPiggyBankData()).AddCurrentValue(n)); }
    void SetPiggyBankValue(int value);
    void SavePiggyBank();

    void SetFeatureActive(bool value) { IsFeatureActive = value; }
    void SetMinLevelReq(int value) { MinLevelReq = value; }
    void SetBreakProductId(std::string id) { BreakIAPProductId = std::move(id); }
    void SetTargetValue(int value) { TargetValue = value; }
    void SetRewardValue(int value) { RewardValue = value; }

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;

private:
    FeatureLinks _links;
};

}  // namespace game
