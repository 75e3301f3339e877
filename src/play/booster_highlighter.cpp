/*
 * Counts _waitTick down to the highlight, then stands still until ResetHighlight refills it from
 * WaitDuration.
 */
#include "play/booster_highlighter.h"

#include <algorithm>

namespace play {

void BoosterHighlighter::ResetHighlight() {
    const bool old = _isHighlighting;
    _isHighlighting = false;
    _waitTick = WaitDuration;
    HighlightChangedCallback.Emit(old, false);
}

// Taking the minimum can only shorten the wait: 8 s becomes 0.3, while 0.1 stays.
void BoosterHighlighter::ImmediateHighlight() { _waitTick = std::min(_waitTick, 0.3f); }

void BoosterHighlighter::Update(float dt) {
    if (!_isTicking || _isHighlighting) return;
    if (_waitTick <= 0) {
        _isHighlighting = true;
        HighlightChangedCallback.Emit(false, true);
    }
    _waitTick -= dt;
}

}  // namespace play
