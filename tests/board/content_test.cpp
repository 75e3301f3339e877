// The shipped board content: portraits for every occupation and enough
// plain people and names to fill the largest boards and their witnesses.
#include <gtest/gtest.h>

#include <set>

#include "board/clue_templates.h"
#include "board/level_quest_data.h"
#include "board/level_template.h"
#include "board/person.h"
#include "board/portrait_data.h"
#include "board/views/level_addons.h"
#include "board_fixture.h"
#include "engine/assets.h"

namespace board {
namespace {

// Points the engine at the shipped content and indexes it. If that fails, the test body does not
// run, since nothing in it could load.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
    }
};

TEST_F(ShippedContent, EveryOccupationHasAPortraitInEachGenderItCanHave) {
    const auto repo = PortraitRepo::LoadFromContent();
    // These two sets are the exceptions; an occupation in neither needs portraits of both genders.
    const std::set<Occupation> maleOnly = {Occupation::Waiter, Occupation::Bellboy, Occupation::Monk,
                                           Occupation::Priest, Occupation::Steward, Occupation::Butler,
                                           Occupation::Postman};
    const std::set<Occupation> femaleOnly = {Occupation::Waitress, Occupation::Nun, Occupation::Stewardess};
    for (Occupation o : AllOccupations()) {
        const bool male = !repo.GetFilteredPortraitConfigs(1, Gender::Male, o).empty();
        const bool female = !repo.GetFilteredPortraitConfigs(1, Gender::Female, o).empty();
        // Works both ways. For Nun the count is 1, so a male portrait must not exist; for Chef it
        // is 0, so one must.
        EXPECT_EQ(male, !femaleOnly.count(o)) << OccupationName(o);
        EXPECT_EQ(female, !maleOnly.count(o)) << OccupationName(o);
    }
    EXPECT_GE(repo.GetFilteredPortraitConfigs(99, Gender::Male, Occupation::None).size(), 20u);
    int plainMen = 0, plainWomen = 0;
    std::set<std::string> bodies;
    for (const auto& c : repo.Configs()) {
        // The inner choice picks which of the two counters goes up.
        if (c.GetOccupation() == Occupation::None) (c.GetGender() == Gender::Male ? plainMen : plainWomen)++;
        const auto* body = c.GetPartConfig(PortraitPartType::FullBody);
        ASSERT_NE(body, nullptr) << c.ConfigName();
        // The set spans all portraits, and insert reports false for a sprite already in it, so a
        // picture used twice fails whether the two uses are in one portrait or in two.
        for (const auto& s : body->Sprites) EXPECT_TRUE(bodies.insert(s.sprite).second) << "shared body " << s.sprite;
    }
    EXPECT_GE(plainMen, 20);
    EXPECT_GE(plainWomen, 20);
}

TEST_F(ShippedContent, NameListsAreLongShortAndDistinct) {
    const auto names = PersonNameRepo::LoadFromContent();
    for (const auto* list : {&names.MaleNames(), &names.FemaleNames()}) {
        EXPECT_GE(list->size(), 80u);
        // A set drops repeats, so equal sizes mean no name appears twice in the same list. The two
        // lists are not compared with each other.
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size());
        // The size is in bytes, so a letter outside ASCII counts as more than one.
        for (const auto& n : *list) EXPECT_LE(n.size(), 5u) << n;
    }
}

TEST_F(ShippedContent, TemplatesAndQuestRowsRead) {
    // Must exist before the loads, because their errors are part of what is checked at the end.
    testing::ErrorLog log;
    const auto t = LevelTemplateTextRepo::LoadFromContent();
    for (const auto* list : {&t.CriminalTemplates, &t.LastInnocentTemplates, &t.MidInnocentCorrectTemplates,
                             &t.MidInnocentWrongTemplates, &t.WitnessOfferTemplates, &t.WitnessCriminalTemplates,
                             &t.WitnessInnocentTemplates, &t.QuestSuccessTemplates, &t.QuestFailTemplates})
        EXPECT_FALSE(list->empty());
    GameLevelQuestManager quests;
    quests.LoadFromContent();
    EXPECT_FALSE(quests.GenDataList.empty());
    for (const auto& row : quests.GenDataList) EXPECT_FALSE(row.TextTemplates.empty()) << row.Name;
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ShippedContent, EveryLevelLoadsAndSetsUpWithoutContentErrors) {
    const auto portraits = PortraitRepo::LoadFromContent();
    const auto names = PersonNameRepo::LoadFromContent();
    const auto templates = LevelTemplateTextRepo::LoadFromContent();
    // Filled before any level is created, since CreateLevelFromTemplate gets this registry for the
    // addons a template names.
    LevelAddonRegistry addons;
    RegisterBoardLevelAddons(addons);
    // The gameplay scene adds kinds of its own; stand-ins let their levels load here.
    for (const char* kind : {"TutorialScout2HintAddon"})
        addons.Register(kind, [](const engine::Json&) { return std::make_unique<BaseLevelAddon>(); });
    LevelTemplateLibrary library;
    const auto levels = library.Names();
    EXPECT_FALSE(levels.empty());
    for (const auto& name : levels) {
        // A new log for each level, made before Find, so that errors from reading the template are
        // kept and are reported under the right name.
        testing::ErrorLog log;
        const LevelTemplate* t = library.Find(name);
        // A missing template ends the whole test here. The checks below let it go on, so one run
        // can list the problems of many levels.
        ASSERT_NE(t, nullptr) << name;
        for (const auto& addon : t->LevelAddons)
            EXPECT_TRUE(addons.Has(addon["type"].AsString())) << name << ": " << addon["type"].AsString();
        // A card may leave its portrait empty, but a name that is given must resolve.
        for (const auto& card : t->Cards)
            EXPECT_TRUE(card.ClosedPortraitModel.empty() || portraits.ResolveModel(card.ClosedPortraitModel))
                << name << " " << card.Id << ": " << card.ClosedPortraitModel;
        auto level = CreateLevelFromTemplate(*t, {&portraits, &names, &templates}, &addons);
        level->Initialize();
        // A card lost during setup would leave fewer slots than the template has cards.
        EXPECT_EQ(level->GetNonEmptySlots().size(), t->Cards.size()) << name;
        // Turns each logged error into a failure of its own, including those from creating and
        // initialising the level.
        for (const auto& line : log.lines) ADD_FAILURE() << name << ": " << line;
    }
}

}  // namespace
}  // namespace board
