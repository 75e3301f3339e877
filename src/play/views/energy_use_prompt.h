#pragma once
// The question before a main level is failed for good while energy is in
// use: failing costs one energy.
#include <functional>

#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/popup.h"

namespace game {
class DialogFrame;
}

namespace play {

/// The action button raises `ActionCallback` and the stored extra action; it
/// does not hide the prompt. The close button hides it, then raises `CloseCallback`.
class EnergyUsePrompt : public game::Popup {
public:
    EnergyUsePrompt();
    engine::Tween AnimateShowPrompt(std::function<void()> extraAction, std::function<void()> onHide);
    void SetButtonInteractable(bool value);
    ui::Button& ActionButton() { return _action; }
    engine::Signal<> ActionCallback, CloseCallback;

private:
    game::DialogFrame& _frame;
    ui::Button& _action;
    std::function<void()> _extraAction;
};

}  // namespace play
