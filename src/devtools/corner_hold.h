#pragma once
// The debug corner's long press, apart from any screen: which touch is held
// in the corner, how far along its hold is, and the frame it completes. A tap
// there is never a hold, so it still reaches what lies under the corner.
#include <vector>

#include "engine/input.h"

namespace game {

/// One touch of a frame as the corner sees it.
struct CornerTouch {
    int id = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    bool inCorner = false;
};

/// Follows the one touch that began in the corner while it stays there,
/// alone on the screen. Fed every frame with all the frame's touches and the
/// real seconds it lasted; a hold completes once, after `HoldSeconds`.
class CornerHold {
public:
    static constexpr float HoldSeconds = 0.8f;

    /// True in the frame the hold completes, and only then.
    bool Step(const std::vector<CornerTouch>& touches, float seconds);
    /// 0 with no hold under way, up to 1 as it completes; 0 again once it has.
    float Progress() const;
    bool IsHolding() const { return _id >= 0 && !_done; }

private:
    void Stop() {
        _id = -1;
        _held = 0;
        _done = false;
    }

    int _id = -1;
    float _held = 0;
    bool _done = false;
};

inline bool CornerHold::Step(const std::vector<CornerTouch>& touches, float seconds) {
    auto down = [](const CornerTouch& t) {
        return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Cancelled;
    };
    if (_id >= 0) {
        const CornerTouch* followed = nullptr;
        int others = 0;
        for (const CornerTouch& t : touches) {
            if (t.id == _id)
                followed = &t;
            else if (down(t))
                ++others;
        }
        // Lifted, slid out of the corner, or joined by a second finger (a pinch): no hold.
        if (!followed || !down(*followed) || !followed->inCorner || others > 0) {
            Stop();
        } else {
            if (_done) return false;
            _held += seconds;
            if (_held < HoldSeconds) return false;
            _done = true;
            return true;
        }
    }
    int downCount = 0;
    for (const CornerTouch& t : touches) downCount += down(t) ? 1 : 0;
    for (const CornerTouch& t : touches)
        if (t.phase == engine::TouchPhase::Began && t.inCorner && downCount == 1) {
            _id = t.id;
            _held = 0;
            _done = false;
        }
    return false;
}

inline float CornerHold::Progress() const {
    if (!IsHolding()) return 0;
    return _held >= HoldSeconds ? 1 : _held / HoldSeconds;
}

}  // namespace game
