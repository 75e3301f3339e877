/*
 * Drives the reward popups, their counters and the flying icon bursts through the headless frame
 * loop and checks the state they end in. A popup is hidden and filled with SetData first; tests
 * that watch it run then call AnimateShow and let enough Seconds pass before they read counters,
 * opacity or button scale. Bursts are started through SpawnTweener directly, with a counting node
 * as their target. The waits are tied to the animation lengths, so a slower animation needs longer
 * waits here.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/purchase_success_popup.h"
#include "hub/foundation/reward_popup.h"
#include "hub/foundation/spawn_tweener.h"
#include "view_fixture.h"

namespace {

using game::GameItem;
using game::GameItemType;
namespace rc = game::RewardCollect;

/// A receiver that counts what reaches it.
class Receiver : public engine::Node, public game::ISpawnFlyReceiver {
public:
    Receiver() : engine::Node("Receiver", engine::TopLeft({40, 40}, {100, 100})) {}
    engine::Node& SpawnFlyTargetTransform() override { return *this; }
    void OnSpawnFlyReachedTarget() override { ++arrived; }
    // Keeps each value in order, so a test can tell one update from several with the same final
    // number.
    void OnSpawnFlyUpdateValue(int v) override { values.push_back(v); }
    int arrived = 0;
    std::vector<int> values;
};

class RewardViewsTest : public viewtest::ViewTest {
protected:
    // The base loads the scene first; the icon source is then set before a test body creates its
    // first view.
    void SetUp() override {
        ViewTest::SetUp();
        game::IItemSource::Set(&icons);
    }
    // The global source points at a member of this fixture, so it is cleared before the fixture is
    // destroyed and cannot dangle into the next test.
    void TearDown() override {
        game::IItemSource::Set(nullptr);
        ViewTest::TearDown();
    }
    // Counts the burst icons under the canvas. One that is marked for destruction counts as gone,
    // even if the tree still holds it.
    int Icons() {
        std::vector<game::ExplodeSpawnEffect*> found;
        Canvas().CollectAll(found);
        int n = 0;
        for (auto* e : found) n += !e->IsDestroying();
        return n;
    }
    viewtest::IconSource icons;
};

// Coins and hammers may exceed the given maximum: 1000 coins with a maximum of 10 give 40 icons.
// Ingots follow the amount between 1 and the maximum, so 40 of 10 gives 10, 15 of 20 gives 15, and
// 0 still gives one icon.
TEST(RewardCollectTest, IconCountsAndIntervals) {
    struct Case {
        GameItemType type;
        int amount, max, icons;
    } cases[] = {
        {GameItemType::Coin, 1000, 10, 40}, {GameItemType::Coin, 10, 10, 5},     {GameItemType::Coin, 5000, 10, 50},
        {GameItemType::Hammer, 3, 10, 5},   {GameItemType::Hammer, 250, 10, 20}, {GameItemType::Ingot, 1, 10, 1},
        {GameItemType::Ingot, 40, 10, 10},  {GameItemType::Ingot, 15, 20, 15},   {GameItemType::Ingot, 0, 20, 1}};
    for (auto& c : cases) EXPECT_EQ(rc::IconCount(c.type, c.amount, c.max), c.icons) << c.amount;
    // Interval times count is the length of the whole burst: 20 x 0.05 is 1 s, while 40 x 0.0375
    // and 50 x 0.03 are both 1.5 s.
    EXPECT_FLOAT_EQ(game::SpawnTweener::GetInterval(20), 0.05f);
    EXPECT_FLOAT_EQ(game::SpawnTweener::GetInterval(40), 0.0375f);
    EXPECT_FLOAT_EQ(game::SpawnTweener::GetInterval(50), 0.03f);
}

TEST_F(RewardViewsTest, FlightsAreBoundedAndAZeroSpeedNeverDivides) {
    auto& icon = Canvas().Add<game::ExplodeSpawnEffect>(engine::Center({90, 90}), engine::Sprite::Emoji("🪙"));
    // A frame of zero length runs before the world position is read, without moving any animation
    // on.
    app.Step(0);
    const engine::Vec2 at = icon.GetWorldPosition();
    EXPECT_FLOAT_EQ(icon.GetFlyDuration(at + engine::Vec2{25, 0}), 1);
    // The offset {3, 4} is a distance of 5 and takes 0.5 s, while 25 takes 1 s: five times the
    // way, only twice the time.
    EXPECT_FLOAT_EQ(icon.GetFlyDuration(at + engine::Vec2{3, 4}), 0.5f);
    icon.FlySpeed = 0;
    // With no speed the same short flight takes a finite 1 s instead of the result of a division
    // by zero.
    EXPECT_FLOAT_EQ(icon.GetFlyDuration(at + engine::Vec2{3, 4}), 1);
}

TEST_F(RewardViewsTest, ABurstFliesEveryIconAndTheFirstArrivalStartsTheCount) {
    auto& receiver = Canvas().Add<Receiver>();
    auto& start = Canvas().Add<engine::Node>("Start", engine::Center({100, 100}));
    auto& spawner = Canvas().Add<game::SpawnExplodeSpawner>("Spawner", engine::Sprite::Emoji("🪙"));
    game::AudioManager sounds("Sounds", {{"s", game::AudioClipType::CoinSpawn, "coin_spawn", 1},
                                         {"c", game::AudioClipType::CoinCollect, "coin_collect", 1}});
    app.Step(0);
    // Eight icons carry one total of 350; the total is not split among them.
    auto burst = game::SpawnTweener::AnimateSpawnFly(spawner, 8, start, receiver, 350, &sounds,
                                                     game::AudioClipType::CoinSpawn, game::AudioClipType::CoinCollect);
    // No frame has run since the call, so all eight icons must be created at once and not one by
    // one as they take off.
    EXPECT_EQ(Icons(), 8);
    Seconds(3);
    EXPECT_EQ(receiver.arrived, 8);
    // Eight arrivals but a single value: the first icon to land sends the full 350, and the later
    // ones only report that they arrived.
    EXPECT_EQ(receiver.values, (std::vector<int>{350}));
    EXPECT_EQ(Icons(), 0);

    // A burst of zero icons is legal. Its value 9 is never delivered, because the value goes out
    // with an arrival.
    auto none = game::SpawnTweener::AnimateSpawnFly(spawner, 0, start, receiver, 9, &sounds,
                                                    game::AudioClipType::CoinSpawn, game::AudioClipType::CoinCollect);
    Seconds(0.5f);
    EXPECT_EQ(receiver.values.size(), 1u);  // nothing arrived, so no new value
}

TEST_F(RewardViewsTest, AKilledBurstLeavesNoIconsBehind) {
    auto& receiver = Canvas().Add<Receiver>();
    auto& start = Canvas().Add<engine::Node>("Start", engine::Center({100, 100}));
    auto& spawner = Canvas().Add<game::SpawnExplodeSpawner>("Spawner", engine::Sprite::Emoji("🪙"));
    app.Step(0);
    // The sound manager may be null; the burst then runs without one.
    auto burst = game::SpawnTweener::AnimateSpawnFly(spawner, 12, start, receiver, 10, nullptr,
                                                     game::AudioClipType::CoinSpawn, game::AudioClipType::CoinCollect);
    Seconds(0.3f);
    // Makes sure icons are still there at the kill; otherwise the zero below would prove nothing.
    EXPECT_GT(Icons(), 0);
    burst.Kill();
    // One frame is all the clean-up may take.
    app.Step(1 / 64.f);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(RewardViewsTest, TheRewardPopupOpensItsChestAndCountsTheCurrencies) {
    auto& chest =
        Canvas().Add<ui::Image>("ScreenChest", engine::Sprite::Emoji("🎁"), engine::BottomLeft({60, 300}, {160, 160}));
    auto& popup = Canvas().Add<game::RewardPopup>();
    popup.ImmediateHide();
    app.Step(0);
    bool doubled = false;
    // The first list holds the amounts before the grant, the second the grant itself. The counter
    // starts at 1240 coins and ends at 1240 + 1000 = 2240; hammers go from 7 to 37.
    popup.SetData(chest, {{GameItemType::Coin, 1240}, {GameItemType::Hammer, 7}},
                  {{GameItemType::Coin, 1000}, {GameItemType::Hint, 2}, {GameItemType::Hammer, 30}},
                  [&] { doubled = true; });
    EXPECT_EQ(popup.CoinView().CurrentValue(), 1240);
    // Three rewards use views 0 to 2, so the fourth, which exists already, must be switched off.
    EXPECT_FALSE(popup.ItemViews()[3]->IsActiveSelf());
    popup.AnimateShow();
    Seconds(1.5f);
    Shot("foundation_reward_chest.png");  // the chest in place, shaking open
    Seconds(2.4f);
    Shot("foundation_reward_popup.png");
    Seconds(4.3f);
    Shot("foundation_reward_popup_done.png");
    EXPECT_EQ(popup.CoinView().CurrentValue(), 2240);
    EXPECT_EQ(popup.HammerView().CurrentValue(), 37);
    // A scale of 1 means that the button has finished growing in.
    EXPECT_FLOAT_EQ(popup.ConfirmButton().GetScale().x, 1);
    EXPECT_TRUE(popup.DoubleButton().IsActiveSelf());
    // Doubling runs its action but leaves the popup open; closing is up to confirm.
    popup.DoubleButton().Click();
    EXPECT_TRUE(doubled);
    EXPECT_TRUE(popup.IsShow());
    bool confirmed = false;
    // The flag becomes true only if the popup is already hidden when the callback runs, which
    // fixes the order: hide first, then notify.
    popup.ConfirmClickedCallback.Connect(popup, [&] { confirmed = !popup.IsShow(); });
    popup.ConfirmButton().Click();
    EXPECT_TRUE(confirmed);
}

TEST_F(RewardViewsTest, WithoutADoubleActionOnlyConfirmAppears) {
    auto& chest = Canvas().Add<ui::Image>("ScreenChest", engine::Sprite::Emoji("🎁"), engine::Center({160, 160}));
    auto& popup = Canvas().Add<game::RewardPopup>();
    popup.ImmediateHide();
    // The empty first list leaves the counters out, and the missing last argument leaves the
    // double button out.
    popup.SetData(chest, {}, {{GameItemType::TimeFreeze, 1}});
    popup.AnimateShow();
    Seconds(6);
    EXPECT_FALSE(popup.DoubleButton().IsActiveSelf());
    EXPECT_FALSE(popup.CoinView().IsActiveSelf());  // no currency: no counters
    EXPECT_FLOAT_EQ(popup.ConfirmButton().GetScale().x, 1);

    // A second chest flies in as visibly as the first, closed again.
    popup.ConfirmButton().Click();
    Seconds(0.5f);
    popup.SetData(chest, {}, {{GameItemType::Hint, 1}});
    popup.AnimateShow();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(popup.ChestIcon().GetOpacity(), 1);
    EXPECT_EQ(popup.ChestIcon().GetSprite(), chest.GetSprite());
}

TEST_F(RewardViewsTest, AGrantOfFiveKindsShowsEveryKind) {
    // An unlock-all of the Christmas calendar merges five kinds of gift.
    auto& chest = Canvas().Add<ui::Image>("ScreenChest", engine::Sprite::Emoji("🎁"), engine::Center({160, 160}));
    auto& popup = Canvas().Add<game::RewardPopup>();
    popup.ImmediateHide();
    popup.SetData(chest, {},
                  {{GameItemType::Coin, 1010},
                   {GameItemType::Hint, 4},
                   {GameItemType::TimeFreeze, 4},
                   {GameItemType::Reveal, 3},
                   {GameItemType::Hammer, 8}});
    int shown = 0;
    for (auto* view : popup.ItemViews()) shown += view->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    // Guards the index below; the popup may hold more views than it shows.
    ASSERT_GE(popup.ItemViews().size(), 5u);
    // Views follow the order of the granted list, so the fifth one shows the 8 hammers.
    EXPECT_EQ(popup.ItemViews()[4]->GetText().GetText(), "8");
}

TEST_F(RewardViewsTest, PurchaseViewsGrowAndAreKept) {
    auto& popup = Canvas().Add<game::PurchaseSuccessPopup>();
    popup.ImmediateHide();
    // Three views are made ahead and five rewards follow, so SetData has to add two.
    popup.PrepareItemViews(3);
    popup.SetData({{GameItemType::Coin, 500}}, {{GameItemType::Coin, 2500},
                                                {GameItemType::Hint, 3},
                                                {GameItemType::TimeFreeze, 2},
                                                {GameItemType::Hammer, 40},
                                                {GameItemType::NoAds, 3, "+3 days"}});
    EXPECT_EQ(popup.ItemViews().size(), 5u);
    popup.AnimateShow();
    Seconds(2.5f);
    Shot("foundation_purchase_popup.png");
    Seconds(5);
    // Coins count from 500 to 3000. Hammers are missing from the first list, so they count from 0
    // to 40.
    EXPECT_EQ(popup.CoinView().CurrentValue(), 3000);
    EXPECT_EQ(popup.HammerView().CurrentValue(), 40);
    EXPECT_FLOAT_EQ(popup.OkButton().GetScale().x, 1);
    popup.SetData({}, {{GameItemType::Hint, 1}, {GameItemType::Reveal, 1}});
    // A smaller grant switches three views off and keeps them for reuse.
    EXPECT_EQ(popup.ItemViews().size(), 5u);
    int active = 0;
    for (auto* v : popup.ItemViews()) active += v->IsActiveSelf();
    EXPECT_EQ(active, 2);
}

TEST_F(RewardViewsTest, ANewGrantWhileTheCollectRunsKeepsItsCounterShown) {
    auto& popup = Canvas().Add<game::PurchaseSuccessPopup>();
    popup.ImmediateHide();
    popup.SetData({{GameItemType::Coin, 10}}, {{GameItemType::Coin, 100}});
    popup.AnimateShow();
    Seconds(1.5f);
    // Refilled mid-flight: the first grant's end must not fade the new counter out.
    popup.SetData({{GameItemType::Coin, 110}}, {{GameItemType::Coin, 200}});
    // The popup is shown again while its first collect is still running, so two runs overlap here.
    popup.AnimateShow();
    Seconds(1.5f);
    EXPECT_TRUE(popup.CoinView().IsActiveSelf());
    EXPECT_FLOAT_EQ(popup.CoinView().GetOpacity(), 1);
    Seconds(4);
    // 110 + 200 from the second grant; the first one would have ended at 110.
    EXPECT_EQ(popup.CoinView().CurrentValue(), 310);
    EXPECT_FLOAT_EQ(popup.CoinView().GetOpacity(), 0);  // faded out once its own collect ended
}

}  // namespace
