// Building in the town: what a build does to the rules, the model choice and
// its payment on the town screen, late payouts and fills that no longer fit,
// and a town's completion with its way on to the next.
#include <gtest/gtest.h>

#include "hub/foundation/pay_button.h"
#include "hub/foundation/personal_data.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/menu_fixture.h"
#include "menu/shell/main_menu_content_manager.h"
#include "services/analytics/analytic_manager.h"
#include "town/objects/town.h"
#include "town/objects/town_personal_data.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_build_rules.h"
#include "town/stories/game_story_manager.h"
#include "town/stories/views/story_popup.h"
#include "town/views/construction/building_choice_view.h"
#include "town/views/construction/town_build_flow.h"
#include "town/views/construction/town_complete_view.h"
#include "town/views/people/town_balloon.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace {

using game::GameItemType;
using game::MainMenuContentType;
namespace rules = game::town_build_rules;

// Makes a building whose first model is called "default" and whose others are named after their
// rating, so {0, 2, 4} gives default, m2 and m4. Ratings after the first must differ to keep the
// names apart. Its slots accept anyone.
game::BuildingTemplate Template(std::string id, std::vector<int> ratings, int reqs = 1) {
    game::BuildingTemplate b;
    b.BuildingId = std::move(id);
    for (size_t i = 0; i < ratings.size(); ++i)
        b.Models.push_back({i == 0 ? "default" : "m" + std::to_string(ratings[i]), "emoji:x", false, ratings[i]});
    b.PersonReqs.assign(reqs, game::BuildingPersonReq::CreateNoReq());
    return b;
}

// Puts a person in each slot, replacing anyone already there. It only writes the data and does not
// tell the build flow, so no choice opens by itself.
void Fill(game::Building& b) {
    for (size_t i = 0; i < b.PersonsData().size(); ++i)
        b.SetPersonData(static_cast<int>(i), std::make_shared<game::TownPersonData>("p", "portrait", "name"));
}

// Follows a town of two buildings through a first build, an upgrade and the last build, and reads
// from each outcome which analytics events it should send.
TEST(TownBuildRules, BuildsUpgradesAndCompletes) {
    game::TownTemplate data;
    data.TownId = "t";
    data.Buildings = {Template("a", {0, 2, 4}, 2), Template("b", {0, 3})};
    game::Town town(data);
    game::Building& a = town.Buildings()[0];
    game::Building& b = town.Buildings()[1];

    // Half-empty, nothing may be chosen; full, every model rated above 0.
    a.SetPersonData(0, std::make_shared<game::TownPersonData>("p", "portrait", "name"));
    // One of the two slots is still empty, which is enough to refuse every model.
    EXPECT_FALSE(rules::CanChooseModel(a));
    Fill(a);
    EXPECT_TRUE(rules::CanBuildModel(a, "m2"));
    EXPECT_FALSE(rules::CanBuildModel(a, "default"));

    const rules::BuildOutcome first = rules::BuildBuilding(town, a, "m2");
    // Stars are the gain over what stood there before: 2 - 0 = 2 for the first build, and later 4
    // - 2 = 2 for the upgrade to m4.
    EXPECT_EQ(first.stars, 2);
    EXPECT_FALSE(first.newlyCompleted);
    const rules::BuildEvents firstEvents = rules::EventsOf(first, true);
    EXPECT_TRUE(firstEvents.startTown);
    // The optional says two things: no value means no progress event, and a value carries the
    // tutorial flag, which here repeats the flag given to EventsOf.
    EXPECT_EQ(firstEvents.progressTown, std::optional<bool>(true));
    EXPECT_FALSE(rules::EventsOf(first, false).progressTown.value());

    // An upgrade offers only the better model, adds the difference, and as the
    // town's only building sends the start again but no progress.
    EXPECT_FALSE(rules::CanBuildModel(a, "m2"));
    const rules::BuildOutcome upgrade = rules::BuildBuilding(town, a, "m4");
    EXPECT_EQ(upgrade.stars, 2);
    const rules::BuildEvents upgradeEvents = rules::EventsOf(upgrade, true);
    EXPECT_TRUE(upgradeEvents.startTown);
    EXPECT_FALSE(upgradeEvents.progressTown.has_value());
    EXPECT_FALSE(rules::CanChooseModel(a)) << "no better model is left";

    Fill(b);
    // The second of two buildings. With both built the outcome reports the town as newly
    // completed, which the first build did not.
    const rules::BuildOutcome last = rules::BuildBuilding(town, b, "m3");
    EXPECT_TRUE(last.newlyCompleted);
    EXPECT_TRUE(town.IsCompleted());
    const rules::BuildEvents lastEvents = rules::EventsOf(last, true);
    EXPECT_FALSE(lastEvents.startTown);
    // Progress is sent, but its tutorial flag is false although true was passed in: the flag
    // counts for the town's first building and not for this one.
    EXPECT_EQ(lastEvents.progressTown, std::optional<bool>(false));
    EXPECT_TRUE(lastEvents.completeTown);
}

/// Writes each town event as a short line.
struct TownRecorder : game::BaseAnalyticClient {
    // The vector is borrowed from the fixture, so the lines can be read by the test while the
    // client belongs to the analytics manager.
    explicit TownRecorder(std::vector<std::string>* out) : lines(out) {}
    std::vector<std::string>* lines;
    void StartTown(const std::string& id, int n, const game::AddiData&) override {
        lines->push_back("Start " + id + " " + std::to_string(n));
    }
    // The tutorial word is written only for a flag that is true, so a missing flag and a false one
    // give the same line. The town's number is left out.
    void ProgressTown(const std::string& id, int n, int built, std::optional<bool> tutorial,
                      const game::AddiData&) override {
        lines->push_back("Progress " + id + " " + std::to_string(built) +
                         (tutorial.value_or(false) ? " tutorial" : ""));
    }
    void CompleteTown(const std::string& id, int n, int built, const game::AddiData&) override {
        lines->push_back("Complete " + id + " " + std::to_string(built));
    }
    void EnterStoryMenu(const game::AddiData&) override { lines->push_back("EnterStoryMenu"); }
    // Joins the building, the number of the cost's item type and the mission name taken from the
    // nested extra data, as in "Pick bakery 1001 meta_1" for a look paid with coins.
    void PickBuildingModel(const std::string& id, int n, const std::string& building, const game::BuildingModel*,
                           const game::GameItem& cost, const game::AddiData& extra) override {
        lines->push_back("Pick " + building + " " + std::to_string(static_cast<int>(cost.ItemType)) + " " +
                         extra["mission_data"]["mission_name"].AsString());
    }
};

// Opens the town screen at level 4 with a recorder on its analytics. The helpers look things up in
// the focus town anew on each call, so after a move to the next town the same id is searched
// there.
class TownBuildTest : public menutest::MenuTest {
protected:
    void OpenTown() {
        StartHub();
        hub->MainLevelManager().SetLevelNumber(4);
        // The recorder is added before the menu opens, so town events sent from then on are in the
        // list.
        hub->GetAnalyticManager().AddClient<TownRecorder>(&events);
        OpenMenu();
        menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
        Seconds(0.5f);
    }
    game::TownManager& Town() { return menu->Town(); }
    game::TownBuildFlow& Flow() { return Town().BuildFlow(); }
    game::BuildingChoiceView& Choice() { return Flow().ChoiceView(); }
    game::TownView& Focus() { return *Town().FocusTown(); }
    // The results of the lookups are dereferenced at once, so the id must belong to a building of
    // the focus town.
    game::TownLotView& Lot(const std::string& id) { return *Focus().GetTownLot(*Focus().GetTown().GetBuilding(id)); }
    game::Building& Building(const std::string& id) { return *Focus().GetTown().GetBuilding(id); }
    /// Fills the building's slots with fitting people; true when its choice opened.
    bool FillAll(const std::string& id) {
        game::Building& b = Building(id);
        // Only empty slots are filled, with people made to fit each slot's requirement, so anyone
        // a test has placed before stays.
        for (size_t i = 0; i < b.PersonReqs().size(); ++i)
            if (b.IsPersonEmpty(static_cast<int>(i)))
                b.SetPersonData(static_cast<int>(i), std::make_shared<game::TownPersonData>(
                                                         Town().PersonFactory().CreateData(b.PersonReqs()[i])));
        // Reports the filling to the flow just as the screen would, and passes on whether the
        // choice opened.
        return Flow().OnBuildingFilled(Lot(id));
    }
    // Lists the active items in the view's order, each as its model name and rating text, and
    // skips those the view has switched off.
    std::vector<std::string> ShownModels() {
        std::vector<std::string> out;
        for (auto* item : Choice().Items())
            if (item->IsActiveSelf()) out.push_back(item->ModelName() + " " + item->RatingText());
        return out;
    }
    int Coins() { return hub->InventoryManager().GetItemQuantity(GameItemType::Coin); }
    // Adds the difference, which may be negative: going from 80 coins to 20 adds -60.
    void SetCoins(int n) { hub->InventoryManager().AddItem(GameItemType::Coin, n - Coins()); }
    game::TownPersonalData& Record() {
        return game::PersonalDataManager::Instance().GetPersonalData<game::TownPersonalData>();
    }

    /// What a touch on the middle of that node selects on the town screen.
    void TapWorld(engine::Node& node) { Town().CameraManager().SelectAt(node.GetWorldRect().Center()); }

    std::vector<std::string> events;
};

TEST_F(TownBuildTest, AFullBuildingOffersItsLooksAndTheFirstIsPaid) {
    OpenTown();
    // Set before the choice opens, since its items show their buttons by this option: 50 coins for
    // the first look, as checked below, and the second one free.
    hub->TownManager().BuildingPayOption = game::CoinRVPayOption(true, 1, 50, false, 1);
    // One slot of two filled: nothing opens.
    Building("bakery").SetPersonData(0, std::make_shared<game::TownPersonData>(
                                            Town().PersonFactory().CreateData(Building("bakery").PersonReqs()[0])));
    EXPECT_FALSE(Flow().OnBuildingFilled(Lot("bakery")));
    EXPECT_FALSE(Flow().IsChoiceShown());
    ASSERT_TRUE(FillAll("bakery"));
    Seconds(1);
    // The best look comes first, and the number is the gain in rating. Nothing stands there yet,
    // so the gains are the full ratings 4, 3 and 2.
    EXPECT_EQ(ShownModels(),
              (std::vector<std::string>{"bakery_gold +4 \u2B50", "bakery_fine +3 \u2B50", "bakery_plain +2 \u2B50"}));
    EXPECT_TRUE(Choice().Items()[0]->CoinButton().IsActiveSelf());
    EXPECT_EQ(Choice().Items()[0]->CoinButton().GetCoins(), 50);
    EXPECT_TRUE(Choice().Items()[1]->FreeButton().IsActiveSelf());
    EXPECT_EQ(Choice().BannerPlacement(), "select_building");

    // Short of coins: the shop, nothing taken, nothing built, the choice kept.
    SetCoins(20);
    // With 20 coins against a price of 50, the click must lead to the shop without touching the
    // purse, the building or the town's count of coins spent.
    Choice().Items()[0]->CoinButton().Click();
    EXPECT_EQ(menu->ContentManager().GetActiveContentType(), MainMenuContentType::ShopPopup);
    EXPECT_EQ(Coins(), 20);
    EXPECT_FALSE(Building("bakery").IsBuilt());
    EXPECT_TRUE(Flow().IsChoiceShown());
    EXPECT_EQ(Focus().GetTown().CoinSpent(), 0);
    // The shop is now the active content, so the test goes back to the town before it tries the
    // same button again.
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.5f);

    SetCoins(80);
    Choice().Items()[0]->CoinButton().Click();
    // 80 - 50 = 30: the price is taken once, and the same 50 is added to the town's spent coins.
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Focus().GetTown().CoinSpent(), 50);
    EXPECT_TRUE(Building("bakery").IsBuilt());
    EXPECT_EQ(Building("bakery").BuiltModelName(), "bakery_gold");
    EXPECT_EQ(hub->TownManager().TotalTownRating(), 4);
    // Looked up in the personal data by ids, not in the town on screen, to show that the build
    // reached the saved record.
    game::BuildingRef saved = Record().GetTownData("town_1")->GetBuildingData("bakery");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsBuilt());
    // The order counts as well: the town's start and progress come before the chosen model, and
    // this first build carries the tutorial mark.
    EXPECT_EQ(events,
              (std::vector<std::string>{"Start town_1 1", "Progress town_1 1 tutorial", "Pick bakery 1001 meta_1"}));

    // The build plays to its end on the town screen.
    Town().TryCloseTownMenu();
    EXPECT_EQ(menu->ContentManager().GetActiveContentType(), MainMenuContentType::Town);
    // The rise from 0 to 4 stars opens the first story; its popup follows the build.
    Seconds(3);
    EXPECT_FALSE(Flow().IsBuilding());
    game::StoryUnlockedPopup* popup = Town().UnlockedStoryPopup();
    // The popup may be null, so the pointer is tested first, and the assertion ends the test
    // before anything is read from it.
    ASSERT_TRUE(popup && popup->IsShow());
    ASSERT_TRUE(popup->GetStory());
    EXPECT_EQ(popup->GetStory()->StoryId, "story_1");
    // The story button opens the list and says so.
    events.clear();
    Town().TryShowStory();
    EXPECT_EQ(menu->ContentManager().GetActiveContentType(), MainMenuContentType::Story);
    EXPECT_EQ(events, std::vector<std::string>{"EnterStoryMenu"});
    Flow().PlayUnlockedStoryLevel();
    EXPECT_TRUE(menu->IsGoingToGameplay());
    EXPECT_EQ(hub->StoryManager().PlayStoryId(), "story_1");
}

TEST_F(TownBuildTest, AnUpgradeOffersOnlyBetterLooksAndALatePayoutNeverDowngrades) {
    OpenTown();
    ASSERT_TRUE(FillAll("cottage"));
    Seconds(1);
    // Picks the look directly with an empty cost, so neither the pay buttons nor the coins play a
    // part.
    Flow().PickBuildingChoice(Lot("cottage"), "cottage_plain", game::GameItem(GameItemType::None, 0));
    Seconds(3);
    EXPECT_EQ(hub->TownManager().TotalTownRating(), 1);

    // A tap on the built cottage opens its upgrades only, and puts an open balloon away.
    Town().AnimateShowLotBalloon(Lot("bakery"), false);
    Seconds(0.5f);
    TapWorld(*Focus().GetBuildingView(Building("cottage")));
    EXPECT_TRUE(Flow().IsChoiceShown());
    EXPECT_FALSE(Town().LotBalloon().IsShow());
    Seconds(1);
    // The gains are counted from the plain look's rating of 1: gold 3 - 1 = +2 and fine 2 - 1 =
    // +1. The plain look itself is no longer offered.
    EXPECT_EQ(ShownModels(), (std::vector<std::string>{"cottage_gold +2 \u2B50", "cottage_fine +1 \u2B50"}));
    EXPECT_EQ(Choice().BannerPlacement(), "select_building") << "one of them is not exclusive";
    Choice().Items()[1]->FreeButton().Click();
    EXPECT_EQ(Building("cottage").BuiltModelName(), "cottage_fine");
    // The total goes from 1 to 2, not to 3, because an upgrade adds only the difference. The count
    // of built buildings stays at 1 for the same reason.
    EXPECT_EQ(hub->TownManager().TotalTownRating(), 2);
    EXPECT_EQ(Focus().GetTown().GetBuiltCount(), 1);
    Seconds(3);

    // An advert's reward for the plain look, arriving now, is dropped.
    Flow().BuildPaidChoice("town_1", "cottage", "cottage_plain", game::GameItem(GameItemType::Ads, 1));
    EXPECT_EQ(Building("cottage").BuiltModelName(), "cottage_fine");
    EXPECT_EQ(hub->TownManager().TotalTownRating(), 2);
    // ... as is one for a building emptied meanwhile.
    Flow().BuildPaidChoice("town_1", "bakery", "bakery_gold", game::GameItem(GameItemType::Ads, 1));
    EXPECT_FALSE(Building("bakery").IsBuilt());

    // A fill that lands on a built building opens nothing; moving on closes an open choice.
    EXPECT_FALSE(Flow().OnBuildingFilled(Lot("cottage")));
    // The choice is opened on purpose here, so that the move to the next town has one to close.
    ASSERT_TRUE(Flow().OnBuildingTapped(Building("cottage")));
    Town().NavigateNextTown();
    EXPECT_FALSE(Flow().IsChoiceShown());
    Seconds(1);
    EXPECT_EQ(Focus().GetTown().TownId(), "town_2");
    // The first town's lot is not the focus town's: its fill opens nothing here.
    game::TownView& first = *Town().GetTown("town_1");
    game::Building& bakery = *first.GetTown().GetBuilding("bakery");
    // The lot is filled completely, which leaves the town it belongs to as the reason for the
    // refusal.
    Fill(bakery);
    EXPECT_FALSE(Flow().OnBuildingFilled(*first.GetTownLot(bakery)));
}

TEST_F(TownBuildTest, TapsOpenAndShutTheBalloonWhoseButtonBuilds) {
    OpenTown();
    game::TownBalloon& balloon = Town().LotBalloon();
    TapWorld(Lot("cottage"));
    EXPECT_TRUE(balloon.IsShow());
    TapWorld(Lot("cottage"));
    EXPECT_FALSE(balloon.IsShow()) << "a second tap shuts it";
    TapWorld(Lot("cottage"));
    ASSERT_TRUE(balloon.IsShow());
    // Half-empty, the button builds nothing; full, it offers the looks.
    balloon.ActionCallback.Emit();
    EXPECT_FALSE(Flow().IsChoiceShown());
    EXPECT_FALSE(balloon.IsShow()) << "the button shuts the balloon";
    // Fill does not tell the flow, so the choice stays closed until the balloon's button asks for
    // it.
    Fill(Building("cottage"));
    TapWorld(Lot("cottage"));
    balloon.ActionCallback.Emit();
    EXPECT_TRUE(Flow().IsChoiceShown());
    EXPECT_FALSE(balloon.IsShow());
    // Gives the first item a default pay option, which lets the test take the best look through
    // its free button without needing coins.
    Choice().Items()[0]->UpdatePayButtons(game::CoinRVPayOption());
    Choice().Items()[0]->FreeButton().Click();
    EXPECT_EQ(Building("cottage").BuiltModelName(), "cottage_gold");
    Seconds(3);
    // The best look leaves no upgrade: a tap shows the residents instead.
    game::BuildingView& view = *Focus().GetBuildingView(Building("cottage"));
    TapWorld(view);
    EXPECT_FALSE(Flow().IsChoiceShown());
    EXPECT_TRUE(Town().BuildingBalloon().IsShow());
    // The residents' balloon follows the same rule as the lot's: a second tap on the same building
    // shuts it.
    TapWorld(view);
    EXPECT_FALSE(Town().BuildingBalloon().IsShow());
}

// With both flags on, the balloon marks the next building to fill rather than answering taps, so
// it must outlast actions that shut it in the test above and move on only after a build.
TEST_F(TownBuildTest, InLinearAutoFillTheStepsBalloonStaysUp) {
    OpenTown();
    Town().IsAutoFill = Town().IsBuildUseStep = true;
    // The flags were changed after the screen had opened, so the test asks for the step's balloon
    // itself.
    Flow().TryShowAutofillLinearLotBalloon(&Focus());
    game::TownBalloon& balloon = Town().LotBalloon();
    ASSERT_TRUE(balloon.IsShow());
    EXPECT_EQ(Town().FocusLot(), &Lot("cottage"));
    // Neither a second tap on the same lot nor a touch that selects nothing may shut the balloon
    // in this mode.
    TapWorld(Lot("cottage"));
    Town().CameraManager().SelectNothingCallback.Emit();
    EXPECT_TRUE(balloon.IsShow());
    Fill(Building("cottage"));
    balloon.ActionCallback.Emit();
    EXPECT_TRUE(Flow().IsChoiceShown());
    EXPECT_TRUE(balloon.IsShow()) << "the build button leaves it up";
    Flow().PickBuildingChoice(Lot("cottage"), "cottage_gold", game::GameItem(GameItemType::None, 0));
    Seconds(3);
    // The next step's first building takes the balloon.
    ASSERT_TRUE(Town().FocusLot());
    EXPECT_EQ(Town().FocusLot()->GetBuilding().BuildStep(), 1);
    EXPECT_TRUE(balloon.IsShow());
    // A tap on the built cottage, which has no better look, changes nothing.
    game::TownLotView* stepLot = Town().FocusLot();
    TapWorld(*Focus().GetBuildingView(Building("cottage")));
    EXPECT_EQ(Town().FocusLot(), stepLot);
    EXPECT_TRUE(balloon.IsShow());
    // With the step's first building built, the balloon goes to the one still to build.
    Fill(Building("bakery"));
    // The bakery and the clinic share this step, so with the bakery built the focus stays within
    // the step and goes to the clinic.
    Flow().PickBuildingChoice(Lot("bakery"), "bakery_gold", game::GameItem(GameItemType::None, 0));
    Seconds(3);
    EXPECT_EQ(Town().FocusLot(), &Lot("clinic"));
    EXPECT_TRUE(balloon.IsShow());
}

TEST_F(TownBuildTest, TheLastBuildingCompletesTheTownAndMovesOn) {
    OpenTown();
    // All six buildings of the first town; the town counts as completed only when the last of them
    // is built, so an addition to the town must be added here too.
    const std::vector<std::string> ids = {"cottage", "bakery", "clinic", "school", "mill", "hall"};
    for (const std::string& id : ids) {
        FillAll(id);
        Flow().PickBuildingChoice(Lot(id), Building(id).GetBuildableModels().back()->ModelName,
                                  game::GameItem(GameItemType::None, 0));
        // Earlier builds get three seconds to play out. The last gets only a tenth, so the
        // celebration can be followed from its beginning.
        Seconds(id == ids.back() ? 0.1f : 3.f);
    }
    // The size is unsigned, so size() - 3 would wrap round to a huge index with fewer than three
    // events; the assertion stops the test before that.
    ASSERT_GE(events.size(), 3u);
    // Counted from the end, the last build sent its progress, then the completion, then the chosen
    // model, which is the one line not checked here.
    EXPECT_EQ(events[events.size() - 3], "Progress town_1 6");
    EXPECT_EQ(events[events.size() - 2], "Complete town_1 6");
    EXPECT_TRUE(Focus().GetTown().IsCompleted());
    EXPECT_TRUE(Record().GetTownData("town_1")->IsCompleted());

    // Fireworks, then the view; a tap before its line comes in does nothing.
    Seconds(5);
    // Selection is off while the celebration runs, so a tap cannot open a balloon or a choice
    // beneath it. It is back on once the view has been continued.
    EXPECT_FALSE(Town().CameraManager().IsSelectEnabled());
    EXPECT_TRUE(Focus().FireworkSpawner().IsScheduled());
    EXPECT_TRUE(Flow().CompleteView().IsShown());
    EXPECT_FALSE(Flow().CompleteView().IsWaitingForTap());
    // The view is shown but not yet waiting, so this early request must be ignored and not
    // remembered for later.
    Flow().ContinueCompleteView();
    EXPECT_TRUE(Flow().CompleteView().IsShown());
    Seconds(3);
    ASSERT_TRUE(Flow().CompleteView().IsWaitingForTap());
    // Kept as a reference because Focus() gives the second town after the move, while the
    // fireworks to be checked are the first town's.
    game::TownView& completed = Focus();
    Flow().ContinueCompleteView();
    Seconds(2);
    EXPECT_FALSE(completed.FireworkSpawner().IsScheduled());
    EXPECT_FALSE(Flow().CompleteView().IsShown());
    EXPECT_TRUE(Town().CameraManager().IsSelectEnabled());
    EXPECT_EQ(Focus().GetTown().TownId(), "town_2");
    // The camera must have arrived at the second town, at x 60, and not merely have changed the
    // focus.
    EXPECT_FLOAT_EQ(Town().CameraManager().CameraX(), 60.f);
    EXPECT_FALSE(Flow().IsBuilding());
}

TEST_F(TownBuildTest, FireworksGoOffUntilStoppedAndOnlyTheFirstVolleysSound) {
    OpenTown();
    game::TownFireworkSpawner& fireworks = Focus().FireworkSpawner();
    fireworks.StartSchedule(true);
    // The first volley goes off with the call itself, before any time has passed.
    EXPECT_EQ(fireworks.VolleysWithSound(), 1);
    Seconds(16);
    // Sixteen seconds are enough for further volleys, yet the count of those with sound stays at
    // three while launching goes on.
    EXPECT_EQ(fireworks.VolleysWithSound(), 3);
    const int launched = fireworks.LaunchedCount();
    EXPECT_GE(launched, 6);
    fireworks.StopSchedule();
    // Four seconds outlast a firework's life of three, so even one launched just before the stop
    // is gone, and any launch after the stop would show in the count.
    Seconds(4);
    EXPECT_EQ(fireworks.LaunchedCount(), launched);
    EXPECT_FALSE(fireworks.IsScheduled());
    EXPECT_EQ(fireworks.Find("Firework"), nullptr) << "every firework goes 3 s after it was made";
}

}  // namespace
