// The spin wheel's views: where a spin stops, when the wheel turns by itself,
// how many icons a reward sends flying, and what the dialog offers for each
// state of the cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/view_fixture.h"
#include "menu/cycle_progress_data.h"
#include "menu/spin/spin_popup.h"
#include "menu/spin/spin_wheel_view.h"

namespace {

using game::GameItem;
using game::GameItemType;

class SpinViews : public viewtest::ViewTest {};

TEST_F(SpinViews, ASpinEndsWithTheDrawnSectorUnderThePointerWhateverTheStartingAngle) {
    auto& wheel = Canvas().Add<game::SpinWheel>("Wheel", engine::Center({780, 780}), false);
    wheel.SpinCycleRandomRange.SetValues(5);
    Seconds(1);  // idle turning leaves the disc somewhere part-way round
    EXPECT_LT(wheel.Disc().GetRotation(), 0) << "idle turning is clockwise";
    wheel.AnimateSpin(3);
    EXPECT_FALSE(wheel.IsIdle());
    Seconds(6.1f);
    EXPECT_FLOAT_EQ(wheel.Disc().GetRotation(), -1935);
    // The drawn sector's reward, not a neighbour's, stands under the pointer.
    const engine::Node* pointer = wheel.Find("Pointer");
    ASSERT_TRUE(pointer);
    int nearest = -1;
    float best = 1e9f;
    for (int i = 0; i < game::SpinWheel::SectorCount; ++i) {
        const engine::Vec2 d = wheel.GetWheelItemView(i)->GetWorldPosition() - pointer->GetWorldPosition();
        if (d.x * d.x + d.y * d.y < best) best = d.x * d.x + d.y * d.y, nearest = i;
    }
    EXPECT_EQ(nearest, 3);
    // A spun wheel holds its end until it is made idle again.
    Seconds(1);
    EXPECT_FLOAT_EQ(wheel.Disc().GetRotation(), -1935);
    wheel.SetAsIdle();
    EXPECT_FLOAT_EQ(wheel.Disc().GetRotation(), 0);
    wheel.SetTurning(false);
    Seconds(1);
    EXPECT_FLOAT_EQ(wheel.Disc().GetRotation(), 0) << "a wheel that is not turning draws nothing new";
}

TEST_F(SpinViews, FlyingIconsFollowTheRewardsAmountWithinBounds) {
    struct Case {
        GameItemType type;
        int qty, icons;
    } cases[] = {{GameItemType::Coin, 30, 10}, {GameItemType::Coin, 5, 3},     {GameItemType::Coin, 100, 15},
                 {GameItemType::Hammer, 1, 2}, {GameItemType::Hammer, 25, 10}, {GameItemType::Hint, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(game::SpinPopup::FlyingIconCount(GameItem(c.type, c.qty)), c.icons)
            << static_cast<int>(c.type) << " x " << c.qty;
}

TEST_F(SpinViews, TheDialogOffersTheSpinOnlyWhenFullAndNoWayOutWhileClaimable) {
    auto& popup = Canvas().Add<game::SpinPopup>(nullptr);
    popup.ImmediateShow();
    auto progress = [](int current, int target, bool claimed) {
        game::CycleProgressData p(target);
        p.CurrentValue = current;
        p.StartEpoch = 1;
        p.ClaimEpoch = claimed ? 2 : 0;
        return p;
    };
    auto& bar = *static_cast<game::ProgressPill*>(popup.BasicGroup().Find("Bar"));
    // Three wins of five: the disabled spin, the close button, a still wheel.
    popup.UpdateView(progress(3, 5, false));
    EXPECT_FALSE(popup.SpinButton().IsActiveSelf());
    EXPECT_TRUE(popup.CloseButton()->IsActiveSelf());
    EXPECT_FALSE(popup.BasicWheel().IsTurning());
    EXPECT_NEAR(bar.GetProgress(), 0.6f, 1e-6);
    // Seven of five: a full bar reading 5/5, the spin, no close button.
    popup.UpdateView(progress(7, 5, false));
    EXPECT_TRUE(popup.SpinButton().IsActiveSelf());
    EXPECT_FALSE(popup.CloseButton()->IsActiveSelf());
    EXPECT_TRUE(popup.BasicWheel().IsTurning());
    EXPECT_FLOAT_EQ(bar.GetProgress(), 1);
    EXPECT_EQ(bar.GetLabel().GetText(), "<color=#FFFF00>5</color>/5");
    // A cycle that needs nothing is full, never a bar of NaN.
    popup.UpdateView(progress(0, 0, true));
    EXPECT_FLOAT_EQ(bar.GetProgress(), 1);
    EXPECT_TRUE(popup.CloseButton()->IsActiveSelf()) << "claimed: the dialog can be closed";
    viewtest::ExpectReadable(popup);
    // Hidden, the wheels stop so the screen can go still.
    popup.UpdateView(progress(5, 5, false));
    popup.ImmediateHide();
    EXPECT_FALSE(popup.BasicWheel().IsTurning());
}

}  // namespace
