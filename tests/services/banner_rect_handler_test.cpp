/*
 * Checks that registered screen areas give up the banner's height while it shows and get it back
 * once it hides.
 */
#include "services/ads/banner_rect_handler.h"

#include "services/ads/advert_managers.h"
#include "services_test_support.h"

namespace {

// Fixes the height at 150, so the expected size change does not depend on a real advert.
struct FixedBanner : game::BannerAdManager {
    float GetBannerCanvasHeight() const override { return 150; }
};

using BannerRectHandlerTest = services_test::ScreenTest;

TEST_F(BannerRectHandlerTest, SafeAreasMakeRoomForTheBannerWhileItShows) {
    auto& safeA = root.Add<engine::Node>("SafeA", engine::Fill());
    auto& safeB = root.Add<engine::Node>("SafeB", engine::Fill());
    auto& handler = root.Add<game::BannerRectHandler>(std::vector<engine::Node*>{&safeA});
    FixedBanner banner;
    handler.Initialize(banner);
    handler.AddSafeAreaRect(&safeB, false);
    // Adding the same node twice or adding null has no effect, so the count is 2: SafeA from the
    // constructor and SafeB.
    handler.AddSafeAreaRect(&safeB, false);
    handler.AddSafeAreaRect(nullptr, false);
    EXPECT_EQ(handler.RectCount(), 2);

    banner.Show("banner");
    // Sizes are compared only after some time has run, and within half a unit.
    Seconds(0.3f);
    for (auto* safe : {&safeA, &safeB}) EXPECT_NEAR(safe->GetSizeDelta().y, -150, 0.5f) << safe->GetName();
    banner.Hide();
    Seconds(0.3f);
    EXPECT_NEAR(safeA.GetSizeDelta().y, 0, 0.5f);

    handler.RemoveSafeAreaRect(&safeA);
    handler.RemoveSafeAreaRects({&safeB});
    EXPECT_EQ(handler.RectCount(), 0);
}

}  // namespace
