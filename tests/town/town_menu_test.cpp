// The town and the story list in the menu scene: locked and open towns, the
// camera's poses and taps, moving between towns, and every story start
// charged once.
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/theme.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/home/home_manager.h"
#include "menu/menu_fixture.h"
#include "menu/shell/main_menu_content_manager.h"
#include "services/liveops_event_adapter_override.h"
#include "town/objects/town.h"
#include "town/objects/town_personal_data.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"
#include "town/stories/views/menu_story_manager.h"
#include "town/stories/views/story_popup.h"
#include "town/stories/views/story_progress_bar.h"
#include "town/town_home_entry.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/home_build_button.h"
#include "town/views/people/town_person.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_hud.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

using namespace menutest;
using game::MainMenuContentType;

namespace {

// Tests here run the real menu scene on top of a started hub. Player state such as the level,
// stars, coins and town records is set through the hub or the record, screens are switched through
// the content manager, and Seconds lets slides and fades finish before the result is read. The
// helpers look objects up in the live menu on each call, so they are of use only while the menu
// scene is loaded.
class TownMenuTest : public MenuTest {
protected:
    // The order matters: the level belongs to the hub, so the hub must be running first, and the
    // menu must open on a player who is already at that level.
    void OpenAtLevel(int level) {
        StartHub();
        hub->MainLevelManager().SetLevelNumber(level);
        OpenMenu();
    }
    game::TownManager& Town() { return menu->Town(); }
    game::TownCameraManager& Camera() { return Town().CameraManager(); }
    game::StoryPopup& Stories() { return menu->Stories().Popup(); }
    // This is the stored record itself, by reference, so a test can write progress that the town
    // then reads as the player's own.
    game::TownPersonalData& Record() {
        return game::PersonalDataManager::Instance().GetPersonalData<game::TownPersonalData>();
    }
    // The id must name a lot of the given town, since the result of the lookup is dereferenced at
    // once.
    game::TownLotView& Lot(game::TownView& town, const std::string& id) {
        return *dynamic_cast<game::TownLotView*>(town.Find("Lot_" + id));
    }
    /// What a touch on the middle of that node selects on the town screen.
    void TapWorld(engine::Node& node) { Camera().SelectAt(node.GetWorldRect().Center()); }
    std::string Text(const std::string& name) {
        auto* label = dynamic_cast<ui::Label*>(engine::scenes::Current()->GetCanvas().Find(name));
        return label ? label->GetText() : "<none>";
    }
};

TEST_F(TownMenuTest, BelowTheUnlockLevelTheHomeKeepsItsPaintedTown) {
    OpenAtLevel(3);
    // Level 3 is one short of the unlock level, the closest case that must still be shut.
    EXPECT_TRUE(Town().IsLocked());
    EXPECT_FALSE(menu->Home().FindEntry<game::TownHomeEntry>()->BuildButton().IsActiveSelf());
    EXPECT_FALSE(Town().World().IsActiveSelf());
    EXPECT_TRUE(engine::scenes::Current()->GetCanvas().Find("HomeBackdrop")->IsActiveSelf());
    // While the town is locked there is no latest town, so callers have to expect null here.
    EXPECT_EQ(Town().LatestTown(), nullptr);
    // The story list closes back to the town, which only shows why it is shut.
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.5f);
    EXPECT_TRUE(Town().IsContentActive());
    EXPECT_EQ(Text("TownLockedText"), "Reach level 4 to unlock Town");
}

TEST_F(TownMenuTest, WhileLockedTheStoriesReadNoStarsAndUnlockingAllOnlyChangesTheRecord) {
    OpenAtLevel(2);
    // The total is -1 as long as no town is unlocked, which is distinct from the 0 of an unlocked
    // town without stars. The progress bar below must turn it into 0 and not print the -1.
    ASSERT_EQ(hub->TownManager().TotalTownRating(), -1);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Story);
    Seconds(0.2f);
    auto* bar = dynamic_cast<game::StoryProgressBar*>(Stories().Find("StoryProgress"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Text(), "0 / 2");
    ASSERT_EQ(Stories().Items().size(), 12u);
    EXPECT_EQ(Stories().Item("story_1")->ItemState(), game::StoryItemState::Locked);

    // The player is still at level 2, so the action fills the record with three completed towns
    // while the view goes on having no latest town.
    Town().UnlockAllTowns();
    EXPECT_EQ(Town().LatestTown(), nullptr);
    // Buildings put up by the action stand in their default look, worth no star.
    EXPECT_EQ(hub->TownManager().TotalTownRating(), 0);
    for (const char* id : {"town_1", "town_2", "town_3"}) {
        ASSERT_TRUE(Record().GetTownData(id)) << id;
        EXPECT_TRUE(Record().GetTownData(id)->IsCompleted()) << id;
    }
    // The placeholder town has nothing to complete and gets no record.
    EXPECT_FALSE(Record().GetTownData("town_soon"));
}

TEST_F(TownMenuTest, AtTheUnlockLevelTheTownStandsBehindTheHomeAndOpensOnATap) {
    OpenAtLevel(4);
    Seconds(0.5f);
    game::HomeBuildButton& build = menu->Home().FindEntry<game::TownHomeEntry>()->BuildButton();
    EXPECT_TRUE(build.IsActiveSelf());
    EXPECT_EQ(build.ProgressText(), "0 / 6");
    EXPECT_FALSE(engine::scenes::Current()->GetCanvas().Find("HomeBackdrop")->IsActiveSelf());
    // The camera's size tells its two poses apart: here it must match the home pose, and after the
    // tap the active one.
    EXPECT_EQ(Camera().Pose().size, Camera().HomeRefTransform().size);
    game::TownView* town = Town().LatestTown();
    ASSERT_TRUE(town);
    EXPECT_EQ(town->GetTown().TownId(), "town_1");

    // A tap on a lot behind the home screen opens the town in its active pose.
    TapWorld(Lot(*town, "school"));
    Seconds(0.5f);
    // The school is not yet open for building, as the list of enabled lots below shows, yet a tap
    // on it from the home screen still opens the town.
    EXPECT_EQ(menu->ContentManager().GetActiveContentType(), MainMenuContentType::Town);
    EXPECT_EQ(Camera().Pose().size, Camera().ActiveRefTransform().size);
    EXPECT_EQ(Text("TownName"), "Maple Hollow");
    EXPECT_EQ(Text("BarText"), "0/6");
    EXPECT_TRUE(Town().HasEnteredTown());

    // Build steps: only the tutorial's building, alone on step 0, can be tapped.
    std::vector<std::string> enabled;
    for (auto* lot : town->Lots())
        if (lot->IsLotEnabled()) enabled.push_back(lot->GetBuilding().BuildingId());
    // Comparing the whole list catches a missing cottage as well as any extra lot that is enabled
    // too early.
    EXPECT_EQ(enabled, std::vector<std::string>{"cottage"});
    TapWorld(Lot(*town, "bakery"));  // a locked lot: the town behind it is hit
    EXPECT_EQ(Town().FocusLot(), nullptr);
    TapWorld(Lot(*town, "cottage"));
    ASSERT_TRUE(Town().FocusLot());
    EXPECT_EQ(Town().FocusLot()->GetBuilding().BuildingId(), "cottage");

    // The next town slides in, is locked and refuses its lots.
    Town().NavigateNextTown();
    // The slide has to end first, because the camera's x is compared with its final value.
    Seconds(0.5f);
    ASSERT_TRUE(Town().FocusTown());
    EXPECT_EQ(Town().FocusTown()->GetTown().TownId(), "town_2");
    EXPECT_FLOAT_EQ(Camera().CameraX(), 60.f);
    EXPECT_FALSE(Town().IsTownUnlocked(Town().FocusTown()));
    EXPECT_TRUE(engine::scenes::Current()->GetCanvas().Find("TownLockedNotice")->IsActiveInTree());
    for (auto* lot : Town().FocusTown()->Lots()) EXPECT_FALSE(lot->IsLotEnabled());
    // Moving to another town must drop the focus set on the cottage, and a tap in the locked town
    // must not set a new one.
    TapWorld(*Town().FocusTown()->Lots()[0]);
    EXPECT_EQ(Town().FocusLot(), nullptr);

    // Home again: the home pose, and the latest town in front.
    Town().TryCloseTownMenu();
    Seconds(0.5f);
    EXPECT_EQ(menu->ContentManager().GetActiveContentType(), MainMenuContentType::Home);
    EXPECT_TRUE(Town().HasExitTown());
    EXPECT_EQ(Camera().Pose().size, Camera().HomeRefTransform().size);
    // The focus was on town_2 when the menu closed, so this shows that leaving brings it back to
    // the latest town.
    EXPECT_EQ(Town().FocusTown()->GetTown().TownId(), "town_1");
}

TEST_F(TownMenuTest, ATouchOnTheInterfaceOverALotSelectsNothing) {
    OpenAtLevel(4);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.5f);
    game::TownLotView& cottage = Lot(*Town().LatestTown(), "cottage");
    engine::Scene& scene = *engine::scenes::Current();
    // Taps are pushed in screen coordinates, so the lot's centre goes through the camera. It is
    // worked out once, after the opening has settled, and both touches use the same point; the
    // cover is the only difference between them.
    const engine::Vec2 world = cottage.GetWorldRect().Center();
    const engine::Vec2 screen = scene.GetCamera().WorldToScreen(world);
    // Press and release fall in separate frames at the same point, which makes a tap without any
    // drag.
    auto touch = [&] {
        engine::input::PushTouchDown(0, screen);
        app.Step(1.f / 64);
        engine::input::PushTouchUp(0, screen);
        app.Step(1.f / 64);
    };
    auto& cover = Town().Add<ui::Image>("Cover", theme::Panel, engine::Fill());
    // The image is made to fill its parent and then cut down to a 200 by 200 patch centred on the
    // lot, with the world point converted to the town screen's own coordinates.
    cover.SetLayout(engine::At(Town().WorldToLocal(world), {200, 200}));
    app.Step(1.f / 64);
    touch();
    EXPECT_EQ(Town().FocusLot(), nullptr);
    // With the cover gone the same touch selects the cottage, which proves that the first one was
    // stopped by the cover and did not simply miss.
    cover.DestroyImmediate();
    app.Step(1.f / 64);
    touch();
    ASSERT_TRUE(Town().FocusLot());
    EXPECT_EQ(Town().FocusLot()->GetBuilding().BuildingId(), "cottage");
}

TEST_F(TownMenuTest, LeavingForALevelFromTheTownLetsGoOfTheAnalyticsRole) {
    OpenAtLevel(4);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.3f);
    ASSERT_TRUE(hub->LOEventAdapter());
    // Opening the town makes it the adapter's provider, a raw pointer to an object of the menu
    // scene.
    EXPECT_EQ(hub->LOEventAdapter()->AddiProvider(), &Town());
    engine::scenes::Load("GameplayScene");
    Seconds(0.2f);
    EXPECT_EQ(SceneName(), "GameplayScene");
    // The adapter belongs to the hub and outlives the menu scene, so a pointer left here would
    // refer to a destroyed town. Town() itself can no longer be called at this point.
    EXPECT_EQ(hub->LOEventAdapter()->AddiProvider(), nullptr);
}

TEST_F(TownMenuTest, EveryStoryStartChargesOnce) {
    OpenAtLevel(2);
    // Ten stars cover the needs of both stories clicked below, 2 for the first and 5 for the
    // second, so only the price can stop a start.
    hub->TownManager().SetTotalTownRating(10);
    game::GameStoryManager& stories = hub->StoryManager();
    stories.MarkStoryCompleted("story_2");
    stories.ReplayPayOption.SetIsRVActive(false);  // replays cost coins
    const int cost = stories.ReplayPayOption.CoinCost();
    // Adding the negative of the amount held empties the purse whatever the hub started with: 50
    // coins get -50 and end at 0.
    hub->InventoryManager().AddItem(game::GameItemType::Coin,
                                    -hub->InventoryManager().GetItemQuantity(game::GameItemType::Coin));
    menu->ContentManager().SetActiveContent(MainMenuContentType::Story);
    Seconds(0.2f);
    Stories().Tutorial()->ImmediateHide();

    // Short of coins: the shop is asked for, nothing is charged and no level starts.
    int shopOpened = 0;
    engine::Object opener;
    hub->SetPopupShopOpener(opener, [&] { ++shopOpened; });
    // An item click is handled in full before the call returns, so the results can be checked
    // without letting time pass.
    Stories().HandleItemClicked(*Stories().Item("story_2"));
    EXPECT_EQ(shopOpened, 1);
    EXPECT_FALSE(Stories().IsPlayRequested());
    EXPECT_FALSE(menu->IsGoingToGameplay());

    // Three times the price leaves room for a second or third charge to show. At a price of 100
    // the purse goes from 300 to 200, and a repeated charge would leave 100 or 0.
    hub->InventoryManager().AddItem(game::GameItemType::Coin, cost * 3);
    Stories().HandleItemClicked(*Stories().Item("story_2"));
    Stories().HandleItemClicked(*Stories().Item("story_2"));
    // A click on a different story must be ignored too once a start is under way; the story to
    // play stays story_2.
    Stories().HandleItemClicked(*Stories().Item("story_1"));
    EXPECT_EQ(hub->InventoryManager().GetItemQuantity(game::GameItemType::Coin), cost * 2);
    EXPECT_TRUE(menu->IsGoingToGameplay());
    EXPECT_EQ(stories.PlayStoryId(), "story_2");
    Seconds(1);
    EXPECT_EQ(SceneName(), "GameplayScene");
}

TEST_F(TownMenuTest, TheUnlockedStoryPopupForgetsItsStoryAsItHides) {
    OpenAtLevel(4);
    ASSERT_TRUE(Town().UnlockedStoryPopup());
    game::StoryUnlockedPopup& popup = *Town().UnlockedStoryPopup();
    EXPECT_FALSE(popup.IsShow());
    // The popup is given its story before it is shown, as its title comes from that story.
    popup.UpdateContent(hub->StoryManager().GetStoryData("story_3"));
    ASSERT_TRUE(popup.GetStory());
    popup.AnimateShow();
    Seconds(0.5f);
    auto* title = dynamic_cast<ui::Label*>(popup.Find("StoryTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetText(), "Stage Fright");
    popup.AnimateHide();
    // No time passes after AnimateHide, so the story must be let go when hiding begins and not
    // when the animation ends.
    EXPECT_EQ(popup.GetStory(), nullptr);
}

TEST_F(TownMenuTest, TheCloseFingerWaitsForTheGuideAndGoesWithTheFirstExit) {
    // The finger is looked up anew each time. The lookup also finds it while it is inactive, so a
    // hidden finger and a missing one can be told apart.
    auto finger = [] { return engine::scenes::Current()->GetCanvas().Find("CloseFinger"); };
    // The guide still has its building to show: it leads, the finger waits.
    OpenAtLevel(4);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.5f);
    ASSERT_TRUE(finger());
    EXPECT_TRUE(Town().TutorialManager().CanRun());
    EXPECT_FALSE(finger()->IsActiveSelf());

    // The guide's building stands: the finger points the way home until it is taken.
    Record().AddOrUpdateTownData(
        std::make_shared<game::TownData>("town_1", false,
                                         std::vector<game::BuildingRef>{std::make_shared<game::BuildingData>(
                                             "cottage", true, "", std::vector<game::TownPersonRef>{})},
                                         1, 0));
    // The saved cottage now counts as built, which leaves the guide with nothing to run.
    ASSERT_FALSE(Town().TutorialManager().CanRun());
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.5f);
    EXPECT_TRUE(finger()->IsActiveSelf());
    Town().TryCloseTownMenu();
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.5f);
    // The cottage still stands and the guide still cannot run, so the finger stays away only
    // because an exit has been made.
    EXPECT_FALSE(finger()->IsActiveSelf());
}

TEST_F(TownMenuTest, AGuideAtItsBuildingKeepsTheAddPersonButtonHiddenFromTheStart) {
    StartHub();
    // OpenAtLevel does not fit here: the record has to be written after the hub starts but before
    // the menu opens, so that the town first appears with the guide half done.
    hub->MainLevelManager().SetLevelNumber(4);
    // One birth paid, the guide's building not built yet.
    Record().AddOrUpdateTownData(
        std::make_shared<game::TownData>("town_1", false,
                                         std::vector<game::BuildingRef>{std::make_shared<game::BuildingData>(
                                             "cottage", false, "", std::vector<game::TownPersonRef>{})},
                                         1, 0));
    OpenMenu();
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    // The opacity is read with no time given to any animation, so a button that starts visible and
    // then fades out would fail.
    EXPECT_EQ(Town().GetAddPersonButton().GetOpacity(), 0.f);
}

TEST_F(TownMenuTest, AStoryScoreCountsTheTunedChances) {
    OpenAtLevel(4);
    // The number of chances is raised to 4 before the story screen opens, so the score must be
    // drawn against this value.
    hub->SetLevelDefLife(4);
    hub->TownManager().SetTotalTownRating(10);
    hub->StoryManager().MarkStoryCompleted("story_1");
    // With a best score of 3 out of 4 chances, the row has four marks: three for the chances kept
    // and a different one for the chance lost.
    hub->StoryManager().SetStoryHighScore("story_1", 3);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Story);
    Seconds(0.2f);
    auto* score = dynamic_cast<ui::Label*>(Stories().Item("story_1")->Find("Score"));
    ASSERT_TRUE(score);
    // Three of four chances kept is not a flawless win.
    EXPECT_EQ(score->GetText(), "\u2764\uFE0F\u2764\uFE0F\u2764\uFE0F\U0001F5A4");
}

TEST_F(TownMenuTest, ALockedStoryReadsTheStarsHeldAgainstItsNeedAsTheLineCountsTheRest) {
    OpenAtLevel(4);
    // With 2 stars held and 5 needed, the item reads 2/5 and the line below must name the
    // remainder, 5 - 2 = 3.
    hub->TownManager().SetTotalTownRating(2);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Story);
    Seconds(0.2f);
    auto* need = dynamic_cast<ui::Label*>(Stories().Item("story_2")->Find("Need"));
    ASSERT_TRUE(need);
    EXPECT_EQ(need->GetText(), "\u2B50 2/5");
    auto* line = dynamic_cast<ui::Label*>(Stories().Find("StoryDesc"));
    ASSERT_TRUE(line);
    // The brackets belong to the markup around the phrase; matching them as well keeps a text such
    // as "13 stars" from passing.
    EXPECT_NE(line->GetText().find(">3 stars<"), std::string::npos) << line->GetText();
    // Stars past a story's need never read as more than it asks.
    hub->TownManager().SetTotalTownRating(7);
    // Going home and back opens the story screen again, so the item is read with the new total of
    // 7.
    menu->ContentManager().SetActiveContent(MainMenuContentType::Home);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Story);
    Seconds(0.2f);
    EXPECT_EQ(dynamic_cast<ui::Label*>(Stories().Item("story_3")->Find("Need"))->GetText(), "\u2B50 7/9");
}

TEST_F(TownMenuTest, TheTopBarClosesUpOverThePillAScreenHides) {
    OpenAtLevel(4);
    engine::Node* coins = menu->Find("CoinView");
    engine::Node* hammers = menu->Find("HammerView");
    ASSERT_TRUE(coins && hammers);
    Seconds(0.1f);
    // Both places are noted on the home screen, before any pill is hidden, and serve as the
    // reference for the move and for the way back.
    const float coinX = coins->GetLayout().position.x, hammerX = hammers->GetLayout().position.x;
    // A story replays for an advert here: its screen shows no coins.
    ASSERT_NE(hub->StoryManager().GetReplayCostItem().ItemType, game::GameItemType::Coin);
    menu->ContentManager().SetActiveContent(MainMenuContentType::Story);
    Seconds(0.2f);
    ASSERT_FALSE(coins->IsActiveSelf());
    EXPECT_EQ(hammers->GetLayout().position.x, coinX) << "the hammers move into the coins' place";
    menu->ContentManager().SetActiveContent(MainMenuContentType::Home);
    Seconds(0.2f);
    EXPECT_TRUE(coins->IsActiveSelf());
    // Once the coins are back the hammers must return to exactly where they were, so hiding a pill
    // leaves no lasting shift.
    EXPECT_EQ(hammers->GetLayout().position.x, hammerX);
}

}  // namespace
