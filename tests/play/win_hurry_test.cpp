// The win's hurry: a tap speeds the flourish on, and the game's pace always
// comes back, however the screen ends.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/input.h"
#include "engine/time.h"
#include "play/views/win_hurry.h"

namespace {

class WinHurryTest : public enginetest::EngineTest {};

TEST_F(WinHurryTest, ATapHurriesUntilItEndsOrGoes) {
    OpenScene();
    engine::PointerEvent down;
    down.kind = engine::PointerEvent::Kind::Down;
    {
        auto hurry = std::make_unique<play::WinHurry>();
        hurry->Begin();
        EXPECT_TRUE(hurry->IsCatching());
        hurry->OnPointer(down);
        hurry->OnPointer(down);  // a second tap does not hurry it further
        EXPECT_FLOAT_EQ(engine::time::GetTimeScale(), play::WinHurry::Speed);
        hurry->End();
        EXPECT_FLOAT_EQ(engine::time::GetTimeScale(), 1.f);
        EXPECT_FALSE(hurry->IsCatching());
        // A screen torn down mid-hurry gives the game its pace back.
        hurry->Begin();
        hurry->OnPointer(down);
    }
    EXPECT_FLOAT_EQ(engine::time::GetTimeScale(), 1.f);
}

}  // namespace
