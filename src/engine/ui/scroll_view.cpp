// The scroll view: drag with inertia and elastic edges, wheel steps, and a
// normalised position. The offset is how far the content has moved from its
// start (the top, or the left), in the view's units.
#include <cmath>

#include "engine/input.h"
#include "engine/time.h"
#include "engine/tree.h"
#include "engine/ui/widgets.h"

namespace ui {

namespace {

constexpr float Deceleration = 0.135f;  // velocity kept after one second of coasting
constexpr float SpringSeconds = 0.12f;  // time constant of the pull back from an edge
constexpr float Elasticity = 0.5f;      // how much a drag past an edge still moves
constexpr float WheelStep = 1.5f;       // view units per wheel unit
constexpr float StopSpeed = 1;          // below this (units a second) inertia stops
constexpr float TapSlop = 24;           // travel (view units) that still counts as a tap

engine::Layout ContentLayout(ScrollView::Axis axis) {
    if (axis == ScrollView::Axis::Vertical) return {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}};
    return {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {100, 0}};
}

}  // namespace

ScrollView::ScrollView(std::string name, const engine::Layout& layout, Axis axis)
    : Node(std::move(name), layout), _content(Add<engine::Node>("Content", ContentLayout(axis))), _axis(axis) {
    SetTouchable(true);
    SetClipChildren(true);
}

namespace {

float Along(ScrollView::Axis axis, Vec2 v) { return axis == ScrollView::Axis::Vertical ? v.y : v.x; }

}  // namespace

// Offsets run from 0 to the content's overhang past the view.
static float MaxOffset(const ScrollView& view, const engine::Node& content, ScrollView::Axis axis) {
    return std::max(0.f, Along(axis, content.GetSize()) - Along(axis, view.GetSize()));
}

static float Offset(const engine::Node& content, ScrollView::Axis axis) {
    return axis == ScrollView::Axis::Vertical ? content.GetPosition().y : -content.GetPosition().x;
}

static void SetOffset(engine::Node& content, ScrollView::Axis axis, float offset) {
    content.SetPosition(axis == ScrollView::Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

float ScrollView::GetNormalizedPosition() const {
    const float max = MaxOffset(*this, _content, _axis);
    return max > 0 ? engine::math::Clamp01(Offset(_content, _axis) / max) : 0.f;
}

void ScrollView::SetNormalizedPosition(float t) {
    _velocity = 0;
    SetOffset(_content, _axis, engine::math::Clamp01(t) * MaxOffset(*this, _content, _axis));
    Scrolled.Emit(GetNormalizedPosition());
}

void ScrollView::ScrollTo(const engine::Node& child, float normalizedInView) {
    if (!child.IsDescendantOf(_content)) return;
    // Where the child's centre is below the content's start, in view units.
    const Vec2 inContent = _content.WorldToLocal(child.GetWorldRect().Center());
    const engine::Rect c = _content.GetLocalRect();
    const float fromStart = _axis == Axis::Vertical ? (c.y + c.h) - inContent.y : inContent.x - c.x;
    const float view = Along(_axis, GetSize());
    const float offset = fromStart - view * engine::math::Clamp01(normalizedInView);
    _velocity = 0;
    SetOffset(_content, _axis, engine::math::Clamp(offset, 0, MaxOffset(*this, _content, _axis)));
    Scrolled.Emit(GetNormalizedPosition());
}

void ScrollView::OnPointer(engine::PointerEvent& e) {
    using Kind = engine::PointerEvent::Kind;
    // Screen deltas to the view's units (the canvas may be scaled).
    const engine::Matrix toLocal = (engine::tree::ScreenFromWorld() * GetWorldMatrix()).Inverse();
    const float delta = Along(_axis, toLocal.ApplyVector(e.delta)) * (_axis == Axis::Vertical ? 1.f : -1.f);
    switch (e.kind) {
        case Kind::Down:
            _dragging = true;
            _velocity = 0;
            e.handled = true;
            break;
        case Kind::Drag: {
            if (!_dragging) _dragging = true;
            if (!_scrollEnabled) {
                e.handled = true;
                break;
            }
            _travel += std::fabs(delta);
            const float max = MaxOffset(*this, _content, _axis);
            float offset = Offset(_content, _axis);
            // Past an edge the content follows the finger only part of the way.
            float free = delta;
            if (delta < 0)
                free = std::max(delta, std::min(0.f, -offset));
            else if (delta > 0)
                free = std::min(delta, std::max(0.f, max - offset));
            offset += free + (delta - free) * Elasticity;
            SetOffset(_content, _axis, offset);
            const float dt = std::max(engine::time::UnscaledDeltaTime(), 1.f / 240);
            _velocity = engine::math::Lerp(_velocity, delta / dt, 0.6f);
            e.handled = true;
            Scrolled.Emit(GetNormalizedPosition());
            break;
        }
        case Kind::Up:
            // Up reaches the view even when a button inside took the press.
            _dragging = false;
            _releasedTravel = _travel;
            _travel = 0;
            break;
        case Kind::Scroll: {
            _velocity = 0;
            const float max = MaxOffset(*this, _content, _axis);
            SetOffset(_content, _axis, engine::math::Clamp(Offset(_content, _axis) - e.delta.y * WheelStep, 0, max));
            e.handled = true;
            Scrolled.Emit(GetNormalizedPosition());
            break;
        }
        default:
            break;
    }
}

void ScrollView::LateUpdate() {
    if (!_fitContent) return;
    // The far edge of the lowest (or rightmost) child, measured from the content's start.
    const engine::Rect c = _content.GetLocalRect();
    float extent = 0;
    for (const auto& child : _content.Children()) {
        if (!child->IsActiveSelf()) continue;
        const engine::Rect r = child->GetWorldRect();
        const Vec2 farCorner = _content.WorldToLocal(_axis == Axis::Vertical ? r.Min() : r.Max());
        extent = std::max(extent, _axis == Axis::Vertical ? (c.y + c.h) - farCorner.y : farCorner.x - c.x);
    }
    const Vec2 size = _content.GetSizeDelta();
    const Vec2 want = _axis == Axis::Vertical ? Vec2{size.x, extent} : Vec2{extent, size.y};
    if (!(want == size)) _content.SetSizeDelta(want);
}

void ScrollView::SetScrollEnabled(bool enabled) {
    _scrollEnabled = enabled;
    if (!enabled) _velocity = 0;
}

bool ScrollView::WasDragged() const { return std::max(_travel, _releasedTravel) > TapSlop; }

void ScrollView::Update(float dt) {
    if (_dragging || dt <= 0) return;
    const float max = MaxOffset(*this, _content, _axis);
    float offset = Offset(_content, _axis);
    const float before = offset;
    if (offset < 0 || offset > max) {
        // Elastic edge: ease back to the nearest end.
        const float edge = offset < 0 ? 0 : max;
        offset = edge + (offset - edge) * std::exp(-dt / SpringSeconds);
        if (std::fabs(offset - edge) < 0.5f) offset = edge;
        _velocity = 0;
    } else if (_velocity != 0) {
        offset += _velocity * dt;
        _velocity *= std::pow(Deceleration, dt);
        if (std::fabs(_velocity) < StopSpeed) _velocity = 0;
    }
    if (offset != before) {
        SetOffset(_content, _axis, offset);
        Scrolled.Emit(GetNormalizedPosition());
    }
}

}  // namespace ui
