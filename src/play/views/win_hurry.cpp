#include "play/views/win_hurry.h"

#include "engine/input.h"
#include "engine/time.h"

namespace play {

WinHurry::WinHurry() : Node("WinHurry", engine::Fill()) {
    SetTouchable(true);
    SetActive(false);
}

WinHurry::~WinHurry() {
    // Torn down mid-hurry (the scene left): the game gets its pace back.
    if (_hurrying) engine::time::SetTimeScale(_pace);
}

void WinHurry::Begin() {
    SetActive(true);
    SetAsLastSibling();
}

void WinHurry::End() {
    if (_hurrying) engine::time::SetTimeScale(_pace);
    _hurrying = false;
    SetActive(false);
}

void WinHurry::Hurry() {
    if (_hurrying) return;
    _hurrying = true;
    _pace = engine::time::GetTimeScale();
    engine::time::SetTimeScale(_pace * Speed);
    Hurried.Emit();
}

void WinHurry::OnPointer(engine::PointerEvent& event) {
    event.handled = true;  // nothing under it is touched meanwhile
    if (event.kind == engine::PointerEvent::Kind::Down) Hurry();
}

}  // namespace play
