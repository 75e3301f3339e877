#pragma once
// A headless frame loop with the hub and the menu scene shown at 1080 x 1920.
#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "hub/game_manager.h"
#include "menu/main_menu_scene.h"
#include "menu/shell/main_menu_manager.h"

namespace menutest {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        engine::assets::BuildIndex();
        app.Resize(1080, 1920);
        game::RegisterMainMenuScene();
        // The level play's scene: an empty stand-in that only records its load.
        engine::scenes::Register("GameplayScene", [] { return std::make_unique<engine::Scene>("GameplayScene"); });
    }
    void TearDown() override { engine::app::ResetGlobals(); }

    /// Creates the hub (as the boot does), then loads the menu.
    void StartHub() {
        hub = &engine::scenes::Persistent().Add<game::GameManager>();
        hub->EnsureStarted();
        app.Step(1.f / 64);
    }
    void OpenMenu() {
        if (!hub) StartHub();
        engine::scenes::Load("MainMenu");
        // The scene switch, its start-up, then the loading cover opening on it.
        Seconds(0.5f);
        menu = dynamic_cast<game::MainMenuManager*>(engine::scenes::Current()->GetCanvas().Find("MainMenu"));
        ASSERT_TRUE(menu);
    }
    /// Frames of 1/64 s, so sums of durations stay exact.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 64 + 0.5f); i < n; ++i) app.Step(1.f / 64);
    }
    void Click(ui::Button& b) {
        b.Click();
        app.Step(1.f / 64);
    }
    void Shot(const std::string& file) { EXPECT_TRUE(app.Screenshot(file)); }
    std::string SceneName() { return engine::scenes::Current() ? engine::scenes::Current()->GetName() : ""; }

    engine::App& app = engine::app::Get();
    game::GameManager* hub = nullptr;
    game::MainMenuManager* menu = nullptr;
};

}  // namespace menutest
