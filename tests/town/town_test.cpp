/*
 * Checks birth costs, star totals, story progress and the saved town records against small fixed
 * data. The fixture joins a story manager to a town manager, so a story's state comes from both
 * the star total and the completion marks. The record tests compare whole serialized texts, which
 * makes key names and key order part of what is checked. Later steps in a test often build on
 * state left by earlier ones, so their order matters.
 */
#include "menu/meta_fixture.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/objects/town_personal_data.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"

namespace {

using game::StoryItemState;
using game::TownPersonData;

class TownTest : public meta_test::MetaTest {
protected:
    // The base class is set up first, then the stories are filled and handed to the town manager.
    // The ids in TownStories match those in the group, and the numbers beside them are the stars
    // each story needs.
    void SetUp() override {
        MetaTest::SetUp();
        stories.SetLinks(links);
        stories.StoryGroups = {{"town", {{"a", "Story1"}, {"b", "Story2"}, {"c", "Story3"}}}};
        town.SetStoryManager(&stories);
        town.TownStories = {{"a", 3}, {"b", 6}, {"c", 10}};
        town.TotalTownRatingChangedCallback.Connect(
            owner, [this](int from, int to) { ratings.push_back(std::to_string(from) + ">" + std::to_string(to)); });
    }
    // Declared before the town manager, which is given a pointer to it, so it is destroyed after
    // it.
    game::GameStoryManager stories;
    game::GameTownManager town;
    engine::Object owner;
    std::vector<std::string> ratings;
};

TEST_F(TownTest, BirthCostsClampAndAnEmptyListCostsOne) {
    town.SetBirthCosts({2, 3, 5});
    std::vector<int> costs;
    // The argument counts the births so far: 0, 1 and 2 pick 2, 3 and 5. A negative count takes
    // the first cost, and 3 or 10 take the last.
    for (int n : {-1, 0, 1, 2, 3, 10}) costs.push_back(town.GetBirthCost(n));
    EXPECT_EQ(costs, (std::vector<int>{2, 2, 3, 5, 5, 5}));
    // A null town is answered with the first cost and a log line, not a crash.
    EXPECT_EQ(town.GetBirthCost(nullptr), 2);
    EXPECT_TRUE(Logged("town is null"));
    town.SetBirthCosts({});
    EXPECT_EQ(town.GetBirthCost(4), 1);
    EXPECT_TRUE(Logged("birth costs are not filled"));
}

TEST_F(TownTest, StarsAndStoryQueries) {
    town.AddTotalTownRating(0);
    town.SetTotalTownRating(5);
    town.SetTotalTownRating(5);
    town.AddTotalTownRating(2);
    // Adding 0 raises no callback, but setting the same total again does, hence "5>5". The first
    // set reports -1 as the old total.
    EXPECT_EQ(ratings, (std::vector<std::string>{"-1>5", "5>5", "5>7"}));
    // At 5 stars story a (3) is reached and b (6) is not, so b is in progress. Past the last
    // threshold, as with 12, the last story stays the answer.
    EXPECT_EQ(town.GetProgressingTownStoryData(5)->StoryId, "b");
    EXPECT_EQ(town.GetPrevTownStoryData(*town.GetProgressingTownStoryData(5))->StoryId, "a");
    EXPECT_EQ(town.GetPrevTownStoryData(town.TownStories[0]), nullptr);
    EXPECT_EQ(town.GetProgressingTownStoryData(12)->StoryId, "c");
    // Going from 2 to 6 stars passes the thresholds 3 and 6. The single query gives the first of
    // them, and the other gives both as numbers counted from 1. The upper end is included and the
    // lower is not, so 3 to 3 unlocks nothing.
    EXPECT_EQ(town.GetUnlockedStory(2, 6)->StoryId, "a");
    EXPECT_EQ(town.GetUnlockedStoryNums(2, 6), (std::vector<int>{1, 2}));
    EXPECT_TRUE(town.GetUnlockedStoryNums(3, 3).empty());
    EXPECT_EQ(town.GetStoryState("b", 6), StoryItemState::Unlocked);
    EXPECT_EQ(town.GetStoryState("c", 6), StoryItemState::Locked);
    stories.MarkStoryCompleted("c");
    // Completion outranks the stars: c needs 10 and still reads as completed at 0.
    EXPECT_EQ(town.GetStoryState("c", 0), StoryItemState::Completed);
    EXPECT_EQ(town.GetUncompletedStories(6).size(), 2u);
    EXPECT_TRUE(town.IsLastTownStory(town.TownStories[2]));
    town.TownStories.clear();
    EXPECT_EQ(town.GetProgressingTownStoryData(1), nullptr);
    EXPECT_TRUE(Logged("town story list is empty"));
}

TEST_F(TownTest, TownRecordRoundTripsWithEmptySlots) {
    game::TownPersonalData record;
    auto filled = std::make_shared<TownPersonData>("id000001", "chef_1", "Ann");
    auto b1 = std::make_shared<game::BuildingData>("bakery", true, "", std::vector<game::TownPersonRef>{filled});
    auto b2 = std::make_shared<game::BuildingData>("school", false, "fancy",
                                                   std::vector<game::TownPersonRef>{TownPersonData::NewEmpty()});
    record.AddOrUpdateTownData(
        std::make_shared<game::TownData>("t1", false, std::vector<game::BuildingRef>{b1, b2}, 2, 30));
    record.AddOrUpdateTownData(std::make_shared<game::TownData>("t2"));
    // The second "t1" replaces the whole entry, not just its flag. The buildings and the counts 2
    // and 30 are gone, which is why the buildings are set again below and the text shows zeros.
    record.AddOrUpdateTownData(std::make_shared<game::TownData>("t1", true, std::vector<game::BuildingRef>{}, 0, 0));
    EXPECT_EQ(*record.TownsData[0]->TownId, "t1");  // replaced in place
    EXPECT_TRUE(record.TownsData[0]->IsCompleted());
    record.TownsData[0]->SetBuildingsData({b1, b2});
    record.SetPersonsData({filled});
    auto text = record.Serialize();
    EXPECT_EQ(
        text,
        R"({"towns":[{"town_id":"t1","is_completed":true,"buildings":[{"building_id":"bakery","is_built":true,)"
        R"("built_model_name":"","persons":[{"id":"id000001","portrait_name":"chef_1","person_name":"Ann"}]},)"
        R"({"building_id":"school","is_built":false,"built_model_name":"fancy","persons":[{"id":"","portrait_name":"","person_name":""}]}],)"
        R"("birth_count":0,"coin_spent":0},{"town_id":"t2","is_completed":false,"buildings":[],"birth_count":0,"coin_spent":0}],)"
        R"("persons":[{"id":"id000001","portrait_name":"chef_1","person_name":"Ann"}]})");
    game::TownPersonalData back;
    back.Deserialize(text);
    EXPECT_EQ(back.Serialize(), text);
    // An empty slot is written with blank texts and not left out, so the slots after it would keep
    // their index.
    EXPECT_TRUE(back.GetTownData("t1")->GetBuildingData("school")->PersonsData[0]->IsEmpty());
    EXPECT_EQ(back.GetTownData("t1")->GetBuiltCount(), 1);
    // Text that does not parse leaves the record as it was. JSON of the wrong shape, as in the
    // last check of this test, throws instead, so a caller has to be ready for both.
    back.Deserialize("not json");
    EXPECT_EQ(back.Serialize(), text);
    back.Deserialize(R"({"towns":[{"is_completed":true}]})");
    EXPECT_EQ(back.GetTownData("t1"), nullptr);
    // With no buildings listed, "all built" holds trivially, and the completed flag alone does not
    // count as progress.
    EXPECT_TRUE(back.TownsData[0]->IsAllBuildingBuilt());
    EXPECT_FALSE(back.TownsData[0]->HasProgress());
    EXPECT_FALSE(TownPersonData().IsEmpty());  // missing texts are not an empty slot
    EXPECT_THROW(back.Deserialize(R"({"towns":[1]})"), std::exception);
}

TEST_F(TownTest, ARecordSavedTodayLoadsEveryField) {
    // "TownPersonData.dat" as the game writes it now: the key names are what saves hold.
    const std::string saved =
        R"({"towns":[{"town_id":"town_1","is_completed":false,"buildings":[{"building_id":"cottage","is_built":true,)"
        R"("built_model_name":"cottage_fine","persons":[{"id":"gIYsVrL8","portrait_name":"woman_3","person_name":"Mia"},)"
        R"({"id":"","portrait_name":"","person_name":""}]}],"birth_count":3,"coin_spent":40}],)"
        R"("persons":[{"id":"k2Lm9QzA","portrait_name":"man_1","person_name":"Leo"}]})";
    game::TownPersonalData record;
    record.Deserialize(saved);
    const game::TownRef town = record.GetTownData("town_1");
    ASSERT_TRUE(town);
    EXPECT_FALSE(town->IsCompleted());
    EXPECT_EQ(town->BirthCount, 3);
    EXPECT_EQ(town->CoinSpent, 40);
    const game::BuildingRef cottage = town->GetBuildingData("cottage");
    ASSERT_TRUE(cottage);
    EXPECT_TRUE(cottage->IsBuilt());
    EXPECT_EQ(cottage->BuiltModelName, "cottage_fine");
    ASSERT_EQ(cottage->PersonsData.size(), 2u);
    EXPECT_EQ(cottage->PersonsData[0]->PortraitName(), "woman_3");
    EXPECT_EQ(cottage->PersonsData[0]->PersonName(), "Mia");
    EXPECT_TRUE(cottage->PersonsData[1]->IsEmpty());
    ASSERT_EQ(record.PersonsData().size(), 1u);
    EXPECT_EQ(record.PersonsData()[0]->ID(), "k2Lm9QzA");
    // Writing the loaded record must give the same text, which also catches a field that loads but
    // is renamed or dropped on saving.
    EXPECT_EQ(record.Serialize(), saved);
}

TEST_F(TownTest, RequirementsMatchGenderAndOccupation) {
    TownPersonData chef("x", "p", "n");
    chef.SetGender(board::Gender::Female);
    chef.SetOccupation(board::Occupation::Chef);
    // None in a requirement accepts anyone; a gender and an occupation given together must both
    // match.
    EXPECT_TRUE(chef.IsReqValid(board::Gender::None, board::Occupation::None));
    EXPECT_TRUE(chef.IsReqValid(board::Gender::Female, board::Occupation::Chef));
    EXPECT_FALSE(chef.IsReqValid(board::Gender::Male, board::Occupation::None));
    EXPECT_FALSE(chef.IsReqValid(board::Gender::None, board::Occupation::Doctor));
    // An empty slot's record also passes a requirement that asks for nothing, so a match does not
    // prove that a person is there.
    EXPECT_TRUE(TownPersonData::NewEmpty()->IsReqValid(board::Gender::None, board::Occupation::None));
    EXPECT_EQ(TownPersonData("", "", "").BirthLabel(), "");
}

TEST_F(TownTest, NewYearRecordAddsChestsAndReclaimTime) {
    game::CNYTownPersonalData record;
    EXPECT_FALSE(record.IsChestClaimed(0));
    // Marking chest 2 grows the list to three and fills the gap with false. Reading past the end,
    // as above, gives false.
    record.SetIsChestClaimed(2, true);
    EXPECT_EQ(record.IsChestsClaimed(), (std::vector<bool>{false, false, true}));
    record.SetClaimBrokenIngot(game::DateTime::From(1970, 1, 2));
    // The time is kept in seconds since 1970, so 2 January is one day: 24 * 3600 = 86400.
    EXPECT_EQ(record.ClaimBrokenIngotEpoch(), 86400);
    EXPECT_EQ(record.Serialize(),
              R"({"towns":[],"persons":[],"is_chests_claimed":[false,false,true],"claim_broken_ingot_epoch":86400})");
    game::CNYTownCloudHandler cloud;
    // Empty cloud text is ignored and writes no file. Real text replaces the cached record and is
    // saved at once.
    cloud.ParseCloudClientData("");
    EXPECT_FALSE(HasFile("CNYTownPersonalData.dat"));
    cloud.ParseCloudClientData(record.Serialize());
    auto& cached = game::PersonalDataManager::Instance().GetPersonalData<game::CNYTownPersonalData>();
    EXPECT_TRUE(cached.IsChestClaimed(2));
    EXPECT_EQ(File("CNYTownPersonalData.dat"), record.Serialize());
    cached.Deserialize(R"({"towns":[]})");
    // A key missing from the text leaves the value already in memory, so loading is not a reset.
    EXPECT_EQ(cached.ClaimBrokenIngotEpoch(), 86400);
}

TEST_F(TownTest, StoryProgressAndRecord) {
    EXPECT_EQ(stories.GetAttemptCount(""), 1);
    EXPECT_EQ(stories.GetAttemptCount("b"), 0);  // adds a zero entry in memory
    EXPECT_FALSE(HasFile("Story.dat"));
    stories.MarkStoryCompleted("a");
    stories.MarkStoryCompleted("a");
    // The second mark of the same story sends no second event.
    EXPECT_EQ(events, (std::vector<std::string>{"CompleteStory 1"}));
    // Entries stand in the order they were first touched: the query for b came before a was
    // completed.
    EXPECT_EQ(File("Story.dat"), R"({"progresses":[{"id":"b","attempt_count":0,"is_completed":false,"high_score":0},)"
                                 R"({"id":"a","attempt_count":0,"is_completed":true,"high_score":0}]})");
    stories.SetPlayStoryId("c");
    stories.AddPlayAttemptCount();
    EXPECT_EQ(stories.GetPlayAttemptCount(), 1);
    EXPECT_EQ(stories.GetPlayStoryIndex(), 2);
    EXPECT_EQ(stories.GetStoryDataByNumber(0)->StoryId, "a");
    // Story numbers count from 1 and wrap: with three stories, 4 is a again and 5 is b. Number 0
    // gives the first story.
    EXPECT_EQ(stories.GetStoryDataByNumber(5)->StoryId, "b");
    // Cloud text without "progresses" changes nothing, while an empty list is a real value and
    // wipes the progress.
    stories.ParseCloudClientData(R"({"other":1})");
    EXPECT_TRUE(stories.IsStoryCompleted("a"));
    stories.ParseCloudClientData(R"({"progresses":[]})");
    EXPECT_FALSE(stories.IsStoryCompleted("a"));
    stories.ReplayPayOption = game::CoinRVPayOption(true, 1, 80, false, 1);
    EXPECT_EQ(stories.GetReplayCostItem(), game::GameItem(game::GameItemType::Coin, 80));
    stories.SetWinRewardGens({game::GameItemGen(game::GameItem(game::GameItemType::Coin, 1))});
    stories.SetWinLevelRewardCoin(70);
    // The level's 70 coins take the place of the 1 coin in the reward list; they are not added to
    // it.
    EXPECT_EQ(stories.GetLevelReward(), (std::vector<game::GameItem>{game::GameItem(game::GameItemType::Coin, 70)}));
    stories.StoryGroups.clear();
    EXPECT_EQ(stories.GetStoryDataByNumber(1), nullptr);
}

}  // namespace
