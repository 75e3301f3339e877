// The race's gift on a podium row and the two entries for other screens:
// the gift shows its prize for a second, the track and the button follow the
// race, and both dots light while a finished race waits to be looked at.
#include <memory>

#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "leagues/race/race_manager.h"
#include "leagues/race/unread_notification.h"
#include "leagues/ui/race_entries.h"
#include "leagues/ui/race_rewards_display.h"
#include "leagues/ui/race_screens.h"
#include "leagues_fixture.h"
#include "sdk/tavo_game_interfaces.h"

namespace {

using namespace game::leagues;

// Accepts earnings without keeping them and refuses to spend, so claiming works here but nothing
// can be bought with items.
class NullPurse : public sdk::ITavoTransactionsInterface {
public:
    std::string TypeName() const override { return "NullPurse"; }
    void Earn(const std::string&, int) override {}
    bool Spend(const std::string&, int) override { return false; }
    bool CanSpend(const std::string&, int) override { return false; }
};

// Configures a race but leaves `Initialize` to each test, because some change the configuration
// first or need the entries to meet a race that has not started.
class RaceEntries : public leagues_test::LeagueScreensTest {
protected:
    void SetUp() override {
        LeagueScreensTest::SetUp();
        // The clock counts microseconds, hence the factor on the milliseconds.
        clock->Set(game::DateTime::From(2024, 3, 4, 9, 0, 0).Millis1970() * 1000);
        sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<NullPurse>());
        // The bots climb from 0 to half of the 100 points over the 1000 seconds, so none of them
        // can finish and the player's score alone ends the race.
        RaceConfig c = leagues_test::FourBotRace("race_entries_test", 0, 0.5f);
        RankRewards first;
        first.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", 40));
        first.Rewards().push_back(std::make_shared<LeaderboardReward>("Hint", 2));
        RankRewards second;
        second.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", 20));
        // Two reward sets for three podium places: the third place exists but earns nothing, which
        // a later test relies on.
        c.AllRewards = {first, second};
        race.OverrideConfig(c);
    }
    RaceManager race;
};

// Moves the manual clock by a minute and then runs frames for just over a second, so that the
// panel has the chance to redraw its text. The last check compares with the race's own text, so
// the format is not repeated here.
TEST_F(RaceEntries, TheStandingsCountTheTimeLeftDownWhileTheyShow) {
    race.Initialize();
    auto& screens = Canvas().Add<RaceUIHolder>(race);
    race.SetJoinedRace(true);
    Seconds(0.5f);
    ASSERT_EQ(screens.Shown(), "main");
    const std::string before = screens.MainPanel().TimeText().GetText();
    clock->Advance(60);
    Seconds(1.1f);
    EXPECT_NE(screens.MainPanel().TimeText().GetText(), before) << "a minute later the time left reads less";
    EXPECT_EQ(screens.MainPanel().TimeText().GetText(), "\u23F1 " + race.RemainingTimeString());
}

// Places count from 0, so the fourth place is index 3. The frame loop supplies the time: 0.9 s is
// still inside the second, and 0.2 s more makes 1.1 s, past its end.
TEST_F(RaceEntries, APodiumGiftShowsItsPrizeForASecondAndAPlaceBelowShowsNone) {
    race.Initialize();
    auto& first = Canvas().Add<RewardsDisplayButton>("Gift1", engine::Center({}, {92, 92}));
    auto& fourth = Canvas().Add<RewardsDisplayButton>("Gift4", engine::Center({0, 200}, {92, 92}));
    first.Init(race.GetCurrentRaceConfig(), race, 0);
    fourth.Init(race.GetCurrentRaceConfig(), race, 3);
    Seconds(0.1f);
    ASSERT_EQ(first.Lines().size(), 2u);
    EXPECT_EQ(first.Lines()[1]->AmountTxt().GetText(), "2");
    EXPECT_FALSE(fourth.IsActiveSelf()) << "only the first three places show a gift";
    // Setting up again has to clear the old lines first, or the two would become four.
    first.Init(race.GetCurrentRaceConfig(), race, 0);
    EXPECT_EQ(first.Lines().size(), 2u) << "a second set-up replaces the lines, never adds to them";

    first.RevealBtn().Clicked.Emit();
    EXPECT_TRUE(first.PopUp().IsActiveSelf());
    Seconds(0.9f);
    EXPECT_TRUE(first.PopUp().IsActiveSelf()) << "open for a second";
    Seconds(0.2f);
    EXPECT_FALSE(first.PopUp().IsActiveSelf());

    // 0.3 s is well within the second, so the closing comes from the tap and not from the timer.
    first.RevealBtn().Clicked.Emit();
    Seconds(0.3f);
    first.RevealBtn().Clicked.Emit();
    EXPECT_FALSE(first.PopUp().IsActiveSelf()) << "a second tap closes it at once";

    // The pop-up is opened again first, so that hiding the gift has something to close.
    first.RevealBtn().Clicked.Emit();
    first.SetActive(false);
    EXPECT_FALSE(first.PopUp().IsActiveSelf()) << "a gift that goes out of sight closes";
}

// Follows one race from start to claim. Both entries are built after `Initialize`, so they have to
// take over the current state by themselves instead of waiting for a signal that has already gone
// out.
TEST_F(RaceEntries, TheTrackAndTheButtonFollowTheRaceAndLightTheirDotUntilTheResultIsSeen) {
    race.Initialize();
    // Both come after the race system started, as on a screen opened later.
    auto& track = Canvas().Add<RaceTrack>("Track", engine::Center({}, {600, 300}));
    auto& button = Canvas().Add<RaceButton>("Button", engine::Center({0, 400}, {150, 150}));
    Seconds(0.1f);
    EXPECT_FALSE(track.IsActiveSelf()) << "no track before the player joins";
    EXPECT_FALSE(button.RankImg().IsActiveSelf());
    // The handler stands in for the start screen: before joining, a press on the button asks for
    // that panel.
    int opened = 0;
    race.ShowStartPanel.Connect(race, [&] { ++opened; });
    button.RaceBtn().Clicked.Emit();
    EXPECT_EQ(opened, 1) << "a button that came late still opens the race";

    race.SetJoinedRace(true);
    race.IncreasePlayerScore(30);
    Seconds(0.1f);
    EXPECT_TRUE(track.IsActiveSelf());
    // The player and four bots make five lanes. 30 of 100 points put the player at 0.3 of the
    // track.
    ASSERT_EQ(track.Lanes().size(), 5u);
    EXPECT_TRUE(track.Lanes()[0]->isPlayer) << "30 points lead bots that have none yet";
    // `Lanes` is in order of rank, while the children of the parent run the other way for the
    // leader: rank 0 is child 4, the last of five.
    EXPECT_EQ(&track.Lanes()[0]->GetParent()->GetChild(4), track.Lanes()[0]) << "the leader runs the last lane";
    EXPECT_NEAR(track.Lanes()[0]->ProgressValue(), 0.3f, 1e-4f);
    EXPECT_TRUE(button.RankImg().IsActiveSelf());
    EXPECT_EQ(button.playerIndex(), 0);

    // 30 + 70 reaches the 100 points, which finishes the race at once, without a frame in between.
    // The marks are checked right away for the same reason.
    race.IncreasePlayerScore(70);
    ASSERT_TRUE(race.RaceFinished());
    EXPECT_TRUE(track.Notification().IsActiveSelf());
    EXPECT_TRUE(button.Notification().IsActiveSelf());
    race.OpenRace();
    EXPECT_FALSE(track.Notification().IsActiveSelf()) << "opening the race reads the mark";
    EXPECT_FALSE(button.Notification().IsActiveSelf());

    // Claiming ends the player's part, so the lanes must drop the old state; otherwise the next
    // race would begin with a player mark and progress left from this one.
    race.ClaimRewards();
    Seconds(0.1f);
    EXPECT_FALSE(track.IsActiveSelf()) << "after the claim the track waits for the next race";
    for (Participant* lane : track.Lanes()) {
        EXPECT_FALSE(lane->isPlayer);
        EXPECT_EQ(lane->ProgressValue(), 0);
    }
    EXPECT_FALSE(button.RankImg().IsActiveSelf());
}

// `Initialize` is not called here. The click handlers run directly and have to cope with that by
// hiding their entry instead of opening anything.
TEST_F(RaceEntries, AnEntryWithNoRaceHidesItselfWhenTapped) {
    auto& track = Canvas().Add<RaceTrack>("Track", engine::Center({}, {600, 300}));
    auto& button = Canvas().Add<RaceButton>("Button", engine::Center({0, 400}, {150, 150}));
    Seconds(0.1f);
    track.CheckOnBtnClick();
    button.CheckOnBtnClick();
    EXPECT_FALSE(track.IsActiveSelf());
    EXPECT_FALSE(button.IsActiveSelf());
}

}  // namespace

namespace {

// Answers at once, inside `ShowRewardedAd`, with the result in `watched`, so a test can check the
// outcome right after the press. It also records the placements asked for.
class FakeAds : public sdk::ITavoAdsInterface {
public:
    std::string TypeName() const override { return "FakeAds"; }
    void ShowRewardedAd(const std::string& placement, OnCompleteHandler done) override {
        placements.push_back(placement);
        done(watched);
    }
    bool IsRewardedReady() override { return ready; }
    bool ready = true, watched = true;
    std::vector<std::string> placements;
};

// The price is changed before `Initialize` so that the screens are built with it. Joining depends
// on the advert's result: false leaves the player out, true lets them in.
TEST_F(RaceEntries, ARacePricedInAdvertsJoinsWhenTheAdvertIsWatchedThrough) {
    RaceConfig c = race.GetCurrentRaceConfig();
    c.AdvancedProperties.JoinCost = RaceOptInType::Ad;
    race.OverrideConfig(c);
    race.Initialize();
    auto& screens = Canvas().Add<RaceUIHolder>(race);
    JoinButton& join = screens.StartPanel().JoinBtn();
    EXPECT_EQ(join.TxtBox().GetText(), "WATCH");
    EXPECT_TRUE(join.HorizontalLayoutGroupTexts().IsActiveSelf());

    // No advert service: the offer says so, stays pressable, and a press joins nothing.
    screens.ShowStart();
    EXPECT_TRUE(join.Btn().IsInteractable());
    join.Btn().Clicked.Emit();
    EXPECT_FALSE(race.JoinedRace());

    // The service is put in place while the offer is already showing, and the next press finds it
    // without a new set-up.
    auto ads = std::make_shared<FakeAds>();
    sdk::TavoGameInterfaces::SetAdsInterface(ads);
    ads->watched = false;
    join.Btn().Clicked.Emit();
    EXPECT_FALSE(race.JoinedRace()) << "an advert closed early pays nothing";
    ads->watched = true;
    join.Btn().Clicked.Emit();
    EXPECT_TRUE(race.JoinedRace());
    // Two requests, not three: the first press came before there was a service to ask.
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"JoinRace", "JoinRace"}));
}

// The check on payment is made when the offer is shown and a refusal is remembered. The advert
// becomes ready later, but hiding and showing the panel does not bring the button back. This
// differs from having no service at all, where the button stays pressable.
TEST_F(RaceEntries, AJoinThatCannotBePaidWhenOfferedStaysOffForTheRun) {
    RaceConfig c = race.GetCurrentRaceConfig();
    c.AdvancedProperties.JoinCost = RaceOptInType::Ad;
    race.OverrideConfig(c);
    race.Initialize();
    auto ads = std::make_shared<FakeAds>();
    ads->ready = false;
    sdk::TavoGameInterfaces::SetAdsInterface(ads);
    auto& screens = Canvas().Add<RaceUIHolder>(race);
    screens.ShowStart();
    EXPECT_FALSE(screens.StartPanel().JoinBtn().Btn().IsInteractable());
    ads->ready = true;
    screens.HideAll();
    screens.ShowStart();
    EXPECT_FALSE(screens.StartPanel().JoinBtn().Btn().IsInteractable());
}

// The label shows the amount required, 25, in place of the caption. A free join hides the group
// that holds the price text.
TEST_F(RaceEntries, AJoinPricedInItemsShowsThePrice) {
    auto& join = Canvas().Add<JoinButton>("Join", engine::Center({}, {560, 140}));
    join.Init([] {}, RaceOptInType::InGameCurrency, Requirement{"", "Coin", 25}, "Join");
    EXPECT_EQ(join.TxtBox().GetText(), "25");
    EXPECT_TRUE(join.HorizontalLayoutGroupTexts().IsActiveSelf());
    join.Init([] {}, RaceOptInType::Free, {}, "Join");
    EXPECT_FALSE(join.HorizontalLayoutGroupTexts().IsActiveSelf());
    // A cost type outside the enumeration throws rather than falling back to free, so a bad value
    // cannot open the race without payment.
    EXPECT_THROW(join.Init([] {}, static_cast<RaceOptInType>(7), {}, "Join"), std::out_of_range);
}

}  // namespace

namespace {

// The panel takes its standings when the holder is built, after the first 30 points. Anything
// scored later is missing from its rows until it is set up again.
TEST_F(RaceEntries, TheOfferToGoOnShowsTheStandingsOfItsSetUpAndThePodiumsGifts) {
    race.Initialize();
    race.SetJoinedRace(true);
    race.IncreasePlayerScore(30);
    auto& screens = Canvas().Add<RaceUIHolder>(race);
    RaceContinuePanel& offer = screens.ContinuePanel();
    ASSERT_EQ(offer.Rows().size(), 5u);
    EXPECT_TRUE(offer.Rows()[0]->isPlayer);
    EXPECT_EQ(offer.Rows()[0]->ScoreTxt().GetText(), "30");
    ASSERT_EQ(offer.RewardsPlaceHolders().size(), 3u);
    EXPECT_EQ(offer.RewardsPlaceHolders()[0]->Lines().size(), 2u);
    // With rewards for two places, the third gift is still created but has no lines.
    EXPECT_FALSE(offer.RewardsPlaceHolders()[2]->Lines().size()) << "the third place earns nothing here";
    // The race now stands at 40 points, while the row goes on showing 30 even after the panel is
    // shown and frames have run.
    race.IncreasePlayerScore(10);
    screens.ShowContinue();
    Seconds(0.5f);
    EXPECT_EQ(offer.Rows()[0]->ScoreTxt().GetText(), "30") << "the rows are not refreshed";
    // Opens a gift and then hides the whole screen, to show that closing reaches a pop-up nested
    // in the panel and does not leave it open for the next showing.
    offer.RewardsPlaceHolders()[0]->RevealBtn().Clicked.Emit();
    screens.HideAll();
    EXPECT_FALSE(offer.RewardsPlaceHolders()[0]->PopUp().IsActiveSelf());
}

}  // namespace
