// The towns as shipped: everything the town rules and the tutorial count on,
// checked on the real content, and each check shown to catch its fault.
#include <gtest/gtest.h>

#include <set>

#include "board/portrait_data.h"
#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "town/objects/town_template.h"
#include "town/persons/town_person_factory.h"

namespace {

using game::TownTemplate;

// Every test starts from towns and portraits loaded afresh from the test content, with the lines
// logged during that load kept in logLines. Problems runs the town check on whichever list it is
// given, using the loaded portraits and the star need of the last story, so a test can pass either
// the shipped towns or a copy it has broken.
class TownContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        engine::assets::BuildIndex();
        // The hook goes in after the index is built and before the towns load, so logLines holds
        // what the loaders report. Each line is copied into a string because the view need not
        // outlive the call.
        engine::log::SetHook([this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
        towns = game::LoadTownTemplates();
        portraits = board::PortraitRepo::LoadFromContent();
        engine::Json meta;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with
        // lastStoryStars still at 0.
        ASSERT_TRUE(engine::assets::ReadJson("meta", "town", meta));
        const engine::Json stories = meta["town_stories"];
        ASSERT_GT(stories.Size(), 0u);
        // The size check above keeps this index from becoming -1 on an empty list.
        lastStoryStars = stories[static_cast<int>(stories.Size()) - 1]["stars"].AsInt();
    }
    // The hook captures this fixture, so it must be removed before the fixture is destroyed; a
    // later log line would otherwise write into a dead vector.
    void TearDown() override { engine::log::SetHook({}); }
    std::vector<std::string> Problems(const std::vector<TownTemplate>& t) {
        return game::CheckTownTemplates(t, portraits, lastStoryStars);
    }

    std::vector<TownTemplate> towns;
    board::PortraitRepo portraits;
    int lastStoryStars = 0;
    std::vector<std::string> logLines;
};

TEST_F(TownContentTest, TheShippedTownsPassEveryCheck) {
    // gtest evaluates the streamed message only on failure, so front() is not reached while the
    // vector is empty.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    ASSERT_EQ(towns.size(), 4u);
    // Comparing with an empty list, rather than asking for empty(), makes a failure print the
    // problems themselves.
    EXPECT_EQ(Problems(towns), std::vector<std::string>{});
    EXPECT_EQ(lastStoryStars, 90);
    // Nodes are named by building id, so ids are unique across towns.
    std::set<std::string> ids;
    for (const TownTemplate& t : towns) {
        // A placeholder town is let off the count of six, but its building ids still go into the
        // shared set below.
        if (!t.IsPlaceholder) {
            EXPECT_EQ(t.Buildings.size(), 6u) << t.TownId;
        }
        for (const auto& b : t.Buildings) EXPECT_TRUE(ids.insert(b.BuildingId).second) << b.BuildingId;
    }
}

TEST_F(TownContentTest, EveryNameIsTranslated) {
    for (const char* lang : {"en", "es"}) {
        engine::Json texts;
        ASSERT_TRUE(engine::assets::ReadJson("texts", lang, texts));
        for (const TownTemplate& t : towns) {
            EXPECT_TRUE(texts.Has(t.TownNameL10N.Key)) << lang << " " << t.TownNameL10N.Key;
            for (const auto& b : t.Buildings) {
                EXPECT_TRUE(texts.Has(b.BuildingNameL10N.Key)) << lang << " " << b.BuildingNameL10N.Key;
                // LabelL10N gives the designer's label or, without one, the default for gender and
                // trade, so both kinds of key must be in the texts.
                for (const auto& r : b.PersonReqs)
                    EXPECT_TRUE(texts.Has(r.LabelL10N().Key)) << lang << " " << r.LabelL10N().Key;
            }
        }
    }
}

TEST_F(TownContentTest, EachCheckCatchesItsFault) {
    // The list comes in by value and each block below breaks its own copy, so no fault leaks into
    // the next case. Only a part of the message is matched, and further problems caused by the
    // same change do not matter.
    auto expectProblem = [&](std::vector<TownTemplate> broken, const std::string& part) {
        const auto problems = Problems(broken);
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
        EXPECT_TRUE(found) << "expected a problem with \"" << part << "\"";
    };
    {
        auto t = towns;
        // With four towns, swapping the last two puts the placeholder third, with a real town
        // behind it.
        std::swap(t[2], t[3]);
        expectProblem(t, "placeholder before the last town");
    }
    {
        auto t = towns;
        // The first building now holds the same slot twice, where the check wants exactly one.
        t[0].Buildings[0].PersonReqs.push_back(t[0].Buildings[0].PersonReqs[0]);
        expectProblem(t, "not exactly one requirement");
    }
    {
        auto t = towns;
        // Step 0 already belongs to the guide's building, so a second one there means the lowest
        // step no longer has a single owner.
        t[0].Buildings[1].BuildStep = 0;
        expectProblem(t, "not alone on the lowest step");
    }
    {
        auto t = towns;
        // Index 0 is the default look, so index 1 is the first that can be built; the swap moves
        // the exclusive look to index 2.
        std::swap(t[1].Buildings[0].Models[1], t[1].Buildings[0].Models[2]);
        expectProblem(t, "exclusive model is not the first buildable");
    }
    {
        auto t = towns;
        t[1].Buildings[2].Models.erase(t[1].Buildings[2].Models.begin());
        expectProblem(t, "\"default\"");
    }
    {
        auto t = towns;
        // No portrait shows a female butler.
        t[2].Buildings[0].PersonReqs[0] = game::BuildingPersonReq({}, board::Gender::Female, board::Occupation::Butler);
        expectProblem(t, "no portrait");
    }
    {
        auto t = towns;
        // The loop stops at MaxPersonReqs + 1 slots, the smallest count that is over the limit.
        auto& reqs = t[2].Buildings[5].PersonReqs;
        while (reqs.size() <= game::BuildingTemplate::MaxPersonReqs) reqs.push_back(reqs[0]);
        expectProblem(t, "a balloon holds");
    }
    {
        auto t = towns;
        // The exclusive look stays one star above the next in each building, then building 0 is
        // cut to one star for every look past the default. The stars to be earned should then fall
        // short of lastStoryStars, 90 in the shipped content.
        for (auto& b : t[2].Buildings) b.Models[1].TownRating = b.Models[2].TownRating + 1;
        t[2].Buildings[0].Models[1].TownRating = 1;
        t[2].Buildings[0].Models[2].TownRating = 1;
        t[2].Buildings[0].Models[3].TownRating = 1;
        expectProblem(t, "the last story needs");
    }
}

TEST_F(TownContentTest, ASlotTakesTheDesignersLabelOrItsTradesName) {
    // Both slots ask for a chef and only the first has a label, so any difference in their keys
    // comes from the label alone.
    const engine::Json json = engine::Json::Parse(R"({"towns": [{"id": "t", "buildings": [{"id": "b",
        "models": [{"name": "default", "icon": "emoji:x"}],
        "reqs": [{"occupation": "Chef", "label": {"key": "UI/town.req_head_cook", "text": "Head cook"}},
                 {"occupation": "Chef"}]}]}]})");
    const std::vector<TownTemplate> parsed = game::ParseTownTemplates(json);
    ASSERT_EQ(parsed.size(), 1u);
    const auto& reqs = parsed[0].Buildings.at(0).PersonReqs;
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].LabelL10N().Key, "UI/town.req_head_cook");
    EXPECT_EQ(reqs[0].Occupation, board::Occupation::Chef);
    // A slot that names no gender reads as Gender::None, which is why the default label is asked
    // for with None.
    EXPECT_EQ(reqs[1].LabelL10N().Key,
              game::BuildingPersonReq::DefaultLabel(board::Gender::None, board::Occupation::Chef).Key);
}

TEST_F(TownContentTest, ThePersonFactoryDrawsOnlyPortraitsWithAPictureAndAName) {
    // The configs are copied so that the extra portrait stays out of the fixture's own repository.
    std::vector<board::PortraitConfig> configs(portraits.Configs().begin(), portraits.Configs().end());
    configs.emplace_back(
        "blank_f", board::Gender::Female, board::Occupation::None,
        std::vector<board::PortraitPartConfig>{{"Body", board::PortraitPartType::FullBody, {}, {{""}}}});
    // Clearing here means that the lines searched below come from building the factory, not from
    // SetUp.
    logLines.clear();
    // The name lists hold one man and no women, so every woman's portrait drops out, including
    // those that have a picture.
    game::TownPersonFactory factory(board::PortraitRepo(configs), board::PersonNameRepo({"Al"}, {}));
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("\"blank_f\" has no picture") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("female name list is empty") != std::string::npos;
    }));
    for (const auto* c : factory.Drawable()) EXPECT_EQ(c->GetGender(), board::Gender::Male) << c->ConfigName();
    // A woman is asked for; none can be drawn, so none comes back with an empty picture.
    auto choices =
        factory.CreateChoicesData({game::BuildingPersonReq({}, board::Gender::Female, board::Occupation::None)}, {});
    // The number of choices is left open: an empty list passes, and a person who does come back
    // must have a picture.
    for (const auto& p : choices) EXPECT_FALSE(p.PortraitSprite.empty());
}

TEST_F(TownContentTest, BirthChoicesAreThreeWithTheExclusiveFirst) {
    game::TownPersonFactory factory = game::TownPersonFactory::LoadFromContent();
    const auto chef =
        game::BuildingPersonReq(game::BuildingPersonReq::DefaultLabel(board::Gender::None, board::Occupation::Chef),
                                board::Gender::None, board::Occupation::Chef);
    // The draw is repeated so that a single lucky result cannot stand for the rule.
    for (int round = 0; round < 20; ++round) {
        // The first list holds the ordinary open slot and the second the exclusive requirement,
        // which must fill choice 0 and leave the others without a trade.
        auto choices = factory.CreateChoicesData({game::BuildingPersonReq::CreateNoReq()}, {chef});
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_EQ(choices[0].Occupation(), board::Occupation::Chef);  // the exclusive choice takes the occupation
        EXPECT_EQ(choices[0].ReqLabelL10N().Key, chef.LabelL10N().Key);
        for (const auto& p : choices) {
            EXPECT_EQ(p.ID().size(), 8u);
            EXPECT_FALSE(p.PortraitSprite.empty());
            EXPECT_FALSE(p.PersonName().empty());
        }
        EXPECT_EQ(choices[1].Occupation(), board::Occupation::None);
    }
    // A saved person whose portrait is gone keeps id and name and takes a plain portrait.
    game::TownPersonData lost("abc", "no_such_portrait", "Mia");
    // CompleteData changes the record in place: it swaps the unknown portrait for one that exists
    // and leaves the identity alone.
    factory.CompleteData(lost);
    EXPECT_EQ(lost.ID(), "abc");
    EXPECT_EQ(lost.PersonName(), "Mia");
    EXPECT_NE(lost.PortraitName(), "no_such_portrait");
    EXPECT_EQ(lost.Occupation(), board::Occupation::None);
}

}  // namespace
