#pragma once
// The level's countdown: it runs from the first move, stands still while a
// dialog or the shop is open, stops for a time freeze, and reports once when
// the time is up.
#include "engine/node.h"
#include "engine/signal.h"

namespace board {
class Level;
}

namespace play {

class GameplayTimerViews;

/// The level keeps the time itself (`TimerDuration`, `TimerTick`); this
/// component moves it and keeps the display current. The controller disables
/// it on time-up, so time-up is reported once.
class GameplayTimerManager : public engine::Node {
public:
    explicit GameplayTimerManager(GameplayTimerViews& views) : Node("GameplayTimerManager"), _views(views) {}
    void InitializeLevelTimer(board::Level* level);
    void SetUpdateEnabled(bool value) { _updateEnabled = value; }
    bool IsUpdateEnabled() const { return _updateEnabled; }
    /// A freeze that stops the countdown at once; with `isAutoStart` false
    /// its own countdown waits for `SetIsFreezeStarted(true)`.
    void StartFreeze(float duration, bool isAutoStart);
    void SetIsFreezeStarted(bool v) { _isFreezeStarted = v; }
    void SetIsLevelStarted(bool v) { _isLevelStarted = v; }
    bool IsLevelStarted() const { return _isLevelStarted; }
    void SetIsSettingPopupShow(bool v) { _isSettingPopupShow = v; }
    void SetIsBoosterPopupShow(bool v) { _isBoosterPopupShow = v; }
    void SetIsShopShow(bool v) { _isShopShow = v; }
    bool IsFreezing() const { return _freezeTick > 0; }
    void RefreshTickView();
    void Update(float dt) override;

    float ShowWarningDuration = 30;
    engine::Signal<bool> FreezeChangedCallback;

private:
    bool IsPausedByDialog() const { return _isSettingPopupShow || _isBoosterPopupShow || _isShopShow; }
    bool CanTick() const;

    GameplayTimerViews& _views;
    engine::Ref<board::Level> _level;
    bool _updateEnabled = true;
    bool _isLevelStarted = false;
    bool _isSettingPopupShow = false, _isBoosterPopupShow = false, _isShopShow = false;
    float _freezeDuration = 0, _freezeTick = -1;
    bool _isFreezeStarted = false, _isFreezeStartFired = false;
};

}  // namespace play
