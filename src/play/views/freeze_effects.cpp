/*
 * Draws an ice missile, an ice burst and a frost rim out of lines, circles, polygons and
 * gradients. The missile works out its heading from its own movement in Update, and Draw then
 * builds head and trail along that heading. The burst computes its whole picture from its age,
 * while the frost is a fixed picture whose opacity the show and hide tweens fade. Scatter comes
 * from a hash of the loop index, so drawing keeps no random state.
 */
#include "play/views/freeze_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/draw.h"
#include "hub/foundation/theme.h"

namespace play {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {
constexpr Color IceWhite = theme::Rgb(0xeefaff);
constexpr Color IceLight = theme::Rgb(0xbfe8ff);
constexpr Color IceBlue = theme::Rgb(0x6ccbff);
constexpr float Pi = 3.14159265f;

Vec2 Dir(float degrees) { return {std::cos(degrees * Pi / 180), std::sin(degrees * Pi / 180)}; }

// A six-armed crystal, each arm with two pairs of side branches.
void Snowflake(engine::DrawList& list, Vec2 c, float size, float width, Color colour, float turn = 0) {
    // Angles are in degrees. At size 100 an arm carries branches 32 long starting at 45 and
    // branches 22 long starting at 72. The shape repeats every 60 degrees, so a turn of 70 looks
    // like a turn of 10.
    for (int arm = 0; arm < 6; ++arm) {
        const float a = turn + arm * 60.f;
        const Vec2 d = Dir(a);
        list.Line(c, c + d * size, width, colour);
        for (float at : {0.45f, 0.72f}) {
            const Vec2 base = c + d * (size * at);
            const float len = size * (at < 0.5f ? 0.32f : 0.22f);
            list.Line(base, base + Dir(a + 45) * len, width * 0.8f, colour);
            list.Line(base, base + Dir(a - 45) * len, width * 0.8f, colour);
        }
    }
    list.FillCircle(c, width * 1.2f, colour);
}

// A cheap repeatable scatter, so the frost looks the same every frame.
float Hash(int i) {
    // Subtracting the floor keeps the result between 0 and 1 for negative sines too; index 0 gives
    // exactly 0.
    const float s = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
    return s - std::floor(s);
}
}  // namespace

// ---- FreezeMissile ---------------------------------------------------------------------

FreezeMissile::FreezeMissile() : Node("FreezeMissile", engine::Center({}, {90, 90})) { SetTouchable(false); }

void FreezeMissile::Update(float dt) {
    _time += dt;
    const Vec2 now = GetLocalPosition();
    // The first frame has no earlier position to compare with, so the heading keeps its default.
    if (_hasLast) {
        const Vec2 step = now - _last;
        const float len = std::sqrt(step.x * step.x + step.y * step.y);
        // Steps of half a unit or less leave the heading alone, so a missile that stands still
        // keeps pointing the way it flew, and a zero length is never divided by.
        if (len > 0.5f) _heading = step * (1 / len);
    }
    _last = now;
    _hasLast = true;
}

void FreezeMissile::Draw(engine::DrawList& list) const {
    // p is the heading after a quarter turn, so h * a + p * b lies a ahead and b to the side; the
    // node itself is never rotated.
    const Vec2 h = _heading, p{-h.y, h.x};
    // The trail: a pale outer plume and a bright inner streak, both tapering behind.
    list.Polygon({p * 20.f, h * 6.f, p * -20.f, h * -170.f}, IceBlue.WithAlpha(0.28f));
    list.Polygon({p * 11.f, h * 8.f, p * -11.f, h * -115.f}, IceLight.WithAlpha(0.7f));
    for (int i = 0; i < 5; ++i) {
        // Sparkles drift along the trail and twinkle.
        const float along = std::fmod(_time * 260.f + i * 37.f, 160.f);
        const float side = (Hash(i) - 0.5f) * 26.f;
        const float twinkle = 0.5f + 0.5f * std::sin(_time * 30.f + i * 2.1f);
        // The distance behind the head wraps at 160, where opacity has dropped from 0.9 to 0.1, so
        // a sparkle has nearly vanished before it restarts at the head.
        list.FillCircle(h * -along + p * side, 3.5f + 2.f * twinkle, IceWhite.WithAlpha(0.9f - along / 200.f));
    }
    // Glow round the head.
    list.FillCircle({}, 40, IceBlue.WithAlpha(0.22f));
    list.FillCircle({}, 27, IceLight.WithAlpha(0.45f));
    // The head: a faceted ice shard pointing where it flies.
    const Vec2 tip = h * 34.f, left = p * 15.f + h * -4.f, right = p * -15.f + h * -4.f, tail = h * -20.f;
    list.Polygon({tip, left, tail, right}, IceWhite);
    list.Polygon({tip, left, h * -4.f}, IceLight);
    list.Line(tip, tail, 2.5f, IceBlue);
    list.Line(tip, left, 2.5f, IceBlue);
    list.Line(tip, right, 2.5f, IceBlue);
    list.Line(left, tail, 2.5f, IceBlue);
    list.Line(right, tail, 2.5f, IceBlue);
}

// ---- FreezeBurst ------------------------------------------------------------------------

FreezeBurst::FreezeBurst() : Node("FreezeBurst", engine::Center({}, {300, 300})) { SetTouchable(false); }

void FreezeBurst::Draw(engine::DrawList& list) const {
    const float t = std::clamp(_time / Lifetime, 0.f, 1.f);
    if (t >= 1) return;
    // The spread is fast at first and then slows: at t = 0.5 out is 0.75, so the ring's radius is
    // already 130 of its final 160.
    const float out = 1 - (1 - t) * (1 - t);
    const float fade = 1 - t;
    list.FillCircle({}, 50 + 70 * out, IceWhite.WithAlpha(0.75f * fade * fade));
    list.StrokeCircle({}, 40 + 120 * out, 4 + 12 * fade, IceLight.WithAlpha(0.9f * fade));
    Snowflake(list, {}, 30 + 90 * out, 3 + 5 * fade, IceWhite.WithAlpha(fade), 15 * t);
    for (int i = 0; i < 10; ++i) {
        // Chips of ice thrown outwards.
        const Vec2 d = Dir(i * 36.f + 12.f * Hash(i));
        // The offset of 7 gives a chip's distance a different hash from its angle. Chips start 40
        // from the centre and end between 120 and 180.
        const float r = 40 + (80 + 60 * Hash(i + 7)) * out;
        list.FillCircle(d * r, 5 * fade + 2, IceLight.WithAlpha(fade));
    }
}

// ---- FrostOverlay -----------------------------------------------------------------------

FrostOverlay::FrostOverlay() : Node("FreezeEffect", engine::Fill()) {
    SetTouchable(false);
    ImmediateHide();
}

engine::Tween FrostOverlay::AnimateShow() {
    // A hide still running has to stop first, or its completion would deactivate the overlay in
    // the middle of this show.
    _tween.Kill();
    _isShow = true;
    // Opacity restarts from 0 only if the overlay was off; a show during a fade-out carries on
    // from the current opacity without a jump.
    if (!IsActiveSelf()) SetOpacity(0);
    SetActive(true);
    return _tween = engine::tween::Fade(*this, 1, 0.4f).Eased(engine::Ease::OutSine);
}

engine::Tween FrostOverlay::AnimateHide() {
    _tween.Kill();
    // The flag drops when the fade starts, so IsShow is already false while the frost is still
    // fading.
    _isShow = false;
    // An inactive overlay has nothing to fade, so the caller gets an empty tween.
    if (!IsActiveSelf()) return {};
    return _tween =
               engine::tween::Fade(*this, 0, 0.5f).Eased(engine::Ease::InSine).OnComplete([this] { SetActive(false); });
}

void FrostOverlay::ImmediateHide() {
    _tween.Kill();
    _isShow = false;
    SetOpacity(0);
    SetActive(false);
}

void FrostOverlay::Draw(engine::DrawList& list) const {
    const Rect r = GetLocalRect();
    // Y grows upwards here: r.y is the bottom edge.
    const float top = r.y + r.h, right = r.x + r.w;
    // Bands that fade out before the board: the bars' depth at the top and bottom, a thin rim at the sides.
    list.FillRoundRectGradient({r.x, top - 330, r.w, 330}, 0, IceLight.WithAlpha(0.5f), IceLight.WithAlpha(0));
    list.FillRoundRectGradient({r.x, r.y, r.w, 270}, 0, IceLight.WithAlpha(0), IceLight.WithAlpha(0.45f));
    for (int i = 0; i < 5; ++i) {
        // Opacity steps through 0.3, 0.24, 0.18, 0.12 and 0.06, which makes a rim 45 wide on
        // either side.
        const float a = 0.3f - i * 0.06f;
        list.FillRect({r.x + i * 9.f, r.y, 9, r.h}, IceLight.WithAlpha(a));
        list.FillRect({right - (i + 1) * 9.f, r.y, 9, r.h}, IceLight.WithAlpha(a));
    }
    // Icicles hang from the top edge; short ones rise from the bottom.
    for (int i = 0; i < 28; ++i) {
        // Each icicle sits in the middle of its own 28th of the width, shifted by up to 8 either
        // way.
        const float x = r.x + (i + 0.5f) * r.w / 28 + (Hash(i) - 0.5f) * 16;
        // The offsets 40, 80 and 120 keep the hash ranges of shift, length, width and lower spike
        // apart, so these do not vary together.
        const float len = 26 + 64 * Hash(i + 40);
        const float w = 12 + 10 * Hash(i + 80);
        list.Polygon({{x - w, top}, {x + w, top}, {x, top - len}}, IceWhite.WithAlpha(0.75f));
        list.Polygon({{x - w * 0.4f, top}, {x + w * 0.2f, top}, {x - w * 0.1f, top - len * 0.8f}},
                     IceBlue.WithAlpha(0.35f));
        const float up = 12 + 28 * Hash(i + 120);
        list.Polygon({{x - w * 0.8f, r.y}, {x + w * 0.8f, r.y}, {x, r.y + up}}, IceWhite.WithAlpha(0.6f));
    }
    // Crystals where the frost gathers, in the corners and down the sides.
    Snowflake(list, {r.x + 44, top - 300}, 34, 3, IceWhite.WithAlpha(0.8f), 10);
    Snowflake(list, {right - 40, top - 250}, 26, 2.5f, IceWhite.WithAlpha(0.7f), 25);
    Snowflake(list, {r.x + 30, r.y + 330}, 24, 2.5f, IceWhite.WithAlpha(0.7f), 5);
    Snowflake(list, {right - 48, r.y + 300}, 36, 3, IceWhite.WithAlpha(0.8f), 40);
    for (int i = 0; i < 6; ++i) {
        // At a height of 1920 the six crystals stand 204 apart, from 420 to 1440 above the bottom,
        // even ones on the left and odd ones on the right.
        const float y = r.y + 420 + i * (r.h - 900) / 5;
        Snowflake(list, {i % 2 ? right - 18.f : r.x + 18.f, y}, 14, 2, IceWhite.WithAlpha(0.55f), i * 13.f);
    }
}

}  // namespace play
