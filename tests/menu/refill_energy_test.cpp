// The energy counter and the refill popup in the menu, with the play check.
#include "engine/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/energy/energy_currency_view.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/energy/refill_energy_popup.h"
#include "menu/home/home_manager.h"
#include "menu/home/home_play_button.h"
#include "menu_fixture.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/base_analytic_client.h"

using namespace menutest;

namespace {

// Runs the refill flow from the menu's buttons to the inventory, the energy record and the
// analytics. Open builds the menu and then fixes energy, prices and coins, so each test starts
// from known amounts. A refill is then checked on several sides: coins taken, units gained, one
// report with its cost, and what the popup and counter show. Frames drive the animations and
// polling, while the wall clock behind the countdowns stands still.
struct Refill {
    int from, to;
    game::GameItem cost;
};
/// Records the refill reports that reach the analytics.
struct RefillProbe : game::BaseAnalyticClient {
    // Points at the fixture's list, since the client itself is handed over to the analytics
    // manager.
    std::vector<Refill>* out;
    explicit RefillProbe(std::vector<Refill>* o) : out(o) {}
    void RefillEnergy(int from, int to, const game::GameItem& cost, const game::AddiData&) override {
        out->push_back({from, to, cost});
    }
};

class RefillTest : public MenuTest {
protected:
    // The counts below are seconds from "now": a wall clock that ticked between
    // setting a start and reading the counter would put them one second out.
    void SetUp() override {
        MenuTest::SetUp();
        // Seeded once from the system time, then frozen: stepping frames does not move it. That is
        // why an unlimited period of 600 s still reads 600 after 1.1 s of frames.
        engine::clock::Set(std::make_unique<engine::ManualClock>(engine::MakeSystemClock()->UtcMicros()));
    }
    void Open(int energyHeld, int coins) {
        // Has to come first: it creates the hub that every line below reaches through.
        OpenMenu();
        hub->GetAnalyticManager().AddClient<RefillProbe>(&reports);
        energy().SetIsSystemActive(true);
        // Both ways to pay are on. The 40 is the coin price of one unit, and the last 1 is the
        // units an advert gives.
        energy().RefillPayOption = game::CoinRVPayOption(true, 1, 40, true, 1);
        energy().SetCurrEnergy(energyHeld);
        // Starts the current unit's refill at this moment, so no waiting time has been earned yet.
        energy().Data.SetRefillStartEpoch(game::EnergyData::Now());
        hub->InventoryManager().SetItem(game::GameItemType::Coin, coins);
    }
    game::GameEnergyManager& energy() { return hub->EnergyManager(); }
    game::RefillEnergyPopup& popup() { return menu->RefillPopup(); }
    int Coins() { return hub->InventoryManager().GetItemQuantity(game::GameItemType::Coin); }
    std::vector<Refill> reports;
};

TEST_F(RefillTest, PlayWithNoEnergyOpensThePopupAndACoinRefillLeadsBackIntoPlay) {
    Open(0, 300);
    // Story mode is set beforehand so that the test can tell a refused play, which leaves it
    // alone, from a started one, which switches to Main.
    hub->SwitchGameplayToStory("story_1", game::GameplayMode::Story);
    Click(menu->Home().PlayButton().GetButton());
    // The popup takes money: it takes no tap until it has settled.
    Seconds(0.9f);
    ASSERT_TRUE(popup().IsShow());
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(hub->GetGameplayMode(), game::GameplayMode::Story) << "the mode is left as it was";
    EXPECT_TRUE(popup().IsDepleted());
    EXPECT_EQ(popup().Frame().GetTitle().GetText(), "Out of Energy");
    EXPECT_TRUE(popup().RefillGroup().IsActiveSelf());
    // Five units are missing at 40 coins each, which makes 200; paying it from 300 leaves the 100
    // checked after the click.
    EXPECT_EQ(popup().CoinButton().GetLabel().GetText(), "+5 \u26A1   \U0001FA99 200");
    auto& icons = popup().LifeIcons();
    ASSERT_EQ(icons.size(), 5u);
    EXPECT_EQ(icons[0].Cooldown().GetScale().x, 1.f) << "the first life is the one refilling";
    EXPECT_EQ(icons[1].Cooldown().GetScale().x, 0.f);
    Shot("menu_refill_energy.png");

    Click(popup().CoinButton());
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(energy().Data.CurrEnergy, 5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].from, 0);
    EXPECT_EQ(reports[0].to, 5);
    EXPECT_EQ(reports[0].cost.ItemType, game::GameItemType::Coin);
    EXPECT_EQ(reports[0].cost.IntValue, 200);
    EXPECT_FALSE(popup().IsTicking()) << "the tick pauses while the lives light up";
    Seconds(0.3f);
    EXPECT_FALSE(icons[4].IsActiveLook()) << "the last life starts 0.8 s in";
    // Adds up to about 1.8 s since the purchase, past the last life's start at 0.8 s and its
    // animation, after which ticking resumes.
    Seconds(1.5f);
    EXPECT_TRUE(icons[4].IsActiveLook());
    EXPECT_TRUE(popup().IsTicking());
    EXPECT_TRUE(popup().FullGroup().IsActiveSelf());
    EXPECT_FALSE(popup().RefillGroup().IsActiveSelf());
    EXPECT_EQ(popup().Frame().GetTitle().GetText(), "More Energy") << "no longer out of energy above full lives";
    EXPECT_TRUE(popup().IsShow()) << "a refill does not close the popup";

    Click(popup().CloseButton());
    Seconds(0.6f);
    EXPECT_FALSE(popup().IsShow());
    Click(menu->Home().PlayButton().GetButton());
    Seconds(1);
    EXPECT_EQ(SceneName(), "GameplayScene");
    // The play that went through replaced the Story mode set at the start.
    EXPECT_EQ(hub->GetGameplayMode(), game::GameplayMode::Main);
}

TEST_F(RefillTest, ShortOfCoinsNothingIsTakenAndAnAdvertRefillsOneUnit) {
    Open(2, 100);
    Click(menu->EnergyView().GetButton());
    Seconds(0.9f);
    ASSERT_TRUE(popup().IsShow());
    EXPECT_FALSE(popup().IsDepleted());
    EXPECT_EQ(popup().Frame().GetTitle().GetText(), "More Energy");
    // Filling up from 2 to 5 costs 3 x 40 = 120 coins, more than the 100 held, so the click
    // changes neither coins nor energy and sends no report.
    Click(popup().CoinButton());
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(energy().Data.CurrEnergy, 2);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(popup().IsShow());

    // The advert's reward (the playtest scenario watches a real one).
    menu->RefillEnergyFromPopup(1, game::GameItem(game::GameItemType::Ads, 1));
    Seconds(1);
    EXPECT_EQ(energy().Data.CurrEnergy, 3) << "an advert refills one unit, not all";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].from, 2);
    EXPECT_EQ(reports[0].to, 3);
    EXPECT_EQ(reports[0].cost.ItemType, game::GameItemType::Ads);
    EXPECT_EQ(reports[0].cost.IntValue, 1);
    // The offer follows the new amount: 5 - 3 = 2 units missing, for 2 x 40 = 80 coins.
    EXPECT_EQ(popup().CoinButton().GetLabel().GetText(), "+2 \u26A1   \U0001FA99 80");
}

TEST_F(RefillTest, PayOptionsChooseTheButtons) {
    Open(1, 0);
    // Each pass leaves just one way to pay active, so a button tied to the wrong flag shows up in
    // one of the two.
    for (auto [coin, rv] : {std::pair{false, true}, std::pair{true, false}}) {
        energy().RefillPayOption = game::CoinRVPayOption(coin, 1, 40, rv, 1);
        menu->ShowRefillEnergyPopup();
        Seconds(0.5f);
        EXPECT_EQ(popup().CoinButton().IsActiveSelf(), coin);
        EXPECT_EQ(popup().AdButton().IsActiveSelf(), rv);
        // Hidden without animation, so the next pass opens the popup afresh with the other option.
        popup().ImmediateHide();
    }
}

TEST_F(RefillTest, TheCounterShowsEnergyCountdownFullAndUnlimited) {
    Open(4, 0);
    auto& view = menu->EnergyView();
    energy().Data.SetRefillStartEpoch(game::EnergyData::Now() - 1000);
    view.RefreshFromHub();
    EXPECT_EQ(view.QtyText().GetText(), "4");
    EXPECT_TRUE(view.DurationText().IsActiveSelf());
    // With 1000 s already gone, 800 s remain, which makes a unit's full refill time 1800 s.
    EXPECT_EQ(view.CurrentValue(), 800);
    energy().SetCurrEnergy(5);
    view.RefreshFromHub();
    EXPECT_TRUE(view.FullText().IsActiveSelf());
    EXPECT_FALSE(view.DurationText().IsActiveSelf());

    // Added while energy is full, so the unlimited look has to take over from the full label.
    energy().AddEternalDuration(600);
    Seconds(1.1f);  // the counter's own second
    EXPECT_TRUE(view.InfinityIcon().IsActiveSelf());
    EXPECT_FALSE(view.QtyText().IsActiveSelf());
    EXPECT_FALSE(view.FullText().IsActiveSelf()) << "never the full label while unlimited";
    EXPECT_EQ(view.CurrentValue(), 600);

    // With the system off the counter is hidden while the home screen shows.
    energy().SetIsSystemActive(false);
    menu->Home().SetContentActive(true);
    EXPECT_FALSE(view.IsActiveSelf());
    energy().SetIsSystemActive(true);
    // Changing the system flag alone is not relied on to bring the counter back; showing the home
    // content again makes it look at the flag.
    menu->Home().SetContentActive(true);
    EXPECT_TRUE(view.IsActiveSelf());
}

}  // namespace
