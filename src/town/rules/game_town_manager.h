#pragma once
// The town's tuning, the player's town stars and the town stories' states.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/cloud/cloud_save_client.h"
#include "town/stories/story_data.h"

namespace game {

class GameStoryManager;
class TownData;

/// The hub's town service and the cloud-save client "vek_town" of the saved
/// town record. `TotalTownRating` is never saved: -1 until the town content
/// computes it in a run. Town stories unlock in list order by stars.
/// Main thread only; `TotalTownRatingChangedCallback` (old, new) may call back in.
class GameTownManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* CloudKey = "vek_town";

    int32_t ReshuffleCoinPrice = 30;
    CoinRVPayOption PersonPayOption, BuildingPayOption;
    std::vector<TownStoryData> TownStories;
    engine::Signal<int, int> TotalTownRatingChangedCallback;

    void SetStoryManager(GameStoryManager* storyManager) { _storyManager = storyManager; }
    /// Birth costs, prices and town stories from "meta/town"; false when missing.
    bool LoadEditorData();

    bool IsTutorialGuideEnabled() const { return _isTutorialGuideEnabled; }
    int32_t UnlockLevel() const { return _unlockLevel; }
    const std::vector<int32_t>& BirthCosts() const { return _birthCosts; }
    bool IsAutoFill() const { return _isAutoFill; }
    bool IsBuildUsingStep() const { return _isBuildUsingStep; }
    void SetBirthCosts(std::vector<int32_t> costs) { _birthCosts = std::move(costs); }
    void SetUnlockLevel(int32_t v) { _unlockLevel = v; }
    void SetIsTutorialGuideEnabled(bool v) { _isTutorialGuideEnabled = v; }
    void SetIsAutoFill(bool v) { _isAutoFill = v; }
    void SetIsBuildUsingStep(bool v) { _isBuildUsingStep = v; }

    /// -1 until the towns are counted.
    int32_t TotalTownRating() const { return _totalTownRating; }
    void AddTotalTownRating(int delta);
    void SetTotalTownRating(int value);

    /// The hammers of the town's next birth; logged, and the first cost, without a town.
    int GetBirthCost(const TownData* town) const;
    /// 1 (logged) without costs; else the cost at the clamped birth count.
    int GetBirthCost(int birthCount) const;

    int GetTownStoryIndex(const std::string& storyId) const;
    const TownStoryData* GetTownStoryData(const std::string& storyId) const;
    StoryItemState GetStoryState(const std::string& storyId, int stars) const;
    StoryItemState GetStoryState(const StoryData* story, int stars) const;
    bool IsLastTownStory(const TownStoryData& story) const;
    std::vector<const StoryData*> GetUncompletedStories(int stars) const;
    /// The first story with fromStars < need <= toStars, or null.
    const StoryData* GetUnlockedStory(int fromStars, int toStars) const;
    std::vector<int> GetUnlockedStoryNums(int fromStars, int toStars) const;
    /// The first story needing more than `stars`, else the last; null (logged) without stories.
    const TownStoryData* GetProgressingTownStoryData(int stars) const;
    const TownStoryData* GetPrevTownStoryData(const TownStoryData& story) const;

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;

private:
    GameStoryManager* _storyManager = nullptr;
    bool _isTutorialGuideEnabled = true;
    int32_t _unlockLevel = 4;
    int32_t _totalTownRating = -1;
    std::vector<int32_t> _birthCosts;
    bool _isAutoFill = false;
    bool _isBuildUsingStep = false;
};

}  // namespace game
