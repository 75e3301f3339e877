// The kit's pay button: how each side reads, and that a dialog still coming
// in takes no payment from a tap meant for what lay under it.
#include "hub/foundation/pay_button.h"

#include <gtest/gtest.h>

#include "hub/foundation/popup.h"
#include "hub/foundation/view_fixture.h"

namespace {

using game::PayButton;
using game::PaySide;

using PayButtonTest = viewtest::ViewTest;

TEST_F(PayButtonTest, EachSideReadsItsPrice) {
    auto& button = Canvas().Add<PayButton>("Pay", PaySide::Coins, engine::Center({}, {620, 140}));
    button.SetOffer("+1 Chance", 12500);
    EXPECT_EQ(button.GetLabel().GetText(), "+1 Chance   \U0001FA99 12,500");
    button.SetSide(PaySide::Advert);
    button.SetOffer("+1 Chance", 12500);
    EXPECT_EQ(button.GetLabel().GetText(), "+1 Chance   \U0001F3AC Free");
    button.SetSide(PaySide::Free);
    button.SetOffer("");
    EXPECT_EQ(button.GetLabel().GetText(), "Free");
}

TEST_F(PayButtonTest, NoPressCountsUntilItsDialogHasComeIn) {
    auto& popup = Canvas().Add<game::Popup>("Dialog");
    auto& button = popup.Add<PayButton>("Pay", PaySide::Coins, engine::Center({}, {620, 140}));
    int presses = 0;
    button.Pressed.Connect(button, [&presses] { ++presses; });
    popup.ImmediateHide();

    popup.AnimateShow();
    Seconds(0.1f);
    button.Click();
    EXPECT_EQ(presses, 0) << "a tap while the dialog comes in buys nothing";
    Seconds(0.5f);
    button.Click();
    EXPECT_EQ(presses, 0) << "come in, but only just: a tap meant for the card under it still buys nothing";
    Seconds(0.25f);
    button.Click();
    EXPECT_EQ(presses, 1);

    // A dialog shown at once takes presses at once.
    popup.ImmediateHide();
    popup.ImmediateShow();
    button.Click();
    EXPECT_EQ(presses, 2);
}

}  // namespace
