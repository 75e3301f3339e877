/*
 * Draws a townsperson's card, the slot a card is dropped on and the button that starts a birth. A
 * record enters a card through `SetFromData`, which keeps a copy and passes its colour, sprite and
 * name to the child widgets; later questions about the person are answered from that copy, not
 * from what is drawn. Both `GetFromRaycastResult` functions turn a touched node back into its card
 * or slot by walking up the parents. Tweens are held in members, so a later call can resume,
 * replace or stop the one already made.
 */
#include "town/views/people/town_person.h"

#include "board/views/slot_card_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {

// Ten levels: the hit itself and nine ancestors, so a tap on a card's
// picture or name finds the card without reaching far up the tree.
template <class T>
T* FindUp(engine::Node* hit) {
    // A null hit skips the loop and gives null. The nearest match wins, so a T inside another T is
    // found before the outer one.
    engine::Node* n = hit;
    for (int level = 0; n && level < 10; ++level, n = n->GetParent())
        if (auto* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

// Returns a fresh style on each call, so `SetBackgroundColor` can tint its own copy and get the
// untinted face back by calling again.
ui::ShapeStyle CardFace() {
    ui::ShapeStyle s = theme::Flat(theme::CardPortrait, theme::CardRadius * 2);
    s.stroke = theme::CardBorder;
    s.strokeWidth = theme::CardBorderWidth;
    s.lip = theme::CreamShade;
    s.lipHeight = 8;
    return s;
}

}  // namespace

// ---- card -----------------------------------------------------------------------

TownPerson::TownPerson(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _backgroundImage(Add<ui::Image>("Background", CardFace(), engine::Fill())),
      _portraitImage(Add<ui::Image>("Portrait", engine::Sprite(), engine::Fill(14, 14, 14, 62))),
      _propImage(Add<ui::Image>("Prop", engine::Sprite(), engine::BottomRight({6, 56}, {66, 66}))),
      _nameText(
          Add<ui::Label>("PersonName", theme::Sized(theme::CardName, theme::TextSmall), engine::BottomStrip(8, 50, 6))),
      _clearButton(Add<ui::Button>("ClearButton", theme::RoundButton, engine::TopRight({-22, -22}, {88, 88}))) {
    AddTag(TownPersonTags::Person);
    SetTouchable(true);
    // Only the card catches the finger, so the dragger's first hit is the card itself.
    for (ui::Image* image : {&_backgroundImage, &_portraitImage, &_propImage}) image->SetRaycastTarget(false);
    _portraitImage.SetPreserveAspect(true);
    _propImage.SetPreserveAspect(true);
    auto& plate = Add<ui::Image>("NamePlate", theme::Flat(theme::CardNamePlate, 16), engine::BottomStrip(8, 50, 10));
    plate.SetRaycastTarget(false);
    // The plate is added after the name label and, as the later sibling, would cover the text.
    // Taking over the label's index puts it behind the name.
    plate.SetSiblingIndex(_nameText.GetSiblingIndex());
    _clearButton.GetFace().Add<CloseCross>();
    _clearButton.SetActive(false);
    _clearButton.Clicked.Connect(*this, [this] { ClearButtonClickedCallback.Emit(); });
}

// The returned card is a child of `parent`, centred in it at the fixed card size;
// `TownPersonBar::AddPerson` replaces that layout when the card joins the bar.
TownPerson& CreatePersonCard(engine::Node& parent, const TownPersonData& data, std::string name) {
    auto& card = parent.Add<TownPerson>(std::move(name), engine::Center({TownPerson::Width, TownPerson::Height}));
    card.SetFromData(data);
    return card;
}

void TownPerson::SetFromData(const TownPersonData& data) {
    _data = data;
    // The label belongs to a requirement, not to the person. It is cleared on the copy only, so
    // the caller's record keeps its own.
    _data.SetReqLabel({});
    const auto& c = data.BackgroundColor;
    SetBackgroundColor({c[0], c[1], c[2], c[3]});
    SetPortraitSprite(data.PortraitSprite);
    SetPersonName(data.PersonName());
}

// `SetPersonName`, `SetPortraitSprite` and `SetBackgroundColor` change widgets only, so calling
// them directly does not alter what is returned here.
TownPersonData TownPerson::ToData() const { return _data; }

bool TownPerson::IsReqValid(const BuildingPersonReq& req) const { return _data.IsReqValid(req.Gender, req.Occupation); }

TownPerson* TownPerson::GetFromRaycastResult(engine::Node* hit) { return FindUp<TownPerson>(hit); }

// Also overwrites whatever an earlier `SetCanvasGroupBlockRaycast` call had set.
void TownPerson::SetCanvasGroupClickable(bool value) {
    SetInteractable(value);
    SetCanvasGroupBlockRaycast(value);
}

void TownPerson::SetCanvasGroupBlockRaycast(bool value) {
    SetBlocksTouches(value);
    SetTouchable(value);
}

void TownPerson::SetBackgroundColor(engine::Color color) {
    // White is a record without a tint: keep the card's own portrait backdrop.
    ui::ShapeStyle s = CardFace();
    // The style starts from the plain face, so a white record also removes the tint of the person
    // shown before. Alpha is not tested: (1, 1, 1, 0.5) keeps the backdrop, while (1, 1, 0.9, 1)
    // becomes the fill.
    if (!(color.r >= 0.999f && color.g >= 0.999f && color.b >= 0.999f)) s.fill = color;
    _backgroundImage.SetShape(s);
}

void TownPerson::SetPortraitSprite(const std::string& sprite) {
    std::string body, prop;
    // Either part may be empty. An empty body clears the portrait; an empty prop clears and hides
    // its image, so a card given a new person does not keep the old prop.
    board::SplitPortraitSprite(sprite, body, prop);
    _portraitImage.SetSprite(body.empty() ? engine::Sprite() : engine::Sprite::Named(body));
    _propImage.SetSprite(prop.empty() ? engine::Sprite() : engine::Sprite::Named(prop));
    _propImage.SetActive(!prop.empty());
}

void TownPerson::SetPersonName(const std::string& name) { _nameText.SetText(name); }

void TownPerson::SetClearButtonActive(bool value) { _clearButton.SetActive(value); }

// ---- slot -----------------------------------------------------------------------

TownPersonSlot::TownPersonSlot(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _slotImage(Add<ui::Image>("SlotImage", theme::Flat(theme::CreamShade, theme::CardRadius * 2),
                                engine::Fill(0, 0, 0, 56))),
      _spinner(_slotImage.Add<ui::Image>("Spinner", engine::Sprite::Emoji("\u2728"), engine::Center({96, 96}))),
      _labelText(Add<ui::Label>("SlotLabel", theme::Sized(theme::Caption, theme::TextSmall),
                                engine::BottomStrip(0, 52, -30))) {
    AddTag(TownPersonTags::PersonSlot);
    SetTouchable(true);
    ui::ShapeStyle well = _slotImage.GetShape();
    well.stroke = theme::InkSoft;
    well.strokeWidth = 4;
    _slotImage.SetShape(well);
    _slotImage.SetRaycastTarget(false);
    _spinner.SetRaycastTarget(false);
    // The spinner is faintly visible even at rest; highlighting only makes it turn.
    _spinner.SetOpacity(0.35f);
    // Taken before any shake can move the label, as the place `AnimateLabelShake` returns it to.
    _labelHome = _labelText.GetPosition();
    auto& plus = _slotImage.Add<ui::Label>("Plus", theme::Sized(theme::Caption, theme::TextHeading), engine::Fill());
    plus.SetText("+");
    plus.SetColor(theme::InkSoft);
}

void TownPersonSlot::SetCanvasGrupBlockRaycast(bool value) {
    SetBlocksTouches(value);
    SetTouchable(value);
}

void TownPersonSlot::SetLabelText(const std::string& text) { _labelText.SetText(text); }

const std::string& TownPersonSlot::LabelText() const { return _labelText.GetText(); }

void TownPersonSlot::HiglightSlot() {
    _highlighted = true;
    // Scale and stroke are set to fixed values, not multiplied, so highlighting twice does not
    // enlarge the slot further.
    _slotImage.SetScale(HighlightScale);
    ui::ShapeStyle well = _slotImage.GetShape();
    well.stroke = theme::GoldLip;
    well.strokeWidth = 8;
    _slotImage.SetShape(well);
    // The endless spin is created on the first highlight and reused afterwards. A turn takes 2
    // seconds, and linear easing keeps the speed even where one loop meets the next.
    if (!_spin.IsValid())
        _spin = engine::tween::Rotate(_spinner, -360, 2.f).Relative().Eased(engine::Ease::Linear).Loops(-1);
    _spin.Play();
}

// The stroke colour and width repeat those set in the constructor; change them together, or a slot
// will look different after its first highlight.
void TownPersonSlot::UnhighlightSlot() {
    _highlighted = false;
    _slotImage.SetScale(1);
    ui::ShapeStyle well = _slotImage.GetShape();
    well.stroke = theme::InkSoft;
    well.strokeWidth = 4;
    _slotImage.SetShape(well);
    // Paused, not killed, so the next highlight carries on from the same angle.
    _spin.Pause();
}

engine::Tween TownPersonSlot::AnimateLabelShake() {
    // A second misfit drop can come while the label still shakes. Ending that shake and restoring
    // the home position first keeps the label from drifting away over repeated shakes.
    _shake.Kill(true);
    _labelText.SetPosition(_labelHome);
    _shake = engine::tween::ShakePosition(_labelText, 0.4f, {24, 0}, 14, 0);
    return _shake;
}

TownPersonSlot* TownPersonSlot::GetFromRaycastResult(engine::Node* hit) { return FindUp<TownPersonSlot>(hit); }

// ---- add-person button ------------------------------------------------------------

AddPersonButton::AddPersonButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("AddPersonButton", theme::GoldButton, engine::Fill())),
      _costText(_button.GetFace().Add<ui::Label>("Cost", theme::Sized(theme::Body, theme::TextButton),
                                                 engine::Bottom(18, {200, 64}))) {
    // A new person over the hammer price.
    _button.GetFace()
        .Add<ui::Image>("Person", engine::Sprite::Emoji("\U0001F476"), engine::Top(14, {96, 96}))
        .SetRaycastTarget(false);
    _button.GetFace()
        .Add<ui::Image>("Plus", engine::Sprite::Emoji("\u2795"), engine::TopRight({22, 18}, {52, 52}))
        .SetRaycastTarget(false);
    // `SetCurrencySprite` finds this image by the name "Hammer"; under another name its call would
    // change nothing.
    _button.GetFace()
        .Add<ui::Image>("Hammer", engine::Sprite::Emoji("\U0001F528"), engine::BottomLeft({26, 22}, {56, 56}))
        .SetRaycastTarget(false);
    _costText.SetTouchable(false);
    _button.Clicked.Connect(*this, [this] { ClickedCallback.Emit(); });
}

void AddPersonButton::SetCurrencySprite(const engine::Sprite& sprite) {
    if (auto* image = dynamic_cast<ui::Image*>(_button.GetFace().Find("Hammer"))) image->SetSprite(sprite);
}

void AddPersonButton::SetCostText(int cost) { _costText.SetText(IntExtension::FormatNumber(cost)); }

// Gives the text as formatted by `SetCostText`, not the number.
const std::string& AddPersonButton::CostText() const { return _costText.GetText(); }

void AddPersonButton::StartScaleTween() {
    // A valid tween means the pulse is running, so repeated calls neither stack tweens nor restart
    // the beat.
    if (_pulse.IsValid()) return;
    // Yoyo runs 1 to 1.08 in half a second and back in the next, so a full beat lasts one second.
    _pulse =
        engine::tween::Scale(_button, 1.08f, 0.5f).Eased(engine::Ease::InOutSine).Loops(-1, engine::LoopType::Yoyo);
}

void AddPersonButton::StopScaleTween() {
    if (!_pulse.IsValid()) return;
    _pulse.Kill();
    // The pulse may be stopped anywhere between 1 and 1.08, so the size is put back by hand.
    _button.SetScale(1);
}

void AddPersonButton::SetInteractable(bool value) { _button.SetInteractable(value); }

engine::Tween AddPersonButton::AnimateFade(float alpha, float duration) {
    // Stops the previous fade first, so two tweens do not pull the opacity towards different
    // values.
    _fade.Kill();
    _fade = engine::tween::Fade(*this, alpha, duration);
    return _fade;
}

}  // namespace game
