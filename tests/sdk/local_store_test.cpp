// The local store's own sheet: marked as a test purchase, shown with the
// application paused, answering buy or cancel on a later frame.
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "liveops/liveops_fixture.h"
#include "sdk/test_purchase_sheet.h"

namespace liveopstest {

// Keeps the store's callbacks as text, in order. ProcessPurchase answers Complete, so a bought
// item is settled at once and none should be left in PendingCount().
struct Listener : sdk::StoreListener {
    std::vector<std::string> heard;
    void OnInitialized() override { heard.push_back("initialised"); }
    void OnInitializeFailed(sdk::InitializationFailureReason) override { heard.push_back("init failed"); }
    Processing ProcessPurchase(const sdk::StoreProduct& p) override {
        heard.push_back("bought " + p.Id);
        return Processing::Complete;
    }
    void OnPurchaseFailed(const sdk::StoreProduct& p, sdk::PurchaseFailureReason r) override {
        heard.push_back("failed " + std::string(sdk::PurchaseFailureReasonName(r)));
    }
};

TEST_F(LiveOpsTest, TestSheetBuysOrCancelsWithTheApplicationPaused) {
    // The purchase sheet is looked for in the current scene, so a scene is registered, loaded and
    // given a frame to come up first.
    engine::scenes::Register("Shop", [] { return std::make_unique<engine::Scene>("Shop"); });
    engine::scenes::Load("Shop");
    Step();
    sdk::LocalStore store;
    Listener listener;
    store.Initialize({{"com.test.pack", "com.test.pack", 0}, {"com.test.missing", "com.test.missing", 0}}, listener);
    // The answer to Initialize() comes on a later frame, never inside the call.
    EXPECT_TRUE(listener.heard.empty());
    Step();
    ASSERT_EQ(listener.heard, std::vector<std::string>{"initialised"});
    EXPECT_EQ(store.GetProduct("com.test.pack")->PriceText, "$1.99");
    // An id the store can't find gives a null product and doesn't make the initialisation fail.
    EXPECT_EQ(store.GetProduct("com.test.missing"), nullptr);

    // Cancels first and then buys on the same store, so a cancelled purchase is also shown not to
    // block the next one.
    for (bool buy : {false, true}) {
        store.InitiatePurchase("com.test.pack");
        std::vector<sdk::TestPurchaseSheet*> sheets;
        engine::scenes::Current()->CollectAll(sheets);
        // Exactly one in the second round too: the sheet of the first round must be gone by then.
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_TRUE(app.IsPaused());
        auto* banner = dynamic_cast<ui::Label*>(sheets[0]->Find("Banner"));
        ASSERT_TRUE(banner);
        EXPECT_NE(banner->GetText().find("TEST PURCHASE"), std::string::npos);
        (buy ? sheets[0]->BuyButton() : sheets[0]->CancelButton()).Click();
        // The click itself ends the pause, while the listener hears the outcome during the frames
        // stepped next.
        EXPECT_FALSE(app.IsPaused());
        Step(2);
    }
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"initialised", "failed UserCancelled", "bought com.test.pack"}));
    EXPECT_EQ(store.PendingCount(), 0);
    std::vector<sdk::TestPurchaseSheet*> left;
    engine::scenes::Current()->CollectAll(left);
    EXPECT_TRUE(left.empty());
}

// A damaged ledger is named in the log and starts empty, and a serial at the
// top of its range still counts up to the next purchase's id.
TEST_F(LiveOpsTest, DamagedLedgerIsLoggedAndBuyingGoesOn) {
    engine::scenes::Register("Shop", [] { return std::make_unique<engine::Scene>("Shop"); });
    engine::scenes::Load("Shop");
    Step();
    struct Case {
        const char* ledger;
        const char* says;
    };
    // The first ledger has both fields of the wrong kind, yet is to give one error line, not two.
    // The second has a list as it should, and a serial with no room to add one.
    for (const Case& c : {Case{R"({"serial": ["1"], "transactions": {"0": []}})", "wrong kind"},
                          Case{R"({"serial": 9223372036854775807, "transactions": []})", "out of range"}}) {
        // Written before the store is set up, which is when the ledger is read and its damage
        // logged.
        engine::files::Get().Write(sdk::LocalStore::LedgerFile, c.ledger);
        std::vector<std::string> errors;
        engine::log::SetHook([&](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
        sdk::LocalStore store;
        Listener listener;
        store.Initialize({{"com.test.pack", "com.test.pack", 0}}, listener);
        Step();
        // The hook refers to the local error list, so it is removed before the list goes out of
        // scope, and errors from the purchase below aren't counted.
        engine::log::SetHook(nullptr);
        ASSERT_EQ(errors.size(), 1u) << c.ledger;
        EXPECT_NE(errors[0].find("store.json"), std::string::npos);
        EXPECT_NE(errors[0].find(c.says), std::string::npos);
        store.InitiatePurchase("com.test.pack");
        std::vector<sdk::TestPurchaseSheet*> sheets;
        engine::scenes::Current()->CollectAll(sheets);
        ASSERT_EQ(sheets.size(), 1u);
        sheets[0]->BuyButton().Click();
        Step(2);
        // Reads the last entry, since "initialised" comes before it.
        EXPECT_EQ(listener.heard.back(), "bought com.test.pack");
    }
}

}  // namespace liveopstest
