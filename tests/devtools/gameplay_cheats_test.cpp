// The level play's cheat keys and the clock keys: what each key does in a
// debug run, and that a release run has none of them.
#include <gtest/gtest.h>

#include "board/level_card.h"
#include "devtools/debug_tools.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "hub/main_level/game_main_level_manager.h"
#include "play/debug/gameplay_cheats.h"
#include "play/gameplay_fixture.h"

namespace {

// Sets the debug flag, builds the gameplay fixture, then installs the debug tools, in that order.
// The tests send keys through the engine's input queue and step frames, so a cheat is reached the
// way a real key press reaches it.
class GameplayCheatTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        engine::app::SetDebug(debug);
        GameplayTest::SetUp();
        game::InstallDebugTools();
    }
    // Each key goes down for one frame and up for the next, so pressing the same key twice counts
    // as two presses. Alt goes down before the key and comes up after it, so it is already held
    // when the key is seen.
    void Press(engine::Key key, bool alt = false) {
        if (alt) engine::input::PushKey(engine::Key::LeftAlt, true);
        engine::input::PushKey(key, true);
        app.Step(1.f / 64);
        engine::input::PushKey(key, false);
        if (alt) engine::input::PushKey(engine::Key::LeftAlt, false);
        app.Step(1.f / 64);
    }
    // SetUp reads this, so a derived class has to change it in its constructor; by the time a test
    // body runs it is too late.
    bool debug = true;
};

TEST_F(GameplayCheatTest, WOpensEveryClosedCardAndWinsTheLevel) {
    board::LevelCard* level = Start(3).CurrentLevel();
    ASSERT_TRUE(level);
    // With no closed card at the start, the checks below would pass without the key doing
    // anything.
    ASSERT_FALSE(level->GetClosedSlots().empty());
    Press(engine::Key::W);
    // The cards open over time, so the wait grows with the level: a tenth of a second per slot and
    // one second to spare. Twelve slots would give 2.2 seconds.
    Seconds(0.1f * static_cast<float>(level->GetSlots().size()) + 1);
    EXPECT_TRUE(level->GetClosedSlots().empty());
    EXPECT_TRUE(level->IsWin());
    Press(engine::Key::W);  // nothing left to open
    Seconds(0.5f);
}

TEST_F(GameplayCheatTest, LLosesAndNAndPMoveTheLevelNumber) {
    board::LevelCard* level = Start(4).CurrentLevel();
    ASSERT_TRUE(level);
    Press(engine::Key::L);
    EXPECT_EQ(level->CompleteStatus, game::LevelCompleteStatus::Fail);

    // The level above has failed, so the number keys are tried on a fresh start.
    Start(4);
    Press(engine::Key::N);
    Seconds(2);
    // The stored number and the running scene are separate; both have to reach 5, which shows that
    // the next level was also opened.
    EXPECT_EQ(hub->MainLevelManager().LevelNumber(), 5);
    EXPECT_EQ(gm->LevelNumber(), 5);
    Press(engine::Key::P);
    Seconds(2);
    EXPECT_EQ(hub->MainLevelManager().LevelNumber(), 4);
}

TEST_F(GameplayCheatTest, TimerButtonAddsTenSeconds) {
    // Set before Start, so that the level is created under this timer mode.
    hub->MainLevelManager().SetTimerMode(game::GameplayTimerMode::All);
    board::LevelCard* level = Start(9).CurrentLevel();
    ASSERT_TRUE(level);
    // The cast gives null both when the node is missing and when it is no button, so one assertion
    // covers both.
    auto* button = dynamic_cast<ui::Button*>(engine::scenes::Current()->Find("AddTimerTick"));
    ASSERT_TRUE(button);
    const float before = level->TimerTick();
    button->Click();
    // No frame runs between the two readings, so the countdown takes nothing off the ten seconds.
    EXPECT_FLOAT_EQ(level->TimerTick(), before + 10);
}

TEST_F(GameplayCheatTest, DMovesTheGameClockBySeconds) {
    Press(engine::Key::D);
    Press(engine::Key::D);
    EXPECT_EQ(hub->DebugSecondAdd(), 2);
    // With Alt held the same key goes back a second: 2 - 1 = 1.
    Press(engine::Key::D, true);
    EXPECT_EQ(hub->DebugSecondAdd(), 1);
}

TEST_F(GameplayCheatTest, SpaceShowsAFingerThatFollowsThePointer) {
    OpenMenu();
    // The cursor is looked up in the persistent scene, not in the menu's own.
    auto* cursor = dynamic_cast<game::FingerCursor*>(engine::scenes::Persistent().Find("FingerCursor"));
    ASSERT_TRUE(cursor);
    engine::Node* finger = cursor->Find("Finger");
    ASSERT_TRUE(finger);
    EXPECT_FALSE(finger->IsActiveSelf());
    Press(engine::Key::Space);
    EXPECT_TRUE(cursor->IsCursorEnabled());
    EXPECT_TRUE(finger->IsActiveSelf());
    engine::input::PushTouchDown(0, {300, 400});
    app.Step(1.f / 64);
    // The touch is given in screen coordinates and the finger is placed in canvas units, so the
    // point is converted before comparing.
    const engine::Vec2 expected = engine::scenes::Current()->GetCanvas().ScreenToCanvas({300, 400});
    EXPECT_NEAR(finger->GetPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(finger->GetPosition().y, expected.y, 0.5f);
    // Lifts the touch so that none is still down when the finger is switched off.
    engine::input::PushTouchUp(0, {300, 400});
    app.Step(1.f / 64);
    Press(engine::Key::Space);
    EXPECT_FALSE(finger->IsActiveSelf());
}

class ReleaseCheatTest : public GameplayCheatTest {
protected:
    // Runs before SetUp, so the whole set-up, the call that installs the tools included, happens
    // with debug off.
    ReleaseCheatTest() { debug = false; }
};

TEST_F(ReleaseCheatTest, NoKeyDoesAnything) {
    board::LevelCard* level = Start(3).CurrentLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(engine::scenes::Current()->Find("GameplayCheat"), nullptr);
    EXPECT_EQ(engine::scenes::Persistent().Find("DebugTools"), nullptr);
    EXPECT_EQ(engine::scenes::Current()->Find("AddTimerTick"), nullptr);
    // Counted before the keys are pressed, since the level may open with some cards already
    // showing.
    const size_t closed = level->GetClosedSlots().size();
    for (engine::Key key : {engine::Key::W, engine::Key::L, engine::Key::D, engine::Key::F1}) Press(key);
    Seconds(1);
    EXPECT_EQ(level->GetClosedSlots().size(), closed);
    EXPECT_EQ(level->CompleteStatus, game::LevelCompleteStatus::None);
    EXPECT_EQ(hub->DebugSecondAdd(), 0);
}

// A line feed, a carriage return and the pair of them all end a line. Blank lines give no empty
// id, so a text made only of line ends gives an empty list.
TEST(GameplayRecordPlayer, LineEndsOfEveryKindGiveTheSameIds) {
    const std::vector<std::string> ids{"S0-1", "S1-0", "S2-2"};
    EXPECT_EQ(play::GameplayRecordPlayer::SplitIds("S0-1\nS1-0\nS2-2"), ids);
    EXPECT_EQ(play::GameplayRecordPlayer::SplitIds("S0-1\r\nS1-0\r\n\r\nS2-2\r\n"), ids);
    EXPECT_EQ(play::GameplayRecordPlayer::SplitIds("\n\nS0-1\rS1-0\n\nS2-2\n"), ids);
    EXPECT_TRUE(play::GameplayRecordPlayer::SplitIds("\r\n\n").empty());
}

}  // namespace
