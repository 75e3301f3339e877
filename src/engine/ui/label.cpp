/*
 * Shows styled text with a layout that is cached and rebuilt only on demand. Setters that can
 * change the layout raise _layoutDirty, and GetTextLayout does the work when Draw or another
 * caller next asks. PreferredSize measures separately and leaves the cache alone. The tweens drive
 * a label through its ordinary setters.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include <memory>

#include "engine/draw.h"

namespace ui {

Label::Label(std::string name, const engine::TextStyle& style, const engine::Layout& layout, std::string text)
    : Node(std::move(name), layout), _text(std::move(text)), _style(style) {}

void Label::SetText(std::string text) {
    // Setting the same text again, even on every frame, costs no new layout.
    if (text == _text) return;
    _text = std::move(text);
    _layoutDirty = true;
}

std::string Label::GetPlainText() const {
    // Literal text is escaped first, so that anything in it that looks like a tag survives the
    // stripping.
    return _style.literal ? engine::text::StripTags(engine::text::Escape(_text)) : engine::text::StripTags(_text);
}

void Label::SetStyle(const engine::TextStyle& style) {
    if (style == _style) return;
    _style = style;
    _layoutDirty = true;
}

// Colour does not change the layout: runs without a <color> tag take the style's colour when drawn.
void Label::SetColor(engine::Color c) { _style.color = c; }

void Label::SetFontSize(float size) {
    if (size == _style.size) return;
    _style.size = size;
    _layoutDirty = true;
}

// Returns a reference to the cache, whose contents a later call may replace.
const engine::TextLayout& Label::GetTextLayout() const {
    const engine::Vec2 box = GetSize();
    // A font size of 0 counts as not laid out yet, so such a result is tried again once the text
    // system is ready.
    if (_layoutDirty || !(box == _layoutBox) || (_layout.fontSize == 0 && engine::text::IsReady())) {
        _layout = engine::text::Layout(_text, _style, box);
        _layoutBox = box;
        _layoutDirty = false;
    }
    return _layout;
}

engine::Vec2 Label::PreferredSize(float maxWidth) const {
    engine::TextStyle s = _style;
    // Measures at the style's own font size, not one shrunk to fit.
    s.autoSize = false;
    // A width of 1e8 or more means no limit, so the default of 1e9 measures without wrapping.
    s.wrap = s.wrap && maxWidth < 1e8f;
    return engine::text::Layout(_text, s, {maxWidth, 1e9f}).size;
}

void Label::Draw(engine::DrawList& list) const {
    if (_text.empty()) return;
    engine::text::Draw(list, GetTextLayout(), _style, GetLocalRect());
}

namespace tweens {

engine::Tween Color(Label& label, engine::Color to, float duration) {
    return engine::tween::Colour(
        label, [&label] { return label.GetColor(); }, [&label](engine::Color c) { label.SetColor(c); }, to, duration);
}

engine::Tween Count(Label& label, int from, int to, float duration, std::string format) {
    // Getter and setter share this number, and the shared pointer keeps it alive after Count
    // returns.
    auto shown = std::make_shared<int>(from);
    auto show = [&label, shown, format = std::move(format)](int v) {
        *shown = v;
        std::string text;
        try {
            text = fmt::format(fmt::runtime(format), v);
        } catch (const fmt::format_error&) {
            text = std::to_string(v);  // a broken format still shows the number
        }
        label.SetText(std::move(text));
    };
    // Puts the starting number on the label at once, before the tween takes its first step.
    show(from);
    return engine::tween::Int(
        label, [shown] { return *shown; }, show, to, duration);
}

}  // namespace tweens

}  // namespace ui
