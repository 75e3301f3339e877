// The win: rewards granted through the hub, progress recorded, the board's
// win animation with the result screen, the doubled reward and leaving.
#include <fmt/format.h>

#include <cmath>

#include "board/level_card.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/loading_views.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "leagues/game/game_league_manager.h"
#include "liveops/live_ops_system.h"
#include "liveops/offer_popup_service.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/spin/game_spin_manager.h"
#include "play/addons/gameplay_addons.h"
#include "play/gameplay_input_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/freeze_effects.h"
#include "play/views/gameplay_background.h"
#include "play/views/win_hurry.h"
#include "play/views/win_result_league.h"
#include "play/views/win_result_view.h"
#include "sdk/haptics.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "services/publisher/store_review_manager.h"

namespace play {

using game::GameItem;
using game::GameItemType;
using game::GameManager;

namespace {
// Keeps one entry per item type, in order of first appearance. Coins of 50 and then 20 become a
// single entry of 70.
void AddMerged(std::vector<GameItem>& list, const GameItem& item) {
    for (auto& i : list)
        if (i.ItemType == item.ItemType) {
            i.AddIntValue(item.IntValue);
            return;
        }
    list.push_back(item);
}
}  // namespace

// Puts together the part of the reward that is known before the level is won;
// FinalizeLevelWinReward adds the rest at the end. Piggy bank coins are included only while a bank
// is started and not yet claimed.
void GameplayManager::SetLevelWinReward(board::Level& level) {
    GameManager* hub = Hub();
    if (!hub) return;
    std::vector<GameItem> reward = hub->MainLevelManager().GetLevelReward(level.Difficulty, _levelNumber);
    auto& piggy = hub->PiggyBankManager();
    if (piggy.GetPiggyBankData().IsStarted() && !piggy.GetPiggyBankData().IsClaimed())
        reward.emplace_back(GameItemType::PiggyBankCoin, piggy.RewardValue());
    level.SetWinReward(std::move(reward));
}

// Must run after the left-over cards have been counted into the combo and the combo reward stored,
// and before the win reward is read for granting. Combo coins are paid as piggy bank coins, not as
// ordinary coins.
void GameplayManager::FinalizeLevelWinReward() {
    board::LevelCard* level = CurrentLevel();
    // A main level that reaches the league's level joins it and wins a trophy.
    if (GameManager* hub = Hub(); hub && level) {
        std::vector<GameItem> trophy;
        hub->LeagueManager().AddWinTrophy(trophy);
        for (const auto& item : trophy) level->AddWinReward(item);
    }
    if (level && Combo().IsFeatureEnabled() && Combo().TotalComboCoinReward > 0)
        level->AddWinReward({GameItemType::PiggyBankCoin, Combo().TotalComboCoinReward});
}

void GameplayManager::RecordGameplayWin() {
    GameManager* hub = Hub();
    if (!hub) return;
    // The level number has to rise first, because the next line passes on the new number and
    // EndLevelWin later compares it as well. _levelNumber is not touched here.
    hub->MainLevelManager().AddLevelNumber(1);
    hub->GetBalancyManager().SetLevel(hub->MainLevelManager().LevelNumber());
    auto& spin = hub->SpinManager();
    if (spin.GetProgressData().IsStarted()) spin.AddValue(1);
}

bool GameplayManager::CanDoubleReward() {
    GameManager* hub = Hub();
    if (!hub) return false;
    const auto& levels = hub->MainLevelManager();
    // The minimum level is inclusive: with a minimum of 10, level 10 already offers the doubling.
    return levels.DoubleWinActiveFlag() && _levelNumber >= levels.DoubleWinMinLevel();
}

bool GameplayManager::CanShowStoreReview() {
    GameManager* hub = Hub();
    // An exact match, so the review is asked for at one level number and not at every later one.
    return hub && _levelNumber == hub->MainLevelManager().ShowStoreReviewLevel;
}

// These types are both marked on the result panel and paid by the doubling, so the two stay in
// step. The V1 economy leaves hammers out; without a hub the longer list is used.
std::vector<GameItemType> GameplayManager::GetWinDoubleItemTypes() const {
    GameManager* hub = Hub();
    if (hub && hub->IsEconomyV1()) return {GameItemType::Coin, GameItemType::Ingot};
    return {GameItemType::Coin, GameItemType::Hammer, GameItemType::Ingot};
}

// Joins the win reward with the rewards claimed during play, merged by type. This is the list for
// the result panel and for doubling; the grant in OnLevelCompleted uses the win reward alone.
std::vector<GameItem> GameplayManager::GetResultRewards() const {
    std::vector<GameItem> out;
    board::LevelCard* level = CurrentLevel();
    if (!level) return out;
    for (const auto& item : level->WinReward()) AddMerged(out, item);
    for (const auto& item : level->GetClaimedCorrectRewards()) AddMerged(out, item);
    return out;
}

// Common entry for both outcomes: input is locked and the addons are told before the paths part,
// and a loss is then handed to OnLevelLost. For a win the order matters: old balances are read,
// the reward is completed, then granted, and only then does the animation start.
void GameplayManager::OnLevelCompleted(bool isWin) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    // A quit that has already begun to leave the level takes no second ending.
    if (_isLevelAbandoned) return;
    _input.SetInputEnabled(false);
    if (GameplayBackground* bg = Background()) bg->ImmediateTint(std::nullopt);
    _views.SettingButton.GetButton().SetInteractable(false);
    OnGameplayLevelEnded(isWin);
    for (BaseGameplayAddon* addon : _addons) addon->OnLevelEnded(*this, isWin);
    if (!isWin) {
        OnLevelLost();
        return;
    }
    // From here on OnLevelTimerTickEnd ignores the clock, so a time-up cannot interrupt the win.
    _isLevelEnding = true;
    GameManager* hub = Hub();
    _views.WinHurryView.Begin();
    // The witness leaves with the bars: the result needs the whole screen.
    auto hideWitness = _witnessManager.AnimateHideWitness();
    hideWitness.OnComplete([this] { _views.WitnessView.SetActive(false); });
    ClearSaveLevelProgress();
    level->EndAllRunningQuests();
    if (!hub) return;
    if (CanShowStoreReview()) hub->GetStoreReviewManager().ShowStoreReview();
    auto& inventory = hub->InventoryManager();
    // Both balances are read before the grant so that the counters can start from the old values.
    // With 100 coins and a reward of 50, the view opens at 100 although the reward is already
    // processed.
    const int coins = inventory.GetItemQuantity(GameItemType::Coin);
    const int hammers = inventory.GetItemQuantity(GameItemType::Hammer);
    // Counted while the cards are still closed; the win animation opens them later. Each one
    // extends the combo by one.
    const int closed = static_cast<int>(level->GetClosedSlots().size());
    if (closed > 0) Combo().AddAdditionalCombo(closed);
    Combo().StoreComboReward();
    FinalizeLevelWinReward();
    std::vector<GameItem> reward = level->WinReward();
    // A win that scores a trophy shows the league table, built here from the
    // standings before the trophy counts, so that the climb can be seen.
    for (const auto& item : reward)
        if (item.ItemType == GameItemType::Trophy && item.IntValue > 0) {
            _views.WinResult.League().Prepare();
            break;
        }
    // The reward is processed before the animation, so the grant does not depend on the result
    // screen being played to its end.
    hub->ProcessGameItems(reward);
    _views.WinResult.CoinView().ImmediateValue(coins);
    _views.WinResult.HammerView().ImmediateValue(hammers);
    AnimateWinLevel();
    RecordGameplayWin();
    hub->GetAnalyticManager().LevelComplete(Mode(), GetAnalyticLevelName(), _levelAttemptCount, level->WinReward(),
                                            level->Life(), FullPayload(false));
}

// Adds the opening of the left-over cards to the given sequence, as one staggered group. With no
// closed cards the sequence is left as it was.
void GameplayManager::AppendOpenClosedSlots(engine::Tween& seq, board::LevelCard& level, bool countCombo) {
    const auto closed = level.GetClosedSlots();
    // The left-over cards extend the combo: their texts count up to its end.
    const int comboStart = Combo().ComboCount - static_cast<int>(closed.size()) + 1;
    for (size_t i = 0; i < closed.size(); ++i) {
        auto open = AnimateOpenSlot(*closed[i], board::SlotOpenType::Manual, true, OpenEffect::None, std::nullopt);
        // OnLevelCompleted has already added these cards to ComboCount. With a count of 7 and
        // three cards the texts read 5, 6 and 7, and any number below TriggerShowCombo gets no
        // text.
        if (countCombo && Combo().IsFeatureEnabled() &&
            comboStart + static_cast<int>(i) >= GameComboManager::TriggerShowCombo) {
            engine::Ref<board::Slot> card(*closed[i]);
            const int count = comboStart + static_cast<int>(i);
            open.OnComplete([this, card, count] {
                if (auto* c = card.Get()) _views.ShowComboFloatingText(*c, count, true);
            });
        }
        // The first card is appended and so opens after everything before it; the others join it
        // with a growing delay. Three cards start at 0, 0.1 and 0.2 seconds.
        if (i == 0) {
            seq.Append(open);
        } else {
            open.Delay(static_cast<float>(i) * 0.1f);
            seq.Join(open);
        }
    }
}

void GameplayManager::AppendClearInnocentSlots(engine::Tween& seq, const engine::Ref<board::LevelCard>& level) {
    // The cards are picked when the callback runs, not when the sequence is built, so the choice
    // reflects the slots opened by the earlier steps.
    seq.AppendCallback([level] {
        if (auto* lv = level.Get())
            for (board::Slot* s : lv->GetClearableInnocentSlots()) s->AnimateChangeState(board::SlotState::Cleared);
    });
}

engine::Tween GameplayManager::ShowWinResult(const engine::Ref<board::LevelCard>& level,
                                             std::vector<GameItem>& rewards) {
    if (GameManager* hub = Hub()) hub->HapticManager().HapticSuccess();
    if (auto* lv = level.Get()) lv->StartSlotsWinAnimation();
    GameComboManager& combo = Combo();
    // The panel is told of combo coins only if the combo bonus is granted; otherwise it gets 0,
    // even though a total may have been gathered.
    _views.WinResult.SetComboResult({combo.IsFeatureEnabled(), combo.IsPerfectCombo, combo.HighestComboCount,
                                     IsComboBonusGranted() ? combo.TotalComboCoinReward : 0});
    return _views.WinResult.AnimateShow(rewards, GetWinDoubleItemTypes());
}

// Builds the whole win sequence: the play views hide, the left-over cards open, the innocent ones
// clear, the camera frames the board, and the result panel appears. The flight of the rewards then
// leads on to PostWinResultAnimation, which is what finally brings the buttons.
engine::Tween GameplayManager::AnimateWinLevelDefault() {
    board::LevelCard* level = CurrentLevel();
    auto seq = engine::Sequence(*this);
    if (!level) return seq;
    _views.FreezeEffectGO.AnimateHide();
    seq.Append(_views.AnimateHideGroups());
    AppendOpenClosedSlots(seq, *level, true);
    // The innocent cards clear together as the 0.3 s pause begins.
    engine::Ref<board::LevelCard> ref(level);
    AppendClearInnocentSlots(seq, ref);
    seq.AppendInterval(0.3f);
    // FrameCamera fills this tween instead of moving the camera at once, so the move takes its
    // turn in the sequence.
    engine::Tween frame = engine::Sequence(*this);
    FrameCamera(_resultArranger, 0, false, &frame, 0.6f);
    seq.Append(frame);
    if (IsHighlightCriminalOnWin()) seq.Append(level->AnimateHighlightCriminals());
    seq.AppendInterval(0.1f);
    // Rewards are gathered when the panel is due, not when the sequence is built. The panel must
    // be shown before its covered height is read below.
    seq.AppendCallback([this, ref] {
        auto rewards = GetResultRewards();
        auto show = ShowWinResult(ref, rewards);
        // A panel of another height than the board was framed for (stars, a
        // double offer, no combo row) frames the board again just above it.
        const float covered = _views.WinResult.CoveredHeight() + ResultBoardGap;
        // Differences up to half a pixel are ignored. If the board was framed for a bottom gap of
        // 600 and the panel with its gap covers 620, the board is framed again for 620.
        if (std::abs(covered - _resultArranger.RectGapUIPx.Bottom()) > 0.5f) {
            // A copy is changed, so the stored arranger keeps its own gap. The new camera move is
            // a separate sequence and runs alongside the panel's animation.
            board::LevelArranger above = _resultArranger;
            above.RectGapUIPx.SetBottom(covered);
            engine::Tween reframe = engine::Sequence(*this);
            FrameCamera(above, 0, false, &reframe, 0.3f);
        }
        // The list is captured after ShowWinResult has received it by non-const reference, so the
        // flight uses it as it stands once the panel is set up.
        show.OnComplete([this, rewards] {
            auto fly = engine::Sequence(*this);
            fly.AppendInterval(0.5f);
            fly.Append(_views.WinResult.AnimateWinReward(rewards));
            fly.AppendCallback([this] {
                engine::DelayedCall(
                    *this, 0.2f, [this] { PostWinResultAnimation(); }, true);
            });
        });
    });
    return seq;
}

// Decides what comes between the reward animation and the buttons: an interstitial, a no-ads offer
// before or after it, or nothing. Each path must end by showing the buttons, since the player
// leaves the result through them.
void GameplayManager::PostWinResultAnimation() {
    // Adverts, offers and the buttons come at their own pace.
    _views.WinHurryView.End();
    _views.WinResult.HideHurryHint();
    GameManager* hub = Hub();
    engine::Ref<GameplayManager> self(*this);
    auto showButtons = [self] {
        if (auto* me = self.Get()) me->_views.WinResult.AnimateShowButtons();
    };
    // When no interstitial may be shown now, the no-ads offers tied to it are skipped too.
    if (!hub || !hub->CanShowIntersttial() || !IsLevelIntAdEligible()) {
        showButtons();
        return;
    }
    if (hub->IsIntAdAfterEnd()) {
        // The interstitial comes after continue; offers may come first.
        if (hub->IsNoAdsOfferBeforeInt() && IsLevelNoAdsOfferEligible())
            ShowLiveOpsOffers(game::GameConstants::LOOfferBeforeInterstitial, showButtons);
        else
            showButtons();
        return;
    }
    if (!hub->IsNoAdsOfferBeforeInt()) {
        // The offer follows the advert here; its eligibility is tested in the callee after the
        // advert. In the two branches below an empty placement means that no offer follows.
        PostWinResultTryShowIntWithOffer(game::GameConstants::LOOfferAfterInterstitial);
    } else if (!IsLevelNoAdsOfferEligible()) {
        PostWinResultTryShowIntWithOffer({});
    } else {
        ShowLiveOpsOffers(game::GameConstants::LOOfferBeforeInterstitial, [self] {
            if (auto* me = self.Get()) me->PostWinResultTryShowIntWithOffer({});
        });
    }
}

// Shows the interstitial and then, if a placement is given and the level is eligible, the offers.
// Once the advert is shown, its callback takes care of the buttons; if it is refused, the last
// line shows them directly.
void GameplayManager::PostWinResultTryShowIntWithOffer(const std::string& placement) {
    GameManager* hub = Hub();
    engine::Ref<GameplayManager> self(*this);
    const bool shown = hub && hub->TryShowInterstitial(
                                  "win_result",
                                  [self, placement] {
                                      GameplayManager* me = self.Get();
                                      if (!me) return;
                                      auto showButtons = [self] {
                                          if (auto* m = self.Get()) m->_views.WinResult.AnimateShowButtons();
                                      };
                                      if (placement.empty() || !me->IsLevelNoAdsOfferEligible())
                                          showButtons();
                                      else
                                          me->ShowLiveOpsOffers(placement, showButtons);
                                  },
                                  MissionPayload());
    if (!shown) _views.WinResult.AnimateShowButtons();
}

// The caller's flow continues through onClosed, so it is also called when no offer service is
// registered. Otherwise the result would wait for its buttons, or the level for its end. An empty
// function is accepted on that path.
void GameplayManager::ShowLiveOpsOffers(const std::string& placement, std::function<void()> onClosed) {
    // Without the live-ops registry there are no offers: the flow goes on at once.
    if (auto* offers = game::LiveOpsSystem::Find<game::OfferPopupService>()) {
        offers->ShowOffers(placement, std::move(onClosed));
        return;
    }
    engine::log::Warning("Level play: no offers: the offer service is not registered");
    if (onClosed) onClosed();
}

void GameplayManager::OnWinContinueClicked() {
    _views.WinResult.ShowLeaving();
    EndLevel();
}

// Pays the eligible rewards a second time after a rewarded advert. The list is fixed before the
// advert starts, and nothing is granted unless its callback runs while the result is still open.
void GameplayManager::OnWinDoubleClicked() {
    GameManager* hub = Hub();
    if (!hub) return;
    std::vector<GameItem> doubled;
    const auto kinds = GetWinDoubleItemTypes();
    for (const auto& item : GetResultRewards())
        if (std::find(kinds.begin(), kinds.end(), item.ItemType) != kinds.end()) doubled.push_back(item);
    // Two lists are needed. If the win paid 50 coins, the panel shows 100, but only another 50 are
    // granted and flown to the counter, because the first 50 were processed when the level was
    // won.
    std::vector<GameItem> display = doubled;
    for (auto& item : display) item.Multiply(2);
    engine::Ref<GameplayManager> self(*this);
    hub->TryShowRV(
        "double_reward",
        [self, doubled, display]() mutable {
            GameplayManager* me = self.Get();
            GameManager* h = GameManager::Instance();
            // The reward may arrive after the result was left: nothing is paid twice.
            if (!me || !h || !me->_views.WinResult.IsShown() || me->_isLevelAbandoned) return;
            me->AddSpentItem({GameItemType::Ads, 1});
            // Disabled because EndLevel follows on its own at the end of the sequence; a tap on
            // continue would otherwise end the level a second time.
            me->_views.WinResult.SetButtonInteractable(false);
            me->_views.WinResult.RefreshRewardItemViews(display);
            h->ProcessGameItems(doubled);
            auto seq = engine::Sequence(*me);
            seq.Append(me->_views.WinResult.AnimateWinReward(doubled));
            seq.AppendInterval(0.3f);
            seq.AppendCallback([self] {
                if (auto* m = self.Get()) m->EndLevel();
            });
            h->GetAnalyticManager().DoubleLevelReward(me->Mode(), me->GetAnalyticLevelName(), me->_levelAttemptCount);
        },
        doubled, MissionPayload());
}

// Leaves the level after a win or a fail. The pending status is set before the exit starts in both
// cases. A win passes through EndLevelWin, either directly or after an interstitial and its offer;
// a fail goes straight to the menu.
void GameplayManager::EndLevel() {
    board::LevelCard* level = CurrentLevel();
    GameManager* hub = Hub();
    if (!level || !hub) return;
    if (level->IsWin()) {
        hub->SetPendingGameplayCompleteStatus(game::LevelCompleteStatus::Win);
        const game::AddiData payload = MissionPayload();
        engine::Ref<GameplayManager> self(*this);
        // TryShowInterstitial comes last, so no advert is requested unless the earlier conditions
        // hold. If it shows, this method returns and the callback finishes the win; if not, the
        // win is finished right below.
        if (hub->CanShowIntersttial() && IsLevelIntAdEligible() && hub->IsIntAdAfterEnd() &&
            hub->TryShowInterstitial(
                "win_result",
                [self] {
                    GameplayManager* me = self.Get();
                    GameManager* h = GameManager::Instance();
                    if (!me) return;
                    // When the offer is set to come before the advert, PostWinResultAnimation has
                    // already dealt with it, so it is not repeated here. Without a hub the win
                    // also ends directly.
                    if (!h || h->IsNoAdsOfferBeforeInt() || !me->IsLevelNoAdsOfferEligible()) {
                        me->EndLevelWin();
                        return;
                    }
                    me->ShowLiveOpsOffers(game::GameConstants::LOOfferAfterInterstitial, [self] {
                        if (auto* m = self.Get()) m->EndLevelWin();
                    });
                },
                payload))
            return;
        EndLevelWin();
        return;
    }
    hub->SetPendingGameplayCompleteStatus(game::LevelCompleteStatus::Fail);
    GoToMainMenu();
    // A fail after time-up has not ended the level either, and is reported as left.
    if (!level->IsEnded())
        hub->GetAnalyticManager().LevelAbandoned(Mode(), GetAnalyticLevelName(), _levelAttemptCount, level->Life(),
                                                 FullPayload(false));
}

// LevelNumber was already raised by RecordGameplayWin. With a return level of 10, winning level 8
// gives 9 and starts the next level at once, while winning level 9 gives 10 and leads to the menu.
void GameplayManager::EndLevelWin() {
    GameManager* hub = Hub();
    if (!hub) return;
    if (hub->MainLevelManager().LevelNumber() < hub->MainLevelManager().ReturnMenuMinLevel())
        ResetThenStartLevel();
    else
        GoToMainMenu();
}

// The scene is loaded only after the loading view has appeared and 0.2 seconds have passed, so the
// change happens behind it. Code after the call, such as the abandon report in EndLevel, still
// runs in the old scene.
engine::Tween GameplayManager::GoToMainMenu() {
    auto seq = engine::Sequence(*this);
    seq.Append(_views.FullLoadingView.AnimateShow());
    seq.AppendInterval(0.2f);
    seq.AppendCallback([] { engine::scenes::Load("MainMenu"); });
    return seq;
}

}  // namespace play
