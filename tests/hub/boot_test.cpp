// The boot scene: where a fresh install and a returning player go, and that
// the target scene replaces the title only once the hub is ready and the
// loading animation has played out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs.h"
#include "engine/scene.h"
#include "hub/boot/boot_scene.h"
#include "hub/foundation/game_constants.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub_fixture.h"
#include "sdk/network.h"

namespace {

class BootTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        game::GameManager::MenuIsFirstTime = true;
        game::RegisterBootScene();
        // Empty stand-ins: the boot only needs the targets to exist.
        for (const char* name : {game::GameConstants::SceneNameMainMenu, game::GameConstants::SceneNameGameplay})
            engine::scenes::Register(name, [name] { return std::make_unique<engine::Scene>(name); });
    }
    /// Steps until the boot has handed over; the frames it took, or -1.
    int BootAndWait(int maxFrames) {
        engine::scenes::Load("Boot");
        for (int frame = 0; frame < maxFrames; ++frame) {
            Step();
            engine::Scene* scene = engine::scenes::Current();
            if (scene && scene->GetName() != "Boot") return frame;
        }
        return -1;
    }
};

TEST_F(BootTest, AFreshInstallGoesStraightIntoALevel) {
    int frames = BootAndWait(200);
    ASSERT_GE(frames, 0);
    EXPECT_EQ(engine::scenes::Current()->GetName(), game::GameConstants::SceneNameGameplay);
    EXPECT_FALSE(game::GameManager::MenuIsFirstTime);
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    EXPECT_TRUE(game::GameManager::Instance()->IsReady());
    // The title stays at least the one-second pause after readiness (8 frames of 0.125 s).
    EXPECT_GE(frames, 8);
}

TEST_F(BootTest, AReturningPlayerGoesToTheMenu) {
    engine::prefs::SetInt(game::GameMainLevelManager::PrefKeyLevelNumber, 2);
    ASSERT_GE(BootAndWait(200), 0);
    EXPECT_EQ(engine::scenes::Current()->GetName(), game::GameConstants::SceneNameMainMenu);
    EXPECT_TRUE(game::GameManager::MenuIsFirstTime);
}

// A scene started on its own makes the hub once; a second boot object finds it.
TEST_F(BootTest, TheLighterBootMakesTheHubOnlyWhenThereIsNone) {
    ASSERT_EQ(game::GameManager::Instance(), nullptr);
    engine::scenes::Register("Alone", [] {
        auto scene = std::make_unique<engine::Scene>("Alone");
        scene->Add<game::TavoBootScript>();
        return scene;
    });
    engine::scenes::Load("Alone");
    Step(2);
    game::GameManager* hub = game::GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    engine::scenes::Load("Alone");
    Step(2);
    EXPECT_EQ(game::GameManager::Instance(), hub);
}

TEST(GameInternetChecker, SaysNoConnectionOnlyOfflineWithAdvertsOnInACheckedMode) {
    using Mode = game::GameplayMode;
    game::GameInternetChecker checker({Mode::Main});
    sdk::network::SetOnline(false);
    EXPECT_TRUE(checker.IsShowNoConnection(Mode::Main)) << "no ad-free state known: adverts count as on";
    EXPECT_FALSE(checker.IsShowNoConnection(Mode::Story)) << "a mode it does not check";
    bool adFree = false;
    checker.Initialize([&] { return std::pair<bool, int64_t>{adFree, 0}; });
    EXPECT_TRUE(checker.IsShowNoConnection(Mode::Main));
    adFree = true;
    EXPECT_FALSE(checker.IsShowNoConnection(Mode::Main));
    adFree = false;
    sdk::network::SetOnline(true);
    EXPECT_FALSE(checker.IsShowNoConnection(Mode::Main));
}

}  // namespace
