#pragma once
// A popup's part that flies between its place in the popup and the place of
// its counterpart on the level screen: the chances strip of the revive offer,
// the clock of the time-up offer.
#include "engine/math.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace game {
class Popup;
}

namespace play {

/// `home` is the part's own anchored position in the popup; `from` is the
/// level screen's node it stands for (none: the part stays home). The part
/// starts where `from` stands on screen and at its on-screen width, and the
/// popup's panel must stand at full size while the start is measured. In
/// flight the part does not fade with its popup and draws above it.
struct FlyHome {
    /// Puts the part on `from` and returns its flight home.
    static engine::Tween In(engine::Node& part, const engine::Node* from, engine::Vec2 home, float duration);
    /// The flight from home back onto `from`; `Land` puts the part home again.
    static engine::Tween Out(engine::Node& part, const engine::Node* from, engine::Vec2 home, float duration);
    static void Land(engine::Node& part, engine::Vec2 home);
    /// The offer's end: the flight back onto `from` while `popup` hides, and
    /// the landing home once both are done. The popup owns the sequence.
    static engine::Tween Return(game::Popup& popup, engine::Node& part, const engine::Node* from, engine::Vec2 home,
                                float duration);
    /// The part's throb while its offer waits for an answer; the caller kills it.
    static engine::Tween Pulse(engine::Node& part);
};

}  // namespace play
