// The escape room's entries on the home screen, run on the screen host: its
// button on the left rail, its popup made by the host with one feedback per
// press, and the report of a level started from the popup.
#include <gtest/gtest.h>

#include "hub/inventory/game_inventory_manager.h"
#include "menu/home/home_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/scout_case/scout_home_entry.h"
#include "menu/scout_case/scout_home_views.h"
#include "menu/shell/screen_host.h"
#include "menu_fixture.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/base_analytic_client.h"

namespace {

// Keeps what each reported level start carried. One call adds one entry to every list, so the same
// index in all of them belongs to the same start.
struct PlayRecorder : game::BaseAnalyticClient {
    void PlayEscapeRoomLevel(const std::string& levelName, int chapter, int level, const game::GameItem& cost,
                             const game::AddiData& data) override {
        names.push_back(levelName);
        chapters.push_back(chapter);
        levels.push_back(level);
        costs.push_back(cost);
        payloads.push_back(data);
    }
    std::vector<std::string> names;
    std::vector<int> chapters, levels;
    std::vector<game::GameItem> costs;
    std::vector<game::AddiData> payloads;
};

class EscapeHomeEntryTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StartHub();
        hub->ScoutCaseManager().SetIsPopupShown(true);  // keep the start-of-menu queue empty
        // The client is added before the menu opens, so a start reported from the first moment on
        // would be recorded. The analytics manager makes the object and hands back a reference;
        // the fixture just points at it and must not delete it.
        recorder = &hub->GetAnalyticManager().AddClient<PlayRecorder>();
        OpenMenu();
        // The entry belongs to the menu scene, so it can be looked up only after OpenMenu. The
        // result may be null, which is why each test asserts it first.
        entry = menu->Home().FindEntry<game::ScoutHomeEntry>();
    }
    PlayRecorder* recorder = nullptr;
    game::ScoutHomeEntry* entry = nullptr;
};

TEST_F(EscapeHomeEntryTest, TheButtonSitsOnTheLeftRailAndItsPopupIsTheHostsWithOneFeedbackPerPress) {
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->Button().IsDescendantOf(menu->Home().LeftRail()));
    // Find and Get have to name the same object: the host keeps one popup of this type, and the
    // entry does not bring a second.
    EXPECT_EQ(menu->Host().Find<game::ScoutHomePopup>(), &menu->Host().Get<game::ScoutHomePopup>());
    int feedback = 0;
    menu->Host().ButtonFeedback = [&] { ++feedback; };
    auto& popup = menu->Host().Get<game::ScoutHomePopup>();
    popup.ShowStateChangedCallback.Connect(popup, [](game::Popup&, bool, bool) {});
    // Undoes the fixture's setting, so that the check after the click proves the popup itself set
    // the mark.
    hub->ScoutCaseManager().SetIsPopupShown(false);
    Click(entry->Button().GetButton());
    // Gives the opening time to run before the popup is asked whether it shows.
    Seconds(0.6f);
    EXPECT_TRUE(popup.IsShow());
    EXPECT_TRUE(hub->ScoutCaseManager().IsPopupShown()) << "showing the popup marks it as shown";
    std::vector<ui::Button*> buttons;
    popup.CollectAll(buttons, false);
    ASSERT_FALSE(buttons.empty());
    ui::Button* close = nullptr;
    // The close button is picked by its node name; renaming it would leave the pointer null and
    // stop the test at the assertion below.
    for (auto* b : buttons)
        if (b->GetName() == "Close") close = b;
    ASSERT_TRUE(close);
    Click(*close);
    // The count has been running since before the entry's button was pressed, so the two presses,
    // opening and closing, add up to one call of the host's hook.
    EXPECT_EQ(feedback, 1);
}

TEST_F(EscapeHomeEntryTest, APaidStartReportsTheRunningLevelNumberAndTheMissionPayload) {
    ASSERT_TRUE(entry);
    game::GameScoutCaseManager& cases = hub->ScoutCaseManager();
    ASSERT_GE(cases.ChapterCount(), 1);
    cases.CheckToDoProgress(1, 1);  // the first level is done: the second is priced
    // One attempt at chapter 1, level 2 is already on record, so the start below has to report
    // attempt number 2.
    cases.AddAttemptCount(1, 2);
    const auto option = cases.GetLevelPlayPayOption(1, 2);
    // Without a coin price the balance checks would prove nothing, so the test stops here if the
    // level is not priced.
    ASSERT_TRUE(option.IsCoinActive());
    auto& inventory = hub->InventoryManager();
    // Adds exactly the price, so the start can be paid for even from an empty inventory; the
    // balance to compare with is read after this.
    inventory.AddItem(game::GameItemType::Coin, option.CoinCost());
    const int64_t before = inventory.GetItemQuantity(game::GameItemType::Coin);

    entry->CheckToPlayCurrentScoutLevel(game::GameItemType::Coin);
    ASSERT_EQ(recorder->names.size(), 1u);
    EXPECT_EQ(inventory.GetItemQuantity(game::GameItemType::Coin), before - option.CoinCost());
    const int number = cases.GetAnalyticLevelNumber(1, 2);
    EXPECT_EQ(recorder->names[0], std::to_string(number)) << "the running level number, not the file name";
    // The level is reported by its place in the chapter, while the name and the mission id carry
    // the running number.
    EXPECT_EQ(recorder->levels[0], 2);
    EXPECT_EQ(recorder->costs[0].ItemType, game::GameItemType::Coin);
    const engine::Json mission = recorder->payloads[0]["mission_data"];
    EXPECT_EQ(mission["mission_type"].AsString(), "escape_room");
    EXPECT_EQ(mission["mission_name"].AsString(), "escape_room_" + std::to_string(number));
    EXPECT_EQ(mission["mission_id"].AsInt(), number);
    EXPECT_EQ(mission["mission_attempt"].AsInt(), 2);
    // A second press while the menu leaves neither pays nor starts again.
    inventory.AddItem(game::GameItemType::Coin, option.CoinCost());
    entry->CheckToPlayCurrentScoutLevel(game::GameItemType::Coin);
    EXPECT_EQ(inventory.GetItemQuantity(game::GameItemType::Coin), before);
    EXPECT_EQ(recorder->names.size(), 1u);
}

}  // namespace
