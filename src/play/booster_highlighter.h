#pragma once
// After a while without a touch, or right after a wrong card, the booster
// buttons shine to remind the player of them.
#include "engine/node.h"
#include "engine/signal.h"

namespace play {

/// Counts calm time while ticking; reports (old, new) on every change and on
/// every reset.
class BoosterHighlighter : public engine::Node {
public:
    BoosterHighlighter() : Node("BoosterHighlighter") {}
    void SetIsTicking(bool value) { _isTicking = value; }
    void ResetHighlight();
    /// The highlight comes at most 0.3 s from now.
    void ImmediateHighlight();
    bool IsHighlighting() const { return _isHighlighting; }
    void Update(float dt) override;

    float WaitDuration = 10;
    engine::Signal<bool, bool> HighlightChangedCallback;

private:
    float _waitTick = 10;
    bool _isHighlighting = false, _isTicking = true;
};

}  // namespace play
