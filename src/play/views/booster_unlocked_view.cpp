/*
 * Builds a full-screen card that starts hidden, is animated by one sequence at a time and closes
 * on a tap. One flag says the view is up, the other that a tap already counts. AnimateShow stores
 * the callbacks and raises the second flag from inside its sequence; OnPointer checks both flags
 * and starts AnimateHide, which uses the callbacks up.
 */
#include "play/views/booster_unlocked_view.h"

#include <utility>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace play {

BoosterUnlockedView::BoosterUnlockedView(std::string name, std::string icon, std::string title, std::string text)
    : Node(std::move(name), engine::Fill()),
      _shade(Add<ui::Image>("Shade", ui::ShapeStyle{theme::Shade}, engine::Fill(-400))),
      _content(Add<game::DialogFrame>("Card", engine::Center({0, 60}, {800, 680}), std::move(title), false)),
      _icon(static_cast<game::DialogFrame&>(_content).Content().Add<ui::Image>("Icon", engine::Sprite::Emoji(icon),
                                                                               engine::Top(20, {280, 280}))),
      _tap(Add<ui::Label>("TapToContinue", theme::OnDark, engine::Bottom(420, {700, 80}),
                          game::L10NString("UI/general.tap_to_continue", "Tap to continue").LocalizedValue())) {
    static_cast<game::DialogFrame&>(_content).SetTone(game::DialogFrame::Tone::Good);
    auto& content = static_cast<game::DialogFrame&>(_content).Content();
    content.Add<ui::Label>("Text", theme::Body, engine::Top(320, {680, 180}), std::move(text));
    _icon.SetRaycastTarget(false);
    SetTouchable(true);
    ImmediateHide();
}

engine::Tween BoosterUnlockedView::AnimateShow(std::function<void()> onHideEnd, float duration,
                                               std::function<void()> onHideStart) {
    _isHideable = false;
    _isShow = true;
    // Callbacks left from a show whose hide has not finished are replaced here without being
    // called.
    _onHideStart = std::move(onHideStart);
    _onHideEnd = std::move(onHideEnd);
    SetActive(true);
    SetBlocksTouches(true);
    SetOpacity(0);
    _tap.SetOpacity(0);
    _content.SetScale(0);
    // A hide still running would end by deactivating the view and calling the new _onHideEnd, so
    // it is stopped before the next sequence is built.
    _tween.Kill();
    _tween = engine::Sequence(*this);
    _tween.Append(engine::tween::Fade(*this, 1, duration).Eased(engine::Ease::Linear));
    _tween.Join(engine::tween::Scale(_content, 1, 0.5f).Delay(duration * 0.5f).Eased(engine::Ease::OutBack, 2));
    // The cue arrives with the card, greyed, so the player sees at once that a
    // tap will close it; it lights at the moment a tap starts to count.
    _tween.Join(engine::tween::Fade(_tap, WaitingCueOpacity, 0.3f).Delay(duration * 0.5f).Eased(engine::Ease::Linear));
    // With the default HideableDelay of 2 this waits 2.6 after the steps above; until the callback
    // that follows, OnPointer ignores clicks.
    _tween.AppendInterval(HideableDelay + 0.6f);
    _tween.AppendCallback([this] { _isHideable = true; });
    _tween.Append(engine::tween::Fade(_tap, 1, 0.15f).Eased(engine::Ease::Linear));
    return _tween;
}

engine::Tween BoosterUnlockedView::AnimateHide(float duration) {
    _isShow = false;
    _isHideable = false;
    // The member is emptied before the call, so the callback runs once even if AnimateHide is
    // called again during the fade.
    if (auto start = std::exchange(_onHideStart, nullptr)) start();
    _tween.Kill();
    _tween = engine::Sequence(*this);
    _tween.Append(engine::tween::Fade(*this, 0, duration).Eased(engine::Ease::Linear));
    _tween.AppendCallback([this] {
        SetActive(false);
        if (auto end = std::exchange(_onHideEnd, nullptr)) end();
    });
    return _tween;
}

void BoosterUnlockedView::ImmediateHide() {
    _tween.Kill();
    _isShow = _isHideable = false;
    // Unlike AnimateHide, this drops both callbacks without calling them.
    _onHideStart = _onHideEnd = nullptr;
    SetOpacity(0);
    SetActive(false);
}

void BoosterUnlockedView::OnPointer(engine::PointerEvent& event) {
    if (event.kind == engine::PointerEvent::Kind::Down) event.handled = true;
    // AnimateHide clears both flags at once, so a second click during the fade does nothing.
    if (event.kind == engine::PointerEvent::Kind::Click && _isShow && _isHideable) AnimateHide(0.3f);
}

}  // namespace play
