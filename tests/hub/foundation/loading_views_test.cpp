/*
 * Checks which loading cover the holder chooses and how the fading and sliding covers behave over
 * virtual time. Each test adds covers to the fixture's canvas, starts a show or hide, and moves
 * time on with Seconds before reading opacity, door positions or touch blocking. The holder asks
 * its views in the order they were added and keeps its choice until told to choose again or the
 * view is destroyed.
 */
#include "hub/foundation/loading_views.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {

using game::FadeFullLoadingView;
using game::SlideDoorLoadingView;

class LoadingViewsTest : public viewtest::ViewTest {};

TEST_F(LoadingViewsTest, TheHolderPicksTheFirstActiveViewAndKeepsIt) {
    bool eventRuns = false;
    auto& seasonal = Canvas().Add<game::SeasonalSlideDoorLoadingView>("Seasonal", [&] { return eventRuns; });
    auto& fade = Canvas().Add<FadeFullLoadingView>();
    game::FullLoadingViewHolder holder;
    holder.AddView(seasonal);
    holder.AddView(fade);
    holder.Initialize();
    EXPECT_EQ(holder.GetView(), &fade);
    eventRuns = true;
    EXPECT_EQ(holder.GetView(), &fade);  // kept until rechosen
    holder.RechooseView();
    // Both views are active now, so the one added first wins.
    EXPECT_EQ(holder.GetView(), &seasonal);
    seasonal.DestroyImmediate();
    // `eventRuns` is still true, but the destroyed view is passed over and the next one is chosen
    // without another RechooseView.
    EXPECT_EQ(holder.GetView(), &fade);
}

TEST_F(LoadingViewsTest, AHideDuringAShowStartsFromTheShownState) {
    auto& fade = Canvas().Add<FadeFullLoadingView>();
    fade.ImmediateHide();
    fade.AnimateShow();
    Seconds(0.125f);
    fade.AnimateHide();
    // The hide cuts the show short at 0.125 s by jumping to full opacity, so it fades from 1 and
    // not from a half-shown value.
    EXPECT_FLOAT_EQ(fade.GetOpacity(), 1);
    Seconds(1 / 64.f);
    EXPECT_FALSE(fade.GetBlocksTouches()) << "a hiding cover lets touches through from its start";
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(fade.GetOpacity(), 0);
    fade.SetLoadingText("Loading");
}

TEST_F(LoadingViewsTest, DoorsBlockTouchesWhileTheyMove) {
    auto& doors = Canvas().Add<SlideDoorLoadingView>();
    doors.ImmediateHide();
    EXPECT_FALSE(doors.IsBlocking());
    doors.AnimateShow();
    // One short frame lets the animation begin; blocking has to hold before the doors have met.
    Seconds(1 / 64.f);
    EXPECT_TRUE(doors.IsBlocking());
    EXPECT_LT(doors.LeftDoor().GetPosition().x, 720);
    Seconds(0.4f);
    // Closed doors stand 720 inward from their open place at 0, the right one with the opposite
    // sign.
    EXPECT_FLOAT_EQ(doors.LeftDoor().GetPosition().x, 720);
    EXPECT_FLOAT_EQ(doors.RightDoor().GetPosition().x, -720);
    doors.SetLoadingText("Loading...");
    Shot("foundation_loading_doors.png");
    doors.AnimateHide();
    Seconds(0.15f);
    EXPECT_TRUE(doors.IsBlocking()) << "still blocking during the pause before the doors open";
    EXPECT_FLOAT_EQ(doors.LeftDoor().GetPosition().x, 720);
    Seconds(0.4f);
    EXPECT_FALSE(doors.IsBlocking());
    EXPECT_FLOAT_EQ(doors.LeftDoor().GetPosition().x, 0);
}

}  // namespace
