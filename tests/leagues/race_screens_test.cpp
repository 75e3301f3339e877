// The race's result screen: the claim pays at the first press, flies each
// reward line to a counter of its kind in turn, and offers the next race once.
#include <memory>

#include "engine/files.h"
#include "engine/prefs.h"
#include "hub/foundation/currency_view.h"
#include "leagues/race/race_manager.h"
#include "leagues/ui/race_screens.h"
#include "leagues_fixture.h"
#include "sdk/tavo_game_interfaces.h"

namespace {

using namespace game::leagues;
using game::GameItemType;

using leagues_test::Held;
using leagues_test::PrefsPurse;

// Drives the result screen of a race that is already over. Finish brings the race to its end and
// opens the panel; the tests then press claim and move time on with Seconds.
class RaceClaimScreen : public leagues_test::LeagueScreensTest {
protected:
    void SetUp() override {
        LeagueScreensTest::SetUp();
        // Claims pay through the transactions interface, so this purse has to be in place before
        // ClaimClick for the amounts read through Held to appear.
        sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<PrefsPurse>());
    }
    /// A race of four bots whose first place earns 40 coins, 2 hammers and a kind the game does not know.
    void Finish(bool podium = true) {
        RaceConfig c = leagues_test::FourBotRace("race_screen_test", podium ? 0.f : 0.5f, 1);
        RankRewards first;
        for (auto [id, n] : {std::pair{"Coin", 40}, {"Hammer", 2}, {"Sparkles", 3}})
            first.Rewards().push_back(std::make_shared<LeaderboardReward>(id, n));
        // The table has an entry for the first place only, so a player who ends lower finds no
        // reward in it.
        c.AllRewards = {first};
        race.OverrideConfig(c);
        race.Initialize();
        // Joining comes before scoring: it starts a new entry at zero points, and a race the
        // player has not joined never finishes.
        race.SetJoinedRace(true);
        race.IncreasePlayerScore(podium ? 100 : 40);
        if (!podium) {
            // Leaves -1 seconds on the clock, which puts the end before now; the next call notices
            // that and finishes the race.
            race.ContinueRaceTimes(-1);  // the time is up
            race.CalculateRaceProgress();
        }
        ASSERT_TRUE(race.RaceFinished());
        screens = &Canvas().Add<RaceUIHolder>(race);
        race.OpenRace();
        Seconds(0.5f);
        ASSERT_EQ(screens->Shown(), "end");
    }
    RaceManager race;
    // Set by Finish, which cannot return it because the ASSERT_ macros need a void function. Null
    // until then.
    RaceUIHolder* screens = nullptr;
};

TEST_F(RaceClaimScreen, EachLineFliesToItsCounterAfterAllIsEarnedAndTheNextRaceFollowsOnce) {
    Finish();
    EXPECT_TRUE(screens->EndPanel().RankImg().IsActiveSelf()) << "the first place wears its medal";
    EXPECT_EQ(screens->EndPanel().RankImg().GetSprite().GetName(), screens->RankSpriteEndTextCalculations(0).GetName());
    int offers = 0;
    // Connected after Finish, so only offers that follow the claim are counted.
    race.ShowStartPanel.Connect(race, [&] { ++offers; });
    screens->EndPanel().ClaimClick();
    screens->EndPanel().ClaimClick();  // a second press earns and starts nothing
    // No time passes between the press and this check, so the payment cannot depend on an
    // animation.
    EXPECT_EQ(Held("Coin"), 40) << "earned at the press, before any flight";
    EXPECT_EQ(Held("Hammer"), 2);
    Seconds(0.1f);
    game::CurrencyView* coins = screens->EndPanel().ClaimCounter(GameItemType::Coin);
    game::CurrencyView* hammers = screens->EndPanel().ClaimCounter(GameItemType::Hammer);
    ASSERT_TRUE(coins && hammers);
    EXPECT_EQ(coins->CurrentValue(), 0) << "the counter starts at what was held before";
    EXPECT_FALSE(screens->EndPanel().ClaimCounter(GameItemType::None)) << "an unknown kind has no counter";
    Seconds(3);
    EXPECT_EQ(coins->CurrentValue(), 40) << "the counter ends at the amount held";
    EXPECT_EQ(hammers->CurrentValue(), 2);
    EXPECT_EQ(screens->Shown(), "") << "the result gives way once every burst has landed";
    Seconds(2.5f);
    EXPECT_EQ(screens->Shown(), "start");
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(screens->EndPanel().Claiming());
    EXPECT_FALSE(screens->EndPanel().ClaimCounter(GameItemType::Coin)) << "the counters go with the result";
    // Waits well past the first offer, so that a second sequence started by the extra press would
    // show up in the count.
    Seconds(5);
    EXPECT_EQ(offers, 1) << "the closing sequence runs once";
    EXPECT_EQ(Held("Coin"), 40);
}

TEST_F(RaceClaimScreen, APlaceBelowThePodiumContinuesAtOnceToTheNextRace) {
    Finish(false);
    EXPECT_FALSE(screens->EndPanel().RankImg().IsActiveSelf()) << "no medal below the podium";
    screens->EndPanel().ClaimClick();
    // There is no Seconds call after the press, so the switch has to happen within ClaimClick
    // itself.
    EXPECT_EQ(screens->Shown(), "start");
    EXPECT_FALSE(screens->EndPanel().ClaimCounter(GameItemType::Coin));
}

}  // namespace
