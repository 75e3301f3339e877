/*
 * Shows the finished-town badge over a dimmed town and launches the fireworks. The completion view
 * runs in stages: AnimateEntrance fades it in with its button off, AnimateTapToContinue turns the
 * button on, and a tap is passed out through ButtonClickedCallback, since the view does not close
 * itself. Its animations share one tween, so starting one stops the one before. The firework
 * spawner works independently: each round books the next until StopSchedule breaks the chain.
 */
#include "town/views/construction/town_complete_view.h"

#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace game {

namespace tw = engine::tween;
using engine::Ease;

namespace {
// The menu's counters stay in reach above the view.
constexpr float TopBarClearance = 160;

// The screen below the counters is the button; it draws nothing over the shade.
ui::ButtonStyle ScreenButton() {
    ui::ButtonStyle s;
    // Both faces are clear, so the button stays invisible whether it is enabled or disabled.
    s.face = s.disabledFace = theme::Flat(theme::Clear);
    s.pressScale = 1;
    return s;
}
}  // namespace

// ---- completion view -------------------------------------------------------------

TownCompleteView::TownCompleteView()
    : Node("TownComplete", engine::Fill()),
      _button(Add<ui::Button>("TownCompleteButton", ScreenButton(), engine::Fill(0, TopBarClearance, 0, 0))),
      _completeBadgeGO(Add<engine::Node>("Badge", engine::Center({0, 260}, {860, 560}))),
      _tapContinueText(Add<ui::Label>("TapToContinue", theme::Heading, engine::Bottom(420, {900, 90}))) {
    // A soft shade keeps the fireworks and the bouncing buildings in view;
    // it takes the touches that come before the button does.
    auto& shade = Add<ui::Image>("Shade", theme::Flat(theme::BoardDim), engine::Fill());
    // The shade is added after the button, badge and text, so it has to be moved behind them; left
    // on top it would dim them and take the button's taps.
    shade.SetAsFirstSibling();
    shade.SetRaycastTarget(true);
    shade.SetOpacity(0.45f);
    auto& ribbon = _completeBadgeGO.Add<ui::Image>("Ribbon", theme::RibbonGood, engine::Bottom(40, {820, 150}));
    // The badge lies above the full-screen button, so the ribbon must let touches through for a
    // tap on it to continue.
    ribbon.SetRaycastTarget(false);
    ribbon.Add<ui::Label>("Title", theme::Title, engine::Fill(30, 0, 30, 0),
                          L10NString("UI/town.completed", "Town completed!").LocalizedValue());
    auto& trophy =
        _completeBadgeGO.Add<ui::Image>("Trophy", engine::Sprite::Emoji("\U0001F3C6"), engine::Top(0, {330, 330}));
    trophy.SetRaycastTarget(false);
    // Each pair is a sideways offset and a distance down from the badge's top, hence the minus
    // sign: {-300, 60} ends up at (-300, -60).
    for (auto [x, y] : {std::pair{-300.f, 60.f}, std::pair{300.f, 110.f}}) {
        _completeBadgeGO.Add<ui::Image>("Sparkle", engine::Sprite::Emoji("\u2728"), engine::Top(y, {110, 110}))
            .SetPosition({x, -y});
    }
    _tapContinueText.SetText(L10NString("UI/town.tap_to_continue", "Tap to continue").LocalizedValue());
    _tapContinueText.SetFontSize(48);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    ImmediateHide();
}

// Resets what an earlier showing left behind: badge off, button off, text clear. The button stays
// off when this ends, so AnimateTapToContinue must follow before a tap can continue.
engine::Tween TownCompleteView::AnimateEntrance(float duration) {
    _tween.Kill();
    _completeBadgeGO.SetActive(false);
    _button.SetActive(false);
    _tapContinueText.SetOpacity(0);
    // The shown state and the touch blocking switch on when the sequence starts to play, not when
    // it is built. The badge grows from 0.4 to full size in 60% of the time: with a duration of
    // 0.5 it settles at 0.3 while the fade runs on.
    _tween = engine::Sequence(*this)
                 .AppendCallback([this] {
                     _shown = true;
                     SetInteractable(true);
                     SetBlocksTouches(true);
                     _completeBadgeGO.SetActive(true);
                     _completeBadgeGO.SetScale(1);
                 })
                 .Append(tw::Fade(*this, 1, duration).Eased(Ease::Linear))
                 .Join(tw::Scale(_completeBadgeGO, 1, duration * 0.6f).From(0.4f).Eased(Ease::OutBack));
    return _tween;
}

engine::Tween TownCompleteView::AnimateTapToContinue() {
    _tween.Kill();
    _tween = engine::Sequence(*this)
                 .Append(tw::Fade(_tapContinueText, 1, 0.4f).Eased(Ease::Linear))
                 .InsertCallback(0.2f, [this] { _button.SetActive(true); });
    return _tween;
}

engine::Tween TownCompleteView::AnimateHide(float duration) {
    _tween.Kill();
    // Cleared at once, ahead of the fade, so IsWaitingForTap is false from this call on even
    // though touches are released only when the sequence runs.
    _shown = false;
    _tween = engine::Sequence(*this)
                 .AppendCallback([this] {
                     SetInteractable(false);
                     SetBlocksTouches(false);
                 })
                 .Append(tw::Fade(*this, 0, duration).Eased(Ease::Linear));
    return _tween;
}

// The button's active state and the text's opacity are left alone; the next AnimateEntrance resets
// them.
void TownCompleteView::ImmediateHide() {
    _tween.Kill();
    _shown = false;
    SetOpacity(0);
    SetInteractable(false);
    SetBlocksTouches(false);
}

// All three are needed: the button can remain active after a hide, and during the entrance the
// view is shown while its button is still off.
bool TownCompleteView::IsWaitingForTap() const { return _shown && _button.IsActiveSelf() && GetInteractable(); }

// ---- fireworks -------------------------------------------------------------------

namespace {
ui::Particles::Settings Sparks(engine::Color a, engine::Color b) {
    ui::Particles::Settings s;
    s.colors = {a, b, theme::White};
    s.lifetime = 1.3f;
    s.speed = {300, 720};
    s.size = {22, 40};
    s.gravity = 220;
    // Above the largest burst in Launch, which is 50, so neither burst is cut short.
    s.maxParticles = 90;
    return s;
}
}  // namespace

TownFireworkSpawner::TownFireworkSpawner(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout) {}

void TownFireworkSpawner::StartSchedule(bool withSound) {
    // Starting the counter at the limit mutes the whole schedule, since Spawn plays sound only
    // below it. Starting at 0 gives sound to the first PlayAudioCountLimit rounds.
    _playAudioCounter = withSound ? 0 : PlayAudioCountLimit;
    Spawn();
}

// Cancels only the next round. Launches already delayed within the current round have their own
// timers and still go up.
void TownFireworkSpawner::StopSchedule() { _tween.Kill(); }

void TownFireworkSpawner::Spawn() {
    if (_playAudioCounter < PlayAudioCountLimit) {
        AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::FireworkShoot);
        engine::DelayedCall(
            *this, ExplodeDelay,
            [] { AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::FireworkExplode); }, true);
        ++_playAudioCounter;
    }
    // The first firework leaves at once and the others follow one delay apart: a count of 3
    // launches at 0, 1 and 2 times PerFireworkDelay. One pair of sounds serves the whole round.
    const int count = SpawnCountRange.Get();
    for (int i = 0; i < count; ++i) {
        if (i == 0)
            Launch();
        else
            engine::DelayedCall(
                *this, PerFireworkDelay * static_cast<float>(i), [this] { Launch(); }, true);
    }
    ScheduleNext();
}

void TownFireworkSpawner::ScheduleNext() {
    // Killing the pending round keeps a single chain alive, so calling StartSchedule again
    // restarts the rhythm and does not double it.
    _tween.Kill();
    _tween = engine::DelayedCall(
        *this, SpawnDelayRange.Get(), [this] { Spawn(); }, true);
}

void TownFireworkSpawner::Launch() {
    ++_launched;
    auto& rng = engine::random::Get();
    const engine::Vec2 at{rng.Range(-Distance.x, Distance.x), rng.Range(-Distance.y, Distance.y)};
    static const engine::Color palette[][2] = {{theme::Gold, theme::GoldTop},
                                               {theme::Red, theme::RedTop},
                                               {theme::Blue, theme::BlueTop},
                                               {theme::Green, theme::GreenTop}};
    // The upper bound of 4 matches the number of colour pairs, so adding a pair means raising it
    // as well.
    const auto& colours = palette[rng.Range(0, 4)];
    auto& firework = Add<engine::Node>("Firework", engine::Center(at, {10, 10}));
    auto& sparks = firework.Add<ui::Particles>("Sparks", Sparks(colours[0], colours[1]), engine::Fill());
    ui::ShapeStyle dot = theme::Flat(colours[1]);
    dot.circle = true;
    // Starts 420 below the firework's centre and is moved up by 420, which brings it to the point
    // where the two particle bursts are set off.
    auto& rocket = firework.Add<ui::Image>("Rocket", dot, engine::Center({0, -420}, {30, 30}));
    rocket.SetRaycastTarget(false);
    ui::Particles::Settings glitter = Sparks(colours[0], colours[1]);
    glitter.sprite = engine::Sprite::Emoji("\u2728");
    glitter.size = {34, 60};
    glitter.colors = {theme::White};
    auto& stars = firework.Add<ui::Particles>("Glitter", glitter, engine::Fill());
    // The rocket rises to its point, bursts there and the whole firework goes 3 s after it was made.
    engine::Ref<engine::Node> self(firework);
    // The callback holds references to the firework's children, so the sequence is tied to the
    // firework itself and not to the spawner.
    engine::Sequence(firework)
        .Append(tw::LocalMove(rocket, rocket.GetLocalPosition() + engine::Vec2{0, 420}, 0.6f).Eased(Ease::OutCubic))
        .AppendCallback([&rocket, &sparks, &stars] {
            rocket.SetActive(false);
            sparks.Burst(50);
            stars.Burst(16);
        })
        .IgnoreTimeScale();
    // The rise of 0.6 s and the particles' 1.3 s end at about 1.9 s, so removal at 3 s cuts
    // nothing off. This timer belongs to the spawner, so it goes through a Ref in case the
    // firework is already gone.
    engine::DelayedCall(
        *this, 3,
        [self] {
            if (engine::Node* n = self.Get()) n->Destroy();
        },
        true);
}

}  // namespace game
