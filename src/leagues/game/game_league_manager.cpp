/*
 * Owns the league engine and stands between it and the rest of the game. Calls that need the
 * engine look it up through `LeaguesManager()` and do nothing, or answer false, while none exists.
 * A win adds a trophy item to its reward, and `ProcessGameItems` later turns trophies into league
 * points. Cloud export and import walk the same two key lists, so a value is synced only if its
 * key is listed there.
 */
#include "leagues/game/game_league_manager.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/tween.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/string_extension.h"
#include "leagues/engine/leagues_manager.h"
#include "sdk/tavo_game_interfaces.h"

namespace game {

const std::vector<std::string>& GameLeagueManager::LeaguePrefStringKeys() {
    // This must equal what `ScoresStorage::Key()` builds for the id "leagues", or the scores drop
    // out of cloud save.
    static const std::vector<std::string> keys{"TS_StoredTournamentPlayerScore_leagues"};
    return keys;
}

const std::vector<std::string>& GameLeagueManager::LeaguePrefIntKeys() {
    static const std::vector<std::string> keys{"TS_HasJoinedLeague_leagues", "TS_CurrentLeagueIndex_leagues",
                                               "TS_SessionStartScore", "TS_SessionStartRank", PrefKey_IsIntroShown};
    return keys;
}

GameLeagueManager::GameLeagueManager() = default;
GameLeagueManager::~GameLeagueManager() = default;

void GameLeagueManager::Initialize() { _isIntroShown = engine::prefs::GetInt(PrefKey_IsIntroShown, 0) > 0; }

// An engine that already runs is left alone, even if this service did not make it. A missing
// template is logged, and the engine is started all the same.
void GameLeagueManager::CheckToCreateLeagueManager() {
    if (leagues::LeaguesManager::Instance()) return;
    _owned = std::make_unique<leagues::LeaguesManager>();
    if (!_owned->LoadTemplate()) engine::log::Error("GameLeagueManager: the league template is missing");
    _owned->Start();
}

void GameLeagueManager::RestartLeagueEngine(float delaySeconds) {
    if (!_owned) return;
    // The old engine is destroyed before the new one is constructed; assigning directly would let
    // both exist for a moment.
    _owned.reset();
    _owned = std::make_unique<leagues::LeaguesManager>();
    if (!_owned->LoadTemplate()) engine::log::Error("GameLeagueManager: the league template is missing");
    engine::Ref<leagues::LeaguesManager> fresh(*_owned);
    engine::DelayedCall(*this, delaySeconds, [fresh] {
        // The engine may be gone when the delay ends, for example after another restart, so it is
        // looked up again here.
        if (auto* m = fresh.Get()) m->Start();
    });
}

leagues::LeaguesManager* GameLeagueManager::LeaguesManager() const { return leagues::LeaguesManager::Instance(); }

bool GameLeagueManager::IsFeatureActive() const {
    auto* m = LeaguesManager();
    return m && m->isEnabled;
}

bool GameLeagueManager::HasJoinedLeague() const {
    auto* m = LeaguesManager();
    return m && m->HasJoined();
}

void GameLeagueManager::JoinLeague() {
    if (auto* m = LeaguesManager(); m && !m->HasJoined()) m->SetHasJoined(true);
}

bool GameLeagueManager::ShowLeagueIntro() {
    auto* m = LeaguesManager();
    return m && m->ShowInfo();
}

void GameLeagueManager::SetIsIntroShown(bool value) {
    _isIntroShown = value;
    engine::prefs::SetInt(PrefKey_IsIntroShown, value ? 1 : 0);
}

void GameLeagueManager::AddLeagueScore(int amount) {
    if (auto* m = LeaguesManager()) m->Score(amount);
}

bool GameLeagueManager::HasFinishedLeague() const {
    auto* m = LeaguesManager();
    return m && m->HasOutdatedScores();
}

void GameLeagueManager::ProcessGameItems(const std::vector<GameItem>& items) {
    int q = GameItemExtension::GetQuantity(items, GameItemType::Trophy);
    if (q > 0) AddLeagueScore(q);
}

void GameLeagueManager::AddWinTrophy(std::vector<GameItem>& winReward) {
    // The 1 counts the win being rewarded: with an unlock level of 10, a win at level number 9
    // earns the trophy and one at 8 does not.
    if (!IsFeatureActive() || _links.GetMainLevelNumber() + 1 < _minLevelReq) return;
    JoinLeague();
    winReward.emplace_back(GameItemType::Trophy, 1);
}

// Keys without a stored value are left out, and the import then leaves those values on the
// receiving device as they are.
std::string GameLeagueManager::GetCloudClientData() {
    auto j = engine::Json::Object();
    for (auto& key : LeaguePrefStringKeys())
        if (!key.empty() && sdk::TavoStorage::HasKey(key)) j.Set(key, sdk::TavoStorage::GetString(key, ""));
    for (auto& key : LeaguePrefIntKeys())
        if (!key.empty() && sdk::TavoStorage::HasKey(key)) j.Set(key, sdk::TavoStorage::GetInt(key, 0));
    return j.Dump();
}

void GameLeagueManager::ParseCloudClientData(const std::string& data) {
    auto j = engine::Json::Parse(data);
    if (j.IsObject()) {
        // A value that arrives as nested JSON rather than a string is turned back into text, since
        // storage holds it as one string.
        for (auto& key : LeaguePrefStringKeys())
            if (j.Has(key)) sdk::TavoStorage::SetString(key, j[key].IsString() ? j[key].AsString() : j[key].Dump());
        for (auto& key : LeaguePrefIntKeys())
            if (j.Has(key)) sdk::TavoStorage::SetInt(key, j[key].AsInt());
        // The engine read its scores once; without a reload its next calculation saves the old ones over these.
        if (auto* m = LeaguesManager()) {
            auto& storage = m->Leaderboard.scoresStorage();
            if (sdk::TavoStorage::HasKey(storage.Key()) &&
                !storage.FromJSONText(sdk::TavoStorage::GetString(storage.Key(), "")))
                engine::log::Error("GameLeagueManager: the imported league scores do not read; the local ones stay");
        }
    }
    // The intro flag only ever goes from false to true here: an import saying 0 does not make a
    // player who has seen the intro see it again.
    SetIsIntroShown(_isIntroShown || sdk::TavoStorage::GetInt(PrefKey_IsIntroShown, 0) > 0);
}

}  // namespace game
