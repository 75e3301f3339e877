/*
 * Each show or hide kills the stored tween first, since a fade still running would go on changing
 * the opacity, and stores any new one for the next call to stop.
 */
#include "hub/foundation/fading_node.h"

namespace game {

engine::Tween FadingNode::AnimateShow() {
    _showHideTween.Kill();
    return _showHideTween = engine::tween::Fade(*this, 1, ShowDuration).Eased(engine::Ease::Linear);
}

void FadingNode::ImmediateShow() {
    _showHideTween.Kill();
    SetOpacity(1);
}

engine::Tween FadingNode::AnimateHide() {
    _showHideTween.Kill();
    return _showHideTween = engine::tween::Fade(*this, 0, HideDuration).Eased(engine::Ease::Linear);
}

void FadingNode::ImmediateHide() {
    _showHideTween.Kill();
    SetOpacity(0);
}

}  // namespace game
