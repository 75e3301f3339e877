// The piggy bank's views: the button's bar and full look, its count as coins
// fly in, and what the dialog offers before and after the bank is full.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/view_fixture.h"
#include "menu/cycle_progress_data.h"
#include "menu/piggy_bank/piggy_bank_views.h"

namespace {

// Feeds hand-made cycle data straight into the piggy bank views, with no hub or manager behind
// them, and reads back what they display. The same current and target pair drives the bar, its
// label, the icon and the full mark, so the cases sit below, at and beyond the target. The
// animated case counts through the bar over stepped frames, while the others take effect as soon
// as UpdateView returns.
game::CycleProgressData Piggy(int current, int target) {
    game::CycleProgressData d(target);
    d.CurrentValue = current;
    d.StartEpoch = 1;
    return d;
}

// The cast is unchecked, so the view passed in must have a child named Bar that really is a
// ProgressPill.
game::ProgressPill& BarOf(engine::Node& view) { return *static_cast<game::ProgressPill*>(view.Find("Bar")); }

class PiggyBankViews : public viewtest::ViewTest {};

TEST_F(PiggyBankViews, TheButtonReadsTheCountUntilFullThenFullWithItsMark) {
    auto& button = Canvas().Add<game::PiggyBankButton>();
    button.UpdateView(Piggy(350, 700));
    EXPECT_FLOAT_EQ(BarOf(button).GetProgress(), 0.5f);
    EXPECT_EQ(BarOf(button).GetLabel().GetText(), "<color=#FFFF00>350</color>/700");
    EXPECT_EQ(button.IconState(), game::PiggyBankLook::Idle);
    EXPECT_FALSE(button.IsNotifActive());
    // Five coins over the target: 705/700 is above 1, yet the bar stops at 1 and the label changes
    // from numbers to FULL.
    button.UpdateView(Piggy(705, 700));
    EXPECT_FLOAT_EQ(BarOf(button).GetProgress(), 1);
    EXPECT_EQ(BarOf(button).GetLabel().GetText(), "FULL");
    EXPECT_EQ(button.IconState(), game::PiggyBankLook::Ready);
    EXPECT_TRUE(button.IsNotifActive());
    // A bank that needs nothing reads full, never a bar of NaN.
    button.UpdateView(Piggy(0, 0));
    EXPECT_FLOAT_EQ(BarOf(button).GetProgress(), 1);
}

TEST_F(PiggyBankViews, FlyingCoinsCountTheBarAtOneBarASecondTurningFullAsTheyPassTheTarget) {
    auto& button = Canvas().Add<game::PiggyBankButton>();
    button.UpdateView(Piggy(690, 700));
    engine::Tween count = button.AnimateBarFromTo(690, 705, 700, 1);
    // One whole bar takes a second, so 15 coins of 700 take 15/700 s, about 0.021 s. The 0.1 s
    // stepped below is therefore enough to finish the count.
    EXPECT_NEAR(count.Duration(), 15.f / 700.f, 1e-5);
    // The count has only begun at 690, so the look must not turn ready before the target is
    // passed.
    EXPECT_EQ(button.IconState(), game::PiggyBankLook::Idle);
    Seconds(0.1f);
    EXPECT_EQ(BarOf(button).GetLabel().GetText(), "FULL");
    EXPECT_EQ(button.IconState(), game::PiggyBankLook::Ready);
}

TEST_F(PiggyBankViews, TheDialogOffersTheBreakAtTheStorePriceOnlyWhenFull) {
    auto& popup = Canvas().Add<game::PiggyBankPopup>(nullptr);
    popup.ImmediateShow();
    popup.UpdateView(Piggy(350, 700), "$2.99");
    EXPECT_FALSE(popup.BreakButton().IsActiveSelf());
    EXPECT_TRUE(popup.DisabledBreakButton().IsActiveSelf());
    EXPECT_FALSE(popup.DisabledBreakButton().IsInteractable());
    EXPECT_FALSE(popup.IsFullMarkShown());
    popup.UpdateView(Piggy(900, 700), "$2.99");
    EXPECT_TRUE(popup.BreakButton().IsActiveSelf());
    // The dialog keeps the numbers where the button says FULL, and caps the count at the target:
    // 900 of 700 reads 700/700.
    EXPECT_EQ(BarOf(popup).GetLabel().GetText(), "<color=#FFFF00>700</color>/700");
    EXPECT_EQ(popup.IconState(), game::PiggyBankLook::Ready);
    EXPECT_TRUE(popup.IsFullMarkShown());
    EXPECT_NE(popup.BreakButton().GetLabel().GetText().find("$2.99"), std::string::npos);
    // A store that cannot sell it shows no price.
    popup.UpdateView(Piggy(900, 700), "");
    EXPECT_EQ(popup.BreakButton().GetLabel().GetText().find('$'), std::string::npos);
    viewtest::ExpectReadable(popup);
}

}  // namespace
