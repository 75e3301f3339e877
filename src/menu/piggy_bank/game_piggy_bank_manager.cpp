#include "menu/piggy_bank/game_piggy_bank_manager.h"

#include "hub/foundation/game_item_list.h"
#include "services/analytics/analytic_manager.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

namespace {
PiggyBankPersonalData& Record() { return PersonalDataManager::Instance().GetPersonalData<PiggyBankPersonalData>(); }
}  // namespace

PiggyBankData& GamePiggyBankManager::GetPiggyBankData() { return Record().Progress; }

bool GamePiggyBankManager::RefreshPiggyBankData() {
    auto& d = GetPiggyBankData();
    const bool active = IsFeatureActive && _links.GetMainLevelNumber() >= MinLevelReq;
    return d.RefreshCycle(active, [this](int32_t) { return TargetValue; },
                          {[this] { SavePiggyBank(); }, [this, &d] { RefreshChangedCallback.Emit(d); },
                           [this, &d] {
                               if (_links.Analytics) _links.Analytics->StartPiggyBank(d);
                           }});
}

void GamePiggyBankManager::ProcessGameItems(const std::vector<GameItem>& items) {
    if (auto* coin = GameItemExtension::GetGameItem(items, GameItemType::PiggyBankCoin))
        AddPiggyBankValue(coin->IntValue);
}

void GamePiggyBankManager::SetPiggyBankValue(int value) {
    auto& d = GetPiggyBankData();
    int old = d.CurrentValue;
    d.CurrentValue = value;
    SavePiggyBank();
    if (value > old && _links.Analytics) _links.Analytics->FillPiggyBank(d, old);
    ValueChangedCallback.Emit(d, old);
}

void GamePiggyBankManager::SavePiggyBank() {
    PersonalDataManager::Instance().SavePersonalData<PiggyBankPersonalData>();
}

std::string GamePiggyBankManager::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<PiggyBankPersonalData>();
}

void GamePiggyBankManager::ParseCloudClientData(const std::string& data) {
    CloudSaveUtility::ParseCloudClientPersonalData<PiggyBankPersonalData>(data);
}

}  // namespace game
