/*
 * Runs an escape-room level on top of the common side-mode play. The constructor makes the
 * mechanism panel, hint button, rule book and toast under the view manager and wires their signals
 * to this controller. A tapped card then goes one of three ways: to its mechanism, to a lost life,
 * or on to the base class. Hints come from the current level and are paid for from the hub's
 * inventory, while attempts, rewards and progress are kept by the hub's case manager. The hub can
 * be absent, so it is fetched and tested at each use.
 */
#include "play/escape/gameplay_scout_case_manager.h"

#include <algorithm>

#include "board/l10n.h"
#include "board/level_card.h"
#include "board/slot_card.h"
#include "board/views/level_addons.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "play/booster_highlighter.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/scout_gameplay_addon.h"
#include "play/escape/scout_hint_views.h"
#include "play/escape/scout_mechanism_manager.h"
#include "play/escape/scout_win_effect.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_buy_popup.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "services/analytics/analytic_manager.h"

namespace play {

GameplayScoutCaseManager::GameplayScoutCaseManager(GameplaySceneParts parts)
    : GameplaySideModeManager(parts, "escape"),
      _mechanisms(parts.views.Add<ScoutMechanismManager>(&parts.audio)),
      _hintButton(parts.views.BotGroupView.Add<ScoutHintButton>()),
      _ruleBookButton(
          parts.views.BotGroupView.Add<ScaleShown>("RuleBookButton", engine::BottomLeft({40, 60}, {180, 180}))),
      _ruleBook(parts.views.Add<RuleBookBox>()),
      _toast(parts.views.Add<ToastView>()) {
    parts.views.ScoutWinSpawnPrefab = [] { return std::make_unique<ScoutWinSpawnEffect>(); };
    // The panel and the rule book lie over the hint and the toast.
    _mechanisms.SetAsLastSibling();
    // Moved last, so the open book also covers the mechanism panel.
    _ruleBook.SetAsLastSibling();
    auto& bookButton = _ruleBookButton.Add<ui::Button>("RuleBook", theme::IconButton, engine::Fill(), "📖");
    bookButton.GetLabel().SetFontSize(110);
    bookButton.Clicked.Connect(*this, [this] {
        if (game::GameManager* hub = Hub()) hub->TriggerButtonFeedback();
        OpenRuleBook();
    });
    _ruleBook.CloseCallback.Connect(*this, [this] {
        if (game::GameManager* hub = Hub()) hub->TriggerButtonFeedback();
        CloseRuleBook();
    });
    _ruleBook.ImmediateHide();
    _ruleBookButton.ImmediateHide();
    _hintButton.SetActive(false);
    JoinGameplayAddon(Add<ScoutGameplayAddon>(_ruleBookButton));
    // The highlight is reset before the click is handled. The handler accepts both idle states, so
    // it does not matter whether the button has already dropped its shine.
    _hintButton.ButtonClickedCallback.Connect(*this, [this](ScoutHintButton&) {
        Highlighter().ResetHighlight();
        if (game::GameManager* hub = Hub()) hub->TriggerButtonFeedback();
        OnScoutHintButtonClicked();
    });
    _hintButton.ButtonStateChangedCallback.Connect(
        *this, [this](ScoutHintButton& b, BoosterButtonState from, BoosterButtonState to) {
            OnScoutHintButttonStateChanged(b, from, to);
        });
    // The reminder shines an idle hint button, and lets it go again.
    Highlighter().HighlightChangedCallback.Connect(*this, [this](bool, bool on) {
        // Just the two idle states are swapped for each other, so the reminder cannot overwrite an
        // `Active` or `Disabled` button.
        if (!_hintButton.IsActiveSelf()) return;
        if (on && _hintButton.ButtonState() == BoosterButtonState::Idle)
            _hintButton.AnimateButtonState(BoosterButtonState::IdleHighlight, true);
        else if (!on && _hintButton.ButtonState() == BoosterButtonState::IdleHighlight)
            _hintButton.AnimateButtonState(BoosterButtonState::Idle, true);
    });
    if (game::GameManager* hub = Hub()) {
        // Fires for changes of other items too, hence the type test. The total is read again from
        // the inventory, as the item passed in need not hold it.
        hub->InventoryManager().ItemChangedCallback.Connect(*this, [this](const game::GameItem& item) {
            if (item.ItemType == _hintButton.ItemType)
                if (game::GameManager* h = Hub())
                    _hintButton.SetQuantityView(h->InventoryManager().GetItemQuantity(_hintButton.ItemType));
        });
    }
    _mechanisms.PopupCloseClickedCallback.Connect(*this, [this](board::Slot& slot, bool right, std::string text) {
        if (game::GameManager* hub = Hub()) hub->TriggerButtonFeedback();
        OnScoutMechanismPopupCloseClicked(slot, right, text);
    });
    auto feedback = [this] {
        if (game::GameManager* hub = Hub()) hub->TriggerButtonFeedback();
    };
    _mechanisms.CloseClickedCallback.Connect(*this, feedback);
    _mechanisms.CompleteClickedCallback.Connect(*this, feedback);
}

// Not a plain getter: each call adds an attempt and then reads the count, so the number includes
// the play now starting. Call it once a play. Without a hub the play counts as the first.
int GameplayScoutCaseManager::GetUpdatedLevelAttemptCount() {
    game::GameManager* hub = Hub();
    if (!hub) return 1;
    auto& cases = hub->ScoutCaseManager();
    cases.AddPlayAttemptCount();
    return cases.GetPlayAttemptCount();
}

std::string GameplayScoutCaseManager::GetLevelText() {
    board::LevelCard* level = CurrentLevel();
    return level ? level->LevelTitleL10N.LocalizedValue() : std::string();
}

std::string GameplayScoutCaseManager::GetAnalyticLevelName() {
    game::GameManager* hub = Hub();
    return hub ? std::to_string(hub->ScoutCaseManager().GetPlayAnalyticLevelNumber()) : "0";
}

void GameplayScoutCaseManager::SetLevelWinReward(board::Level& level) {
    if (game::GameManager* hub = Hub()) level.SetWinReward(hub->ScoutCaseManager().GetLevelReward());
}

// The outcome of the progress check is stored with the cases first, then the paid attempt is
// ended, as it also is after a fail for good.
void GameplayScoutCaseManager::RecordGameplayWin() {
    if (game::GameManager* hub = Hub()) {
        auto& cases = hub->ScoutCaseManager();
        cases.SetHasWonAndProgressed(cases.CheckToDoProgress());
        cases.EndPaidAttempt();
    }
}

void GameplayScoutCaseManager::HandleLevelFail() {
    if (game::GameManager* hub = Hub()) hub->ScoutCaseManager().EndPaidAttempt();
}

engine::Node* GameplayScoutCaseManager::GetGiveBoosterTargetTransform(game::GameItemType type) {
    if (type == game::GameItemType::Hint) return &_hintButton;
    return GameplayManager::GetGiveBoosterTargetTransform(type);
}

// Both special cases return early, so the base class never judges those taps. An open card with a
// mechanism brings up its panel, and a locked closed card costs a life. With no life left, or
// input disabled, a tap on a locked card falls through to the base class.
void GameplayScoutCaseManager::OnInputManagerClickSlot(board::Slot& slot) {
    board::LevelCard* level = CurrentLevel();
    if (level && !level->IsEnded() && !IsLevelEnding() && slot.IsOpened() && slot.IsScoutCard() &&
        slot.Mechanism() != board::MechanismType::None) {
        slot.AnimatePressAbort();
        _mechanisms.OpenMechanism(*level, slot);
        return;
    }
    // A locked card (a criminal of the case) opens only through a mechanism:
    // a tap costs its life but leaves it shut, or guessing the win card would
    // win the level.
    if (level && !level->IsEnded() && !IsLevelEnding() && slot.IsClosed() && slot.IsCriminal() && IsInputEnabled() &&
        level->Life() >= 1) {
        slot.AnimatePressAbort();
        // The life goes at once, but losing is decided after the animations. With one life left
        // the count drops to 0 here, the card plays its wrong move and the chances view follows,
        // and then the callback tests for the loss.
        level->AddLife(-1);
        auto seq = engine::Sequence(*this);
        seq.Append(slot.AnimateOpenWrong());
        seq.Join(ViewManager().ChancesViewRef.AnimateValue(level->GetUsedChanceCount()));
        seq.AppendCallback([this] {
            // Fetched again because the level may have changed or gone while the animations ran.
            // The status test keeps a level that was completed meanwhile from being completed a
            // second time.
            board::LevelCard* lv = CurrentLevel();
            if (lv && lv->CheckLose() && lv->CompleteStatus == game::LevelCompleteStatus::None)
                lv->CompleteLevel(false);
        });
        game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::Wrong);
        Highlighter().ImmediateHighlight();
        return;
    }
    GameplayManager::OnInputManagerClickSlot(slot);
}

// Closes what the last level left open, and raises the panel and then the book again in the
// constructor's order, so views added since then lie beneath them.
void GameplayScoutCaseManager::OnGameplayLevelStarted(board::LevelCard&, bool) {
    _mechanisms.HideAll();
    _mechanisms.SetAsLastSibling();
    _ruleBook.SetAsLastSibling();
    _ruleBook.ImmediateHide();
}

// Works out the state without applying it. A shown hint stays `Active` until its answer is
// cleared. After that the level is asked for another hint, so clearing one hint leads to `Idle` if
// a further one is possible and to `Disabled` if not.
BoosterButtonState GameplayScoutCaseManager::GetScoutHintStateAfterOpenSlot() const {
    board::LevelCard* level = CurrentLevel();
    if (!level) return BoosterButtonState::Disabled;
    if (_hintButton.ButtonState() == BoosterButtonState::Active && _hintButton.HintData() &&
        !_hintButton.HintData()->IsAnswerCleared(*level))
        return BoosterButtonState::Active;
    return level->GetPossibleScoutHintData() ? BoosterButtonState::Idle : BoosterButtonState::Disabled;
}

// The two moves run one after the other: the book starts to show when its button has finished
// hiding.
engine::Tween GameplayScoutCaseManager::OpenRuleBook() {
    auto seq = engine::Sequence(*this);
    seq.Append(_ruleBookButton.AnimateHide());
    seq.Append(_ruleBook.AnimateShow());
    return seq;
}

engine::Tween GameplayScoutCaseManager::CloseRuleBook() {
    auto seq = engine::Sequence(*this);
    seq.Append(_ruleBook.AnimateHide());
    seq.Append(_ruleBookButton.AnimateShow());
    return seq;
}

void GameplayScoutCaseManager::ShowToast(const std::string& text) { _toast.Show(text); }

// Nothing is spent until every test has passed. A disabled button explains itself, an empty stock
// opens the purchase popup, and a hint is taken from the inventory last.
void GameplayScoutCaseManager::OnScoutHintButtonClicked() {
    board::LevelCard* level = CurrentLevel();
    game::GameManager* hub = Hub();
    if (!level || !hub || level->IsEnded() || IsLevelEnding()) return;
    const BoosterButtonState state = _hintButton.ButtonState();
    if (state == BoosterButtonState::Disabled) {
        _hintButton.Shake();
        ShowToast(game::L10NString("UI/toast.no_hints_available", "No hints available!").LocalizedValue());
        return;
    }
    // While a hint is being shown a further tap ends here, so it cannot spend a second one.
    if (state != BoosterButtonState::Idle && state != BoosterButtonState::IdleHighlight) return;
    auto& inventory = hub->InventoryManager();
    if (inventory.GetItemQuantity(_hintButton.ItemType) <= 0) {
        // A clone, because the next call changes the option in place and the one handed out by
        // `GetBoosterPayOption` should stay as it is.
        game::CoinRVPayOption option = GetBoosterPayOption(_hintButton.ItemType).NewClone();
        game::CoinRVPayOptionExtension::OverrideNewEconomy(option, "buy_booster");
        ViewManager().BoosterBuy.SetupView(_hintButton.ItemType, option, hub->MainLevelManager().TimeFreezeDuration());
        ViewManager().BoosterBuy.BannerOffers.ActivateBanner(GetBuyBoosterBannerOfferPlacement(_hintButton.ItemType));
        // Raised before it is shown, so the popup lies over the mechanism panel and the rule book.
        ViewManager().BoosterBuy.SetAsLastSibling();
        ViewManager().BoosterBuy.AnimateShow();
        return;
    }
    const board::ScoutHintData* hint = level->GetPossibleScoutHintData();
    // Tested before the stock is touched: if the level has no hint to give after all, the tap
    // costs nothing.
    if (!hint) return;
    // The data is set before the state turns `Active`, since `GetScoutHintStateAfterOpenSlot`
    // relies on both, and a listener of the state change can already find the hint.
    _hintButton.SetActiveScoutHintData(hint);
    _hintButton.AnimateButtonState(BoosterButtonState::Active, true);
    inventory.AddItem(_hintButton.ItemType, -1);
    // The inventory takes a change of -1, while the spent list and the analytics take the amount
    // used, a positive 1.
    const game::GameItem spent(_hintButton.ItemType, 1);
    AddSpentItem(spent);
    hub->GetAnalyticManager().UseBooster(Mode(), GetAnalyticLevelName(), LevelAttemptCount(), spent, MissionPayload());
}

void GameplayScoutCaseManager::SetLevelWitness(board::LevelCard& level) { level.SetWitnessLimitCount(0); }

}  // namespace play
