/*
 * Tracks the player's level number and answers what a level plays, pays and offers. Initialize
 * loads the stored number and the level lists; later changes, including cloud loads, pass through
 * SetLevelNumber, which limits and saves them. Template lookups try the remote order, then the
 * local one, through a shared cache by name. Rewards and witness counts are worked out from the
 * current tuning on each call.
 */
#include "hub/main_level/game_main_level_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/json.h"
#include "engine/prefs.h"

namespace game {

GameMainLevelManager::GameMainLevelManager(board::LevelTemplateLibrary& library) : _library(library) {}

void GameMainLevelManager::Initialize() {
    int stored = engine::prefs::GetInt(PrefKeyLevelNumber, 1);
    _levelNumber = stored < 2 ? 1 : stored;
    // This order is built without file names, so the call reads nothing and keeps any lists
    // already set.
    RemoteLevelOrder.Initialize();
    _localLevelOrder.Initialize();
    DurationManager.Initialize();
}

void GameMainLevelManager::SetLevelNumber(int n) {
    _levelNumber = n < 2 ? 1 : n;
    engine::prefs::SetInt(PrefKeyLevelNumber, _levelNumber);
    engine::prefs::Flush();
}

const board::LevelTemplate* GameMainLevelManager::GetLevelPrefab(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = _templateCache.find(name);
    if (it != _templateCache.end()) return it->second;
    const board::LevelTemplate* found = _library.Find(name);
    // A failed lookup is cached as null too, so a template added to the library later under that
    // name won't be found here.
    _templateCache.emplace(name, found);
    return found;
}

const board::LevelTemplate* GameMainLevelManager::GetLevelPrefab(int number) {
    if (const board::LevelTemplate* remote = GetLevelPrefab(RemoteLevelOrder.GetLevelPrefabName(number))) return remote;
    return GetLevelPrefab(_localLevelOrder.GetLevelPrefabName(number));
}

std::vector<GameItem> GameMainLevelManager::GetLevelReward(game::LevelDifficulty difficulty, int n) const {
    std::vector<GameItem> out;
    out.emplace_back(GameItemType::Coin,
                     difficulty == game::LevelDifficulty::Hard ? _winHardRewardCoin : _winNonHardRewardCoin);
    // Both numbers may come from saves or the remote tuning, so they are
    // compared in 64 bits.
    const int64_t past = static_cast<int64_t>(n) - _returnMenuMinLevel;
    // With a minimum of 2 and hammers {1, 1, 2, 2, 3}, level 1 gives past = -1, which is let
    // through and clamped to index 0, paying 1. Level 4 uses index 2 and pays 2; from level 6 on,
    // the last entry, 3, repeats. Level 0 gets no hammers.
    if (past + 1 >= 0 && !_winRewardHammers.empty()) {
        const auto index = std::clamp<int64_t>(past, 0, static_cast<int64_t>(_winRewardHammers.size()) - 1);
        out.emplace_back(GameItemType::Hammer, _winRewardHammers[static_cast<size_t>(index)]);
    }
    return out;
}

int GameMainLevelManager::GetWitnessCount(int cardCount) const {
    // A multiplier of 0 or less would divide by zero: such tuning offers no witnesses.
    if (!(WitnessSlotMultiplier > 0)) return 0;
    // Rounds up, then caps: at 8 cards per witness, 17 cards give 3, and 40 give 5, cut to the
    // default maximum of 3.
    float count = std::ceil(static_cast<float>(cardCount) / WitnessSlotMultiplier);
    return std::min(static_cast<int>(count), _witnessMaxCount);
}

int GameMainLevelManager::GetBoosterUnlockLevel(GameItemType type) const {
    if (type == GameItemType::TimeFreeze) return _timeFreezeUnlockLevel;
    if (type == GameItemType::Hint) return _hintUnlockLevel;
    return 0;
}

const CoinRVPayOption& GameMainLevelManager::GetBoosterPayOtion(GameItemType type) const {
    // Every kind other than TimeFreeze gets the hint option. The reference is to the live field,
    // so later tuning shows through it.
    return type == GameItemType::TimeFreeze ? TimeFreezePayOption : HintPayOption;
}

std::string GameMainLevelManager::GetCloudClientData() {
    engine::Json json = engine::Json::Object();
    json.Set(PrefKeyLevelNumber, _levelNumber);
    return json.Dump();
}

void GameMainLevelManager::ParseCloudClientData(const std::string& data) {
    engine::Json json = engine::Json::Parse(data);
    engine::Json value = json.IsObject() ? json[PrefKeyLevelNumber] : engine::Json();
    // A text without a numeric level leaves the player's progress alone.
    if (value.IsNumber()) SetLevelNumber(value.AsInt());
}

void GameMainLevelManager::UpdateLocalCloudSummary(CloudSaveSummary& summary) { summary.Level = _levelNumber; }

void GameMainLevelManager::UpdateServerCloudSummary(CloudSaveSummary& summary, const std::string& data) {
    engine::Json json = engine::Json::Parse(data);
    engine::Json value = json.IsObject() ? json[PrefKeyLevelNumber] : engine::Json();
    if (value.IsNumber()) summary.Level = value.AsInt();
}

}  // namespace game
