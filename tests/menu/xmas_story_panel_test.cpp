// The Christmas story panel on the calendar dialog, over the real hub and
// menu: a story the catalogue lacks, an empty list, and a claim that lands
// while the panel slides between stories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/event_calendar/calendar_popup.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/game_xmas_story_manager.h"
#include "menu/event_calendar/xmas_story_panel_view.h"
#include "menu/shell/screen_host.h"
#include "menu_fixture.h"
#include "town/stories/game_story_manager.h"

namespace {

using game::StoryItemState;

class XmasStoryPanelTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
        // The panel belongs to the calendar dialog, so the dialog is shown first and the pointer
        // taken from it. The second that follows lets the opening finish.
        panel = &menu->Host().Show<game::EventCalendar::XmasCalendarView>().StoryPanel();
        Seconds(1);
    }
    /// Claims the calendar's first `n` days.
    void ClaimDays(size_t n) {
        // Passes the whole list of claimed dates from the first day on, so ClaimDays(7) after
        // ClaimDays(6) means seven days in all, not thirteen. A failed ASSERT in here ends this
        // helper but not the test that called it.
        auto& calendars = hub->CalendarManager();
        const auto* data = calendars.GetCalendarData(game::GameXmasStoryManager::CalendarName);
        ASSERT_TRUE(data);
        ASSERT_GE(data->ItemsData.size(), n);
        std::vector<std::string> dates;
        for (size_t i = 0; i < n; ++i) dates.push_back(data->ItemsData[i].DateStr);
        calendars.SetClaimedDates(game::GameXmasStoryManager::CalendarName, dates);
    }
    game::XmasStoryPanel* panel = nullptr;
};

TEST_F(XmasStoryPanelTest, AStoryTheCatalogueLacksReadsLockedWithNoTitleAndAnEmptyListHidesThePanel) {
    // A reference to the hub's own list, so the edits below change what the panel reads; the test
    // then asks the panel to refocus.
    auto& stories = hub->XmasStoryManager().XmasStories;
    stories = {{"no_such_story", 0}};
    ClaimDays(3);
    panel->RefocusToCurrent();
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->FocusState(), StoryItemState::Locked);
    EXPECT_EQ(panel->TitleText(), "");
    EXPECT_FALSE(panel->PlayButton().IsActiveSelf()) << "a story nobody can play offers no play";
    EXPECT_FALSE(panel->ReplayButton().IsActiveSelf());

    stories.clear();
    panel->RefocusToCurrent();
    EXPECT_FALSE(panel->IsActiveSelf());
    panel->Slide(1);  // nothing to slide to, and nothing breaks
    // With no stories there is no valid entry, and the index rests at 0, so it must not be taken
    // as proof that a story exists.
    EXPECT_EQ(panel->FocusIndex(), 0);
}

TEST_F(XmasStoryPanelTest, AClaimDuringASlideShowsTheUnlockedStorysPlayAtOnceAndUsable) {
    // The content's stories need 3, 7 and 12 claimed days.
    ClaimDays(6);
    panel->RefocusToCurrent();
    // Six days cover the first story's need of 3 but not the second's 7, so the focus is on index
    // 0 and index 1 is still locked.
    ASSERT_EQ(panel->FocusIndex(), 0);
    ASSERT_EQ(panel->FocusState(), StoryItemState::Unlocked);
    ASSERT_TRUE(panel->GetItemBackground(1));
    EXPECT_FALSE(panel->GetItemBackground(0)->IsLocked());
    EXPECT_TRUE(panel->GetItemBackground(1)->IsLocked());
    panel->Slide(1);
    // One step of 1/64 s leaves the slide still running, which the claim below depends on.
    app.Step(1.f / 64);
    EXPECT_FALSE(panel->PlayButton().IsInteractable()) << "no play while the slide runs";
    // The seventh day, claimed mid-slide, unlocks the story slid to.
    ClaimDays(7);
    // Nothing is stepped or refocused between the claim and these checks, so the panel has to
    // update within the claim itself.
    EXPECT_EQ(panel->FocusIndex(), 1);
    EXPECT_EQ(panel->FocusState(), StoryItemState::Unlocked);
    EXPECT_FALSE(panel->GetItemBackground(1)->IsLocked()) << "its picture loses the locked tint with the claim";
    EXPECT_TRUE(panel->GetItemBackground(2)->IsLocked());
    EXPECT_TRUE(panel->PlayButton().IsActiveSelf());
    EXPECT_TRUE(panel->PlayButton().IsInteractable());
    EXPECT_FLOAT_EQ(panel->Picture().GetScale().x, 1) << "the cut slide leaves the picture whole";
    EXPECT_FLOAT_EQ(panel->Picture().GetOpacity(), 1);
    // Waits beyond the point where the cut slide would have ended, so a leftover animation cannot
    // quietly change the button again.
    Seconds(1);
    EXPECT_TRUE(panel->PlayButton().IsInteractable());
    std::string played;
    // A replay would add an exclamation mark, so the bare id below proves that the story was
    // started as a first play.
    panel->PlayCallback.Connect(*panel, [&](const std::string& id, bool replay) { played = id + (replay ? "!" : ""); });
    Click(panel->PlayButton());
    EXPECT_EQ(played, "xmas_story_2");
}

TEST_F(XmasStoryPanelTest, TheReplayReportsTheFocusedStorysMissionDataAndALockedOneItsPoints) {
    ClaimDays(7);
    hub->StoryManager().AddAttemptCount("xmas_story_2", 2);
    panel->RefocusToCurrent();
    // Moves the focus from the first story to the second. The report is read without a step in
    // between, so it must follow the new focus and not wait for the animation.
    panel->Slide(1);
    engine::Json extra = engine::Json::Object();
    panel->FillAddiMissionData(extra, {});
    const engine::Json mission = extra["mission_data"];
    EXPECT_EQ(mission["mission_type"].AsString(), "story_xmas");
    // The reported name is not the story's id: xmas_story_2 is sent as story_xmas_2, with the
    // number repeated as the mission id.
    EXPECT_EQ(mission["mission_name"].AsString(), "story_xmas_2");
    EXPECT_EQ(mission["mission_id"].AsInt(), 2);
    // The default of -1 keeps a missing field apart from a real count; the 2 is the number of
    // attempts added above.
    EXPECT_EQ(mission["mission_attempt"].AsInt(-1), 2);
    // The third story needs twelve days: it reads the points over its need.
    EXPECT_FALSE(panel->IsProgressShown());
    panel->Slide(1);
    Seconds(1);
    EXPECT_EQ(panel->FocusState(), StoryItemState::Locked);
    EXPECT_TRUE(panel->IsProgressShown());
    // Seven claimed days against a need of twelve: 7 is below 12, so the story stays locked and
    // shows its progress.
    EXPECT_EQ(panel->ProgressText(), "7/12");
}

}  // namespace
