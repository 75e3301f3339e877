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

}  // namespace
