/*
 * Plays rewarded, interstitial, app-open and banner adverts through their managers and checks what
 * callers get back: return values, callback order, counts, placements and cooldowns. The fixture
 * clears the saved prefs, initialises the managers and runs frames; tests then set how the shared
 * AdMediation behaves, start a show and run more frames for its outcome to arrive. Some tests feed
 * the end of an advert into IntCooldownExtender, which changes the remaining cooldown of the
 * interstitial manager. Callbacks append to one list of steps, so their order is tested too.
 */
#include "services/ads/max_advert_managers.h"

#include "engine/prefs.h"
#include "services/ads/int_cooldown_extender.h"
#include "services_test_support.h"

namespace {

using sdk::AdBehaviour;
using sdk::AdMediation;

class AdvertManagersTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Show counts are stored in the prefs, so leftovers would upset the exact numbers checked
        // below.
        engine::prefs::DeleteAll();
        rv.Initialize();
        inter.Initialize();
        appOpen.Initialize();
        banner.Initialize();
        // After these two frames a rewarded advert is ready, which lets the tests show one
        // straight away.
        Frames(2);
    }
    /// A rewarded show as the hub asks for it; runs until it is over.
    bool ShowRewarded(const std::string& placement) {
        bool shown = rv.Show(
            placement, {{game::GameItemType::Coin, 20}}, [this] { steps.push_back("reward"); },
            [this] { steps.push_back("closed"); });
        // The callbacks of the show have run by the end of these frames, so a test can compare
        // steps right after the call.
        Frames(10);
        return shown;
    }
    game::MaxRVAdManager rv;
    game::MaxIntAdManager inter;
    game::MAXAppOpenAdManager appOpen;
    game::MaxBannerAdManager banner;
    std::vector<std::string> steps;
};

TEST_F(AdvertManagersTest, EachManagersTokenIsItsUnitIdAndTheyDiffer) {
    auto& s = sdk::TavoAds::Settings();
    EXPECT_EQ(rv.AdUnit().GetToken(), s.RewardedUnitId());
    EXPECT_EQ(inter.AdUnit().GetToken(), s.InterstitialUnitId());
    EXPECT_EQ(appOpen.AdUnit().GetToken(), s.InterOpenUnitId());
    EXPECT_EQ(banner.GetAdUnitId(), s.BannerUnitId());
    // Mediation events carry a token as their first argument; with a shared one it could not tell
    // an interstitial's close from an app-open advert's.
    EXPECT_NE(inter.AdUnit().GetToken(), appOpen.AdUnit().GetToken());
}

TEST_F(AdvertManagersTest, RewardedShowsCountAndRaiseTheirCallbacksAsTheAdvertEnds) {
    engine::Object hub;
    rv.GlobalShowCallback.Connect(hub, [this](game::RVAdManager&) { steps.push_back("show"); });
    rv.GlobalReceiveRewardEvent.Connect(hub, [this](game::RVAdManager&) { steps.push_back("global reward"); });
    rv.GlobalEndCallback.Connect(hub, [this](game::RVAdManager&) { steps.push_back("end"); });

    ASSERT_TRUE(rv.IsReady());
    EXPECT_TRUE(ShowRewarded("revive"));
    EXPECT_TRUE(rv.IsAppOpenPausing());
    // In both pairs the global event comes before the caller's own callback.
    EXPECT_EQ(steps, (std::vector<std::string>{"show", "global reward", "reward", "end", "closed"}));
    EXPECT_EQ(rv.CurrentPlacement, "revive");
    EXPECT_EQ(rv.ShowCount(), 1);
    EXPECT_EQ(engine::prefs::GetInt(game::RVAdManager::PrefKeyShowCount), 1);

    steps.clear();
    // A skipped advert was still shown, so it raises show, end and closed and adds to the count,
    // but neither reward step fires.
    AdMediation::Get().SetBehaviour(AdBehaviour::Skip);
    EXPECT_TRUE(ShowRewarded("double_reward"));
    EXPECT_EQ(steps, (std::vector<std::string>{"show", "end", "closed"}));

    steps.clear();
    AdMediation::Get().SetBehaviour(AdBehaviour::Fail);
    Frames(2);
    // True only says that the attempt was accepted. The failure surfaces afterwards as closed
    // alone, without show or end.
    EXPECT_TRUE(ShowRewarded("double_reward"));
    EXPECT_EQ(steps, std::vector<std::string>{"closed"});

    steps.clear();
    AdMediation::Get().SetBehaviour(AdBehaviour::None);
    Frames(2);
    EXPECT_FALSE(rv.IsReady());
    // With no advert available the call returns false but still runs the closed callback, so a
    // caller waiting for it can go on.
    EXPECT_FALSE(rv.Show(
        "revive", {}, [this] { steps.push_back("reward"); }, [this] { steps.push_back("closed"); }));
    EXPECT_FALSE(rv.IsAppOpenPausing());
    EXPECT_EQ(steps, std::vector<std::string>{"closed"});
    // Two, not four: the rewarded and the skipped show count, the failed and the refused one do
    // not.
    EXPECT_EQ(rv.ShowCount(), 2);
}

TEST_F(AdvertManagersTest, AFacadeErrorCountsAsNotReady) {
    sdk::TavoAds::Settings().enableTavoAds = false;
    EXPECT_FALSE(rv.Show("revive", {}, {}, [this] { steps.push_back("closed"); }));
    EXPECT_FALSE(inter.Show("win_result", [this] { steps.push_back("closed"); }));
    // Adverts go back on so that the third refusal comes from the missing unit id and not from the
    // switch.
    sdk::TavoAds::Settings().enableTavoAds = true;
    sdk::TavoAds::Settings().interOpenAdUnitIdAndroid.clear();
    EXPECT_FALSE(appOpen.Show("app_open_resume", [this] { steps.push_back("closed"); }));
    EXPECT_EQ(steps, (std::vector<std::string>{"closed", "closed", "closed"}));
    EXPECT_TRUE(Logged("Tavo Ads is not enabled!"));
    EXPECT_TRUE(Logged("InterOpen ad unit ID is missing from Tavo Ads settings."));
}

TEST_F(AdvertManagersTest, TheInterstitialCooldownStartsOnItsOwnCloseAndTicksWhileEnabled) {
    int interEnds = 0, appOpenEnds = 0;
    engine::Object hub;
    inter.GlobalEndCallback.Connect(hub, [&](game::IntAdManager&) { ++interEnds; });
    appOpen.GlobalEndCallback.Connect(hub, [&](game::AppOpenAdManager&) { ++appOpenEnds; });

    EXPECT_TRUE(appOpen.Show("app_open_resume", {}));
    Frames(10);
    EXPECT_EQ(appOpenEnds, 1);
    EXPECT_EQ(interEnds, 0);
    EXPECT_FALSE(inter.IsCooldown());

    EXPECT_TRUE(inter.Show("win_result", {}));
    Frames(10);
    EXPECT_EQ(interEnds, 1);
    EXPECT_EQ(appOpenEnds, 1);
    // The manager is a plain member here, not a node in a tree, so the ten frames leave the full
    // 120 s and the test runs it down through Update.
    EXPECT_FLOAT_EQ(inter.CooldownTick(), 120);
    EXPECT_EQ(inter.ShowCount(), 1);

    inter.Update(100);
    EXPECT_TRUE(inter.IsCooldown());
    inter.Update(19.999f);
    EXPECT_FALSE(inter.IsCooldown());  // a thousandth of a second is no cooldown
}

// The extension is added to what is left and the sum is capped at the 120 s interval. A placement
// without an entry takes "default", and a negative entry shortens the cooldown.
TEST_F(AdvertManagersTest, TheExtenderLengthensTheCooldownByPlacementUpToTheInterval) {
    game::IntCooldownExtender extender;
    extender.Initialize(&inter, &rv, &appOpen);
    extender.SetRVExtendsData(R"({"revive": 30, "default": 15, "shorter": -10})");

    struct Case {
        float tick;
        const char* placement;
        float after;
    };
    // For example, 20 left plus 30 for "revive" gives 50, while 110 plus 30 would be 140 and stops
    // at 120.
    const Case cases[] = {
        {20, "revive", 50},
        {110, "revive", 120},
        {0, "double_reward", 15},
        {40, "shorter", 30},
    };
    for (auto& c : cases) {
        inter.ResetCooldown();
        // The reset puts the cooldown at 120, so running down 120 - tick leaves tick: 100 s in the
        // first case leaves 20.
        inter.Update(120 - c.tick);
        rv.CurrentPlacement = c.placement;
        // The extender takes the placement from the manager, so CurrentPlacement has to be set
        // before this call.
        extender.OnRVAdManagerEnd(rv);
        EXPECT_NEAR(inter.CooldownTick(), c.after, 0.01) << c.placement;
    }
    inter.Update(1000);
    // Read back instead of assumed to be 0, so the check does not depend on where a long Update
    // stops.
    float before = inter.CooldownTick();
    appOpen.GlobalEndCallback.Emit(appOpen);
    EXPECT_NEAR(inter.CooldownTick(), before + 15, 0.01);  // after a resume advert: the "default" entry
}

TEST(IntAdManagerTest, ACooldownIsMoreThanAThousandthOfASecond) {
    // Deriving lets the test write _cooldownTick directly and hit the strict boundary without a
    // subtraction: 0.001 is no cooldown, 0.0011 is one.
    struct Probe : game::IntAdManager {
        void SetTick(float tick) { _cooldownTick = tick; }
    } manager;
    manager.SetTick(0.001f);
    EXPECT_FALSE(manager.IsCooldown());
    manager.SetTick(0.0011f);
    EXPECT_TRUE(manager.IsCooldown());
}

TEST_F(AdvertManagersTest, ARewardedEventWithoutAPlacementKeepsTheOneGivenToShow) {
    rv.CurrentPlacement = "double_reward";
    // The empty AdInfo has no placement to offer, so the current one must survive; the close event
    // further down names "revive" and replaces it.
    AdMediation::Get().Rewarded.ReceivedReward.Emit(rv.AdUnit().GetToken(), sdk::AdInfo{});
    EXPECT_EQ(rv.CurrentPlacement, "double_reward");
    AdMediation::Get().Rewarded.Hidden.Emit(rv.AdUnit().GetToken(), sdk::AdInfo{"", "REWARDED", "n", "revive", 0});
    EXPECT_EQ(rv.CurrentPlacement, "revive");
}

// Two kinds of bad input end differently: valid JSON that is not an object leaves the former table
// in place, while text that cannot be parsed replaces it with an empty one.
TEST(IntCooldownExtenderTest, ReadsTheTableForgivingly) {
    game::IntCooldownExtender extender;
    EXPECT_EQ(extender.GetExtendDuration("revive"), 0);
    extender.SetRVExtendsData(R"({"revive": 30})");
    EXPECT_EQ(extender.GetExtendDuration("revive"), 30);
    EXPECT_EQ(extender.GetExtendDuration("other"), 0);   // no entry and no default
    for (const char* other : {"[1, 2]", "null", "7"}) {  // not an object: the table stays
        extender.SetRVExtendsData(other);
        EXPECT_EQ(extender.GetExtendDuration("revive"), 30) << other;
    }
    extender.SetRVExtendsData("not json");  // unreadable: an empty table
    EXPECT_EQ(extender.GetExtendDuration("revive"), 0);
    // Guards the dereference below and shows that the table is set but empty, not absent.
    ASSERT_TRUE(extender.ExtendsData().has_value());
    EXPECT_TRUE(extender.ExtendsData()->empty());
}

TEST_F(AdvertManagersTest, TheBannerTracksItsStateAndPlacement) {
    std::vector<bool> changes;
    engine::Object view;
    banner.IsShowChangedCallback.Connect(view, [&](bool shown) { changes.push_back(shown); });
    banner.Show("banner");
    Frames(3);
    EXPECT_TRUE(AdMediation::Get().IsBannerShown());
    EXPECT_EQ(AdMediation::Get().GetBannerPlacement(), "banner");
    banner.Show("banner");  // same placement: still raises the change
    banner.Hide();
    EXPECT_FALSE(AdMediation::Get().IsBannerShown());
    // The repeated Show adds a second true, so listeners cannot take true to mean that the banner
    // was hidden before.
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
    EXPECT_GT(banner.GetBannerCanvasHeight(), 0);
}

}  // namespace
