/*
 * Builds four screen nodes whose children are made in the constructors and held by reference, so
 * the later setters only change what those children show. The backdrop and the progress bar each
 * keep one tween and kill it before starting the next, so two animations never pull at the same
 * opacity or width. In the progress bar, the instant and the animated path both end in
 * SetFillWidth, which turns a share into a width, and GetCurrWidthPct reads the share back from
 * what is drawn. Pictures and badges with nothing to show are switched off, not removed.
 */
#include "town/views/town_hud.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "town/objects/town.h"
#include "town/stories/views/story_progress_bar.h"

namespace game {

// ---- backdrop ------------------------------------------------------------------

// The backdrop fills the towns' world, which reaches 400 units past the
// screen's sides and top so a wide window shows sky there too.
// The sun's middle sits 625 units left of the backdrop's right edge and 745
// below its top; the light fans out from there, and the far landscape rests
// on the horizon the towns' hills rise over.
TownBackground::TownBackground(std::string name)
    : Node(std::move(name), engine::Fill()),
      _sky(Add<ui::Gradient>("Sky", theme::White, theme::White)),
      _rayImage(Add<ui::Image>("Rays", engine::Sprite{}, engine::TopRight({-75, 45}, {1400, 1400}))),
      _backgroundImage(Add<ui::Image>("Landscape", engine::Sprite{},
                                      engine::Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 1180}, {0, 560}})) {
    _rayImage.SetRaycastTarget(false);
    _backgroundImage.SetRaycastTarget(false);
    // Both pictures start with an empty sprite, so they stay off until a setter gives them a real
    // one.
    _rayImage.SetActive(false);
    _backgroundImage.SetActive(false);
    auto decor = [this](std::string n, const char* emoji, const engine::Layout& layout) {
        Add<ui::Image>(std::move(n), engine::Sprite::Emoji(emoji), layout).SetRaycastTarget(false);
    };
    ui::ShapeStyle sun = theme::Flat(theme::SunFill);
    sun.circle = true;
    sun.stroke = theme::SunGlow;
    sun.strokeWidth = 18;
    // The inset plus half the size gives the sun's middle: 520 + 105 = 625 and 640 + 105 = 745.
    // The 1400 square of the rays has the same middle, -75 + 700 and 45 + 700, so moving one means
    // moving the other.
    Add<ui::Image>("Sun", sun, engine::TopRight({520, 640}, {210, 210})).SetRaycastTarget(false);
    decor("Cloud", "\u2601\uFE0F", engine::TopLeft({460, 560}, {240, 240}));
    decor("CloudSmall", "\u2601\uFE0F", engine::TopRight({760, 800}, {150, 150}));
}

void TownBackground::SetLook(const TownLook& look) {
    _look = look;
    _sky.SetColors(look.SkyTop, look.SkyBottom);
}

void TownBackground::SetBackgroundTexture(const engine::Sprite& texture) {
    _backgroundImage.SetSprite(texture);
    _backgroundImage.SetActive(!texture.IsEmpty());
}

void TownBackground::SetRayTexture(const engine::Sprite& texture) {
    _rayImage.SetSprite(texture);
    _rayImage.SetActive(!texture.IsEmpty());
}

const engine::Sprite& TownBackground::BackgroundTexture() const { return _backgroundImage.GetSprite(); }
const engine::Sprite& TownBackground::RayTexture() const { return _rayImage.GetSprite(); }

// Opacity is not copied: a caller that cross-fades sets the alpha of both backdrops itself.
void TownBackground::CopyBackgroundTextures(const TownBackground& other) {
    SetLook(other.Look());
    SetBackgroundTexture(other.BackgroundTexture());
    SetRayTexture(other.RayTexture());
}

// A negative duration, which is the default, stands for FadeDuration; zero is passed on as it is.
// The tween is returned so that a sequence can join it.
engine::Tween TownBackground::AnimateFade(float alpha, float duration) {
    _fadeTween.Kill();
    _fadeTween = engine::tween::Fade(*this, alpha, duration < 0 ? FadeDuration : duration).Eased(engine::Ease::Linear);
    return _fadeTween;
}

// ---- progress ------------------------------------------------------------------

TownProgressView::TownProgressView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _track(Add<ui::Image>("Track", theme::Flat(theme::ProgressTrack, 30), engine::Fill())),
      _fill(_track.Add<ui::Image>("Fill", theme::Flat(theme::ProgressFill, 22),
                                  engine::Layout{{0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {0, -16}})),
      _barText(Add<ui::Label>("BarText", theme::Number, engine::Fill())) {
    _track.SetRaycastTarget(false);
    _fill.SetRaycastTarget(false);
    _barText.SetFontSize(36);
    // The bar is as wide as the node allows; the fill's widths follow it.
    FullFillWidth = std::max(MinFillWidth, layout.size.x - 16);
}

void TownProgressView::SetBarText(int built, int total) {
    SetBarText(StringExtension::FormatArgs("{0}/{1}", built, total));
}

void TownProgressView::SetBarText(std::string text) { _barText.SetText(std::move(text)); }

// The running tween is killed first, or its next step would overwrite the width set here.
void TownProgressView::UpdateView(const Town& town) {
    SetBarText(town.GetBuiltCount(), static_cast<int>(town.Buildings().size()));
    _fillTween.Kill();
    SetFillWidth(town.GetBuiltPct());
}

// The text jumps to the new count at once; only the fill takes time to follow.
engine::Tween TownProgressView::AnimateProgress(const Town& town) {
    SetBarText(town.GetBuiltCount(), static_cast<int>(town.Buildings().size()));
    return AnimateFillWidth(town.GetBuiltPct());
}

void TownProgressView::SetFillWidth(float fraction) {
    // With a full width of 404, a fraction of 0.5 gives 30 + 374 * 0.5 = 217. The minimum keeps a
    // small share visible, as 0.02 still gives about 37, while 0.01 or less gives 0 and switches
    // the fill off.
    const float width = fraction <= 0.01f ? 0.f : MinFillWidth + (FullFillWidth - MinFillWidth) * fraction;
    _fill.SetSizeDelta({width, _fill.GetSizeDelta().y});
    _fill.SetActive(width > 0);
}

float TownProgressView::FillWidth() const { return _fill.IsActiveSelf() ? _fill.GetSizeDelta().x : 0.f; }

// The inverse of SetFillWidth. A hidden fill reads as width 0, which would give a negative share,
// so the clamp brings it back to 0.
float TownProgressView::GetCurrWidthPct() const {
    return std::clamp((FillWidth() - MinFillWidth) / (FullFillWidth - MinFillWidth), 0.f, 1.f);
}

// Starts from the share drawn at this moment, so a call in the middle of an animation goes on
// without a jump. The time grows with the distance: 0.2 to 0.6 takes 0.4 * 0.5 = 0.2 seconds, and
// from a change of 0.6 on it stays at 0.3.
engine::Tween TownProgressView::AnimateFillWidth(float fraction) {
    _fillTween.Kill();
    const float from = GetCurrWidthPct();
    const float duration = std::min(std::fabs(fraction - from) * 0.5f, 0.3f);
    _fillTween = engine::tween::Progress(
        *this, duration, [this, from, fraction](float t) { SetFillWidth(from + (fraction - from) * t); });
    return _fillTween;
}

// ---- story button --------------------------------------------------------------

TownStoryButton::TownStoryButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("StoryButton", theme::IconButton, engine::Left(0, {150, 150}))),
      _star(Add<engine::Node>("StarTarget", engine::Left(60, {1, 1}))),
      _progressBar(Add<StoryProgressBar>("StoryProgress", engine::Left(160, {260, 76}))),
      _notif(_button.Add<ui::Image>("Notif", theme::BadgeDot, engine::TopRight({-14, -14}, {60, 60}))),
      _notifText(_notif.Add<ui::Label>("Count", theme::Number, engine::Fill())) {
    _button.GetFace()
        .Add<ui::Image>("Icon", engine::Sprite::Emoji("\U0001F4D6"), engine::Fill(18))
        .SetRaycastTarget(false);
    _notif.SetRaycastTarget(false);
    _notifText.SetFontSize(34);
    _notif.SetActive(false);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

// The node is faded out and stays active, so its interaction and touch blocking have to be turned
// off along with the opacity.
void TownStoryButton::SetViewActive(bool value) {
    _viewActive = value;
    SetOpacity(value ? 1.f : 0.f);
    SetInteractable(value);
    SetBlocksTouches(value);
}

void TownStoryButton::SetProgressBar(int base, int from, int to) { _progressBar.SetProgress(base, from, to); }

void TownStoryButton::SetNotif(int count) {
    _notif.SetActive(count > 0);
    _notifText.SetText(std::to_string(count));
}

bool TownStoryButton::IsNotifShown() const { return _notif.IsActiveSelf(); }

// ---- locked --------------------------------------------------------------------

TownLocked::TownLocked(std::string name)
    : Node(std::move(name), engine::Center({0, 120}, {860, 300})),
      _lockedText(Add<ui::Label>("TownLockedText", theme::Body, engine::Fill(40, 110, 40, 30))) {
    auto& panel = Add<ui::Image>("Panel", theme::Panel, engine::Fill());
    // The label is made in the initializer list, before the panel, so the panel has to move to the
    // front of the children to lie behind the text.
    panel.SetAsFirstSibling();
    Add<ui::Image>("Lock", engine::Sprite::Emoji("\U0001F512"), engine::Top(-50, {140, 140})).SetRaycastTarget(false);
}

void TownLocked::SetLockedTextNumber(int levelNumber) {
    _level = levelNumber;
    // The number goes in after the translation is looked up, so each language can place {0} where
    // it needs it.
    _lockedText.SetText(StringExtension::FormatArgs(
        L10NString("UI/town.locked", "Reach level {0} to unlock Town").LocalizedValue(), levelNumber));
}

}  // namespace game
