// A single-line text field. Text is shown literally (no tags) and kept valid
// UTF-8 within its length limit, counted in characters.
#include <cmath>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text_internal.h"
#include "engine/ui/widgets.h"

namespace ui {

namespace {

constexpr Color Box{1, 1, 1, 1};
constexpr Color Border{0.165f, 0.129f, 0.22f, 0.35f};
constexpr Color FocusBorder{0.27f, 0.64f, 0.93f, 1};
constexpr float Padding = 20;

size_t CountChars(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) engine::text::detail::Decode(s, i);
    return n;
}

void PopChar(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // stop after the first byte of the character
    }
}

engine::TextStyle FieldStyle(engine::TextStyle s) {
    s.literal = true;
    s.wrap = false;
    s.autoSize = false;
    s.align = engine::HAlign::Left;
    s.valign = engine::VAlign::Middle;
    return s;
}

}  // namespace

TextField::TextField(std::string name, const engine::Layout& layout, const engine::TextStyle& style,
                     std::string placeholder)
    : Node(std::move(name), layout), _placeholder(std::move(placeholder)), _style(FieldStyle(style)) {
    SetTouchable(true);
}

void TextField::SetText(std::string text) {
    text = engine::text::detail::Sanitize(text);
    std::erase(text, '\n');
    while (CountChars(text) > static_cast<size_t>(std::max(0, _maxLength))) PopChar(text);
    _text = std::move(text);
}

void TextField::OnPointer(engine::PointerEvent& e) {
    if (!IsInteractableInTree()) return;
    // Taking the press makes the field its own click's target, also inside a
    // list that scrolls (which would take the press, and the click, otherwise).
    if (e.kind == engine::PointerEvent::Kind::Down) e.handled = true;
    if (e.kind != engine::PointerEvent::Kind::Click) return;
    e.handled = true;
    engine::input::SetFocus(this);
    _caret = 0;
}

void TextField::Update(float dt) {
    if (engine::input::GetFocus() != this) return;
    _caret += dt;
    if (!IsInteractableInTree()) {
        engine::input::SetFocus(nullptr);
        return;
    }
    std::string edited = _text;
    if (!engine::input::TypedText().empty()) edited += engine::input::TypedText();
    if (engine::input::GetKeyDown(engine::Key::Backspace)) PopChar(edited);
    if (edited != _text) {
        const std::string before = _text;
        SetText(std::move(edited));
        _caret = 0;
        if (_text != before) Changed.Emit(_text);  // typing past the limit changes nothing
    }
    if (engine::input::GetKeyDown(engine::Key::Enter)) {
        engine::input::SetFocus(nullptr);
        Submitted.Emit(_text);
    }
}

void TextField::Draw(engine::DrawList& list) const {
    const engine::Rect r = GetLocalRect();
    const bool focused = engine::input::GetFocus() == this;
    const float radius = std::min(24.f, r.h * 0.5f);
    list.FillRoundRect(r, radius, Box);
    list.StrokeRoundRect(r, radius, focused ? 4.f : 3.f, focused ? FocusBorder : Border);
    const engine::Rect inner{r.x + Padding, r.y, r.w - 2 * Padding, r.h};
    engine::TextStyle style = _style;
    const bool empty = _text.empty();
    if (empty) style.color = style.color.WithAlpha(style.color.a * 0.45f);
    const std::string& shown = empty ? _placeholder : _text;
    float width = 0;
    if (!shown.empty()) {
        // A long text keeps its end in view, where the caret is.
        const engine::TextLayout layout = engine::text::Layout(shown, style, {1e6f, inner.h});
        width = empty ? 0 : layout.size.x;
        const float shift = std::max(0.f, width - inner.w);
        list.PushClip(inner);
        engine::text::Draw(list, layout, style, {inner.x - shift, inner.y, 1e6f, inner.h});
        list.PopClip();
        width -= shift;
    }
    if (focused && std::fmod(_caret, 1.f) < 0.55f) {
        const float h = _style.size * 1.1f;
        list.FillRect({inner.x + width + 2, r.y + (r.h - h) * 0.5f, 3, h}, _style.color);
    }
}

}  // namespace ui
