/*
 * Paints the backdrop of a level and the tinted strip at its top. A tint change resolves the mode
 * to a colour, grows a disc of that colour over the gradient, then recolours the gradient and
 * shrinks the disc to nothing in one step. Both tint methods share one tween and stop it first, so
 * the latest request wins. The strip looks its two colours up in a theme list whose last entry
 * doubles as the fallback.
 */
#include "play/views/gameplay_background.h"

#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"

namespace play {

namespace {
// Alpha is left as it is; only the colour channels drop to 58 percent.
engine::Color Darker(engine::Color c) { return {c.r * 0.58f, c.g * 0.58f, c.b * 0.58f, c.a}; }

ui::ShapeStyle Disc() {
    ui::ShapeStyle s;
    s.circle = true;
    return s;
}
}  // namespace

GameplayBackground::GameplayBackground()
    : Node("Background", engine::At({}, {1080, 1920})),
      _bg(Add<ui::Gradient>("Gradient", InnocentDefault, Darker(InnocentDefault))),
      _effect(Add<ui::Image>("Effect", Disc(), engine::Center({}, {1200, 1200}))),
      _skyline(Add<ui::Image>("Skyline", engine::Sprite::Named("skyline"), engine::BottomStrip(0, 360))) {
    _effect.SetRaycastTarget(false);
    // At scale 0 the disc is invisible; it shows only while AnimateTint runs.
    _effect.SetScale(0);
    // The member is held as a plain node, and the cast is valid because the initialiser above
    // creates an image.
    auto& skyline = static_cast<ui::Image&>(_skyline);
    skyline.SetRaycastTarget(false);
    skyline.SetPreserveAspect(false);
    skyline.SetOpacity(0.8f);
}

engine::Color GameplayBackground::ColorOf(std::optional<bool> mode) const {
    if (!mode) return NeutralDefault;
    return *mode ? _innocent : _criminal;
}

void GameplayBackground::Apply(engine::Color c) { _bg.SetColors(c, Darker(c)); }

void GameplayBackground::ImmediateTint(std::optional<bool> mode) {
    // Without this a running change would finish later and put its own colour over this one.
    _bgTween.Kill();
    Apply(ColorOf(mode));
    _effect.SetScale(0);
}

engine::Tween GameplayBackground::AnimateTint(std::optional<bool> mode) {
    _bgTween.Kill();
    // The colour is settled now and captured by value, so changing the innocent or criminal colour
    // during the animation does not affect it.
    const engine::Color c = ColorOf(mode);
    _effect.SetColor(c);
    _effect.SetScale(0);
    auto seq = engine::Sequence(*this);
    // The disc is 1200 across, so the default scale of 3 takes it to 3600, well past the 2203
    // diagonal of a 1080 by 1920 canvas.
    seq.Append(engine::tween::Scale(_effect, ToEffectScale, AnimDuration).Eased(engine::Ease::Linear));
    seq.AppendCallback([this, c] {
        Apply(c);
        _effect.SetScale(0);
    });
    _bgTween = seq;
    return seq;
}

void GameplayBackground::LateUpdate() {
    // Cover the camera's whole view, whatever it frames or zooms to.
    engine::Scene* scene = GetScene();
    if (!scene) return;
    const engine::Rect view = scene->GetCamera().ViewRect();
    const float k = 100;  // canvas pixels per world unit
    SetScale(1 / k);
    SetPosition({view.x + view.w / 2, view.y + view.h / 2});
    // A view of 10.8 by 19.2 world units becomes 1084 by 1924 at scale 0.01; the extra 4 leaves a
    // margin of 2 canvas pixels on every side.
    SetSizeDelta({view.w * k + 4, view.h * k + 4});
}

GameplayTopBackground::GameplayTopBackground(const engine::Layout& layout)
    : Node("TopBackground", layout),
      _gradient(Add<ui::Gradient>("Gradient", engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 0})) {
    // A difficulty without its own theme takes the last one: the calm one.
    const engine::Color calm = theme::NightDeep.WithAlpha(0.55f), clear = theme::NightDeep.WithAlpha(0);
    // Order matters: a theme appended after "normal" would become the fallback.
    Themes = {{"hard", game::LevelDifficulty::Hard, theme::Red.WithAlpha(0.45f), theme::Red.WithAlpha(0)},
              {"semi_hard", game::LevelDifficulty::SemiHard, theme::Rgb(0x8a4fd0, 0.4f), theme::Rgb(0x8a4fd0, 0)},
              {"normal", game::LevelDifficulty::Normal, calm, clear}};
}

ThemeData GameplayTopBackground::GetTheme(game::LevelDifficulty difficulty) const {
    for (const ThemeData& t : Themes)
        if (t.Difficulty == difficulty) return t;
    if (!Themes.empty()) return Themes.back();
    return {"", game::LevelDifficulty::None, {0, 0, 0, 0}, {0, 0, 0, 0}};
}

void ThemeData::ApplyTheme(ui::Gradient& gradient) const { gradient.SetColors(LightColor, DarkColor); }

void GameplayTopBackground::ChangeTheme(game::LevelDifficulty difficulty) {
    GetTheme(difficulty).ApplyTheme(_gradient);
}

}  // namespace play
