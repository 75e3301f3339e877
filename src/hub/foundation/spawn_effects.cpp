/*
 * Builds short interface animations as tween sequences on effect nodes. The entrance and toast
 * effects reset their scale and opacity, pop in, wait, rise and fade; they and the growing ring
 * then destroy their node in a final callback. The criminal and wrong effects leave their node
 * standing when their tween ends. The reward icon keeps its twitch and fly tweens as members, so
 * that a new run or its destruction can stop the old one.
 */
#include "hub/foundation/spawn_effects.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace game {

using engine::Ease;
namespace tw = engine::tween;

namespace {
ui::Image& Picture(engine::Node& parent, engine::Sprite sprite) {
    auto& image = parent.Add<ui::Image>("Image", std::move(sprite), engine::Fill());
    // Keeps the picture out of pointer hit tests, so it does not block what lies under it.
    image.SetRaycastTarget(false);
    return image;
}

// Rises by `distance` world units while fading out, over `duration`.
void AppendRiseAndFade(engine::Tween& seq, engine::Node& node, float distance, float duration) {
    // Building the rise inside the callback makes the target follow late moves of the node: from y
    // 2 with a distance of 4 it ends at y 6.
    seq.AppendCallback([&node, distance, duration] {
        // Read where the node is when the rise begins.
        auto rise = engine::Sequence(node);
        rise.Append(tw::Move(node, node.GetWorldPosition() + engine::Vec2{0, distance}, duration).Eased(Ease::Linear));
        rise.Join(tw::Fade(node, 0, duration).Eased(Ease::Linear));
    });
    // The rise runs as a sequence of its own, so this wait must last as long; without it the
    // caller's `DestroyEffect` would run as the rise begins.
    seq.AppendInterval(duration);
}
}  // namespace

CriminalSpawnEffect::CriminalSpawnEffect(const engine::Layout& layout, engine::Sprite sprite)
    : BaseSpawnEffect("CriminalSpawnEffect", layout), _emoji(Picture(*this, std::move(sprite))) {}

void CriminalSpawnEffect::SetSprite(engine::Sprite sprite) { _emoji.SetSprite(std::move(sprite)); }

engine::Tween CriminalSpawnEffect::AnimateSpawn() {
    auto seq = engine::Sequence(*this);
    _emoji.SetOpacity(0);
    seq.Append(tw::Fade(_emoji, 1, 0.3f).Eased(Ease::Linear));
    // The growth takes 0.6 s against 0.3 s for the fade, so the glyph is opaque halfway through
    // it.
    seq.Join(tw::Scale(*this, 1.2f, 0.6f).Eased(Ease::OutBack, 2));
    seq.OnUpdate([this] {
        // With no anchor to follow, the effect stays where it is.
        if (auto* anchor = _anchorTransform.Get()) SetWorldPosition(anchor->GetWorldPosition());
    });
    return seq;
}

EntranceFlySpawnEffect::EntranceFlySpawnEffect(const engine::Layout& layout, engine::Sprite sprite)
    : BaseSpawnEffect("EntranceFlySpawnEffect", layout) {
    Picture(*this, std::move(sprite));
}

engine::Tween EntranceFlySpawnEffect::AnimateSpawn() {
    SetScale(0.f);
    SetOpacity(1);
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Scale(*this, 1, 0.7f).Eased(Ease::OutBack, 2.5f));
    // The wobble ends at 0.5 s, before the 0.7 s pop does; setting the rotation to 0 then leaves
    // no tilt for the rise.
    seq.Join(tw::ShakeRotation(*this, 0.5f, 10, 10).Eased(Ease::Linear).OnComplete([this] { SetRotation(0); }));
    seq.AppendInterval(0.2f);
    AppendRiseAndFade(seq, *this, FlyDistance, FlyDuration);
    seq.AppendCallback([this] { DestroyEffect(); });
    return seq;
}

ExplodeSpawnEffect::ExplodeSpawnEffect(const engine::Layout& layout, engine::Sprite sprite)
    : BaseSpawnEffect("ExplodeSpawnEffect", layout), _icon(Picture(*this, std::move(sprite))) {}

ExplodeSpawnEffect::~ExplodeSpawnEffect() {
    _twitchTween.Kill();
    _flyTween.Kill();
}

void ExplodeSpawnEffect::SetSprite(engine::Sprite sprite) { _icon.SetSprite(std::move(sprite)); }

// Stops both tweens before asking for destruction, so neither goes on driving the icon.
void ExplodeSpawnEffect::DestroyEffect() {
    _twitchTween.Kill();
    _flyTween.Kill();
    Destroy();
}

// With the default durations one twitch takes 0.25 + 0.01 + 0.15 + 0.01 = 0.42 s. A call during a
// running twitch replaces it.
engine::Tween ExplodeSpawnEffect::AnimateTwitch() {
    _twitchTween.Kill();
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Scale(*this, ScaleUpValue, ScaleUpDuration).Eased(Ease::OutBack));
    seq.AppendInterval(ScaleUpIdleDuration);
    seq.Append(tw::Scale(*this, 1, ScaleNormalDuration).Eased(Ease::OutBack));
    seq.AppendInterval(ScaleNormalIdleDuration);
    return _twitchTween = seq;
}

float ExplodeSpawnEffect::GetFlyDuration(engine::Vec2 worldTarget) const {
    const float distance = engine::Vec2::Distance(GetWorldPosition(), worldTarget);
    // A speed of zero or less from data would divide by zero: fly for the limit.
    if (!(FlySpeed > 0)) return std::max(0.f, MaxFlyDuration);
    // At speed 10 a distance of 5 takes 0.5 s, while a distance of 30 would take 3 s and is cut to
    // the default limit of 1 s.
    return std::min(distance / FlySpeed, MaxFlyDuration);
}

engine::Tween ExplodeSpawnEffect::AnimateFly(engine::Vec2 worldTarget) {
    _flyTween.Kill();
    // The duration is fixed from where the icon stands at this call, not where it stands when the
    // flight starts playing.
    const float duration = GetFlyDuration(worldTarget);
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Move(*this, worldTarget, duration).Eased(Ease::InSine));
    // InExpo changes little until late, so the icon shrinks mainly near the target.
    seq.Join(tw::Scale(*this, FlyScaleToValue, duration).Eased(Ease::InExpo));
    return _flyTween = seq;
}

ScaleFadeSpawnEffect::ScaleFadeSpawnEffect(const engine::Layout& layout, engine::Sprite sprite)
    : BaseSpawnEffect("ScaleFadeSpawnEffect", layout) {
    Picture(*this, std::move(sprite));
}

engine::Tween ScaleFadeSpawnEffect::AnimateSpawn() {
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Fade(*this, 0, EffectDuration).Eased(Ease::Linear));
    seq.Join(tw::Scale(*this, ToScale, EffectDuration).Eased(Ease::Linear));
    seq.OnUpdate([this] {
        if (auto* anchor = _anchorTransform.Get()) SetWorldPosition(anchor->GetWorldPosition());
    });
    // Appended after the joined fade and growth, so the node goes only once both have ended.
    seq.AppendCallback([this] { DestroyEffect(); });
    return seq;
}

ToastSpawnEffect::ToastSpawnEffect(const engine::Layout& layout, std::string text)
    : BaseSpawnEffect("ToastSpawnEffect", layout), _text(Add<ui::Label>("Text", theme::Heading, engine::Fill())) {
    _text.SetText(std::move(text));
}

void ToastSpawnEffect::SetText(std::string text) { _text.SetText(std::move(text)); }

engine::Tween ToastSpawnEffect::AnimateSpawn() {
    SetScale(0.f);
    SetOpacity(1);
    auto seq = engine::Sequence(*this);
    seq.Append(tw::Scale(*this, 1, 0.4f).Eased(Ease::OutBack, 2.5f));
    // With the default `FlyDuration` the toast lasts 0.4 + 0.1 + 1 = 1.5 s in all.
    seq.AppendInterval(0.1f);
    AppendRiseAndFade(seq, *this, FlyDistance, FlyDuration);
    seq.AppendCallback([this] { DestroyEffect(); });
    return seq;
}

WrongSpawnEffect::WrongSpawnEffect(const engine::Layout& layout, engine::Sprite sprite)
    : BaseSpawnEffect("WrongSpawnEffect", layout), _image(Picture(*this, std::move(sprite))) {}

engine::Tween WrongSpawnEffect::AnimateSpawn() {
    // Shakes the picture rather than the node, so the node's own rotation is untouched.
    return tw::ShakeRotation(_image, ShakeDuration, 10, 10).Eased(Ease::Linear);
}

}  // namespace game
