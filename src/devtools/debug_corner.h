#pragma once
// The touch way into the debug options panel: a small bug in the top-left
// corner of every scene, and a long press there. The bug sits in the strip
// every screen leaves free at its very corner; the press may start anywhere
// in a finger-sized square around it, over whatever the screen has there,
// because a tap still goes through to that: only a hold opens the panel.
#include "devtools/corner_hold.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"

namespace game {

/// The corner. While a hold runs, a ring fills round a larger bug so the
/// tester sees it coming; when it completes `HeldCallback` fires (its
/// handler may open or close the panel). It takes no touch of its own.
class DebugCorner : public engine::Node {
public:
    /// The square a hold may start in, and the bug drawn at rest, in canvas pixels.
    static constexpr float Zone = 150, BugSize = 28;

    DebugCorner();
    void Update(float dt) override;

    /// Raised in the frame a hold completes.
    engine::Signal<> HeldCallback;

private:
    bool InCorner(engine::Vec2 screen) const;

    CornerHold _hold;
    ui::Image& _bug;
    ui::Image& _ring;
    ui::Image& _bigBug;
};

}  // namespace game
