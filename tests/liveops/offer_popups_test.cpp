// The offer popups: the limited-time offer's limit and when it closes, the
// choose-one offer's options and its buy-all, the chain offer's ladder and
// its move after a purchase, and the one callback every popup request gets
// on every way out.
#include "liveops/offers/offer_popups.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "liveops/offer_popup_service.h"
#include "liveops/offers/choose_one_popup.h"
#include "liveops/offers/co_popup.h"
#include "liveops/offers/co_popup_slot.h"
#include "liveops/offers/tlo_popup.h"
#include "liveops/shop/buy_button.h"
#include "liveops/shop/slot_view.h"
#include "liveops_fixture.h"
#include "menu/shell/screen_host.h"

namespace liveopstest {

using namespace game;

namespace {
/// Free store items s1..s8 (one hint each, c1 and c2 a coin too), TLOs with
/// limits 1, 3, 0 and 100, chains of 8 and of 6 steps, and a choose-one
/// offer of four items whose last buys the others.
std::string PopupConfig() {
    std::string models;
    for (int i = 1; i <= 8; ++i)
        models += R"({"type": "QIV.Items.MyStoreItem", "unnyId": "s)" + std::to_string(i) +
                  R"(", "Price": {"Type": 1}, "Reward": {"Items": [{"unnyIdItem": "1003", "Count": 1}]}},)";
    models += R"(
        {"type": "QIV.Items.MyStoreItem", "unnyId": "c1", "Price": {"Type": 1},
         "Reward": {"Items": [{"unnyIdItem": "1003", "Count": 2}, {"unnyIdItem": "1001", "Count": 10}]}},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "c2", "Price": {"Type": 1},
         "Reward": {"Items": [{"unnyIdItem": "1001", "Count": 5}]}},
        {"type": "QIV.Offers.TLOPopupUI", "unnyId": "look_tlo", "Asset": {"Name": "TLOPopup"}},
        {"type": "QIV.Offers.COPopupUI", "unnyId": "look_co", "Asset": {"Name": "COPopup"}},
        {"type": "QIV.Offers.ChooseOneSlotUI", "unnyId": "look_slot", "BadgeTitle": "OFFERS/BEST"},
        {"type": "QIV.Offers.ChooseOnePopupUI", "unnyId": "look_one", "Asset": {"Name": "ChooseOnePopup"},
         "unnyIdSlotsUI": ["look_slot", "look_slot", "look_slot"]},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "tlo_1", "unnyIdStoreItem": "s1", "Limit": 1,
         "unnyIdPopupUI": "look_tlo", "Priority": 2, "ReactivationDelay": -1},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "tlo_3", "unnyIdStoreItem": "s2", "Limit": 3,
         "unnyIdPopupUI": "look_tlo", "Priority": 2, "ReactivationDelay": -1},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "tlo_0", "unnyIdStoreItem": "s3", "Limit": 0,
         "unnyIdPopupUI": "look_tlo", "Priority": 2},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "tlo_100", "unnyIdStoreItem": "s4", "Limit": 100,
         "unnyIdPopupUI": "look_tlo", "Priority": 2},
        {"type": "QIV.Offers.OfferCO", "unnyId": "co_8", "BuyInOrder": true, "unnyIdPopupUI": "look_co",
         "unnyIdStoreItems": ["s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"], "Priority": 3},
        {"type": "QIV.Offers.OfferCO", "unnyId": "co_6", "BuyInOrder": true, "unnyIdPopupUI": "look_co",
         "unnyIdStoreItems": ["s3", "s4", "s5", "s6", "s7", "s8"], "Priority": 3},
        {"type": "QIV.Offers.OfferChooseOne", "unnyId": "one", "Limit": 1, "UnlockAllLastItem": true,
         "unnyIdPopupUI": "look_one", "unnyIdStoreItems": ["c1", "c2", "s5", "s6"], "Priority": 4},
        {"type": "GameEvent", "unnyId": "601", "Schedule": {"Kind": "standing"},
         "unnyIdOffers": ["tlo_1", "tlo_3", "tlo_0", "tlo_100"], "unnyIdOfferGroups": ["co_8", "co_6", "one"]}
    ], "assets": {"COPopup": {"Template": "COPopup"}, "ChooseOnePopup": {"Template": "ChooseOnePopup"}}})";
    return R"({"models": [)" + models;
}
}  // namespace

class OfferPopupsTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        app.Resize(1080, 1920);
        engine::scenes::Register("Offers", [] { return std::make_unique<engine::Scene>("Offers"); });
        engine::scenes::Load("Offers");
        Step();
        Write("remote/zz_popups.json", PopupConfig());
        OfferPopups::Register();
        Boot();
        host = &engine::scenes::Current()->GetCanvas().Add<ScreenHost>();
        host->ButtonFeedback = [] {};
        host->AttachOffers();
    }
    OfferPopupService& Popups() { return Get<OfferPopupService>(); }
    OfferPtr Offer(const std::string& id) {
        for (auto& offer : Get<OfferService>().AllOffers())
            if (offer->GetOfferUnnyId() == id) return offer;
        return nullptr;
    }
    /// Opens the offer's popup and counts the request's callbacks in `closed`.
    template <class P>
    P& Open(const std::string& id) {
        EXPECT_TRUE(Popups().ShowOffer(Offer(id), [this] { ++closed; })) << id;
        Step(2);
        auto* popup = dynamic_cast<P*>(Popups().CurrentPopup());
        EXPECT_NE(popup, nullptr) << id;
        return *popup;
    }
    /// A press on a buy button and the frames its purchase takes.
    void Press(BuyButton& button) {
        ASSERT_TRUE(button.IsInteractable());
        button.TryToBuy();
        Step(4);
    }
    int closed = 0;
    ScreenHost* host = nullptr;
};

TEST_F(OfferPopupsTest, ALimitedOfferCountsItsPurchasesLeftAndClosesByItsLimit) {
    struct Case {
        const char* offer;
        const char* before;  // "" when no limit text shows
        const char* after;
        bool openAfter;
    } cases[] = {{"tlo_3", "3/3", "2/3", true},
                 {"tlo_1", "1/1", "", false},  // its last purchase ends it: the offer update closes it
                 {"tlo_100", "", "", false},   // a large limit closes on its own item's purchase
                 {"tlo_0", "", "", true}};     // no limit: stays open
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        closed = 0;
        TLOPopup& popup = Open<TLOPopup>(c.offer);
        EXPECT_EQ(popup.LimitPill().IsActiveSelf(), *c.before != 0);
        if (*c.before) {
            EXPECT_EQ(popup.LimitText().GetPlainText(), c.before);
        }
        Press(popup.GetSlotView().GetBuyButton());
        EXPECT_EQ(Popups().CurrentPopup() != nullptr, c.openAfter);
        if (c.openAfter && *c.after) {
            EXPECT_EQ(popup.LimitText().GetPlainText(), c.after);
        }
        EXPECT_EQ(closed, c.openAfter ? 0 : 1);
        if (c.openAfter) popup.CloseButton().Click();
        Step(2);
        EXPECT_EQ(closed, 1) << "the request hears back once";
    }
}

TEST_F(OfferPopupsTest, EveryPopupCallsItsRequestBackOnceOnEveryWayOut) {
    // The close button, twice in one frame: one abandon, one callback.
    TLOPopup& first = Open<TLOPopup>("tlo_0");
    first.CloseButton().Click();
    first.CloseOffer();
    Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Popups().IsBusy());

    // A request while a popup shows is refused at once; the shown one keeps its own.
    closed = 0;
    TLOPopup& second = Open<TLOPopup>("tlo_0");
    int refused = 0;
    EXPECT_FALSE(Popups().ShowOffer(Offer("tlo_100"), [&] { ++refused; }));
    EXPECT_EQ(refused, 1);
    // A purchase and the offer update closing together: one callback.
    second.ClosePopup();
    second.Refresh();
    Step(2);
    EXPECT_EQ(closed, 1);

    // Closing everything, and the container going with its scene.
    closed = 0;
    Open<COPopup>("co_8");
    Popups().CloseAllOffers();
    Step(2);
    EXPECT_EQ(closed, 1);
    closed = 0;
    Open<ChooseOnePopup>("one");
    host->Destroy();
    Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Popups().IsBusy());
}

TEST_F(OfferPopupsTest, AChooseOneOfferShowsItsOptionsAndABuyAllOfTheirSum) {
    ChooseOnePopup& popup = Open<ChooseOnePopup>("one");
    // Four items, the last buys all: three options, of which the template draws two.
    EXPECT_EQ(popup.ShownSlots(), ChooseOnePopup::SlotCount);
    EXPECT_EQ(popup.Slot(0).GetName(), "c1");
    EXPECT_EQ(popup.Slot(1).GetName(), "c2");
    EXPECT_TRUE(popup.UnlockAll().IsActiveSelf());
    EXPECT_EQ(popup.Slot(0).BadgeTitle().GetPlainText(), "OFFERS/BEST");

    std::vector<const sdk::backend::StoreItem*> items{&Item("c1"), &Item("c2"), &Item("s5"), &Item("s6")};
    sdk::backend::Reward sum = ChooseOnePopup::CombineRewardsExceptLast(items);
    ASSERT_EQ(sum.Items.size(), 2u) << "equal items merge, in the order they first occur";
    EXPECT_EQ(sum.Items[0].unnyIdItem, "1003");
    EXPECT_EQ(sum.Items[0].Count, 3);  // c1's 2 and s5's 1
    EXPECT_EQ(sum.Items[1].unnyIdItem, "1001");
    EXPECT_EQ(sum.Items[1].Count, 15);
    EXPECT_EQ(Item("s6").Reward.Items.size(), 2u) << "the buy-all item now sells the sum";

    // One purchase ends the offer and closes the popup, granting once.
    const size_t grants = game.grants.size();
    Press(popup.UnlockAllButton());
    Step(2);
    EXPECT_EQ(game.grants.size(), grants + 1);
    EXPECT_EQ(Popups().CurrentPopup(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST(COGridLayout, TheLadderSnakesDownTwoColumns) {
    COGridLayout grid("Grid", engine::Fill());
    grid.CellSize = {100, 50};
    grid.Spacing = {20, 10};
    grid.TopPadding = 5;
    struct Case {
        int index;
        engine::Vec2 at;
    } cases[] = {{0, {-60, -30}},  {1, {60, -30}},  {2, {60, -90}},   {3, {-60, -90}},
                 {4, {-60, -150}}, {5, {60, -150}}, {6, {180, -150}}, {9, {180, -150}}};
    for (const Case& c : cases) {
        const engine::Vec2 at = grid.CalculateCellPosition(c.index);
        EXPECT_FLOAT_EQ(at.x, c.at.x) << c.index;
        EXPECT_FLOAT_EQ(at.y, c.at.y) << c.index;
    }
}

TEST_F(OfferPopupsTest, AChainLadderMovesOnlyOnItsCurrentStepsPurchase) {
    COPopup& popup = Open<COPopup>("co_8");
    auto shown = [&] {
        int n = 0;
        for (auto* slot : popup.Slots()) n += slot->IsActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(popup.Slots().size(), 8u);
    EXPECT_EQ(shown(), 6);
    EXPECT_EQ(popup.Arrows().size(), 5u);
    // Right, down, left, down, right, for a picture pointing right.
    const float turns[] = {0, 270, 180, 270, 0};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(popup.Arrows()[i]->GetRotation(), turns[i], 1) << i;
    const engine::Vec2 down = popup.Arrows()[1]->GetWorldMatrix().Apply({1, 0}) - popup.Arrows()[1]->GetWorldPosition();
    EXPECT_LT(down.y, -0.005f) << "the second arrow points down the screen";
    EXPECT_EQ(popup.Counter().GetPlainText(), "0/8");
    EXPECT_FALSE(popup.Slots()[0]->LockIcon().IsActiveSelf());
    EXPECT_TRUE(popup.Slots()[1]->LockIcon().IsActiveSelf());

    // A locked step cannot be bought: a press shakes it.
    COPopupSlotView& locked = *popup.Slots()[1];
    EXPECT_FALSE(locked.GetBuyButton().IsInteractable());
    locked.ShakeTrigger().OnPointerDown();
    EXPECT_EQ(locked.ShakeTrigger().Shakes(), 1);

    // Something else bought meanwhile (the same store item sold elsewhere) leaves the ladder alone.
    Buy(std::make_shared<StoreItemPurchaseProvider>(Item("s2")));
    EXPECT_EQ(popup.Slots().size(), 8u);
    EXPECT_EQ(popup.Counter().GetPlainText(), "0/8");

    // The current step: it goes, the 7th grows in at the last cell, the arrows stay.
    Press(popup.Slots()[0]->GetBuyButton());
    EXPECT_EQ(popup.Slots().size(), 7u);
    EXPECT_EQ(popup.Counter().GetPlainText(), "1/8");
    EXPECT_EQ(popup.Slots()[0]->GetName(), "s2");
    EXPECT_EQ(shown(), 6);
    EXPECT_TRUE(popup.Slots()[5]->IsNewSlot());
    Step(24);  // the wave of moves (1 s and 0.25 s a cell) and the unlock
    EXPECT_EQ(popup.Arrows().size(), 5u);
    EXPECT_FALSE(popup.Slots()[0]->LockIcon().IsActiveSelf()) << "the step at the first cell unlocks";
    EXPECT_TRUE(popup.Slots()[0]->GetBuyButton().IsInteractable());
    const engine::Vec2 first = popup.Grid().CalculateCellPosition(0);
    EXPECT_FLOAT_EQ(popup.Slots()[0]->GetPosition().x, first.x);
    EXPECT_FLOAT_EQ(popup.Slots()[0]->GetPosition().y, first.y);
    EXPECT_EQ(closed, 0);
}

TEST_F(OfferPopupsTest, AChainResumesAtItsFirstStepNotBoughtAndClosesAfterItsLast) {
    // Two steps bought before the popup opens.
    auto co = std::dynamic_pointer_cast<const COData>(Offer("co_6"));
    ASSERT_TRUE(co);
    ASSERT_TRUE(Buy(std::make_shared<COPurchaseProvider>(co, Item("s3"))));
    ASSERT_TRUE(Buy(std::make_shared<COPurchaseProvider>(co, Item("s4"))));
    COPopup& popup = Open<COPopup>("co_6");
    EXPECT_EQ(popup.Slots().size(), 4u);
    EXPECT_EQ(popup.Slots()[0]->GetName(), "s5");
    EXPECT_EQ(popup.Arrows().size(), 3u);
    EXPECT_EQ(popup.Counter().GetPlainText(), "2/6");

    // Down to three steps: the arrow into the last cell goes.
    const float tall = popup.Frame().GetSizeDelta().y;
    Press(popup.Slots()[0]->GetBuyButton());
    EXPECT_EQ(popup.Slots().size(), 3u);
    EXPECT_EQ(popup.Arrows().size(), 2u);
    Step(24);
    EXPECT_FLOAT_EQ(popup.Frame().GetSizeDelta().y, tall) << "three steps still fill two rows";
    // Down to two: the dialog closes up on the one row left once the steps have moved.
    Press(popup.Slots()[0]->GetBuyButton());
    Step(24);
    EXPECT_FLOAT_EQ(popup.Frame().GetSizeDelta().y, tall - popup.Grid().CellSize.y - popup.Grid().Spacing.y);
    for (int i = 0; i < 2; ++i) {
        Press(popup.Slots()[0]->GetBuyButton());
        Step(24);
    }
    // The last step's slot vanishes (about 1.2 s), then the ended offer closes the popup.
    EXPECT_EQ(Popups().CurrentPopup(), nullptr);
    EXPECT_EQ(closed, 1);
}

}  // namespace liveopstest

namespace liveopstest {

TEST_F(OfferPopupsTest, ABoughtOfferLeavesTheOfferListsOnThePurchaseItself) {
    auto tlo = std::dynamic_pointer_cast<const TLOData>(Offer("tlo_1"));
    ASSERT_TRUE(tlo);
    int updates = 0;
    Get<OfferService>().OnOffersUpdated.Connect(*host, [&] { ++updates; });
    const size_t grants = game.grants.size();
    // A soft price: the back end announces the offer's end only on a later frame.
    Get<PurchaseService>().Purchase(std::make_shared<TLOPurchaseProvider>(tlo), nullptr, nullptr);
    EXPECT_EQ(game.grants.size(), grants + 1);
    EXPECT_EQ(Offer("tlo_1"), nullptr) << "gone from the lists before the next frame";
    EXPECT_EQ(updates, 1);
    Step(4);
    EXPECT_EQ(Offer("tlo_1"), nullptr);
    EXPECT_EQ(game.grants.size(), grants + 1) << "granted once";
}

}  // namespace liveopstest
