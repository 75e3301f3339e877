/*
 * Runs the linked GoogleTest suites with a listener that resets the engine's globals around each
 * test; GoogleTest takes ownership of the listener and deletes it.
 */
#include <gtest/gtest.h>

#include "engine/app.h"

namespace {
/// Every test starts from the engine's initial state.
class ResetEnvironment : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::app::ResetGlobals(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::app::ResetGlobals(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEnvironment);
    return RUN_ALL_TESTS();
}
