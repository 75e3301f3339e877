// Price and purchase providers, the asset batch loader and the shop's registration.
#include "liveops/asset_loader.h"
#include "liveops/purchase_providers.h"
#include "liveops/remote_shop_service.h"
#include "liveops_fixture.h"

namespace liveopstest {

TEST_F(LiveOpsTest, PriceTextsFollowTheKindOfPrice) {
    Write("remote/zz_prices.json", R"({"models": [
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_three_ads", "Price": {"Type": 2, "Ads": 3}},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_one_ad", "Price": {"Type": 2, "Ads": 1}}]})");
    // Ten short of the soft price, which is 100, so that the first coins added below are exactly
    // enough.
    game.amounts["1001"] = 90;
    Boot();
    auto free = game::BasePriceProvider::For(Item("si_free"), {});
    EXPECT_EQ(free->GetPriceText(), "Claim");
    auto one = game::BasePriceProvider::For(Item("si_one_ad"), {});
    // A price of one advert reads as a word; a count such as "0/1" appears only when more than one
    // is needed.
    EXPECT_EQ(one->GetPriceText(), "Free");
    auto three = game::BasePriceProvider::For(Item("si_three_ads"), {});
    // Counts an advert straight in the backend, with none shown. The provider already exists, so
    // "1/3" also proves that the text is worked out when asked for.
    sdk::backend::Get().AdWatched(Item("si_three_ads"));
    EXPECT_EQ(three->GetPriceText(), "1/3");
    auto store = game::BasePriceProvider::For(Item("si_store"), {});
    EXPECT_TRUE(store->IsAvailable());
    EXPECT_EQ(store->GetPriceText(), "$1.99");

    // A soft price turns buyable the moment the coins suffice, with one status change.
    auto soft = game::BasePriceProvider::For(Item("si_coins"), {});
    // Subscribed before the coins move, so the provider can compare its old state with the new
    // one.
    soft->SubscribeListeners();
    int changes = 0;
    soft->StatusChanged.Connect(game, [&] { ++changes; });
    EXPECT_FALSE(soft->IsAvailable());
    // 90 + 10 = 100 makes the price affordable and raises the change. The second 10 gives 110,
    // where the answer is still yes, so nothing is raised.
    game.Add("1001", 10);
    game.Add("1001", 10);
    EXPECT_TRUE(soft->IsAvailable());
    EXPECT_EQ(changes, 1);
}

TEST_F(LiveOpsTest, ChainOfferStepsThenCompletesAndSlotsCountTheirCycle) {
    Write("remote/zz_chain.json", R"({"models": [
        {"type": "QIV.Offers.OfferCO", "unnyId": "chain", "unnyIdStoreItems": ["si_free", "si_ads"],
         "BuyInOrder": true, "Priority": 2, "ReactivationDelay": -1},
        {"type": "GameEvent", "unnyId": "510", "unnyIdOfferGroups": ["chain"]},
        {"type": "QIV.Shop.MyShopSlot", "unnyId": "slot_gift", "unnyIdStoreItem": "si_free", "Limit": 2,
         "CycleSeconds": 86400}], "texts": {"en": {"DEFAULT/ITEMS_AVAILABLE": "{0} of {1} left"}}})");
    Boot();
    std::shared_ptr<const game::COData> chain;
    // The offer is found by its type, since the list holds other kinds of offer too.
    for (auto& o : Get<game::OfferService>().AllOffers())
        if (auto co = std::dynamic_pointer_cast<const game::COData>(o)) chain = co;
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->GetMissionStep(), 0);
    // Made while the chain stands at step 0 and kept throughout, so its availability has to follow
    // the chain's step and not the state at construction.
    auto second = std::make_shared<game::COPurchaseProvider>(chain, Item("si_ads"));
    EXPECT_FALSE(second->IsPurchaseAvailable()) << "in order";
    ASSERT_TRUE(Buy(std::make_shared<game::COPurchaseProvider>(chain, Item("si_free"))));
    EXPECT_TRUE(second->IsPurchaseAvailable());
    ads.shown = 0;
    // si_ads costs two adverts: the first run only counts one, the second completes the price and
    // grants. With the free item that makes two grants.
    ASSERT_TRUE(Buy(second));
    ASSERT_TRUE(Buy(second));
    EXPECT_EQ(game.grants.size(), 2u);
    EXPECT_FALSE(std::any_of(Get<game::OfferService>().AllOffers().begin(), Get<game::OfferService>().AllOffers().end(),
                             [](auto& o) { return o->GetOfferUnnyId() == "chain"; }))
        << "the chain ends with its last item";

    auto& slot = *sdk::backend::Resolve<sdk::backend::Slot>("slot_gift");
    auto provider = std::make_shared<game::ShopSlotPurchaseProvider>(slot);
    // {0} is what is left and {1} the limit, both taken from the slot.
    EXPECT_EQ(provider->GetHintText(), "2 of 2 left");
    ASSERT_TRUE(Buy(provider));
    ASSERT_TRUE(Buy(provider));
    EXPECT_EQ(provider->GetHintText(), "0 of 2 left");
    EXPECT_FALSE(provider->IsPurchaseAvailable());
    // The clock has not been moved since the buys, so the whole cycle is still ahead.
    EXPECT_EQ(provider->GetSecondsLeftUntilAvailable(), 86400);
    // Exactly one cycle: the slot must open at the boundary itself, not a second later.
    clock->Advance(86400);
    EXPECT_TRUE(provider->IsPurchaseAvailable()) << "a new cycle";
}

TEST_F(LiveOpsTest, AssetBatchesFinishOnceInOrder) {
    Write("remote/zz_assets.json", R"({"assets": {"A": {"n": 1}, "B": {"n": 2}}})");
    Boot();
    using Loader = game::BalancyAssetLoader<int>;
    std::vector<int> indexes;
    int finished = 0;
    // An entry is index, asset name and data. The nameless one is dropped, while "missing" is a
    // name without an asset and stays in the results without a template.
    Loader loader({{0, "B", 10}, {1, "", 11}, {2, "missing", 12}, {3, "A", 13}});
    loader.Load([&](const Loader::Results& results) {
        ++finished;
        // Packs two facts into one number, index times ten plus 1 if a template came. B gives 0 *
        // 10 + 1 = 1, "missing" gives 20 and A gives 31, in the order of the entries.
        for (auto& r : results) indexes.push_back(r.Index * 10 + (r.Template ? 1 : 0));
    });
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(indexes, (std::vector<int>{1, 20, 31}));

    Loader empty({{0, "", 0}});
    // Adds 10 if the results are empty and 100 if not, so 1 + 10 = 11 shows both that the callback
    // ran and what it got. No frame is stepped in between.
    empty.Load([&](const Loader::Results& results) { finished += results.empty() ? 10 : 100; });
    EXPECT_EQ(finished, 11) << "a batch of nameless entries finishes inside Load";

    // The owner drops its loader first thing in the callback; the results stay readable.
    auto owned = std::make_unique<Loader>(std::vector<game::BalancyAssetData<int>>{{0, "A", 7}, {1, "B", 8}});
    std::vector<int> data;
    owned->Load([&](const Loader::Results& results) {
        // From here on neither the results nor the running callback may live inside the loader:
        // the loop below still reads the results and the captured data.
        owned.reset();
        for (auto& r : results) data.push_back(r.AssetData.Data);
    });
    Step(2);
    EXPECT_FALSE(owned);
    EXPECT_EQ(data, (std::vector<int>{7, 8}));

    // Shop-slot batches take only the game's own slots, numbered as they are taken.
    sdk::backend::Slot plain;
    game::QIV::Shop::MyShopSlot first, second;
    // The plain slot comes first and uses up no number, so first gets 0 and second gets 1. An
    // entry's Data points at the slot itself, so the slots must outlive the entries.
    auto slotEntries = game::AssetLoaderShopSlotExtensions::ToAssetData({&plain, &first, &second});
    ASSERT_EQ(slotEntries.size(), 2u);
    EXPECT_EQ(slotEntries[1].Index, 1);
    EXPECT_EQ(slotEntries[1].Data, &second);
    EXPECT_TRUE(slotEntries[0].AssetName.empty()) << "no slot look, no template";

    Loader cancelled({{0, "A", 0}});
    cancelled.Load([&](const Loader::Results&) { ++finished; });
    // Cancelled before a frame has run: the callback must not come later, and the count stays at
    // 11.
    cancelled.CancelLoad();
    Step(2);
    EXPECT_EQ(finished, 11);
}

TEST_F(LiveOpsTest, ShopRegistrationIsAnnouncedOnlyWhenItChanges) {
    Boot();
    struct Shop : game::IRemoteShop {
        void OpenShop(const std::string&, const std::string&) override {}
        void CloseShop() override {}
        void ScrollToCoinPacks() override {}
    };
    auto& service = Get<game::RemoteShopService>();
    int news = 0;
    service.OnRemoteShopStatusChanged.Connect(game, [&] { ++news; });
    auto shop = std::make_unique<Shop>();
    service.SetRemoteShop(shop.get());
    // The same shop again is no change, so listeners hear nothing.
    service.SetRemoteShop(shop.get());
    EXPECT_EQ(news, 1);
    EXPECT_TRUE(service.IsRemoteShopAvailable());
    // The shop dies without a call to the service, which must not go on answering from the old
    // pointer.
    shop.reset();
    EXPECT_FALSE(service.IsRemoteShopAvailable()) << "a shop that is gone is not available";
}

}  // namespace liveopstest
