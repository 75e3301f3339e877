// Every card look on the smallest and the largest board, drawn headless at
// 1080 x 1920: clue text stays readable and uncut. With CASEBOOK_SHOTS set
// to a folder, the boards are also written there as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "board/level_arranger.h"
#include "board/slot_quest.h"
#include "board/views/quest_effects.h"
#include "board/views/slot_card_view.h"
#include "board/views/witness_card_view.h"
#include "board_fixture.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"

namespace board {
namespace {

// Puts levels into a live scene with the shipped portraits and names, but keeps the small template
// lists of the base class. The base class's own level stays empty here, so tests work through the
// reference from BuildViews and through OpenCard, not through At and Open.
class CardViews : public testing::BoardTest {
protected:
    // One app serves the whole process and outlives each fixture, so SetUp puts size and scene
    // back to a known start.
    engine::App& app = engine::app::Get();
    PortraitRepo shipped;
    PersonNameRepo shippedNames;
    GameLevelQuestManager questSettings;
    // Holds a pointer to the settings, which is why SetUp can still fill their rows afterwards.
    GameplayLevelQuestManager quests{&questSettings};

    void SetUp() override {
        // The root must be set before the index is built, and both must be done before the repos
        // load from content.
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
        // Text set up by an earlier test in the same process is kept.
        if (!engine::text::IsReady()) engine::text::Init(CASEBOOK_TEST_CONTENT);
        shipped = PortraitRepo::LoadFromContent();
        shippedNames = PersonNameRepo::LoadFromContent();
        app.Resize(1080, 1920);
        // Loading the scene anew gives each test a world without the cards of the test before.
        engine::scenes::Register("Board", [] { return std::make_unique<engine::Scene>("Board"); });
        engine::scenes::Load("Board");
        // Runs a frame with no time passing before a test uses the scene.
        app.Step(0);
        LevelQuestGenData row;
        row.QuestType = LevelQuestType::OpenXCards;
        // Both ends are 2, so the quest's target does not hang on chance.
        row.TargetRange = game::RandomRangeInt(2, 2, 1);
        row.TextTemplates = {{"Quest/any", "Open {TARGET} more cards in {DURATION} s"}};
        questSettings.GenDataList = {row};
    }

    /// Puts the level in the world, scaled to canvas pixels, and frames it as level play would.
    float Show(LevelCard& lv, SlotCardLayout layout, engine::Vec2 screen = {1080, 1920}) {
        auto* scene = engine::scenes::Current();
        (void)layout;
        app.Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // At this scale 100 level pixels make one world unit, which the return value below relies
        // on.
        lv.SetScale(0.01f);
        LevelArranger arranger;
        arranger.AspectRatio = screen.x / screen.y;
        // Level play's margins with witness cards: the top bars, the toggle
        // row and a banner under it.
        arranger.RectGapUIPx = RectGap(16, 16, 252, 216 + 138);
        const auto size = lv.GetLevelSize();
        const float ortho = arranger.GetOrthoSize(size.x, size.y);
        scene->GetCamera().SetOrthoSize(ortho);
        const auto centre = lv.GetLevelCenterPos();
        // The arranger's offset shifts the view up or down so that the board sits between the
        // uneven top and bottom margins.
        scene->GetCamera().SetPosition({centre.x, arranger.GetCenterTranslateY(ortho) - centre.y});
        // Runs frames with the new size and camera before callers read label layouts.
        app.Step(1.f / 60);
        app.Step(1.f / 60);
        // The ortho size is half the visible height in world units, so the screen shows 2 * ortho
        // units, or 200 * ortho level pixels. With ortho 9.6 on a 1920 pixel screen that is 1920 /
        // 1920, a scale of 1.
        return screen.y / (200.f * ortho);  // screen pixels per level pixel
    }

    LevelCard& BuildViews(const std::vector<std::string>& data, const std::vector<std::string>& models,
                          SlotCardLayout layout) {
        // The world takes ownership in Adopt, and callers get a plain reference that is good until
        // the level is destroyed.
        auto made = std::make_unique<LevelCard>("Gallery", LevelContent{&shipped, &shippedNames, &templates});
        // The layout is captured by value because the level keeps this factory after the function
        // has returned. It must be set before Initialize, which makes the slots.
        made->SetSlotPrefab([layout] { return std::make_unique<SlotCardView>(layout); });
        for (size_t i = 0; i < data.size(); ++i)
            made->SlotCardsData.emplace_back("", data[i], "", "", i < models.size() ? models[i] : "man_01", "");
        auto& lv = static_cast<LevelCard&>(engine::scenes::Current()->GetWorld().Adopt(std::move(made)));
        lv.Initialize();
        // Needed before a quest giver is opened, since the running quest comes from this manager's
        // rows.
        lv.SetGPLevelQuestManager(&quests);
        return lv;
    }

    // Unlike Open in the base class, this does not move clearable cards on to Cleared, so a test
    // picks for itself which card wears that look. A missing id ends this helper, not the whole
    // test.
    void OpenCard(LevelCard& lv, std::string_view id, bool correct = true) {
        Slot* s = lv.GetSlot(id);
        ASSERT_NE(s, nullptr) << id;
        s->SetState(lv.PrepareOpenSlot(*s, SlotOpenType::Manual, correct));
        lv.OnSlotOpenEnd(*s, SlotOpenType::Manual, correct);
    }

    // Checks open cards that show a clue, and the name label of every card, open or closed. Call
    // it after Show, with the scale Show returned.
    void ExpectReadable(LevelCard& lv, float scale) {
        for (Slot* s : lv.GetNonEmptySlots()) {
            auto* card = dynamic_cast<SlotCardView*>(s);
            ASSERT_NE(card, nullptr);
            // A card with a quest is passed over here, but its name is still checked below.
            if (card->IsOpened() && !card->GetClueText().empty() && !card->GetSlotQuest()) {
                const auto& layout = card->ClueLabel().GetTextLayout();
                EXPECT_FALSE(layout.clipped) << s->SlotId() << ": " << card->GetClueText();
                // The font size is in level pixels, and the floor of 24 is in screen pixels: a
                // size of 30 at scale 0.8 just passes.
                EXPECT_GE(layout.fontSize * scale, 24.f) << s->SlotId();
            }
            EXPECT_FALSE(card->NameLabel().IsClipped()) << card->GetPersonName();
        }
    }

    void Shot(const std::string& name) {
        // Does nothing unless the variable is set, so normal runs write no files.
        if (const char* dir = std::getenv("CASEBOOK_SHOTS")) app.Screenshot(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(CardViews, LargestBoardShowsEveryLookReadably) {
    // Two rounds with the same cards, on screens 1920 and 2340 pixels high.
    for (auto [layout, screen, shot] :
         {std::tuple{SlotCardLayout::Default(), engine::Vec2{1080, 1920}, "board_4x5"},
          std::tuple{SlotCardLayout::Tall(), engine::Vec2{1080, 2340}, "board_4x5_tall"}}) {
        // Nineteen cards on four columns by five rows: S2-2 is left out to make a hole. Portraits
        // go by place in the list, not by cell, so the eleventh, judge_m, belongs to S2-3. Ids
        // count from 0, while clue texts use what players see: row 2 is "1-*" and column A is
        // "*-0".
        auto& lv =
            BuildViews({"id: S0-0\ntext: Exactly 1 criminal is in row 2\nanswer: 1-*",
                        "id: S0-1\nisCriminal: true\ntext: {S0-2} has "
                        "2 criminal neighbours\nanswer: N0-2",
                        "id: S0-2\nisLiar: true\ntext: {S0-0} is innocent\nanswer: S0-0", "id: S0-3",
                        "id: S1-0\nisQuest: true", "id: S1-1\nreward: {\"type\": \"Coin\", \"int\": 5}",
                        "id: S1-2\ntext: Both people "
                        "below {S2-3} are innocent\nanswer: S3-3, S4-3",
                        "id: S1-3\nisQuest: true", "id: S2-0\nscoutNumber: 7",
                        "id: S2-1\ntext: More criminals in column A than "
                        "in D\nanswer: *-0, *-3",
                        "id: S2-3\nisCriminal: true", "id: S3-0", "id: S3-1", "id: S3-2", "id: S3-3", "id: S4-0",
                        "id: S4-1", "id: S4-2", "id: S4-3\nisOpened: true\ntext: {S0-0} and {S0-1} are neighbours"},
                       {"chef_f", "firefighter_m", "police_f", "man_03", "doctor_f", "man_07", "scientist_f",
                        "woman_04", "woman_09", "artist_f", "judge_m", "pilot_f", "mechanic_m", "singer_m", "woman_12",
                        "detective_m", "astronaut_f", "student_m", "stewardess_f"},
                       SlotCardLayout::Default());
        lv.GetSlot("S1-1")->SetCorrectReward({game::GameItemType::Coin, 5});
        OpenCard(lv, "S0-0");
        // Opened with a wrong choice, so the look of a mistake is on the board too.
        OpenCard(lv, "S0-1", false);
        OpenCard(lv, "S0-2");
        OpenCard(lv, "S1-2");
        OpenCard(lv, "S2-1");
        OpenCard(lv, "S1-3");  // a quest giver opened by hand: its quest runs
        // Set by hand, since OpenCard does not clear cards.
        lv.GetSlot("S0-2")->SetState(SlotState::Cleared);
        ASSERT_NE(lv.GetSlot("S1-3")->GetSlotQuest(), nullptr);
        // The factory and the limit must be in place before InitializeLevelWitnessCard makes the
        // witness cards from them.
        lv.SetWitnessGroupPrefab([] { return std::make_unique<WitnessCardView>(); });
        lv.SetWitnessLimitCount(3);
        lv.InitializeLevelWitnessCard(game::CoinRVPayOption(true, 0, 1200, false, 0));
        auto witnesses = lv.GetWitnessCardGroup()->WitnessCards();
        ASSERT_EQ(witnesses.size(), 3u);
        // Generated after the cards above were opened, so the witness speaks about the board as it
        // stands now.
        auto [targets, clue] = lv.GenerateWitnessData();
        // The clue has to be on the card before it opens, or there would be no text to measure.
        witnesses[0]->SetWitnessData(targets, clue);
        witnesses[0]->SetState(lv.PrepareOpenSlot(*witnesses[0], SlotOpenType::Manual, true));
        // The second witness shows a price paid with an ad and the third stays as it was made, so
        // three looks appear side by side.
        witnesses[1]->SetAskCost({game::GameItemType::Ads, 1});
        witnesses[1]->SetCostView({game::GameItemType::Ads, 1});
        // Comes after all state changes, so the frames it runs lay out the final texts.
        const float scale = Show(lv, layout, screen);
        const auto& witnessClue = static_cast<WitnessCardView*>(witnesses[0])->ClueLabel().GetTextLayout();
        EXPECT_FALSE(witnessClue.clipped);
        EXPECT_GE(witnessClue.fontSize * scale, 24.f);
        EXPECT_TRUE(lv.GetSlot("S2-2")->IsEmptySlot());
        ExpectReadable(lv, scale);
        Shot(shot);
        // Clears the world for the next round, which builds the same ids again. The reference is
        // invalid from here on.
        lv.DestroyImmediate();
    }
}

TEST_F(CardViews, SmallestBoardAndTallCards) {
    // Here the card layout changes between rounds while the screen stays at 1080 x 1920.
    for (auto layout : {SlotCardLayout::Default(), SlotCardLayout::Tall()}) {
        auto& lv =
            BuildViews({"id: S0-0\ntext: {S1-1} is innocent\nanswer: S1-1", "id: S0-1\nisCriminal: true",
                        "id: S1-0\nisLiar: true\ntext: Nobody in column B is a criminal\nanswer: *-1", "id: S1-1"},
                       {"nurse_m", "pirate_f", "clown_f", "nun_f"}, layout);
        OpenCard(lv, "S0-0");
        OpenCard(lv, "S0-1");
        OpenCard(lv, "S1-0");
        lv.SetWitnessGroupPrefab([] { return std::make_unique<WitnessCardView>(); });
        lv.SetWitnessLimitCount(2);
        lv.InitializeLevelWitnessCard(game::CoinRVPayOption(true, 0, 40, false, 0));
        const float scale = Show(lv, layout);
        ExpectReadable(lv, scale);
        // The picture's name follows from the card height, so the two rounds do not overwrite each
        // other.
        Shot(layout.size.y > SlotCardLayout::Default().size.y ? "board_2x2_tall" : "board_2x2");
        lv.DestroyImmediate();
    }
}

TEST_F(CardViews, SmallestBoardWithHoleNumbersRewardsAndQuests) {
    // No data names S1-0, so that cell becomes a hole.
    auto& lv = BuildViews({"id: S0-0\nscoutNumber: 3\ntext: Door {S0-1:SCOUT} is safe\nanswer: S0-1",
                           "id: S0-1\nscoutNumber: 5\nmechanismType: ClockSystem", "id: S1-1\nisQuest: true"},
                          {"man_02", "woman_03", "postman_m"}, SlotCardLayout::Default());
    lv.GetSlot("S1-1")->SetCorrectReward({game::GameItemType::Coin, 5});
    OpenCard(lv, "S0-0");
    EXPECT_TRUE(lv.GetSlot("S1-0")->IsEmptySlot());
    // The number is that of the card named in the braces, 5 for S0-1, and not the speaker's own 3.
    EXPECT_EQ(lv.GetSlot("S0-0")->GetClueText(), "Door <u>5</u> is safe");
    const float scale = Show(lv, SlotCardLayout::Default());
    ExpectReadable(lv, scale);
    Shot("board_2x2_holes");
}

TEST_F(CardViews, RewardIconsComeFromTheInventorysDefinitions) {
    auto& root = engine::scenes::Current()->GetWorld();
    auto& card = root.Add<SlotCardView>(SlotCardLayout::Default());
    // Looks the sprite up afresh on each call, so it can be compared before and after a change.
    auto icon = [&card] { return static_cast<ui::Image*>(card.Find("RewardIcon"))->GetSprite().GetName(); };
    card.SetCorrectReward({game::GameItemType::Reveal, 1});
    EXPECT_FALSE(icon().empty());  // without a hub: the card's own glyph
    // The card is not handed this hub: its being alive is enough to change where the icon comes
    // from.
    game::GameManager hub;
    // The same reward is set a second time so that the card picks its icon again, now with the hub
    // there.
    card.SetCorrectReward({game::GameItemType::Reveal, 1});
    EXPECT_EQ(icon(), hub.InventoryManager().GetItemDefinition(game::GameItemType::Reveal)->Icon.GetName());
}

TEST_F(CardViews, QuestEffectsHoldTheQuestWhileTheyPlay) {
    auto& lv =
        BuildViews({"id: S0-0\nisQuest: true", "id: S0-1", "id: S0-2", "id: S1-0"}, {}, SlotCardLayout::Default());
    Show(lv, SlotCardLayout::Default());
    OpenCard(lv, "S0-0");
    Slot& giver = *lv.GetSlot("S0-0");
    BaseSlotQuest* quest = giver.GetSlotQuest();
    ASSERT_NE(quest, nullptr);
    auto& start = engine::scenes::Current()->GetWorld().Add<QuestStartEffect>();
    // The effect removes itself when it ends, so the plain reference must not be used after that.
    // This handle turns false instead.
    engine::Ref<QuestStartEffect> startRef(start);
    start.SetSlot(giver);
    start.AnimateSpawn();
    // The quest stops as soon as the spawn animation starts, and its timer is hidden with it.
    EXPECT_FALSE(quest->IsEnabled());
    engine::Node* timer = static_cast<SlotCardView&>(giver).QuestTimerGO();
    EXPECT_FALSE(timer->IsActiveSelf());
    // Sixty frames of 1/60 s make one second, which falls inside the effect. After a second
    // minute-long-looking loop below, two seconds in all, it must be over.
    for (int i = 0; i < 60; ++i) app.Step(1.f / 60);
    EXPECT_FLOAT_EQ(quest->Tick(), 0.f);  // no time passes while it is held
    for (int i = 0; i < 60; ++i) app.Step(1.f / 60);
    EXPECT_TRUE(quest->IsEnabled());
    EXPECT_TRUE(timer->IsActiveSelf());
    EXPECT_FALSE(startRef);
    EXPECT_GT(quest->Tick(), 0.f);

    auto& done = engine::scenes::Current()->GetWorld().Add<QuestCompleteEffect>();
    // The false stands for a failed quest, hence the "Too late!" text. Setting up this effect is
    // enough to hold the quest again.
    done.Initialize(giver, false);
    EXPECT_EQ(done.GetBarText(), "Too late!");
    EXPECT_FALSE(quest->IsEnabled());
}

TEST_F(CardViews, LiarsWearTheirLookAndALevelWithoutBarsShowsNoJail) {
    auto& lv =
        BuildViews({"id: S0-0\nisLiar: true\ntext: hi", "id: S0-1\nisCriminal: true\ntext: ho", "id: S1-0", "id: S1-1"},
                   {"chef_f", "man_01", "man_03", "woman_04"}, SlotCardLayout::Default());
    auto& liar = *dynamic_cast<SlotCardView*>(lv.GetSlot("S0-0"));
    auto& criminal = *dynamic_cast<SlotCardView*>(lv.GetSlot("S0-1"));
    // Checked while both cards are still closed: the liar's look does not wait for the opening.
    for (engine::Node* go : liar.LiarGOs()) EXPECT_TRUE(go->IsActiveSelf());
    for (engine::Node* go : criminal.LiarGOs()) EXPECT_FALSE(go->IsActiveSelf());
    EXPECT_TRUE(liar.Find("LiarOutline")->IsActiveSelf());
    // A fill equal to a default Color would mean that no colour was set.
    EXPECT_NE(liar.InnerCardImage().GetShape().fill, engine::Color{});
    EXPECT_EQ(liar.GridLabel().GetColor(), theme::CardLiarGridLabel);
    EXPECT_EQ(criminal.GridLabel().GetColor(), theme::White);
    EXPECT_EQ(static_cast<ui::Image*>(liar.Find("JobPattern"))->GetShape().fill, theme::CardLiarJobPattern);
    OpenCard(lv, "S0-0");
    EXPECT_EQ(liar.ClueLabel().GetColor(), SlotCardView::LiarTextColor());

    // Switched off before the card opens, since the opening would otherwise be free to show the
    // jail.
    criminal.SetJailBarImagesEnabled(false);
    OpenCard(lv, "S0-1", false);
    EXPECT_FALSE(criminal.Find("Jail")->IsActiveSelf());
    criminal.SetJailBarImagesEnabled(true);
    // With the images allowed again, the jail is asked for outright and must now appear.
    criminal.SetJailActive(true);
    EXPECT_TRUE(criminal.Find("Jail")->IsActiveSelf());
}

TEST_F(CardViews, BombCellsShowTheirLooks) {
    auto made = std::make_unique<LevelCard>("Bombs", LevelContent{&shipped, &shippedNames, &templates});
    // Built by hand because BuildViews makes SlotCardView slots. The order is the same: factory,
    // card data, adoption, then Initialize.
    made->SetSlotPrefab([] { return std::make_unique<SlotCardBomb>(); });
    for (const char* data : {"id: S0-0\ntext: Two bombs nearby\nanswer: N0-0", "id: S0-1\nisCriminal: true", "id: S0-2",
                             "id: S1-0", "id: S1-1\ntext: Safe\nanswer: S1-1", "id: S1-2"})
        made->SlotCardsData.emplace_back("", data, "", "", "", "");
    auto& lv = static_cast<LevelCard&>(engine::scenes::Current()->GetWorld().Adopt(std::move(made)));
    lv.Initialize();
    OpenCard(lv, "S0-0");
    OpenCard(lv, "S0-1");
    OpenCard(lv, "S1-1");
    lv.GetSlot("S1-1")->SetState(SlotState::Cleared);
    // Adds the look of a closed cell the player has marked, which opening cards cannot produce.
    lv.GetSlot("S1-2")->SetState(SlotState::ClosedMarked);
    Show(lv, SlotCardLayout::Default());
    Shot("board_bombs");
    // The letter is the column and the number the row counted from 1, so column 1, row 1 reads
    // "B2".
    EXPECT_EQ(lv.GetSlot("S1-1")->GetGridLabelText(), "B2");
}

}  // namespace
}  // namespace board
