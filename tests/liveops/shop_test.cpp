// The shop: how counts are written, the buy button's states and its one
// purchase per press, the window's sections, the shop's registration and its
// closing when it goes, countdowns and the shop marker.
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/int_extension.h"
#include "liveops/shop/buy_button.h"
#include "liveops/shop/items_extensions.h"
#include "liveops/shop/remote_shop.h"
#include "liveops/shop/shop_badges.h"
#include "liveops/shop/shop_window.h"
#include "liveops/shop/slot_view.h"
#include "liveops/shop/timer_view.h"
#include "liveops_fixture.h"
#include "sdk/store_switch.h"

namespace liveopstest {

using namespace game;

// Fixture for the tests that need a scene. Canvas() asks for the current scene at each call
// instead of keeping a reference, so it still answers after a restart has replaced the scene.
class ShopTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        engine::scenes::Register("Shop", [] { return std::make_unique<engine::Scene>("Shop"); });
        engine::scenes::Load("Shop");
        // Loading only asks for the scene; a frame is stepped before a test reaches for its
        // canvas.
        Step();
    }
    engine::Node& Canvas() { return engine::scenes::Current()->GetCanvas(); }
    // Each call adds another button and leaves earlier ones in the canvas. Init binds it to the
    // item and the frame stepped after it lets the button settle before a test reads it. The
    // canvas owns the button, so a reference must not be used past a restart.
    StoreItemBuyButton& Button(const std::string& itemId) {
        auto& button = Canvas().Add<StoreItemBuyButton>("Buy", engine::Center({280, 104}));
        button.Init(Item(itemId));
        Step();
        return button;
    }
};

TEST(ItemsExtensions, CountsReadByTheirFormat) {
    struct Case {
        int count;
        // The durations cut down to whole units: 999 s is 16.65 minutes and reads 16, while 0 is
        // raised to one minute. Hours last up to and including 72, so 259200 s stays "72 Hours"
        // and 262800 s, which is 73 hours, turns into "3 Days". The short counts round instead:
        // 3599 reads 3.6K.
        const char *kmbt, *duration;
    } cases[] = {{0, "0", "1 Minute"},          {60, "60", "1 Minute"},          {999, "999", "16 Minutes"},
                 {1000, "1K", "16 Minutes"},    {1500, "1.5K", "25 Minutes"},    {3599, "3.6K", "59 Minutes"},
                 {3600, "3.6K", "1 Hour"},      {259200, "259.2K", "72 Hours"},  {262800, "262.8K", "3 Days"},
                 {1234567, "1.23M", "14 Days"}, {2000000000, "2T", "23148 Days"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemsExtensions::FormatKMBT(c.count), c.kmbt) << c.count;
        EXPECT_EQ(ItemsExtensions::FormatHoursDays(c.count), c.duration) << c.count;
    }
    EXPECT_EQ(ItemsExtensions::FormatKMBT(-5000), "-5000") << "below a thousand, negatives included";
    // Both {0} are replaced, while {1} and the brace that never closes stay as they are.
    EXPECT_EQ(ItemsExtensions::FillFirstArgument("{0} of {0}, {1} {x", "7"), "7 of 7, {1} {x");
}

TEST_F(ShopTest, DesignerTextsWrapTheCountAndABrokenOneNeverThrows) {
    // Written before Boot so that the configuration loaded there holds these items. 7001 has both
    // an amount format and a text, 7002 and 7004 only a text, and 7003 only an amount format,
    // which keeps the two steps of the formatting apart.
    Write("remote/zz_formats.json", R"({"models": [
        {"type": "QIV.Items.MyItem", "unnyId": "7001", "AmountFormat": 1, "CustomFormat": "FMT/COINS"},
        {"type": "QIV.Items.MyItem", "unnyId": "7002", "CustomFormat": "FMT/BROKEN"},
        {"type": "QIV.Items.MyItem", "unnyId": "7003", "AmountFormat": 2},
        {"type": "QIV.Items.MyItem", "unnyId": "7004", "CustomFormat": "FMT/DAYS"}],
     "texts": {"en": {"FMT/COINS": "{0} coins", "FMT/BROKEN": "{:>} {0} {1} }{", "FMT/LOOK": "x{0}!",
                      "FMT/DAYS": "{0} days", "FMT/DAYS_ONE": "{0} day"},
               "es": {"FMT/DAYS": "{0} días", "FMT/DAYS_ONE": "{0} día"}}})");
    Boot();
    // Builds the amount by hand from an id and a count, so an id missing from the configuration
    // can be asked for too. Without a look, the item's own format decides.
    auto count = [](const char* id, int n, const QIV::Shop::ItemUI* look = nullptr) {
        sdk::backend::ItemWithAmount item;
        item.unnyIdItem = id;
        item.Count = n;
        return ItemsExtensions::GetCountText(item, look);
    };
    // Two steps: amount format 1 turns 1500 into 1.5K, then the text puts that in place of {0}.
    EXPECT_EQ(count("7001", 1500), "1.5K coins");
    EXPECT_EQ(count("7002", 3), "{:>} 3 {1} }{") << "filled as written, never run as a format";
    // With no text to wrap it, the duration stands alone: 7200 / 3600 = 2 hours.
    EXPECT_EQ(count("7003", 7200), "2 Hours");
    QIV::Shop::ItemUI look;
    look.Text.Key = "FMT/LOOK";
    // The look replaces the amount format as well as the text, which is why the count reads 1500
    // here and not 1.5K.
    EXPECT_EQ(count("7001", 1500, &look), "x1500!") << "the look's own text wins";
    EXPECT_EQ(count("9999", 12), "12") << "an item the configuration does not know";
    // A format with a singular form takes it for one, in each language.
    struct Days {
        const char* language;
        int days;
        const char* text;
    } days[] = {{"en", 1, "1 day"}, {"en", 7, "7 days"}, {"es", 1, "1 día"}, {"es", 3, "3 días"}};
    for (const Days& d : days) {
        sdk::backend::Get().SetLanguage(d.language);
        // A count of 1 takes the text whose key ends in _ONE and other counts take the plain key.
        // The language is looked up at each call, so switching it needs no new boot.
        EXPECT_EQ(count("7004", d.days), d.text) << d.language << " " << d.days;
    }
    // Back to English before the last check, because FMT/COINS has a text in that language only.
    sdk::backend::Get().SetLanguage("en");
    EXPECT_EQ(count("7001", 1), "1 coins") << "a format with no singular form stands for every count";
}

TEST_F(ShopTest, ABuyButtonFollowsItsPriceAndASecondItemsPriceOnceSetUpAgain) {
    Write("remote/zz_prices.json", R"({"models": [
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_dear", "Price": {"Type": 1,
         "Items": [{"unnyIdItem": "1001", "Count": 300}]}, "Reward": {"Items": [{"unnyIdItem": "1003", "Count": 1}]}},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_odd_kind", "Price": {"Type": 7},
         "Reward": {"Items": [{"unnyIdItem": "1003", "Count": 1}]}}]})");
    // Ten short of the 100 that si_coins costs, so that one small addition crosses the price.
    game.amounts["1001"] = 90;
    Boot();
    auto& button = Button("si_coins");
    EXPECT_EQ(button.PriceText().GetText(), "100");
    EXPECT_FALSE(button.IsInteractable()) << "short of coins: greyed";
    game.Add("1001", 10);
    // No frame is stepped between the change and this check: the button must not wait for an
    // update to notice a new balance.
    EXPECT_TRUE(button.IsInteractable()) << "live the moment the coins arrive";

    // Set up again for a dearer item: the button now follows that price.
    button.Init(Item("si_dear"));
    EXPECT_EQ(button.PriceText().GetText(), "300");
    EXPECT_FALSE(button.IsInteractable());
    game.Add("1001", 200);
    // 100 + 200 is exactly the price of 300, so a balance equal to the price is enough. Taking 250
    // away leaves 50 and greys the button again.
    EXPECT_TRUE(button.IsInteractable());
    game.Add("1001", -250);
    EXPECT_FALSE(button.IsInteractable());

    // A kind of price the button cannot pay: greyed, no price, nothing bought.
    button.Init(Item("si_odd_kind"));
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.PriceText().GetText(), "");
    // Called directly, since a click on a greyed button would not show whether the purchase itself
    // refuses this price.
    button.TryToBuy();
    Step(4);
    EXPECT_TRUE(game.grants.empty());
}

TEST_F(ShopTest, APurchaseIsGrantedOnceWhateverThePlayerDoes) {
    // Enough for two purchases at 100 each. A second one let through would therefore succeed and
    // show as two grants and 50 coins left, not be hidden by a lack of coins.
    game.amounts["1001"] = 250;
    Boot();
    // Two presses of a coin price: one grant, one payment.
    auto& coins = Button("si_coins");
    coins.GetButton().Click();
    Step();
    // One frame after the first press the purchase is still running, so both the click and the
    // direct call have to be dropped. The four frames below let the first one finish.
    coins.GetButton().Click();
    coins.TryToBuy();
    Step(4);
    EXPECT_EQ(game.grants.size(), 1u);
    EXPECT_EQ(game.amounts["1001"], 150);
    EXPECT_TRUE(coins.IsInteractable()) << "live again once finished";

    // A coin price the player cannot pay, asked for past the button: nothing taken.
    game.Add("1001", -110);
    // 150 - 110 leaves 40, below the price of 100. The provider is run without a button, so the
    // refusal has to come from the purchase itself; true from Buy does not mean that something was
    // granted.
    ASSERT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(Item("si_coins"))));
    EXPECT_EQ(game.grants.size(), 1u);
    EXPECT_EQ(game.amounts["1001"], 40);

    // A store price: the sheet stays up; more presses ask nothing more.
    std::function<void(bool)> answer;
    // Keeps the store's callback instead of calling it, so the purchase hangs as it does with a
    // real payment sheet open, until the test calls answer. The lambdas refer to locals of this
    // test, so the decider must not be called after it ends.
    auto holdSheet = [&] {
        dynamic_cast<sdk::LocalStore&>(sdk::store::Get())
            .SetDecider([&](const sdk::StoreProduct&, std::function<void(bool)> a) {
                ++sheets;
                answer = std::move(a);
            });
    };
    holdSheet();
    // A pointer rather than a reference, because the restart below removes this button and the
    // variable is then aimed at a new one.
    auto* store = &Button("si_store");
    store->TryToBuy();
    Step(2);
    store->TryToBuy();
    store->GetButton().Click();
    Step(2);
    EXPECT_EQ(sheets, 1);
    EXPECT_FALSE(store->IsInteractable()) << "inert while the sheet is up";
    // Answering false ends the purchase without a grant and must also free the button for the next
    // attempt, which the following steps rely on.
    answer(false);  // cancel
    Step(4);
    EXPECT_EQ(game.grants.size(), 1u);
    EXPECT_TRUE(store->IsInteractable());

    // A store that fails: nothing.
    sdk::store::SetOutcome(sdk::store::Outcome::Fail);
    store->TryToBuy();
    Step(6);
    EXPECT_EQ(game.grants.size(), 1u);
    sdk::store::SetOutcome(sdk::store::Outcome::Ask);

    // Killed with the sheet up, then started again: nothing was paid, nothing is given.
    holdSheet();
    store->TryToBuy();
    Step(2);
    ASSERT_TRUE(answer);
    // Dropping the callback leaves the old purchase without an answer for good, as when the
    // process dies.
    answer = nullptr;
    Restart();
    Step(4);
    EXPECT_EQ(game.grants.size(), 1u);
    // Bought after the restart: exactly one grant of it.
    store = &Button("si_store");
    store->TryToBuy();
    Step(8);
    EXPECT_EQ(game.grants.size(), 2u);
    // The 40 coins left before the restart are still there, and the one store purchase adds 500. A
    // purchase revived from before the restart would have added its reward on top.
    EXPECT_EQ(game.amounts["1001"], 540);
}

TEST_F(ShopTest, TheWindowListsOffersFirstThenThePagesAndShowsWhenEverySectionHasReported) {
    // The three pages cover the three ways a section can appear: p_hidden has a slot but hides its
    // title, p_coins shows both, and p_empty has no slots. Slot s_free and both badges share Type
    // 7, which is how a slot finds its badge.
    Write("remote/zz_store.json", R"({"models": [
        {"type": "QIV.RewardsUI", "unnyId": "rui", "UI": [{"Asset": {"Name": "RewardCell"}}]},
        {"type": "QIV.Shop.ShopSlotUI", "unnyId": "look", "Asset": {"Name": "ShopSlot"}, "unnyIdRewardsUI": "rui"},
        {"type": "QIV.Shop.MyShopSlot", "unnyId": "s_free", "unnyIdStoreItem": "si_free", "unnyIdSlotUI": "look",
         "Type": 7, "Limit": 1, "CycleSeconds": 86400, "ShowNotificationIcon": true},
        {"type": "QIV.Shop.MyShopSlot", "unnyId": "s_coins", "unnyIdStoreItem": "si_coins", "unnyIdSlotUI": "look"},
        {"type": "QIV.Shop.MyShopSection", "unnyId": "p_hidden", "Name": "SHOP/HIDDEN", "HideSection": true,
         "unnyIdSlots": ["s_free"]},
        {"type": "QIV.Shop.MyShopSection", "unnyId": "p_coins", "Name": "SHOP/COINS", "unnyIdSlots": ["s_coins"]},
        {"type": "QIV.Shop.MyShopSection", "unnyId": "p_empty", "Name": "SHOP/EMPTY"},
        {"type": "GameStore", "unnyId": "store", "unnyIdPages": ["p_hidden", "p_coins", "p_empty"]},
        {"type": "QIV.Shop.BadgeInfo", "unnyId": "badge_a", "Type": 7, "Text": "BADGE/FREE"},
        {"type": "QIV.Shop.BadgeInfo", "unnyId": "badge_b", "Type": 7, "Text": "BADGE/OTHER"},
        {"type": "QIV.Shop.ShopUISettings", "unnyId": "ui", "OffersSectionTitle": "SHOP/OFFERS",
         "ShopTitle": "SHOP/TITLE"}],
     "texts": {"en": {"SHOP/COINS": "Coins", "SHOP/OFFERS": "Offers", "SHOP/TITLE": "Shop", "SHOP/EMPTY": "Empty",
                      "BADGE/FREE": "Free!", "BADGE/OTHER": "Other"}},
     "assets": {"ShopSlot": {"Template": "ShopSlot"}, "RewardCell": {"Template": "RewardCell"}}})");
    // The offer hangs on an event and is named by none of the store's pages, so the Offers section
    // has to be built from the running offers.
    Write("remote/zz_offer_look.json", R"({"models": [
        {"type": "GameEvent", "unnyId": "520", "Schedule": {"Kind": "standing"}, "unnyIdOffers": ["offer_card"]},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_card", "Name": "SHOP/PACK", "unnyIdStoreItem": "si_store",
         "unnyIdShopSlotUI": "look", "Priority": 1, "Limit": 1, "ReactivationDelay": -1}]})");
    // Drops what was logged during set-up, so the check at the end counts only errors from this
    // boot and this shop.
    errors.clear();
    Boot();
    auto& shop = Canvas().Add<RemoteShop>();
    auto& icon = Canvas().Add<ShopNotificationIcon>("Marker", engine::Center({40, 40}));
    Step();
    EXPECT_TRUE(icon.IsLit()) << "a free gift waits";
    int opened = 0;
    shop.OnShopOpened.Connect(game, [&] { ++opened; });
    shop.OpenShop("main_shop", "main_menu");
    // Checked before any frame has passed. The sections report during the frames that follow, and
    // only then does the window show its content and the shop raise OnShopOpened, once.
    EXPECT_FALSE(shop.Window().IsContentVisible()) << "loading until every section has reported";
    Step(6);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shop.Window().IsContentVisible());
    EXPECT_EQ(shop.Window().Header().GetText(), "Shop");

    // Turns each child into a short text: a header by its title, a section by its number of slots,
    // with "hidden" in front when inactive. One comparison then covers order, titles and
    // visibility together.
    std::vector<std::string> order;
    for (engine::Node* child : shop.Window().ContentChildren()) {
        std::string what = child->IsActiveSelf() ? "" : "hidden ";
        if (auto* header = dynamic_cast<ShopSectionHeader*>(child))
            what += "header " + header->GetTitle();
        else
            what += "section " + std::to_string(child->ChildCount());
        order.push_back(what);
    }
    // HideSection drops only the title, so the second "section 1" follows the offers with no
    // header of its own. The empty page still gets both its nodes, but inactive.
    EXPECT_EQ(order, (std::vector<std::string>{"header Offers", "section 1", "section 1", "header Coins", "section 1",
                                               "hidden header Empty", "hidden section 0"}));

    std::vector<SlotView*> slots;
    shop.Window().CollectAll(slots, false);
    ASSERT_EQ(slots.size(), 3u);
    // The label gives back its text with the markup tags still in it.
    EXPECT_EQ(slots[0]->SlotName().GetText(), "Starter <b>Pack</b>");
    EXPECT_TRUE(slots[0]->Timer().IsActiveSelf() == false) << "an offer without an end shows no countdown";
    EXPECT_EQ(slots[1]->SlotBadge().GetText(), "Free!") << "the first badge of the kind";
    EXPECT_FALSE(slots[2]->SlotBadge().IsActiveSelf()) << "a plain slot has none";

    // The gift is taken: the marker goes dark once the shop closes.
    slots[1]->GetBuyButton().TryToBuy();
    Step(4);
    EXPECT_TRUE(icon.IsLit()) << "not while the shop stays open";
    shop.CloseShop();
    EXPECT_FALSE(icon.IsLit());
    EXPECT_TRUE(shop.Window().ContentChildren().empty());

    // Opened again: built afresh from the top.
    shop.Window().Scroll().SetNormalizedPosition(1);
    shop.OpenShop("main_shop", "main_menu");
    Step(6);
    EXPECT_EQ(shop.Window().Scroll().GetNormalizedPosition(), 0);
    EXPECT_EQ(shop.Window().ContentChildren().size(), 7u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShopTest, AShopThatGoesLetsGoOnlyOfItsOwnRegistrationAndReportsItselfClosed) {
    Boot();
    auto& service = Get<RemoteShopService>();
    int news = 0;
    service.OnRemoteShopStatusChanged.Connect(game, [&] { ++news; });
    auto& first = Canvas().Add<RemoteShop>("First");
    auto& second = Canvas().Add<RemoteShop>("Second");
    // Adding a shop registers it without opening it, and the newer one takes the older one's
    // place. The cast gives the interface pointer that the service hands out.
    EXPECT_EQ(service.RemoteShop(), static_cast<IRemoteShop*>(&second));
    first.Destroy();
    Step();
    EXPECT_EQ(service.RemoteShop(), static_cast<IRemoteShop*>(&second)) << "the newer shop stays registered";
    // One notice for each of the two registrations. The first shop's going adds none, as it was no
    // longer the registered one.
    EXPECT_EQ(news, 2);

    int closed = 0;
    second.OnShopClosed.Connect(game, [&] { ++closed; });
    second.OpenShop("main_shop", "main_menu");
    Step(4);
    second.Destroy();
    Step();
    EXPECT_EQ(closed, 1) << "gone while open: closed once";
    EXPECT_FALSE(service.IsRemoteShopAvailable());
}

TEST_F(ShopTest, ACountdownHidesWhenEndlessAndEndsOnceAtZero) {
    Boot();
    auto& timer = Canvas().Add<TimerView>("Timer", engine::Center({200, 40}), engine::TextStyle{});
    // The end callback fails the test if it is ever called, so hiding an endless timer must not
    // count as its end.
    timer.InitTimer([] { return TimerView::Endless; }, [] { FAIL() << "an endless timer never ends"; });
    EXPECT_FALSE(timer.IsTimerActive());
    EXPECT_FALSE(timer.IsActiveSelf());
    int left = 1, ended = 0;
    // Setting up the same view again brings it back from hidden. The remaining time is asked for
    // through the callback, so changing left below is seen at a later tick.
    timer.InitTimer([&] { return left; }, [&] { ++ended; });
    EXPECT_TRUE(timer.IsActiveSelf());
    // The text is already there before any frame, so the timer does not start out blank for its
    // first second.
    EXPECT_EQ(timer.TimerText().GetText(), IntExtension::FormatTime(1));
    left = 0;
    Step(10);  // past a second of unscaled time
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer.IsActiveSelf());
    Step(10);
    EXPECT_EQ(ended, 1) << "a hidden timer does not tick";
}

}  // namespace liveopstest
