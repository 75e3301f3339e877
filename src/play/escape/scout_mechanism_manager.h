#pragma once
// The mechanism panel of an escape-room level: the puzzle behind an opened
// card, with a title, a description and a complete button, and the result
// popup with the card's right or wrong text.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/popup.h"

namespace board {
class Level;
class Slot;
}  // namespace board
namespace game {
class AudioManager;
class DialogFrame;
}  // namespace game

namespace play {

class BaseMechanismSystem;

/// Holds at most one live mechanism. `PopupCloseClickedCallback` hands the
/// result (card, right, text shown) to the level play after the panel has
/// hidden itself; listeners may open another mechanism or end the level.
class ScoutMechanismManager : public game::Popup {
public:
    explicit ScoutMechanismManager(game::AudioManager* audio);

    void OpenMechanism(board::Level& level, board::Slot& slot);
    void HideAll();
    void OnCompleteButtonClicked();
    void OnPopupCloseButtonClicked();
    void OnCloseButtonClicked();
    bool GetActiveMechanismResult() const;
    BaseMechanismSystem* ActiveMechanism() const { return _activeMechanismSystem.Get(); }
    bool IsResultShown() const;
    ui::Button& CompleteButton() { return _completeButton; }
    ui::Button& PopupCloseButton() { return _popupCloseButton; }
    ui::Button& CloseButton();

    engine::Signal<> CloseClickedCallback;
    engine::Signal<> CompleteClickedCallback;
    engine::Signal<board::Slot&, bool, std::string> PopupCloseClickedCallback;

private:
    void OnActiveMechanismEnd();
    void ShowPopup(const std::string& title, const std::string& text);

    game::AudioManager* _audio;
    game::DialogFrame& _frame;
    ui::Label& _description;
    engine::Node& _mechanismParent;
    ui::Button& _completeButton;
    game::Popup& _popup;
    game::DialogFrame& _popupFrame;
    ui::Label& _popupText;
    ui::Button& _popupCloseButton;
    engine::Ref<board::Slot> _activeSlot;
    engine::Ref<BaseMechanismSystem> _activeMechanismSystem;
};

}  // namespace play
