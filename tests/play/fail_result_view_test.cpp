// The plain fail screen: its buttons raise their callbacks only while shown,
// it fades in and out as a whole, and a single button sits in the middle.
#include "play/views/fail_result_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "hub/foundation/view_fixture.h"

namespace {

class FailResultViewTest : public viewtest::ViewTest {};

TEST_F(FailResultViewTest, ShowsAndHidesAsOneGroupAndRaisesItsCallbacksWhileShown) {
    auto& view = Canvas().Add<play::FailResultView>();
    int home = 0, retry = 0;
    view.HomeButtonCallback.Connect(view, [&] { ++home; });
    view.RetryButtonCallback.Connect(view, [&] { ++retry; });
    app.Step(0);

    // Made hidden: see-through, and touches pass to what lies behind.
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(view.GetOpacity(), 0);
    EXPECT_FALSE(view.HomeButton().CanClick());

    view.SetHomeButtonInteractable(false);
    view.AnimateShow();
    // Showing makes the home button pressable again.
    EXPECT_TRUE(view.HomeButton().CanClick());
    Seconds(0.2f);
    EXPECT_GT(view.GetOpacity(), 0);
    EXPECT_LT(view.GetOpacity(), 1);
    Seconds(0.2f);
    EXPECT_EQ(view.GetOpacity(), 1);
    viewtest::ExpectReadable(view);

    view.HomeButton().Clicked.Emit();
    view.RetryButton().Clicked.Emit();
    EXPECT_EQ(home, 1);
    EXPECT_EQ(retry, 1);

    view.AnimateHide();
    // Off at once, so a second tap during the fade does nothing.
    EXPECT_FALSE(view.RetryButton().CanClick());
    Seconds(0.4f);
    EXPECT_EQ(view.GetOpacity(), 0);

    // An immediate hide in the middle of a show stops it where it stands.
    view.AnimateShow();
    Seconds(0.1f);
    view.ImmediateHide();
    Seconds(0.4f);
    EXPECT_EQ(view.GetOpacity(), 0);
    EXPECT_FALSE(view.IsShown());

    // A show over a running hide first completes the hide.
    view.AnimateShow();
    Seconds(0.4f);
    view.AnimateHide();
    Seconds(0.1f);
    view.AnimateShow();
    Seconds(0.4f);
    EXPECT_EQ(view.GetOpacity(), 1);
    EXPECT_TRUE(view.IsShown());
}

TEST_F(FailResultViewTest, ALoneButtonSitsInTheMiddle) {
    auto& view = Canvas().Add<play::FailResultView>();
    view.AnimateShow();
    Seconds(0.4f);
    auto centreX = [](engine::Node& n) { return n.GetWorldRect().x + n.GetWorldRect().w / 2; };
    const float middle = centreX(view.HomeButton()) / 2 + centreX(view.RetryButton()) / 2;
    EXPECT_LT(centreX(view.HomeButton()), centreX(view.RetryButton()));

    view.SetHomeButtonActive(false);
    app.Step(0);
    EXPECT_NEAR(centreX(view.RetryButton()), middle, 1);
    view.SetHomeButtonActive(true);
    view.SetRetryButtonActive(false);
    app.Step(0);
    EXPECT_NEAR(centreX(view.HomeButton()), middle, 1);
    EXPECT_FALSE(view.RetryButton().IsActiveInTree());
}

}  // namespace
