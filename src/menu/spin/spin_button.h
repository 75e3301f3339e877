#pragma once
// The spin wheel's side button on the home screen: the wins toward the next
// spin as a small bar, and a speech balloon with the wins still needed.
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "menu/home/side_button.h"

namespace game {

class ProgressPill;
class GameSpinManager;

/// A button on the right rail that slides as every side button does
/// (`SideButton`). Its owner links the press.
class SpinButton : public SideButton {
public:
    static constexpr const char* BarValueFormat = "<color=#FFFF00>{0}</color>/{1}";
    static constexpr float BalloonShowDuration = 4;

    SpinButton();
    /// Pops the balloon in, holds it `BalloonShowDuration`, pops it out.
    engine::Tween AnimateShowBalloon();
    void AnimateHideBalloon();
    void ImmediateHideBalloon();
    /// "Win {0} more levels".
    void SetBalloonText(int count);
    /// The bar from the spin service's progress; does nothing without it.
    void UpdateViewByCurrentData(GameSpinManager* spin);
    void SetBarPct(float fraction);
    void SetBarText(int value, int target);
    void SetButtonInteractable(bool value);
    ui::Button& GetButton() { return _button; }
    engine::Node& Balloon() { return _balloon; }

    engine::Signal<> ButtonClickedCallback;

private:
    ui::Button& _button;
    ProgressPill& _bar;
    engine::Node& _balloon;
    ui::Label& _balloonText;
    engine::Tween _balloonTween;
};

}  // namespace game
