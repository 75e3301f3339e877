// Buying for free, for coins, for adverts and through the store, from the
// request to the granted reward, and what of it survives a restart.
#include "liveops/no_ads_service.h"
#include "liveops/purchase_providers.h"
#include "liveops_fixture.h"
#include "sdk/tavo_ads.h"

namespace liveopstest {

using game::StoreItemPurchaseProvider;

TEST_F(LiveOpsTest, StartUpAnswersOnLaterFramesInOrder) {
    std::vector<std::string> order;
    // Done by hand instead of through Boot: the services have to exist before the listeners can
    // connect, and the listeners must be connected before the start-up begins.
    game::LiveOpsSystem::Initialize();
    auto& balancy = Get<game::BalancyService>();
    balancy.OnBalancyInitialized.Connect(game, [&] { order.push_back("initialised"); });
    balancy.OnSmartObjectsInitialized.Connect(game, [&] { order.push_back("objects"); });
    balancy.OnProfileLoaded.Connect(game, [&] { order.push_back("profile"); });
    balancy.Initialize();
    EXPECT_TRUE(order.empty()) << "nothing may answer inside the call";
    // Enough frames for all three answers; the order matters here, not the frame each one falls
    // on.
    Step(8);
    EXPECT_EQ(order, (std::vector<std::string>{"initialised", "objects", "profile"}));
    EXPECT_TRUE(balancy.IsInitialized() && balancy.IsSmartObjectsReady() && balancy.IsProfileReady());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LiveOpsTest, FindGivesNullBeforeTheServicesAreRegisteredAndThemAfter) {
    EXPECT_EQ(game::LiveOpsSystem::Find<game::BalancyService>(), nullptr);
    // Get treats an unregistered service as a programming error and throws, so code that may run
    // before Initialize has to use Find.
    EXPECT_THROW(game::LiveOpsSystem::Get<game::BalancyService>(), std::logic_error);
    game::LiveOpsSystem::Initialize();
    EXPECT_EQ(game::LiveOpsSystem::Find<game::BalancyService>(), &Get<game::BalancyService>());
}

TEST_F(LiveOpsTest, FreeItemIsGrantedWithItsReports) {
    Boot();
    std::vector<std::string> order;
    Get<game::PurchaseService>().OnStoreItemPurchased.Connect(game, [&](auto&) { order.push_back("event"); });
    ASSERT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(Item("si_free"))));
    ASSERT_EQ(game.grants.size(), 1u);
    EXPECT_EQ(game.grants[0], (std::vector<std::pair<std::string, int>>{{"1003", 1}}));
    EXPECT_EQ(order, std::vector<std::string>{"event"});
    // A free item goes through the purchase service, with its event, but must not open the store's
    // sheet.
    EXPECT_EQ(sheets, 0);
}

TEST_F(LiveOpsTest, CoinsPayTheFirstPriceItemAndBundlesExpand) {
    // Set before Boot, so the mirrored inventory item starts from 150 and then has to follow the
    // payment down to 50.
    game.amounts["1001"] = 150;
    Boot();
    ASSERT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(Item("si_coins"))));
    EXPECT_EQ(game.amounts["1001"], 50);
    ASSERT_EQ(game.grants.size(), 1u);
    // The grant names the contents of the bundle, multiplied by the bundle's count, and not the
    // bundle.
    EXPECT_EQ(game.grants[0], (std::vector<std::pair<std::string, int>>{{"1003", 2}, {"1005", 2}}));
    // The mirrored item follows the game's amount.
    EXPECT_EQ(Get<game::InventoryService>().GetItem("1001")->Amount(), 50);
}

TEST_F(LiveOpsTest, AdvertPriceCountsWatchedAdvertsAcrossARestart) {
    Boot();
    auto& item = Item("si_ads");
    // True here means that the purchase ran to its end, not that something was granted; the checks
    // on the grants tell the two apart.
    ASSERT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(item)));
    EXPECT_TRUE(game.grants.empty()) << "one advert of two only counts";
    EXPECT_EQ(sdk::backend::Get().WatchedAds(item), 1);

    Restart();
    // Looked up again because the restart loads the models anew; a reference from before it must
    // not be used.
    auto& again = Item("si_ads");
    EXPECT_EQ(sdk::backend::Get().WatchedAds(again), 1);
    ASSERT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(again)));
    ASSERT_EQ(game.grants.size(), 1u);
    EXPECT_EQ(sdk::backend::Get().WatchedAds(again), 0) << "the count starts again after a purchase";
    // One advert before the restart and one after it: the stored count spared the player a third.
    EXPECT_EQ(ads.shown, 2);
}

TEST_F(LiveOpsTest, StoreOfferIsGrantedEndsAndStaysBoughtAfterARestart) {
    Boot();
    auto& offers = Get<game::OfferService>();
    ASSERT_EQ(offers.PopupOffers().size(), 1u);
    // The provider for this kind of offer needs the concrete TLOData, so a different type in the
    // list has to stop the test here.
    auto offer = std::dynamic_pointer_cast<game::TLOData>(offers.PopupOffers().front());
    ASSERT_TRUE(offer);
    ASSERT_TRUE(Get<game::PurchaseService>().IsPurchaseAdapterReady());
    EXPECT_EQ(Get<game::PurchaseService>().GetPrice(*offer->OfferTLO().StoreItem()), "$1.99");

    // The offer has ended by the time the purchase finishes.
    bool endedFirst = false;
    // Shared with the callback and counted, so that a callback that came twice would show as 2.
    auto finished = std::make_shared<int>(0);
    Get<game::PurchaseService>().Purchase(std::make_shared<game::TLOPurchaseProvider>(offer), nullptr, [&, finished] {
        // Read inside the callback, since a check after the steps could not tell whether the offer
        // ended before or after the purchase reported.
        endedFirst = Get<game::OfferService>().AllOffers().empty();
        ++*finished;
    });
    Step(10);
    ASSERT_EQ(*finished, 1);
    EXPECT_TRUE(endedFirst);
    EXPECT_EQ(sheets, 1);
    ASSERT_EQ(game.grants.size(), 1u);
    EXPECT_EQ(game.amounts["1001"], 500);
    EXPECT_TRUE(Get<game::NoAdsService>().IsNoAdsActive());
    // The clock stands still in this test, so the full hour is left now and again after the
    // restart.
    EXPECT_EQ(Get<game::NoAdsService>().GetNoAdsTimeLeft(), 3600);
    EXPECT_TRUE(manager->IsInSegment("1987")) << "buying the pack puts the player in its segment";
    auto* store = dynamic_cast<sdk::LocalStore*>(&sdk::store::Get());
    // Nothing may stay pending once the reward is granted, or the store could deliver the purchase
    // again at the next start.
    EXPECT_EQ(store->PendingCount(), 0);

    Restart();
    EXPECT_TRUE(Get<game::OfferService>().AllOffers().empty()) << "a bought-out offer does not come back";
    EXPECT_TRUE(Get<game::NoAdsService>().IsNoAdsActive());
    EXPECT_EQ(Get<game::NoAdsService>().GetNoAdsTimeLeft(), 3600);
    EXPECT_TRUE(manager->IsInSegment("1987"));
    // The list of grants lives in the test's game object and is kept over the restart, so a second
    // delivery would make it 2.
    EXPECT_EQ(game.grants.size(), 1u) << "nothing is granted twice";
}

TEST_F(LiveOpsTest, CancelledStorePurchaseGrantsNothing) {
    buy = false;
    Boot();
    // A cancelled purchase still reports its end, so whoever waits for the callback is not left
    // hanging.
    ASSERT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(Item("si_store"))));
    EXPECT_EQ(sheets, 1);
    EXPECT_TRUE(game.grants.empty());
    EXPECT_FALSE(Get<game::NoAdsService>().IsNoAdsActive());
}

TEST_F(LiveOpsTest, StoreSheetPausesTheApplicationWhileUp) {
    Boot();
    std::vector<bool> pauses;
    engine::app::Get().PauseCallback.Connect(game, [&](bool p) { pauses.push_back(p); });
    bool pausedDuringSheet = false;
    auto* store = dynamic_cast<sdk::LocalStore*>(&sdk::store::Get());
    // Takes over the decision on the sheet. The pause state is read before answering, while the
    // sheet is still up, and without the answer the purchase would not finish.
    store->SetDecider([&](const sdk::StoreProduct&, std::function<void(bool)> answer) {
        pausedDuringSheet = engine::app::Get().IsPaused();
        answer(true);
    });
    ASSERT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(Item("si_store"))));
    EXPECT_TRUE(pausedDuringSheet);
    // One pause and one resume: a repeated notice would add an entry to the list.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(game.grants.size(), 1u);
}

TEST_F(LiveOpsTest, UnknownPriceItemTakesNothingAndFinishes) {
    // The price asks for five of item 4242, which does not exist. The missing item must not count
    // as paid, and the 10 coins must not be taken in its place.
    Write("remote/zz_bad_price.json", R"({"models": [{"type": "QIV.Items.MyStoreItem", "unnyId": "si_odd",
        "Price": {"Type": 1, "Items": [{"unnyIdItem": "4242", "Count": 5}]},
        "Reward": {"Items": [{"unnyIdItem": "1003", "Count": 1}]}}]})");
    game.amounts["1001"] = 10;
    Boot();
    EXPECT_TRUE(Buy(std::make_shared<StoreItemPurchaseProvider>(Item("si_odd"))));
    EXPECT_TRUE(game.grants.empty());
    EXPECT_EQ(game.amounts["1001"], 10);
}

// With no advert source plugged in, the package watches through the publisher's
// facade; a facade error (the advert module off) counts as no advert.
TEST_F(LiveOpsTest, TheDefaultAdvertsWatchThroughTheFacade) {
    game::TavoLiveOpsAds facade;
    sdk::TavoAds::Initialize();  // the hub's advert managers start it
    // The facade becomes ready on a later frame, not inside Initialize.
    Step(2);
    ASSERT_TRUE(facade.IsRewardedReady());
    std::vector<std::string> steps;
    facade.TryShowRewarded(
        "offer_system", [&] { steps.push_back("reward"); }, [&] { steps.push_back("closed"); }, {}, {});
    Step(10);
    // The reward comes before the close, so the closing callback can rely on the reward having
    // been handled.
    EXPECT_EQ(steps, (std::vector<std::string>{"reward", "closed"}));
    sdk::TavoAds::Settings().enableTavoAds = false;
    steps.clear();
    // No frame is stepped after this: with the module off, the close has to come inside the call,
    // and the reward callback is left empty because none is due.
    facade.TryShowRewarded("offer_system", {}, [&] { steps.push_back("closed"); }, {}, {});
    EXPECT_EQ(steps, std::vector<std::string>{"closed"});
}

}  // namespace liveopstest
