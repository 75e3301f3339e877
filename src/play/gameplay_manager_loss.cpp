// The loss: the revive offer for coins or an advert, and the final fail.
#include <fmt/format.h>

#include "board/level_card.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/kit_views.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/pay_flow.h"
#include "hub/retry/retry_level_data.h"
#include "menu/energy/game_energy_manager.h"
#include "play/gameplay_input_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/energy_use_prompt.h"
#include "play/views/gameplay_background.h"
#include "play/views/hud_parts.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"

namespace play {

using game::GameItem;
using game::GameItemType;
using game::GameManager;

// Carries a level from its loss to either a paid revive or a final fail. OnLevelLost pauses the
// quests and, after a delay, AnimateShowRevive opens the offer; a paid choice goes through the
// hub's Pay into AnimateReviveAction, while a refusal goes through InitiateLevelFail to
// FailLevelWithoutResult. _isLevelFailShown is the shared point of no return: once it is set, no
// payment is begun here, no lives are given back and the fail does not run a second time. The
// retry record and the energy are settled before EndLevel is reached.
game::CoinRVPayOption GameplayManager::GetRevivePayOption() {
    GameManager* hub = Hub();
    board::LevelCard* level = CurrentLevel();
    if (!hub) return {};
    const auto& levels = hub->MainLevelManager();
    return level && level->Difficulty == game::LevelDifficulty::Hard ? levels.ReviveHardPayOption
                                                                     : levels.RevivePayOption;
}

// Asked twice on the way to a fail: to decide whether the prompt is shown, and again before the
// energy is taken. Without a hub the answer is no.
bool GameplayManager::IsUseEnergy() {
    GameManager* hub = Hub();
    return hub && hub->EnergyManager().IsFailWillUseEnergy();
}

void GameplayManager::OnLevelLost() {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    // The quests stand still while the offer is open; AnimateReviveAction sets them running again.
    level->SetPauseAllRunningQuests(true);
    // Kept in a member so that AbandonLevel and StartLevel can kill an offer that has not come up
    // yet.
    _reviveDelay = engine::DelayedCall(
        *level, 1.2f, [this] { AnimateShowRevive(); }, true);
    SendLevelStepAnalytic();
    if (GameManager* hub = Hub())
        hub->GetAnalyticManager().LevelWrongAnswer(Mode(), GetAnalyticLevelName(), _wrongSlotIds);
    // Emptied after the report, so a second loss following a revive names only the new mistakes.
    _wrongSlotIds.clear();
}

engine::Tween GameplayManager::AnimateShowRevive() {
    board::LevelCard* level = CurrentLevel();
    _views.ChancesViewRef.SetActive(false);
    _views.Revive.SetLevelRef(level);
    _views.Revive.SetCriminalsLeft(level ? static_cast<int>(level->GetClosedCriminalSlots().size()) : 0);
    // A clone is changed here, so switching a side off for this view leaves the level manager's
    // configured option alone.
    game::CoinRVPayOption option = GetRevivePayOption().NewClone();
    game::CoinRVPayOptionExtension::OverrideNewEconomy(option, "revive");
    // A revive that would give no life is not offered.
    if (option.IsCoinActive() && option.CoinRewardQty() <= 0) option.SetIsCoinActive(false);
    if (option.IsRVActive() && option.RVRewardQty() <= 0) option.SetIsRVActive(false);
    _views.Revive.UpdatePayButtons(option);
    return _views.Revive.AnimateShow();
}

void GameplayManager::OnReviveViewAction(GameItemType kind) {
    board::LevelCard* level = CurrentLevel();
    GameManager* hub = Hub();
    // Once the fail is final nothing more is paid for.
    if (!level || !hub || _isLevelFailShown || _isLevelAbandoned) return;
    const game::CoinRVPayOption option = GetRevivePayOption();
    // The gain is capped at the level's maximum: with a MaxLife of 3, a reward of 5 gives 3 lives
    // and a reward of 1 gives 1.
    const int lives =
        std::min(level->MaxLife(), kind == GameItemType::Ads ? option.RVRewardQty() : option.CoinRewardQty());
    if (lives <= 0) return;
    if (kind != GameItemType::Ads && kind != GameItemType::Coin) return;
    const game::AddiData payload = MissionPayload();
    const bool advert = kind == GameItemType::Ads;
    const GameItem cost = advert ? GameItem(GameItemType::Ads, 1) : GameItem(GameItemType::Coin, option.CoinCost());
    // The payment may end after this screen is gone, so the callback holds a reference it can test
    // and looks the hub up again.
    engine::Ref<GameplayManager> self(*this);
    // Lives only mean something while this offer is still open on this level.
    hub->Pay(
        game::PayRequest::Of(option, advert ? game::PaySide::Advert : game::PaySide::Coins, "revive", payload),
        [self, lives, cost, payload] {
            GameplayManager* me = self.Get();
            GameManager* h = GameManager::Instance();
            if (!me || !h || me->_isLevelFailShown || !me->_views.Revive.IsShow()) return;
            me->AddSpentItem(cost);
            me->AnimateReviveAction(lives);
            h->GetAnalyticManager().UseRevive(me->Mode(), me->GetAnalyticLevelName(), me->_levelAttemptCount, cost,
                                              payload);
            if (cost.ItemType == GameItemType::Ads) h->GetBalancyManager().IncrementReviveRV();
        },
        *this);
}

// The life count changes at once, but the board becomes playable only in the last callback, after
// the lives have been shown returning.
engine::Tween GameplayManager::AnimateReviveAction(int toLife) {
    board::LevelCard* level = CurrentLevel();
    auto seq = engine::Sequence(*this);
    if (!level) return seq;
    level->SetLife(toLife);
    _views.ChancesViewRef.SetValue(level->GetUsedChanceCount(), false);
    // Locked during the animation, so a second tap cannot pay for another revive.
    _views.Revive.SetButtonInteractable(false);
    seq.Append(_views.Revive.AnimateHighlightLife());
    seq.AppendInterval(0.4f);
    seq.Append(_views.Revive.AnimateReturnLife());
    seq.AppendCallback([this] {
        board::LevelCard* lv = CurrentLevel();
        if (!lv) return;
        // The loss is undone before input returns: OnInputManagerClickSlot refuses a level that
        // has ended, and a move completes only a level whose status is None.
        lv->ResetCompletion();
        _views.ChancesViewRef.SetActive(true);
        _views.Revive.ImmediateHide();
        if (GameplayBackground* bg = Background()) bg->ImmediateTint(_isOpenMode);
        _views.SettingButton.GetButton().SetInteractable(true);
        _input.SetInputEnabled(true);
        lv->SetPauseAllRunningQuests(false);
    });
    return seq;
}

void GameplayManager::OnReviveViewCancel() {
    InitiateLevelFail();
    _views.Revive.SetButtonInteractable(false);
}

// Asks first when the fail would cost energy; otherwise the fail is final at once.
void GameplayManager::InitiateLevelFail() {
    if (!IsUseEnergy()) {
        FailLevelWithoutResult();
        return;
    }
    // Cancelling the prompt gives the revive and time offers back.
    _views.EnergyPrompt.AnimateShowPrompt([this] { FailLevelWithoutResult(); },
                                          [this] {
                                              // A fail that became final while the prompt was open
                                              // keeps both offers locked.
                                              if (_isLevelFailShown) return;
                                              _views.Timer.TimeUp().SetButtonInteractable(true);
                                              _views.Revive.SetButtonInteractable(true);
                                          });
}

void GameplayManager::FailLevelWithoutResult() {
    if (_isLevelFailShown || _isLevelAbandoned) return;
    engine::log::Crash("Fail level without result");
    _isLevelFailShown = true;
    _isLevelEnding = true;
    // The saved progress goes first: closing the game during the interstitial
    // must not resume a level whose fail is final.
    ClearSaveLevelProgress();
    // Runs before the hub check and before EndLevel, since the retry record is built from the
    // level that is still current.
    HandleLevelFail();
    GameManager* hub = Hub();
    if (!hub) return;
    const game::AddiData payload = FullPayload(true);
    hub->GetAnalyticManager().LevelFail(Mode(), GetAnalyticLevelName(), _levelAttemptCount, std::nullopt, payload);
    engine::Ref<GameplayManager> self(*this);
    // EndLevel is reached on either way: from the callback when an interstitial was taken up,
    // directly when none was.
    if (IsLevelIntAdEligible() && hub->TryShowInterstitial(
                                      "revive_decline",
                                      [self] {
                                          if (auto* me = self.Get()) me->EndLevel();
                                      },
                                      payload))
        return;
    EndLevel();
}

void GameplayManager::HandleLevelFail() {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    // This record lets the next start of the same level count one attempt more and open some of
    // its closed cards.
    game::RetryLevelData(level, _levelAttemptCount).SaveToPref();
    CheckToUseEnergy();
}

void GameplayManager::CheckToUseEnergy() {
    GameManager* hub = Hub();
    if (!hub || !IsUseEnergy()) return;
    const int32_t left = hub->EnergyManager().UseEnergy(1).second;  // (used, remaining)
    hub->GetAnalyticManager().UseEnergy(Mode(), GetAnalyticLevelName(), _levelAttemptCount, left);
}

}  // namespace play
