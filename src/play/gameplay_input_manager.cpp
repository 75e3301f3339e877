/*
 * Update reads the frame's touches and sorts them into a pinch or a single touch. A single touch
 * runs through StartSingleInput, HandleSingleInputMove and StopSingleInput, and _inputPos holds a
 * value only while it lasts. A press ends as a click, a hold or an abort, and once the finger has
 * moved far enough the touch pans.
 */
#include "play/gameplay_input_manager.h"

#include <cmath>
#include <vector>

#include "board/slot.h"
#include "engine/input.h"

namespace play {

void GameplayInputManager::SetInputEnabled(bool value) {
    _isInputEnabled = value;
    if (!value) {
        if (_inputPos) StopSingleInput();
        _isZooming = false;
    }
}

void GameplayInputManager::AbortPressedSlot() {
    // The signal fires even when no card is pressed, so listeners must accept null.
    board::Slot* slot = _pressedSlot.Get();
    _pressedSlot = {};
    SlotPressAbortCallback.Emit(slot);
}

void GameplayInputManager::Update(float dt) {
    if (!_isInputEnabled) return;
    const auto& touches = engine::input::Touches();
    std::vector<const engine::Touch*> down;
    for (const auto& t : touches)
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Cancelled) down.push_back(&t);

    if (down.size() == 2) {
        const engine::Vec2 a = down[0]->position, b = down[1]->position;
        const engine::Vec2 pa = a - down[0]->deltaPosition, pb = b - down[1]->deltaPosition;
        const float prev = std::hypot(pa.x - pb.x, pa.y - pb.y), curr = std::hypot(a.x - b.x, a.y - b.y);
        // Fingers spreading from 100 to 120 px apart emit -20; closing them emits a positive
        // value.
        ZoomCallback.Emit(prev - curr);
        _isZooming = true;
        _pinched = true;
        // Empties the pressed card before StopSingleInput, which then has nothing to report.
        AbortPressedSlot();
        StopSingleInput();
    }
    // Counts ended touches too, so the frame in which the finger lifts still reaches
    // StopSingleInput.
    if (touches.size() == 1) {
        const engine::Touch& t = touches[0];
        const bool ended = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled;
        if (_inputPos) {
            if (ended)
                StopSingleInput();
            else if (t.phase != engine::TouchPhase::Began)
                HandleSingleInputMove(t.position, dt);
        } else if (!_isZooming && !ended) {
            StartSingleInput(t.position);
        }
    }
    // Until every finger is up, one left over from a pinch cannot start a press or a pan.
    if (_isZooming && down.empty()) _isZooming = false;
}

void GameplayInputManager::StartSingleInput(engine::Vec2 point) {
    _inputPos = _startPos = point;
    _isMoveThresholdExceeded = false;
    _pinched = false;
    _pressedSlot = GetSlot(point);
    _holdTick = 0;
    if (board::Slot* slot = _pressedSlot.Get()) SlotPressActiveCallback.Emit(*slot);
}

void GameplayInputManager::HandleSingleInputMove(engine::Vec2 point, float dt) {
    if (IsInputOverNonSlotUI(point)) return;
    if (_isMoveThresholdExceeded) {
        PanCallback.Emit(point - *_inputPos);
        _inputPos = point;
        return;
    }
    if (board::Slot* slot = _pressedSlot.Get()) {
        _holdTick += dt;
        if (_holdTick >= HoldWaitDuration) {
            HoldSlotCallback.Emit(*slot);
            // Must come before StopSingleInput, which would report a card still pressed as a click
            // after its hold.
            AbortPressedSlot();
            StopSingleInput();
            return;
        }
    }
    const engine::Vec2 screen = engine::input::ScreenSize();
    // Travel is a fraction of each screen side: at 0.03 on a 1000 by 2000 screen, about 30 px
    // sideways or 60 px upwards.
    const float tx = screen.x > 0 ? (point.x - _startPos->x) / screen.x : 0;
    const float ty = screen.y > 0 ? (point.y - _startPos->y) / screen.y : 0;
    if (std::hypot(tx, ty) >= MoveThreshold) {
        _isMoveThresholdExceeded = true;
        // Panning starts from here, so the board does not jump by the distance already travelled.
        _inputPos = point;
        AbortPressedSlot();
    }
}

void GameplayInputManager::StopSingleInput() {
    if (board::Slot* slot = _pressedSlot.Get()) {
        // Cleared before the signal, so a handler that disables input, and so re-enters here,
        // cannot report the card twice.
        _pressedSlot = {};
        if (_isMoveThresholdExceeded || _pinched)
            SlotPressAbortCallback.Emit(slot);
        else
            ClickSlotCallback.Emit(*slot);
    }
    _pressedSlot = {};
    _inputPos.reset();
    _startPos.reset();
    _isMoveThresholdExceeded = false;
}

board::Slot* GameplayInputManager::GetSlot(engine::Vec2 point) {
    const std::vector<engine::Node*> hits = engine::input::RaycastAll(point);
    // Any second hit, even another card, means no press.
    if (hits.size() != 1) return nullptr;
    return board::Slot::GetFromRaycast(hits[0]);
}

bool GameplayInputManager::IsInputOverNonSlotUI(engine::Vec2 point) {
    for (engine::Node* hit : engine::input::RaycastAll(point))
        if (!board::Slot::GetFromRaycast(hit)) return true;
    return false;
}

}  // namespace play
