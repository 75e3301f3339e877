/*
 * Puts one star on the timer bar per milestone of a timed daily challenge, drops or restores them
 * as the time left changes, and turns the time left at a win into claimed stars and coins.
 * OnLevelStarted decides whether the level takes part and stores its starting duration; the later
 * hooks act only if it does. OnLevelIntroEnded builds the stars, which Update tests once per whole
 * second. Entry i of _timerMilestone, _stars and _sequences belongs to the same star.
 */
#include "play/addons/daily_challenge_stars_addon.h"

#include <cmath>

#include "board/level_card.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_item_list.h"
#include "hub/game_manager.h"
#include "menu/daily_challenge/daily_challenge_month_progress.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/timer_views.h"
#include "play/views/win_result_view.h"

namespace play {

// For example, 30 s left of 120 gives 25. The result passes 100 when more time is left than the
// level began with, and a zero or negative duration gives 0 instead of a division by zero.
float StarsPercentLeft(float timeLeft, float originalDuration) {
    return originalDuration > 0 ? timeLeft / originalDuration * 100.f : 0.f;
}

DailyChallengeWithStarsAddon::DailyChallengeWithStarsAddon() : BaseGameplayAddon("DailyChallengeWithStarsAddon") {}

void DailyChallengeWithStarsAddon::ClearStars() {
    // The tweens go first because a fall's last callback holds a reference to its star.
    for (auto& s : _sequences) s.Kill();
    for (ui::Image* star : _stars) star->Destroy();
    _stars.clear();
    _sequences.clear();
}

void DailyChallengeWithStarsAddon::OnLevelStarted(GameplayManager& gm, bool) {
    // Runs before the mode check, so stars left from an earlier level go even when this one uses
    // none.
    ClearStars();
    _gm = &gm;
    game::GameManager* hub = game::GameManager::Instance();
    board::LevelCard* level = gm.CurrentLevel();
    _isUsingStars = hub && level && gm.Mode() == game::GameplayMode::DailyChallenge &&
                    hub->DailyChallengeManager().IsUsingStars() && level->IsUseTimer();
    if (!_isUsingStars) return;
    auto& daily = hub->DailyChallengeManager();
    _originalLevelDuration = level->TimerDuration();
    // Read before this level can claim anything, so it holds the day's earlier stars; without a
    // play date it is 0.
    _currentLevelStarsCollected =
        daily.PlayDate() ? daily.GetMonthProgress(*daily.PlayDate()).GetStarsCount(daily.PlayDate()->Day()) : 0;
    _timerMilestone.clear();
    for (const auto& [percent, stars] : daily.StarsRequirement) _timerMilestone.push_back(percent);
    _cachedTimerSec = -1;
    WinResultView& result = gm.ViewManager().WinResult;
    result.ShowStars(true);
    result.SetAlreadyClaimedStars(_currentLevelStarsCollected);
}

void DailyChallengeWithStarsAddon::OnLevelIntroEnded(GameplayManager& gm, bool) {
    board::LevelCard* level = gm.CurrentLevel();
    if (!_isUsingStars || !level) return;
    engine::Node& bar = gm.ViewManager().Timer.TimerGroupGO();
    const float width = bar.GetSize().x;
    _cachedTimerSec = static_cast<int>(level->TimerTick());
    // With 100 s at the start, 125 s now and a bar 400 wide, milestone 50 lands at 100 / 125 * 400
    // * 0.5 = 160, which is where 50 s stands on a 125 s bar.
    for (int milestone : _timerMilestone) {
        // Marks stay on the starting time's scale when time was added before the intro ended.
        const float x = _originalLevelDuration / level->TimerDuration() * width * static_cast<float>(milestone) / 100.f;
        auto& star = bar.Add<ui::Image>("Star", engine::Sprite::Emoji("\u2B50"),
                                        engine::Layout{{0, 1}, {0, 1}, {0.5f, 0.5f}, {x, 0}, {46, 46}});
        star.SetRaycastTarget(false);
        // The marks sit on the bar's top edge, clear of the countdown in its middle,
        // and fade in together once the level is under way.
        star.SetOpacity(0);
        engine::tween::Fade(star, 1, 0.3f);
        _stars.push_back(&star);
        // An empty tween keeps the index in step with _stars until Update stores a fall here.
        _sequences.emplace_back();
    }
}

// A falling star still counts until its sequence ends and switches it off, about half a second
// later.
int DailyChallengeWithStarsAddon::StandingStars() const {
    int n = 0;
    for (ui::Image* s : _stars) n += s->IsActiveSelf() ? 1 : 0;
    return n;
}

void DailyChallengeWithStarsAddon::Update(float dt) {
    BaseGameplayAddon::Update(dt);
    board::LevelCard* level = _gm ? _gm->CurrentLevel() : nullptr;
    if (!_isUsingStars || !level || level->IsEnded() || _stars.empty()) return;
    const int s = static_cast<int>(level->TimerTick());
    if (s == _cachedTimerSec) return;
    _cachedTimerSec = s;
    const float p = StarsPercentLeft(level->TimerTick(), _originalLevelDuration);
    for (size_t i = 0; i < _stars.size(); ++i) {
        ui::Image& star = *_stars[i];
        if (p >= static_cast<float>(_timerMilestone[i])) {
            // Time bought back brings a lost star back.
            _sequences[i].Kill();
            star.SetActive(true);
            star.SetScale(1);
        } else if (star.IsActiveSelf() && !_sequences[i].IsPlaying()) {
            // A star already falling does not get here, so the fall and its sound start once per
            // loss.
            auto seq = engine::Sequence(star);
            seq.Append(engine::tween::Scale(star, 1.1f, 0.01f));
            seq.Append(engine::tween::ShakeRotation(star, 0.3f, 25, 10));
            seq.Append(engine::tween::Scale(star, 0, 0.2f));
            seq.AppendCallback([&star] { star.SetActive(false); });
            _sequences[i] = seq;
            game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::StarLose);
        }
    }
}

void DailyChallengeWithStarsAddon::OnLevelEnded(GameplayManager& gm, bool isWin) {
    game::GameManager* hub = game::GameManager::Instance();
    board::LevelCard* level = gm.CurrentLevel();
    if (!isWin || !_isUsingStars || !hub || !level) return;
    auto& daily = hub->DailyChallengeManager();
    // Counted from the exact time left, not from StandingStars, which may still include a star in
    // mid-fall.
    const int n = daily.GetWinLevelStarAmount(StarsPercentLeft(level->TimerTick(), _originalLevelDuration));
    int claimed = 0, coins = 0;
    daily.ClaimStars(n, claimed, coins);
    if (claimed > 0) gm.ViewManager().WinResult.SetCurrentClaimedStars(claimed);
    engine::log::Info("Daily challenge stars: " + std::to_string(n) + " earned, " + std::to_string(claimed) + " new, " +
                      std::to_string(coins) + " coins");
    level->SetWinReward(game::GameItemExtension::ToGameItems(daily.GetWinRewardWithStars(coins)));
}

}  // namespace play
