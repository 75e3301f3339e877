/*
 * Checks that the no-ads view shows its plus sign only while no period runs, and that its title
 * reads INACTIVE without live-ops data.
 */
#include "services/ads/temporary_no_ads_view.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services_test_support.h"

namespace {

using TemporaryNoAdsViewTest = services_test::ScreenTest;

TEST_F(TemporaryNoAdsViewTest, ReadsInactiveWithAPlusUntilAPeriodRuns) {
    auto& view = root.Add<game::TemporaryNoAdsView>(engine::Center({360, 100}));
    EXPECT_FALSE(view.IsActive());  // no live-ops registry: inactive, no error
    EXPECT_EQ(view.Title().GetText(), "INACTIVE");
    // The status is passed in directly, so the plus can be tested without a running period.
    view.UpdateNoAdsStatus(true);
    EXPECT_FALSE(view.GetButton().Find("Plus")->IsActiveSelf());
    view.UpdateNoAdsStatus(false);
    EXPECT_TRUE(view.GetButton().Find("Plus")->IsActiveSelf());
    EXPECT_EQ(view.Title().GetText(), "INACTIVE");
}

}  // namespace
