#pragma once
// The base of every dialog: one contract for showing and hiding, animated or
// at once, with hooks before showing and hiding, a one-shot on-hide callback
// and a show-state signal for owners (popup queues, panels).
#include <functional>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {

/// A dialog. The node itself is the fade group: hidden, it is transparent,
/// lets touches through and its controls do not react; shown, a dim shade
/// behind the panel catches every touch. The node stays active for the life of
/// its screen: owners hide it at once when the screen opens and then show and
/// hide it through this contract.
///
/// Every show or hide first reports (popup, was shown, is shown) through
/// `ShowStateChangedCallback` (also when nothing changes), then completes the
/// running animation. The on-hide callback belongs to the latest show: an
/// animated hide takes it out and calls it once; an immediate hide calls it
/// and keeps it. Callbacks run with the popup in a consistent state and may
/// show or hide it again.
class Popup : public engine::Node {
public:
    enum class AnimType { ScaleUp = 0, ScaleDown = 1, Fade = 2 };

    explicit Popup(std::string name, const engine::Layout& layout = engine::Fill());

    bool IsShow() const { return _isShow; }
    virtual engine::Tween AnimateShow(std::function<void()> onHide = {});
    virtual void ImmediateShow(std::function<void()> onHide = {});
    virtual engine::Tween AnimateHide();
    virtual void ImmediateHide();
    /// Sets the flag and reports it, with no visual change.
    void SetIsShow(bool value);

    void SetShowAnimType(AnimType type) { _showAnimType = type; }
    /// When set, showing plays its state "Show" instead of a built-in animation.
    void SetShowAnimator(ui::Animator* animator) { _showAnimator = animator; }
    /// The panel that the show animations scale (the whole dialog by default).
    void SetContentPanel(engine::Node& panel) { _contentPanel = &panel; }
    engine::Node& GetContentPanel() { return *_contentPanel; }
    /// True from an animated show until its animation ends (a dialog whose
    /// show runs longer holds it with `HoldTapsUntilEnd`). Pay buttons take
    /// no press meanwhile.
    bool IsShowing() const { return _showing; }
    /// Real seconds since the latest animated show began; very large after
    /// an immediate show, which asks the player to wait for nothing.
    double SecondsSinceShowBegan() const;
    /// The running show or hide animation, if any.
    const engine::Tween& GetShowHideTween() const { return _showHideTween; }

    /// (popup, was shown, is shown).
    engine::Signal<Popup&, bool, bool> ShowStateChangedCallback;

protected:
    virtual void OnPopupPreshow() {}
    virtual void OnPopupPrehide() {}
    /// Keeps `IsShowing` true until `show` (a sequence this dialog owns) ends.
    void HoldTapsUntilEnd(engine::Tween& show);
    /// Switches touches and controls of the whole dialog.
    void SetPopupInteractive(bool on);
    /// A tap on `button` hides the dialog (animated) and then raises
    /// `callback`. A null button (a frame made without one) connects nothing.
    void HideThenRaiseOnClick(ui::Button* button, engine::Signal<>& callback);

private:
    void RecordState(bool show);
    void StopAnimation();

    ui::Image& _shade;
    engine::Node* _contentPanel = this;
    AnimType _showAnimType = AnimType::ScaleUp;
    ui::Animator* _showAnimator = nullptr;
    bool _isShow = false;
    bool _showing = false;
    double _showBeganAt = -1e9;
    int _showSerial = 0;
    engine::Tween _showHideTween;
    std::function<void()> _onHide;
};

}  // namespace game
