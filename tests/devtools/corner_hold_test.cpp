// The debug corner's long press: a touch held still in the corner completes
// once; a tap, a slide out, a second finger or a touch begun elsewhere never
// does.
#include <gtest/gtest.h>

#include <vector>

#include "devtools/corner_hold.h"

namespace {

using engine::TouchPhase;
using game::CornerHold;
using game::CornerTouch;

// An eighth of a second, exact in binary: the hold completes in its seventh frame.
constexpr float Frame = 0.125f;

/// Frames that hold touch `id` in (or out of) the corner; counts completions.
int Hold(CornerHold& hold, int frames, bool inCorner = true, int id = 0) {
    int completed = 0;
    for (int i = 0; i < frames; ++i) completed += hold.Step({{id, TouchPhase::Stationary, inCorner}}, Frame) ? 1 : 0;
    return completed;
}

TEST(CornerHoldTest, AStillHoldCompletesOnceAndATapNever) {
    CornerHold hold;
    EXPECT_FALSE(hold.Step({{0, TouchPhase::Began, true}}, Frame));
    EXPECT_TRUE(hold.IsHolding());
    EXPECT_EQ(Hold(hold, 6), 0);
    EXPECT_GT(hold.Progress(), 0.9f);
    EXPECT_EQ(Hold(hold, 1), 1);
    // Held on after it completed: nothing more, and no ring.
    EXPECT_EQ(Hold(hold, 120), 0);
    EXPECT_EQ(hold.Progress(), 0);
    EXPECT_FALSE(hold.Step({{0, TouchPhase::Ended, true}}, Frame));

    // A tap: begun and lifted before the hold's time.
    EXPECT_FALSE(hold.Step({{0, TouchPhase::Began, true}}, Frame));
    EXPECT_EQ(Hold(hold, 3), 0);
    EXPECT_FALSE(hold.Step({{0, TouchPhase::Ended, true}}, Frame));
    EXPECT_FALSE(hold.IsHolding());
    EXPECT_EQ(Hold(hold, 120), 0);
}

TEST(CornerHoldTest, WhatIsNoHold) {
    struct Case {
        const char* name;
        std::vector<CornerTouch> then;  // the frame after the touch began in the corner
    };
    const std::vector<Case> cases = {
        {"slid out of the corner", {{0, TouchPhase::Moved, false}}},
        {"a second finger (a pinch)", {{0, TouchPhase::Stationary, true}, {1, TouchPhase::Began, false}}},
        {"cancelled", {{0, TouchPhase::Cancelled, true}}},
        {"gone", {}},
    };
    for (const Case& c : cases) {
        CornerHold hold;
        hold.Step({{0, TouchPhase::Began, true}}, Frame);
        EXPECT_FALSE(hold.Step(c.then, Frame)) << c.name;
        EXPECT_FALSE(hold.IsHolding()) << c.name;
        EXPECT_EQ(Hold(hold, 120), 0) << c.name;
    }
    // Begun outside and slid into the corner; begun in the corner beside another finger.
    CornerHold outside;
    outside.Step({{0, TouchPhase::Began, false}}, Frame);
    EXPECT_EQ(Hold(outside, 120), 0);
    CornerHold beside;
    beside.Step({{0, TouchPhase::Stationary, false}, {1, TouchPhase::Began, true}}, Frame);
    EXPECT_FALSE(beside.IsHolding());
}

}  // namespace
