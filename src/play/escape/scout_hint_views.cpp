/*
 * Builds and animates the escape room's small interface pieces. The hint button and the rule book
 * report presses through signals, and what a hint press costs or when the book closes is left to
 * the listener. Both state setters of the hint button go through ApplyLook, which reads the stored
 * state, so the state is written first. Pieces that appear by scale are made active before they
 * grow and inactive only once they have shrunk. The hint button and the toast keep their running
 * tweens, so that a new request can stop the old one.
 */
#include "play/escape/scout_hint_views.h"

#include "board/level_card.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace play {

namespace {

const ui::ShapeStyle kBalloon{theme::Cream, 30, theme::CreamShade, 8};

}  // namespace

ScoutHintButton::ScoutHintButton()
    : Node("ScoutHintButton", engine::BottomRight({40, 60}, {180, 180})),
      _button(Add<ui::Button>("HintButton", theme::GoldButton, engine::Fill(), "\U0001F4A1")),
      _qtyBadge(Add<ui::Image>("Qty", theme::BadgeDot, engine::TopRight({-10, -10}, {70, 70}))),
      _qtyText(_qtyBadge.Add<ui::Label>("QtyText", theme::Number, engine::Fill())),
      _buyBadge(Add<ui::Image>("Buy", ui::ShapeStyle{theme::Green, 35}, engine::TopRight({-10, -10}, {70, 70}))),
      _balloon(Add<engine::Node>("Balloon", engine::Layout{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-200, 250}, {760, 240}})),
      _balloonText(_balloon.Add<ui::Image>("Panel", kBalloon, engine::Fill())
                       .Add<ui::Label>("HintText", theme::Body, engine::Fill(24, 20, 90, 20))),
      _clearedBox(
          _balloon.Add<ui::Image>("Cleared", engine::Sprite::Emoji("\u2705"), engine::TopRight({10, 10}, {70, 70}))) {
    _button.GetLabel().SetFontSize(110);
    // The badges and the check mark let touches through, so a press on a badge still reaches the
    // button under it.
    for (ui::Image* i : {&_qtyBadge, &_buyBadge, &_clearedBox}) i->SetRaycastTarget(false);
    _buyBadge.Add<ui::Label>("Plus", theme::Number, engine::Fill()).SetText("+");
    // Scale 0 is the balloon's hidden state; it stays active throughout, and the state setters
    // below only change its scale.
    _balloon.SetScale(0);
    // A press is only passed on. Neither the count nor the state changes until the listener calls
    // back in.
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(*this); });
}

// Exactly one badge shows at a time: a count of 3 shows the number, while 0 or less shows the plus
// sign.
void ScoutHintButton::SetQuantityView(int count) {
    _qtyText.SetText(game::IntExtension::FormatNumber(count));
    _qtyBadge.SetActive(count > 0);
    _buyBadge.SetActive(count <= 0);
}

// The hint is kept by pointer, not copied, so it must outlive its stay here. Null empties the
// text, and the balloon itself opens or closes only with the button state.
void ScoutHintButton::SetActiveScoutHintData(const board::ScoutHintData* hint) {
    _hint = hint;
    _balloonText.SetText(hint ? hint->HintL10N.LocalizedValue() : std::string());
}

void ScoutHintButton::ApplyLook() {
    _button.SetActive(true);
    // The highlight: a gentle pulse while the button is IdleHighlight, and only then.
    _pulse.Kill();
    // A pulse killed halfway leaves the button at some size between 1 and 1.08, so the scale is
    // put back before a new look is applied.
    _button.SetScale(1);
    if (_state == BoosterButtonState::IdleHighlight) {
        // One beat takes 0.8 seconds, 0.4 up and 0.4 down, and repeats until the next ApplyLook
        // kills it.
        _pulse = engine::Sequence(*this)
                     .Append(engine::tween::Scale(_button, 1.08f, 0.4f).Eased(engine::Ease::InOutSine))
                     .Append(engine::tween::Scale(_button, 1, 0.4f).Eased(engine::Ease::InOutSine))
                     .Loops(-1);
    }
    // Disabled reads as grey; the shake says why when it is pressed.
    _button.SetStyle(_state == BoosterButtonState::Disabled ? theme::IconButton
                     : _state == BoosterButtonState::Active ? theme::GreenButton
                                                            : theme::GoldButton);
    // A style brings its own type size: the bulb keeps its own.
    _button.GetLabel().SetFontSize(110);
}

// The immediate form, with no tween left running: the old animation is killed first, or it would
// go on changing the balloon's scale after this call.
void ScoutHintButton::SetButtonState(BoosterButtonState state, bool withCallback) {
    const BoosterButtonState old = _state;
    _state = state;
    _anim.Kill();
    ApplyLook();
    const bool entering = state == BoosterButtonState::Active && old != BoosterButtonState::Active;
    _balloon.SetScale(entering ? 1.f : 0.f);
    // The last animated exit from Active leaves the check mark at full size, so a new hint must
    // start with it hidden.
    if (entering) _clearedBox.SetScale(0);
    if (withCallback) ButtonStateChangedCallback.Emit(*this, old, state);
}

// The state and the button's look change at once, and only the balloon takes time. The callback is
// therefore sent while the returned tween is still to play, and ButtonState() already gives the
// new value.
engine::Tween ScoutHintButton::AnimateButtonState(BoosterButtonState state, bool withCallback) {
    const BoosterButtonState old = _state;
    _state = state;
    _anim.Kill();
    ApplyLook();
    _anim = engine::Sequence(*this);
    if (old == BoosterButtonState::Active && state != BoosterButtonState::Active) {
        // Leaving Active first shows that the hint has been followed: the check mark pops in for
        // 0.3 seconds, rests 0.15, then the balloon shrinks for 0.3, so 0.75 in all.
        _anim.Append(engine::tween::Scale(_clearedBox, 1, 0.3f).Eased(engine::Ease::OutBack));
        _anim.AppendInterval(0.15f);
        _anim.Append(engine::tween::Scale(_balloon, 0, 0.3f));
    } else if (state == BoosterButtonState::Active) {
        // Starting from zero makes the balloon grow from nothing, whatever size a killed animation
        // left it at.
        _balloon.SetScale(0);
        _clearedBox.SetScale(0);
        _anim.Append(engine::tween::Scale(_balloon, 1, 0.3f));
    }
    if (withCallback) ButtonStateChangedCallback.Emit(*this, old, state);
    return _anim;
}

engine::Tween ScoutHintButton::Shake() {
    // The rotation is set to exactly 0 at the end, so no tilt remains from the shake.
    return engine::tween::ShakeRotation(_button, 0.5f, 16, 24).OnComplete([this] { _button.SetRotation(0); });
}

void ScoutHintButton::SetInteractable(bool value) { _button.SetInteractable(value); }

engine::Tween ScaleShown::AnimateShow() {
    SetActive(true);
    SetScale(0);
    return engine::tween::Scale(*this, 1, 0.2f).Eased(engine::Ease::OutBack);
}

engine::Tween ScaleShown::AnimateHide() {
    // The node stays active until the tween completes, otherwise the shrinking would not be seen.
    // It is left at scale 0.
    return engine::tween::Scale(*this, 0, 0.2f).Eased(engine::Ease::InBack).OnComplete([this] { SetActive(false); });
}

// AnimateHide leaves the scale at 0, so making the node active is not enough to bring it back.
void ScaleShown::ImmediateShow() {
    SetActive(true);
    SetScale(1);
}

void ScaleShown::ImmediateHide() { SetActive(false); }

RuleBookBox::RuleBookBox()
    : ScaleShown("RuleBookBox", engine::Fill()),
      _rulerButton(Add<ui::Button>("RulerButton", theme::BlueButton, engine::Bottom(480, {420, 120}))),
      _ruler(Add<engine::Node>("Ruler", engine::Bottom(460, {900, 140}))) {
    auto& shade = Add<ui::Image>("Shade", ui::ShapeStyle{theme::Shade}, engine::Fill());
    // The ruler and its button were already added by the initialiser list, so the shade and the
    // frame are moved in front of them in the sibling order: shade, frame, ruler button, ruler.
    shade.SetSiblingIndex(0);
    auto& frame = Add<game::DialogFrame>("Frame", engine::Center({0, 80}, {960, 1300}),
                                         game::L10NString("UI/escape.rule_book", "Rule Book").LocalizedValue());
    frame.SetSiblingIndex(1);
    auto& text = frame.Content().Add<ui::Label>("Rules", theme::Body, engine::Fill(50, 30, 50, 330));
    text.SetText(game::L10NString("UI/escape.rules",
                                  "Find the way out!\n\n"
                                  "Tap a card to open it and read its clue. Numbered cards lead to each other.\n\n"
                                  "Locked cards open only when you solve a puzzle: tap an opened card with a puzzle "
                                  "to work it, then press its button.\n\n"
                                  "A wrong tap or a wrong answer costs a life.\n\n"
                                  "Stuck? The bulb gives a hint.")
                     .LocalizedValue());
    // The box does not hide itself; the listener decides when and how it closes.
    if (ui::Button* close = frame.GetCloseButton()) close->Clicked.Connect(*this, [this] { CloseCallback.Emit(); });
    _rulerButton.SetText("\U0001F4CF " + game::L10NString("UI/escape.ruler", "Ruler").LocalizedValue());
    _rulerButton.Clicked.Connect(*this, [this] { OnRulerBtnClicked(); });
    // A ruler in centimetres, drawn on a wooden strip; a tap puts it away.
    auto& strip =
        _ruler.Add<ui::Button>("RulerStrip",
                               ui::ButtonStyle{ui::ShapeStyle{theme::Rgb(0xe9c98b), 10, theme::Rgb(0xb58b4c), 8},
                                               ui::ShapeStyle{theme::Rgb(0xe9c98b), 10},
                                               theme::Caption,
                                               1,
                                               {}},
                               engine::Fill());
    strip.Clicked.Connect(*this, [this] { OnRulerBtnClose(); });
    for (int cm = 0; cm <= 18; ++cm) {
        // Ticks stand 50 units apart on a strip 900 wide: 0 cm falls at -450, 9 at the middle, 18
        // at 450. Every fifth one, 0, 5, 10 and 15, is longer and carries its number.
        const float x = -450.f + 50.f * static_cast<float>(cm);
        auto& tick = strip.Add<ui::Image>(
            "Tick", ui::ShapeStyle{theme::Ink},
            engine::Layout{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -8}, {4, cm % 5 == 0 ? 60.f : 36.f}});
        // The whole strip is the button that puts the ruler away, so ticks must not catch the tap.
        tick.SetRaycastTarget(false);
        if (cm % 5 == 0) {
            auto& n = strip.Add<ui::Label>("Cm", theme::Caption,
                                           engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 10}, {80, 50}});
            n.SetText(std::to_string(cm));
        }
    }
    _ruler.SetActive(false);
}

void RuleBookBox::OnRulerBtnClicked() {
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_rulerButton, 0, 0.2f).Eased(engine::Ease::InBack));
    // The ruler is woken only when its button has shrunk away, and is set to scale 0 in the same
    // callback so that it does not flash at full size.
    seq.AppendCallback([this] {
        _ruler.SetActive(true);
        _ruler.SetScale(0);
    });
    seq.Append(engine::tween::Scale(_ruler, 1, 0.3f).Eased(engine::Ease::OutBack));
}

void RuleBookBox::OnRulerBtnClose() {
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_ruler, 0, 0.2f).Eased(engine::Ease::InBack));
    // Switched off between the two tweens, so the ruler is gone before its button grows back from
    // scale 0.
    seq.AppendCallback([this] { _ruler.SetActive(false); });
    seq.Append(engine::tween::Scale(_rulerButton, 1, 0.2f).Eased(engine::Ease::OutBack));
}

ToastView::ToastView()
    : Node("Toast", engine::Bottom(280, {800, 120})),
      _label(Add<ui::Image>("Pill", ui::ShapeStyle{theme::NightDeep, 60}, engine::Fill())
                 .Add<ui::Label>("ToastText", theme::OnDark, engine::Fill(20))) {
    // Touches pass by the toast, so a message does not block the board beneath it.
    SetTouchable(false);
    SetActive(false);
}

void ToastView::Show(const std::string& text) {
    _label.SetText(text);
    SetActive(true);
    SetOpacity(1);
    // A sequence still running from an earlier message must stop here, or its last step would hide
    // the new one. If the second message comes 1.6 seconds after the first, the fade has begun,
    // which is also why the opacity is reset to 1. Each message then lasts 1.8 seconds: 1.5 at
    // rest and 0.3 fading.
    _anim.Kill();
    _anim = engine::Sequence(*this);
    _anim.AppendInterval(1.5f);
    _anim.Append(engine::tween::Fade(*this, 0, 0.3f));
    _anim.AppendCallback([this] { SetActive(false); });
}

}  // namespace play
