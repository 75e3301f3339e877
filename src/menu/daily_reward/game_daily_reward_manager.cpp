/*
 * Holds the list of gifts and the conditions for offering them, and records claims in the player's
 * saved data. The rules for the gifts' states and the claim number lie in interchangeable
 * strategies, which get the gifts and the saved record and give back the data to show.
 */
#include "menu/daily_reward/game_daily_reward_manager.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/string_extension.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

GameDailyRewardManager::GameDailyRewardManager() {
    Strategies.push_back(std::make_unique<AllDailyRewardStrategy>());
    Strategies.push_back(std::make_unique<HexaDailyRewardStrategy>());
}

// Without the file nothing changes and the result is false; a file with no min_level keeps the
// present one.
bool GameDailyRewardManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "daily_reward", j)) return false;
    _minLevelReq = j["min_level"].AsInt(_minLevelReq);
    GameItemExtension::FromJSONArray(_rewards, j["gifts"]);
    return true;
}

// Without a calendar manager, no event is taken to be active.
bool GameDailyRewardManager::IsAvailable() const {
    return _isFeatureActive && _links.GetMainLevelNumber() >= _minLevelReq &&
           !(_calendarManager && _calendarManager->AnyActiveEvent());
}

void GameDailyRewardManager::SetFeatureActive(bool value) {
    bool before = IsAvailable();
    _isFeatureActive = value;
    if (bool after = IsAvailable(); after != before) AvailabilityChangedCallback.Emit(after);
}

// Signals only when the outcome flips. For a player at level 7, raising the requirement from 5 to
// 10 emits false; at level 12 it emits nothing.
void GameDailyRewardManager::SetMinLevelReq(int value) {
    bool before = IsAvailable();
    _minLevelReq = value;
    if (bool after = IsAvailable(); after != before) AvailabilityChangedCallback.Emit(after);
}

void GameDailyRewardManager::SetRewards(const std::string& json) {
    auto array = StringExtension::ToJSONArray(json);
    // An empty list is refused and the gifts already held stay.
    if (array.Size() == 0) {
        engine::log::Error("Daily Reward: Reward data is empty!");
        return;
    }
    GameItemExtension::FromJSONArray(_rewards, array);
}

const BaseDailyRewardStrategy& GameDailyRewardManager::GetStrategy() const {
    for (auto& s : Strategies)
        if (s->StrategyType() == _activeStrategyType) return *s;
    // An unmatched type falls back to the first strategy, so the constructor's order matters and
    // the list must never be empty.
    return *Strategies.front();
}

DailyRewardPersonalData& GameDailyRewardManager::Record() {
    return PersonalDataManager::Instance().GetPersonalData<DailyRewardPersonalData>();
}

// Worked out anew on each call, so a caller that keeps the result keeps a snapshot.
DailyRewardData GameDailyRewardManager::GetDailyRewardData() {
    auto& record = Record();
    return GetStrategy().CreateData(_rewards, record.ClaimNumber, record.ClaimData);
}

// Under the V1 economy each gift needs an advert; otherwise the first, index 0, is free.
bool GameDailyRewardManager::IsRewardUseAds(int index) const {
    if (_isEconomyV1 && _isEconomyV1()) return true;
    return index > 0;
}

// Only records the claim: checking that the gift is claimable and granting it are up to the
// caller.
void GameDailyRewardManager::ClaimReward(int index) {
    auto& record = Record();
    // The strategy must see the claims as they stood before this one, so it is asked before the
    // new time is written.
    if (GetStrategy().IsClaimIncrementNumber(index, record.ClaimData)) record.AddClaimNumber(1);
    record.ClaimData.SetClaimEpochs(index,
                                    static_cast<int32_t>(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow())));
    PersonalDataManager::Instance().SavePersonalData(record);
}

void GameDailyRewardManager::LogRewardContext() const {
    engine::log::Info(GameItemExtension::ToJSONArray(_rewards).Dump());
}

std::string GameDailyRewardManager::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<DailyRewardPersonalData>();
}

void GameDailyRewardManager::ParseCloudClientData(const std::string& data) {
    CloudSaveUtility::ParseCloudClientPersonalData<DailyRewardPersonalData>(data);
}

}  // namespace game
