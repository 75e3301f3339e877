// The daily reward's dialog over a real service: a view for every gift the
// tuning lists, the links lighting as the row opens, the lone hourly first
// gift, and the pieces a claimed gift sends flying.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/prefs.h"
#include "hub/foundation/manual_clock.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/view_fixture.h"
#include "menu/daily_reward/daily_reward_popup.h"
#include "menu/daily_reward/daily_reward_views.h"
#include "menu/daily_reward/game_daily_reward_manager.h"

namespace {

using game::DailyRewardItemState;
using game::GameItem;
using game::GameItemType;

/// `count` gifts of coins: 10, 20, 30, ...
std::string Coins(int count) {
    std::string json = "[";
    // A comma goes before each object but the first, which keeps the text valid JSON: Coins(2)
    // gives [{"type":"Coin","int":10},{"type":"Coin","int":20}] and Coins(0) gives [].
    for (int i = 0; i < count; ++i)
        json += (i ? "," : "") + std::string(R"({"type":"Coin","int":)") + std::to_string(10 * (i + 1)) + "}";
    return json + "]";
}

class DailyRewardViews : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The empty in-memory file system and the reset of the shared personal data come before
        // the gifts are set, so claims saved by an earlier test cannot be read back here.
        engine::files::Set(engine::MakeMemoryFileSystem());
        game::PersonalDataManager::ResetInstance();
        // Noon leaves room for the cooldown test: its 3525 seconds end at 12:58:45, still on the
        // same day, so no midnight reset gets in the way.
        testclock::Install(game::DateTime::From(2027, 3, 15, 12, 0, 0));
        // A source that answers false keeps the first gift on the free side; one that answers true
        // would turn it into an advert gift.
        rewards.SetEconomyV1Source([] { return false; });
        rewards.SetRewards(Coins(7));
    }
    void TearDown() override {
        game::PersonalDataManager::ResetInstance();
        ViewTest::TearDown();
    }
    // Popups are handed this object's address, so a claim or a new gift list set here reaches the
    // views at their next UpdateViewByCurrentData.
    game::GameDailyRewardManager rewards;
};

TEST_F(DailyRewardViews, EveryGiftHasItsViewAndTheLinksLightAsTheRowOpens) {
    auto& popup = Canvas().Add<game::DailyRewardPopup>(&rewards);
    popup.UpdateViewByCurrentData(true);
    ASSERT_EQ(popup.ItemViewCount(), 7) << "seven gifts, seven views";
    // A link joins two neighbouring gifts: seven gifts have links 0 to 5, and asking for link 6
    // gives null.
    EXPECT_TRUE(popup.GetLinkView(5));
    EXPECT_FALSE(popup.GetLinkView(6)) << "one link fewer than gifts";
    // An index past either end of the row gives null, so callers must test the pointer before they
    // use it.
    EXPECT_FALSE(popup.GetItemView(7));
    EXPECT_FALSE(popup.GetItemView(-1));
    EXPECT_EQ(popup.GetItemView(0)->State(), DailyRewardItemState::Claimable);
    EXPECT_EQ(popup.GetItemView(0)->ClaimButton().GetSide(), game::PaySide::Free);
    EXPECT_EQ(popup.GetItemView(1)->ClaimButton().GetSide(), game::PaySide::Advert);
    EXPECT_EQ(popup.GetItemView(1)->State(), DailyRewardItemState::Locked);
    EXPECT_FALSE(popup.GetLinkView(0)->IsLinkActive());
    rewards.ClaimReward(0);
    popup.UpdateViewByCurrentData(false);
    EXPECT_EQ(popup.GetItemView(0)->State(), DailyRewardItemState::Claimed);
    EXPECT_EQ(popup.GetItemView(1)->State(), DailyRewardItemState::Claimable);
    // Link 0 lights once gift 1 can be claimed; link 1 leads on to gift 2, which has not opened
    // yet.
    EXPECT_TRUE(popup.GetLinkView(0)->IsLinkActive());
    EXPECT_FALSE(popup.GetLinkView(1)->IsLinkActive());
    // A shorter list from the tuning: the views follow it.
    rewards.SetRewards(Coins(3));
    popup.UpdateViewByCurrentData(false);
    EXPECT_EQ(popup.ItemViewCount(), 3);
    EXPECT_FALSE(popup.GetLinkView(2));
    popup.ImmediateShow();
    viewtest::ExpectReadable(popup);
}

TEST_F(DailyRewardViews, UnderTheHourlyRulesTheFirstGiftStandsAloneAndCoolsDown) {
    rewards.SetActiveStrategy(game::DailyRewardType::Hexa);
    auto& popup = Canvas().Add<game::DailyRewardPopup>(&rewards);
    popup.UpdateViewByCurrentData(true);
    // Under these rules gift 1 does not wait for gift 0, so the link between them is hidden rather
    // than left unlit.
    EXPECT_FALSE(popup.GetLinkView(0)->IsActiveSelf());
    rewards.ClaimReward(0);
    popup.UpdateViewByCurrentData(false);
    EXPECT_EQ(popup.GetItemView(0)->State(), DailyRewardItemState::Cooldown);
    EXPECT_EQ(popup.GetItemView(1)->State(), DailyRewardItemState::Claimable);
    EXPECT_EQ(popup.GetItemView(0)->CooldownText(), "1h 0m");
    // The popup's refresh rewrites the time left as it runs out.
    engine::clock::GetManual()->Advance(3600 - 75);
    popup.UpdateViewByCurrentData(false);
    EXPECT_EQ(popup.GetItemView(0)->CooldownText(), "1m 15s");
}

TEST_F(DailyRewardViews, FlyingPiecesFollowTheGiftsAmountWithinBounds) {
    // Coins send fewer pieces than their amount, 30 of them sending 10, and 100 stop at 15.
    // Hammers send one piece each between 2 and 10: 1 is raised to 2, 7 stays 7, 25 is cut to 10.
    // A hint, or an amount of zero, sends nothing.
    struct Case {
        GameItemType type;
        int qty, pieces;
    } cases[] = {{GameItemType::Coin, 8, 3},   {GameItemType::Coin, 30, 10}, {GameItemType::Coin, 100, 15},
                 {GameItemType::Hammer, 1, 2}, {GameItemType::Hammer, 7, 7}, {GameItemType::Hammer, 25, 10},
                 {GameItemType::Hint, 1, 0},   {GameItemType::Coin, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(game::DailyRewardPopup::FlyingIconCount(GameItem(c.type, c.qty)), c.pieces)
            << static_cast<int>(c.type) << " x " << c.qty;
}

}  // namespace
