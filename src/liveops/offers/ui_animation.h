#pragma once
// The small motion framework of the offer views: a motion played on a target
// that calls back once it is done, and the call that plays an optional motion
// or, when there is none, calls back at once. The popups' zoom-in lives here.
#include <functional>
#include <memory>

#include "engine/node.h"
#include "engine/tween.h"

namespace game {

/// A motion of a target. `Animate` calls `onCompleted` (when given) once, at
/// the end; the motion's tweens are owned by the target, so a target that
/// goes away takes them along and the completion never runs.
template <class T>
class UIAnimation {
public:
    virtual ~UIAnimation() = default;
    virtual void Animate(T& target, std::function<void()> onCompleted) = 0;
};

namespace AnimationExtensions {
/// Plays `animation` on `target`, or completes at once when there is none.
template <class T>
void AnimateOrComplete(UIAnimation<T>* animation, T& target, std::function<void()> onCompleted) {
    if (animation)
        animation->Animate(target, std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}
}  // namespace AnimationExtensions

/// A popup's arrival: it stands a little large, and after a moment settles to
/// its size with a slight overshoot.
class PopupAppearZoomIn : public UIAnimation<engine::Node> {
public:
    engine::Vec2 InitialScale{1.05f, 1.05f};
    float ZoomTime = 0.2f;
    engine::Ease Easing = engine::Ease::OutBack;
    static constexpr float StartDelay = 0.03f;

    void Animate(engine::Node& target, std::function<void()> onCompleted) override {
        target.SetScale(InitialScale);
        auto seq = engine::Sequence(target);
        seq.AppendInterval(StartDelay);
        seq.Append(engine::tween::Scale(target, engine::Vec2{1, 1}, ZoomTime).From(InitialScale).Eased(Easing));
        if (onCompleted) seq.AppendCallback(std::move(onCompleted));
    }
};

}  // namespace game
