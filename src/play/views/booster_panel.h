#pragma once
// Where the boosters live on timed levels: a folding panel at the right edge
// that slides in when its button is tapped and out again by itself.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {
class IconButton;
}

namespace play {

class BoosterButton;

/// The panel's opener: shows and hides by scale, twitches while highlighting.
/// Every show or hide first stops the running tween where it stands.
class BoosterPanelButton : public engine::Node {
public:
    BoosterPanelButton();
    engine::Tween AnimateShow();
    void ImmediateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();
    /// Starts or stops the twitch that points at the boosters.
    void SetIsHighlighting(bool value);
    bool IsHighlighting() const { return _isHighlighting; }
    ui::Button& GetButton();
    engine::Signal<> ButtonClickedCallback;

    float ShowDuration = 0.3f, HideDuration = 0.3f;

private:
    game::IconButton& _icon;
    engine::Tween _tween, _twitch;
    bool _isHighlighting = false;
};

/// A column of booster buttons with a close button on top. While shown and
/// ticking, it counts `AutoHideDuration` down and then raises
/// `AutoHideCallback` every frame until its owner hides it; a touch held on
/// the panel holds the count at its start.
class BoosterPanel : public engine::Node {
public:
    BoosterPanel();
    const std::vector<BoosterButton*>& BoosterButtons() const { return _buttons; }
    engine::Tween AnimateShow();
    void ImmediateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();
    void ResetAutoHideTick() { _autoHideTick = AutoHideDuration; }
    void SetIsTicking(bool value) { _isTicking = value; }
    bool IsTicking() const { return _isTicking; }
    /// The close button takes taps or not.
    void SetButtonInteractable(bool value);
    bool IsShow() const { return _isShow; }
    ui::Button& CloseButton() { return _close; }
    void Update(float dt) override;

    engine::Signal<> ButtonClickedCallback;
    engine::Signal<> AutoHideCallback;

    float AutoHideDuration = 8;
    float ShowDuration = 0.3f, ShowX = 0;
    float HideDuration = 0.3f, HideX = 220;

private:
    bool IsUnderATouch() const;
    ui::Image& _back;
    ui::Button& _close;
    mutable std::vector<engine::Node*> _hits;
    std::vector<BoosterButton*> _buttons;
    engine::Tween _tween;
    float _autoHideTick = 8;
    bool _isShow = false, _isTicking = true;
};

}  // namespace play
