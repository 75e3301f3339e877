#pragma once
// The combo's two views: the "3X COMBO" text that rises from a card, and the
// counter under the top bar with the step's time.
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {
class ProgressPill;
}

namespace play {

/// One rising text; pooled by the view manager (an inactive one is free).
class ComboFloatingText : public engine::Node {
public:
    ComboFloatingText();
    /// At a world position; `instant` skips the show delay.
    void Show(engine::Vec2 world, int count, bool instant);
    void Hide();
    float DelayShowInSec = 1, AnimationDuration = 1, AnimationDistanceY = 50;
    engine::Vec2 ShowPositionOffset{0, 100};

private:
    ui::Label& _count;
    ui::Label& _word;
    ui::Image& _ray;
    engine::Tween _move, _fade;
};

/// The running count and, in the timer variant, the step's time left.
class ComboCounterFloatingBar : public engine::Node {
public:
    explicit ComboCounterFloatingBar(const engine::Layout& layout);
    void Show(int count, bool useTimer);
    void Hide();
    void UpdateTimerBar(float value);

private:
    ui::Label& _count;
    game::ProgressPill& _timerBar;
    engine::Tween _running;
};

}  // namespace play
