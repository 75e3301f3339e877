// The controller's wiring to the scene, and the reset of every view at level start.
#include <fmt/format.h>

#include <cmath>

#include "board/level_card.h"
#include "board/level_manager.h"
#include "board/level_quest_data.h"
#include "board/views/slot_card_view.h"
#include "board/views/witness_card_view.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/loading_views.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "liveops/models/config_models.h"
#include "liveops/models/data_editor.h"
#include "liveops/purchase_service.h"
#include "play/addons/gameplay_addons.h"
#include "play/booster_highlighter.h"
#include "play/gameplay_camera_manager.h"
#include "play/gameplay_input_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_timer_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_buy_popup.h"
#include "play/views/booster_panel.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/energy_use_prompt.h"
#include "play/views/focus_slot_view.h"
#include "play/views/freeze_effects.h"
#include "play/views/gameplay_background.h"
#include "play/views/gameplay_setting_popup.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
#include "play/views/win_hurry.h"
#include "play/views/win_result_view.h"
#include "services/ads/advert_managers.h"
#include "services/ads/banner_rect_handler.h"
#include "services/analytics/analytic_manager.h"
#include "services/liveops_event_adapter_override.h"

namespace play {

using game::GameManager;

// Ties the controller to the scene and puts the views into their starting state for a level.
// WireScene connects taps, popups, timers, purchases and hub events to the controller's own
// handlers, and ResetViewsForLevel then fills in the views from the level it is given. The timer
// manager and the combo rules are told of the shop and popups through matching flags, so a change
// to one set usually belongs in the other too. Many of the player's actions clear the booster
// highlight on their way to the handler. The hub may be absent, and what needs it is skipped or
// given a neutral value.
GameplayBackground* GameplayManager::Background() {
    engine::Scene* scene = GetScene();
    return scene ? dynamic_cast<GameplayBackground*>(scene->GetWorld().Find("Background")) : nullptr;
}

// Mostly stores callbacks that run later, so the handlers ask for the hub and the current level
// when they fire and do not keep the pointers seen here. The direct calls in between, such as the
// combo flags and the first sound and haptic views, set the state that holds until the first event
// arrives.
void GameplayManager::WireScene() {
    GameManager* hub = Hub();
    auto feedback = [this] {
        if (GameManager* h = Hub()) h->TriggerButtonFeedback();
    };
    if (hub) {
        // The interface stands above the banner, and the board is framed above it.
        auto& banner = Add<game::BannerRectHandler>(std::vector<engine::Node*>{&_views});
        banner.Initialize(hub->GetBannerAdManager());
        // Asked afresh by its callers, so a banner that comes or goes changes the answer without
        // new wiring. A missing hub or a hidden banner gives 0, which reserves no room.
        auto height = [] {
            GameManager* h = GameManager::Instance();
            return h && h->GetBannerAdManager().IsShow() ? h->GetBannerAdManager().GetBannerCanvasHeight() : 0.f;
        };
        // Intro, level and result framing share one source for the height, so the three agree on
        // where the banner ends.
        for (auto* a : {&_introArranger, &_levelArranger, &_resultArranger}) a->BannerCanvasHeight = height;
    }
    if (hub) {
        // Short of coins, a payment made in play opens the shop over the level.
        hub->SetPopupShopOpener(*this, [this] { _views.ShowShop(true); });
        // Opening sets the same two flags that closing clears below. A flag added to one handler
        // needs its partner in the other, or it stays stuck after the first visit to the shop.
        hub->ShopOpenedCallback.Connect(*this, [this] {
            _timerManager.SetIsShopShow(true);
            Combo().SetIsShopShow(true);
        });
        hub->ShopClosedCallback.Connect(*this, [this] {
            _timerManager.SetIsShopShow(false);
            Combo().SetIsShopShow(false);
        });
    }
    // Live-ops purchases made during play carry this level's mission data.
    if (hub && hub->LOEventAdapter()) hub->LOEventAdapter()->SetAddiProvider(this);
    if (hub)
        hub->InventoryManager().ItemChangedCallback.Connect(
            *this, [this](const game::GameItem& item) { OnItemChanged(item); });
    _timerManager.FreezeChangedCallback.Connect(*this, [this](bool v) { OnTimerManagerFreezeChanged(v); });
    _views.SettingPopup.ShowStateChangedCallback.Connect(*this, [this](game::Popup&, bool, bool shown) {
        _timerManager.SetIsSettingPopupShow(shown);
        Combo().SetIsSettingPopupShow(shown);
    });
    _views.Initialize(feedback);
    // Finds the card in whichever level is current at the time of the call, so it stays valid from
    // level to level. The result is null between levels or for a card the level does not return.
    _views.CardById = [this](std::string_view id) -> engine::Node* {
        board::LevelCard* level = CurrentLevel();
        return level ? level->GetSlot(id) : nullptr;
    };
    // The running state is kept twice, in the controller and in the combo rules, and this is where
    // both are changed together.
    _views.TutorialRunningCallback = [this](bool running) {
        _isTutorialRunning = running;
        Combo().SetIsTutorialRunning(running);
    };
    // The hub's combo rules were tuned by its remote fan-out; only a
    // controller without a hub tunes its own.
    if (hub && hub->GameComboManager()) _hubCombo = engine::Ref<GameComboManager>(*hub->GameComboManager());
    // With no Combo model in the config, _ownCombo keeps the settings it already has.
    if (!_hubCombo)
        if (const auto* combo = game::DataEditor::Get<game::Config::Combo>())
            _ownCombo.UpdateConfig(GameComboManager::FromModel(*combo));
    // The shared rules outlive this screen: its popups and tutorials start closed.
    Combo().SetIsSettingPopupShow(false);
    Combo().SetIsBoosterPopupShow(false);
    // Unlike its neighbours this flag is not simply cleared: the hub's shop can already be open
    // when the scene is wired, and no opened event would follow to say so.
    Combo().SetIsShopShow(hub && hub->IsShopOpened);
    Combo().SetIsTutorialRunning(false);
    // Without a hub there is no level number to pass, so 0 stands in for it.
    Combo().Initialize(&_views, hub ? hub->MainLevelManager().LevelNumber() : 0);
    _views.SettingPopup.QuitLevelCallback.Connect(*this, [this] { OnSettingQuitClicked(); });
    // A question put to the controller when the popup needs the answer, since whether progress can
    // be saved may change during the level.
    _views.SettingPopup.KeepsProgressOnQuit = [this] { return IsLevelProgressSavable(); };
    _views.SettingPopup.SoundClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        if (GameManager* h = Hub()) {
            // The feedback above runs while the old setting still holds. The view is then set from
            // what the hub reports after the change, not from a local flag, so the two cannot
            // drift apart.
            h->SetSoundEnabled(!h->IsSoundEnabled(), true);
            _views.SettingPopup.SetSoundView(h->IsSoundEnabled());
        }
    });
    _views.SettingPopup.HapticClickedCallback.Connect(*this, [this, feedback] {
        feedback();
        if (GameManager* h = Hub()) {
            h->SetHapticEnabled(!h->IsHapticEnabled(), true);
            _views.SettingPopup.SetHapticView(h->IsHapticEnabled());
        }
    });
    // Gives the popup its first sound and haptic state; after this the two click handlers above
    // keep it up to date.
    if (hub) {
        _views.SettingPopup.SetSoundView(hub->IsSoundEnabled());
        _views.SettingPopup.SetHapticView(hub->IsHapticEnabled());
    }
    _highlighter.HighlightChangedCallback.Connect(*this, [this](bool, bool now) { OnBoosterHighlighterChanged(now); });
    // The highlight goes first, so the mode change is handled with no booster still highlighted.
    _views.ToggleView.ToggleClickedCallback.Connect(*this, [this](bool mode) {
        ResetHighlight();
        OnToggleClickedCallback(mode);
    });
    _input.SlotPressActiveCallback.Connect(*this, [this](board::Slot& s) {
        ResetHighlight();
        OnInputManagerSlotPressActive(s);
    });
    // Press abort and reclose hand over a pointer where press, click and hold give a reference, so
    // their handlers must allow for null. Neither of them clears the highlight.
    _input.SlotPressAbortCallback.Connect(*this, [this](board::Slot* s) { OnInputManagerSlotPressAbort(s); });
    _input.ClickSlotCallback.Connect(*this, [this](board::Slot& s) {
        ResetHighlight();
        OnInputManagerClickSlot(s);
    });
    _input.HoldSlotCallback.Connect(*this, [this](board::Slot& s) {
        ResetHighlight();
        ShowZoomFocusView(s);
    });
    _input.RecloseSlotCallback.Connect(*this, [this](board::Slot* s) { RecloseSlot(s); });
    _input.PanCallback.Connect(*this, [this](engine::Vec2 d) {
        ResetHighlight();
        _camera.Pan(d);
    });
    _input.ZoomCallback.Connect(*this, [this](float d) {
        ResetHighlight();
        OnInputManagerZoom(d);
    });
    _views.WitnessView.ClickedCallback.Connect(*this, [this, feedback] {
        ResetHighlight();
        feedback();
        ProcessWitnessClicked();
    });
    // The offer already says how the player pays, so this goes straight to TryOpenWitness and
    // skips the choice that ProcessWitnessClicked makes.
    _views.WitnessView.OfferClickedCallback.Connect(*this, [this, feedback](game::GameItemType kind) {
        feedback();
        ResetHighlight();
        TryOpenWitness(kind);
    });
    _views.WitnessView.OfferCloseClickedCallback.Connect(*this, [this, feedback] {
        ResetHighlight();
        feedback();
    });
    _views.BoosterBuy.BuyClickedCallback.Connect(*this, [this](game::GameItemType booster, game::GameItemType cost) {
        ResetHighlight();
        TryBuyBooster(booster, cost);
    });
    // Besides the timer and combo flags, the controller has a handler of its own for this popup.
    // It runs last, when both flags already have the new value.
    _views.BoosterBuy.ShowStateChangedCallback.Connect(*this, [this](game::Popup&, bool, bool shown) {
        _timerManager.SetIsBoosterPopupShow(shown);
        Combo().SetIsBoosterPopupShow(shown);
        OnBoosterBuyPopupShowStateChanged(shown);
    });
    // The service is looked up only once live-ops is initialized. If it is not, or has no purchase
    // service, nothing is connected and play goes on without it.
    if (auto* purchases =
            game::LiveOpsSystem::IsInitialized() ? game::LiveOpsSystem::Find<game::PurchaseService>() : nullptr)
        purchases->OnStoreItemPurchased.Connect(
            *this, [this](const sdk::backend::StoreItem& item) { OnPurchaseServiceStoreItemPurchased(item); });
    _views.WinResult.ContinueButtonCallback.Connect(*this, [this] { OnWinContinueClicked(); });
    _views.WinHurryView.Hurried.Connect(*this, [this] { _views.WinResult.HideHurryHint(); });
    _views.WinResult.DoubleButtonCallback.Connect(*this, [this] { OnWinDoubleClicked(); });
    // Read from the inventory at each call, so the result screen gets the present quantity and not
    // one from wiring time.
    _views.WinResult.Balance = [this](game::GameItemType t) {
        GameManager* h = Hub();
        return h ? h->InventoryManager().GetItemQuantity(t) : 0;
    };
    _views.Revive.ActionCallback.Connect(*this, [this](game::GameItemType k) { OnReviveViewAction(k); });
    _views.Revive.CancelCallback.Connect(*this, [this] { OnReviveViewCancel(); });
    _views.Timer.TimeUp().ActionCallback.Connect(*this, [this](game::GameItemType k) { OnTimeUpAction(k); });
    _views.Timer.TimeUp().CancelCallback.Connect(*this, [this] { OnTimeUpCancel(); });
    _views.Timer.Offer().ExtendCallback.Connect(*this, [this](game::GameItemType k) { OnTimerStartExtend(k); });
    // Both sets are wired: which one is in play is decided at each level start.
    for (BoosterButton* button : _views.AllBoosterButtons()) {
        if (hub) {
            const auto& levels = hub->MainLevelManager();
            // Hint and TimeFreeze show their own unlock levels; a button of another kind gets 0.
            button->SetLockLevelText(button->ItemType() == game::GameItemType::Hint ? levels.HintUnlockLevel()
                                     : button->ItemType() == game::GameItemType::TimeFreeze
                                         ? levels.TimeFreezeUnlockLevel()
                                         : 0);
            button->SetQuantity(hub->InventoryManager().GetItemQuantity(button->ItemType()));
        }
        button->ClickedCallback.Connect(*this, [this, feedback](BoosterButton& b) {
            ResetHighlight();
            feedback();
            OnBoosterButtonClicked(b);
        });
        // The old and new states are dropped: the handler learns that some button changed, not
        // which one or how.
        button->StateChangedCallback.Connect(
            *this, [this](BoosterButton&, BoosterButtonState, BoosterButtonState) { OnBoosterButtonStateChanged(); });
    }
}

// Works without animation, through the immediate forms of show and hide, so nothing of the last
// level lingers. It first sets up the bars, toggle and boosters, then hides the overlays, and ends
// with input off, the board unlit and the booster buttons disabled.
void GameplayManager::ResetViewsForLevel(board::LevelCard& level) {
    GameManager* hub = Hub();
    _views.LevelText.SetText(GetLevelText());
    _views.CoinView.ImmediateShow();
    if (hub) _views.CoinView.ImmediateValue(hub->InventoryManager().GetItemQuantity(game::GameItemType::Coin));
    _views.ChancesViewRef.SetActive(true);
    _views.ChancesViewRef.SetImageCount(level.MaxLife());
    // Life() counts chances used, so the view shows what is left: a maximum of 3 with 1 used shows
    // 2. The floor at 0 keeps a count above the maximum from giving a negative number.
    _views.ChancesViewRef.SetValue(std::max(0, level.MaxLife() - level.Life()), false);
    // Goes with the toggle's focus and the background's tint below, which are set to true as well.
    // The three must agree, or the level opens showing one mode and playing the other.
    _isOpenMode = true;
    // A tint with alpha of 0.001 or less counts as not set and is passed as no override: alpha 0
    // gives nullopt, alpha 0.5 gives the level's colour. Both colours are in place before the tint
    // is applied.
    if (GameplayBackground* bg = Background()) {
        bg->SetInnocentBGColor(level.InnocentOverrideBGTint.a > 0.001f ? std::optional(level.InnocentOverrideBGTint)
                                                                       : std::nullopt);
        bg->SetCriminalBGColor(level.CriminalOverrideBGTint.a > 0.001f ? std::optional(level.CriminalOverrideBGTint)
                                                                       : std::nullopt);
        bg->ImmediateTint(true);
    }
    _views.SettingButton.GetButton().SetInteractable(true);
    _views.ToggleView.SetFocus(true);
    _views.ToggleView.SetScale(1);
    _views.ToggleView.SetOpenSprite(level.InnocentToggleSprite);
    _views.ToggleView.SetCaptureSprite(level.CriminalToggleSprite);
    _views.ToggleView.SetOpenText(level.InnocentToggleL10N.LocalizedValue());
    _views.ToggleView.SetCaptureText(level.CriminalToggleL10N.LocalizedValue());
    _views.ToggleView.SetActive(true);
    _views.SetBoosterViewActive(true);
    _views.HandleBoosterOnStart(hub && hub->IsAnyLevelUseTimer());
    // Asks for the buttons after HandleBoosterOnStart, so that it resets the set chosen for this
    // level. WireScene goes through both sets instead.
    for (BoosterButton* b : _views.BoosterButtons()) ResetBoosterButtonState(*b);
    // Outside the Main mode the level's difficulty is ignored and the bar takes the Normal theme.
    _views.TopBackground.ChangeTheme(Mode() == game::GameplayMode::Main ? level.Difficulty
                                                                        : game::LevelDifficulty::Normal);
    _views.WinResult.ImmediateHide();
    _views.WinResult.RefreshPiggyBankButton();
    _views.WinResult.SetWithOrWithoutRewardActive(true);
    _views.Revive.ImmediateHide();
    _views.Timer.TimeUp().ImmediateHide();
    // The revive and time-up views use the same revive placement for their banner offers.
    _views.Revive.BannerOffers.ActivateBanner(GetReviveBannerOfferPlacement());
    _views.Timer.TimeUp().BannerOffers.ActivateBanner(GetReviveBannerOfferPlacement());
    _views.EnergyPrompt.ImmediateHide();
    _views.CriminalBar.SetIcon(level.CriminalToggleSprite);
    UpdateCriminalCountText();
    // Follows this level's own timer flag, which must be settled before this method runs. The
    // boosters above go by whether any level uses a timer, so the two can differ.
    _views.UpdateTopBarView(_levelUsesTimer, hub && hub->IsWinWhenCriminalsFound());
    _views.SettingButton.SetActive(true);
    _views.SettingPopup.SetQuitLevelButtonInteractable(CanGoToMenu());
    _views.WinResult.SetDoubleButtonActive(CanDoubleReward());

    _input.SetInputEnabled(false);
    _views.SetBoardLit(false);  // until the intro ends and the board takes taps
    _views.SetHintArmedNoteShown(false);
    _views.ImmediateHideGroups();
    _views.IntroBar.ImmediateHide();
    _views.HardIntroBarView.ImmediateHide();
    _views.FocusView.ResetFocus();
    _witnessManager.ImmediateHideWitness();
    // Hidden, the witness would still peek in at the edge: it leaves the screen.
    _views.WitnessView.SetActive(false);
    _views.SettingPopup.ImmediateHide();
    _views.WinHurryView.End();
    _views.BoosterBuy.ImmediateHide();
    _views.HintUnlockedView.ImmediateHide();
    _views.FreezeUnlockedView.ImmediateHide();
    _views.FreezeEffectGO.ImmediateHide();
    _views.Panel.SetButtonInteractable(true);
    _views.Panel.SetIsTicking(true);
    _highlighter.SetIsTicking(true);
    ResetHighlight();
    // The buttons have their reset state but are switched off, and nothing later in this method
    // turns them on again.
    for (BoosterButton* b : _views.BoosterButtons()) b->SetComponentEnabled(false);
}

}  // namespace play
