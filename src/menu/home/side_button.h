#pragma once
// The node every home-screen side button is built on: its place on its rail
// and its slide in and out, written once for all of them.
#include <string>

#include "engine/node.h"
#include "engine/tween.h"
#include "menu/home/home_entries.h"

namespace game {

/// A 200 x 200 side button on a rail, `y` above its slot's middle. It
/// starts off the rail's edge (or already in, when `shown`) and moves only
/// with `SideButtonSlide`: a new slide ends the one under way.
class SideButton : public engine::Node {
public:
    SideButton(std::string name, HomeRail rail, float y, bool shown = false);

    void ImmediateShow();
    void ImmediateHide();
    engine::Tween AnimateShow();
    engine::Tween AnimateHide();
    /// On its rail and in at once, or switched off and out: an off button
    /// gives its place on the rail back.
    void SetPresent(bool present);
    /// Slides in from off the edge, wherever it stood.
    engine::Tween AnimateEntrance();
    /// Whether it was last sent in (and not out).
    bool IsShown() const { return _shown; }
    bool IsSliding() const { return _slide.IsPlaying(); }

private:
    HomeRail _rail;
    bool _shown;
    engine::Tween _slide;
};

}  // namespace game
