// The level play as the live-ops purchases' source of mission data: a
// purchase made during a level names it, and one made after the gameplay
// scene has gone asks nobody.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "hub/foundation/game_constants.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "play/gameplay_fixture.h"
#include "play/gameplay_manager.h"
#include "services/liveops_event_adapter_override.h"

namespace {

class GameplayMissionDataTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::scenes::Register("Elsewhere", [] { return std::make_unique<engine::Scene>("Elsewhere"); });
    }
};

TEST_F(GameplayMissionDataTest, PurchasesDuringALevelNameItAndNoneAfterTheSceneHasGone) {
    game::LiveOpsEventAdapterOverride* adapter = hub->LOEventAdapter();
    ASSERT_TRUE(adapter);
    EXPECT_EQ(adapter->AddiProvider(), nullptr);

    hub->MainLevelManager().SetLevelNumber(12);
    hub->SwitchGameplayToMain();
    engine::scenes::Load(game::GameConstants::SceneNameGameplay);
    Seconds(0.5f);
    auto* gm = dynamic_cast<play::GameplayManager*>(engine::scenes::Current()->Find("GameplayManager"));
    ASSERT_TRUE(gm);
    ASSERT_EQ(adapter->AddiProvider(), gm);
    engine::Json extra = engine::Json::Object();
    adapter->AddiProvider()->FillAddiMissionData(extra, {});
    EXPECT_EQ(extra["mission_data"]["mission_id"].AsString(), "12");
    EXPECT_EQ(extra["mission_data"]["mission_type"].AsString(), "main");

    engine::scenes::Load("Elsewhere");
    Seconds(0.2f);
    EXPECT_EQ(adapter->AddiProvider(), nullptr) << "the gone screen must not be asked";
}

}  // namespace
