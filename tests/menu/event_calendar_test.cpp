/*
 * Exercises event calendars, whose days are claimed one by one, and the Christmas stories that
 * open as days are claimed. A calendar is given as a name, a window of two date texts and a list
 * of days; the state of a day, of a claim and of the whole event then follows from the clock and
 * the claimed dates. Claimed dates are kept by calendar name in Calendar.dat and can be replaced
 * from cloud text. Names that are not known get quiet answers such as false, -1 or Preparing.
 */
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/game_xmas_story_manager.h"
#include "meta_fixture.h"
#include "town/stories/game_story_manager.h"

namespace {

using game::GameCalendarManager;
using State = game::EventCalendar::ItemState;
using Claim = game::EventCalendar::ClaimState;

class EventCalendarTest : public meta_test::MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        game::EventCalendar::CalendarData c;
        c.CalendarName = "xmas";
        c.IsEnabled = true;
        // Date texts are day/month/year; the window runs from the first second of 1 December to
        // the last second of the 3rd.
        c.StartDateTimeStr = "01/12/2027 00:00:00";
        c.EndDateTimeStr = "03/12/2027 23:59:59";
        for (auto d : {"01/12/2027", "02/12/2027", "03/12/2027"}) c.ItemsData.push_back({d, {}});
        calendars.SetCalendarsData({c});
        // Notes each change in the number of claimed days as from>to, so the first claim of a
        // calendar reads 0>1.
        calendars.ClaimedCallback.Connect(owner, [this](const std::string&, int from, int to) {
            claims.push_back(std::to_string(from) + ">" + std::to_string(to));
        });
    }
    GameCalendarManager calendars;
    engine::Object owner;
    std::vector<std::string> claims;
};

TEST_F(EventCalendarTest, DayStatesTurnAtMidnight) {
    SetNow(2027, 12, 1, 23, 59, 59);
    EXPECT_EQ(calendars.GetItemState("xmas", "01/12/2027"), State::ClaimableFree);
    EXPECT_EQ(calendars.GetItemState("xmas", "02/12/2027"), State::Locked);
    // One second takes the clock over midnight. The day just past is not lost but now costs an
    // advert, and the new day becomes the free one.
    Advance(1);
    EXPECT_EQ(calendars.GetItemState("xmas", "01/12/2027"), State::ClaimableAds);
    EXPECT_EQ(calendars.GetItemState("xmas", "02/12/2027"), State::ClaimableFree);
    EXPECT_TRUE(calendars.AnyCalendarItemWithState("xmas", {State::ClaimableAds}));
    EXPECT_FALSE(calendars.AnyCalendarItemWithState("nope", {State::ClaimableAds}));
}

TEST_F(EventCalendarTest, ActiveWindowIncludesItsEndAndAnUnreadableBoundDisablesIt) {
    SetNow(2027, 12, 3, 23, 59, 59);
    EXPECT_TRUE(calendars.AnyActiveEvent());
    Advance(1);
    EXPECT_FALSE(calendars.IsEventActive("xmas"));
    // The clock goes back inside the window, so the bad end text is the one thing left that can
    // make the event inactive.
    SetNow(2027, 12, 2);
    // This is a copy, so the changed end has no effect until the list is set again.
    auto list = calendars.CalendarsData();
    list[0].EndDateTimeStr = "2027-12-31";
    calendars.SetCalendarsData(list);
    EXPECT_FALSE(calendars.IsEventActive("xmas"));
}

TEST_F(EventCalendarTest, ClaimStatesAndCooldownAcrossTheMonth) {
    SetNow(2027, 11, 30, 12);
    EXPECT_EQ(calendars.GetClaimState("xmas"), Claim::Preparing);
    SetNow(2027, 12, 1, 18);
    EXPECT_EQ(calendars.GetClaimState("xmas"), Claim::Ready);
    // From 18:00 to midnight is 6 hours, 21600 seconds.
    EXPECT_EQ(calendars.GetNextClaimCooldown("xmas"), 21600);
    calendars.SetClaimedDate("xmas", "01/12/2027");
    EXPECT_EQ(calendars.GetClaimState("xmas"), Claim::Cooldown);
    calendars.SetClaimedDate("xmas", "01/12/2027");  // again: saved, no callback
    EXPECT_EQ(claims, (std::vector<std::string>{"0>1"}));
    SetNow(2027, 12, 3, 9);
    calendars.SetClaimedDate("xmas", "03/12/2027");
    EXPECT_EQ(calendars.GetClaimState("xmas"), Claim::Ready);  // only a past day is left
    // The calendar has no day after the 3rd, so there is nothing to wait for and the answer is -1.
    EXPECT_EQ(calendars.GetNextClaimCooldown("xmas"), -1);
    // Adds to the dates already claimed and does not replace them, which completes the three days.
    // The file below lists them in the order of claiming, not of the calendar.
    calendars.SetClaimedDates("xmas", {"02/12/2027"});
    EXPECT_EQ(calendars.GetClaimState("xmas"), Claim::Finished);
    EXPECT_EQ(calendars.GetClaimState("nope"), Claim::Preparing);
    EXPECT_EQ(File("Calendar.dat"), R"([{"name":"xmas","dates":["01/12/2027","03/12/2027","02/12/2027"]}])");
}

TEST_F(EventCalendarTest, CloudTextReplacesOnlyTheCalendarsItNames) {
    calendars.SetClaimedDate("xmas", "01/12/2027");
    // Claims are kept by name even for a calendar that is not in the configured list.
    calendars.SetClaimedDate("cny", "06/02/2027");
    // The named calendar's dates are replaced, not merged, so the 6th goes and the 7th comes. The
    // entry without a name is passed over, and xmas, which the text does not mention, keeps its
    // claim.
    calendars.ParseCloudClientData(R"([{"name":"cny","dates":["07/02/2027"]},{"dates":["x"]}])");
    EXPECT_TRUE(calendars.IsDateClaimed("xmas", "01/12/2027"));
    EXPECT_FALSE(calendars.IsDateClaimed("cny", "06/02/2027"));
    EXPECT_TRUE(calendars.IsDateClaimed("cny", "07/02/2027"));
    // An object where an array is expected changes nothing.
    calendars.ParseCloudClientData(R"({"name":"cny"})");
    EXPECT_TRUE(calendars.IsDateClaimed("cny", "07/02/2027"));
    EXPECT_EQ(calendars.GetCloudClientData(), File("Calendar.dat"));
    EXPECT_FALSE(calendars.IsAllDateClaimed("zero"));
}

TEST_F(EventCalendarTest, RemoteBoundsOnlyInTheirFormat) {
    auto list = calendars.CalendarsData();
    // Each bound is judged on its own: the year-first start is dropped and the old one kept, while
    // the well-formed end is taken.
    list[0].UpdateData("xmas", false, "2027-12-05 00:00:00", "10/12/2027 23:59:59");
    EXPECT_FALSE(list[0].IsEnabled);
    EXPECT_EQ(list[0].StartDateTimeStr, "01/12/2027 00:00:00");
    EXPECT_EQ(list[0].EndDateTimeStr, "10/12/2027 23:59:59");
    // A wrong name turns the whole update away, so the switch stays off although true is passed.
    list[0].UpdateData("other", true, "", "");
    EXPECT_FALSE(list[0].IsEnabled);
    EXPECT_TRUE(Logged("`Name` mismatched"));
}

TEST_F(EventCalendarTest, ChristmasStoriesUnlockByClaimedDays) {
    game::GameStoryManager stories;
    stories.StoryGroups = {{"xmas", {{"s1", "XmasStory1"}, {"s2", "XmasStory2"}, {"s3", "XmasStory3"}}}};
    game::GameXmasStoryManager xmas;
    xmas.SetStoryManager(&stories);
    // Each number is how many claimed days a story needs. The last entry needs none but has no
    // story in the groups, and so it stays locked even at 99 days.
    xmas.XmasStories = {{"s1", 3}, {"s2", 7}, {"s3", 12}, {"missing", 0}};
    EXPECT_EQ(xmas.GetStoryState("s2", 7), game::StoryItemState::Unlocked);
    EXPECT_EQ(xmas.GetStoryState("s3", 7), game::StoryItemState::Locked);
    EXPECT_EQ(xmas.GetStoryState("missing", 99), game::StoryItemState::Locked);
    // Completion outranks the count: the story stays Completed at 0 days and no longer counts as
    // unlocked. With 7 days the focus moves on to s2 at index 1; with 2 days no story is open.
    stories.MarkStoryCompleted("s1");
    EXPECT_EQ(xmas.GetStoryState("s1", 0), game::StoryItemState::Completed);
    EXPECT_EQ(xmas.GetCurrentFocusIndex(7), 1);
    EXPECT_TRUE(xmas.AnyUnlockedStory(7));
    EXPECT_FALSE(xmas.AnyUnlockedStory(2));
    EXPECT_EQ(xmas.GetXmasStoryIndex("nope"), -1);
}

}  // namespace
