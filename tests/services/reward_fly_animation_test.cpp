/*
 * Checks the effect that sends copies of a reward picture flying from a source image to a target
 * on the canvas. Spawn creates the copies and plays the explosion sound, and as frames pass each
 * copy bursts out, travels, lands with a sound and is removed. The target can be the resource
 * counter that the game's transactions interface supplies. The tests follow all this by counting
 * live copies, played sounds and log lines.
 */
#include "services/publisher/reward_fly_animation.h"

#include "engine/audio.h"
#include "engine/ui/image.h"
#include "sdk/tavo_game_interfaces.h"
#include "services_test_support.h"

namespace {

namespace fly = game::RewardFlyAnimation;

class RewardFlyTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        engine::assets::BuildIndex();
        // Sound counts are compared as totals, so each test has to start from zero.
        engine::audio::Reset();
        game::GlobalAudio::Reset();
        canvas.MarkAsRoot(nullptr);
        canvas.SetLayout(engine::At({0, 0}, {1080, 1920}));
    }
    void TearDown() override {
        canvas.UnmarkAsRoot();
        sdk::TavoGameInterfaces::Reset();
        ServicesTest::TearDown();
    }
    // Copies that are being destroyed can still hang in the tree, so they are left out of the
    // count.
    int Copies() {
        std::vector<ui::Image*> images;
        canvas.CollectAll(images);
        return static_cast<int>(std::count_if(
            images.begin(), images.end(), [](auto* i) { return i->GetName() == "RewardFly" && !i->IsDestroying(); }));
    }
    engine::Node canvas{"Canvas"};
    ui::Image& source =
        canvas.Add<ui::Image>("Chest", engine::Sprite::Named("emoji:\U0001F381"), engine::At({0, -300}, {160, 160}));
};

TEST_F(RewardFlyTest, AtMostTenCopiesFlyAndEachLandsWithASound) {
    int bursts = 0;
    // An amount of 25 is cut to 10 copies. The callback runs once for each copy, not once for the
    // whole flight.
    fly::Spawn(source, 25, canvas, "Coin", [&] { ++bursts; });
    EXPECT_EQ(Copies(), 10);
    EXPECT_EQ(engine::audio::LastPlayed(), "ResourceExplosion");
    Seconds(0.6f);
    EXPECT_EQ(bursts, 10);
    Seconds(2);
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(engine::audio::PlayedCount(), 11);  // one explosion, ten landings
    EXPECT_EQ(engine::audio::LastPlayed(), "ResourceLanded");
}

TEST_F(RewardFlyTest, NothingFliesForNoAmount) {
    fly::Spawn(source, 0, canvas, "Coin", {});
    EXPECT_EQ(Copies(), 0);
    // The explosion still plays for an amount of 0; only the copies and their landings are
    // missing.
    EXPECT_EQ(engine::audio::PlayedCount(), 1);
}

// A canvas scaled to nothing has no point to fly to: the effect stops, said in the log.
TEST_F(RewardFlyTest, AFoldedCanvasCancelsTheFlight) {
    canvas.SetScale(0);
    fly::Spawn(source, 5, canvas, "Coin", {});
    EXPECT_EQ(Copies(), 0);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](auto& line) {
        return line.find("Couldn't find target. Cancelling animation.") != std::string::npos;
    }));
}

/// A game whose coin counter sits on the right.
struct Transactions : sdk::ITavoTransactionsInterface {
    // Not owned: the canvas owns the counter, which has to outlive its use here.
    engine::Node* counter = nullptr;
    std::string TypeName() const override { return "Transactions"; }
    void Earn(const std::string&, int) override {}
    bool Spend(const std::string&, int) override { return true; }
    bool CanSpend(const std::string&, int) override { return true; }
    engine::Node* GetDisplayView(const std::string& id) override { return id == "Coin" ? counter : nullptr; }
};

TEST_F(RewardFlyTest, CopiesFlyToTheResourcesCounter) {
    auto& counter = canvas.Add<engine::Node>("Counter", engine::At({400, 800}, {200, 80}));
    auto transactions = std::make_shared<Transactions>();
    transactions->counter = &counter;
    sdk::TavoGameInterfaces::SetTransactionsInterface(transactions);
    fly::Spawn(source, 1, canvas, "Coin", {});
    std::vector<ui::Image*> images;
    canvas.CollectAll(images);
    // The newest copy is the last image collected. The reference turns false once the image is
    // gone, which lets the loop below end without touching a dead node.
    engine::Ref<ui::Image> copy = images.back();
    engine::Vec2 last;
    for (int frame = 0; frame < 120 && copy && !copy->IsDestroying(); ++frame) {
        // Noted before each frame, because after the arriving frame the copy may no longer exist.
        // The limit of 120 frames stops a flight that never lands.
        last = copy->GetLocalPosition();
        Frames(1);
    }
    EXPECT_NEAR(last.x, 400, 25);  // where it was when it arrived
    EXPECT_NEAR(last.y, 800, 25);
    EXPECT_EQ(Copies(), 0);
}

}  // namespace
