/*
 * Reads the town's tuning and story list from JSON, keeps the running star total, and answers
 * questions about birth costs and stories. The story queries walk `TownStories` in list order and
 * compare each star need with the stars passed in, not with the stored total. Story contents come
 * from the story manager, which has to be set first; without it the lookups give null or an empty
 * list. The cloud methods hand the saved town record to CloudSaveUtility.
 */
#include "town/rules/game_town_manager.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "services/cloud/cloud_save_utility.h"
#include "town/objects/town_personal_data.h"
#include "town/stories/game_story_manager.h"

namespace game {

bool GameTownManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "town", j)) return false;
    UnlockLevel = j["unlock_level"].AsInt(UnlockLevel);
    ReshuffleCoinPrice = j["reshuffle_coin_price"].AsInt(ReshuffleCoinPrice);
    // Both lists are cleared before they are filled, so loading again replaces the entries instead
    // of appending to them.
    BirthCosts.clear();
    j["birth_costs"].ForEach([&](const std::string&, const engine::Json& v) { BirthCosts.push_back(v.AsInt()); });
    TownStories.clear();
    j["town_stories"].ForEach([&](const std::string&, const engine::Json& s) {
        TownStories.push_back({s["id"].AsString(), s["stars"].AsInt()});
    });
    auto option = [](const engine::Json& o, CoinRVPayOption& pay) {
        if (o.IsObject())
            pay = CoinRVPayOption(o["IsCoinActive"].AsBool(), o["CoinRewardQty"].AsInt(), o["CoinCost"].AsInt(),
                                  o["IsRVActive"].AsBool(), o["RVRewardQty"].AsInt());
    };
    option(j["person_pay_option"], PersonPayOption);
    option(j["building_pay_option"], BuildingPayOption);
    return true;
}

// A zero delta emits nothing, while SetTotalTownRating emits even for an equal value. The total
// has to be set before the first addition: adding 3 to the starting -1 would give 2. The new value
// is stored before the signal, so a listener that reads it sees the change.
void GameTownManager::AddTotalTownRating(int delta) {
    if (delta == 0) return;
    int old = TotalTownRating;
    TotalTownRating = old + delta;
    TotalTownRatingChangedCallback.Emit(old, TotalTownRating);
}

void GameTownManager::SetTotalTownRating(int value) {
    int old = TotalTownRating;
    TotalTownRating = value;
    TotalTownRatingChangedCallback.Emit(old, value);
}

int GameTownManager::GetBirthCost(const TownData* town) const {
    if (!town) {
        engine::log::Error("GameTownManager: birth costs, town is null!");
        // The literal 0 is an int, so this picks the overload by count and does not call itself
        // with a null pointer.
        return GetBirthCost(0);
    }
    return GetBirthCost(town->BirthCount);
}

int GameTownManager::GetBirthCost(int birthCount) const {
    if (BirthCosts.empty()) {
        engine::log::Error("GameTownManager: birth costs are not filled!");
        return 1;
    }
    // With costs 5, 8, 12, count 1 costs 8 and count 7 costs 12, as the last cost repeats. The
    // empty check above must come first, since the upper bound would otherwise be -1, below the
    // lower one.
    return BirthCosts[std::clamp(birthCount, 0, static_cast<int>(BirthCosts.size()) - 1)];
}

int GameTownManager::GetTownStoryIndex(const std::string& storyId) const {
    for (size_t i = 0; i < TownStories.size(); ++i)
        if (TownStories[i].StoryId == storyId) return static_cast<int>(i);
    return -1;
}

// The pointer refers into `TownStories` and is no longer valid once the list is loaded again.
const TownStoryData* GameTownManager::GetTownStoryData(const std::string& storyId) const {
    int i = GetTownStoryIndex(storyId);
    return i < 0 ? nullptr : &TownStories[i];
}

StoryItemState GameTownManager::GetStoryState(const std::string& storyId, int stars) const {
    return GetStoryState(_storyManager ? _storyManager->GetStoryData(storyId) : nullptr, stars);
}

StoryItemState GameTownManager::GetStoryState(const StoryData* story, int stars) const {
    // A story outside the town list is passed on with no star need at all, which is different from
    // a need of 0.
    auto* town = story ? GetTownStoryData(story->StoryId) : nullptr;
    return GameStoryManager::GetGatedStoryState(_storyManager, story,
                                                town ? std::optional<int>(town->StarReq) : std::nullopt, stars);
}

bool GameTownManager::IsLastTownStory(const TownStoryData& story) const {
    return !TownStories.empty() && TownStories.back().StoryId == story.StoryId;
}

std::vector<const StoryData*> GameTownManager::GetUncompletedStories(int stars) const {
    std::vector<const StoryData*> out;
    if (!_storyManager) return out;
    for (auto& s : TownStories)
        if (GetStoryState(s.StoryId, stars) == StoryItemState::Unlocked)
            out.push_back(_storyManager->GetStoryData(s.StoryId));
    return out;
}

// The lower bound is excluded so that successive ranges report a story once: going from 10 to 20
// stars skips a need of 10, already reached, and finds a need of 20. When several are passed in
// one jump, only the first in the list is returned.
const StoryData* GameTownManager::GetUnlockedStory(int fromStars, int toStars) const {
    for (auto& s : TownStories)
        if (fromStars < s.StarReq && s.StarReq <= toStars)
            return _storyManager ? _storyManager->GetStoryData(s.StoryId) : nullptr;
    return nullptr;
}

std::vector<int> GameTownManager::GetUnlockedStoryNums(int fromStars, int toStars) const {
    std::vector<int> out;
    // Numbers start at 1, so the story at index 0 is reported as 1.
    for (size_t i = 0; i < TownStories.size(); ++i)
        if (fromStars < TownStories[i].StarReq && TownStories[i].StarReq <= toStars)
            out.push_back(static_cast<int>(i) + 1);
    return out;
}

const TownStoryData* GameTownManager::GetProgressingTownStoryData(int stars) const {
    if (TownStories.empty()) {
        engine::log::Error("GameTownManager: the town story list is empty");
        return nullptr;
    }
    // With needs 5, 10, 20, having 10 stars gives the story needing 20, and so does having 25.
    for (auto& s : TownStories)
        if (s.StarReq > stars) return &s;
    return &TownStories.back();
}

const TownStoryData* GameTownManager::GetPrevTownStoryData(const TownStoryData& story) const {
    int i = GetTownStoryIndex(story.StoryId);
    // The first story (index 0) and an unknown one (-1) both have no predecessor.
    return i > 0 ? &TownStories[i - 1] : nullptr;
}

std::string GameTownManager::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<TownPersonalData>();
}

void GameTownManager::ParseCloudClientData(const std::string& data) {
    CloudSaveUtility::ParseCloudClientPersonalData<TownPersonalData>(TownPersonalData::WithoutUnpaidPrices(data));
}

}  // namespace game
