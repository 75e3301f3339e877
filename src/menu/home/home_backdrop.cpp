/*
 * Builds the backdrop once, in the constructor, as child nodes running from the sky through sun,
 * cloud, skyline and hill to the houses and trees; nothing here updates them later. The sprite
 * pieces go through one helper that sets their pointer and aspect behaviour.
 */
#include "menu/home/home_backdrop.h"

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
// Adds a sprite piece that is no raycast target, so it takes no press; it keeps its proportions
// unless `stretch` lets it fill its layout.
ui::Image& Decor(engine::Node& parent, std::string name, engine::Sprite sprite, const engine::Layout& layout,
                 bool stretch = false) {
    auto& image = parent.Add<ui::Image>(std::move(name), std::move(sprite), layout);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(!stretch);
    return image;
}
}  // namespace

HomeBackdrop::HomeBackdrop(std::string name) : engine::Node(std::move(name), engine::Fill(-400, -400, -400, 0)) {
    Add<ui::Gradient>("Sky", theme::Rgb(0x56b4ef), theme::Rgb(0xc4e8fb));
    ui::ShapeStyle sun;
    sun.circle = true;
    sun.fill = theme::Rgb(0xfdf3a6);
    sun.stroke = theme::Rgb(0xfffbd6, 0.6f);
    sun.strokeWidth = 18;
    // A drawn shape rather than a sprite, so it bypasses the helper and has to switch its raycast
    // target off itself.
    Add<ui::Image>("Sun", sun, engine::TopRight({500, 620}, {230, 230})).SetRaycastTarget(false);
    Decor(*this, "Cloud", engine::Sprite::Named("emoji:\u2601\uFE0F"), engine::TopLeft({480, 700}, {250, 250}));
    Decor(*this, "Skyline", engine::Sprite::Named("home_skyline"), engine::BottomStrip(870, 420, 400), true);
    Decor(*this, "Hill", engine::Sprite::Named("home_hill"), engine::BottomStrip(0, 1000), true);
    Decor(*this, "TreeLeft", engine::Sprite::Named("emoji:\U0001F333"), engine::BottomLeft({380, 820}, {170, 170}));
    Decor(*this, "House", engine::Sprite::Named("emoji:\U0001F3E0"), engine::BottomLeft({470, 860}, {230, 230}));
    Decor(*this, "Hall", engine::Sprite::Named("emoji:\U0001F3DB\uFE0F"), engine::Bottom(900, {260, 260}));
    Decor(*this, "Shop", engine::Sprite::Named("emoji:\U0001F3EA"), engine::BottomRight({470, 860}, {230, 230}));
    Decor(*this, "TreeRight", engine::Sprite::Named("emoji:\U0001F333"), engine::BottomRight({380, 800}, {170, 170}));
}

}  // namespace game
