/*
 * Joins a face image and a label into one control: pointer events set _pressed, and Update moves
 * _pressAnim towards it over time. ApplyLook chooses the enabled or disabled look and then calls
 * ApplyPress, which places face and label for the current press amount. Clicks leave through the
 * Clicked signal, from a touch or from Click().
 */
#include "engine/ui/button.h"

#include "engine/input.h"
#include "engine/ui/widgets.h"

namespace ui {

namespace {
constexpr float PressSeconds = 0.07f;  // to sink or rise fully
constexpr float LabelInset = 20;
}  // namespace

Button::Button(std::string name, const ButtonStyle& style, const engine::Layout& layout, std::string text)
    : Node(std::move(name), layout),
      _style(style),
      _face(Add<Image>("Face", style.face)),
      _label(Add<Label>("Label", style.text, engine::Fill(), std::move(text))) {
    SetTouchable(true);
    // An image starts out touchable; turned off here so that the button, not its face, gets the
    // pointer events.
    _face.SetRaycastTarget(false);
    ApplyLook();
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Drops a press in progress, so that Update lets the face rise again.
    if (!interactable) _pressed = false;
    ApplyLook();
}

bool Button::CanClick() const { return _interactable && IsInteractableInTree() && IsActiveInTree(); }

void Button::SetText(std::string text) { _label.SetText(std::move(text)); }

void Button::SetStyle(const ButtonStyle& style) {
    _style = style;
    ApplyLook();
}

void Button::Click() {
    if (CanClick()) Clicked.Emit();
}

// The shape must be set before ApplyPress runs, since that reads the lip back from the face.
void Button::ApplyLook() {
    // Remembers which look is drawn, for Update to compare against.
    _shownEnabled = _interactable && IsInteractableInTree();
    _face.SetShape(_shownEnabled ? _style.face : _style.disabledFace);
    _face.SetSprite(_style.sprite);
    engine::TextStyle text = _style.text;
    if (!_shownEnabled) text.color = text.color.WithAlpha(text.color.a * 0.8f);
    _label.SetStyle(text);
    ApplyPress();
}

void Button::ApplyPress() {
    // The label rides on the face: above the lip, sinking with it.
    const float lip = _face.GetShape().lip.a > 0 ? _face.GetShape().lipHeight : 0;
    // The 0.7 must match the one in Image::Draw, or the label drifts off the face. With a lip of
    // 10 the label's offset goes from 5 when raised to -2 when fully pressed, just as the face's
    // centre does.
    const float sink = lip * 0.7f * _pressAnim;
    _label.SetLayout(engine::Fill(LabelInset, 0, LabelInset, lip));
    _label.SetPosition({0, lip * 0.5f - sink});
    _face.SetSink(_pressAnim);
    const float scale = engine::math::Lerp(1, _style.pressScale, _pressAnim);
    _face.SetScale(scale);
    _label.SetScale(scale);
}

void Button::OnPointer(engine::PointerEvent& e) {
    using Kind = engine::PointerEvent::Kind;
    switch (e.kind) {
        case Kind::Down:
            // Returning here leaves the event unhandled.
            if (!CanClick()) return;
            _pressed = true;
            e.handled = true;
            PressedDown.Emit();
            break;
        case Kind::Enter:
            // Sliding back onto the button sinks it again, but only if the press began on this
            // button.
            if (e.pressed == this && CanClick()) _pressed = true;
            break;
        case Kind::Up:
        case Kind::Exit:
            _pressed = false;
            break;
        case Kind::Click:
            if (!CanClick()) return;
            if (auto* list = FindInParents<ScrollView>(); list && list->WasDragged()) return;  // that was a scroll
            e.handled = true;
            Clicked.Emit();  // may destroy this button: touch nothing after it
            break;
        default:
            break;
    }
}

void Button::Update(float dt) {
    // A group above can change without a call to this button, so the state is compared on every
    // update.
    if ((_interactable && IsInteractableInTree()) != _shownEnabled) ApplyLook();
    const float target = _pressed ? 1.f : 0.f;
    if (_pressAnim == target) return;
    const float step = dt / PressSeconds;
    // min and max stop exactly on the target, which lets the equality test above end the
    // animation. A dt of 0.035 moves it by half.
    _pressAnim = target > _pressAnim ? std::min(target, _pressAnim + step) : std::max(target, _pressAnim - step);
    ApplyPress();
}

}  // namespace ui
