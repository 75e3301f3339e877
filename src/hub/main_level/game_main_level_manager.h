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

    // Tuning: the remote configuration sets it, the level play reads it.
    MainLevelOrder RemoteLevelOrder;
    board::LevelDurationManager DurationManager{"MainLevelDurations", "main_durations"};
    CoinRVPayOption TimerStartPayOption, TimerEndPayOption;
    float WitnessSlotMultiplier = 8.0f;
    CoinRVPayOption WitnessAskPayOption;
    CoinRVPayOption TimeFreezePayOption;
    CoinRVPayOption HintPayOption;
    CoinRVPayOption RevivePayOption, ReviveHardPayOption;
    int ShowStoreReviewLevel = 7;

    GameplayTimerMode TimerMode() const { return _timerMode; }
    bool IsOpenMoreOnRetry() const { return _isOpenMoreOnRetry; }
    bool WitnessActiveFlag() const { return _witnessActiveFlag; }
    game::WitnessViewType WitnessViewType() const { return _witnessViewType; }
    int WitnessMinLevel() const { return _witnessMinLevel; }
    int WitnessMaxCount() const { return _witnessMaxCount; }
    bool DoubleWinActiveFlag() const { return _doubleWinActiveFlag; }
    int DoubleWinMinLevel() const { return _doubleWinMinLevel; }
    int IntAdMinLevel() const { return _intAdMinLevel; }
    int TimeFreezeUnlockLevel() const { return _timeFreezeUnlockLevel; }
    float TimeFreezeDuration() const { return _timeFreezeDuration; }
    int HintUnlockLevel() const { return _hintUnlockLevel; }

    void SetReturnMenuMinLevel(int v) { _returnMenuMinLevel = v; }
    void SetIsOpenMoreOnRetry(bool v) { _isOpenMoreOnRetry = v; }
    void SetIntAdMinLevelNumber(int v) { _intAdMinLevel = v; }
    void SetTimeFreezeUnlockLevel(int v) { _timeFreezeUnlockLevel = v; }
    void SetTimeFreezeDuration(float v) { _timeFreezeDuration = v; }
    void SetHintUnlockLevel(int v) { _hintUnlockLevel = v; }
    void SetWitnessMinLevel(int v) { _witnessMinLevel = v; }
    void SetWitnessCapPerLevel(int v) { _witnessMaxCount = v; }
    void SetDoubleWinActive(bool v) { _doubleWinActiveFlag = v; }
    void SetDoubleWinMinLevel(int v) { _doubleWinMinLevel = v; }
    void SetWinHardRewardCoin(int v) { _winHardRewardCoin = v; }
    void SetWinNonHardRewardCoin(int v) { _winNonHardRewardCoin = v; }
    void SetTimerMode(GameplayTimerMode v) { _timerMode = v; }
    void SetWitnessActive(bool v) { _witnessActiveFlag = v; }
    void SetWitnessViewType(game::WitnessViewType v) { _witnessViewType = v; }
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
    GameplayTimerMode _timerMode = GameplayTimerMode::None;
    bool _isOpenMoreOnRetry = false;
    bool _witnessActiveFlag = true;
    game::WitnessViewType _witnessViewType = game::WitnessViewType::UI;
    int _witnessMinLevel = 8;
    int _witnessMaxCount = 3;
    bool _doubleWinActiveFlag = true;
    int _doubleWinMinLevel = 5;
    int _intAdMinLevel = 5;
    int _timeFreezeUnlockLevel = 0;
    float _timeFreezeDuration = 0;
    int _hintUnlockLevel = 11;
    std::map<std::string, const board::LevelTemplate*, std::less<>> _templateCache;
};

}  // namespace game
