#pragma once
// A text label: rich text (see engine/text.h), laid out in its rectangle and
// re-laid only when its text, style or size changes.
#include <string>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"

namespace ui {

/// Shows rich text in its rectangle; never catches touches.
class Label : public engine::Node {
public:
    Label(std::string name, const engine::TextStyle& style, const engine::Layout& layout = engine::Fill(),
          std::string text = {});
    void SetText(std::string text);
    const std::string& GetText() const { return _text; }
    /// The text without tags, as a reader sees it.
    std::string GetPlainText() const;
    void SetStyle(const engine::TextStyle& style);
    const engine::TextStyle& GetStyle() const { return _style; }
    void SetColor(engine::Color c);
    engine::Color GetColor() const { return _style.color; }
    void SetFontSize(float size);
    /// The laid-out result at the current size (laid out on demand).
    const engine::TextLayout& GetTextLayout() const;
    /// The text does not fit its box even at its smallest allowed size.
    bool IsClipped() const { return GetTextLayout().clipped; }
    /// The preferred size of the text on one line (or wrapped at `maxWidth`).
    engine::Vec2 PreferredSize(float maxWidth = 1e9f) const;
    void Draw(engine::DrawList& list) const override;

private:
    std::string _text;
    engine::TextStyle _style;
    mutable engine::TextLayout _layout;
    mutable engine::Vec2 _layoutBox{-1, -1};
    mutable bool _layoutDirty = true;
};

namespace tweens {
engine::Tween Color(Label& label, engine::Color to, float duration);
/// Counts an integer label from its shown value to `to`, formatting with `format` ("{0}").
engine::Tween Count(Label& label, int from, int to, float duration, std::string format = "{0}");
}  // namespace tweens

}  // namespace ui
