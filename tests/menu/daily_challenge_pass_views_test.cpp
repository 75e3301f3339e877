// The reminder, the month pass offer and the stand-alone play button of the
// daily challenge: what they read from the clock and the price, when their
// buttons report, and how the play button comes and goes.
#include "menu/daily_challenge/daily_challenge_pass_views.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/manual_clock.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/view_fixture.h"

namespace {

using game::DateTime;
using game::GameItem;
using game::GameItemType;

class DailyChallengePassViewsTest : public viewtest::ViewTest {
protected:
    // One hour before midnight gives a countdown with minutes and seconds, and leaves room for the
    // later jump to the last half second.
    void SetUp() override {
        ViewTest::SetUp();
        clock = testclock::Install(DateTime::From(2027, 3, 17, 23, 0, 0));
    }
    engine::ManualClock* clock = nullptr;
};

TEST_F(DailyChallengePassViewsTest, ReminderShowsTodayThePriceAndTheTimeLeftWhileShown) {
    auto& popup = Canvas().Add<game::DailyChallengeReminderPopup>();
    int plays = 0, closes = 0;
    popup.ButtonClickedCallback.Connect(popup, [&] { ++plays; });
    popup.CloseClickedCallback.Connect(popup, [&] { ++closes; });
    // Starts from hidden so that each case below goes through a real show.
    popup.ImmediateHide();

    struct Case {
        GameItem req;
        bool free, ad, coin;
    };
    // The item type of the price picks one of three buttons: None the free one, Ads the advert
    // one, Coin the coin one. The price is set before the show, and the other two buttons must be
    // hidden.
    for (const Case& c : {Case{GameItem(GameItemType::None, 0), true, false, false},
                          Case{GameItem(GameItemType::Ads, 1), false, true, false},
                          Case{GameItem(GameItemType::Coin, 300), false, false, true}}) {
        popup.SetPlayReq(c.req);
        popup.ImmediateShow();
        app.Step(0);
        EXPECT_EQ(popup.FreeButton().IsActiveSelf(), c.free);
        EXPECT_EQ(popup.AdButton().IsActiveSelf(), c.ad);
        EXPECT_EQ(popup.CoinButton().IsActiveSelf(), c.coin);
        popup.ImmediateHide();
    }
    // The last case left a price of 300 coins, and the label keeps it after the hide.
    EXPECT_NE(popup.CoinButton().GetLabel().GetText().find("300"), std::string::npos);

    popup.ImmediateShow();
    // A step of zero runs a frame without moving the time, so the text still counts from 23:00:00:
    // 3599 seconds, or 59m 59s.
    app.Step(0);
    EXPECT_EQ(popup.MonthText(), "March");
    EXPECT_EQ(popup.DayText(), "17");
    EXPECT_EQ(popup.TimeLeftText().GetText(), "59m 59s");
    EXPECT_TRUE(popup.TimeLeftText().IsTicking());
    viewtest::ExpectReadable(popup);

    // A play press leaves the dialog up; the close button hides it first.
    popup.CoinButton().Pressed.Emit();
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(popup.IsShow());
    // The countdown has to stop at the start of the hide, not when the animation ends.
    popup.AnimateHide();
    EXPECT_FALSE(popup.TimeLeftText().IsTicking()) << "the countdown stops as the dialog starts to hide";

    // Shown a second before midnight there is no time left to show.
    clock->Set(DateTime::From(2027, 3, 17, 23, 59, 59, 500).Millis1970() * 1000);
    popup.ImmediateShow();
    app.Step(0);
    EXPECT_EQ(popup.TimeLeftText().GetText(), "-");
    // Hiding from code reports no close, so the counter is still 0 after the hides above.
    EXPECT_EQ(closes, 0);
}

TEST_F(DailyChallengePassViewsTest, PassOfferNamesTheMonthAndItsButtonsReport) {
    auto& popup = Canvas().Add<game::DailyChallengePassOffer>();
    int buys = 0, closes = 0;
    popup.ButtonClickedCallback.Connect(popup, [&] { ++buys; });
    popup.CloseClickedCallback.Connect(popup, [&] { ++closes; });
    // The month comes from the date passed in and not from the clock, which stands in March while
    // the texts say November.
    popup.UpdateContent(DateTime::From(2027, 11, 2));
    popup.SetButtonText("$4.99");
    popup.ImmediateShow();
    app.Step(0);
    EXPECT_EQ(popup.TitleText().GetText(), "November Pass");
    EXPECT_EQ(popup.DescText().GetText(), "Unlock all November daily challenges and play without entry cost!");
    EXPECT_EQ(popup.BuyButton().GetLabel().GetText(), "$4.99");
    viewtest::ExpectReadable(popup);

    // Buying reports the press and leaves the offer open. It is the close button that hides it,
    // with the report counted once.
    popup.BuyButton().Clicked.Emit();
    EXPECT_EQ(buys, 1);
    EXPECT_TRUE(popup.IsShow());
    Seconds(1);
    std::vector<game::DialogFrame*> frames;
    popup.CollectAll(frames);
    // The check for one frame comes before frames[0] is used; an empty list would make that access
    // invalid.
    ASSERT_EQ(frames.size(), 1u);
    frames[0]->GetCloseButton()->Clicked.Emit();
    Seconds(1);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(closes, 1);
}

TEST_F(DailyChallengePassViewsTest, ContentUpdaterLeavesTheTextsAloneWithoutAHub) {
    auto& title = Canvas().Add<ui::Label>("Title", theme::Body, engine::Top(0, {600, 80}), "as made");
    auto& holder = Canvas().Add<engine::Node>("Offer", engine::Fill());
    // The holder is inactive while the updater is added, so activation happens at the second
    // SetActive, with the label already linked. With no hub to ask, the update must return without
    // touching the text, and the missing second label must do no harm.
    holder.SetActive(false);
    holder.Add<game::QIVPassOfferContentUpdater>(&title, nullptr);
    holder.SetActive(true);
    app.Step(0);
    EXPECT_EQ(title.GetText(), "as made");
}

// Follows one button through hide, show, press and hide again. A hidden button is inactive and has
// scale 0, so the next show grows from nothing.
TEST_F(DailyChallengePassViewsTest, PlayButtonGrowsInAndShrinksAwayTakingNoPressWhileHiding) {
    auto& play = Canvas().Add<game::DailyChallengePlayButton>("DailyPlay", engine::Center({600, 150}));
    int clicks = 0;
    play.ClickedCallback.Connect(play, [&] { ++clicks; });
    play.SetAdsGOActive(true);
    EXPECT_TRUE(play.IsAdsGOActive());

    play.ImmediateHide();
    EXPECT_FALSE(play.IsActiveSelf());
    EXPECT_EQ(play.GetButton().GetScale().x, 0);

    play.AnimateShow();
    EXPECT_TRUE(play.IsActiveSelf());
    // At 0.2 seconds the growth is under way and by 0.4 it is over. The end scale is compared
    // exactly, so the animation must land on 1 and not just near it.
    Seconds(0.2f);
    EXPECT_GT(play.GetButton().GetScale().x, 0);
    EXPECT_LT(play.GetButton().GetScale().x, 1);
    Seconds(0.2f);
    EXPECT_EQ(play.GetButton().GetScale().x, 1);
    play.GetButton().Clicked.Emit();
    EXPECT_EQ(clicks, 1);

    // Presses are refused from the first moment of the hide, while the button can still be seen.
    // It is active at 0.1 seconds and gone by 0.25.
    play.AnimateHide();
    EXPECT_FALSE(play.GetButton().CanClick());
    Seconds(0.1f);
    EXPECT_TRUE(play.IsActiveSelf());
    Seconds(0.15f);
    EXPECT_FALSE(play.IsActiveSelf());

    // A show over a running hide stops it and comes back whole.
    play.ImmediateShow();
    play.AnimateHide();
    Seconds(0.1f);
    play.ImmediateShow();
    // Together with the 0.1 seconds before the show this is past the length of a hide. A hide left
    // running would have switched the button off by now.
    Seconds(0.3f);
    EXPECT_TRUE(play.IsActiveSelf());
    EXPECT_EQ(play.GetButton().GetScale().x, 1);
}

}  // namespace
