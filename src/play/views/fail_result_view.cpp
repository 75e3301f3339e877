/*
 * Builds a fail screen that stays in the tree and is shown or hidden by its opacity together with
 * its touch and interaction switches. The show and hide methods share one tween, so each stops or
 * completes the previous fade before starting its own. The buttons only forward their clicks as
 * signals, and their row is laid out again whenever one is switched on or off.
 */
#include "play/views/fail_result_view.h"

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace play {

namespace {
// ArrangeButtons computes the row from these two; the width given to the buttons at construction
// must match.
constexpr float ButtonWidth = 330;
constexpr float ButtonGap = 40;
}  // namespace

FailResultView::FailResultView(const engine::Layout& layout)
    : Node("FailResultView", layout),
      _shade(Add<ui::Image>("Shade", theme::Flat(theme::Shade), engine::Fill(-400))),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 800}),
                                    game::L10NString("UI/fail.title", "Case lost").LocalizedValue(), false)),
      _text(_frame.Content().Add<ui::Label>(
          "Text", theme::Body, engine::Top(250, {700, 120}),
          game::L10NString("UI/fail.desc", "The criminals got away this time.").LocalizedValue())),
      _home(_frame.Content().Add<ui::Button>("Home", theme::BlueButton, engine::Bottom(50, {ButtonWidth, 140}),
                                             game::L10NString("UI/menu.tab_home", "Home").LocalizedValue())),
      _retry(_frame.Content().Add<ui::Button>("Retry", theme::GoldButton, engine::Bottom(50, {ButtonWidth, 140}),
                                              game::L10NString("UI/general.retry", "Retry").LocalizedValue())) {
    // The shade catches every touch while the screen is up, so nothing of the
    // board behind it is pressed by mistake.
    _shade.SetRaycastTarget(true);
    _frame.Content()
        .Add<ui::Image>("Icon", engine::Sprite::Emoji("\U0001F575\uFE0F"), engine::Top(40, {180, 180}))
        .SetRaycastTarget(false);
    _home.Clicked.Connect(*this, [this] { HomeButtonCallback.Emit(); });
    _retry.Clicked.Connect(*this, [this] { RetryButtonCallback.Emit(); });
    ArrangeButtons();
    // The screen starts hidden without a fade: untouchable here, transparent on the next line.
    SetGroup(false);
    SetOpacity(0);
}

// IsShown reads the touch-blocking switch set here, so it turns true as a show begins and false as
// a hide begins, not when the fades end.
void FailResultView::SetGroup(bool on) {
    SetBlocksTouches(on);
    SetInteractable(on);
}

engine::Tween FailResultView::AnimateShow() {
    _tween.Kill(true);
    SetGroup(true);
    // The button has its own switch besides the group's, so a SetHomeButtonInteractable(false)
    // from an earlier showing would outlast SetGroup(true).
    _home.SetInteractable(true);
    if (_showSound) game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, *_showSound);
    _tween = engine::tween::Fade(*this, 1, ShowDuration);
    return _tween;
}

engine::Tween FailResultView::AnimateHide() {
    // Stopped without completing, so a hide during the show fades from the opacity reached so far
    // and does not jump to full first.
    _tween.Kill();
    SetGroup(false);
    _tween = engine::tween::Fade(*this, 0, HideDuration);
    return _tween;
}

void FailResultView::ImmediateHide() {
    _tween.Kill();
    SetGroup(false);
    SetOpacity(0);
}

void FailResultView::SetHomeButtonActive(bool value) {
    _home.SetActive(value);
    // Must follow SetActive, because the arrangement reads which buttons are active.
    ArrangeButtons();
}

void FailResultView::SetRetryButtonActive(bool value) {
    _retry.SetActive(value);
    ArrangeButtons();
}

void FailResultView::SetHomeButtonInteractable(bool value) { _home.SetInteractable(value); }

void FailResultView::ArrangeButtons() {
    const bool both = _home.IsActiveSelf() && _retry.IsActiveSelf();
    // With both active the offset is (330 + 40) / 2 = 185: Home spans -350 to -20 and Retry 20 to
    // 350, which leaves the gap of 40 around the middle.
    const float offset = both ? (ButtonWidth + ButtonGap) / 2 : 0;
    engine::Layout home = engine::Bottom(50, {ButtonWidth, 140});
    engine::Layout retry = home;
    home.position.x = -offset;
    retry.position.x = offset;
    _home.SetLayout(home);
    _retry.SetLayout(retry);
}

}  // namespace play
