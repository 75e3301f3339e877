#include "play/views/input_toggle_view.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace play {

namespace {

constexpr float ButtonWidth = 330, ButtonHeight = 126, ButtonX = 180;

// The chosen side shows only its label, on the coloured marker that slides
// under it.
ui::ButtonStyle FlatStyle() {
    ui::ButtonStyle s = theme::BlueButton;
    s.face.fill = s.face.fill.WithAlpha(0);
    s.face.lip = s.face.lip.WithAlpha(0);
    s.face.gradientTop = s.face.gradientTop.WithAlpha(0);
    s.disabledFace = s.face;
    s.text.color = theme::White;
    return s;
}

// The other side is a button of its own, a dark plate with its label in full
// white, so that it reads as the way back over any backdrop rather than as a
// faded leftover.
ui::ButtonStyle UnchosenStyle() {
    ui::ButtonStyle s = theme::BlueButton;
    s.face.fill = theme::NightDeep.WithAlpha(0.9f);
    s.face.gradientTop = theme::NightBottom.WithAlpha(0.9f);
    s.face.lip = theme::Shade;
    s.disabledFace = s.face;
    s.text.color = theme::White;
    return s;
}

ui::ButtonStyle ChosenStyle(bool innocent) {
    ui::ButtonStyle s = innocent ? theme::BlueButton : theme::RedButton;
    // Chosen means not interactable: it keeps its colour instead of greying.
    s.disabledFace = s.face;
    return s;
}

}  // namespace

InputToggleView::InputToggleView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _focus(Add<ui::Button>("Focus", ChosenStyle(true), engine::Center({-ButtonX, 0}, {ButtonWidth, ButtonHeight}))),
      _open(Add<ui::Button>("Innocent", FlatStyle(), engine::Center({-ButtonX, 0}, {ButtonWidth, ButtonHeight}))),
      _capture(Add<ui::Button>("Criminal", FlatStyle(), engine::Center({ButtonX, 0}, {ButtonWidth, ButtonHeight}))) {
    _focus.SetInteractable(false);
    _focus.SetTouchable(false);
    _open.Clicked.Connect(*this, [this] { ToggleClickedCallback.Emit(true); });
    _capture.Clicked.Connect(*this, [this] { ToggleClickedCallback.Emit(false); });
    RefreshLabels();
    SetFocus(true);
}

void InputToggleView::SetOpenSprite(const std::string& sprite) {
    _openIcon = sprite.rfind("emoji:", 0) == 0 ? sprite.substr(6) : "\U0001F607";
    RefreshLabels();
}

void InputToggleView::SetCaptureSprite(const std::string& sprite) {
    _captureIcon = sprite.rfind("emoji:", 0) == 0 ? sprite.substr(6) : "\U0001F608";
    RefreshLabels();
}

void InputToggleView::SetOpenText(const std::string& text) {
    _openText = text;
    RefreshLabels();
}

void InputToggleView::SetCaptureText(const std::string& text) {
    _captureText = text;
    RefreshLabels();
}

void InputToggleView::RefreshLabels() {
    const std::string open =
        _openText.empty() ? game::L10NString("LevelInfo/Toggle/level_toggle.good", "Good").LocalizedValue() : _openText;
    const std::string capture = _captureText.empty()
                                    ? game::L10NString("LevelInfo/Toggle/level_toggle.bad", "Bad").LocalizedValue()
                                    : _captureText;
    _open.SetText(fmt::format("{} {}", _openIcon, open));
    _capture.SetText(fmt::format("{} {}", _captureIcon, capture));
}

void InputToggleView::ApplyInstant(bool isOpenMode) {
    _open.SetInteractable(!isOpenMode);
    _capture.SetInteractable(isOpenMode);
    _focus.SetStyle(ChosenStyle(isOpenMode));
    // The chosen label shows on the marker's face; the other on its own plate.
    _open.SetStyle(isOpenMode ? FlatStyle() : UnchosenStyle());
    _capture.SetStyle(isOpenMode ? UnchosenStyle() : FlatStyle());
    // The chosen side takes no press, but its label must not grey as a
    // disabled button's does.
    _open.GetLabel().SetColor(theme::White);
    _capture.GetLabel().SetColor(theme::White);
}

void InputToggleView::SetFocus(bool isOpenMode) {
    _focusTween.Kill();
    ApplyInstant(isOpenMode);
    _open.SetScale(isOpenMode ? 1 : UnfocusButtonScale);
    _capture.SetScale(isOpenMode ? UnfocusButtonScale : 1);
    _open.SetPosition({-ButtonX, isOpenMode ? IconFloatY : 0});
    _capture.SetPosition({ButtonX, isOpenMode ? 0 : IconFloatY});
    _focus.SetPosition({isOpenMode ? -ButtonX : ButtonX, 0});
}

engine::Tween InputToggleView::AnimateFocus(bool isOpenMode, float duration) {
    _focusTween.Kill();
    ApplyInstant(isOpenMode);
    const float d = duration >= 0 ? duration : FocusMoveDuration;
    auto seq = engine::Sequence(*this);
    seq.Join(engine::tween::AnchorMoveX(_focus, isOpenMode ? -ButtonX : ButtonX, d));
    seq.Join(engine::tween::Scale(_open, isOpenMode ? 1 : UnfocusButtonScale, FocusMoveDuration)
                 .Eased(engine::Ease::OutBack, 2.5f));
    seq.Join(engine::tween::Scale(_capture, isOpenMode ? UnfocusButtonScale : 1, FocusMoveDuration)
                 .Eased(engine::Ease::OutBack, 2.5f));
    seq.Join(engine::tween::AnchorMoveY(_open, isOpenMode ? IconFloatY : 0, FocusMoveDuration));
    seq.Join(engine::tween::AnchorMoveY(_capture, isOpenMode ? 0 : IconFloatY, FocusMoveDuration));
    _focusTween = seq;
    return seq;
}

}  // namespace play
