#include "board/views/tutorial_overlays.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/scene.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {
constexpr int OverlayOrder = 100;  // above the board and the interface
}

GameplayIrisBlocker::GameplayIrisBlocker()
    : engine::Node("IrisBlocker", engine::Fill()),
      _shade(Add<ui::Image>("Shade", ui::ShapeStyle{theme::Shade}, engine::Fill(-400))),
      _tapToContinue(
          Add<ui::Label>("TapToContinue", theme::OnDark, engine::BottomStrip(4, 54),
                         game::L10NString("UI/general.tap_to_continue", "Tap to continue").LocalizedValue())) {
    // The invitation sits along the bottom edge, under the toggle and the
    // boosters, so it never reads as one of their captions.
    SetTouchable(true);
    SetDrawOrder(OverlayOrder);
    _shade.SetRaycastTarget(false);
    _tapToContinue.SetActive(false);
    SetActive(false);
}

engine::Tween GameplayIrisBlocker::AnimateShow(std::function<void()> onHide, float duration) {
    _onHide = std::move(onHide);
    _isShow = true;
    _isHideable = false;
    _tapToContinue.SetActive(false);
    SetActive(true);
    SetOpacity(0);
    _hideable.Kill();
    // Dismissable only once the invitation has faded in and stood a moment.
    // The invitation comes with the note, greyed, so the player sees at once
    // how to go on; it lights when a tap starts to count.
    _tapToContinue.SetOpacity(0);
    _tapToContinue.SetActive(true);
    _hideable = engine::Sequence(*this);
    _hideable.Append(engine::tween::Fade(*this, 1.f, duration).Eased(engine::Ease::Linear));
    _hideable.Join(engine::tween::Fade(_tapToContinue, WaitingCueOpacity, duration).Eased(engine::Ease::Linear));
    _hideable.AppendInterval(HideableDelay + 0.6f);
    _hideable.AppendCallback([this] { _isHideable = true; });
    _hideable.Append(engine::tween::Fade(_tapToContinue, 1.f, 0.15f).Eased(engine::Ease::Linear));
    return _hideable;
}

engine::Tween GameplayIrisBlocker::AnimateHide(float duration) {
    _isShow = false;
    _hideable.Kill();
    return engine::Sequence(*this)
        .Append(engine::tween::Fade(*this, 0.f, duration).Eased(engine::Ease::Linear))
        .AppendCallback([this] {
            SetActive(false);
            _passThrough.clear();
            TriggerOnHide();
        });
}

void GameplayIrisBlocker::ImmediateHide() {
    _isShow = _isHideable = false;
    _passThrough.clear();
    _hideable.Kill();
    SetOpacity(0);
    SetActive(false);
}

void GameplayIrisBlocker::TriggerOnHide() {
    auto fn = std::move(_onHide);
    _onHide = nullptr;
    if (fn) fn();
}

void GameplayIrisBlocker::OnPointer(engine::PointerEvent& event) {
    event.handled = true;  // nothing under the blocker is touched, but the part it lights
    engine::Scene* scene = engine::scenes::Current();
    if (event.kind == engine::PointerEvent::Kind::Down && _isShow && scene)
        // By the part's place rather than by what catches touches: a lit
        // card lets touches through to this blocker while it shows.
        for (const Part& part : _passThrough)
            if (engine::Node* lit = part.node.Get();
                lit && lit->IsActiveInTree() &&
                lit->GetWorldRect().Contains(scene->GetCamera().ScreenToWorld(event.screen))) {
                // The player went for what the lesson shows: the lesson is
                // read, and the touch must not be lost on it.
                auto action = part.action;
                ImmediateHide();
                TriggerOnHide();
                if (action) action();
                return;
            }
    if (event.kind == engine::PointerEvent::Kind::Click && _isHideable && _isShow) AnimateHide(0.3f);
}

void GameplayIrisBlocker::PassThrough(engine::Node& part, std::function<void()> action) {
    _passThrough.push_back({engine::Ref<engine::Node>(part), std::move(action)});
}

GameplayIrisMask::GameplayIrisMask(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _front(Add<engine::Node>("Front", engine::Fill())),
      _ring(_front.Add<ui::Image>("Ring", ui::ShapeStyle{}, engine::Fill(-12))),
      // The note may hang over the board's cards: a dark plate keeps it legible there.
      _plate(_front.Add<ui::Image>("NotePlate", theme::Flat(theme::NightDeep, 24), engine::Fill())),
      _text(_front.Add<ui::Label>("Note", theme::OnDark,
                                  engine::Layout{{0, 0}, {1, 0}, {0.5f, 1}, {0, -20}, {200, 160}})) {
    _plate.SetRaycastTarget(false);
    _plate.SetActive(false);
    ui::ShapeStyle ring;
    ring.fill = engine::Color{1, 1, 1, 0.08f};
    ring.radius = 28;
    ring.stroke = theme::Gold;
    ring.strokeWidth = 8;
    _ring.SetShape(ring);
    _ring.SetRaycastTarget(false);
    SetDrawOrder(OverlayOrder + 1);
    SetActive(false);
}

void GameplayIrisMask::SetTarget(engine::Node& target, bool touchable) {
    LowerTarget();
    _target.Reset(&target);
    _targetTouchable = touchable;
    if (_isShow) RaiseTarget();
}

engine::Tween GameplayIrisMask::AnimateShow(float duration) {
    _isShow = true;
    _front.SetOpacity(0);
    SetActive(true);
    RaiseTarget();
    KeepNoteInside();
    return engine::tween::Fade(_front, 1.f, duration);
}

void GameplayIrisMask::ImmediateHide() {
    _isShow = false;
    LowerTarget();
    SetActive(false);
}

void GameplayIrisMask::SetText(const std::string& text) {
    _text.SetText(text);
    KeepNoteInside();
}

void GameplayIrisMask::RaiseTarget() {
    engine::Node* target = _target.Get();
    if (!target || _raised) return;
    _targetOrder = target->GetDrawOrder();
    _targetOverride = target->HasDrawOrder();
    _targetBlocks = target->GetBlocksTouches();
    // Above the blocker's shade, under this spotlight's ring, which comes later.
    target->SetDrawOrder(OverlayOrder + 1);
    if (!_targetTouchable) target->SetBlocksTouches(false);
    _raised = true;
}

void GameplayIrisMask::LowerTarget() {
    if (!_raised) return;
    _raised = false;
    engine::Node* target = _target.Get();
    if (!target) return;
    target->SetDrawOrder(_targetOrder, _targetOverride);
    target->SetBlocksTouches(_targetBlocks);
}

namespace {
// The plate's room around the note on each side: the centred lines fill the
// note's width, so without it they would touch the plate's rounded edge.
constexpr engine::Vec2 NotePlatePad{28, 12};
}  // namespace

void GameplayIrisMask::KeepNoteInside() {
    // The note hangs centred under the lit part; beside a screen edge it
    // slides inward until its plate fits, so none of it is cut off.
    constexpr float Margin = 16;
    const engine::Node* parent = GetParent();
    if (!parent) return;
    engine::Layout layout = _text.GetLayout();
    layout.position.x = 0;
    _text.SetLayout(layout);
    FitPlate();
    const engine::Rect bounds = parent->GetLocalRect();
    const engine::Rect note = _plate.GetWorldRect();
    const engine::Vec2 a = parent->WorldToLocal({note.x, note.y}), b = parent->WorldToLocal({note.x + note.w, note.y});
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    float shift = 0;
    if (left < bounds.x + Margin) shift = bounds.x + Margin - left;
    if (right > bounds.x + bounds.w - Margin) shift = bounds.x + bounds.w - Margin - right;
    if (shift == 0) return;
    layout.position.x = shift;
    _text.SetLayout(layout);
    FitPlate();
}

void GameplayIrisMask::PlaceNoteClearOf(const engine::Rect& world) {
    constexpr float Margin = 24;
    const engine::Node* parent = GetParent();
    if (!parent) return;
    const engine::Vec2 a = WorldToLocal({world.x, world.y}), b = WorldToLocal({world.x + world.w, world.y + world.h});
    const float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    const engine::Rect screen = parent->GetWorldRect();
    const engine::Vec2 c = WorldToLocal({screen.x, screen.y}),
                       d = WorldToLocal({screen.x + screen.w, screen.y + screen.h});
    const float floor = std::min(c.y, d.y), ceiling = std::max(c.y, d.y);
    const engine::Rect own = GetLocalRect();
    engine::Layout layout = _text.GetLayout();
    const float height = layout.size.y + NotePlatePad.y * 2;
    // Below the board first: the lesson's words then read on the way to the
    // toggle. Above only when the bottom has no room for them.
    const bool below = low - Margin - height >= floor || low - floor >= ceiling - high;
    layout.anchorMin.y = layout.anchorMax.y = 0;
    layout.pivot.y = below ? 1.f : 0.f;
    layout.position.y = below ? low - Margin - NotePlatePad.y - own.y : high + Margin + NotePlatePad.y - own.y;
    _text.SetLayout(layout);
    FitPlate();
}

void GameplayIrisMask::FitPlate() {
    // The plate takes the note's box with room around it, wherever the note stands.
    _plate.SetActive(!_text.GetText().empty());
    engine::Layout plate = _text.GetLayout();
    plate.size += NotePlatePad * 2;
    _plate.SetLayout(plate);
}

TutorialFocus::TutorialFocus(std::string name, const std::string& text, Place place, bool awaitsTap)
    : engine::Node(std::move(name), place == Place::Top      ? engine::TopStrip(260, 300, 60)
                                    : place == Place::Bottom ? engine::BottomStrip(300, 300, 60)
                                                             : engine::Center({960, 300})),
      _text(Add<ui::Label>("Text", theme::Body, awaitsTap ? engine::Fill(36, 24, 36, 72) : engine::Fill(36), text)) {
    Add<ui::Image>("Panel", theme::Panel, engine::Fill()).SetAsFirstSibling();
    SetDrawOrder(OverlayOrder + 1);
    if (!awaitsTap) return;
    // A message with nothing to open would otherwise leave the player staring
    // at it: its foot says how to go on, once a tap is taken. The line is kept
    // from the start, so the message does not jump when the invitation comes.
    _tapToContinue =
        &Add<ui::Label>("ContinueCue", theme::Caption, engine::BottomStrip(18, 48, 36),
                        game::L10NString("UI/general.tap_to_continue", "Tap to continue").LocalizedValue());
    _tapToContinue->SetActive(false);
}

void TutorialFocus::SetText(const std::string& text) { _text.SetText(text); }

void TutorialFocus::ShowTapToContinue() {
    if (!_tapToContinue || _tapToContinue->IsActiveSelf()) return;
    _tapToContinue->SetOpacity(0);
    _tapToContinue->SetActive(true);
    engine::tween::Fade(*_tapToContinue, 1.f, 0.3f).Eased(engine::Ease::Linear);
}

bool TutorialFocus::IsTapToContinueShown() const { return _tapToContinue && _tapToContinue->IsActiveSelf(); }

TutorialFocus::Place TutorialFocusPlace(const std::string& place) {
    if (place == "top") return TutorialFocus::Place::Top;
    if (place == "center") return TutorialFocus::Place::Center;
    return TutorialFocus::Place::Bottom;
}

TutorialFinger::TutorialFinger() : engine::Node("Finger", engine::Center({120, 120})) {
    Add<ui::Image>("Hand", engine::Sprite::Named("emoji:👆"), engine::Fill()).SetRaycastTarget(false);
    SetDrawOrder(OverlayOrder + 2);
}

void TutorialFinger::OnEnable() {
    _bob.Kill();
    _bob = engine::Sequence(*this)
               .Append(engine::tween::AnchorMoveY(*this, -30, 0.4f).Relative().Eased(engine::Ease::InOutSine))
               .Append(engine::tween::AnchorMoveY(*this, 30, 0.4f).Relative().Eased(engine::Ease::InOutSine));
    _bob.Loops(-1);
}

}  // namespace board
