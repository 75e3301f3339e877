/*
 * Builds the covers that hide a scene, one fading and one closing like a pair of doors, and picks
 * which of them a scene uses. A cover is either shown and blocking touches or hidden and letting
 * them through, and it gets there at once or by a tween. The running tween sits in one handle that
 * is finished before a new state is set, so shows and hides may follow each other in any order.
 * The holder chooses a view, keeps that choice and can hide all its views together.
 */
#include "hub/foundation/loading_views.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"

namespace game {

namespace tw = engine::tween;
using engine::Ease;
using theme::Flat;

namespace {

// A door: a transparent frame two thirds of the screen wide holding a leaf, a
// night-blue panel with a cream inset and a gold handle at the seam. Hidden at
// x = 0 the frame lies just outside its side; shown, the two leaves meet in the
// middle (the frames overlap, the leaves do not).
engine::Node& MakeDoor(engine::Node& parent, const char* name, bool left) {
    auto& door = parent.Add<engine::Node>(name, engine::Fill());
    // Anchors are fractions of the parent's width: the left frame spans -0.67 to 0, the right one
    // 1 to 1.67. On a screen 1080 wide a frame is about 724, so one moved in by 720 still reaches
    // its own side.
    door.SetAnchors({left ? -0.67f : 1.f, 0}, {left ? 0.f : 1.67f, 1});
    ui::ShapeStyle leafStyle;
    leafStyle.fill = theme::NightBottom;
    leafStyle.gradientTop = theme::NightTop;
    auto& leaf = door.Add<ui::Image>("Leaf", leafStyle, engine::Fill());
    ui::ShapeStyle panel = Flat(theme::NightBottom, theme::PanelRadius);
    panel.stroke = theme::CreamShade;
    panel.strokeWidth = 8;
    leaf.Add<ui::Image>("Panel", panel, engine::Fill(50, 140, 50, 140)).SetRaycastTarget(false);
    auto& handle = leaf.Add<ui::Image>("Handle", Flat(theme::Gold, 18),
                                       left ? engine::Right(80, {36, 220}) : engine::Left(80, {36, 220}));
    handle.SetRaycastTarget(false);
    leaf.SetRaycastTarget(false);
    return door;
}

// The part of a shown frame that passes the middle of a screen `width` wide.
float Overlap(float width) { return std::max(0.f, 720.f - width / 2); }
}  // namespace

FullLoadingView::FullLoadingView(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout) {}

void FullLoadingView::SetLoadingText(std::string text) {
    if (!_loadingText) return;
    // The plate is switched first because the next line moves the text away. An empty message
    // hides the plate, so no bare pill stays on the doors.
    if (_loadingTextPlate) _loadingTextPlate->SetActive(!text.empty());
    _loadingText->SetText(std::move(text));
}

// The handle is emptied before the old tween is killed, so anything that tween triggers as it
// finishes finds no running animation here. The true argument takes it to its end state instead of
// freezing it midway.
void FullLoadingView::Complete() { std::exchange(_showHideTween, engine::Tween()).Kill(true); }

FadeFullLoadingView::FadeFullLoadingView(std::string name) : FullLoadingView(std::move(name), engine::Fill(-400)) {
    Add<ui::Gradient>("Cover", theme::NightTop, theme::NightBottom, engine::Fill());
    auto& glyph = Add<ui::Image>("Glyph", engine::Sprite::Emoji("🔍"), engine::Center({0, 120}, {200, 200}));
    glyph.SetRaycastTarget(false);
    _loadingText = &Add<ui::Label>("Text", theme::Heading, engine::Center({0, -60}, {900, 120}));
    // A new view starts hidden; otherwise it would cover the scene and take its touches until the
    // first hide.
    SetBlocking(false);
    SetOpacity(0);
}

void FadeFullLoadingView::SetBlocking(bool on) {
    SetBlocksTouches(on);
    SetInteractable(on);
    SetTouchable(on);
}

engine::Tween FadeFullLoadingView::AnimateShow() {
    Complete();
    auto seq = engine::Sequence(*this);
    // Touches are blocked from the first step, while the cover is still see-through, so nothing
    // below can be tapped during the fade.
    seq.AppendCallback([this] { SetBlocking(true); });
    seq.Append(tw::Fade(*this, 1, DefShowDuration).Eased(Ease::Linear));
    return _showHideTween = seq;
}

void FadeFullLoadingView::ImmediateShow() {
    Complete();
    SetBlocking(true);
    SetOpacity(1);
}

engine::Tween FadeFullLoadingView::AnimateHide() {
    Complete();
    auto seq = engine::Sequence(*this);
    // Touches pass again as the fade-out begins, not when it ends.
    seq.AppendCallback([this] { SetBlocking(false); });
    seq.Append(tw::Fade(*this, 0, DefHideDuration).Eased(Ease::Linear));
    return _showHideTween = seq;
}

void FadeFullLoadingView::ImmediateHide() {
    // A view that is already being destroyed is left alone: its tween and children are not
    // touched.
    if (IsDestroying()) return;
    Complete();
    SetBlocking(false);
    SetOpacity(0);
}

SlideDoorLoadingView::SlideDoorLoadingView(std::string name)
    : FullLoadingView(std::move(name), engine::Fill()),
      _blockerImage(Add<ui::Image>("Blocker", Flat({0, 0, 0, 0}), engine::Fill(-400))),
      _left(MakeDoor(*this, "LeftDoor", true)),
      _right(MakeDoor(*this, "RightDoor", false)) {
    _blockerImage.SetRaycastTarget(false);
    // The message rides on the right leaf but sits on the seam, on a dark pill
    // of its own, so it reads centred on the closed doors and leaves with them.
    engine::Layout onSeam;
    onSeam.anchorMin = onSeam.anchorMax = {0, 0.5f};
    onSeam.position = {0, -300};
    onSeam.size = {640, 120};
    ui::ShapeStyle pill = Flat(theme::NightDeep, 60);
    pill.stroke = theme::CreamShade;
    pill.strokeWidth = 6;
    // Child 0 of a door is its leaf, because MakeDoor adds nothing else to the frame.
    // OnRectChanged relies on this too.
    auto& plate = _right.GetChild(0).Add<ui::Image>("TextPlate", pill, onSeam);
    plate.SetRaycastTarget(false);
    _loadingText = &plate.Add<ui::Label>("Text", theme::Heading, engine::Fill(30, 0, 30, 0));
    _loadingTextPlate = &plate;
    plate.SetActive(false);
    OnRectChanged();
}

void SlideDoorLoadingView::OnRectChanged() {
    // The doors travel a fixed distance on any screen, so each leaf is cut back by the part that
    // would pass the middle. At 1080 wide the overlap is 720 - 540 = 180 and the left leaf ends at
    // 720 - 180 = 540. The 720 in Overlap equals the default LeftShowX, and RightShowX mirrors it,
    // so change them together.
    const float overlap = Overlap(GetSize().x);
    _left.GetChild(0).SetLayout(engine::Fill(0, 0, overlap, 0));
    _right.GetChild(0).SetLayout(engine::Fill(overlap, 0, 0, 0));
}

bool SlideDoorLoadingView::IsBlocking() const { return _blockerImage.IsTouchable(); }

engine::Tween SlideDoorLoadingView::AnimateShow() {
    Complete();
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { _blockerImage.SetRaycastTarget(true); });
    seq.Append(tw::AnchorMoveX(_left, LeftShowX, DefShowDuration).Eased(Ease::Linear));
    seq.Join(tw::AnchorMoveX(_right, RightShowX, DefShowDuration).Eased(Ease::Linear));
    // The closed doors hold for a moment before the tween ends, so a caller waiting on it goes on
    // only after the leaves have met.
    seq.AppendInterval(DefPostShowDuration);
    return _showHideTween = seq;
}

void SlideDoorLoadingView::ImmediateShow() {
    Complete();
    _blockerImage.SetRaycastTarget(true);
    _left.SetPosition({LeftShowX, _left.GetPosition().y});
    _right.SetPosition({RightShowX, _right.GetPosition().y});
}

engine::Tween SlideDoorLoadingView::AnimateHide() {
    Complete();
    auto seq = engine::Sequence(*this);
    // The wait comes first: the doors stay shut and blocking for 0.2 seconds, then touches are
    // released as the leaves start to part, 0.5 seconds in all.
    seq.AppendInterval(DefPostHideDuration);
    seq.AppendCallback([this] { _blockerImage.SetRaycastTarget(false); });
    seq.Append(tw::AnchorMoveX(_left, 0, DefHideDuration).Eased(Ease::Linear));
    seq.Join(tw::AnchorMoveX(_right, 0, DefHideDuration).Eased(Ease::Linear));
    return _showHideTween = seq;
}

void SlideDoorLoadingView::ImmediateHide() {
    if (IsDestroying()) return;
    Complete();
    _blockerImage.SetRaycastTarget(false);
    _left.SetPosition({0, _left.GetPosition().y});
    _right.SetPosition({0, _right.GetPosition().y});
}

SeasonalSlideDoorLoadingView::SeasonalSlideDoorLoadingView(std::string name, std::function<bool()> isEventActive)
    : SlideDoorLoadingView(std::move(name)), _isEventActive(std::move(isEventActive)) {}

FullLoadingView* FullLoadingViewHolder::GetView() {
    // The choice sticks: a seasonal view stays chosen after its event ends, until RechooseView is
    // called or the view is gone.
    if (!_chosenView) RechooseView();
    return _chosenView.Get();
}

void FullLoadingViewHolder::RechooseView() {
    _chosenView = nullptr;
    // The order of AddView is the priority. A seasonal view has to come before a plain one, which
    // always counts as active: seasonal then plain gives the seasonal view during its event and
    // the plain one otherwise.
    for (auto& view : _views)
        if (view && view->IsViewActive()) {
            _chosenView = view;
            return;
        }
    // With no active view the first one that still exists is taken, so a scene whose only view is
    // out of season still gets a cover.
    for (auto& view : _views)
        if (view) {
            _chosenView = view;
            return;
        }
}

void FullLoadingViewHolder::Initialize() {
    RechooseView();
    ImmediateHideAll();
}

void FullLoadingViewHolder::ImmediateHideAll() {
    // Destroyed views leave empty entries in the list, which are skipped here.
    for (auto& view : _views)
        if (auto* v = view.Get()) v->ImmediateHide();
}

}  // namespace game
