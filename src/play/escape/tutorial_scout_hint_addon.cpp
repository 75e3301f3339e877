/*
 * Ties the hint button to the level's tutorial through two signals: a step's start sets the button
 * by the step's name, and a step's finish turns it on.
 */
#include "play/escape/tutorial_scout_hint_addon.h"

#include <algorithm>

#include "board/level.h"
#include "board/views/level_addons.h"
#include "engine/ui/button.h"
#include "play/escape/gameplay_scout_case_manager.h"
#include "play/escape/scout_hint_views.h"

namespace play {

void TutorialScout2HintAddon::OnGameplayAndLevelCreated(GameplayManager* controller, board::Level& level) {
    BaseLevelAddon::OnGameplayAndLevelCreated(controller, level);
    auto* escape = dynamic_cast<GameplayScoutCaseManager*>(controller);
    auto* tutorial = level.FindAddon<board::TutorialCardLevelAddon>();
    // Without an escape-room controller or a tutorial nothing is connected, and the button is left
    // alone.
    if (!escape || !tutorial) return;
    // The handlers may outlive the button, so they hold a Ref and test it on each signal.
    engine::Ref<ScoutHintButton> button(escape->HintButton());
    tutorial->StepStartedCallback.Connect(*this, [this, button](const board::TutorialStep& step) {
        if (ScoutHintButton* b = button.Get())
            b->SetInteractable(std::find(DisableHintStepNames.begin(), DisableHintStepNames.end(), step.StepName) ==
                               DisableHintStepNames.end());
    });
    tutorial->StepFinishedCallback.Connect(*this, [button](const board::TutorialStep&) {
        if (ScoutHintButton* b = button.Get()) b->SetInteractable(true);
    });
}

}  // namespace play
