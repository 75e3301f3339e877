/*
 * SetUp builds a headless app whose content folder, files, clock and log hook belong to the test,
 * and writes a default configuration. A test or derived fixture then changes that configuration or
 * the item amounts and calls Boot, which starts the services and hands them the fakes. Purchases
 * run through the purchase service while Step advances the frames, and their results are read back
 * from the recorded grants, amounts, errors and sheet count. TearDown undoes it all, because the
 * engine's log, files and clock are shared by the whole process.
 */
#pragma once
// A small remote configuration on disk, the engine's memory file system and a
// manual clock, the game's side played by fakes (inventory, rewards, adverts),
// and a store whose sheet answers as the test says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "liveops/balancy_service.h"
#include "liveops/inventory_service.h"
#include "liveops/live_ops_system.h"
#include "liveops/offer_service.h"
#include "liveops/purchase_service.h"
#include "sdk/local_store.h"
#include "services/balancy_manager.h"
#include "services/game_iap_manager.h"

namespace liveopstest {

/// The game's inventory and reward granting, as plain counts by item id.
class FakeGame : public engine::Object, public game::IInventoryAdapter, public game::IRewardAdapter {
public:
    // Tests may set this directly, which emits no change; Add is the way that tells listeners.
    std::map<std::string, int> amounts;
    // One inner list per GrantReward call, so size() counts grants, and a reward without items
    // still adds an empty list.
    std::vector<std::vector<std::pair<std::string, int>>> grants;
    engine::Signal<const std::string&, int> changed;

    engine::Signal<const std::string&, int>& OnItemAmountChangedEvent() override { return changed; }
    std::unique_ptr<game::UnnyInventoryItem> CreateInventoryItem(const std::string& id) override {
        if (id == "9999") return nullptr;  // an item the game cannot represent
        // Looking up an id not seen before also enters it in amounts with a count of 0.
        return std::make_unique<game::UnnyInventoryItem>(id, amounts[id], engine::Sprite::Named("icon_" + id));
    }
    void RemoveItem(const std::string& id, int amount) override { Add(id, -amount); }
    void GrantReward(game::RewardInfo& reward) override {
        std::vector<std::pair<std::string, int>> got;
        for (auto& item : reward.Items) {
            got.emplace_back(item->UnnyId(), item->Amount());
            Add(item->UnnyId(), item->Amount());
        }
        // Recorded after the items are added, so a listener to changed that runs during a grant
        // does not find that grant here yet.
        grants.push_back(got);
    }
    void Add(const std::string& id, int amount) {
        // Amounts stop at zero: with 50 held, removing 100 leaves 0, and the signal carries that 0
        // rather than -50.
        amounts[id] = std::max(0, amounts[id] + amount);
        changed.Emit(id, amounts[id]);
    }
};

/// Rewarded adverts that are always ready and always watched to the end.
class FakeAds : public game::ILiveOpsAds {
public:
    int shown = 0;
    // When false, the advert closes without its reward: onClosed runs and onRewarded does not.
    bool watchToEnd = true;
    engine::Signal<> status;
    bool IsRewardedReady() const override { return true; }
    void TryShowRewarded(const std::string&, std::function<void()> onRewarded, std::function<void()> onClosed,
                         const sdk::Product&, const engine::Json&) override {
        ++shown;
        // Both callbacks run inside the call itself, the reward before the close, so no frame
        // passes between them.
        if (watchToEnd && onRewarded) onRewarded();
        if (onClosed) onClosed();
    }
    engine::Signal<>& RewardedStatusChanged() override { return status; }
};

class LiveOpsTest : public ::testing::Test {
protected:
    engine::App app;  // a headless frame loop of the test's own
    std::filesystem::path content;
    // Borrowed: engine::clock owns the clock from SetUp on, so this pointer is good only until
    // TearDown resets it.
    engine::ManualClock* clock = nullptr;
    FakeGame game;
    FakeAds ads;
    std::unique_ptr<game::BalancyManager> manager;
    std::unique_ptr<game::GameIAPManager> iap;
    // Collects the lines logged at error level. The fixture itself does not fail on them, so a
    // test that cares has to check this.
    std::vector<std::string> errors;
    int sheets = 0;
    // The answer given to the store sheet, read when the sheet asks, so a test can change it
    // between two purchases.
    bool buy = true;

    void SetUp() override {
        engine::AppConfig config;
        config.headless = true;
        ASSERT_TRUE(app.Init(config));
        content = std::filesystem::temp_directory_path() /
                  ("liveops_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that stopped before its TearDown may have left under the same name.
        std::filesystem::remove_all(content);
        // Write opens its files with ofstream, which creates no folders, so both must exist before
        // WriteConfig.
        std::filesystem::create_directories(content / "remote");
        std::filesystem::create_directories(content / "store");
        engine::assets::SetContentRoot(content.string());
        engine::files::Set(engine::MakeMemoryFileSystem());
        // Microseconds since the Unix epoch; the LL suffix keeps the product in 64 bits.
        auto manual = std::make_unique<engine::ManualClock>(1767225600LL * 1000000);  // 2026-01-01 00:00 UTC
        // Taken before the move below, which leaves manual empty.
        clock = manual.get();
        engine::clock::Set(std::move(manual));
        engine::log::SetHook([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
        WriteConfig();
    }
    void TearDown() override {
        // Goes first because the hook captures this fixture; lines logged during the rest of the
        // teardown are not collected.
        engine::log::SetHook(nullptr);
        manager.reset();
        iap.reset();
        engine::app::ResetGlobals();
        app.Shutdown();
        // What this fixture replaced goes back to the engine's initial state.
        engine::prefs::Reset();
        engine::files::Reset();
        engine::clock::Reset();
        std::filesystem::remove_all(content);
    }

    /// Writes a content file and indexes the content again, as a start does.
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the index is built. An existing file is replaced whole: a test that rewrites
        // remote/offers.json loses all its default models, while a new file name adds to them.
        std::ofstream(content / relative) << text;
        engine::assets::BuildIndex();
    }
    void WriteConfig();

    void Step(int frames = 1) {
        // An eighth of a second a frame, exact in binary, so Step(8) is one second and Step(24)
        // three.
        for (int i = 0; i < frames; ++i) app.Step(0.125f);
    }

    /// Starts the registry, the bridges and the store, as the hub does, and waits until all is ready.
    void Boot() {
        game::LiveOpsSystem::Initialize();
        auto store = std::make_unique<sdk::LocalStore>();
        // Answers within the same call, so a purchase never waits for a sheet to be closed.
        store->SetDecider([this](const sdk::StoreProduct&, std::function<void(bool)> answer) {
            ++sheets;
            answer(buy);
        });
        sdk::store::Set(std::move(store));
        Get<game::InventoryService>().Initialize(game);
        Get<game::RewardService>().Initialize(game);
        manager = std::make_unique<game::BalancyManager>();
        manager->Initialize();
        iap = std::make_unique<game::GameIAPManager>();
        Get<game::PurchaseService>().Initialize(*iap);
        Get<game::PurchaseService>().SetAds(&ads);
        Step(8);
    }
    /// What a quit and a new start do: the data folder stays, everything else starts afresh.
    void Restart() {
        // Saved before anything is dropped, so the next Boot can find the progress. The fixture's
        // own members, such as game.amounts, grants, sheets and the clock, are not reset and carry
        // over the restart.
        sdk::backend::Get().ForceSave();
        manager.reset();
        iap.reset();
        game::LiveOpsSystem::Reset();
        sdk::store::Reset();
        Boot();
    }
    template <class T>
    T& Get() {
        return game::LiveOpsSystem::Get<T>();
    }
    const sdk::backend::StoreItem& Item(const std::string& id) {
        // The id must name a store item in the loaded configuration, so call this after Boot.
        return *sdk::backend::Resolve<sdk::backend::StoreItem>(id);
    }
    /// Buys and waits for the purchase to finish; true when onFinished ran.
    bool Buy(std::shared_ptr<game::BasePurchaseProvider> provider, int frames = 8) {
        // Shared with the callback because the purchase may finish after Buy has returned, when a
        // plain local would be gone.
        auto finished = std::make_shared<int>(0);
        Get<game::PurchaseService>().Purchase(provider, nullptr, [finished] { ++*finished; });
        Step(frames);
        // False means only that onFinished has not run within the given frames, by default one
        // second; it may still run later.
        return *finished > 0;
    }
};

inline void LiveOpsTest::WriteConfig() {
    // A product id has to agree in three places: the item's Price, the products list here and the
    // store catalogue below. Buying si_coins costs 100 of item 1001, so tests that buy it first
    // put coins in game.amounts; si_free lists no price items and needs none.
    Write("remote/items.json", R"({"models": [
        {"type": "QIV.Items.MyItem", "unnyId": "1001", "Name": "ITEMS/COIN"},
        {"type": "QIV.Items.MyItem", "unnyId": "1003", "Name": "ITEMS/HINT"},
        {"type": "QIV.Items.MyItem", "unnyId": "1005", "Name": "ITEMS/FREEZE"},
        {"type": "QIV.Items.MyItem", "unnyId": "2001", "Name": "ITEMS/NOADS"},
        {"type": "QIV.Items.MyItem", "unnyId": "3001", "Name": "ITEMS/BOOSTERS"},
        {"type": "QIV.Utils.MyItemBundle", "unnyId": "b1", "unnyIdFrom": "3001", "unnyIdTo": ["1003", "1005"]},
        {"type": "QIV.Shop.ShopSettings", "unnyId": "shop_settings", "unnyIdSoftCurrencies": ["1001"],
         "TemporaryNoAds": [{"unnyIdItem": "2001", "SecondsPerItem": 3600}]},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_free", "Name": "SHOP/FREE_GIFT",
         "Price": {"Type": 1}, "Reward": {"Items": [{"unnyIdItem": "1003", "Count": 1}]}},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_coins", "Name": "SHOP/BOOSTERS",
         "Price": {"Type": 1, "Items": [{"unnyIdItem": "1001", "Count": 100}]},
         "Reward": {"Items": [{"unnyIdItem": "3001", "Count": 2}]}},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_ads", "Name": "SHOP/ADS",
         "Price": {"Type": 2, "Ads": 2}, "Reward": {"Items": [{"unnyIdItem": "1003", "Count": 1}]}},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_store", "Name": "SHOP/PACK",
         "Price": {"Type": 0, "Product": "com.test.pack"},
         "Reward": {"Items": [{"unnyIdItem": "1001", "Count": 500}, {"unnyIdItem": "2001", "Count": 1}]}},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_direct", "Name": "SHOP/DIRECT",
         "Price": {"Type": 0, "Product": "com.test.direct"}, "Reward": {"Items": []}}
    ],
    "products": [{"ProductId": "com.test.pack", "Type": 1}, {"ProductId": "com.test.direct", "Type": 1}],
    "texts": {"en": {"ITEMS/COIN": "Coins", "SHOP/PACK": "Starter <b>Pack</b>", "DEFAULT/CLAIM": "Claim",
                     "DEFAULT/FREE": "Free", "DEFAULT/Loading...": "Loading..."}}})");
    // The models refer to each other by id: placement pl_start lists event 501, which lists
    // offer_pack, which sells si_store from items.json with the look tlo_popup. Renaming one means
    // changing each reference. Tests that replace this file repeat the entries they still need,
    // such as event 501 and segment 2838.
    Write("remote/offers.json", R"({"models": [
        {"type": "GameEvent", "unnyId": "501", "Name": "EVENTS/ALWAYS", "Schedule": {"Kind": "standing"},
         "unnyIdOffers": ["offer_pack"]},
        {"type": "QIV.Offers.TLOPopupUI", "unnyId": "tlo_popup", "Asset": {"Name": "TLOPopup"}},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_pack", "Name": "SHOP/PACK", "unnyIdStoreItem": "si_store",
         "unnyIdPopupUI": "tlo_popup", "Priority": 1, "Limit": 1, "ReactivationDelay": -1},
        {"type": "QIV.PopupEventPlacement", "unnyId": "pl_start", "PlacementName": "session_start",
         "unnyIdEvents": ["501"], "Frequency": 0, "MaxPopups": 2},
        {"type": "QIV.Offers.OfferPopupSettings", "unnyId": "popup_settings", "unnyIdEventPlacements": ["pl_start"]},
        {"type": "SegmentOption", "unnyId": "1987", "ProfileFlags": ["Purchases.WasStarterPackPurchased"],
         "unnyIdPurchasedStoreItems": ["si_store"]},
        {"type": "SegmentOption", "unnyId": "2838", "Everyone": true}
    ], "assets": {"TLOPopup": {"Template": "TLOPopup"}}})");
    Write("store/catalogue.json", R"({"products": [
        {"Id": "com.test.pack", "Title": "Starter Pack", "Price": 1.99, "Currency": "USD", "PriceText": "$1.99"},
        {"Id": "com.test.direct", "Title": "Direct", "Price": 2.99, "Currency": "USD", "PriceText": "$2.99"}]})");
}

}  // namespace liveopstest
