/*
 * Builds a glow, a door and a particle burst as children, then animates them in one sequence on
 * the effect itself. Fading or scaling the root therefore carries the children along, and the
 * sequence's last step destroys the effect.
 */
#include "play/escape/scout_win_effect.h"

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"

namespace play {

namespace {

ui::Particles::Settings Burst() {
    ui::Particles::Settings s;
    s.colors = {theme::Gold, theme::GoldTop, theme::White, theme::Cream};
    s.lifetime = 0.9f;
    s.speed = {350, 950};
    s.size = {16, 34};
    s.gravity = 500;
    return s;
}

}  // namespace

ScoutWinSpawnEffect::ScoutWinSpawnEffect()
    : BaseSpawnEffect("ScoutWinSpawnEffect", engine::Center({0, 0}, {520, 520})),
      _glow(Add<ui::Image>("Glow", theme::Glow(0.3f), engine::Fill())),
      _door(Add<ui::Image>("Door", engine::Sprite::Emoji("\U0001F6AA"), engine::Center({0, 0}, {320, 320}))),
      _burst(Add<ui::Particles>("Burst", Burst(), engine::Center({0, 0}, {10, 10}))) {
    SetTouchable(false);
    _glow.SetRaycastTarget(false);
    _door.SetRaycastTarget(false);
}

engine::Tween ScoutWinSpawnEffect::AnimateSpawn() {
    SetOpacity(1);
    _glow.SetScale(0.6f);
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { _burst.Burst(40); });
    // Joined tweens start together with this pop, so the longest of them, the 0.9 s glow, decides
    // when the hold begins. The hold runs from 0.9 s to 2.0 s, and the fade takes 0.3 s more.
    seq.Append(engine::tween::Scale(*this, 1, 0.45f).Eased(engine::Ease::OutBack, 2));
    seq.Join(engine::tween::Scale(_glow, 1.1f, 0.9f).Eased(engine::Ease::OutSine));
    seq.Join(engine::tween::ShakeRotation(_door, 0.6f, 14, 8));
    seq.AppendInterval(1.1f);
    seq.Append(engine::tween::Fade(*this, 0, 0.3f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::Scale(*this, 1.1f, 0.3f));
    seq.AppendCallback([this] { DestroyEffect(); });
    return seq;
}

}  // namespace play
