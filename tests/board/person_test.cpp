/*
 * Covers what makes up the person on a card: names drawn from a pool, display names for genders
 * and occupations, and portraits. A portrait configuration is resolved into a model, and a card or
 * a view applies that model. The tests follow this path and also go back, through JSON and through
 * what the view reports, so a lost value shows up as unequal models. The repositories are built in
 * place with a handful of entries, which lets the expected counts be checked by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/person.h"
#include "board/portrait_data.h"
#include "board/views/portrait_view.h"
#include "board_fixture.h"

namespace board {
namespace {

// Five names less two excluded leave three, so asking for three must return all of them. Their
// order is not fixed, hence the sort.
TEST(PersonNames, DrawsDistinctNamesSkippingExcludedOnes) {
    PersonNameRepo repo({}, {"Ann", "Bea", "Cat", "Dee", "Eve"});
    const std::vector<std::string> excluded = {"Ann", "Bea"};
    auto three = repo.GetFemaleNames(3, &excluded);
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<std::string>{"Cat", "Dee", "Eve"}));
    EXPECT_TRUE(repo.GetFemaleNames(0).empty());

    testing::ErrorLog log;
    // One name short, the repository logs the shortage but still returns four. The pool's names
    // have three letters, so a length of five shows that none of the four came from the pool.
    const auto made = repo.GetFemaleNames(4, &excluded);
    EXPECT_TRUE(log.Contains("Not enough candidate name available! Need: 4, Available: 3"));
    ASSERT_EQ(made.size(), 4u);
    for (const auto& n : made) EXPECT_EQ(n.size(), 5u);
}

TEST(PersonNames, DisplayNamesOfGendersAndOccupations) {
    EXPECT_EQ(GenderExtension::ToDisplayName(Gender::Male), "Male");
    EXPECT_EQ(GenderExtension::ToDisplayName(Gender::None), "None");
    // A value outside the enumeration falls back to its number instead of failing.
    EXPECT_EQ(GenderExtension::ToDisplayName(static_cast<Gender>(7)), "7");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Waitress), "Maid/Waitress");
    // Two occupations may share one display name, so a display name cannot be turned back into an
    // occupation.
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::Stewardess),
              OccupationExtension::ToDisplayName(Occupation::Steward));
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::CustService), "Customer service");
    EXPECT_EQ(OccupationExtension::ToDisplayName(Occupation::None), "");
    EXPECT_EQ(OccupationExtension::ToL10NString(Occupation::Firefighter).Key, "PersonInfo/occupation.firefighter");
    // Adding or removing an occupation changes this count.
    EXPECT_EQ(AllOccupations().size(), 40u);
}

// The trailing true on "hidden" excludes it from queries, which leaves a and b as the only men.
// Asked for five, the query goes round the two in the same order, such as b a b a b, so positions
// are compared instead of names.
TEST(Portraits, QueriesSkipExcludedConfigurationsAndRepeatInTurn) {
    PortraitRepo repo({testing::Person("a", Gender::Male, Occupation::None, "emoji:1"),
                       testing::Person("b", Gender::Male, Occupation::None, "emoji:2"),
                       PortraitConfig("hidden", Gender::Male, Occupation::None, {}, true),
                       testing::Person("c", Gender::Female, Occupation::Chef, "emoji:3")});
    const auto five = repo.GetFilteredPortraitConfigs(5, Gender::Male);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_NE(five[0], five[1]);
    EXPECT_EQ(five[0], five[2]);
    EXPECT_EQ(five[1], five[3]);
    EXPECT_EQ(five[0], five[4]);
    // Exclusion affects queries only; a lookup by name still finds the configuration.
    EXPECT_NE(repo.GetPortraitConfig("hidden"), nullptr);
    // False selects the entries without an occupation, a and b, and true those with one, c.
    EXPECT_EQ(repo.GetOccupationConfigs(false).size(), 2u);
    EXPECT_EQ(repo.GetOccupationConfigs(true).size(), 1u);
    EXPECT_EQ(repo.GetConfig(PortraitPartType::FullBody, "emoji:3")->ConfigName(), "c");
    // With no match there is nothing to repeat, so the result is empty, not padded to two.
    EXPECT_TRUE(repo.GetFilteredPortraitConfigs(2, Gender::Female, Occupation::Nun).empty());

    const auto model = repo.ResolveModel("c");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->PersonOccupation, Occupation::Chef);
    EXPECT_EQ(PortraitModel::FromJSON(model->ToJSON()), model);
    // ResolveModel takes either a configuration name or the JSON text of a model, and both forms
    // have to lead to the same model.
    EXPECT_EQ(repo.ResolveModel(model->ToJSON().Dump()), model);
    EXPECT_FALSE(repo.ResolveModel("nobody"));
}

TEST(Portraits, ApplyingAPartialModelKeepsTheOtherParts) {
    SlotCard card;
    PortraitModel full{
        "x",
        Gender::Male,
        Occupation::None,
        {{PortraitPartType::Background, {1, 0, 0, 1}, ""}, {PortraitPartType::FullBody, {1, 1, 1, 1}, "emoji:1"}}};
    card.ApplyPortraitModel(full);
    // This model carries only a FullBody part. Gender and figure are replaced, while the red
    // background of the first model has to survive.
    card.ApplyPortraitModel(
        PortraitModel{"y", Gender::Female, Occupation::Nun, {{PortraitPartType::FullBody, {1, 1, 1, 1}, "emoji:2"}}});
    EXPECT_EQ(card.PersonGender(), Gender::Female);
    EXPECT_EQ(card.FullBodySprite(), "emoji:2");
    EXPECT_EQ(card.PersonPortrait()->GetPartModel(PortraitPartType::Background)->TintColor,
              (engine::Color{1, 0, 0, 1}));
    testing::ErrorLog log;
    card.ApplyPortraitModel(std::nullopt);
    EXPECT_TRUE(log.Contains("Part model is null!"));
}

// The portrait view reads back what it draws, part by part, and a
// configuration tells whether every sprite it offers names something.
TEST(Portraits, TheViewReadsBackItsPartsAndConfigsCheckTheirSprites) {
    PortraitView view("Portrait", engine::Center({200, 200}));
    EXPECT_TRUE(view.HasNullSprites());
    view.ApplyModel(PortraitModel{
        "y", Gender::Female, Occupation::None, {{PortraitPartType::FullBody, {0.5f, 0.5f, 0.5f, 1}, "emoji:2"}}});
    // The background still has no sprite at this point, so an empty background does not count as a
    // null sprite.
    EXPECT_FALSE(view.HasNullSprites());
    EXPECT_EQ(view.ToPortraitPartModel(PortraitPartType::FullBody),
              (PortraitPartModel{PortraitPartType::FullBody, engine::Color::White(), "emoji:2"}))
        << "the figure is not tinted, so it reads back white";
    EXPECT_EQ(view.ToPortraitPartModel(PortraitPartType::Background).Sprite, "");
    EXPECT_EQ(view.GetPart(PortraitPartType::FullBody)->Image().GetName(), "FullBody");
    EXPECT_EQ(view.GetPart(PortraitPartType::None), nullptr);
    view.SetOccupation(Occupation::Chef);
    EXPECT_EQ(view.ToPortraitModel().PersonOccupation, Occupation::Chef);

    PortraitPartConfig body{"FullBody", PortraitPartType::FullBody, {}, {{"emoji:1", 1}, {"emoji:2", 1}}};
    // A part that offers no sprites at all passes the check; only an empty entry in a list fails
    // it.
    PortraitPartConfig bare{"Background", PortraitPartType::Background, {}, {}};
    EXPECT_TRUE(PortraitConfig("a", Gender::Male, Occupation::None, {body, bare}).IsPartsSpritesSet());
    // One blank among three entries is enough to fail the whole configuration.
    body.Sprites.push_back({"", 1});
    EXPECT_FALSE(PortraitConfig("b", Gender::Male, Occupation::None, {body, bare}).IsPartsSpritesSet());
}

}  // namespace
}  // namespace board
