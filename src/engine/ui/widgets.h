#pragma once
// The rest of the widget kit.
#include <functional>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/ui/button.h"

namespace ui {

/// On/off switch (settings). Reports the new value.
class Toggle : public engine::Node {
public:
    Toggle(std::string name, const engine::Layout& layout, bool on = false);
    void SetOn(bool on, bool notify = false);
    bool IsOn() const { return _on; }
    engine::Signal<bool> Changed;
    void OnPointer(engine::PointerEvent& e) override;
    void Update(float dt) override;
    void Draw(engine::DrawList& list) const override;

private:
    bool _on;
    float _knob = 0;
};

/// Horizontal slider 0..1 (or min..max).
class Slider : public engine::Node {
public:
    Slider(std::string name, const engine::Layout& layout, float min = 0, float max = 1);
    void SetValue(float v, bool notify = false);
    float GetValue() const { return _value; }
    float GetNormalized() const;
    engine::Signal<float> Changed;
    void OnPointer(engine::PointerEvent& e) override;
    void Draw(engine::DrawList& list) const override;

private:
    float _min, _max, _value;
};

/// A clipped viewport with one content child that scrolls by drag (with
/// inertia and elastic edges) and by wheel. Normalised position: 0 = start.
class ScrollView : public engine::Node {
public:
    enum class Axis { Vertical, Horizontal };
    ScrollView(std::string name, const engine::Layout& layout, Axis axis = Axis::Vertical);
    engine::Node& Content() { return _content; }
    float GetNormalizedPosition() const;
    void SetNormalizedPosition(float t);
    void StopMovement() { _velocity = 0; }
    /// With fit, the content's length along the axis follows its children
    /// (each frame, before drawing): put a layout group in it and it scrolls.
    void SetFitContent(bool fit) { _fitContent = fit; }
    /// Scrolls so that `child` (a descendant of the content) is in view.
    void ScrollTo(const engine::Node& child, float normalizedInView = 0.5f);
    /// The press being released (or the one still held) moved the content by
    /// more than a tap's wobble: buttons inside take it as a scroll, not a click.
    bool WasDragged() const;
    /// Switched off, a drag no longer moves the content and any coasting stops,
    /// but the view still takes its touches, so nothing behind it reacts (a
    /// card lifted out of a list is dragged while the list holds still).
    void SetScrollEnabled(bool enabled);
    bool IsScrollEnabled() const { return _scrollEnabled; }
    engine::Signal<float> Scrolled;
    void OnPointer(engine::PointerEvent& e) override;
    void Update(float dt) override;
    void LateUpdate() override;

private:
    engine::Node& _content;
    Axis _axis;
    bool _fitContent = false;
    float _velocity = 0, _travel = 0, _releasedTravel = 0;
    bool _dragging = false;
    bool _scrollEnabled = true;
};

/// Single-line text field: tap to focus, type, Backspace, Enter ends.
class TextField : public engine::Node {
public:
    TextField(std::string name, const engine::Layout& layout, const engine::TextStyle& style,
              std::string placeholder = {});
    void SetText(std::string text);
    const std::string& GetText() const { return _text; }
    void SetMaxLength(int n) { _maxLength = n; }
    engine::Signal<const std::string&> Changed;
    engine::Signal<const std::string&> Submitted;
    void OnPointer(engine::PointerEvent& e) override;
    void Update(float dt) override;
    void Draw(engine::DrawList& list) const override;

private:
    std::string _text, _placeholder;
    engine::TextStyle _style;
    int _maxLength = 64;
    float _caret = 0;
};

/// Darkens the screen except a cut-out (a rounded rectangle or circle around a
/// target), blocking touches outside it. Tutorials use it.
class SpotlightMask : public engine::Node {
public:
    SpotlightMask(std::string name, engine::Color shade = {0.05f, 0.07f, 0.15f, 0.72f});
    /// Cut-out in world space; a radius < 0 makes a circle around the rect.
    void SetCutout(engine::Rect worldRect, float radius = 24);
    void ClearCutout();
    bool HitTest(engine::Vec2 local) const override;  ///< false inside the cut-out
    void Draw(engine::DrawList& list) const override;

private:
    engine::Color _shade;
    engine::Rect _cutout{};
    float _radius = 24;
    bool _hasCutout = false;
};

/// A burst or stream of simple particles (sprites or dots).
class Particles : public engine::Node {
public:
    struct Settings {
        engine::Sprite sprite;  ///< empty draws dots
        std::vector<engine::Color> colors{engine::Color::White()};
        float rate = 0;  ///< per second (0: bursts only)
        float lifetime = 1;
        engine::Vec2 speed{100, 300};  ///< min, max (local units per second)
        float spreadDegrees = 360;
        float direction = 90;
        engine::Vec2 size{10, 20};
        float gravity = 0;  ///< local units per second squared, downward
        float spin = 0;
        bool fadeOut = true;
        int maxParticles = 200;
    };
    Particles(std::string name, const Settings& settings, const engine::Layout& layout = engine::Fill());
    void Burst(int count);
    void Play();
    void Stop(bool clear = false);
    bool IsAlive() const;
    void Update(float dt) override;
    void Draw(engine::DrawList& list) const override;
    int Count() const { return static_cast<int>(_items.size()); }

private:
    struct Item {
        engine::Vec2 pos, vel;
        float age, life, size, rot, spin;
        engine::Color color;
    };
    Settings _settings;
    std::vector<Item> _items;
    bool _playing = false;
    float _accum = 0;
};

/// A named-state animator: each state is a function that builds a tween
/// sequence; named events inside states raise `EventCallback`. Parameters
/// (bool, float, trigger) let owners steer transitions.
class Animator : public engine::Node {
public:
    using StateBuilder = std::function<engine::Tween(Animator&)>;
    explicit Animator(std::string name = "Animator");
    void AddState(std::string state, StateBuilder build);
    /// Moves to `state` when `condition` holds at the end of the current state (or at once).
    void AddTransition(std::string from, std::string to, std::function<bool(Animator&)> condition, bool atEnd = true);
    void Play(std::string_view state);
    const std::string& CurrentState() const { return _state; }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    bool ConsumeTrigger(std::string_view name);
    /// Raised by `RaiseEvent` from state sequences.
    void RaiseEvent(std::string_view name);
    engine::Signal<const std::string&> EventCallback;
    void Update(float dt) override;

private:
    struct Transition {
        std::string from, to;
        std::function<bool(Animator&)> condition;
        bool atEnd;
    };
    std::vector<std::pair<std::string, StateBuilder>> _states;
    std::vector<Transition> _transitions;
    std::vector<std::pair<std::string, float>> _params;
    std::vector<std::string> _triggers;
    std::string _state;
    engine::Tween _running;
    bool _ended = false;
};

/// A vertical gradient fill behind its parent's content.
class Gradient : public engine::Node {
public:
    Gradient(std::string name, engine::Color top, engine::Color bottom, const engine::Layout& layout = engine::Fill(),
             float radius = 0);
    void SetColors(engine::Color top, engine::Color bottom) {
        _top = top;
        _bottom = bottom;
    }
    void Draw(engine::DrawList& list) const override;

private:
    engine::Color _top, _bottom;
    float _radius;
};

/// Lays out active children in a row, a column or a grid. With fit-to-content
/// the node's size follows its children. `Rebuild()` lays out at once;
/// otherwise it happens before drawing when anything changed.
class LayoutGroup : public engine::Node {
public:
    enum class Kind { Row, Column, Grid };
    LayoutGroup(std::string name, Kind kind, const engine::Layout& layout = engine::Fill(), float spacing = 0);
    void SetSpacing(float s) { _spacing = {s, s}; }
    void SetSpacing(engine::Vec2 s) { _spacing = s; }
    void SetPadding(float left, float top, float right, float bottom) { _padding = {left, top, right, bottom}; }
    /// Child alignment within the group: 0 = start (left/top), 0.5 centre, 1 end.
    void SetAlignment(engine::Vec2 a) { _align = a; }
    void SetFitToContent(bool horizontal, bool vertical) {
        _fitH = horizontal;
        _fitV = vertical;
    }
    /// Grid only: fixed cell size and column count (0 = as many as fit).
    void SetCell(engine::Vec2 size, int columns = 0) {
        _cell = size;
        _columns = columns;
    }
    /// Grid only: a last row with fewer cells than the others is moved along
    /// by the horizontal alignment too (centred in a centred grid). Off by default.
    void SetAlignLastRow(bool v) { _alignLastRow = v; }
    /// Row and Column: children stretch across the other axis.
    void SetStretchCross(bool v) { _stretchCross = v; }
    void Rebuild();
    void LateUpdate() override;

private:
    uint64_t Signature() const;
    Kind _kind;
    engine::Vec2 _spacing, _align{0.5f, 0.f}, _cell{100, 100};
    engine::Rect _padding{};  // left, top, right, bottom as x, y, w, h
    bool _fitH = false, _fitV = false, _stretchCross = false, _alignLastRow = false;
    int _columns = 0;
    uint64_t _signature = 0;
};

}  // namespace ui
