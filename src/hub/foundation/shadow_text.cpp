/*
 * Builds two labels that fill the node, adding the shadow before the content and shifting only the
 * shadow by the offset.
 */
#include "hub/foundation/shadow_text.h"

#include "engine/ui/label.h"

namespace game {

namespace {
engine::TextStyle Tinted(engine::TextStyle style, engine::Color color) {
    style.color = color;
    // Without an outline, the glyphs alone carry the shadow's colour.
    style.outlineWidth = 0;
    return style;
}
}  // namespace

ShadowText::ShadowText(std::string name, const engine::TextStyle& style, const engine::Layout& layout,
                       engine::Vec2 shadowOffset, engine::Color shadowColor)
    : engine::Node(std::move(name), layout),
      _shadow(Add<ui::Label>("Shadow", Tinted(style, shadowColor), engine::Fill())),
      _content(Add<ui::Label>("Content", style, engine::Fill())) {
    _shadow.SetPosition(shadowOffset);
}

void ShadowText::SetText(std::string text) {
    // The shadow must take its copy first, since the move below gives the string away.
    _shadow.SetText(text);
    _content.SetText(std::move(text));
}

void ShadowText::SetColor(engine::Color color) { _content.SetColor(color); }

}  // namespace game
