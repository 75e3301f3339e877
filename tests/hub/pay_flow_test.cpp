// The pay flow every paying screen goes through: what it takes, what it
// grants and what it reports, for each way a payment can go.
#include "hub/pay_flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using game::PayFlow;
using game::PayOutcome;
using game::PayRequest;
using game::PaySide;

// A stand-in for the hub: a purse, a shop that counts its openings and an
// advert that ends as the case says, on a later "frame" (`EndAdvert`).
struct FakeGame {
    enum class Advert { Rewarded, Skipped, Failed, NotReady };
    int64_t purse = 100;
    int shopOpened = 0, advertsShown = 0;
    Advert advert = Advert::Rewarded;
    std::function<void()> pendingReward;
    std::function<void(bool)> pendingClose;

    game::PayLinks Links() {
        game::PayLinks links;
        links.coins = [this] { return purse; };
        links.spendCoins = [this](int64_t price) { purse -= price; };
        links.openPopupShop = [this] { ++shopOpened; };
        links.showAdvert = [this](const PayRequest&, std::function<void()> rewarded, std::function<void(bool)> closed) {
            if (advert == Advert::NotReady) {
                // As the advert layer does: the close comes inside the call.
                closed(false);
                return false;
            }
            ++advertsShown;
            pendingReward = std::move(rewarded);
            pendingClose = std::move(closed);
            return true;
        };
        return links;
    }
    void EndAdvert() {
        if (advert == Advert::Rewarded && pendingReward) pendingReward();
        if (pendingClose) pendingClose(advert != Advert::Failed);
        pendingReward = {};
        pendingClose = {};
    }
};

struct Case {
    const char* name;
    PaySide side;
    int64_t price;
    FakeGame::Advert advert;
    bool screenGoneBeforeEnd;  // the paying screen is closed while the advert plays
    bool pressTwice;           // a second press comes while the first is under way
    // Expected:
    std::optional<PayOutcome> reported;
    int grants;
    int64_t purseAfter;
    int shopOpened;
    int advertsShown;
};

TEST(PayFlow, EachWayAPaymentCanGo) {
    using A = FakeGame::Advert;
    const Case cases[] = {
        {"coins", PaySide::Coins, 60, A::Rewarded, false, false, PayOutcome::Paid, 1, 40, 0, 0},
        {"coins, exact purse", PaySide::Coins, 100, A::Rewarded, false, false, PayOutcome::Paid, 1, 0, 0, 0},
        {"short of coins", PaySide::Coins, 101, A::Rewarded, false, false, PayOutcome::ShortOfCoins, 0, 100, 1, 0},
        {"negative price takes nothing", PaySide::Coins, -5, A::Rewarded, false, false, PayOutcome::Paid, 1, 100, 0, 0},
        {"free", PaySide::Free, 60, A::Rewarded, false, false, PayOutcome::Paid, 1, 100, 0, 0},
        {"advert rewarded", PaySide::Advert, 60, A::Rewarded, false, false, PayOutcome::Paid, 1, 100, 0, 1},
        {"advert skipped", PaySide::Advert, 60, A::Skipped, false, false, PayOutcome::AdvertSkipped, 0, 100, 0, 1},
        {"advert failed to display", PaySide::Advert, 60, A::Failed, false, false, PayOutcome::AdvertFailed, 0, 100, 0,
         1},
        {"no advert ready", PaySide::Advert, 60, A::NotReady, false, false, PayOutcome::AdvertFailed, 0, 100, 0, 0},
        {"late reward: granted, not reported", PaySide::Advert, 60, A::Rewarded, true, false, std::nullopt, 1, 100, 0,
         1},
        {"double press during an advert", PaySide::Advert, 60, A::Rewarded, false, true, PayOutcome::Paid, 1, 100, 0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGame fake;
        fake.advert = c.advert;
        PayFlow flow(fake.Links());
        auto screen = std::make_unique<engine::Object>();
        std::vector<PayOutcome> reports;
        int grants = 0;
        PayRequest request;
        request.side = c.side;
        request.coins = c.price;
        request.placement = "revive";
        auto press = [&] {
            return flow.Pay(
                request, [&grants] { ++grants; }, *screen, [&reports](PayOutcome o) { reports.push_back(o); });
        };
        EXPECT_TRUE(press());
        if (c.pressTwice) {
            EXPECT_TRUE(flow.IsUnderWay());
            EXPECT_FALSE(press()) << "a press while paying must do nothing";
        }
        if (c.screenGoneBeforeEnd) screen.reset();
        fake.EndAdvert();
        EXPECT_FALSE(flow.IsUnderWay());
        if (c.reported) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0], *c.reported);
        } else {
            EXPECT_TRUE(reports.empty());
        }
        EXPECT_EQ(grants, c.grants);
        EXPECT_EQ(fake.purse, c.purseAfter);
        EXPECT_EQ(fake.shopOpened, c.shopOpened);
        EXPECT_EQ(fake.advertsShown, c.advertsShown);
        // Once done, the next payment goes through again.
        if (c.side == PaySide::Advert) {
            fake.advert = A::Rewarded;
            if (!screen) screen = std::make_unique<engine::Object>();
            EXPECT_TRUE(press());
            fake.EndAdvert();
            EXPECT_EQ(grants, c.grants + 1);
        }
    }
}

}  // namespace
