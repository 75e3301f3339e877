#include "menu/piggy_bank/game_piggy_bank_manager.h"

#include "hub/foundation/date_time_extension.h"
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
    if (IsFeatureActive && _links.GetMainLevelNumber() >= MinLevelReq) {
        int oldTarget = d.TargetValue;
        d.TargetValue = TargetValue;
        if (d.StartEpoch <= 0 || d.ClaimEpoch > 0) {
            PiggyBankData next;
            next.Number = d.Number + 1;
            next.TargetValue = TargetValue;
            next.StartEpoch = static_cast<int32_t>(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()));
            d = next;
            SavePiggyBank();
            RefreshChangedCallback.Emit(GetPiggyBankData());
            if (_links.Analytics) _links.Analytics->StartPiggyBank(GetPiggyBankData());
            return true;
        }
        if (d.TargetValue != oldTarget) RefreshChangedCallback.Emit(d);
        return false;
    }
    if (d.StartEpoch > 0) {
        d.StartEpoch = 0;
        d.ClaimEpoch = 0;
        SavePiggyBank();
        RefreshChangedCallback.Emit(d);
        return true;
    }
    return false;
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
