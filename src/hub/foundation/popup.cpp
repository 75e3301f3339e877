#include "hub/foundation/popup.h"

#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"

namespace game {

Popup::Popup(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _shade(Add<ui::Image>("Shade", theme::Flat(theme::Shade), engine::Fill(-400))) {
    // The shade reaches past the canvas so that side bars are dimmed too.
    _shade.SetRaycastTarget(true);
}

void Popup::HideThenRaiseOnClick(ui::Button* button, engine::Signal<>& callback) {
    if (!button) return;
    button->Clicked.Connect(*this, [this, &callback] {
        AnimateHide();
        callback.Emit();
    });
}

void Popup::SetPopupInteractive(bool on) {
    SetBlocksTouches(on);
    SetInteractable(on);
}

void Popup::RecordState(bool show) {
    const bool was = _isShow;
    _isShow = show;
    ShowStateChangedCallback.Emit(*this, was, show);
}

void Popup::StopAnimation() {
    // Completing an animation may run a callback that starts another one;
    // complete those too, so exactly one animation is left: the caller's.
    for (int guard = 0; guard < 8 && _showHideTween.IsValid(); ++guard) {
        auto running = std::exchange(_showHideTween, engine::Tween());
        running.Kill(true);
    }
}

void Popup::SetIsShow(bool value) { RecordState(value); }

engine::Tween Popup::AnimateShow(std::function<void()> onHide) {
    RecordState(true);
    _onHide = std::move(onHide);
    StopAnimation();
    _showBeganAt = engine::time::UnscaledTime();
    OnPopupPreshow();

    auto seq = engine::Sequence(*this);
    auto& panel = *_contentPanel;
    if (_showAnimator) {
        SetActive(true);
        SetOpacity(1);
        SetPopupInteractive(true);
        _showAnimator->Play("Show");
    } else {
        seq.AppendCallback([this] { SetPopupInteractive(true); });
        switch (_showAnimType) {
            case AnimType::ScaleUp:
                panel.SetScale(0.f);
                seq.Append(engine::tween::Fade(*this, 1, 0.3f).Eased(engine::Ease::Linear));
                seq.Join(engine::tween::Scale(panel, 1, 0.4f).Eased(engine::Ease::OutBack).Delay(0.1f));
                break;
            case AnimType::Fade:
                panel.SetScale(1.f);
                seq.Append(engine::tween::Fade(*this, 1, 0.3f).Eased(engine::Ease::Linear));
                break;
            default:  // ScaleDown, and any value outside the list
                panel.SetScale(1.f);
                seq.Append(engine::tween::Fade(*this, 1, 0.3f).Eased(engine::Ease::Linear));
                seq.Join(engine::tween::Scale(panel, 1, 0.4f).From(1.2f).Eased(engine::Ease::OutQuad));
                break;
        }
    }
    _showHideTween = seq;
    HoldTapsUntilEnd(seq);
    return seq;
}

double Popup::SecondsSinceShowBegan() const { return engine::time::UnscaledTime() - _showBeganAt; }

void Popup::HoldTapsUntilEnd(engine::Tween& show) {
    // Only the latest show releases the hold: an earlier one that a new show
    // cut short must not open the new one's buttons early.
    _showing = true;
    const int serial = ++_showSerial;
    show.AppendCallback([this, serial] {
        if (serial == _showSerial) _showing = false;
    });
}

void Popup::ImmediateShow(std::function<void()> onHide) {
    RecordState(true);
    _onHide = std::move(onHide);
    StopAnimation();
    ++_showSerial;
    _showing = false;
    _showBeganAt = -1e9;
    SetOpacity(1);
    SetPopupInteractive(true);
    _contentPanel->SetScale(1.f);
    OnPopupPreshow();
}

engine::Tween Popup::AnimateHide() {
    RecordState(false);
    StopAnimation();
    ++_showSerial;
    _showing = false;
    OnPopupPrehide();
    // Taken out now: a show that completes this hide early stores its own
    // callback, which must not be the one this hide calls.
    auto onHide = std::exchange(_onHide, {});
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([onHide = std::move(onHide)] {
        if (onHide) onHide();
    });
    seq.AppendCallback([this] { SetPopupInteractive(false); });
    seq.Append(engine::tween::Fade(*this, 0, 0.2f).Eased(engine::Ease::Linear));
    _showHideTween = seq;
    return seq;
}

void Popup::ImmediateHide() {
    RecordState(false);
    StopAnimation();
    ++_showSerial;
    _showing = false;
    SetOpacity(0);
    SetPopupInteractive(false);
    // Kept: a second immediate hide calls it again.
    if (auto onHide = _onHide) onHide();
    OnPopupPrehide();
}

}  // namespace game
