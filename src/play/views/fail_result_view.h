#pragma once
// A plain fail screen: the case is lost, and the player goes home or tries
// the level again. It fades in and out as a whole.
#include <optional>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/audio_manager.h"

namespace game {
class DialogFrame;
}

namespace play {

/// The fail screen. The node is its fade group: hidden, it is transparent,
/// lets touches through and its buttons do not react. Its owner decides what
/// the two callbacks do; a callback may hide or destroy the view.
class FailResultView : public engine::Node {
public:
    explicit FailResultView(const engine::Layout& layout = engine::Fill());

    /// Completes any running fade, switches touches and buttons on, makes the
    /// home button pressable again, plays the show sound when one is set and
    /// fades in over `ShowDuration`.
    engine::Tween AnimateShow();
    /// Switches touches and buttons off and fades out over `HideDuration`.
    engine::Tween AnimateHide();
    /// Stops a running fade where it stands and hides everything at once.
    void ImmediateHide();

    void SetHomeButtonActive(bool value);
    void SetRetryButtonActive(bool value);
    void SetHomeButtonInteractable(bool value);
    /// The clip played as the screen shows; none by default.
    void SetShowSound(std::optional<game::AudioClipType> clip) { _showSound = clip; }

    ui::Button& HomeButton() { return _home; }
    ui::Button& RetryButton() { return _retry; }
    bool IsShown() const { return GetBlocksTouches(); }

    float ShowDuration = 0.35f;
    float HideDuration = 0.35f;

    engine::Signal<> HomeButtonCallback;
    engine::Signal<> RetryButtonCallback;

private:
    void SetGroup(bool on);
    // The two buttons share the bottom row; alone, one sits in its middle.
    void ArrangeButtons();
    ui::Image& _shade;
    game::DialogFrame& _frame;
    ui::Label& _text;
    ui::Button& _home;
    ui::Button& _retry;
    std::optional<game::AudioClipType> _showSound;
    engine::Tween _tween;
};

}  // namespace play
