// The screens of the services drawn at the reference size: every text fits
// and is readable. The pictures land in the build folder (services_*.png), to
// be held beside the look standard.
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/view_fixture.h"
#include "services/ads/test_advert_presenter.h"
#include "services/cloud/cloud_sync_conflict_popup.h"
#include "services_test_support.h"

namespace {

class ServicesLookTest : public services_test::ServicesTest {
protected:
    // Text has to be initialized before anything is drawn or measured. The scene supplies the
    // canvas that the views are added to, and two frames pass so that it is loaded before a test
    // uses it.
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        app.Resize(1080, 1920);
        engine::scenes::Register("Look", [] { return std::make_unique<engine::Scene>("Look"); });
        engine::scenes::Load("Look");
        Frames(2);
    }
    void TearDown() override {
        // The scene and its views go first, while the services of the base fixture are still up.
        engine::scenes::Reset();
        ServicesTest::TearDown();
    }
    engine::Node& Canvas() { return engine::scenes::Current()->GetCanvas(); }
    void ExpectReadable() { viewtest::ExpectReadable(Canvas()); }
};

TEST_F(ServicesLookTest, TestAdvertAndBanner) {
    // The test layer is installed before the adverts start, so that they have something to draw
    // them.
    game::TestAdvertLayer::Install();
    sdk::TavoAds::Initialize();
    Frames(2);
    sdk::TavoAds::ShowBanner();
    Frames(3);
    ExpectReadable();
    EXPECT_TRUE(app.Screenshot("services_test_banner.png"));
    // The rewarded advert is opened without hiding the banner first, and the frames that follow
    // let it appear before the check.
    ASSERT_TRUE(sdk::TavoAds::TryShowRewarded("revive", {}, {}, {}));
    Frames(4);
    ExpectReadable();
    EXPECT_TRUE(app.Screenshot("services_test_advert.png"));
}

TEST_F(ServicesLookTest, CloudConflictDialog) {
    auto& popup = Canvas().Add<game::CloudSyncConflictPopup>();
    // Each side is ahead in one number, 27 against 14 and 12500 against 3400, so the dialog is
    // drawn with a real conflict.
    popup.SetupView({14, 12500}, {27, 3400});
    popup.ImmediateShow();
    Frames(2);
    ExpectReadable();
    EXPECT_TRUE(app.Screenshot("services_cloud_conflict.png"));
}

}  // namespace
