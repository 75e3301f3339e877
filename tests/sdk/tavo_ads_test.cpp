/*
 * Shows adverts through TavoAds while AdMediation plays the ad network, and checks which callbacks
 * come and in what order. Loading, showing and closing are spread over frames, so a test sets a
 * behaviour, makes its request, steps frames and then compares the recorded steps. The mediation
 * and the settings are reached through global accessors, so a change made in the middle of a test
 * holds for the calls after it.
 */
#include "sdk/tavo_ads.h"

#include <set>
#include <stdexcept>

#include "sdk/ad_mediation.h"
#include "services/services_test_support.h"

namespace {

using sdk::AdBehaviour;
using sdk::AdMediation;
using sdk::TavoAds;

// Collects pauses, resumes and the advert's callbacks in one list, so that their order against
// each other can be checked.
class TavoAdsTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        app.PauseCallback.Connect(owner, [this](bool paused) { steps.push_back(paused ? "pause" : "resume"); });
        StartCore();  // so that the advert reports reach the publisher log
        TavoAds::Initialize();
        // Gives the first adverts time to load, as the tests expect them ready from the start.
        Frames(2);
    }
    /// Shows a rewarded advert and runs until it is over.
    bool ShowRewarded() {
        // The result tells that the request was accepted, not that a reward was earned: it is true
        // for a skipped advert and even for one that fails to display.
        bool shown = TavoAds::TryShowRewarded(
            "revive", [this] { steps.push_back("rewarded"); }, [this] { steps.push_back("closed"); },
            sdk::analytics::Reward{});
        Frames(10);
        return shown;
    }
    engine::Object owner;
    std::vector<std::string> steps;
};

TEST_F(TavoAdsTest, AWatchedAdvertRewardsBeforeItClosesBetweenPauseAndResume) {
    ASSERT_TRUE(TavoAds::IsRewardedReady());
    EXPECT_TRUE(ShowRewarded());
    // The reward is given while the game is still paused, and "closed" comes after the resume, so
    // its handler runs in a live game.
    EXPECT_EQ(steps, (std::vector<std::string>{"pause", "rewarded", "resume", "closed"}));
    EXPECT_TRUE(TavoAds::IsRewardedReady());  // the next one has loaded
    auto published = Take("publisher");
    EXPECT_NE(std::find_if(published.begin(), published.end(),
                           [](auto& r) { return r.rfind("reward_video_collect", 0) == 0; }),
              published.end());
}

TEST_F(TavoAdsTest, SkippedFailedAndUnavailableAdvertsCloseWithoutAReward) {
    AdMediation::Get().SetBehaviour(AdBehaviour::Skip);
    EXPECT_TRUE(ShowRewarded());
    EXPECT_EQ(steps, (std::vector<std::string>{"pause", "resume", "closed"}));

    steps.clear();
    AdMediation::Get().SetBehaviour(AdBehaviour::Fail);
    Frames(2);
    EXPECT_TRUE(ShowRewarded());
    // An advert that never displays doesn't pause the game, so there is no resume either, but the
    // caller still hears "closed".
    EXPECT_EQ(steps, std::vector<std::string>{"closed"});
    EXPECT_TRUE(Logged("Rewarded display failed: "));

    steps.clear();
    AdMediation::Get().SetBehaviour(AdBehaviour::None);
    Frames(2);
    EXPECT_FALSE(TavoAds::IsRewardedReady());
    // Refused with false, yet "closed" is called, so a caller waiting on it to go on isn't left
    // hanging.
    EXPECT_FALSE(TavoAds::TryShowRewarded(
        "revive", [this] { steps.push_back("rewarded"); }, [this] { steps.push_back("closed"); }, {}));
    EXPECT_EQ(steps, std::vector<std::string>{"closed"});  // at once, inside the call

    AdMediation::Get().SetBehaviour(AdBehaviour::Reward);
    // Adverts become ready again by themselves, with no second Initialize().
    Frames(2);
    EXPECT_TRUE(TavoAds::IsRewardedReady());
}

TEST_F(TavoAdsTest, ASecondRequestWhileTheFirstShowsIsRefusedAtOnce) {
    int readyChanges = 0;
    TavoAds::OnRewardedStatusChanged().Connect(owner, [&](bool) { ++readyChanges; });
    EXPECT_TRUE(TavoAds::TryShowRewarded("a", {}, [this] { steps.push_back("first closed"); }, {}));
    // The refusal calls the second request's own callback and leaves the first one's in place, to
    // be called when its advert ends.
    EXPECT_FALSE(TavoAds::TryShowRewarded("b", {}, [this] { steps.push_back("second closed"); }, {}));
    EXPECT_EQ(steps, std::vector<std::string>{"second closed"});
    Frames(10);
    EXPECT_EQ(steps.back(), "first closed");
    EXPECT_EQ(readyChanges, 2);  // false on the show, true when the next one loaded
}

TEST_F(TavoAdsTest, SettingsErrorsReachTheCaller) {
    TavoAds::Settings().interOpenAdUnitIdAndroid.clear();
    EXPECT_THROW(
        {
            try {
                TavoAds::TryShowInterOpen("app_open_resume", {});
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "InterOpen ad unit ID is missing from Tavo Ads settings.");
                // The inner catch checks the message, and the rethrow lets EXPECT_THROW check the
                // type.
                throw;
            }
        },
        std::runtime_error);
    TavoAds::Settings().enableTavoAds = false;
    try {
        TavoAds::ShowBanner();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Tavo Ads is not enabled! Enable it from the Tavo Settings Window.");
    }
}

TEST_F(TavoAdsTest, InterstitialAndInterOpenCloseOnlyOnTheirOwnUnit) {
    ASSERT_TRUE(TavoAds::IsInterstitialReady());
    ASSERT_TRUE(TavoAds::IsInterOpenReady());
    AdMediation::Get().SetPresenter(nullptr);
    bool interClosed = false;
    EXPECT_TRUE(TavoAds::TryShowInterstitial("win_result", [&] { interClosed = true; }));
    auto& events = AdMediation::Get().Interstitial;
    // A hidden event that arrives on the interstitial channel but carries the other unit's id. The
    // handler has to compare ids, or the interstitial's callback would run while its advert is
    // still up.
    sdk::AdInfo other{TavoAds::Settings().InterOpenUnitId(), "INTER", "n", "x", 0};
    events.Hidden.Emit(other.AdUnitIdentifier, other);
    EXPECT_FALSE(interClosed);
    Frames(10);
    EXPECT_TRUE(interClosed);
    EXPECT_FALSE(TavoAds::LastDisplayedAd().AdUnitIdentifier.empty());
}

TEST_F(TavoAdsTest, TheBannerShowsOnceLoadedUnlessHiddenFirst) {
    // True although the banner hasn't loaded. Hiding it before then must cancel the wait, or it
    // would appear on a later frame.
    EXPECT_TRUE(TavoAds::ShowBanner());
    TavoAds::HideBanner();
    Frames(3);
    EXPECT_FALSE(AdMediation::Get().IsBannerShown());
    TavoAds::ShowBanner();
    Frames(3);
    EXPECT_TRUE(AdMediation::Get().IsBannerShown());
}

TEST_F(TavoAdsTest, TheUnitIdsDiffer) {
    auto& s = TavoAds::Settings();
    // A set drops duplicates, so two equal ids would leave fewer than four; closing adverts are
    // told apart by these ids.
    std::set<std::string> ids{s.RewardedUnitId(), s.InterstitialUnitId(), s.BannerUnitId(), s.InterOpenUnitId()};
    EXPECT_EQ(ids.size(), 4u);
}

}  // namespace
