/*
 * Spends each frame's time on either a freeze or the level's clock, never both, and redraws the
 * display from the result. InitializeLevelTimer must come first: without a level nothing counts
 * down.
 */
#include "play/gameplay_timer_manager.h"

#include <algorithm>

#include "board/level.h"
#include "play/views/timer_views.h"

namespace play {

// The settings and booster popup flags keep their values here; a freeze still running is dropped
// without emitting FreezeChangedCallback.
void GameplayTimerManager::InitializeLevelTimer(board::Level* level) {
    _level = level;
    _isLevelStarted = false;
    _isShopShow = false;
    _isFreezeStarted = false;
    _freezeTick = -1;
    _isFreezeStartFired = false;
    _updateEnabled = true;
    RefreshTickView();
}

// A duration of zero or less starts no freeze, so neither callback is emitted.
void GameplayTimerManager::StartFreeze(float duration, bool isAutoStart) {
    _freezeDuration = _freezeTick = duration;
    _isFreezeStarted = isAutoStart;
    _isFreezeStartFired = false;
}

bool GameplayTimerManager::CanTick() const {
    board::Level* level = _level.Get();
    return level && level->IsUseTimer() && level->CompleteStatus == game::LevelCompleteStatus::None &&
           !IsPausedByDialog();
}

void GameplayTimerManager::Update(float dt) {
    if (!_updateEnabled) return;
    board::Level* level = _level.Get();
    // A freeze still waiting for its start also takes this branch, holding the level's clock.
    if (_freezeTick > 0) {
        if (CanTick() && _isFreezeStarted) {
            if (!_isFreezeStartFired) {
                _isFreezeStartFired = true;
                FreezeChangedCallback.Emit(true);
            }
            _freezeTick -= dt;
        }
        // Emitted once, as the next frame skips this branch; overshoot isn't charged to the level.
        if (_freezeTick <= 0) FreezeChangedCallback.Emit(false);
        RefreshTickView();
        return;
    }
    if (CanTick() && _isLevelStarted) {
        level->AddTimerTick(-dt);
        level->TimerTickCallback.Emit();
        RefreshTickView();
        if (level->TimerTick() <= 0) level->TimerTickEndCallback.Emit();
    }
}

void GameplayTimerManager::RefreshTickView() {
    board::Level* level = _level.Get();
    const float tick = level ? level->TimerTick() : 0;
    // Truncated towards zero: -0.5 s still shows 0:00.
    _views.SetTimerText(FormatCountdown(static_cast<int>(tick)));
    _views.FillTimer(level ? level->TimerTickPct() : 0);
    const bool freezeShown = _freezeTick > 0 && _isFreezeStarted;
    // With 4 of 10 seconds left the fill is 0.4.
    _views.SetFreeze(freezeShown, _freezeDuration > 0 ? std::clamp(_freezeTick / _freezeDuration, 0.f, 1.f) : 0.f);
    // Even a waiting freeze suppresses the warning.
    _views.SetWarning(level && level->IsUseTimer() && tick <= ShowWarningDuration && _freezeTick <= 0);
}

}  // namespace play
