/*
 * Drives the advert service through its public calls and checks what the test layer draws on the
 * current scene's canvas and which callbacks come back. The scene is loaded and the layer
 * installed before the service is initialised, and frames must run between a request and its
 * effect on screen.
 */
#include "services/ads/test_advert_presenter.h"

#include "engine/scene.h"
#include "engine/ui/label.h"
#include "services_test_support.h"

namespace {

using game::TestAdvertLayer;

class TestAdvertPresenterTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::scenes::Register("AdvertTest", [] { return std::make_unique<engine::Scene>("AdvertTest"); });
        engine::scenes::Load("AdvertTest");
        Frames(2);
        layer = &TestAdvertLayer::Install();
        sdk::TavoAds::Initialize();
        Frames(2);
    }
    void TearDown() override {
        // The scenes go first, while the app that the base TearDown shuts down is still there.
        engine::scenes::Reset();
        ServicesTest::TearDown();
    }
    engine::Node* Find(const char* name) { return engine::scenes::Current()->GetCanvas().Find(name); }
    // Records the callbacks by name, so a test can check their order as well as whether they came.
    bool Show() {
        return sdk::TavoAds::TryShowRewarded(
            "revive", [this] { steps.push_back("rewarded"); }, [this] { steps.push_back("closed"); }, {});
    }
    TestAdvertLayer* layer = nullptr;
    std::vector<std::string> steps;
};

TEST_F(TestAdvertPresenterTest, TheCardCountsDownAndClosesItselfWithTheReward) {
    ASSERT_TRUE(Show());
    Frames(3);
    ASSERT_NE(Find("TestAdvert"), nullptr);
    EXPECT_EQ(static_cast<ui::Label*>(Find("Countdown"))->GetText(), "Reward in 3");
    // About 1.55 seconds of the three are gone, and the remainder is shown rounded up as 2. Two
    // more seconds take it past the end.
    Seconds(1.5f);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(static_cast<ui::Label*>(Find("Countdown"))->GetText(), "Reward in 2");
    Seconds(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"rewarded", "closed"}));
    EXPECT_EQ(Find("TestAdvert"), nullptr);
}

TEST_F(TestAdvertPresenterTest, ClosingEarlyGivesNoReward) {
    ASSERT_TRUE(Show());
    Frames(3);
    ASSERT_TRUE(layer->IsCardShown());
    Seconds(1);
    // Only about one second has run, so "closed" must come without "rewarded" before it.
    layer->Close();
    Frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"closed"});
}

TEST_F(TestAdvertPresenterTest, TheBannerIsAMarkedStripAtTheBottom) {
    sdk::TavoAds::ShowBanner();
    Frames(3);
    auto* strip = Find("TestBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->Find("Mark"), nullptr);
    sdk::TavoAds::HideBanner();
    Frames(2);
    EXPECT_EQ(Find("TestBanner"), nullptr);
}

}  // namespace
