/*
 * Drives the small animations that nodes run on their parent, plus a bar that shows a fraction as
 * its width. A typical start method drops the old tween, puts the target in its starting state,
 * builds a sequence from the public settings and keeps the handle, so that a later stop or the
 * destructor can end it. Settings are read when the sequence is built, so a change to them shows
 * only after a new start. Methods differ in whether they kill or complete the old tween, and that
 * decides where the target stands when the next one begins.
 */
#include "hub/foundation/motion_behaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/draw.h"
#include "engine/ui/label.h"

namespace game {

using engine::Ease;
namespace tw = engine::tween;

engine::Tween Twitcher::StartTween() {
    _isTwitching = true;
    _tween.Kill();
    auto& target = Target();
    auto seq = engine::Sequence(*this);
    // With the defaults one round is two pulses of 0.24 seconds and a pause of 1.25, so 1.73
    // seconds.
    for (int i = 0; i < TwitchCount; ++i) {
        seq.Append(tw::Scale(target, TwitchScale, TwitchUpDuration).Eased(TwitchUpEase));
        seq.Append(tw::Scale(target, 1, TwitchNormalDuration).Eased(TwitchNormalEase));
    }
    seq.AppendInterval(TwitchDelay);
    seq.Loops(-1);
    return _tween = seq;
}

void Twitcher::StopTween() {
    _isTwitching = false;
    // Killing a tween leaves the scale where it was, so it is put back to 1 here.
    Target().SetScale(1.f);
    _tween.Kill();
}

engine::Tween ScaleTweener::StartTween() {
    // A second start neither restarts the swing nor picks up new settings; call StopTween first
    // for that.
    if (_tween.IsValid()) return _tween;
    auto& target = Target();
    target.SetScale(FromScale);
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Scale(target, ToScale, FromToDuration).Eased(FromToEase));
    seq.Append(tw::Scale(target, FromScale, ToFromDuration).Eased(ToFromEase));
    seq.Loops(-1);
    return _tween = seq;
}

void ScaleTweener::StopTween() {
    if (GetParent()) Target().SetScale(FromScale);
    _tween.Kill();
    // The handle is cleared because StartTween and IsTweening both judge by its validity.
    _tween = {};
}

// The pivot is the band's right edge, so at x = 0 the band lies wholly outside the parent.
// ShineWidth is read only here; setting it later does not resize the band.
ButtonShine::ButtonShine() : Behaviour("ButtonShine") {
    // The band sits at the parent's left edge; it moves by its anchored x.
    SetLayout({{0, 0}, {0, 1}, {1, 0.5f}, {0, 0}, {ShineWidth, 0}});
}

engine::Tween ButtonShine::StartTween() {
    _isPlaying = true;
    _tween.Kill();
    // StopTween deactivates this node, so a restart has to activate it again.
    SetActive(true);
    const float travel = OverrideParentWidth > 0 ? OverrideParentWidth : Target().GetSize().x;
    const float own = GetSize().x;
    SetPosition({0, 0});
    // A speed of zero or less from data would divide by zero: the band then stays put.
    const float duration = MoveSpeed > 0 ? (travel + own) / MoveSpeed : 0;
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { SetPosition({0, 0}); });
    // The band travels the parent's width plus its own, so that it leaves completely on the right.
    // For a parent 300 wide and a band of 60 at speed 900 that is 360 units in 0.4 seconds.
    seq.Append(tw::AnchorMoveX(*this, travel + own, duration).Eased(Ease::Linear));
    seq.AppendInterval(LoopDelay);
    seq.Loops(LoopCount);
    return _tween = seq;
}

void ButtonShine::StopTween() {
    _isPlaying = false;
    SetActive(false);
    _tween.Kill();
}

void ButtonShine::Draw(engine::DrawList& list) const {
    engine::Rect r = GetLocalRect();
    // The edge at r.y shifts right by the slant and the opposite edge shifts left. A band 60 wide
    // is slanted by 36 and so draws 36 beyond its rectangle on both sides.
    const float slant = r.w * 0.6f;
    list.Polygon(
        {{r.x + slant, r.y}, {r.x + r.w + slant, r.y}, {r.x + r.w - slant, r.y + r.h}, {r.x - slant, r.y + r.h}},
        engine::Color{1, 1, 1, 0.35f});
}

engine::Tween AnchorPosTweener::StartTween() {
    _tween.Kill();
    auto& target = Target();
    target.SetPosition(FromPos);
    auto seq = engine::Sequence(*this);
    seq.Append(tw::AnchorMove(target, ToPos, FromToDuration).Eased(FromToEase));
    // Without the return leg each loop begins with a jump back to FromPos.
    if (IsBackToFromPos) seq.Append(tw::AnchorMove(target, FromPos, ToFromDuration).Eased(ToFromEase));
    seq.AppendInterval(LoopDelay);
    seq.Loops(-1);
    return _tween = seq;
}

void AnchorPosTweener::StopTween() {
    Target().SetPosition(FromPos);
    _tween.Kill();
}

engine::Tween Floater::StartTween() {
    _isFloating = true;
    _tween.Kill();
    auto& target = Target();
    // The current position is taken as the centre at each start. Standing at (100, 200) with
    // Offset (0, 5), the target moves between y 205 and 195. Offset.x shifts both ends alike, so
    // it moves the path sideways without tilting it.
    const engine::Vec2 p = target.GetPosition();
    const engine::Vec2 top{p.x + Offset.x, p.y + Offset.y}, bottom{p.x + Offset.x, p.y - Offset.y};
    target.SetPosition(StartFromTop ? top : bottom);
    auto seq = engine::Sequence(*this);
    seq.Append(tw::AnchorMove(target, StartFromTop ? bottom : top, MoveDuration).Eased(FloatEase));
    seq.AppendInterval(DelayBetweenFloat);
    // Yoyo plays the single leg forwards and then backwards, so no second leg is needed and
    // LoopCount counts one-way trips.
    seq.Loops(LoopCount, engine::LoopType::Yoyo);
    return _tween = seq;
}

void Floater::StopTween() {
    _isFloating = false;
    _tween.Kill();
}

engine::Tween HorizontalPosShaker::AnimateShake() {
    // The steps are relative, so the old shake has to reach its end first; cut off midway, it
    // would leave its offset in the position for good.
    _tween.Complete();
    auto& target = Target();
    auto seq = engine::Sequence(*this);
    // The shorter list sets the number of steps, so lists of unequal length are never read past
    // their end.
    const size_t steps = std::min(Durations.size(), Distances.size());
    for (size_t i = 0; i < steps; ++i) {
        const float d = Distances[i], t = Durations[i];
        seq.Append(tw::AnchorMoveX(target, d, t).Relative().Eased(Ease::Linear));
        // Each step goes out, across to the other side and back: 12, -24 and 12 add up to 0. The
        // middle move has twice the distance and twice the time, which keeps the speed even.
        seq.Append(tw::AnchorMoveX(target, -2 * d, 2 * t).Relative().Eased(Ease::Linear));
        seq.Append(tw::AnchorMoveX(target, d, t).Relative().Eased(Ease::Linear));
    }
    return _tween = seq;
}

engine::Tween LocalPosShaker::AnimateShake(float duration) {
    _tween.Kill();
    auto& target = Target();
    auto seq = engine::Sequence(*this);
    // Only a negative duration selects ShakeDuration; zero is passed on as it is.
    seq.Append(tw::ShakePosition(target, duration < 0 ? ShakeDuration : duration, {ShakeStrength, ShakeStrength},
                                 ShakeVibrato, ShakeRandomness)
                   .Eased(Ease::Linear));
    // The pivot is read on completion, so a SetPivotPos during the shake still counts. With
    // IsInitPivotOnAwake off, the owner must set the pivot before the first shake.
    seq.OnComplete([this] { Target().SetPosition(_pivotPos); });
    return _tween = seq;
}

HorizontalSizeBarView::HorizontalSizeBarView(std::string name, const engine::Layout& layout, engine::Node& bar,
                                             engine::Node* label)
    : engine::Node(std::move(name), layout), _bar(bar), _label(label) {}

// Linear and not clamped: with ends 20 and 120, a fraction of 0.5 gives 70. SizeToPct turns 70
// back into 0.5 but limits its result to 0 .. 1.
float HorizontalSizeBarView::PctToSize(float fraction) const { return EmptyBarX + (FullBarX - EmptyBarX) * fraction; }

float HorizontalSizeBarView::SizeToPct(float width) const {
    const float span = FullBarX - EmptyBarX;
    if (span == 0) return 0;  // a bar whose ends coincide from data has no fraction
    return std::clamp((width - EmptyBarX) / span, 0.f, 1.f);
}

engine::Tween HorizontalSizeBarView::AnimateBarFill(float fraction) {
    _fill.Kill();
    const float from = SizeToPct(_bar.GetSizeDelta().x);
    const float to = std::clamp(fraction, 0.f, 1.f);
    // BarFillSpeed is in fractions per second, so the time depends on the change and not on the
    // bar's length: from 0.25 to 0.85 at 1.2 takes 0.5 seconds. A speed of zero or less gives a
    // duration of zero.
    const float duration = BarFillSpeed > 0 ? std::fabs(to - from) / BarFillSpeed : 0;
    return _fill = tw::Size(_bar, {PctToSize(fraction), _bar.GetSizeDelta().y}, duration).Eased(Ease::OutQuad);
}

void HorizontalSizeBarView::ImmediateFill(float fraction) {
    _fill.Kill();
    _bar.SetSizeDelta({PctToSize(fraction), _bar.GetSizeDelta().y});
}

void HorizontalSizeBarView::SetBarText(std::string text) {
    // Nothing happens when the label is null, gone or not a ui::Label.
    if (auto* label = dynamic_cast<ui::Label*>(_label.Get())) label->SetText(std::move(text));
}

engine::Tween RectTranslateYView::AnimateShow(float duration) {
    // The tween is not kept here, so only the caller can stop it through the returned handle.
    return tw::AnchorMoveY(Target(), ShowY, duration < 0 ? ShowDuration : duration).Eased(Ease::OutQuad);
}
engine::Tween RectTranslateYView::AnimateHide(float duration) {
    return tw::AnchorMoveY(Target(), HideY, duration < 0 ? HideDuration : duration).Eased(Ease::OutQuad);
}
void RectTranslateYView::ImmediateShow() { Target().SetPosition({Target().GetPosition().x, ShowY}); }
void RectTranslateYView::ImmediateHide() { Target().SetPosition({Target().GetPosition().x, HideY}); }

void Rotator::Update(float dt) {
    if (_isPaused) return;
    auto& target = Target();
    // The interface is flat: z turns it in the plane, y about the vertical axis.
    target.SetRotation(target.GetRotation() + _rotateVec.z * dt);
    // The x component of the rotation vector is not used.
    if (_rotateVec.y != 0) target.SetTurn(target.GetTurn() + _rotateVec.y * dt);
}

void PlayOnceParticle::OnCreated() {
    // The target may be destroyed before the delay ends, so the call holds a reference that it can
    // check instead of a plain pointer.
    engine::Ref<engine::Node> target(Target());
    engine::DelayedCall(*this, _duration + 0.03f, [target] {
        if (auto* t = target.Get()) t->Destroy();
    });
}

engine::Tween GroupFader::FadeIn() {
    // All three fades share one handle, so a new one replaces the old and goes on from the opacity
    // reached so far.
    _tween.Kill();
    return _tween = tw::Fade(Target(), 1, ShowDuration).Eased(Ease::Linear);
}
engine::Tween GroupFader::FadeOut() {
    _tween.Kill();
    return _tween = tw::Fade(Target(), 0, HideDuration).Eased(Ease::Linear);
}
engine::Tween GroupFader::FadeInOut() {
    _tween.Kill();
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Fade(Target(), 1, ShowDuration).Eased(Ease::Linear));
    seq.AppendInterval(HoldDuration);
    seq.Append(tw::Fade(Target(), 0, HideDuration).Eased(Ease::Linear));
    return _tween = seq;
}

}  // namespace game
