// Each mechanism answers its card once the player has set it up rightly: the
// keypad's digits, the switches or cut wires, and the clock's time.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "play/escape/mechanism_systems.h"

namespace {

using board::MechanismType;

class MechanismSystemsTest : public enginetest::EngineTest {
protected:
    template <class T>
    T& Make(MechanismType type, const char* answer) {
        auto made = play::MakeMechanism(type);
        auto* typed = dynamic_cast<T*>(made.get());
        EXPECT_NE(typed, nullptr);
        Canvas().Adopt(std::move(made));
        typed->Init(nullptr, answer, "right", "wrong");
        return *typed;
    }
};

TEST_F(MechanismSystemsTest, AnswersFollowWhatThePlayerSetUp) {
    OpenScene();
    auto& lock = Make<play::KeypadLockSystem>(MechanismType::DoorLockSystem, "2468");
    for (const char* d : {"2", "4", "6"}) lock.OnNumberButtonClick(d);
    EXPECT_FALSE(lock.CheckAnswer());
    lock.OnNumberButtonClick("8");
    EXPECT_TRUE(lock.CheckAnswer());

    auto& wires = Make<play::SwitchBoardSystem>(MechanismType::BombDisposalSystem, "25");
    wires.ToggleButton(1);
    EXPECT_FALSE(wires.CheckAnswer());
    wires.ToggleButton(4);
    EXPECT_TRUE(wires.CheckAnswer());
    wires.ToggleButton(0);  // one wire too many
    EXPECT_FALSE(wires.CheckAnswer());

    auto& clock = Make<play::ClockSystem>(MechanismType::ClockSystem, "3:15");
    clock.SetTime(15 * 60 + 15);  // the afternoon shows the same face
    EXPECT_TRUE(clock.CheckAnswer());
    clock.SetTime(3 * 60 + 20);
    EXPECT_FALSE(clock.CheckAnswer());
}

}  // namespace
