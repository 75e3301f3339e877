/*
 * Animates the combo count in two forms: a text that rises and fades, and a standing counter with
 * an optional timer pill. The rising text runs two sequences side by side, one for its movement
 * and one for the entrance of its words, and the end of the movement starts its fade-out. The
 * counter either grows into view or, when already active, updates in place, and it fades the view
 * it covers in the opposite direction to itself.
 */
#include "play/views/combo_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace play {

namespace {
// Warmer colours as the count climbs: 2X, 3X, 4X, then 5X and over.
constexpr engine::Color FontColors[] = {theme::White, theme::Gold, theme::Rgb(0xff9f2e), theme::Rgb(0xff5e5e)};
// A count of 3 gives index 1, and 7 gives 5, clamped to 3, the last colour. Counts under 2 take
// the first colour, so no count reads outside the array.
engine::Color CountColour(int count) { return FontColors[std::clamp(count - 2, 0, 3)]; }

}  // namespace

ComboFloatingText::ComboFloatingText()
    : Node("ComboText", engine::Center({}, {300, 180})),
      _textComboCount(Add<ui::Label>("Count", theme::Sized(theme::Title, 72), engine::Top(0, {300, 100}))),
      _textCombo(Add<ui::Label>("Word", theme::Sized(theme::Title, 40), engine::Top(92, {300, 60}))),
      _ray(Add<ui::Image>("Ray", engine::Sprite::Emoji("\u2728"), engine::Center({}, {260, 260}))) {
    _ray.SetRaycastTarget(false);
    _ray.SetAsFirstSibling();
    _textCombo.SetText(game::L10NString("UI/gameplay.combo", "COMBO").LocalizedValue());
    SetActive(false);
}

// The node is reused, so everything an earlier run may have changed is put back before the new
// sequences are built: opacity, scales, ray and position.
void ComboFloatingText::Show(engine::Vec2 world, int count, bool instant) {
    _move.Kill();
    _fade.Kill();
    SetActive(true);
    SetOpacity(1);
    _textComboCount.SetColor(CountColour(count));
    _textCombo.SetColor(CountColour(count));
    _textComboCount.SetScale(0.9f);
    _textCombo.SetScale(0.9f);
    _textComboCount.SetOpacity(0);
    _textCombo.SetOpacity(0);
    SetWorldPosition(world);
    // The offset is added in the parent's space after the world position is set, and the rise is
    // measured from there. With the defaults the text starts 100 above the given point and ends
    // 150 above it.
    SetPosition(GetPosition() + ShowPositionOffset);
    const float h = GetPosition().y;
    _ray.SetRotation(0);
    _ray.SetOpacity(0);
    _ray.SetActive(false);
    _textComboCount.SetText(fmt::format("{}X", count));
    const float delay = instant ? 0 : DelayShowInSec;
    _move = engine::Sequence(*this);
    _move.AppendInterval(delay);
    // The ray takes part from a count of 5, the same count at which the last colour begins.
    if (count >= 5) _move.AppendCallback([this] { _ray.SetActive(true); });
    _move.Append(engine::tween::AnchorMoveY(*this, h + AnimationDistanceY, AnimationDuration));
    if (count >= 5) {
        _move.Join(engine::tween::Fade(_ray, 1, AnimationDuration * 0.25f));
        _move.Join(engine::tween::Rotate(_ray, -180, AnimationDuration).Eased(engine::Ease::Linear));
    }
    _move.OnComplete([this] { Hide(); });
    // Each entrance step lasts a quarter of the rise, 0.25 by default: the count appears in the
    // first quarter and the word in the second, so both are readable for the later half.
    const float q = AnimationDuration * 0.25f;
    _fade = engine::Sequence(*this);
    _fade.AppendInterval(delay);
    _fade.Append(engine::tween::Fade(_textComboCount, 1, q));
    _fade.Join(engine::tween::Scale(_textComboCount, 1.2f, q));
    _fade.Append(engine::tween::Scale(_textComboCount, 1, q));
    _fade.Join(engine::tween::Fade(_textCombo, 1, q));
    _fade.Join(engine::tween::Scale(_textCombo, 1.2f, q));
}

void ComboFloatingText::Hide() {
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Fade(*this, 0, AnimationDuration * 0.25f));
    seq.AppendCallback([this] { SetActive(false); });
}

void ComboFloatingText::GiveWay() {
    _move.Kill();
    _fade.Kill();
    // Kept in _move so that a Show on this same text can stop the fade before it deactivates the
    // node.
    _move = engine::Sequence(*this);
    _move.Append(engine::tween::Fade(*this, 0, 0.1f));
    _move.AppendCallback([this] { SetActive(false); });
}

ComboCounterFloatingBar::ComboCounterFloatingBar(const engine::Layout& layout, engine::Node* stand_in_for)
    : Node("ComboCounter", layout),
      _textComboCount(Add<ui::Label>("Count", theme::Sized(theme::Title, 44), engine::Top(0, {240, 58}))),
      _timerBar(Add<game::ProgressPill>("ComboTimer", engine::Top(60, {200, 24}))),
      _covered(stand_in_for) {
    SetActive(false);
}

void ComboCounterFloatingBar::Show(int count, bool useTimer) {
    _timerBar.SetActive(useTimer);
    if (useTimer) _timerBar.SetProgress(1);
    _textComboCount.SetColor(CountColour(count));
    _textComboCount.SetText(fmt::format("{}X", count));
    // An active bar already has its text and timer updated above, so it only punches; the covered
    // view was faded out when the bar appeared.
    if (IsActiveSelf()) {
        SetOpacity(1);
        SetScale(1);
        engine::tween::PunchScale(_textComboCount, {0.1f, 0.1f}, 0.3f, 1, 1);
        engine::tween::PunchScale(_timerBar, {0.1f, 0.1f}, 0.3f, 1, 1);
        return;
    }
    SetOpacity(0);
    SetScale(0);
    SetActive(true);
    FadeCovered(0);
    _running = engine::Sequence(*this);
    _running.Append(engine::tween::Fade(*this, 1, 0.3f));
    _running.Join(engine::tween::Scale(*this, 1, 0.3f).Eased(engine::Ease::OutBack, 1.1f));
}

void ComboCounterFloatingBar::Hide() {
    // An inactive bar has covered nothing, so neither the shrink nor the fade of the covered view
    // is started.
    if (!IsActiveSelf()) return;
    _running.Kill();
    _running = engine::Sequence(*this);
    _running.Append(engine::tween::Scale(*this, 0, 0.3f).Eased(engine::Ease::InBack));
    _running.Join(engine::tween::Fade(*this, 0, 0.4f));
    _running.AppendCallback([this] { SetActive(false); });
    FadeCovered(1);
}

void ComboCounterFloatingBar::FadeCovered(float to) {
    engine::Node* covered = _covered.Get();
    if (!covered) return;
    // Show and Hide may follow each other closely; stopping the earlier fade keeps two of them
    // from pulling the same opacity in opposite directions.
    _coveredFade.Kill();
    _coveredFade = engine::tween::Fade(*covered, to, 0.2f);
}

void ComboCounterFloatingBar::UpdateTimerBar(float value) { _timerBar.SetProgress(value); }

}  // namespace play
