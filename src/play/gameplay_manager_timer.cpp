// Timed levels: which levels are timed, the offer of more time before a
// fresh timed level, and the offer of extra seconds when the time runs out.
#include <fmt/format.h>

#include "hub/foundation/string_extension.h"

#include "board/level_card.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/pay_flow.h"
#include "play/gameplay_input_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_timer_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/gameplay_background.h"
#include "play/views/timer_views.h"
#include "services/analytics/analytic_manager.h"

namespace play {

using game::GameItem;
using game::GameItemType;
using game::GameManager;

// A pair of {false, 0} means untimed, and a missing hub gives the same answer. In HardOnly mode
// just the levels of Hard difficulty qualify, while All takes every difficulty.
std::pair<bool, float> GameplayManager::GetLevelTimerModeData(board::Level& level) {
    GameManager* hub = Hub();
    if (!hub) return {false, 0};
    auto& levels = hub->MainLevelManager();
    const bool timed =
        levels.TimerMode() == game::GameplayTimerMode::All ||
        (levels.TimerMode() == game::GameplayTimerMode::HardOnly && level.Difficulty == game::LevelDifficulty::Hard);
    // The life condition applies in both timer modes: a level whose Life is above its MaxLife
    // stays untimed. The duration is looked up by the level's name, not by its number.
    if (level.Life() <= level.MaxLife() && timed) return {true, levels.DurationManager.GetDuration(level.GetName())};
    return {false, 0};
}

std::string GameplayManager::GetTimerOfferTitle() {
    return game::StringExtension::ToUpper(
        game::L10NString("LevelInfo/Intro/hard_level.intro", "Hard Level").LocalizedValue());
}

game::CoinRVPayOption GameplayManager::GetTimerStartPayOption() {
    GameManager* hub = Hub();
    return hub ? hub->MainLevelManager().TimerStartPayOption : game::CoinRVPayOption{};
}

game::CoinRVPayOption GameplayManager::GetTimerEndPayOption() {
    GameManager* hub = Hub();
    return hub ? hub->MainLevelManager().TimerEndPayOption : game::CoinRVPayOption{};
}

// Prepares the offer before showing it and re-enables the buttons that an earlier accepted offer
// left disabled. The level intro is started from the callback given to AnimateShow, and only if
// the same level is still current by then.
void GameplayManager::ShowTimerOffer(bool progressLoaded) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    auto& offer = _views.Timer.Offer();
    offer.SetTitleText(GetTimerOfferTitle());
    offer.UpdatePayButtons(GetTimerStartPayOption());
    offer.SetTimerText(static_cast<int>(level->TimerDuration()));
    offer.SetButtonInteractable(true);
    _timerOfferClosing = false;
    engine::Ref<board::LevelCard> ref(level);
    offer.AnimateShow([this, ref, progressLoaded] {
        if (ref.Get() && ref.Get() == CurrentLevel()) AnimateLevelIntro(progressLoaded);
    });
}

// Starts the payment only; time is added in HandleTimerStartExtendSuccess once the payment
// succeeds. Kinds other than coins and adverts are ignored.
void GameplayManager::OnTimerStartExtend(GameItemType kind) {
    GameManager* hub = Hub();
    if (!hub || _timerOfferClosing) return;
    if (kind != GameItemType::Coin && kind != GameItemType::Ads) return;
    const game::CoinRVPayOption option = GetTimerStartPayOption();
    const bool advert = kind == GameItemType::Ads;
    // An advert is booked as one Ads item, coins as the full price, so spending and analytics
    // record the same cost.
    const GameItem cost = advert ? GameItem(GameItemType::Ads, 1) : GameItem(GameItemType::Coin, option.CoinCost());
    engine::Ref<GameplayManager> self(*this);
    hub->Pay(
        game::PayRequest::Of(option, advert ? game::PaySide::Advert : game::PaySide::Coins, "timer_start_offer",
                             MissionPayload()),
        [self, cost] {
            // The closing flag is set on success, not when a payment begins, so it has to be
            // tested again here. The weak reference covers a manager that is gone by the time the
            // payment completes.
            if (auto* me = self.Get(); me && !me->_timerOfferClosing) me->HandleTimerStartExtendSuccess(cost);
        },
        *this);
}

void GameplayManager::HandleTimerStartExtendSuccess(const GameItem& cost) {
    board::LevelCard* level = CurrentLevel();
    GameManager* hub = Hub();
    if (!level || !hub) return;
    // The offer pays once: a second tap while it closes is ignored.
    _timerOfferClosing = true;
    _views.Timer.Offer().SetButtonInteractable(false);
    AddSpentItem(cost);
    const game::CoinRVPayOption option = GetTimerStartPayOption();
    // At the start offer the reward quantity is a percentage of the level's duration; at the
    // time-up offer the same kind of quantity is read as seconds.
    const int pct = cost.ItemType == GameItemType::Ads ? option.RVRewardQty() : option.CoinRewardQty();
    // The bonus is cut to whole seconds. With a duration of 90 and 25 percent, 22.5 becomes 22 and
    // the level gets 112 seconds.
    const float add = static_cast<float>(static_cast<int>(pct / 100.0 * level->TimerDuration()));
    level->SetTimerDuration(level->TimerDuration() + add);
    // The tick must be set after the duration has grown, so that the countdown starts from the
    // extended value.
    level->SetTimerTick(level->TimerDuration());
    _timerManager.RefreshTickView();
    hub->GetAnalyticManager().AddTimerStart(Mode(), GetAnalyticLevelName(), _levelAttemptCount, cost, MissionPayload());
    _views.Timer.Offer().SetTimerText(static_cast<int>(level->TimerDuration()));
    auto seq = engine::Sequence(*this);
    seq.Append(_views.Timer.Offer().AnimateHighlightTimer());
    seq.AppendInterval(0.2f);
    seq.AppendCallback([this] { _views.Timer.Offer().AnimateHide(); });
}

void GameplayManager::OnLevelTimerTickEnd() {
    board::LevelCard* level = CurrentLevel();
    // Time running out no longer matters once the level has ended or OnLevelCompleted has begun
    // the win ending.
    if (!level || level->IsEnded() || _isLevelEnding) return;
    HandleLevelTimerTickEnd();
}

// Freezes the level and opens the time-up popup. Whatever is stopped here has to be started again
// in the final callback of AnimateTimerEndAdd, so change both together. A repeated call while the
// popup is up returns an empty tween and sends no second step event.
engine::Tween GameplayManager::HandleLevelTimerTickEnd() {
    board::LevelCard* level = CurrentLevel();
    if (!level || _timeUpShowing) return {};
    _timeUpShowing = true;
    _input.SetInputEnabled(false);
    level->SetPauseAllRunningQuests(true);
    _timerManager.SetUpdateEnabled(false);
    _views.Timer.SetGroupVisible(false);
    if (GameplayBackground* bg = Background()) bg->ImmediateTint(std::nullopt);
    _views.SettingButton.GetButton().SetInteractable(false);
    auto& popup = _views.Timer.TimeUp();
    popup.UpdatePayButtons(GetTimerEndPayOption());
    popup.SetTimerText(0);
    SendLevelStepAnalytic();
    return popup.AnimateShow();
}

void GameplayManager::OnTimeUpAction(GameItemType kind) {
    GameManager* hub = Hub();
    // Once the fail is final nothing more is paid for.
    if (!hub || _isLevelFailShown || _isLevelAbandoned || !_timeUpShowing) return;
    if (kind != GameItemType::Coin && kind != GameItemType::Ads) return;
    const game::CoinRVPayOption option = GetTimerEndPayOption();
    const bool advert = kind == GameItemType::Ads;
    const GameItem cost = advert ? GameItem(GameItemType::Ads, 1) : GameItem(GameItemType::Coin, option.CoinCost());
    // Taken before the payment starts, so the player receives the seconds that belonged to the
    // option at the moment of the tap.
    const int seconds = advert ? option.RVRewardQty() : option.CoinRewardQty();
    engine::Ref<GameplayManager> self(*this);
    hub->Pay(
        game::PayRequest::Of(option, advert ? game::PaySide::Advert : game::PaySide::Coins, "timer_end_offer",
                             MissionPayload()),
        [self, cost, seconds] {
            // The fail may have been shown, or another payment may have closed the time-up state,
            // while this one was pending, so both are tested again.
            if (auto* me = self.Get(); me && me->_timeUpShowing && !me->_isLevelFailShown)
                me->AnimateTimerEndAdd(cost, seconds);
        },
        *this);
}

engine::Tween GameplayManager::AnimateTimerEndAdd(const GameItem& cost, int seconds) {
    board::LevelCard* level = CurrentLevel();
    GameManager* hub = Hub();
    auto seq = engine::Sequence(*this);
    if (!level || !hub) return seq;
    // Cleared before anything is animated: a second pending payment then fails its check, and the
    // next time-up can open the popup again.
    _timeUpShowing = false;
    // The extra 0.9 keeps the first displayed second from vanishing at once. For 30 seconds the
    // tick is 30.9, which the cast below shows as 30.
    level->SetTimerTick(static_cast<float>(seconds) + 0.9f);
    _timerManager.RefreshTickView();
    auto& popup = _views.Timer.TimeUp();
    popup.SetButtonInteractable(false);
    AddSpentItem(cost);
    hub->GetAnalyticManager().AddTimerEnd(Mode(), GetAnalyticLevelName(), _levelAttemptCount, cost, MissionPayload());
    seq.Append(popup.AnimateAddDuration(0, static_cast<int>(level->TimerTick())));
    seq.AppendInterval(0.4f);
    seq.Append(popup.AnimateReturnTimer());
    // Play resumes only after the time has flown back to the timer, so the animation costs the
    // player no seconds. The level is looked up again because it may have changed meanwhile.
    seq.AppendCallback([this] {
        board::LevelCard* lv = CurrentLevel();
        if (!lv) return;
        _input.SetInputEnabled(true);
        lv->SetPauseAllRunningQuests(false);
        _timerManager.SetUpdateEnabled(true);
        _views.Timer.SetGroupVisible(true);
        if (GameplayBackground* bg = Background()) bg->ImmediateTint(_isOpenMode);
        _views.SettingButton.GetButton().SetInteractable(true);
    });
    return seq;
}

void GameplayManager::OnTimeUpCancel() {
    InitiateLevelFail();
    _views.Timer.TimeUp().SetButtonInteractable(false);
}

}  // namespace play
