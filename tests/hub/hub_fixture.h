/*
 * Gives each hub test its own engine state, with time that moves only when the test calls Step.
 * The memory file system goes in before the preferences load, so they start empty, and TearDown
 * resets the engine's globals for the next test.
 */
#pragma once
// A headless frame loop with the shipped content, files in memory, and the hub.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "hub/boot/game_initer.h"
#include "hub/game_manager.h"

namespace hubtest {

class HubTest : public ::testing::Test {
protected:
    engine::App& app = engine::app::Get();
    void SetUp() override {
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::prefs::Load();
    }
    void TearDown() override { engine::app::ResetGlobals(); }
    void Step(int frames = 1, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) app.Step(dt);
    }
    // The first call creates the hub, so anything it should find at start-up has to be stored
    // before.
    game::GameManager& Hub() { return game::FindOrCreateGameManager(); }
};

}  // namespace hubtest
