// Witnesses: how many a level gets, the on-screen witness and the witness
// cards, how they are paid for and opened.
#include <fmt/format.h>

#include "board/level_card.h"
#include "board/witness_cards.h"
#include "engine/log.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/pay_flow.h"
#include "play/booster_highlighter.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_timer_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_buy_popup.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "sdk/haptics.h"
#include "services/analytics/analytic_manager.h"

namespace play {

using game::GameItem;
using game::GameItemType;
using game::GameManager;

// Decides how many witnesses a level gets and carries each one from tap to payment to clue. A
// witness card goes from HandleOpenWitnessCard through the hub's payment to OpenWitnessCard; the
// on-screen witness goes from ProcessWitnessClicked to TryOpenWitness and, once paid, to
// OpenWitnessUI. Both paths check the level again after paying, because it may have changed
// meanwhile. For the on-screen witness, the level's BoughtWitnessTip blocks a second sale until
// AppendWitnessRefresh clears it.
void GameplayManager::SetLevelWitness(board::LevelCard& level) {
    GameManager* hub = Hub();
    // A negative limit means not yet decided. A level that already has a limit, 0 included, keeps
    // it.
    if (!hub || level.WitnessLimitCount() >= 0) return;
    const auto& levels = hub->MainLevelManager();
    // The minimum level itself is included: with a minimum of 10, level 9 gets none and level 10
    // gets the usual count.
    if (!levels.WitnessActiveFlag() || _levelNumber < levels.WitnessMinLevel()) {
        level.SetWitnessLimitCount(0);
        return;
    }
    level.SetWitnessLimitCount(levels.GetWitnessCount(level.GetMaxProgressCount()));
    if (levels.WitnessViewType() == game::WitnessViewType::Card)
        level.InitializeLevelWitnessCard(levels.WitnessAskPayOption);
}

// A slot that is not a witness card is ignored. The refusals undo the press animation, so the card
// does not stay pressed down.
void GameplayManager::HandleOpenWitnessCard(board::Slot& slot) {
    auto* card = dynamic_cast<board::WitnessCard*>(&slot);
    GameManager* hub = Hub();
    if (!card || !hub) return;
    // While a booster is active, the tap does not buy a witness.
    if (_views.AnyBoosterButtonWithState(BoosterButtonState::Active)) {
        slot.AnimatePressAbort();
        return;
    }
    board::LevelCard* current = CurrentLevel();
    // Nothing is charged for a card that could not open.
    if (!current || card->IsOpened() || current->IsEnded()) {
        slot.AnimatePressAbort();
        return;
    }
    // Copied once and used for both the payment and the record of it, so the amount noted as spent
    // is the one that was asked.
    const GameItem cost = card->AskCost();
    // The payment may finish after the card or this controller is gone, so the callback holds
    // references it can test and not bare pointers.
    engine::Ref<board::Slot> ref(slot);
    engine::Ref<GameplayManager> self(*this);
    auto open = [self, ref, cost] {
        GameplayManager* me = self.Get();
        board::LevelCard* level = me ? me->CurrentLevel() : nullptr;
        auto* wc = dynamic_cast<board::WitnessCard*>(ref.Get());
        GameManager* h = GameManager::Instance();
        // The same conditions as before the payment, tested again because the card may have opened
        // or the level ended in the meantime.
        if (!level || !wc || !h || wc->IsOpened() || level->IsEnded()) return;
        me->OpenWitnessCard(*level, *wc, cost);
    };
    // The card is let go first: a payment that is not made leaves it unpressed.
    if (cost.ItemType == GameItemType::Ads) slot.AnimatePressAbort();
    game::PayRequest request;
    // A cost that is neither an advert nor coins is treated as free. A cost of 50 coins gives the
    // Coins side with 50 to pay; an advert gives the Advert side with 0 coins.
    request.side = cost.ItemType == GameItemType::Ads    ? game::PaySide::Advert
                   : cost.ItemType == GameItemType::Coin ? game::PaySide::Coins
                                                         : game::PaySide::Free;
    request.coins = cost.ItemType == GameItemType::Coin ? cost.IntValue : 0;
    request.placement = "ask_witness";
    request.rewards = {{GameItemType::AskWitness, 1}};
    request.payload = MissionPayload();
    // Short of coins, the card is not paid for and does not stay pressed.
    hub->Pay(request, open, slot, [ref](game::PayOutcome outcome) {
        if (outcome == game::PayOutcome::ShortOfCoins)
            if (auto* s = ref.Get()) s->AnimatePressAbort();
    });
}

// The clue is generated at opening, from the level as it then stands. The answers and text go into
// the card before it turns, so it opens with them already there.
void GameplayManager::OpenWitnessCard(board::LevelCard& level, board::WitnessCard& card, const GameItem& cost) {
    GameManager* hub = Hub();
    if (!hub) return;
    AddSpentItem(cost);
    auto [answers, clue] = level.GenerateWitnessData();
    card.SetAnswerSlots(answers);
    card.SetRawL10NString(clue);
    AnimateOpenSlot(card, board::SlotOpenType::Manual, true, OpenEffect::Correct, game::AudioClipType::HintUsage);
    hub->GetAnalyticManager().UseWitness(Mode(), GetAnalyticLevelName(), _levelAttemptCount, cost, MissionPayload());
}

bool GameplayManager::IsUIWitness() {
    GameManager* hub = Hub();
    return hub && hub->MainLevelManager().WitnessViewType() == game::WitnessViewType::UI;
}

// Adds nothing unless the current clue is completed. The level's state changes at once, while the
// sequence is still being built; only the hiding and showing wait for it to play.
void GameplayManager::AppendWitnessRefresh(engine::Tween& seq) {
    board::LevelCard* level = CurrentLevel();
    if (!level || !_witnessManager.IsWitnessClueCompleted()) return;
    // The tip is worked out: the next witness is a new one, for sale.
    level->BoughtWitnessTip.reset();
    level->WitnessPortrait.reset();
    auto sub = engine::Sequence(*this);
    sub.Append(_witnessManager.AnimateHideWitness());
    sub.AppendCallback([this] { _views.WitnessView.SetActive(false); });
    // A level whose witnesses are cards, or one that has reached its limit, gets the hiding alone.
    if (level->CanShowMoreWitness() && IsUIWitness()) {
        engine::Ref<board::LevelCard> ref(level);
        sub.AppendInterval(0.3f);
        // Runs after the old witness has left, and makes the view active with its new portrait
        // before the show animation that follows.
        sub.AppendCallback([this, ref] {
            _views.WitnessView.SetActive(true);
            if (auto* lv = ref.Get()) _witnessManager.UpdateWitnessPortraitAndOffer(*lv);
        });
        sub.Append(_witnessManager.AnimateShowWitness());
        // Counted now and not when the witness appears, so the next check of the limit already
        // includes it.
        level->AddWitnessShown(1);
    }
    // Joined, not appended, so the change of witness plays beside the caller's latest step and
    // does not hold up what comes after.
    seq.Join(sub);
}

void GameplayManager::ProcessWitnessClicked() {
    board::LevelCard* level = CurrentLevel();
    GameManager* hub = Hub();
    if (!level || !hub || level->IsEnded() || _isLevelEnding) return;
    // A tip bought is never sold again, even while a resumed level brings it back in.
    if (_witnessManager.IsWitnessClueOpen() || level->BoughtWitnessTip) {
        for (board::Slot* s : _witnessManager.GetWitnessAnswers()) s->AnimateHighlightAnswer();
        return;
    }
    const game::CoinRVPayOption option = hub->MainLevelManager().WitnessAskPayOption;
    // With one way to pay, the tap goes straight to it. With both, or neither, it opens or closes
    // the offer balloon instead.
    if (option.IsCoinActive() && !option.IsRVActive()) {
        TryOpenWitness(GameItemType::Coin);
    } else if (option.IsRVActive() && !option.IsCoinActive()) {
        TryOpenWitness(GameItemType::Ads);
    } else if (board::Witness* w = _witnessManager.GetWitness()) {
        // Prices are refreshed only when the balloon is about to open. The economy override is
        // made on a clone, so the view receives both the plain option and the adjusted one.
        if (!w->IsBalloonShow) {
            game::CoinRVPayOption shown = option.NewClone();
            game::CoinRVPayOptionExtension::OverrideNewEconomy(shown, "ask_witness");
            w->SetCostView(option, shown);
        }
        w->AnimateToggleOffer();
    }
}

void GameplayManager::TryOpenWitness(GameItemType kind) {
    GameManager* hub = Hub();
    board::LevelCard* level = CurrentLevel();
    if (!hub || !level || _witnessManager.IsWitnessClueOpen() || level->BoughtWitnessTip) return;
    // Coins and adverts are the only kinds accepted; anything else ends here, before a request is
    // made.
    if (kind != GameItemType::Coin && kind != GameItemType::Ads) return;
    const game::CoinRVPayOption option = hub->MainLevelManager().WitnessAskPayOption;
    const bool advert = kind == GameItemType::Ads;
    // An advert is recorded as a quantity of 1, coins as the option's price.
    const GameItem cost = advert ? GameItem(GameItemType::Ads, 1) : GameItem(GameItemType::Coin, option.CoinCost());
    game::PayRequest request = game::PayRequest::Of(option, advert ? game::PaySide::Advert : game::PaySide::Coins,
                                                    "ask_witness", MissionPayload());
    request.rewards = {{GameItemType::AskWitness, 1}};
    engine::Ref<GameplayManager> self(*this);
    hub->Pay(
        request,
        [self, cost] {
            // Checked again once paid, so that two payments under way together do not open the
            // clue twice.
            if (auto* me = self.Get(); me && !me->_witnessManager.IsWitnessClueOpen() && me->CurrentLevel() &&
                                       !me->CurrentLevel()->BoughtWitnessTip)
                me->OpenWitnessUI(cost);
        },
        *this);
}

// Reached only after payment. The spending is noted first, then the tip is stored on the level
// before the clue's animation starts, so the purchase does not depend on the animation finishing.
void GameplayManager::OpenWitnessUI(const GameItem& cost) {
    board::LevelCard* level = CurrentLevel();
    GameManager* hub = Hub();
    if (!level || !hub) return;
    AddSpentItem(cost);
    // The level keeps what was bought, so a resumed level shows it again unpaid.
    level->BoughtWitnessTip = _witnessManager.UpdateWitnessClue(*level);
    _witnessManager.AnimateClueOpen();
    hub->GetAnalyticManager().UseWitness(Mode(), GetAnalyticLevelName(), _levelAttemptCount, cost, MissionPayload());
}

}  // namespace play
