/*
 * Serves the story catalogue and changes the saved progress kept in `StoryPersonalData`.
 * `LoadEditorData` fills the catalogue, the win reward and the prices, which the lookups and
 * reward getters then read. Progress goes through `Record`, which fetches the record from
 * `PersonalDataManager` on each call, and the methods that change it call `Save` straight away.
 * The play story id is only a key: the catalogue is searched for it each time.
 */
#include "town/stories/game_story_manager.h"

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/saturating.h"
#include "services/analytics/analytic_manager.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

// A failed read returns before anything is cleared, so an earlier catalogue stays usable. A
// successful one replaces the groups, and pointers handed out by the lookups are then no longer
// valid.
bool GameStoryManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "stories", j)) return false;
    StoryGroups.clear();
    j["groups"].ForEach([&](const std::string&, const engine::Json& g) {
        StoryGroupData group;
        group.GroupName = g["name"].AsString();
        g["stories"].ForEach([&](const std::string&, const engine::Json& s) {
            group.Stories.push_back({s["id"].AsString(), s["level"].AsString()});
        });
        StoryGroups.push_back(std::move(group));
    });
    std::vector<GameItem> reward;
    GameItemExtension::FromJSONArray(reward, j["win_reward"]);
    _winRewardGens = GameItemExtension::ToNewGameItemGens(reward);
    // A price that isn't an object in the file leaves the option with the value it already had.
    auto option = [](const engine::Json& o, CoinRVPayOption& pay) {
        if (o.IsObject())
            pay = CoinRVPayOption(o["IsCoinActive"].AsBool(), o["CoinRewardQty"].AsInt(), o["CoinCost"].AsInt(),
                                  o["IsRVActive"].AsBool(), o["RVRewardQty"].AsInt());
    };
    option(j["revive_pay_option"], RevivePayOption);
    option(j["retry_pay_option"], RetryPayOption);
    option(j["replay_pay_option"], ReplayPayOption);
    return true;
}

StoryPersonalData& GameStoryManager::Record() {
    return PersonalDataManager::Instance().GetPersonalData<StoryPersonalData>();
}
void GameStoryManager::Save() { PersonalDataManager::Instance().SavePersonalData<StoryPersonalData>(); }

// The pointer refers into `StoryGroups`, so use it before the catalogue is loaded again. If two
// groups list the same id, the first one wins.
const StoryData* GameStoryManager::GetStoryData(const std::string& storyId) const {
    for (auto& g : StoryGroups)
        for (auto& s : g.Stories)
            if (s.StoryId == storyId) return &s;
    return nullptr;
}

// The index counts within the story's own group, not over the whole catalogue: the first story of
// the second group also gives 0.
int GameStoryManager::GetStoryIndex(const std::string& storyId) const {
    for (auto& g : StoryGroups)
        for (size_t i = 0; i < g.Stories.size(); ++i)
            if (g.Stories[i].StoryId == storyId) return static_cast<int>(i);
    return -1;
}

const StoryGroupData* GameStoryManager::GetStoryGroup(const std::string& groupName) const {
    for (auto& g : StoryGroups)
        if (g.GroupName == groupName) return &g;
    return nullptr;
}

// Numbers start at 1. With 5 stories, 5 gives the last one and 6 wraps round to the first; zero
// and negative numbers give the first as well.
const StoryData* GameStoryManager::GetStoryDataByNumber(int number) const {
    std::vector<const StoryData*> all;
    for (auto& g : StoryGroups)
        for (auto& s : g.Stories) all.push_back(&s);
    if (all.empty()) {
        engine::log::Error("GameStoryManager: the story catalogue is empty");
        return nullptr;
    }
    if (number <= 0) return all.front();
    return all[static_cast<size_t>(number - 1) % all.size()];
}

// Uses `Find` rather than `SafeGet`, so asking about an unplayed story adds no entry to the
// record.
bool GameStoryManager::IsStoryCompleted(const std::string& storyId) {
    auto* p = Record().Find(storyId);
    return p && p->IsCompleted;
}

// Completion is tested before the need, so a finished story stays Completed even if the feature no
// longer lists it or the need has risen above `have`.
StoryItemState GameStoryManager::GetGatedStoryState(GameStoryManager* stories, const StoryData* story,
                                                    std::optional<int> need, int have) {
    if (!story) return StoryItemState::Locked;
    if (stories && stories->IsStoryCompleted(story->StoryId)) return StoryItemState::Completed;
    if (!need || have < *need) return StoryItemState::Locked;
    return StoryItemState::Unlocked;
}

// The early return for a finished story keeps a replay from saving and reporting the count again.
void GameStoryManager::MarkStoryCompleted(const std::string& storyId) {
    if (storyId.empty() || IsStoryCompleted(storyId)) return;
    Record().SafeGet(storyId).IsCompleted = true;
    Save();
    int completed = 0;
    // The total is counted afresh from the entries, including the one just marked, so it can't
    // drift from the record.
    for (auto& p : Record().Progresses) completed += p.IsCompleted ? 1 : 0;
    if (_links.Analytics) _links.Analytics->TrackCompleteStoryCount(completed);
}

void GameStoryManager::MarkPlayStoryCompleted() {
    if (!_playStoryId.empty()) MarkStoryCompleted(_playStoryId);
}

void GameStoryManager::AddAttemptCount(const std::string& storyId, int amount) {
    if (storyId.empty()) return;
    auto& count = Record().SafeGet(storyId).AttemptCount;
    count = SaturatingAdd32(count, amount);  // a damaged record may hold any count
    Save();
}

// Without a story id the answer is 1, not 0, and no entry is created under an empty id.
int GameStoryManager::GetAttemptCount(const std::string& storyId) {
    if (storyId.empty()) return 1;
    return Record().SafeGet(storyId).AttemptCount;
}

int GameStoryManager::GetStoryHighScore(const std::string& storyId) { return Record().SafeGet(storyId).HighScore; }

// Stores the value as given, even when it is lower than the saved score; a caller that wants to
// keep the best must compare first.
void GameStoryManager::SetStoryHighScore(const std::string& storyId, int value) {
    Record().SafeGet(storyId).HighScore = value;
    Save();
}

// Drops completions, attempts and high scores together, since one entry holds all three.
void GameStoryManager::ClearStoryProgress() {
    Record().Progresses.clear();
    Save();
}

// Changes only the coin entries already in the win reward; if there are none, no coins are added.
void GameStoryManager::SetWinLevelRewardCoin(int value) {
    for (auto& gen : _winRewardGens)
        if (gen.ItemType == GameItemType::Coin) gen.IntValueGen.SetValues(value);
}

std::vector<GameItem> GameStoryManager::GetLevelReward() const {
    return GameItemExtension::ToGameItems(_winRewardGens);
}

// An active advert takes precedence: the coin price is used only when the advert side is off.
GameItem GameStoryManager::GetReplayCostItem() const {
    if (ReplayPayOption.IsRVActive()) return GameItem(GameItemType::Ads, 1);
    return GameItem(GameItemType::Coin, ReplayPayOption.CoinCost());
}

std::string GameStoryManager::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<StoryPersonalData>();
}

void GameStoryManager::ParseCloudClientData(const std::string& data) {
    CloudSaveUtility::ParseCloudClientPersonalData<StoryPersonalData>(data);
}

}  // namespace game
