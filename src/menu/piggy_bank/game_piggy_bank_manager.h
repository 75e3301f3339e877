#pragma once
// The piggy bank: main-level wins fill it with piggy coins; breaking it (a
// store purchase) pays its target in coins and starts the next one.
#include <string>
#include <vector>

#include "hub/foundation/game_item.h"
#include "menu/cycle_feature_service.h"

namespace game {

/// The hub's piggy-bank service and the cloud-save client "vek_piggybank".
/// A broken piggy bank is replaced at the next refresh; callers keep no copy
/// of it across a refresh. Main thread only.
class GamePiggyBankManager : public CycleFeatureService<PiggyBankPersonalData> {
public:
    static constexpr const char* CloudKey = "vek_piggybank";

    GamePiggyBankManager() : CycleFeatureService(1) {}

    PiggyBankData& GetPiggyBankData() { return StoredCycle(); }
    bool RefreshPiggyBankData();
    /// Adds the quantity of the first piggy-coin item of the list.
    void ProcessGameItems(const std::vector<GameItem>& items);
    /// Saturates at the ends of int rather than wrapping round. Counted on a
    /// copy, so `SetPiggyBankValue` still reports the value it replaces.
    void AddPiggyBankValue(int n) { SetPiggyBankValue(PiggyBankData(GetPiggyBankData()).AddCurrentValue(n)); }
    void SetPiggyBankValue(int value);
    void SavePiggyBank() { SaveRecord(); }

    /// The store product bought to break the piggy bank.
    const std::string& BreakIAPProductId() const { return _breakIAPProductId; }
    void SetBreakProductId(std::string id) { _breakIAPProductId = std::move(id); }
    /// The piggy coins a piggy bank needs.
    int TargetValue() const { return _targetValue; }
    void SetTargetValue(int value) { _targetValue = value; }
    /// The piggy coins each main-level win adds.
    int RewardValue() const { return _rewardValue; }
    void SetRewardValue(int value) { _rewardValue = value; }

    std::string CloudClientkey() const override { return CloudKey; }

private:
    std::string _breakIAPProductId = "com.dulvarin.piggybank";
    int _targetValue = 700;
    int _rewardValue = 15;
};

}  // namespace game
