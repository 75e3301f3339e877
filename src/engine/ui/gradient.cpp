/*
 * Draws the node's rectangle as one rounded box blended from a top to a bottom colour, using the
 * corner radius given at construction.
 */
#include "engine/draw.h"
#include "engine/ui/widgets.h"

namespace ui {

Gradient::Gradient(std::string name, engine::Color top, engine::Color bottom, const engine::Layout& layout,
                   float radius)
    : Node(std::move(name), layout), _top(top), _bottom(bottom), _radius(radius) {}

void Gradient::Draw(engine::DrawList& list) const {
    list.FillRoundRectGradient(GetLocalRect(), _radius, _top, _bottom);
}

}  // namespace ui
