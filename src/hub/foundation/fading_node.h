#pragma once
// A node that shows and hides by fading as a whole (the top bar's counters).
#include "engine/node.h"
#include "engine/tween.h"

namespace game {

/// Fades its own opacity, linearly, to 1 or 0; a new show or hide stops the
/// running one, and the immediate forms set the opacity at once.
class FadingNode : public engine::Node {
public:
    using engine::Node::Node;

    engine::Tween AnimateShow();
    void ImmediateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();

    float ShowDuration = 0.35f, HideDuration = 0.35f;

private:
    engine::Tween _showHideTween;
};

}  // namespace game
