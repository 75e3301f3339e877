/*
 * Pins a button to the left or right edge and slides it in and out, with `_shown` holding the last
 * direction asked for, even while the slide is still running.
 */
#include "menu/home/side_button.h"

#include <utility>

namespace game {

namespace {
engine::Layout RailLayout(HomeRail rail, float y, bool shown) {
    // Both anchors sit on the screen edge, so the x from `SideButtonSlide` is an offset from that
    // edge whatever the window's width.
    const float x = rail == HomeRail::Left ? 0.f : 1.f;
    return engine::Layout{{x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {SideButtonSlide::AnchoredX(rail, shown), y}, {200, 200}};
}
}  // namespace

SideButton::SideButton(std::string name, HomeRail rail, float y, bool shown)
    : Node(std::move(name), RailLayout(rail, y, shown)), _rail(rail), _shown(shown) {}

void SideButton::ImmediateShow() {
    _shown = true;
    SideButtonSlide::Place(*this, _rail, true);
}

void SideButton::ImmediateHide() {
    _shown = false;
    SideButtonSlide::Place(*this, _rail, false);
}

engine::Tween SideButton::AnimateShow() {
    _shown = true;
    // The old slide ends first; two live tweens would both write the button's position.
    _slide.Kill();
    return _slide = SideButtonSlide::Show(*this, _rail);
}

engine::Tween SideButton::AnimateHide() {
    _shown = false;
    _slide.Kill();
    return _slide = SideButtonSlide::Hide(*this, _rail);
}

void SideButton::SetPresent(bool present) {
    SetActive(present);
    if (present)
        ImmediateShow();
    else
        ImmediateHide();
}

engine::Tween SideButton::AnimateEntrance() {
    ImmediateHide();
    return AnimateShow();
}

}  // namespace game
