// Offer buttons and banners at their placements: slots filled in order, kept
// while the same offer stays, a look's title in place of the countdown, and an
// offer bought leaving its button and banner with the purchase itself.
#include "engine/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "liveops/offers/offer_banner.h"
#include "liveops/offers/offer_banner_scroll.h"
#include "liveops/offers/offer_button.h"
#include "liveops/purchase_providers.h"
#include "liveops/shop/timer_view.h"
#include "liveops_fixture.h"

namespace liveopstest {

using namespace game;

class OfferPlacementsTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // Two time-limited offers of one standing event: a coin pack with a
        // button and a banner, and a store pack whose button carries a title.
        Write("remote/offers.json", R"({"models": [
            {"type": "GameEvent", "unnyId": "501", "Name": "EVENTS/ALWAYS", "Schedule": {"Kind": "standing"},
             "unnyIdOffers": ["offer_coins", "offer_pack"]},
            {"type": "QIV.Offers.OfferButtonUI", "unnyId": "button", "Asset": {"Name": "OfferButton"}},
            {"type": "QIV.Offers.OfferButtonUI", "unnyId": "titled", "Asset": {"Name": "OfferButton"},
             "TimerTitle": "OFFERS/FOREVER"},
            {"type": "QIV.Offers.BannerUI", "unnyId": "banner", "Asset": {"Name": "OfferBanner"}},
            {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_coins", "Name": "SHOP/BOOSTERS",
             "unnyIdStoreItem": "si_coins", "Priority": 1, "Limit": 1, "Duration": 3600, "ReactivationDelay": -1,
             "unnyIdButtonUI": "button", "unnyIdBannerUI": "banner"},
            {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_pack", "Name": "SHOP/PACK", "unnyIdStoreItem": "si_store",
             "Priority": 2, "Limit": 1, "ReactivationDelay": -1, "unnyIdButtonUI": "titled",
             "unnyIdBannerUI": "banner"},
            {"type": "QIV.EventPlacement", "unnyId": "bp_menu", "PlacementName": "menu", "unnyIdEvents": ["501"]},
            {"type": "QIV.EventPlacement", "unnyId": "bn_fail", "PlacementName": "fail", "unnyIdEvents": ["501"]},
            {"type": "QIV.EventPlacement", "unnyId": "bn_none", "PlacementName": "none", "unnyIdEvents": []},
            {"type": "QIV.Offers.OfferButtonSettings", "unnyId": "buttons", "unnyIdEventPlacements": ["bp_menu"]},
            {"type": "QIV.Offers.OfferBannerSettings", "unnyId": "banners",
             "unnyIdEventPlacements": ["bn_fail", "bn_none"]},
            {"type": "SegmentOption", "unnyId": "2838", "Everyone": true}
        ],
        "texts": {"en": {"OFFERS/FOREVER": "Always on"}},
        "assets": {"OfferButton": {"Template": "OfferButton"}, "OfferBanner": {"Template": "OfferBanner"}}})");
        engine::scenes::Register("Offers", [] { return std::make_unique<engine::Scene>("Offers"); });
        engine::scenes::Load("Offers");
        Step();
    }
    engine::Node& Canvas() { return engine::scenes::Current()->GetCanvas(); }
    std::shared_ptr<TLOData> Offer(const std::string& id) {
        for (auto& offer : Get<OfferService>().AllOffers())
            if (offer->GetOfferUnnyId() == id) return std::dynamic_pointer_cast<TLOData>(offer);
        return nullptr;
    }
};

TEST_F(OfferPlacementsTest, ButtonsFillTheirSlotsInOrderAndABoughtOfferLeavesWithThePurchase) {
    game.amounts["1001"] = 500;
    Boot();
    std::vector<OfferButtonContainer*> slots;
    for (int i = 0; i < 3; ++i)
        slots.push_back(&Canvas().Add<OfferButtonContainer>("Slot", engine::Center(OfferButton::Size)));
    auto& holder = Canvas().Add<OfferButtonHolder>("Buttons", "menu");
    for (auto* slot : slots) holder.AddContainer(*slot);
    Step(2);
    ASSERT_TRUE(slots[0]->Button() && slots[1]->Button());
    EXPECT_EQ(slots[0]->Button()->GetOfferData()->GetOfferUnnyId(), "offer_coins");
    EXPECT_EQ(slots[1]->Button()->GetOfferData()->GetOfferUnnyId(), "offer_pack");
    EXPECT_FALSE(slots[2]->IsActiveSelf()) << "a slot without an offer is off";
    // The countdown, and a look's title in its place.
    EXPECT_TRUE(slots[0]->Button()->Timer().IsTimerActive());
    EXPECT_FALSE(slots[1]->Button()->Timer().IsTimerActive());
    EXPECT_EQ(slots[1]->Button()->TimerTitle().GetPlainText(), "Always on");

    // Rebuilt lists with the same offers keep the buttons as they are.
    OfferButton* kept = slots[0]->Button();
    Get<OfferService>().UpdateOffers();
    Step(2);
    EXPECT_EQ(slots[0]->Button(), kept);

    // A coin purchase ends the offer now; the lists hear of it a frame later,
    // but the slots have already moved on when the purchase is reported.
    std::string firstAtPurchase;
    Get<PurchaseService>().OnStoreItemPurchased.Connect(holder, [&](const sdk::backend::StoreItem&) {
        firstAtPurchase = slots[0]->GetOfferData() ? slots[0]->GetOfferData()->GetOfferUnnyId() : "";
    });
    ASSERT_TRUE(Buy(std::make_shared<TLOPurchaseProvider>(Offer("offer_coins"))));
    EXPECT_EQ(firstAtPurchase, "offer_pack");
    EXPECT_EQ(game.grants.size(), 1u);
    EXPECT_FALSE(slots[1]->IsActiveSelf());
    ASSERT_TRUE(slots[0]->Button());
    EXPECT_EQ(slots[0]->Button()->GetOfferData()->GetOfferUnnyId(), "offer_pack");
}

TEST_F(OfferPlacementsTest, ABannerShowsWhileItsPlacementHasOffersAndGoesWhenBought) {
    game.amounts["1001"] = 500;
    Boot();
    auto& empty = OfferBanners::Place(Canvas(), "none");
    auto& holder = OfferBanners::Place(Canvas(), "fail");
    Step(2);
    EXPECT_FALSE(empty.Parent().IsActiveSelf()) << "a placement without offers hides its banner's place";
    EXPECT_TRUE(holder.Parent().IsActiveSelf());
    ASSERT_TRUE(holder.Banner());
    EXPECT_EQ(holder.Banner()->GetTLOData()->GetOfferUnnyId(), "offer_coins") << "the first priority group";

    // Off and on: torn down, then built again from the offers of the moment.
    holder.SetActive(false);
    Step();
    EXPECT_FALSE(holder.Banner());
    holder.SetActive(true);
    Step(2);
    ASSERT_TRUE(holder.Banner());

    // Bought through its own buy button's provider: gone with the purchase,
    // the place still shown while the placement lists another offer.
    bool goneAtPurchase = false;
    Get<PurchaseService>().OnStoreItemPurchased.Connect(
        holder, [&](const sdk::backend::StoreItem&) { goneAtPurchase = holder.Banner() == nullptr; });
    ASSERT_TRUE(Buy(std::make_shared<TLOPurchaseProvider>(Offer("offer_coins"))));
    EXPECT_TRUE(goneAtPurchase);
    EXPECT_EQ(game.grants.size(), 1u);
    EXPECT_FALSE(holder.Banner()) << "a new offer waits until the holder is enabled again";
    EXPECT_TRUE(holder.Parent().IsActiveSelf());
}

TEST_F(OfferPlacementsTest, ScrollingBannersFillFivePagesWithTheirDotsAndOneOfferStaysStill) {
    // Six offers on one placement, one offer on another.
    std::string models;
    for (int i = 1; i <= 6; ++i)
        models += R"({"type": "QIV.Offers.OfferTLO", "unnyId": "offer_)" + std::to_string(i) +
                  R"(", "unnyIdStoreItem": "si_coins", "Priority": )" + std::to_string(i) +
                  R"(, "unnyIdBannerUI": "banner"},)";
    Write("remote/offers.json", R"({"models": [)" + models + R"(
        {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_lone", "unnyIdStoreItem": "si_free", "unnyIdBannerUI": "banner"},
        {"type": "GameEvent", "unnyId": "501", "Schedule": {"Kind": "standing"},
         "unnyIdOffers": ["offer_1", "offer_2", "offer_3", "offer_4", "offer_5", "offer_6"]},
        {"type": "GameEvent", "unnyId": "502", "Schedule": {"Kind": "standing"}, "unnyIdOffers": ["offer_lone"]},
        {"type": "QIV.Offers.BannerUI", "unnyId": "banner", "Asset": {"Name": "OfferBanner"}},
        {"type": "QIV.EventPlacement", "unnyId": "bn_many", "PlacementName": "many", "unnyIdEvents": ["501"]},
        {"type": "QIV.EventPlacement", "unnyId": "bn_one", "PlacementName": "one", "unnyIdEvents": ["502"]},
        {"type": "QIV.Offers.OfferBannerSettings", "unnyId": "banners", "unnyIdEventPlacements": ["bn_many", "bn_one"]},
        {"type": "SegmentOption", "unnyId": "2838", "Everyone": true}
    ], "assets": {"OfferBanner": {"Template": "OfferBanner"}}})");
    Boot();
    auto& many = Canvas().Add<ScrollOfferBannerHolder>("Many", engine::Center(OfferBanner::Size), "many");
    auto& one = Canvas().Add<ScrollOfferBannerHolder>("One", engine::Center(OfferBanner::Size), "one");
    Step(3);
    for (int i = 0; i < ScrollOfferBannerHolder::PageCount; ++i) {
        ASSERT_TRUE(many.Page(i).Banner()) << i;
        EXPECT_EQ(many.Page(i).GetOfferData()->GetOfferUnnyId(), "offer_" + std::to_string(i + 1))
            << "pages keep the priority order";
    }
    EXPECT_TRUE(many.IsScrollable());
    EXPECT_TRUE(many.Pagination().IsActiveSelf());
    EXPECT_EQ(many.Pagination().ShownCount(), 5);
    // Scrolled to the end and let go: the last page is the selected dot.
    Step(3);  // the content has grown to its pages
    many.Scroll().SetNormalizedPosition(0.9f);
    Step(20);
    EXPECT_FLOAT_EQ(many.Scroll().GetNormalizedPosition(), 1.f);
    EXPECT_EQ(many.Pagination().Selected(), 4);

    ASSERT_TRUE(one.Page(0).Banner());
    EXPECT_FALSE(one.IsScrollable()) << "a single page does not move";
    EXPECT_FALSE(one.Pagination().IsActiveSelf());
}

}  // namespace liveopstest
