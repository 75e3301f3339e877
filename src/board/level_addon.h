#pragma once
// Level add-ons: behaviour that only some levels need (hidden views,
// tutorial spotlights, the board tutorial). The level forwards moments of
// play to each add-on in list order and asks them whether a card may be
// chosen and whether the toggle may switch.
#include "board/board_types.h"
#include "engine/node.h"

namespace play {
class GameplayManager;
}

namespace board {

class Level;
class Slot;

/// Base of every level add-on: every hook does nothing and both questions
/// answer yes. The first hook gives the controller (may be null in tests) and the level.
class BaseLevelAddon : public engine::Node {
public:
    explicit BaseLevelAddon(std::string name = "LevelAddon") : engine::Node(std::move(name)) {}
    virtual void OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level);
    virtual void OnLevelIntroStart(bool /*isProgressLoaded*/) {}
    virtual void OnLevelIntroEnd(bool /*isProgressLoaded*/) {}
    virtual bool CanSelectSlot(Slot&) { return true; }
    virtual void OnSlotOpenStart(Slot&) {}
    virtual void OnSlotOpenEnd(Slot&, SlotOpenType, bool /*isCorrect*/) {}
    virtual bool CanSwitchOpenMode(bool /*isOpenMode*/) { return true; }
    virtual void OnOpenModeSwitched(bool /*isOpenMode*/) {}
    virtual void OnFocusSlotViewStart(Slot&) {}
    virtual void OnFocusSlotViewHidden(Slot&) {}

protected:
    play::GameplayManager* _gpManager = nullptr;
    Level* _level = nullptr;  // the add-on is a child of its level
};

}  // namespace board
