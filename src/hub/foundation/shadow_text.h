#pragma once
// A text with a shadow copy behind it: setting the text sets both; the colour
// setter colours the front label only.
#include <string>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/ui/fwd.h"

namespace game {

class ShadowText : public engine::Node {
public:
    ShadowText(std::string name, const engine::TextStyle& style, const engine::Layout& layout,
               engine::Vec2 shadowOffset = {0, -6}, engine::Color shadowColor = {0, 0, 0, 0.35f});
    void SetText(std::string text);
    void SetColor(engine::Color color);
    ui::Label& Content() { return _content; }
    ui::Label& Shadow() { return _shadow; }

private:
    ui::Label& _shadow;
    ui::Label& _content;
};

}  // namespace game
