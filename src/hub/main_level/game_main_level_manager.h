#pragma once
// Where the player stands in the main level sequence, which template each
// level number plays, what a win pays, and the main mode's tuning. Most tuning
// is replaced by the remote configuration when it arrives.
#include <map>
#include <string>
#include <vector>

#include "board/level_durations.h"
#include "board/level_template.h"
#include "engine/object.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_modes.h"
#include "hub/foundation/saturating.h"
#include "hub/main_level/main_level_order.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

class GameMainLevelManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* PrefKeyLevelNumber = "PrefKey_LevelNumber";

    /// `library` gives the level templates by name; it must outlive the manager.
    explicit GameMainLevelManager(board::LevelTemplateLibrary& library);

    void Initialize();
    int LevelNumber() const { return _levelNumber; }
    /// Values below 2 become 1; stored and flushed at once.
    void SetLevelNumber(int n);
    void AddLevelNumber(int d) { SetLevelNumber(SaturatingAdd32(_levelNumber, d)); }
    bool CanGoToMenu() const { return CanGoToMenu(_levelNumber); }
    bool CanGoToMenu(int n) const { return n >= _returnMenuMinLevel; }
    int ReturnMenuMinLevel() const { return _returnMenuMinLevel; }

    /// The template a level number plays: the remote order's when it names a
    /// known template, else the local order's; null when neither does.
    const board::LevelTemplate* GetLevelPrefab(int number);
    const board::LevelTemplate* GetLevelPrefab(const std::string& name);
    /// The win reward: coins by difficulty, then hammers by level number.
    std::vector<GameItem> GetLevelReward(game::LevelDifficulty difficulty, int levelNumber) const;
    /// How many witnesses a board of `cardCount` cards offers; none for a
    /// multiplier of 0 or less.
    int GetWitnessCount(int cardCount) const;
    int GetBoosterUnlockLevel(GameItemType type) const;
    const CoinRVPayOption& GetBoosterPayOtion(GameItemType type) const;

    // Tuning (public fields as the remote configuration and the level play use them).
    MainLevelOrder RemoteLevelOrder;
    board::LevelDurationManager DurationManager{"MainLevelDurations", "main_durations"};
    GameplayTimerMode TimerMode = GameplayTimerMode::None;
    CoinRVPayOption TimerStartPayOption, TimerEndPayOption;
    bool IsOpenMoreOnRetry = false;
    bool WitnessActiveFlag = true;
    game::WitnessViewType WitnessViewType = game::WitnessViewType::UI;
    int WitnessMinLevel = 8;
    float WitnessSlotMultiplier = 8.0f;
    int WitnessMaxCount = 3;
    CoinRVPayOption WitnessAskPayOption;
    bool DoubleWinActiveFlag = true;
    int DoubleWinMinLevel = 5;
    int IntAdMinLevel = 5;
    int TimeFreezeUnlockLevel = 0;
    CoinRVPayOption TimeFreezePayOption;
    float TimeFreezeDuration = 0;
    int HintUnlockLevel = 11;
    CoinRVPayOption HintPayOption;
    CoinRVPayOption RevivePayOption, ReviveHardPayOption;
    int ShowStoreReviewLevel = 7;

    void SetReturnMenuMinLevel(int v) { _returnMenuMinLevel = v; }
    void SetIsOpenMoreOnRetry(bool v) { IsOpenMoreOnRetry = v; }
    void SetIntAdMinLevelNumber(int v) { IntAdMinLevel = v; }
    void SetTimeFreezeUnlockLevel(int v) { TimeFreezeUnlockLevel = v; }
    void SetTimeFreezeDuration(float v) { TimeFreezeDuration = v; }
    void SetHintUnlockLevel(int v) { HintUnlockLevel = v; }
    void SetWitnessMinLevel(int v) { WitnessMinLevel = v; }
    void SetWitnessCapPerLevel(int v) { WitnessMaxCount = v; }
    void SetDoubleWinActive(bool v) { DoubleWinActiveFlag = v; }
    void SetDoubleWinMinLevel(int v) { DoubleWinMinLevel = v; }
    void SetWinHardRewardCoin(int v) { _winHardRewardCoin = v; }
    void SetWinNonHardRewardCoin(int v) { _winNonHardRewardCoin = v; }
    void SetTimerMode(GameplayTimerMode v) { TimerMode = v; }
    void SetWitnessActive(bool v) { WitnessActiveFlag = v; }
    void SetWitnessViewType(game::WitnessViewType v) { WitnessViewType = v; }
    void SetWinRewardHammers(std::vector<int> hammers) { _winRewardHammers = std::move(hammers); }
    const std::vector<int>& WinRewardHammers() const { return _winRewardHammers; }
    MainLevelOrder& LocalLevelOrder() { return _localLevelOrder; }

    std::string CloudClientkey() const override { return "vek_mlevel"; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;
    void UpdateLocalCloudSummary(CloudSaveSummary& summary) override;
    void UpdateServerCloudSummary(CloudSaveSummary& summary, const std::string& data) override;

private:
    int _levelNumber = 0;
    board::LevelTemplateLibrary& _library;
    MainLevelOrder _localLevelOrder{"main_first", "main_cycle"};
    int _returnMenuMinLevel = 2;
    int _winHardRewardCoin = 30;
    int _winNonHardRewardCoin = 5;
    std::vector<int> _winRewardHammers{1, 1, 2, 2, 3};
    std::map<std::string, const board::LevelTemplate*, std::less<>> _templateCache;
};

}  // namespace game
