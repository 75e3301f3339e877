#pragma once
// The combo: correct cards opened in a row. From a count of 2 it shows and
// pays; in the timer variant each step must be followed within its time.
// Ended combos add coins to the level's total.
#include <vector>

#include "engine/object.h"

namespace game::Config {
class Combo;
}

namespace play {

class GameplayViewManager;

/// Rules and state of the combo. Views are told through the view manager
/// given to `Initialize` (none: the rules run without showing anything).
/// Pauses: the settings popup, the booster purchase popup, the shop and a
/// running tutorial stop the step timer.
class GameComboManager : public engine::Object {
public:
    static constexpr int TriggerShowCombo = 2;

    struct Config {
        bool IsEnabled = false;
        int UnlockLevel = 0;
        bool IsUsingTimer = false;
        std::vector<int> CoinReward, ComboDuration;
        int HigherComboCoinReward = 0;
        int HigherComboDurationMultiplierInPercentage = 100;
        int HigherComboMinDuration = 0;
    };
    /// The remote combo model as the rules' tuning.
    static Config FromModel(const game::Config::Combo& model);
    void UpdateConfig(const Config& config);
    void Initialize(GameplayViewManager* views, int mainLevelNumber);
    void SetMainLevelNumber(int n) { _mainLevelNumber = n; }

    void OnStart();
    /// A card opened correctly (also with a hint); `cardWorld` is where its text rises.
    void AddCombo(engine::Object& card);
    void StoreComboReward();
    void ResetCombo();
    void AddAdditionalCombo(int amount);
    void DoUpdate(float dt);

    bool IsFeatureEnabled() const { return _isFeatureEnabled && _mainLevelNumber >= _levelUnlock; }
    bool IsComboTimerCanTick() const;
    void SetIsSettingPopupShow(bool v) { _isSettingPopupShow = v; }
    void SetIsBoosterPopupShow(bool v) { _isBoosterPopupShow = v; }
    void SetIsShopShow(bool v) { _isShopShow = v; }
    void SetIsTutorialRunning(bool v) { _isTutorialRunning = v; }

    bool IsUsingTimer = false;
    int ComboCount = 0;
    /// A combo is running once two correct cards have come in a row.
    bool ComboActive() const { return ComboCount > 1; }
    int HighestComboCount = 0;
    int TotalComboCoinReward = 0;
    bool IsPerfectCombo = true;
    float Timer() const { return _timer; }
    float CurrentDuration() const { return _currentComboDuration; }
    int CurrentReward() const { return _currentComboCoinReward; }

private:
    void SetComboRewardAndDuration();

    bool _isSettingPopupShow = false, _isBoosterPopupShow = false, _isShopShow = false, _isTutorialRunning = false;
    bool _isFeatureEnabled = false;
    int _levelUnlock = 0;
    int _mainLevelNumber = 0;
    std::vector<int> _comboCoinRewards, _comboDurationsInSec;
    int _triggerHigherCombo = 0;
    int _higherComboCoinIncrement = 0;
    float _higherComboDurationMultiplier = 1;
    float _higherComboMinDuration = 0;
    int _currentComboCoinReward = 0;
    float _currentComboDuration = 0;
    float _timer = 0;
    GameplayViewManager* _views = nullptr;
};

}  // namespace play
