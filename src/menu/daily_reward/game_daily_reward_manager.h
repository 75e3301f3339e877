#pragma once
// The daily reward: a row of gifts on the home screen that refills with time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "menu/daily_reward/daily_reward_data.h"
#include "menu/feature_links.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

class GameCalendarManager;

/// The hub's daily-reward service and the cloud-save client "vek_dreward".
/// Available from `MinLevelReq` on while no event calendar runs. The row's
/// state is recomputed from the record and the clock at every query. A claim
/// records its time and saves; the caller grants the gift. Main thread only.
class GameDailyRewardManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* CloudKey = "vek_dreward";

    std::vector<std::unique_ptr<BaseDailyRewardStrategy>> Strategies;
    engine::Signal<bool> AvailabilityChangedCallback;

    GameDailyRewardManager();
    void SetLinks(FeatureLinks links) { _links = std::move(links); }
    void SetCalendarManager(const GameCalendarManager* calendars) { _calendarManager = calendars; }
    /// The gifts from "meta/daily_reward"; false when missing.
    bool LoadEditorData();
    /// Answers `IsRewardUseAds` for every gift when set (the hub's economy variant).
    void SetEconomyV1Source(std::function<bool()> source) { _isEconomyV1 = std::move(source); }

    bool IsAvailable() const;
    bool IsFeatureActive() const { return _isFeatureActive; }
    int MinLevelReq() const { return _minLevelReq; }
    DailyRewardType ActiveStrategyType() const { return _activeStrategyType; }
    void SetFeatureActive(bool value);
    void SetMinLevelReq(int value);
    void SetActiveStrategy(DailyRewardType type) { _activeStrategyType = type; }
    const std::vector<GameItem>& Rewards() const { return _rewards; }
    /// A JSON array of items; an empty one is logged and keeps the gifts.
    void SetRewards(const std::string& json);
    const BaseDailyRewardStrategy& GetStrategy() const;
    DailyRewardData GetDailyRewardData();
    bool IsRewardUseAds(int index) const;
    void ClaimReward(int index);
    void LogRewardContext() const;
    DailyRewardPersonalData& Record();

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;

private:
    FeatureLinks _links;
    const GameCalendarManager* _calendarManager = nullptr;
    std::vector<GameItem> _rewards;
    bool _isFeatureActive = true;
    int _minLevelReq = 9;
    DailyRewardType _activeStrategyType = DailyRewardType::AllDaily;
    std::function<bool()> _isEconomyV1;
};

}  // namespace game
