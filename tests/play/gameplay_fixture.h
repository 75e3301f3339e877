#pragma once
// The hub started and the real gameplay scene registered, at 1080 x 1920 with
// frames of 1/64 s: the menu's fixture with level play in place of its stand-in.
#include "engine/scene.h"
#include "hub/foundation/game_constants.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/menu_fixture.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_scene.h"
#include "play/gameplay_view_manager.h"
#include "play/views/timer_views.h"

namespace gameplaytest {

class GameplayTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        play::RegisterGameplayScene();
        StartHub();
        for (int i = 0; i < 64 * 5 && !hub->IsReady(); ++i) app.Step(1.f / 64);
        ASSERT_TRUE(hub->IsReady());
    }
    /// Enters main level `number` and runs until it takes moves (a timed
    /// level's offer is started through its button).
    play::GameplayManager& Start(int number) {
        hub->MainLevelManager().SetLevelNumber(number);
        hub->SwitchGameplayToMain();
        engine::scenes::Load(game::GameConstants::SceneNameGameplay);
        Seconds(0.1f);
        gm = dynamic_cast<play::GameplayManager*>(engine::scenes::Current()->Find("GameplayManager"));
        EXPECT_TRUE(gm);
        for (int i = 0; i < 64 * 10 && !gm->IsInputEnabled(); ++i) {
            auto& offer = gm->ViewManager().Timer.Offer();
            if (offer.IsShow() && !offer.GetShowHideTween().IsPlaying()) offer.StartButton().Click();
            app.Step(1.f / 64);
        }
        EXPECT_TRUE(gm->IsInputEnabled());
        return *gm;
    }

    play::GameplayManager* gm = nullptr;
};

}  // namespace gameplaytest
