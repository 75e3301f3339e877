// Toggle and slider: small controls drawn from engine shapes.
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/tree.h"
#include "engine/ui/widgets.h"

namespace ui {

namespace {

constexpr Color TrackOff{0.62f, 0.64f, 0.70f, 1};
constexpr Color TrackOn{0.25f, 0.73f, 0.33f, 1};
constexpr Color Knob{1, 1, 1, 1};
constexpr Color KnobShadow{0, 0, 0, 0.18f};
// Time for a full slide: a frame of 0.03 s moves the knob by a quarter of its way.
constexpr float ToggleSeconds = 0.12f;

Vec2 ScreenToLocal(const engine::Node& node, Vec2 screen) {
    // The product maps local to screen, so its inverse brings a pointer position back into the
    // node's own units.
    return (engine::tree::ScreenFromWorld() * node.GetWorldMatrix()).Inverse().Apply(screen);
}

}  // namespace

Toggle::Toggle(std::string name, const engine::Layout& layout, bool on)
    : Node(std::move(name), layout), _on(on), _knob(on ? 1.f : 0.f) {
    SetTouchable(true);
}

// The state changes at once, while the knob catches up in Update; a toggle that is not live jumps
// straight to its end position. Setting the current value again emits nothing, even with notify.
void Toggle::SetOn(bool on, bool notify) {
    if (on == _on) return;
    _on = on;
    if (!IsLive()) _knob = on ? 1.f : 0.f;
    if (notify) Changed.Emit(on);
}

void Toggle::OnPointer(engine::PointerEvent& e) {
    if (e.kind != engine::PointerEvent::Kind::Click || !IsInteractableInTree()) return;
    e.handled = true;
    SetOn(!_on, true);
}

void Toggle::Update(float dt) {
    const float target = _on ? 1.f : 0.f;
    if (_knob == target) return;
    const float step = dt / ToggleSeconds;
    // Clamping to the target prevents overshoot and lets the exact comparison above end the
    // animation.
    _knob = target > _knob ? std::min(target, _knob + step) : std::max(target, _knob - step);
}

void Toggle::Draw(engine::DrawList& list) const {
    const engine::Rect r = GetLocalRect();
    const float radius = r.h * 0.5f;
    Color track = Color::Lerp(TrackOff, TrackOn, _knob);
    if (!IsInteractableInTree()) track = track.WithAlpha(0.5f);
    list.FillRoundRect(r, radius, track);
    const float inset = r.h * 0.1f, knobRadius = radius - inset;
    // The knob's centre stays half a height away from either end: on a 100 by 40 toggle it runs
    // from 20 to 80.
    const float x = engine::math::Lerp(r.x + radius, r.x + r.w - radius, _knob);
    list.FillCircle({x, r.y + radius - 3}, knobRadius, KnobShadow);
    list.FillCircle({x, r.y + radius}, knobRadius, Knob);
}

Slider::Slider(std::string name, const engine::Layout& layout, float min, float max)
    : Node(std::move(name), layout), _min(min), _max(max), _value(min) {
    SetTouchable(true);
}

void Slider::SetValue(float v, bool notify) {
    // A reversed range collapses to the minimum. Comparing after the clamp means that dragging on
    // beyond an end does not emit again.
    v = _max >= _min ? engine::math::Clamp(v, _min, _max) : _min;
    if (v == _value) return;
    _value = v;
    if (notify) Changed.Emit(v);
}

// An empty range reports 0 instead of dividing by zero.
float Slider::GetNormalized() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.f; }

void Slider::OnPointer(engine::PointerEvent& e) {
    using Kind = engine::PointerEvent::Kind;
    if ((e.kind != Kind::Down && e.kind != Kind::Drag) || !IsInteractableInTree()) return;
    e.handled = true;
    const engine::Rect r = GetLocalRect();
    const float knob = r.h * 0.5f;
    // Uses the same knob travel as Draw, so the knob lands under the pointer. At 200 by 40 the
    // travel is 20 to 180, and a press at 100 gives 0.5.
    const float t = engine::math::InverseLerp(r.x + knob, r.x + r.w - knob, ScreenToLocal(*this, e.screen).x);
    SetValue(engine::math::Lerp(_min, _max, engine::math::Clamp01(t)), true);
}

void Slider::Draw(engine::DrawList& list) const {
    const engine::Rect r = GetLocalRect();
    const float knob = r.h * 0.5f, track = r.h * 0.36f;
    // The bar reaches half its thickness past both knob end positions, which centres its round
    // caps there.
    const engine::Rect bar{r.x + knob - track * 0.5f, r.y + knob - track * 0.5f, r.w - 2 * knob + track, track};
    list.FillRoundRect(bar, track * 0.5f, TrackOff);
    const float x = engine::math::Lerp(r.x + knob, r.x + r.w - knob, GetNormalized());
    // At the minimum this is still one track thickness wide, enough for both round caps.
    list.FillRoundRect({bar.x, bar.y, x - bar.x + track * 0.5f, track}, track * 0.5f, TrackOn);
    list.FillCircle({x, r.y + knob - 3}, knob * 0.9f, KnobShadow);
    list.FillCircle({x, r.y + knob}, knob * 0.9f, Knob);
}

}  // namespace ui
