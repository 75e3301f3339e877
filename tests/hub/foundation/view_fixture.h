#pragma once
// A headless frame loop with a shown 1080 x 1920 scene, for the foundation's views.
#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/scene.h"
#include "engine/text.h"

namespace viewtest {

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        app.Resize(1080, 1920);
        engine::scenes::Register("Views", [] { return std::make_unique<engine::Scene>("Views"); });
        engine::scenes::Load("Views");
        app.Step(0);
    }
    void TearDown() override { engine::app::ResetGlobals(); }
    engine::Node& Canvas() { return engine::scenes::Current()->GetCanvas(); }
    /// Frames of 1/64 s, so sums of durations stay exact.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 64 + 0.5f); i < n; ++i) app.Step(1.f / 64);
    }
    void Shot(const std::string& file) { EXPECT_TRUE(app.Screenshot(file)); }
    engine::App& app = engine::app::Get();
};

}  // namespace viewtest
