// The store-purchase bridge: deliveries matched by product, one purchase at a
// time, paid deliveries that nobody took kept for the next purchase, direct
// purchases validated and reported without their receipts in any log.
#include "liveops/liveops_fixture.h"
#include "liveops/no_ads_service.h"
#include "liveops/purchase_providers.h"
#include "sdk/iap_validation.h"
#include "services/game_tavo_transaction_handler.h"

namespace liveopstest {

// The purchase is started on the store itself, not through the bridge, so no callback is
// registered when the paid delivery arrives. It has to stay pending, across a restart too, until a
// purchase of the same product takes it.
TEST_F(LiveOpsTest, PaidDeliveryWithNobodyWaitingIsKeptForTheNextPurchase) {
    Boot();
    // Paid, but the game is gone before it can grant: nobody waits for the delivery.
    sdk::store::Get().InitiatePurchase("com.test.pack");
    Step(4);
    EXPECT_EQ(sheets, 1);
    EXPECT_TRUE(game.grants.empty());
    // The cast is to a reference, so it throws if the store in use is not the local one.
    EXPECT_EQ(dynamic_cast<sdk::LocalStore&>(sdk::store::Get()).PendingCount(), 1);

    Restart();  // the store delivers it again at start; still nobody waits
    EXPECT_EQ(dynamic_cast<sdk::LocalStore&>(sdk::store::Get()).PendingCount(), 1);
    // This purchase is served by the waiting delivery: the sheet count stays at 1, and the single
    // grant adds 500 of item 1001.
    ASSERT_TRUE(Buy(std::make_shared<game::StoreItemPurchaseProvider>(Item("si_store"))));
    EXPECT_EQ(sheets, 1) << "no second charge";
    EXPECT_FALSE(iap->IsAppOpenPausing()) << "no sheet, so no resume to ignore";
    ASSERT_EQ(game.grants.size(), 1u);
    EXPECT_EQ(game.amounts["1001"], 500);
    // Once granted, the delivery is no longer pending, so it cannot be granted a second time.
    EXPECT_EQ(dynamic_cast<sdk::LocalStore&>(sdk::store::Get()).PendingCount(), 0);
}

TEST_F(LiveOpsTest, SecondPurchaseWhileOneRunsIsRefusedAndDeliveriesMatchTheirProduct) {
    Boot();
    std::function<void(bool)> answer;
    // Keeping the answer instead of giving it holds the first purchase open for as long as the
    // test needs.
    dynamic_cast<sdk::LocalStore&>(sdk::store::Get()).SetDecider([&](auto&, std::function<void(bool)> a) {
        answer = std::move(a);
    });
    std::vector<std::string> results;
    iap->PurchaseNonLO("com.test.direct", [&](bool ok) { results.push_back(ok ? "direct ok" : "direct no"); });
    // Refused with false while the direct purchase is still undecided. The refusal must not
    // disturb the running purchase, which later ends with its own result.
    iap->Purchase("com.test.pack", [&](bool ok) { results.push_back(ok ? "pack ok" : "pack no"); });
    Step(2);
    EXPECT_EQ(results, std::vector<std::string>{"pack no"});
    ASSERT_TRUE(answer);
    // Approving now completes the direct product, and only its own callback hears of it. The
    // refused pack gets no second result.
    answer(true);
    Step(4);
    EXPECT_EQ(results, (std::vector<std::string>{"pack no", "direct ok"}));
}

TEST_F(LiveOpsTest, DirectPurchaseIsValidatedAndNoReceiptIsLogged) {
    Boot();
    std::vector<std::string> lines;
    // Collects each log line written from here on, to be searched for the receipt at the end.
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    std::vector<int> statuses;
    sdk::IAPValidation::SetRecorder([&](const std::string& event, const engine::Json& data) {
        if (event == "iap_purchase") statuses.push_back(data["status"].AsInt());
    });
    bool ok = false;
    iap->PurchaseNonLO("com.test.direct", [&](bool success) { ok = success; });
    Step(6);
    EXPECT_TRUE(ok);
    // Exactly one purchase report is expected, and it carries the accepted status.
    EXPECT_EQ(statuses, std::vector<int>{static_cast<int>(sdk::ValidationStatus::Accepted)});
    const sdk::StoreProduct* product = iap->GetProduct("com.test.direct");
    // The receipt has to be there before the search: an empty text is found in any line, so the
    // check below would fail for the wrong reason.
    ASSERT_TRUE(product && product->HasReceipt());
    for (auto& line : lines) EXPECT_EQ(line.find(product->Receipt), std::string::npos) << line;
    // A receipt the store never issued does not validate.
    bool valid = true;
    // The result starts as true, so finding it false shows that the callback ran and refused the
    // receipt.
    sdk::store::Get().ValidateReceipt(R"({"TransactionID":"x","Payload":"y","ProductID":"com.test.direct"})", "", "",
                                      [&](bool v) { valid = v; });
    Step(2);
    EXPECT_FALSE(valid);
}

// The handler keeps no balance of its own. It reads and changes the coins through the hub's
// callbacks, so the test can follow a plain integer: 10 coins less 4 leaves 6, and earning 3 makes
// 9.
TEST(TransactionHandler, SpendsOnlyWhatIsThereAndNeverANegativeAmount) {
    int coins = 10;
    game::TransactionHub hub{[&](const game::GameItem& item) { coins += item.IntValue; },
                             [&](game::GameItemType) { return coins; }, [&](game::GameItemType, int n) { coins += n; }};
    game::GameTavoTransactionHandler handler(hub);
    EXPECT_FALSE(handler.Spend("Coin", -5));
    // One more than the balance of 10 is refused whole; nothing is spent in part.
    EXPECT_FALSE(handler.Spend("Coin", 11));
    EXPECT_TRUE(handler.Spend("Coin", 4));
    EXPECT_EQ(coins, 6);
    // The numeric id "1001" reaches the same coins as the name "Coin".
    handler.Earn("1001", 3);
    EXPECT_EQ(coins, 9);
    // A hub without callbacks can pay for nothing, not even an amount of 0.
    EXPECT_FALSE(game::GameTavoTransactionHandler(game::TransactionHub{}).CanSpend("Coin", 0));
}

}  // namespace liveopstest

namespace liveopstest {

// Cloud data is merged, not copied over: an ad-free end is taken only when it is later than the
// local one, so an old entry cannot shorten what the player has.
TEST_F(LiveOpsTest, BackEndCloudEntryKeepsTheLaterAdFreeEndAndKnownSegments) {
    Boot();
    auto& noAds = Get<game::NoAdsService>();
    ASSERT_TRUE(noAds.IncreaseNoAdsDuration(3600));
    const int64_t end = noAds.GetNoAdsExpireDate();
    engine::Json entry = engine::Json::Parse(manager->GetCloudClientData());
    // The end date travels as text in the entry, and the entries parsed below have the same form.
    EXPECT_EQ(entry["noads_ed"].AsString(), std::to_string(end));
    EXPECT_FALSE(entry["starterpack_purchased"].AsBool());
    manager->ParseCloudClientData(R"({"noads_ed": ")" + std::to_string(end - 100) + R"("})");
    EXPECT_EQ(noAds.GetNoAdsExpireDate(), end) << "an earlier end changes nothing";
    manager->ParseCloudClientData(R"({"noads_ed": ")" + std::to_string(end + 100) +
                                  R"(", "starterpack_purchased": true})");
    EXPECT_EQ(noAds.GetNoAdsExpireDate(), end + 100);
    EXPECT_TRUE(manager->IsInSegment("1987")) << "the flag the segment follows is set";
    manager->ParseCloudClientData("[1, 2]");  // not an object: nothing
    EXPECT_EQ(noAds.GetNoAdsExpireDate(), end + 100);
}

TEST_F(LiveOpsTest, ProfileCountersAndPassMonthsNeedTheProfile) {
    game::LiveOpsSystem::Initialize();
    // Made before Boot, so there is no profile behind it. Reads fall back to -1 and "-", and
    // writes are lost instead of being saved up for later.
    game::BalancyManager early;
    early.IncrementStoryRV();  // dropped: nothing to write into yet
    EXPECT_EQ(early.GetLevel(), -1);
    EXPECT_EQ(early.GetTestingVariant(), "-");
    Boot();
    manager->IncrementStoryRV();
    manager->IncrementStoryRV();
    EXPECT_EQ(Get<game::BalancyService>().GetProfile()->GetAdsData().RVCount_Story(), 2);
    // Passes are stored by month as two digits of month and two of year. Both December 2024 dates
    // give "1224", and the second adds no duplicate.
    manager->SaveDailyChallengePassPurchase(game::DateTime::From(2024, 12, 5));
    manager->SaveDailyChallengePassPurchase(game::DateTime::From(2024, 12, 20));
    EXPECT_EQ(manager->GetDailyChallengePassPurchases(), std::vector<std::string>{"1224"});
    // Written straight into the profile, past the manager, to show that the manager drops an
    // impossible month when it reads the list.
    Get<game::BalancyService>().GetProfile()->GetPurchases().AddDailyChallengeMonth("1325");
    EXPECT_EQ(manager->GetDailyChallengePassPurchases(), std::vector<std::string>{"1224"}) << "no month 13";
    // The counter and the months must come back from what was saved, not from memory.
    Restart();
    EXPECT_EQ(Get<game::BalancyService>().GetProfile()->GetAdsData().RVCount_Story(), 2);
    EXPECT_EQ(manager->GetDailyChallengePassPurchases(), std::vector<std::string>{"1224"});
}

}  // namespace liveopstest
