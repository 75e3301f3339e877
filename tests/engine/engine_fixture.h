#pragma once
// A headless frame loop and a shown scene for engine tests, and a test that
// keeps the log lines it causes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    engine::App& app = engine::app::Get();
    /// The scene goes before the fixture's members that its nodes may write to.
    void TearDown() override { engine::app::ResetGlobals(); }

    /// Frames of `dt` seconds (binary fractions keep the sums exact).
    void Step(int frames = 1, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) app.Step(dt);
    }
    /// Shows an empty scene (a 540 x 960 screen, so 2 canvas pixels a screen pixel).
    engine::Scene& OpenScene() {
        engine::scenes::Register("Test", [] { return std::make_unique<engine::Scene>("Test"); });
        engine::scenes::Load("Test");
        app.Step(0);
        return *engine::scenes::Current();
    }
    engine::Node& Canvas() { return engine::scenes::Current()->GetCanvas(); }
};

/// Keeps every log line written while a test runs, in `lines`. A fixture
/// that derives from it and overrides SetUp or TearDown calls them.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetHook([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { engine::log::SetHook({}); }
    std::vector<std::string> lines;
};

/// A node that writes its hooks into a shared journal.
class Journal : public engine::Node {
public:
    Journal(std::string name, std::vector<std::string>& log, const engine::Layout& layout = {})
        : Node(std::move(name), layout), _log(log) {}
    void OnCreated() override { Note("created"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstEnable() override { Note("first"); }
    void Update(float) override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnApplicationPause(bool p) override { Note(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const char* what) { _log.push_back(GetName() + ":" + what); }
    std::vector<std::string>& _log;
};

}  // namespace enginetest
