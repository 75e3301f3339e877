/*
 * Tests how a witness looks on screen: the price display for each pay option, the price on a
 * witness card, and the way from offer to clue to completion. The manager reads the level and
 * drives the view in that order. Child nodes are looked up by name, so renaming one in the view
 * breaks these tests.
 */
#include <gtest/gtest.h>

#include "board/views/witness_card_view.h"
#include "board/views/witness_view.h"
#include "board_fixture.h"

namespace board {
namespace {

// Each member is initialised from the one before it, so root, witness and manager must keep this
// order.
class WitnessView : public testing::BoardTest {
protected:
    engine::Node root;
    Witness& witness = root.Add<Witness>();
    WitnessManager manager{witness};

    engine::Node* Find(const char* name) { return witness.Find(name); }
};

TEST_F(WitnessView, CostLookFollowsThePayOption) {
    const game::CoinRVPayOption coins(true, 1, 1500, false, 0), advert(false, 0, 0, true, 1),
        both(true, 1, 50, true, 1), neither;
    witness.SetCostView(coins, coins);
    EXPECT_TRUE(Find("CoinCost")->IsActiveSelf());
    EXPECT_FALSE(Find("AdCost")->IsActiveSelf());
    EXPECT_EQ(static_cast<ui::Label*>(Find("CoinCostText"))->GetText(), "🪙 1,500");
    witness.SetCostView(advert, advert);
    EXPECT_TRUE(Find("AdCost")->IsActiveSelf());
    witness.SetCostView(both, both);
    EXPECT_TRUE(Find("BothCost")->IsActiveSelf());
    EXPECT_TRUE(Find("OfferAds")->IsActiveSelf());
    // With nothing on offer the combined display is still the one shown, but both offers inside it
    // are hidden.
    witness.SetCostView(neither, neither);
    EXPECT_TRUE(Find("BothCost")->IsActiveSelf());
    EXPECT_FALSE(Find("OfferAds")->IsActiveSelf());
    EXPECT_FALSE(Find("OfferCoin")->IsActiveSelf());
}

TEST_F(WitnessView, WitnessCardPricesUseGroupSeparators) {
    auto& card = root.Add<WitnessCardView>();
    card.SetCostView({game::GameItemType::Coin, 1500});
    EXPECT_EQ(static_cast<ui::Label*>(card.Find("CostText"))->GetText(), "🪙 1,500");
    card.SetCostView({game::GameItemType::Ads, 1});
    EXPECT_EQ(static_cast<ui::Label*>(card.Find("CostText"))->GetText(), "🎬 Free");
}

TEST_F(WitnessView, ClueNamesTheTargetAndCompletesWhenItOpens) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisCriminal: true", "id: S1-0", "id: S1-1"});
    // Opening the other three leaves S0-1 as the only possible target, which makes the random clue
    // predictable.
    Open("S0-0");
    Open("S1-0");
    Open("S1-1");
    manager.UpdateWitnessPortraitAndOffer(lv);
    EXPECT_EQ(witness.OfferText(), "I saw something.");
    manager.UpdateWitnessClue(lv);  // the only closed card is a criminal
    EXPECT_EQ(witness.ClueText(), "<u>" + Card("S0-1").GetPersonName() + "</u> looked guilty.");
    manager.AnimateClueOpen();
    EXPECT_TRUE(manager.IsWitnessClueOpen());
    EXPECT_FALSE(Find("Cost")->IsActiveSelf());  // no price tag on a witness already paid for
    EXPECT_FALSE(manager.IsWitnessClueCompleted());
    // Opening the target completes the clue without a further call to the manager.
    Open("S0-1");
    EXPECT_TRUE(manager.IsWitnessClueCompleted());
    manager.AnimateHideWitness();
    EXPECT_FALSE(manager.IsWitnessClueOpen());
    witness.AnimateShow();
    // Hiding closed the clue, so the next showing has a price again.
    EXPECT_TRUE(Find("Cost")->IsActiveSelf());
    // An empty target list must not count as completed, although no card in it is closed.
    witness.SetAnswerSlots({});
    EXPECT_FALSE(witness.IsCompleted());
}

}  // namespace
}  // namespace board
