// The town's small views: the built-buildings bars, the story bar, the story
// button's badge, the locked notice and the lot looks.
#include "hub/foundation/view_fixture.h"
#include "town/objects/town.h"
#include "town/stories/views/story_progress_bar.h"
#include "town/views/home_build_button.h"
#include "town/views/town_hud.h"
#include "town/views/town_view.h"

namespace {

using viewtest::ViewTest;

// Drives the town's widgets through direct calls on the fixture's canvas and checks the numbers,
// texts and flags they report. The helper here builds a town of eight buildings with one look
// each, so every building stands for an eighth of a bar. Within a test the steps build on each
// other: buildings marked as built stay built for the later checks, and tweens move on only as
// Seconds lets time pass. Reordering steps therefore changes the expected values.
game::TownTemplate EightBuildings() {
    game::TownTemplate t;
    t.TownId = "t";
    for (int i = 0; i < 8; ++i) {
        game::BuildingTemplate b;
        b.BuildingId = "b" + std::to_string(i);
        b.Models = {{"default", "emoji:x", false, 0}};
        t.Buildings.push_back(b);
    }
    return t;
}

TEST_F(ViewTest, BuiltBarsFollowTheTown) {
    const game::TownTemplate data = EightBuildings();
    game::Town town(data);
    auto& bar = Canvas().Add<game::TownProgressView>("Bar", engine::Center({420, 64}));
    bar.MinFillWidth = 30;
    bar.FullFillWidth = 217;
    bar.UpdateView(town);
    EXPECT_FLOAT_EQ(bar.FillWidth(), 0.f);
    town.Buildings()[0].SetIsBuilt(true);
    bar.UpdateView(town);
    // One building of eight gives 30 + (217 - 30) / 8 = 53.375: the minimum width is where the
    // fill starts, not a floor under a plain fraction.
    EXPECT_FLOAT_EQ(bar.FillWidth(), 53.375f);
    // The cut-off lies between these two values: 0.01 still shows an empty bar, 0.011 already more
    // than the minimum width.
    bar.SetFillWidth(0.01f);
    EXPECT_FLOAT_EQ(bar.FillWidth(), 0.f);
    bar.SetFillWidth(0.011f);
    EXPECT_GT(bar.FillWidth(), 30.f);
    // A full bar fills in at most 0.3 s; one building in eight in 0.0625 s.
    bar.SetFillWidth(0.5f);
    bar.AnimateFillWidth(0.625f);
    Seconds(0.0625f);
    EXPECT_NEAR(bar.GetCurrWidthPct(), 0.625f, 1e-3);

    auto& build = Canvas().Add<game::HomeBuildButton>();
    build.UpdateView(nullptr);
    EXPECT_EQ(build.ProgressText(), "0 / 1");
    EXPECT_FLOAT_EQ(build.BarFillWidth(), 0.f);
    // Building 0 is still built from the steps above, so these two make three.
    town.Buildings()[1].SetIsBuilt(true);
    town.Buildings()[2].SetIsBuilt(true);
    build.UpdateView(&town);
    EXPECT_EQ(build.ProgressText(), "3 / 8");
    EXPECT_FLOAT_EQ(build.BarFillWidth(), 71.25f);
    // A town without buildings has a total of zero and must still give an empty bar; its text
    // differs from the 0 / 1 shown for no town.
    game::TownTemplate empty;
    game::Town none(empty);
    build.UpdateView(&none);
    EXPECT_EQ(build.ProgressText(), "0 / 0");
    EXPECT_FLOAT_EQ(build.BarFillWidth(), 0.f);
}

TEST_F(ViewTest, StoryBarsBadgesAndTheLockedNotice) {
    auto& bar = Canvas().Add<game::StoryProgressBar>("Stars", engine::Center({500, 80}));
    bar.SetProgress(0, 0, 3);
    EXPECT_EQ(bar.Text(), "0 / 3");
    bar.SetProgress(6, 12, 10);  // beyond the last need: measured from the one before
    // Both numbers are counted from the first argument: 12 - 6 = 6 and 10 - 6 = 4. The text keeps
    // the surplus, while the fraction stops at 1 instead of 1.5.
    EXPECT_EQ(bar.Text(), "6 / 4");
    EXPECT_FLOAT_EQ(bar.Fraction(), 1.f);

    auto& story = Canvas().Add<game::TownStoryButton>("Story", engine::Center({440, 150}));
    story.SetNotif(0);
    EXPECT_FALSE(story.IsNotifShown());
    story.SetNotif(2);
    EXPECT_TRUE(story.IsNotifShown());
    story.SetViewActive(false);
    EXPECT_FALSE(story.GetInteractable());

    auto& locked = Canvas().Add<game::TownLocked>();
    locked.SetLockedTextNumber(4);
    EXPECT_EQ(locked.Text().GetText(), "Reach level 4 to unlock Town");
}

TEST_F(ViewTest, ALotPopsOnlyWhenItOpens) {
    game::BuildingTemplate data;
    data.BuildingId = "b";
    data.Models = {{"default", "emoji:x", false, 0}};
    game::Building building(data);
    auto& lot = Canvas().Add<game::TownLotView>(building, game::LotPlace{});
    EXPECT_EQ(lot.AnimateLotEnabled(true).Duration(), 0.f);
    lot.SetLotEnabled(false);
    EXPECT_FALSE(lot.IsLotEnabled());
    EXPECT_NEAR(lot.AnimateLotEnabled(true).Duration(), 0.45f, 1e-4);
    // No time has passed since the call, so the flag changes when the tween is made, not when it
    // ends.
    EXPECT_TRUE(lot.IsLotEnabled());
}

TEST_F(ViewTest, TheCompletionHighlightStartsEachBuildingInTurn) {
    game::TownTemplate data = EightBuildings();
    data.Buildings.resize(3);
    auto& town = Canvas().Add<game::TownView>(data);
    int started = 0;
    engine::Tween seq = town.AnimateHighlightBuildings([&] { ++started; });
    // The checks fall at 0.1, 0.3 and 0.5 s in total, and exactly one more building may start
    // between one check and the next.
    Seconds(0.1f);
    EXPECT_EQ(started, 1);
    Seconds(0.2f);
    EXPECT_EQ(started, 2);
    Seconds(0.2f);
    EXPECT_EQ(started, 3);
}

}  // namespace
