#pragma once
// The escape room's own interface on the level-play screen: the hint button
// with its balloon, the rule book (with its ruler) and its button, and a
// short toast.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "play/views/hud_parts.h"

namespace board {
struct ScoutHintData;
}

namespace play {

/// Spends a Hint item to show the first hint whose cards are open, in a
/// balloon, until the cards it points to are open too. States as the
/// booster buttons: Disabled (nothing to give), Idle, Active (a hint shown).
class ScoutHintButton : public engine::Node {
public:
    ScoutHintButton();
    void SetQuantityView(int count);
    void SetActiveScoutHintData(const board::ScoutHintData* hint);
    const board::ScoutHintData* HintData() const { return _hint; }
    BoosterButtonState ButtonState() const { return _state; }
    void SetButtonState(BoosterButtonState state, bool withCallback);
    engine::Tween AnimateButtonState(BoosterButtonState state, bool withCallback);
    engine::Tween Shake();
    void SetInteractable(bool value);
    ui::Button& IdleButton() { return _button; }
    game::GameItemType ItemType = game::GameItemType::Hint;

    engine::Signal<ScoutHintButton&> ButtonClickedCallback;
    engine::Signal<ScoutHintButton&, BoosterButtonState, BoosterButtonState> ButtonStateChangedCallback;

private:
    void ApplyLook();
    ui::Button& _button;
    ui::Image& _qtyBadge;
    ui::Label& _qtyText;
    ui::Image& _buyBadge;
    engine::Node& _balloon;
    ui::Label& _balloonText;
    ui::Image& _clearedBox;
    BoosterButtonState _state = BoosterButtonState::None;
    const board::ScoutHintData* _hint = nullptr;
    engine::Tween _anim, _pulse;
};

/// Shows and hides itself by scale: the rule book's button and box share it.
class ScaleShown : public engine::Node {
public:
    using Node::Node;
    engine::Tween AnimateShow();
    engine::Tween AnimateHide();
    void ImmediateShow();
    void ImmediateHide();
};

/// The rule book: how the escape room is played, and a ruler to measure with.
class RuleBookBox : public ScaleShown {
public:
    RuleBookBox();
    engine::Signal<> CloseCallback;
    void OnRulerBtnClicked();
    void OnRulerBtnClose();

private:
    ui::Button& _rulerButton;
    engine::Node& _ruler;
};

/// A short message over the board that fades by itself.
class ToastView : public engine::Node {
public:
    ToastView();
    void Show(const std::string& text);

private:
    ui::Label& _label;
    engine::Tween _anim;
};

}  // namespace play
