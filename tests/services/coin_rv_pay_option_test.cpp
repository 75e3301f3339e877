/*
 * Checks how an offer that can be paid with coins or by watching a video is narrowed once a hub
 * has registered its economy. The fixture registers three callbacks: whether the segment applies,
 * how many coins there are and whether a placement is capped. The override consults them and edits
 * the option it is given, which can switch the video side off. The later tests cover clones,
 * updates from a model and costs below zero.
 */
#include "services/ads/coin_rv_pay_option.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using game::CoinRVPayOption;
namespace ext = game::CoinRVPayOptionExtension;

/// The hub's side of the override: segment, coins and capped placements.
class PayOptionTest : public ::testing::Test {
protected:
    // The callbacks read the fixture's fields when they are called, so a test can change the coins
    // or the capped placement after registering.
    void SetUp() override {
        ext::SetEconomy(hub, {[this] { return economyV1; }, [this] { return coins; },
                              [this](std::string_view p) { return std::string(p) == capped; }});
    }
    // The registered callbacks hold a pointer to this fixture, so they are dropped before it is
    // destroyed.
    void TearDown() override { ext::ClearEconomy(); }
    engine::Object hub;
    bool economyV1 = true;
    int coins = 0;
    std::string capped;
};

// Arguments in order: coin side on, coin reward, coin cost, video side on, video reward.
const CoinRVPayOption Both{true, 1, 100, true, 1};

TEST_F(PayOptionTest, OverrideInTheNewEconomy) {
    struct Case {
        const char* what;
        CoinRVPayOption option;
        bool economyV1;
        int coins;
        const char* capped;
        bool coinAfter, rvAfter;
    };
    const Case cases[] = {
        {"coins only stays", {true, 1, 100, false, 1}, true, 0, "", true, false},
        {"video only stays", {false, 1, 100, true, 1}, true, 500, "revive", false, true},
        {"exactly affordable: coins only", Both, true, 100, "", true, false},
        {"one coin short: video stays", Both, true, 99, "", true, true},
        {"short and capped: coins only, unaffordable", Both, true, 99, "revive", true, false},
        {"outside the segment nothing changes", Both, false, 500, "revive", true, true},
    };
    for (auto& c : cases) {
        economyV1 = c.economyV1;
        coins = c.coins;
        capped = c.capped;
        // The override edits its argument, so each case works on a clone and the table's option
        // stays as the reference for the cost check.
        CoinRVPayOption option = c.option.NewClone();
        CoinRVPayOption& same = ext::OverrideNewEconomy(option, "revive");
        EXPECT_EQ(&same, &option) << c.what;
        EXPECT_EQ(option.IsCoinActive(), c.coinAfter) << c.what;
        EXPECT_EQ(option.IsRVActive(), c.rvAfter) << c.what;
        EXPECT_EQ(option.CoinCost(), c.option.CoinCost()) << c.what;
    }
}

TEST_F(PayOptionTest, WithoutAHubNothingChanges) {
    coins = 1000;
    {
        // This hub dies at the closing brace and its economy must go with it. Both this economy
        // and the fixture's, with 1000 coins against a cost of 100, would switch the video off, so
        // a video that stays on shows that neither is in force.
        engine::Object shortLivedHub;
        ext::SetEconomy(shortLivedHub, {[] { return true; }, [] { return 1000; }, {}});
    }
    CoinRVPayOption option = Both.NewClone();
    ext::OverrideNewEconomy(option, "revive");
    EXPECT_TRUE(option.IsRVActive());
}

struct Model {
    bool IsCoinActive = true;
    int CoinRewardQty = 2;
    int CoinCost = 300;
    bool IsRVActive = false;
    int RVRewardQty = 3;
};

TEST_F(PayOptionTest, ClonesAreIndependentOfTheOwnedRecordAndLaterUpdates) {
    CoinRVPayOption owned = Both;
    CoinRVPayOption clone = owned.NewClone();
    coins = 500;
    // 500 coins cover the cost of 100, so the video goes off in the clone alone.
    ext::OverrideNewEconomy(clone, "buy_booster");
    EXPECT_FALSE(clone.IsRVActive());
    EXPECT_TRUE(owned.IsRVActive());

    owned.UpdateData(Model{});
    EXPECT_EQ(owned, CoinRVPayOption(true, 2, 300, false, 3));
    EXPECT_EQ(clone.CoinCost(), 100);
    owned.UpdateData(static_cast<const Model*>(nullptr));  // no model: values kept
    EXPECT_EQ(owned.CoinCost(), 300);

    CoinRVPayOption freeLevel = owned.NewClone();
    freeLevel.SetIsCoinActive(false);
    freeLevel.SetIsRVActive(false);
    EXPECT_EQ(freeLevel, CoinRVPayOption(false, 2, 300, false, 3));
    EXPECT_EQ(CoinRVPayOption(), CoinRVPayOption(false, 0, 0, false, 0));
}

// Paying a cost below zero would hand coins out (and negating the smallest
// int overflows): damaged tuning reads as free.
TEST_F(PayOptionTest, ACostBelowZeroReadsAsFree) {
    struct Model {
        bool IsCoinActive = true;
        int32_t CoinRewardQty = 1, CoinCost = INT32_MIN;
        bool IsRVActive = false;
        int32_t RVRewardQty = 0;
    };
    CoinRVPayOption option;
    option.UpdateData(Model{});
    EXPECT_EQ(option.CoinCost(), 0);
    // The constructor applies the same floor as UpdateData: -5 becomes 0.
    EXPECT_EQ(CoinRVPayOption(true, 1, -5, false, 0).CoinCost(), 0);
    option.SetCoinCost(40);
    EXPECT_EQ(option.CoinCost(), 40);
}

}  // namespace
