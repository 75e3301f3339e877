// The ad-free time counter and the no-internet dialog.
#include "engine/ui/label.h"
#include "menu/shell/no_ads_currency_view.h"
#include "menu/shell/no_internet_popup.h"
#include "menu_fixture.h"

using namespace menutest;

// Drives two shell views inside a running menu: the counter, with values pushed in by hand and
// then overwritten by its own polling, and the dialog, through its two buttons. Both tests need
// OpenMenu first, because it creates the menu and the canvas they use, and time passes only
// through stepped frames.
TEST_F(MenuTest, AdFreeCounterShowsTheTimeLeftOrItsInactiveLook) {
    OpenMenu();
    auto& view = menu->NoAdsView();
    EXPECT_TRUE(view.IsSelfUpdating());
    EXPECT_FALSE(view.DurationText().IsActiveSelf());
    EXPECT_TRUE(view.InactiveText().IsActiveSelf());

    struct Case {
        int64_t seconds;
        const char* shown;
    };
    // The two largest units are shown and the rest is cut: 3725 s is 1 h, 2 min and 5 s, and 90061
    // s is 1 day, 1 h, 1 min and 1 s.
    for (Case c : {Case{3725, "1h 2m"}, Case{90061, "1d 1h"}, Case{59, "59s"}}) {
        view.ImmediateValue(c.seconds);
        EXPECT_TRUE(view.DurationText().IsActiveSelf());
        EXPECT_EQ(view.DurationText().GetText(), c.shown);
    }
    // The self-update puts the hub's state (no ad-free period) back within a second.
    Seconds(1.1f);
    EXPECT_EQ(view.CurrentValue(), 0);
    EXPECT_TRUE(view.InactiveText().IsActiveSelf());

    // Disabled it stops polling; enabled again it runs one routine.
    const int running = engine::LiveRoutineCount();
    view.SetActive(false);
    EXPECT_FALSE(view.IsSelfUpdating());
    // Going on, off and on again would leave an extra routine behind if disabling did not end the
    // one started here.
    view.SetActive(true);
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_TRUE(view.IsSelfUpdating());
    app.Step(1.f / 64);
    EXPECT_EQ(engine::LiveRoutineCount(), running) << "a single self-update";
}

TEST_F(MenuTest, NoInternetButtonsHideAndReport) {
    OpenMenu();
    auto& popup = engine::scenes::Current()->GetCanvas().Add<game::NoInternetPopup>();
    int closed = 0, action = 0;
    popup.CloseClickedCallback.Connect(popup, [&] { ++closed; });
    popup.ActionClickedCallback.Connect(popup, [&] { ++action; });
    popup.AnimateShow();
    Seconds(0.5f);
    popup.ActionButton().Click();
    EXPECT_FALSE(popup.IsShow());
    // The first click hid the popup, so it has to be shown again before the other button can be
    // tried.
    popup.AnimateShow();
    Seconds(0.5f);
    popup.CloseButton()->Click();
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(action, 1);
}
