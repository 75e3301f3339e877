#pragma once
// Turns fingers on the board into level-play events: a press on a card, a
// tap (click), a long press (hold), an abandoned press, a one-finger pan and
// a two-finger pinch. It knows no rules; the controller decides.
#include <optional>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/signal.h"

namespace board {
class Slot;
}

namespace play {

/// Reads the touches every frame while enabled. A card is pressed only when
/// it is the only touchable thing under the finger, so a button over the
/// board never presses the card beneath it.
class GameplayInputManager : public engine::Node {
public:
    GameplayInputManager() : Node("GameplayInputManager") {}

    /// Disabling ends a touch in progress as a release does (a press that
    /// qualifies is reported as a click) and forgets a pinch.
    void SetInputEnabled(bool value);
    bool IsInputEnabled() const { return _isInputEnabled; }
    bool IsSingleInputActive() const { return _inputPos.has_value(); }
    /// Lets go of the pressed card without a click: reports its abort and forgets it.
    void AbortPressedSlot();
    void Update(float dt) override;

    float MoveThreshold = 0.03f, HoldWaitDuration = 0.5f;

    engine::Signal<board::Slot&> SlotPressActiveCallback;
    engine::Signal<board::Slot*> SlotPressAbortCallback;
    engine::Signal<board::Slot&> ClickSlotCallback;
    engine::Signal<board::Slot&> HoldSlotCallback;
    /// A request to close an opened card again; the touch path never raises it.
    engine::Signal<board::Slot*> RecloseSlotCallback;
    engine::Signal<engine::Vec2> PanCallback;
    engine::Signal<float> ZoomCallback;

private:
    void StartSingleInput(engine::Vec2 point);
    void HandleSingleInputMove(engine::Vec2 point, float dt);
    void StopSingleInput();
    board::Slot* GetSlot(engine::Vec2 point);
    bool IsInputOverNonSlotUI(engine::Vec2 point);

    bool _isInputEnabled = false;
    std::optional<engine::Vec2> _inputPos, _startPos;
    bool _isMoveThresholdExceeded = false;
    bool _isZooming = false;
    bool _pinched = false;
    engine::Ref<board::Slot> _pressedSlot;
    float _holdTick = 0;
};

}  // namespace play
