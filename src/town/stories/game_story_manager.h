#pragma once
// The story service: the catalogue, the story being played, its reward and
// prices, and the saved progress of every story ("Story.dat").
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "hub/foundation/game_item.h"
#include "menu/feature_links.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/cloud/cloud_save_client.h"
#include "town/stories/story_data.h"

namespace game {

/// The hub's story service and the cloud-save client "vek_story". Progress
/// queries that read an attempt count or a high score create the story's
/// entry (saved with the next change). Main thread only.
class GameStoryManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* CloudKey = "vek_story";

    std::vector<StoryGroupData> StoryGroups;
    CoinRVPayOption RevivePayOption, RetryPayOption, ReplayPayOption;

    void SetLinks(FeatureLinks links) { _links = std::move(links); }
    /// The catalogue, win reward and prices from "meta/stories"; false when missing.
    bool LoadEditorData();
    void SetWinRewardGens(std::vector<GameItemGen> gens) { _winRewardGens = std::move(gens); }

    const StoryData* GetStoryData(const std::string& storyId) const;
    const StoryData* GetPlayStoryData() const { return GetStoryData(_playStoryId); }
    int GetStoryIndex(const std::string& storyId) const;
    int GetPlayStoryIndex() const { return GetStoryIndex(_playStoryId); }
    const StoryGroupData* GetStoryGroup(const std::string& groupName) const;
    /// Counts every group's stories in order, wrapping; none (logged) without stories.
    const StoryData* GetStoryDataByNumber(int number) const;
    void SetPlayStoryId(std::string storyId) { _playStoryId = std::move(storyId); }
    const std::string& PlayStoryId() const { return _playStoryId; }

    bool IsStoryCompleted(const std::string& storyId);
    /// The state of a story that a feature gates behind a need (town stars,
    /// Christmas points): Completed once `stories` has it so; Unlocked when the
    /// feature lists it (`need` set) and `have` reaches the need; Locked
    /// otherwise, and for no story.
    static StoryItemState GetGatedStoryState(GameStoryManager* stories, const StoryData* story, std::optional<int> need,
                                             int have);
    void MarkStoryCompleted(const std::string& storyId);
    void MarkPlayStoryCompleted();
    void AddAttemptCount(const std::string& storyId, int amount);
    void AddPlayAttemptCount() { AddAttemptCount(_playStoryId, 1); }
    int GetAttemptCount(const std::string& storyId);
    int GetPlayAttemptCount() { return GetAttemptCount(_playStoryId); }
    int GetStoryHighScore(const std::string& storyId);
    void SetStoryHighScore(const std::string& storyId, int value);
    void ClearStoryProgress();

    void SetWinLevelRewardCoin(int value);
    std::vector<GameItem> GetLevelReward() const;
    GameItem GetReplayCostItem() const;
    bool IsNoAdsOfferEligible() const { return _isNoAdsOfferEligible; }
    void SetIsNoAdsOfferEligible(bool value) { _isNoAdsOfferEligible = value; }

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;

private:
    StoryPersonalData& Record();
    void Save();
    FeatureLinks _links;
    std::string _playStoryId;
    std::vector<GameItemGen> _winRewardGens;
    bool _isNoAdsOfferEligible = false;
};

}  // namespace game
