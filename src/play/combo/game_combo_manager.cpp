/*
 * Counts a run of cards and works out the coins it earns. UpdateConfig loads the tuning and
 * OnStart clears the level's totals; AddCombo then raises the count and, in the timer variant,
 * picks the reward and step time for it. DoUpdate counts that time down and, when it runs out,
 * banks the reward through StoreComboReward before ResetCombo ends the run. Without the timer the
 * reward is the highest count reached. The views pointer may be null, and then only the numbers
 * are kept.
 */
#include "play/combo/game_combo_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/slot.h"
#include "engine/log.h"
#include "hub/foundation/saturating.h"
#include "liveops/models/config_models.h"
#include "play/gameplay_view_manager.h"

namespace play {

GameComboManager::Config GameComboManager::FromModel(const game::Config::Combo& model) {
    Config c;
    c.IsEnabled = model.IsEnabled;
    c.UnlockLevel = model.UnlockLevel;
    c.IsUsingTimer = model.IsUsingTimer;
    c.CoinReward = model.CoinReward;
    c.ComboDuration = model.ComboDuration;
    c.HigherComboCoinReward = model.HigherComboCoinReward;
    c.HigherComboDurationMultiplierInPercentage = model.HigherComboDurationMultiplierInPercentage;
    c.HigherComboMinDuration = model.HigherComboMinDuration;
    return c;
}

void GameComboManager::UpdateConfig(const Config& c) {
    _isFeatureEnabled = c.IsEnabled;
    _levelUnlock = c.UnlockLevel;
    IsUsingTimer = c.IsUsingTimer;
    _comboCoinRewards = c.CoinReward;
    _comboDurationsInSec = c.ComboDuration;
    // Steps past the listed rewards count as higher combos: with three rewards, the fourth step is
    // the first of them.
    _triggerHigherCombo = static_cast<int>(c.CoinReward.size());
    _higherComboCoinIncrement = c.HigherComboCoinReward;
    // The percentage becomes a factor: 80 gives 0.8.
    _higherComboDurationMultiplier = static_cast<float>(c.HigherComboDurationMultiplierInPercentage) / 100.f;
    _higherComboMinDuration = static_cast<float>(c.HigherComboMinDuration);
    // The timer variant needs a step time for every listed reward; a list
    // that is empty or shorter is logged and the combo runs without timer.
    if (IsUsingTimer && (_comboCoinRewards.empty() || _comboDurationsInSec.size() < _comboCoinRewards.size())) {
        engine::log::Error(fmt::format("Combo: {} rewards and {} step times; the timer is switched off",
                                       _comboCoinRewards.size(), _comboDurationsInSec.size()));
        IsUsingTimer = false;
    }
}

void GameComboManager::Initialize(GameplayViewManager* views, int mainLevelNumber) {
    _views = views;
    _mainLevelNumber = mainLevelNumber;
}

void GameComboManager::OnStart() {
    HighestComboCount = 0;
    TotalComboCoinReward = 0;
    _timer = 0;
    ResetCombo();
    // Must follow ResetCombo, which sets this to false.
    IsPerfectCombo = true;
}

void GameComboManager::AddCombo(engine::Object& cardObject) {
    if (!IsFeatureEnabled()) return;
    ++ComboCount;
    if (ComboCount < TriggerShowCombo) return;
    HighestComboCount = std::max(HighestComboCount, ComboCount);
    if (_views) {
        if (auto* card = dynamic_cast<board::Slot*>(&cardObject))
            _views->ShowComboFloatingText(*card, ComboCount, false);
        _views->ShowComboCounterFloatingBar(ComboCount, IsUsingTimer);
    }
    if (IsUsingTimer) SetComboRewardAndDuration();
}

// Step i is 0 at a combo of 2. With rewards 1, 2, 3 and an increment of 2, a combo of 4 pays 3,
// and a combo of 6 has i = 4 and pays 3 + 2 * (4 - 3 + 1) = 7.
void GameComboManager::SetComboRewardAndDuration() {
    const int i = ComboCount - 2, n = _triggerHigherCombo;
    if (n <= 0) return;
    float d = 0;
    if (i < n) {
        // This replaces the previous step's coins: a timed run pays for its last step, not for the
        // sum of its steps.
        _currentComboCoinReward = _comboCoinRewards[static_cast<size_t>(i)];
        d = static_cast<float>(_comboDurationsInSec[static_cast<size_t>(i)]);
    } else {
        // The remote tuning may hold any increment.
        _currentComboCoinReward =
            game::SaturatingAdd32(_comboCoinRewards[static_cast<size_t>(n - 1)],
                                  game::SaturatingMul32(_higherComboCoinIncrement, static_cast<int64_t>(i) - n + 1));
        // Built on the previous step's time: at a factor of 0.8, 5 s becomes 4 s, then 3.2 s, but
        // not less than the configured minimum.
        d = _currentComboDuration * _higherComboDurationMultiplier;
        d = d < _higherComboMinDuration ? _higherComboMinDuration : std::min(d, 9999.f);
        engine::log::Info(fmt::format("Current combo reward : {}", _currentComboCoinReward));
    }
    _currentComboDuration = d;
    if (IsUsingTimer) _timer = d;
}

void GameComboManager::StoreComboReward() {
    if (IsUsingTimer) {
        TotalComboCoinReward = game::SaturatingAdd32(TotalComboCoinReward, _currentComboCoinReward);
        engine::log::Info(fmt::format("Store combo reward : {}", TotalComboCoinReward));
    } else {
        TotalComboCoinReward = HighestComboCount;
        engine::log::Info(fmt::format("Total combo reward : {}", TotalComboCoinReward));
    }
}

// HighestComboCount and TotalComboCoinReward are left alone, since they span the whole level;
// OnStart clears them.
void GameComboManager::ResetCombo() {
    ComboCount = 0;
    _currentComboCoinReward = 0;
    _currentComboDuration = 0;
    if (_views) _views->HideComboCounterFloatingBar();
    IsPerfectCombo = false;
    engine::log::Info("Reset Combo");
}

// A jump of several steps sets the reward and time once, so a higher combo's step time is scaled
// once, however large the amount. Unlike AddCombo, it shows nothing on the views.
void GameComboManager::AddAdditionalCombo(int amount) {
    if (!IsFeatureEnabled()) return;
    ComboCount += amount;
    if (ComboCount >= TriggerShowCombo) {
        HighestComboCount = std::max(HighestComboCount, ComboCount);
        if (IsUsingTimer) SetComboRewardAndDuration();
    }
}

bool GameComboManager::IsComboTimerCanTick() const {
    return IsFeatureEnabled() && IsUsingTimer && !_isSettingPopupShow && !_isBoosterPopupShow && !_isShopShow &&
           !_isTutorialRunning;
}

void GameComboManager::DoUpdate(float dt) {
    if (!IsComboTimerCanTick() || _timer <= 0) return;
    _timer -= dt;
    if (_timer <= 0) {
        // Banked first, because ResetCombo zeroes the reward. It zeroes the duration too, so the
        // counter below is then given 0.
        StoreComboReward();
        ResetCombo();
    }
    if (_views) _views->UpdateComboCounterTimer(_currentComboDuration > 0 ? _timer / _currentComboDuration : 0);
}

}  // namespace play
