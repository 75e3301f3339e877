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
    /// Gives way to a newer text: its own animation stops and it fades out
    /// at once, so two counts never stand in one place.
    void GiveWay();
    float DelayShowInSec = 1, AnimationDuration = 1, AnimationDistanceY = 50;
    engine::Vec2 ShowPositionOffset{0, 100};

private:
    ui::Label& _textComboCount;
    ui::Label& _textCombo;
    ui::Image& _ray;
    engine::Tween _move, _fade;
};

/// The running count and, in the timer variant, the step's time left.
/// It stands in the place of another view (the level's title), which fades
/// out while the counter shows and back when it hides, so the two never
/// print over one another.
class ComboCounterFloatingBar : public engine::Node {
public:
    ComboCounterFloatingBar(const engine::Layout& layout, engine::Node* stand_in_for = nullptr);
    void Show(int count, bool useTimer);
    void Hide();
    void UpdateTimerBar(float value);

private:
    void FadeCovered(float to);

    ui::Label& _textComboCount;
    game::ProgressPill& _timerBar;
    engine::Ref<engine::Node> _covered;
    engine::Tween _running, _coveredFade;
};

}  // namespace play
