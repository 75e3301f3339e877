/*
 * Builds a popup that asks the player to confirm giving up at the cost of one energy. The action
 * button only reports the click and leaves hiding to others, while the close button is wired to
 * hide the popup first. AnimateShowPrompt stores the extra action for this showing before it
 * starts the show animation.
 */
#include "play/views/energy_use_prompt.h"

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace play {

EnergyUsePrompt::EnergyUsePrompt()
    : Popup("EnergyUsePrompt"),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 820}),
                                    game::L10NString("UI/energy.use_title", "Give up?").LocalizedValue())),
      _action(_frame.Content().Add<ui::Button>(
          "GiveUp", theme::RedButton, engine::Top(480, {620, 140}),
          game::L10NString("UI/energy.use_action", "Give up  -1 \u26A1").LocalizedValue())) {
    SetContentPanel(_frame);
    auto& content = _frame.Content();
    content.Add<ui::Image>("Energy", engine::Sprite::Emoji("\u26A1"), engine::Top(20, {200, 200}))
        .SetRaycastTarget(false);
    content.Add<ui::Label>(
        "Text", theme::Body, engine::Top(250, {700, 180}),
        game::L10NString("UI/energy.use_desc", "Leaving the case now costs one energy.").LocalizedValue());
    _action.Clicked.Connect(*this, [this] {
        ActionCallback.Emit();
        // Runs after the signal's listeners and may be empty. It stays stored after a click, so
        // further clicks run it again until the next AnimateShowPrompt replaces it.
        if (_extraAction) _extraAction();
    });
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseCallback);
}

engine::Tween EnergyUsePrompt::AnimateShowPrompt(std::function<void()> extraAction, std::function<void()> onHide) {
    _extraAction = std::move(extraAction);
    // Undoes a SetButtonInteractable(false) left from an earlier showing, which would otherwise
    // leave both buttons dead.
    SetButtonInteractable(true);
    return AnimateShow(std::move(onHide));
}

void EnergyUsePrompt::SetButtonInteractable(bool value) {
    _action.SetInteractable(value);
    _frame.GetCloseButton()->SetInteractable(value);
}

}  // namespace play
