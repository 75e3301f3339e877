#pragma once
// The hub started and the real gameplay scene registered, at 1080 x 1920 with
// frames of 1/64 s: the menu's fixture with level play in place of its stand-in.
#include "menu/menu_fixture.h"
#include "play/gameplay_scene.h"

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
};

}  // namespace gameplaytest
