// The town's rules without a screen: buildings' slots and models, a town's
// steps and reload, and the content-wide rules over the saved record.
#include <gtest/gtest.h>

#include "menu/meta_fixture.h"
#include "town/objects/town.h"
#include "town/rules/town_rules.h"
#include "town_fixture.h"

namespace {

using board::Gender;
using board::Occupation;
using game::Building;
using game::BuildingData;
using game::BuildingPersonReq;
using game::BuildingTemplate;
using game::Town;
using game::TownData;
using game::TownPersonData;
using game::TownTemplate;

using town_test::MakeBuilding;
using town_test::MakeTown;
using town_test::Person;
using town_test::Req;

// The order of service is occupation first, then gender, then requirements open to anyone. Each
// takes a fitting person out of the pool, and there is no going back on a choice once it is made.
TEST(TownBuilding, SolvabilityServesTheMostDemandingRequirementFirst) {
    struct Case {
        std::vector<BuildingPersonReq> reqs;
        std::vector<TownPersonData> persons;
        bool solvable;
    };
    // In the last case the nurse requirement is served first and takes the first nurse in the
    // list, the woman. That leaves the man for the Female slot, so the answer is false although
    // the other pairing would fill both.
    const Case cases[] = {
        {{Req(Gender::Male), Req(Gender::None)}, {Person(Gender::Male), Person(Gender::Female)}, true},
        {{Req(Gender::Male), Req(Gender::None)}, {Person(Gender::Male)}, false},
        {{Req(Gender::None)}, {}, false},
        {{Req(Gender::Female, Occupation::Nurse), Req(Gender::Female)},
         {Person(Gender::Female), Person(Gender::Female, Occupation::Nurse)},
         true},
        {{Req(Gender::Female), Req(Gender::None, Occupation::Nurse)},
         {Person(Gender::Female, Occupation::Nurse), Person(Gender::Male, Occupation::Nurse)},
         false},
    };
    for (const Case& c : cases) {
        BuildingTemplate t = MakeBuilding("b", 0, c.reqs);
        Building b(t);
        std::vector<const TownPersonData*> persons;
        // The loop variable must be a reference: the pointers then lead into c.persons, which
        // outlives the call, and not to a copy that dies with each turn.
        for (const auto& p : c.persons) persons.push_back(&p);
        EXPECT_EQ(b.IsPersonReqSolvable(persons), c.solvable) << c.reqs.size() << " reqs, " << persons.size();
    }
}

TEST(TownBuilding, FillingTakesTheHighestPrioritySlotAndSlotsFollowTheRequirements) {
    BuildingTemplate t =
        MakeBuilding("b", 0, {Req(Gender::None), Req(Gender::Female), Req(Gender::None, Occupation::Chef)});
    Building b(t);
    const TownPersonData chef = Person(Gender::Female, Occupation::Chef);
    // The woman chef fits all three slots. Slot 2 asks for an occupation and wins over slot 1,
    // which asks for a gender, and slot 0, which asks for nothing. Once 2 is taken, 1 is next.
    EXPECT_EQ(b.TryFillPerson(chef), 2);
    b.SetPersonData(2, std::make_shared<TownPersonData>(chef));
    EXPECT_EQ(b.TryFillPerson(chef), 1);
    // A slot cleared to no record is free again.
    b.SetPersonData(2, nullptr);
    EXPECT_TRUE(b.IsPersonEmpty(2));
    EXPECT_EQ(b.TryFillPerson(chef), 2);
    b.SetPersonData(2, std::make_shared<TownPersonData>(chef));
    // Indexes outside the three slots count as not empty, so a bad index never looks like a free
    // place.
    EXPECT_FALSE(b.IsPersonEmpty(-1));
    EXPECT_FALSE(b.IsPersonEmpty(3));
    // A saved slot list of the wrong length is replaced by empty slots on first use.
    b.ReloadFromData(
        BuildingData("b", false, "", {std::make_shared<TownPersonData>(chef), TownPersonData::NewEmpty()}));
    // Two saved slots stand against three requirements here. The chef saved in slot 0 is not
    // carried over, since a list of another length no longer tells which requirement a person was
    // meant for.
    EXPECT_EQ(b.PersonsData().size(), 3u);
    EXPECT_TRUE(b.IsPersonEmpty(0));
    b.SetIsBuilt(true);
    // All three slots are empty at this point, so the -1 comes from the building being built and
    // not from a lack of room.
    EXPECT_EQ(b.TryFillPerson(chef), -1);
}

TEST(TownBuilding, ModelsRatingsAndUpgrades) {
    BuildingTemplate t = MakeBuilding("b", 0, {Req(Gender::Male)}, {0, 3, 5, 5});
    Building b(t);
    EXPECT_EQ(b.GetRating(), 0);
    // The models rate 0, 3, 5 and 5. An unbuilt building rates 0 and offers the three above that;
    // with "gold" built at 3, only the two at 5 are left as upgrades.
    EXPECT_EQ(b.GetBuildableModels().size(), 3u);
    b.SetIsBuilt(true);
    b.SetBuiltModelName("gold");
    EXPECT_EQ(b.GetRating(), 3);
    auto upgrades = b.GetBuildableModels();
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0]->ModelName, "fine");
    EXPECT_EQ(b.ShownModelName(""), "default");
    EXPECT_EQ(b.ShownModelName("missing"), "default");
    // Without a "default" model a name no model carries shows none but rates as the first model.
    t.Models.erase(t.Models.begin());
    Building nodefault(t);
    nodefault.SetIsBuilt(true);
    nodefault.SetBuiltModelName("missing");
    EXPECT_EQ(nodefault.ShownModelName("missing"), "");
    EXPECT_EQ(nodefault.GetModel("missing")->ModelName, "gold");
}

TEST(TownTown, BuildStepsReloadAndCounts) {
    TownTemplate t =
        MakeTown("t", {MakeBuilding("a", 2, {Req(Gender::Male)}), MakeBuilding("b", 3, {Req(Gender::Female)}),
                       MakeBuilding("c", 2, {Req(Gender::None, Occupation::Chef)})});
    Town town(t);
    EXPECT_EQ(town.GetCurrentBuildStep(), 2);  // the scan starts at 0 and finds 2
    town.GetBuilding("a")->SetIsBuilt(true);
    town.GetBuilding("c")->SetIsBuilt(true);
    // The steps are 2, 3 and 2, not in list order. Step 2 is over only when both a and c are
    // built, and then b's step 3 is the lowest one open.
    EXPECT_EQ(town.GetCurrentBuildStep(), 3);
    // Only b is still unbuilt, so its requirement is the one left. The occupation query on the
    // next line still finds the chef of c.
    EXPECT_EQ(town.GetPersonReqs(Town::NoStepLimit).size(), 1u);
    EXPECT_EQ(town.GetOccPersonReqs(Town::NoStepLimit).size(), 1u);  // built buildings count too
    town.GetBuilding("b")->SetIsBuilt(true);
    // With nothing left to build the step is the same value that the queries above take as "no
    // limit".
    EXPECT_EQ(town.GetCurrentBuildStep(), Town::NoStepLimit);

    // A completed town whose entry lacks a building shows it built.
    Town reloaded(t);
    // The saved entry knows only building a. The completed flag is what makes b and c count as
    // built after the reload.
    TownData saved("t", true, {std::make_shared<BuildingData>("a", true, "gold", std::vector<game::TownPersonRef>{})},
                   3, 40);
    reloaded.ReloadFromData(saved);
    EXPECT_EQ(reloaded.GetBuiltCount(), 3);
    EXPECT_EQ(reloaded.GetBuilding("a")->BuiltModelName(), "gold");
    // Three saved births less 5 stop at 0 and do not go to -2.
    EXPECT_EQ(reloaded.AddBirthCount(-5), 0);
    EXPECT_FLOAT_EQ(reloaded.GetBuiltPct(), 1.f);
    // Saving writes an entry for every building of the template, so the one entry that was loaded
    // comes back as three.
    EXPECT_EQ(reloaded.ToData().BuildingsData.size(), 3u);
}

class TownRulesTest : public meta_test::MetaTest {
protected:
    // The order matters, because the tests check indexes into this list: A is 0, B is 1, C is 2
    // and the placeholder is 3.
    std::vector<TownTemplate> towns{
        MakeTown("A", {MakeBuilding("a1", 0, {Req(Gender::Male)})}),
        MakeTown("B", {MakeBuilding("b1", 0, {Req(Gender::Male)})}),
        MakeTown("C", {MakeBuilding("c1", 0, {Req(Gender::Male)}), MakeBuilding("c2", 1, {Req(Gender::Female)})}),
        MakeTown("soon", {}, true)};
    game::TownPersonalData record;
    // As a town saves itself: an entry per building, none built.
    game::TownRef Entry(const std::string& id, game::TownPersonalData* into = nullptr) {
        // The record keeps this same object, so a change made through the returned reference is a
        // change to the record. Calling again for the same id puts a fresh entry in place of the
        // old one.
        auto entry = std::make_shared<TownData>(id);
        for (const auto& t : towns)
            if (t.TownId == id)
                for (const auto& b : t.Buildings)
                    entry->BuildingsData.push_back(
                        std::make_shared<BuildingData>(b.BuildingId, false, "", std::vector<game::TownPersonRef>{}));
        if (into) {
            into->AddOrUpdateTownData(entry);
            return entry;
        }
        record.AddOrUpdateTownData(entry);
        return entry;
    }
};

TEST_F(TownRulesTest, TheLatestTownSkipsCompletedTownsAndPlaceholders) {
    // A town without an entry in the record counts as not completed, so an empty record gives the
    // first town.
    EXPECT_EQ(game::town_rules::GetLatestTownIndex(towns, record), 0);
    Entry("A")->SetIsCompleted(true);
    Entry("B")->SetIsCompleted(true);
    EXPECT_EQ(game::town_rules::GetLatestTownIndex(towns, record), 2);
    Entry("C")->SetIsCompleted(true);
    EXPECT_EQ(game::town_rules::GetLatestTownIndex(towns, record), 2);  // the last real town
    // A list of placeholders alone has no town to give. Callers must check for -1 before they
    // index with the result.
    EXPECT_EQ(game::town_rules::GetLatestTownIndex({MakeTown("p", {}, true)}, record), -1);
}

TEST_F(TownRulesTest, CompletionFlagsAreRepairedUpToTheLastTownWithProgress) {
    Entry("A")->SetIsCompleted(true);
    Entry("B");  // no progress
    // One birth makes C the last town with progress. B lies before it and is marked completed
    // although it has none of its own; C itself stays open.
    Entry("C")->BirthCount = 1;
    EXPECT_TRUE(game::town_rules::TryFixTownCompletedFlags(towns, record));
    EXPECT_TRUE(record.GetTownData("B")->IsCompleted);
    EXPECT_FALSE(record.GetTownData("C")->IsCompleted);
    EXPECT_FALSE(game::town_rules::TryFixTownCompletedFlags(towns, record));  // nothing left to change

    game::TownPersonalData quiet;
    // An entry alone is not progress. With no town to repair up to, neither B nor the missing A is
    // touched.
    Entry("B", &quiet);
    EXPECT_FALSE(game::town_rules::TryFixTownCompletedFlags(towns, quiet));
}

TEST_F(TownRulesTest, StarsCountBuiltModelsAndUnlockingAllBuildsEverything) {
    auto a = Entry("A");
    a->BuildingsData = {std::make_shared<BuildingData>("a1", true, "fine", std::vector<game::TownPersonRef>{})};
    auto c = Entry("C");
    c->BuildingsData = {std::make_shared<BuildingData>("c1", true, "", std::vector<game::TownPersonRef>{}),
                        std::make_shared<BuildingData>("c2", false, "gold", std::vector<game::TownPersonRef>{})};
    // a1 gives 3 for "fine" and c1 gives 0. c2 names "gold", but it is not built, so its 5 does
    // not count yet.
    EXPECT_EQ(game::town_rules::CalculateTotalTownRating(towns, record), 3);  // "" rates as default (0)
    game::town_rules::UnlockAllTowns(towns, record);
    // B had no entry before the call, so unlocking has to create one, not just set flags on those
    // present.
    for (const char* id : {"A", "B", "C"}) {
        ASSERT_TRUE(record.GetTownData(id)) << id;
        EXPECT_TRUE(record.GetTownData(id)->IsCompleted) << id;
        EXPECT_TRUE(record.GetTownData(id)->IsAllBuildingBuilt()) << id;
    }
    EXPECT_FALSE(record.GetTownData("soon"));
    // Unlocking keeps the model names already saved: c2 is now built as "gold" and adds its 5,
    // while c1 and the new b1 add nothing. The total goes from 3 to 8.
    EXPECT_EQ(game::town_rules::CalculateTotalTownRating(towns, record), 3 + 0 + 5);
}

}  // namespace
