/*
 * Draws a portrait from a model and can give the same model back. The view creates three images
 * and wraps them in two parts: a backdrop that takes only a tint, and a figure that takes only a
 * sprite and also drives the prop image. Applying a model hands each part the entry of its own
 * type, and the part keeps the raw values beside what it draws. Those kept values, not the images,
 * are what the export methods read.
 */
#include "board/views/portrait_view.h"

#include <algorithm>

#include "board/views/slot_card_view.h"
#include "engine/log.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {
// Only the starting look: a model's tint later replaces the fill, while the corner radius stays.
ui::ShapeStyle Backdrop() {
    ui::ShapeStyle s;
    s.fill = theme::CardPortrait;
    s.radius = theme::CardRadius;
    return s;
}
}  // namespace

void PortraitPart::ApplyModel(const PortraitPartModel* model) {
    if (!model) return;
    if (_applySprite) {
        // The whole string is kept unsplit so that an export returns just what was applied. For
        // drawing, "emoji:A B" becomes "emoji:A" for the body and "emoji:B" for the prop.
        _sprite = model->Sprite;
        std::string body, prop;
        SplitPortraitSprite(_sprite, body, prop);
        _image.SetSprite(body.empty() ? engine::Sprite() : engine::Sprite::Named(body));
        // An empty prop is set as well, or the previous person's prop would stay beside the new
        // figure.
        if (_prop) _prop->SetSprite(prop.empty() ? engine::Sprite() : engine::Sprite::Named(prop));
    }
    if (_applyColor) {
        _tint = model->TintColor;
        // The shape is read, changed and written back, so that everything but the fill is kept.
        auto shape = _image.GetShape();
        shape.fill = _tint;
        _image.SetShape(shape);
    }
}

PortraitPartModel PortraitPart::ToPortraitPartModel() const {
    return {_partType, _applyColor ? _tint : engine::Color::White(), _applySprite ? _sprite : std::string()};
}

PortraitView::PortraitView(std::string name, const engine::Layout& layout, bool withBackdrop)
    : engine::Node(std::move(name), layout) {
    // The parts hold references to these child images, so the children must not be removed while
    // the view lives.
    auto& backdrop = Add<ui::Image>("Background", Backdrop(), engine::Fill());
    auto& body = Add<ui::Image>("FullBody", engine::Sprite(), engine::Fill(8));
    auto& prop = Add<ui::Image>("Prop", engine::Sprite(), engine::Layout{{0.62f, 0}, {1, 0.38f}, {0.5f, 0.5f}, {}, {}});
    // Without a backdrop the image is only switched off. Its part still exists, takes tints and
    // reports them.
    backdrop.SetActive(withBackdrop);
    for (ui::Image* i : {&backdrop, &body, &prop}) i->SetRaycastTarget(false);
    // The backdrop takes its tint and no sprite; the figure its sprite untinted.
    _parts.emplace_back(PortraitPartType::Background, backdrop, true, false);
    _parts.emplace_back(PortraitPartType::FullBody, body, false, true, &prop);
}

void PortraitView::ApplyModel(const std::optional<PortraitModel>& model) {
    if (!model) {
        engine::log::Error("Part model is null!");
        return;
    }
    _gender = model->PersonGender;
    _occupation = model->PersonOccupation;
    // A null entry for a type the model lacks makes the part keep its current look.
    for (PortraitPart& part : _parts) part.ApplyModel(model->GetPartModel(part.PartType()));
}

PortraitModel PortraitView::ToPortraitModel() const {
    PortraitModel model;
    model.PersonGender = _gender;
    model.PersonOccupation = _occupation;
    for (const PortraitPart& part : _parts) model.PartModels.push_back(part.ToPortraitPartModel());
    return model;
}

PortraitPartModel PortraitView::ToPortraitPartModel(PortraitPartType type) const {
    for (const PortraitPart& part : _parts)
        if (part.PartType() == type) return part.ToPortraitPartModel();
    // A type without a part gives white and no sprite, so FullBodySprite and other callers always
    // get a usable value.
    return {type, engine::Color::White(), ""};
}

PortraitPart* PortraitView::GetPart(PortraitPartType type) {
    for (PortraitPart& part : _parts)
        if (part.PartType() == type) return &part;
    return nullptr;
}

bool PortraitView::HasNullSprites() const {
    // The backdrop is skipped because it takes no sprite: its string stays empty, and counting it
    // would make the answer always true.
    return std::any_of(_parts.begin(), _parts.end(), [](const PortraitPart& part) {
        return part.PartType() != PortraitPartType::Background && part.GetSprite().empty();
    });
}

}  // namespace board
