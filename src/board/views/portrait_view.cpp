#include "board/views/portrait_view.h"

#include "board/views/slot_card_view.h"
#include "engine/log.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {
ui::ShapeStyle Backdrop() {
    ui::ShapeStyle s;
    s.fill = theme::CardPortrait;
    s.radius = theme::CardRadius;
    return s;
}
}  // namespace

PortraitView::PortraitView(std::string name, const engine::Layout& layout, bool withBackdrop)
    : engine::Node(std::move(name), layout),
      _backdrop(Add<ui::Image>("Background", Backdrop(), engine::Fill())),
      _body(Add<ui::Image>("FullBody", engine::Sprite(), engine::Fill(8))),
      _prop(Add<ui::Image>("Prop", engine::Sprite(), engine::Layout{{0.62f, 0}, {1, 0.38f}, {0.5f, 0.5f}, {}, {}})) {
    _backdrop.SetActive(withBackdrop);
    for (ui::Image* i : {&_backdrop, &_body, &_prop}) i->SetRaycastTarget(false);
}

void PortraitView::ApplyModel(const std::optional<PortraitModel>& model) {
    if (!model) {
        engine::log::Error("Part model is null!");
        return;
    }
    _gender = model->PersonGender;
    _occupation = model->PersonOccupation;
    if (const auto* bg = model->GetPartModel(PortraitPartType::Background)) {
        _tint = bg->TintColor;
        auto shape = _backdrop.GetShape();
        shape.fill = _tint;
        _backdrop.SetShape(shape);
    }
    if (const auto* part = model->GetPartModel(PortraitPartType::FullBody)) {
        std::string body, prop;
        SplitPortraitSprite(part->Sprite, body, prop);
        _bodySprite = part->Sprite;
        _body.SetSprite(engine::Sprite::Named(body));
        _prop.SetSprite(prop.empty() ? engine::Sprite() : engine::Sprite::Named(prop));
    }
}

PortraitModel PortraitView::ToPortraitModel() const {
    PortraitModel model;
    model.PersonGender = _gender;
    model.PersonOccupation = _occupation;
    model.PartModels.push_back(ToPortraitPartModel(PortraitPartType::Background));
    model.PartModels.push_back(ToPortraitPartModel(PortraitPartType::FullBody));
    return model;
}

PortraitPartModel PortraitView::ToPortraitPartModel(PortraitPartType type) const {
    // The backdrop takes its tint and no sprite; the figure its sprite untinted.
    if (type == PortraitPartType::Background) return {type, _tint, ""};
    if (type == PortraitPartType::FullBody) return {type, engine::Color::White(), _bodySprite};
    return {type, engine::Color::White(), ""};
}

ui::Image* PortraitView::GetPart(PortraitPartType type) {
    if (type == PortraitPartType::Background) return &_backdrop;
    if (type == PortraitPartType::FullBody) return &_body;
    return nullptr;
}

}  // namespace board
