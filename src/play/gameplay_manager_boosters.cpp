// Boosters (the hint and the time freeze): how they unlock, are paid for,
// used and granted.
#include <fmt/format.h>

#include "board/level_card.h"
#include "board/views/witness_view.h"
#include "board/witness_cards.h"
#include "engine/log.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/pay_flow.h"
#include "play/booster_highlighter.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_timer_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_buy_popup.h"
#include "play/views/booster_panel.h"
#include "play/views/freeze_effects.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "sdk/base_models.h"
#include "sdk/haptics.h"
#include "services/analytics/analytic_manager.h"

namespace play {

using game::GameItem;
using game::GameItemType;
using game::GameManager;

// Compares the current level number with the unlock level of the booster. The unlock level itself
// counts as unlocked, and a type that is neither booster gets a threshold of 0, so it is unlocked
// from level 0 on.
bool GameplayManager::IsBoosterUnlocked(GameItemType type) {
    GameManager* hub = Hub();
    if (!hub) return false;
    const auto& levels = hub->MainLevelManager();
    const int unlock = type == GameItemType::TimeFreeze ? levels.TimeFreezeUnlockLevel()
                       : type == GameItemType::Hint     ? levels.HintUnlockLevel()
                                                        : 0;
    return _levelNumber >= unlock;
}

game::CoinRVPayOption GameplayManager::GetBoosterPayOption(GameItemType type) {
    GameManager* hub = Hub();
    if (!hub) return {};
    // As with the banner placement, anything that is not TimeFreeze is given the hint's pay
    // option.
    return type == GameItemType::TimeFreeze ? hub->MainLevelManager().TimeFreezePayOption
                                            : hub->MainLevelManager().HintPayOption;
}

engine::Node* GameplayManager::GetGiveBoosterTargetTransform(GameItemType type) {
    return _views.GetBoosterButton(type);
}

// Works the resting state out afresh from the level number and the current level, so it can be
// called whenever either may have changed. It also overwrites an Active or highlighted state.
void GameplayManager::ResetBoosterButtonState(BoosterButton& button) {
    button.SetState(IsBoosterUnlocked(button.ItemType()) ? BoosterButtonState::Idle : BoosterButtonState::Locked);
    board::LevelCard* level = CurrentLevel();
    // Only an unlocked freeze can become Disabled: a locked one keeps its lock even on a level
    // without a timer. With no level at all the freeze is disabled too, since there is no clock to
    // stop.
    if (button.ItemType() == GameItemType::TimeFreeze && button.State() == BoosterButtonState::Idle &&
        (!level || !level->IsUseTimer()))
        button.SetState(BoosterButtonState::Disabled);
}

void GameplayManager::OnBoosterButtonClicked(BoosterButton& button) {
    board::LevelCard* level = CurrentLevel();
    GameManager* hub = Hub();
    // Clicks are dropped once the level has ended or is ending, so a booster cannot be armed
    // during the closing steps.
    if (!level || !hub || level->IsEnded() || _isLevelEnding) return;
    switch (button.State()) {
        case BoosterButtonState::Idle:
        case BoosterButtonState::IdleHighlight:
            // Having stock only arms the button; nothing is taken from the inventory here. The
            // charge comes later, in OnBoosterButtonStateChanged for the freeze and in
            // OpenSlotWithHint for the hint.
            if (hub->InventoryManager().GetItemQuantity(button.ItemType()) > 0) {
                _views.DeactivateBoosterButtons(&button);
                button.SetState(BoosterButtonState::Active);
            } else {
                // No stock: the purchase popup offers some.
                game::CoinRVPayOption option = GetBoosterPayOption(button.ItemType()).NewClone();
                // The override is applied to the clone made above, not to the object
                // GetBoosterPayOption returned. TryBuyBooster fetches the option again for the
                // payment itself.
                game::CoinRVPayOptionExtension::OverrideNewEconomy(option, "buy_booster");
                _views.BoosterBuy.SetupView(button.ItemType(), option, hub->MainLevelManager().TimeFreezeDuration());
                _views.BoosterBuy.BannerOffers.ActivateBanner(GetBuyBoosterBannerOfferPlacement(button.ItemType()));
                _views.BoosterBuy.AnimateShow();
            }
            break;
        case BoosterButtonState::Active:
            // A second click puts an armed booster down at no cost, as an armed hint has not been
            // charged yet.
            button.SetState(BoosterButtonState::Idle);
            break;
        default:
            break;
    }
}

void GameplayManager::ResetHighlight() { _highlighter.ResetHighlight(); }

void GameplayManager::OnBoosterHighlighterChanged(bool highlighting) {
    _views.PanelButton.SetIsHighlighting(highlighting);
    for (BoosterButton* b : _views.BoosterButtons()) {
        // Only Idle and IdleHighlight are swapped for each other, so locked, disabled and armed
        // buttons keep their state while the highlight comes and goes.
        if (highlighting && b->State() == BoosterButtonState::Idle) b->SetState(BoosterButtonState::IdleHighlight);
        if (!highlighting && b->State() == BoosterButtonState::IdleHighlight) b->SetState(BoosterButtonState::Idle);
    }
    _witnessManager.SetHighlightWitness(highlighting);
}

// Recomputes the surrounding views from the present states of all the buttons instead of being
// told which one changed. An armed hint then waits for a card, while an armed freeze is spent at
// once in the last part of the method.
void GameplayManager::OnBoosterButtonStateChanged() {
    const bool anyActive = _views.AnyBoosterButtonWithState(BoosterButtonState::Active);
    // An armed booster needs no reminder, and the panel stays open until it is used or put down.
    _highlighter.SetIsTicking(!anyActive);
    if (anyActive) _highlighter.ResetHighlight();
    _views.Panel.SetButtonInteractable(!anyActive);
    if (anyActive) _views.Panel.ResetAutoHideTick();
    _views.Panel.SetIsTicking(!anyActive);
    // While a booster is armed the toggle and the witness step aside: the next touch goes to the booster.
    for (engine::Node* node :
         {static_cast<engine::Node*>(&_views.ToggleView), static_cast<engine::Node*>(&_views.WitnessView)})
        engine::tween::Scale(*node, anyActive ? 0.f : 1.f, 0.3f)
            .Eased(anyActive ? engine::Ease::OutQuad : engine::Ease::OutBack);
    // An armed hint takes the next touch on a card: the note in the toggle's place says so.
    const BoosterButton* hint = _views.GetBoosterButton(GameItemType::Hint);
    _views.SetHintArmedNoteShown(hint && hint->State() == BoosterButtonState::Active);
    BoosterButton* freeze = _views.GetBoosterButton(GameItemType::TimeFreeze);
    GameManager* hub = Hub();
    board::LevelCard* level = CurrentLevel();
    if (freeze && freeze->State() == BoosterButtonState::Active && hub && level) {
        // The duration is checked before anything is charged, so the early return below leaves
        // stock, spent totals and analytics untouched.
        const float duration = hub->MainLevelManager().TimeFreezeDuration();
        // A freeze that would stop nothing spends nothing.
        if (duration <= 0) {
            freeze->SetState(BoosterButtonState::Idle);
            return;
        }
        hub->InventoryManager().AddItem(GameItemType::TimeFreeze, -1);
        // The inventory change is -1 but the spent record is +1, because _spentItems holds amounts
        // used.
        AddSpentItem({GameItemType::TimeFreeze, 1});
        // The clock stops now but the freeze only counts down once its missile has reached the timer.
        _timerManager.StartFreeze(duration, false);
        // The missile's callback runs later, when the manager or the level may be gone, so it
        // holds references it can test instead of raw pointers.
        engine::Ref<GameplayManager> self(*this);
        engine::Ref<board::LevelCard> levelRef(*level);
        _views.AnimateFreezeMissileExplode().AppendCallback([self, levelRef] {
            GameplayManager* me = self.Get();
            // A missile of a level already left starts nothing in the next one.
            if (me && levelRef.Get() && levelRef.Get() == me->CurrentLevel())
                me->_timerManager.SetIsFreezeStarted(true);
        });
        // Leaving Active keeps the button from being armed again during the freeze.
        // OnTimerManagerFreezeChanged brings it back when the freeze ends.
        freeze->SetState(BoosterButtonState::Disabled);
        hub->GetAnalyticManager().UseBooster(Mode(), GetAnalyticLevelName(), _levelAttemptCount,
                                             {GameItemType::TimeFreeze, 1}, MissionPayload());
    }
}

void GameplayManager::OnTimerManagerFreezeChanged(bool frozen) {
    if (frozen) {
        _views.FreezeEffectGO.AnimateShow();
        return;
    }
    _views.FreezeEffectGO.AnimateHide();
    // The button goes through ResetBoosterButtonState instead of straight to Idle, so the unlock
    // level and the level's use of a timer are checked again.
    if (BoosterButton* b = _views.GetBoosterButton(GameItemType::TimeFreeze)) ResetBoosterButtonState(*b);
}

void GameplayManager::OnBoosterBuyPopupShowStateChanged(bool shown) {
    // Nothing nags and nothing folds away while the player reads the offer.
    _highlighter.ResetHighlight();
    _highlighter.SetIsTicking(!shown);
    // Restarting the tick before pausing or resuming it means the panel gets its full waiting time
    // after the popup closes, not what was left from before.
    _views.Panel.ResetAutoHideTick();
    _views.Panel.SetIsTicking(!shown);
}

// Spends one hint on the given card. It does not check the stock or whether a hint is armed, so
// the caller must have settled both.
void GameplayManager::OpenSlotWithHint(board::Slot& slot) {
    GameManager* hub = Hub();
    if (!hub) return;
    hub->InventoryManager().AddItem(GameItemType::Hint, -1);
    AddSpentItem({GameItemType::Hint, 1});
    // Passing nullptr names no button to spare, in contrast to the click handler, which passes the
    // button it is about to arm.
    _views.DeactivateBoosterButtons(nullptr);
    AnimateOpenSlot(slot, board::SlotOpenType::Manual, true, OpenEffect::Hint, game::AudioClipType::HintUsage);
    hub->GetAnalyticManager().UseBooster(Mode(), GetAnalyticLevelName(), _levelAttemptCount, {GameItemType::Hint, 1},
                                         MissionPayload());
    hub->HapticManager().HapticMedium();
}

void GameplayManager::TryBuyBooster(GameItemType booster, GameItemType cost) {
    GameManager* hub = Hub();
    if (!hub) return;
    const game::CoinRVPayOption option = GetBoosterPayOption(booster);
    // Coins and adverts are the only ways to pay. Any other cost closes the popup and returns
    // before a payment request is built, so nothing is charged or granted.
    if (cost != GameItemType::Coin && cost != GameItemType::Ads) {
        engine::log::Error("BUY BOOSTER: buy cost not recognized");
        _views.BoosterBuy.AnimateHide();
        return;
    }
    const bool advert = cost == GameItemType::Ads;
    // The two ways of paying may grant different amounts: an advert gives RVRewardQty and coins
    // give CoinRewardQty. The price is recorded as one Ads item or as CoinCost coins.
    const GameItem reward{booster, advert ? option.RVRewardQty() : option.CoinRewardQty()};
    const GameItem paid = advert ? GameItem(GameItemType::Ads, 1) : GameItem(GameItemType::Coin, option.CoinCost());
    game::PayRequest request = game::PayRequest::Of(option, advert ? game::PaySide::Advert : game::PaySide::Coins,
                                                    "buy_booster", MissionPayload());
    request.rewards = {reward};
    engine::Ref<GameplayManager> self(*this);
    // Payment may finish after this manager is gone, so the callback tests its reference first.
    // The reward is granted on one path only: directly through the hub when the manager is gone,
    // or through HandleBuyBoosterSuccess when it is alive. Granting it in both places would pay it
    // out twice.
    hub->Pay(
        request,
        [self, reward, paid] {
            GameplayManager* me = self.Get();
            if (!me) {
                // The level is gone: what was paid for still reaches the inventory.
                std::vector<GameItem> grant{reward};
                if (GameManager* h = GameManager::Instance()) h->ProcessGameItems(grant);
                return;
            }
            // Coins are recorded only after the payment succeeds, so a failed or abandoned
            // purchase does not raise coin_spent.
            if (paid.ItemType == GameItemType::Coin) me->AddSpentItem(paid);
            me->HandleBuyBoosterSuccess(reward, paid);
        },
        *this);
}

void GameplayManager::HandleBuyBoosterSuccess(const GameItem& booster, const GameItem& cost) {
    GameManager* hub = Hub();
    if (!hub) return;
    // The popup leaves first and the icons fly after it; the boosters
    // themselves are granted now, so leaving the level meanwhile loses none.
    _views.BoosterBuy.SetButtonInteractable(false);
    auto seq = engine::Sequence(*this);
    seq.Append(_views.BoosterBuy.AnimateHide());
    // GiveAndAnimateBooster runs in full while this sequence is being built, which is why the
    // grant is immediate; only the tween it returns waits for the popup to hide.
    seq.Append(GiveAndAnimateBooster(booster, nullptr));
    hub->GetAnalyticManager().BuyBooster(Mode(), GetAnalyticLevelName(), _levelAttemptCount, booster, cost,
                                         MissionPayload());
}

// Grants the item and returns the animation that shows it. The grant does not depend on the tween
// being played, so callers must not grant the same item again. A null spawnPoint makes the icons
// start from the position of the view itself.
engine::Tween GameplayManager::GiveAndAnimateBooster(const GameItem& item, engine::Node* spawnPoint) {
    GameManager* hub = Hub();
    auto seq = engine::Sequence(*this);
    if (!hub) return seq;
    std::vector<GameItem> grant{item};
    // Granted at once, so leaving the level while the icon flies loses nothing.
    hub->ProcessGameItems(grant);
    engine::Node* target = GetGiveBoosterTargetTransform(item.ItemType);
    // The icons fly into the folded panel only once it is out.
    if (_views.IsUseBoosterPanel && !_views.Panel.IsShow()) {
        seq.Append(_views.ShowBoosterPanel());
        seq.AppendInterval(0.25f);
    }
    seq.AppendCallback(
        [this] { game::AudioManagerExtension::PlayWithGlobalFallback(&_audio, game::AudioClipType::HammerSpawn); });
    // At most five icons fly, whatever the amount: a grant of 12 still adds 12 to the inventory
    // but shows 5. An amount of 0 shows none.
    for (int i = 0; i < std::min(item.IntValue, 5); ++i) {
        auto& fx = _views.EffectParentTransform.Add<game::ScaleFadeSpawnEffect>(
            engine::Center({}, {110, 110}), game::GameItemView::GetItemSprite(item.ItemType));
        fx.SetWorldPosition(spawnPoint ? spawnPoint->GetWorldPosition() : _views.GetWorldPosition());
        fx.SetScale(0);
        engine::Ref<game::ScaleFadeSpawnEffect> ref(fx);
        auto one = engine::Sequence(fx);
        // Each icon starts 0.03 s after the one before. The fifth waits 0.12 s, grows for 0.25 s
        // and flies for 0.45 s, landing 0.82 s after the group begins.
        one.AppendInterval(i * 0.03f);
        one.Append(engine::tween::Scale(fx, 1, 0.25f).Eased(engine::Ease::OutBack));
        one.Append(GameplayViewManager::FlyTo(fx, target, 0.45f).Eased(engine::Ease::InQuad));
        engine::Ref<engine::Node> landing = target ? engine::Ref<engine::Node>(*target) : engine::Ref<engine::Node>();
        one.AppendCallback([ref, landing, i] {
            // Only the first icon to land punches the button, so the later ones do not pile
            // further punches on top of it.
            if (engine::Node* t = landing.Get(); t && i == 0) engine::tween::PunchScale(*t, {0.2f, 0.2f}, 0.4f, 20);
            if (auto* f = ref.Get()) f->Destroy();
        });
        // The first icon is appended after the sound and the rest are joined to it, so they
        // overlap; appending them all would send them one after another.
        if (i == 0)
            seq.Append(one);
        else
            seq.Join(one);
    }
    return seq;
}

// The IntValue received is the new total and not the change: it goes straight to the coin view and
// to SetQuantity.
void GameplayManager::OnItemChanged(const GameItem& item) {
    if (item.ItemType == GameItemType::Coin) _views.CoinView.AnimateValue(item.IntValue);
    // Both sets keep their counts, so the set a later level uses is current too.
    if (item.ItemType == GameItemType::Hint || item.ItemType == GameItemType::TimeFreeze)
        for (BoosterButton* b : _views.AllBoosterButtons())
            if (b->ItemType() == item.ItemType) b->SetQuantity(item.IntValue);
}

void GameplayManager::OnPurchaseServiceStoreItemPurchased(const sdk::backend::StoreItem& item) {
    const sdk::backend::StoreItem* sold = _views.BoosterBuy.GetBannerStoreItem();
    // The popup closes only if it is open and the item sold is the one on its banner. The banner
    // may hold no item, so sold is tested before its id is read.
    if (_views.BoosterBuy.IsShow() && sold && sold->unnyId == item.unnyId) _views.BoosterBuy.AnimateHide();
}

}  // namespace play
