#pragma once
// The daily challenge's rules: which level a day plays, what a play costs,
// attempts, wins, stars, chests and month passes. Draws nothing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/level_durations.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_modes.h"
#include "hub/foundation/ordered_map.h"
#include "menu/daily_challenge/daily_challenge_personal_data.h"
#include "menu/daily_challenge/level_order.h"
#include "menu/feature_links.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

/// The hub's daily-challenge service and the cloud-save client
/// "vek_dchallenge". Every date maps to a level through its day count from
/// 2024-01-01 and the level orders (remote first, then local). Today's first
/// attempt is free; other plays cost an advert or coins unless the month has a
/// pass. "Now" is the game clock. Every change of a month is saved at once.
/// Main thread only; `PassActivatedCallback` listeners may call back in.
class GameDailyChallengeManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* PrefKeyUnlockPopupShown = "PrefKey_DailyChallengeUnlockPopupShown";
    static constexpr const char* CloudKey = "vek_dchallenge";
    static constexpr int ChestCount = 3;

    void SetLinks(FeatureLinks links) { _links = std::move(links); }
    /// Reads the editor data (levels, local order, rewards, tuning) from the
    /// content file "meta/daily_challenge"; false when it is missing.
    bool LoadEditorData();
    /// Start-up: `BuyPassCalDate` = now; the level orders read their texts.
    void Initialize();

    // ---- editor data -------------------------------------------------------
    void SetLevelPrefabs(std::vector<std::string> names) { _levelPrefabs = std::move(names), _nameCache.Clear(); }
    void SetLocalLevelOrderText(std::string text) { _localOrderText = std::move(text); }
    void SetRemoteLevelOrderText(std::string text) { _remoteOrderText = std::move(text); }
    void SetWinRewardGens(std::vector<GameItemGen> gens) { _winRewardGens = std::move(gens); }
    void SetUnlockLevelNumber(int level) { _unlockLevelNumber = level; }
    void SetPrevMonthAvailableCount(int count) { _prevMonthAvailableCount = count; }
    void SetCoinRewardPerStars(int coins) { _coinRewardPerStars = coins; }

    LevelOrder RemoteLevelOrder;
    board::LevelDurationManager DurationManager;
    CoinRVPayOption RevivePayOption, RetryPayOption;
    const std::vector<int>& ChestMilestone() const { return _chestMilestone; }
    bool IsNoAdsOfferEligible() const { return _isNoAdsOfferEligible; }
    bool IsUsingStars() const { return _isUsingStars; }
    GameplayTimerMode TimerMode() const { return _timerMode; }
    const DateTime& BuyPassCalDate() const { return _buyPassCalDate; }
    const std::optional<DateTime>& PlayDate() const { return _playDate; }
    const std::optional<DateTime>& WinDate() const { return _winDate; }
    /// Percent of time left -> stars, walked in insertion order.
    OrderedMap<int, int> StarsRequirement;
    int LastClaimedStarAmount = 0;
    engine::Signal<const std::vector<DateTime>&> PassActivatedCallback;

    // ---- remote tuning -----------------------------------------------------
    void SetWinLevelRewardCoin(int value);
    void SetChestRewardGens(int index, const std::vector<GameItem>& items);
    void SetTimerMode(GameplayTimerMode mode) { _timerMode = mode; }
    void SetIsNoAdsOfferEligible(bool value) { _isNoAdsOfferEligible = value; }
    /// On only when asked for and the timer mode is All.
    void SetIsUsingStars(bool value) { _isUsingStars = value && _timerMode == GameplayTimerMode::All; }
    /// Replaces the requirements with the "percent-stars" pairs; a pair that
    /// does not read is logged and skipped; a percent listed twice keeps its last stars.
    void SetStarsRequirements(const std::vector<std::string>& pairs);
    /// A list with fewer thresholds than there are chests is logged and
    /// ignored: the bar needs one per chest, so the old list stays.
    void SetChestMilestone(std::vector<int> milestones);

    // ---- the hub -----------------------------------------------------------
    /// Passes: a pack passes the month of the back end's time, a single the
    /// month of `BuyPassCalDate`. Quantities are not read.
    void ProcessGameItems(const std::vector<GameItem>& items);
    /// The profile's bought months ("MMYY"): months without a pass get one.
    /// A text that is not a number or names no month 1..12 is skipped.
    void RestorePassesFromProfile(const std::vector<std::string>& monthTexts);

    // ---- rules and queries -------------------------------------------------
    int UnlockLevelNumber() const { return _unlockLevelNumber; }
    bool IsFeatureUnlocked() const { return IsFeatureUnlocked(_links.GetMainLevelNumber()); }
    bool IsFeatureUnlocked(int levelNumber) const { return levelNumber >= _unlockLevelNumber; }
    DailyChallengeMonthProgress& GetMonthProgress(const DateTime& date);
    DailyChallengePersonalData& GetPersonalData();
    bool IsTodayWon();
    GameItem GetPlayReq(const DateTime& date);
    int GetPlayAttempt(const DateTime& date);
    void AddPlayAttempt(const DateTime& date);
    /// (previous month allowed, next month allowed) for a calendar on the date's month.
    std::pair<bool, bool> CanNavigate(const DateTime& date) const;
    std::optional<DateTime> GetPlayableDate(const DateTime& refDate);
    bool IsNeedShowUnlockPopup();
    void SetUnlockPopupShown(bool value);
    /// Chest 0, 1 or 2 rolled from its generators; empty for another index.
    std::vector<GameItem> GetChestReward(int index) const;
    void SetChestClaimed(const DateTime& date, int index);
    void SetBuyPassCalDate(const DateTime& date) { _buyPassCalDate = date; }

    // ---- level play --------------------------------------------------------
    void SetPlayDate(std::optional<DateTime> date) { _playDate = date; }
    static int GetLevelNumber(const DateTime& date);
    /// The level name of the play date, of a date, of a level number; empty when none.
    std::string GetLevelPrefab();
    std::string GetLevelPrefab(const DateTime& date) { return GetLevelPrefab(GetLevelNumber(date)); }
    std::string GetLevelPrefab(int levelNumber);
    std::string GetLevelPrefabByName(const std::string& name);
    int GetAnalyticLevelNumber();
    int GetAnalyticLevelNumber(const DateTime& date);
    std::vector<GameItem> GetLevelReward() const;
    void SetWinDate() { SetWinDate(_playDate); }
    void SetWinDate(std::optional<DateTime> date);
    int GetWinLevelStarAmount(float timeLeftInPercent) const;
    bool ClaimStars(int starAmount, int& starClaimed, int& coinReward);
    std::vector<GameItemGen> GetWinRewardWithStars(int coinReward) const;

    // ---- passes ------------------------------------------------------------
    void SetPass(const DateTime& date, bool value);
    void SetPasses(const std::vector<DateTime>& dates, bool value);
    /// The current month and the `_prevMonthAvailableCount` before it, newest first.
    void SetAllPasses(bool value);

    // ---- cloud save --------------------------------------------------------
    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;

private:
    void Save();
    FeatureLinks _links;
    std::vector<std::string> _levelPrefabs;
    std::string _localOrderText, _remoteOrderText;
    LevelOrder _localLevelOrder;
    std::vector<GameItemGen> _winRewardGens;
    std::array<std::vector<GameItemGen>, ChestCount> _chestRewardGens;
    int _unlockLevelNumber = 20;
    int _prevMonthAvailableCount = 5;
    int _coinRewardPerStars = 5;
    std::vector<int> _chestMilestone;
    bool _isNoAdsOfferEligible = false;
    bool _isUsingStars = false;
    GameplayTimerMode _timerMode = GameplayTimerMode::None;
    DateTime _buyPassCalDate;
    std::optional<DateTime> _playDate, _winDate;
    OrderedMap<std::string, std::string> _nameCache;  // name -> found name ("" = a miss)
};

}  // namespace game
