// The shop in the menu: the pop-up shop from the counters and back, the Shop
// tab, and the live-ops shop closed whenever its content is left.
#include "engine/log.h"
#include "hub/foundation/currency_view.h"
#include "hub/pay_flow.h"
#include "liveops/shop/remote_shop.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/menu_shop_manager.h"
#include "menu/shell/no_ads_currency_view.h"
#include "menu_fixture.h"

using namespace menutest;
using Type = game::MainMenuContentType;

namespace {
class ShopContentTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The hook goes in before the menu opens, so complaints made while opening are caught too.
        // It keeps lines of Error level or above, and lines of any level that say something is not
        // available.
        engine::log::SetHook([this](engine::log::Level level, std::string_view line) {
            if (level >= engine::log::Level::Error || line.find("not available") != std::string_view::npos)
                complaints.emplace_back(line);
        });
        OpenMenu();
        Seconds(1);
        shop = &menu->ShopScreen().Shop();
        // Connected once the menu has settled, so the counters start from 0 for what each test
        // does.
        shop->OnShopOpened.Connect(*hub, [this] { ++opened; });
        shop->OnShopClosed.Connect(*hub, [this] { ++closed; });
    }
    void TearDown() override {
        // The hook captures the fixture, so it is removed before the base class tears down the
        // rest.
        engine::log::SetHook(nullptr);
        MenuTest::TearDown();
    }
    Type Active() { return menu->ContentManager().GetActiveContentType(); }
    game::RemoteShop* shop = nullptr;
    int opened = 0, closed = 0;
    std::vector<std::string> complaints;
};
}  // namespace

TEST_F(ShopContentTest, TheCountersOpenThePopUpShopAndItsCloseGoesBackClosingTheShop) {
    ASSERT_EQ(Active(), Type::Home);
    // The two rounds differ only in which counter is pressed. The second starts from the Home the
    // first returned to, so it also shows the shop can be reopened.
    for (int press = 0; press < 2; ++press) {
        if (press == 0)
            menu->CoinView().ButtonClickedCallback.Emit();
        else
            menu->NoAdsView().ButtonClickedCallback.Emit();
        Seconds(0.5f);
        EXPECT_EQ(Active(), Type::ShopPopup);
        EXPECT_TRUE(menu->ShopScreen().CloseButton().IsActiveInTree());
        EXPECT_TRUE(shop->IsShopOpen());
        EXPECT_TRUE(hub->IsShopOpened);
        Click(menu->ShopScreen().CloseButton());
        Seconds(0.5f);
        EXPECT_EQ(Active(), Type::Home);
        EXPECT_EQ(menu->ContentManager().PrevActiveContentType(), Type::ShopPopup);
        EXPECT_FALSE(shop->IsShopOpen());
        EXPECT_FALSE(hub->IsShopOpened) << "left, the shop no longer keeps the banner away";
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(ShopContentTest, TheShopTabOpensTheShopAndLeavingItClosesItOnce) {
    menu->ContentManager().SetActiveContent(Type::Shop);
    Seconds(0.5f);
    EXPECT_EQ(Active(), Type::Shop);
    EXPECT_FALSE(menu->ShopScreen().CloseButton().IsActiveInTree()) << "the tab has no close button";
    EXPECT_TRUE(shop->IsShopOpen());
    // The coin counter from the tab: the pop-up takes the one screen over.
    menu->CoinView().ButtonClickedCallback.Emit();
    Seconds(0.5f);
    EXPECT_EQ(Active(), Type::ShopPopup);
    menu->ContentManager().BackToPreviousContent();
    Seconds(0.5f);
    EXPECT_EQ(Active(), Type::Shop);
    menu->ContentManager().SetActiveContent(Type::Home);
    Seconds(0.5f);
    EXPECT_EQ(Active(), Type::Home);
    EXPECT_FALSE(menu->ShopScreen().IsActiveSelf());
    // The tab opens the shop (1), the pop-up takes it over (2), going back reopens it for the tab
    // (3). Each of these is matched by a close, the last one on leaving for Home.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(closed, 3);
    EXPECT_FALSE(hub->IsShopOpened);
}

TEST_F(ShopContentTest, AMenuLeftWithTheShopOpenLeavesNoShopOpen) {
    // A payment short of coins opens the pop-up shop.
    game::PayRequest request;
    request.side = game::PaySide::Coins;
    // Far more coins than the test expects the player to hold, so the payment cannot go through
    // and granted stays 0.
    request.coins = 1000000;
    int granted = 0;
    hub->Pay(
        request, [&] { ++granted; }, *hub);
    Seconds(0.5f);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Active(), Type::ShopPopup);
    // An ASSERT, because the final check would prove nothing if the shop had not been open before
    // leaving.
    ASSERT_TRUE(hub->IsShopOpened);
    // Leaves without pressing the close button or switching content, so the shop has to be closed
    // by the departure itself.
    menu->GoToGameplay();
    Seconds(1.5f);
    EXPECT_EQ(SceneName(), "GameplayScene");
    EXPECT_FALSE(hub->IsShopOpened);
}
