/*
 * Dresses a level for the escape room when it starts and keeps the hint button in step with the
 * cards afterwards. Both hooks do nothing unless the controller is a GameplayScoutCaseManager,
 * because the hint button is reached through that cast. Card names are set once, at level start,
 * and not touched by later openings.
 */
#include "play/escape/scout_gameplay_addon.h"

#include "board/l10n.h"
#include "board/level_card.h"
#include "board/slot_card.h"
#include "board/views/level_addons.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "play/escape/gameplay_scout_case_manager.h"
#include "play/escape/scout_hint_views.h"
#include "play/gameplay_view_manager.h"
#include "play/views/input_toggle_view.h"

namespace play {

void ScoutGameplayAddon::OnLevelStarted(GameplayManager& gm, bool) {
    auto* scout = dynamic_cast<GameplayScoutCaseManager*>(&gm);
    board::LevelCard* level = gm.CurrentLevel();
    if (!scout || !level) return;
    auto& views = gm.ViewManager();
    views.ToggleView.SetActive(false);
    views.SetBoosterViewActive(false);
    ScoutHintButton& hint = scout->HintButton();
    hint.SetActive(!level->ScoutHints.empty());
    // The button keeps a bare pointer to its hint, so one left from the level before is dropped
    // before the new state is set.
    hint.SetActiveScoutHintData(nullptr);
    if (game::GameManager* hub = game::GameManager::Instance())
        hint.SetQuantityView(hub->InventoryManager().GetItemQuantity(hint.ItemType));
    if (!level->ScoutHints.empty())
        hint.SetButtonState(level->GetPossibleScoutHintData() ? BoosterButtonState::Idle : BoosterButtonState::Disabled,
                            true);
    if (level->FindAddon<board::TutorialCardLevelAddon>())
        _ruleBookButton.ImmediateHide();
    else
        _ruleBookButton.ImmediateShow();
    RenameCards(*level);
}

void ScoutGameplayAddon::OnAnimateOpenSlot(GameplayManager& gm, board::Slot&, bool) {
    auto* scout = dynamic_cast<GameplayScoutCaseManager*>(&gm);
    if (!scout) return;
    // The card is already marked open: the hint button follows at once.
    ScoutHintButton& hint = scout->HintButton();
    if (!hint.IsActiveSelf()) return;
    const BoosterButtonState next = scout->GetScoutHintStateAfterOpenSlot();
    // An unchanged state is skipped: animating it would restart the look and send the state
    // callback for nothing.
    if (next != hint.ButtonState()) hint.AnimateButtonState(next, true);
}

void ScoutGameplayAddon::RenameCards(board::LevelCard& level) {
    for (board::Slot* slot : level.GetSlots()) {
        auto* card = dynamic_cast<board::SlotCard*>(slot);
        if (!card || slot->GetState() == board::SlotState::Empty) continue;
        if (slot->IsCriminal()) {
            // Without a template repo a criminal keeps the name it already has.
            if (const board::LevelTemplateTextRepo* repo = level.Content().Templates)
                card->SetPersonName(repo->GetScoutCriminalNameL10N().LocalizedValue());
        } else {
            // The key is the slot's clue key plus ".card_name", and the present name goes in as
            // the default text.
            card->SetPersonName(
                game::L10NString(board::ClueKey(level.GetName(), slot->SlotId()) + ".card_name", card->GetPersonName())
                    .LocalizedValue());
        }
    }
}

}  // namespace play
