// The shipped editor data of the meta features loads and holds what the features need.
#include "engine/assets.h"
#include "menu/battle_pass/battle_pass_data.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/daily_reward/game_daily_reward_manager.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/game_xmas_story_manager.h"
#include "menu/spin/game_spin_manager.h"
#include "meta_fixture.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"

namespace {

// Each test loads features' editor data from the test content folder through their own
// LoadEditorData and checks it from outside. SetUp builds on the base fixture's memory files and
// fixed clock, then points the asset system at the content and indexes it, which the loads and the
// level lookups rely on. Loads are asserted rather than expected, so a failed one ends its test
// before half-filled data is read. The season test also moves the clock, since the same calendar
// data gives different answers on different days.
class MetaContentTest : public meta_test::MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
    }
};

TEST_F(MetaContentTest, MenuFeaturesLoadTheirData) {
    game::GameDailyChallengeManager dc;
    ASSERT_TRUE(dc.LoadEditorData());
    dc.Initialize();
    EXPECT_EQ(dc.ChestMilestone().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dc.GetChestReward(i).empty());
    EXPECT_FALSE(dc.GetLevelPrefab(game::DateTime::From(2027, 3, 15)).empty());
    EXPECT_GT(dc.DurationManager.GetDuration("Daily1"), 0);

    game::GameSpinManager spin;
    ASSERT_TRUE(spin.LoadEditorData());
    EXPECT_EQ(spin.SpinRewardData().Elements.size(), 8u);
    EXPECT_EQ(spin.PremiumRewardData().Elements.size(), 8u);
    for (auto& e : spin.SpinRewardData().Elements) EXPECT_TRUE(e.Reward.has_value()) << e.Name;

    game::GameDailyRewardManager rewards;
    ASSERT_TRUE(rewards.LoadEditorData());
    EXPECT_EQ(rewards.Rewards().size(), 5u);

    game::GameEnergyManager energy;
    ASSERT_TRUE(energy.LoadEditorData());
    EXPECT_EQ(energy.Data.MaxEnergy, 5);

    game::GameBattlePassManager passes;
    ASSERT_TRUE(passes.LoadEditorData());
    // This must stop the test on a wrong size, because the next line indexes the first pass.
    ASSERT_EQ(passes.PassesData.size(), 1u);
    EXPECT_TRUE(passes.PassesData[0].StartDateTime().has_value());
}

TEST_F(MetaContentTest, CalendarsRunInTheirSeasons) {
    game::GameCalendarManager calendars;
    ASSERT_TRUE(calendars.LoadEditorData());
    SetNow(2027, 12, 10, 12);
    EXPECT_TRUE(calendars.IsEventActive("xmas24_calendar"));
    EXPECT_FALSE(calendars.IsEventActive("cny25_calendar"));
    // The item key is written day first: 10/12/2027 is the tenth of December that the clock was
    // just set to, so that day's item can be claimed.
    EXPECT_EQ(calendars.GetItemState("xmas24_calendar", "10/12/2027"), game::EventCalendar::ItemState::ClaimableFree);
    SetNow(2027, 2, 10, 12);
    EXPECT_TRUE(calendars.IsEventActive("cny25_calendar"));
    for (auto& c : calendars.CalendarsData())
        for (auto& day : c.ItemsData) {
            EXPECT_NE(day.ItemDate(), game::DateTime::MinValue()) << day.DateStr;
            EXPECT_FALSE(day.Rewards.empty()) << day.DateStr;
        }
}

TEST_F(MetaContentTest, StoriesAndTownNameKnownLevels) {
    game::GameStoryManager stories;
    ASSERT_TRUE(stories.LoadEditorData());
    game::GameXmasStoryManager xmas;
    ASSERT_TRUE(xmas.LoadEditorData());
    game::GameTownManager town;
    ASSERT_TRUE(town.LoadEditorData());
    EXPECT_FALSE(town.BirthCosts().empty());
    ASSERT_FALSE(town.TownStories.empty());
    // Starting from 0 means the first story must ask for at least one star, and each later one for
    // strictly more than the one before; two equal requirements fail.
    int previous = 0;
    for (auto& s : town.TownStories) {
        // A null result has to end the test here, since the next line reads LevelPrefab through
        // the same lookup.
        ASSERT_NE(stories.GetStoryData(s.StoryId), nullptr) << s.StoryId;
        EXPECT_FALSE(engine::assets::Find("levels", stories.GetStoryData(s.StoryId)->LevelPrefab).empty());
        EXPECT_GT(s.StarReq, previous);
        previous = s.StarReq;
    }
    for (auto& s : xmas.XmasStories) EXPECT_NE(stories.GetStoryData(s.StoryId), nullptr) << s.StoryId;
}

}  // namespace
