#include "play/views/booster_panel.h"

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "play/views/hud_parts.h"

namespace play {

namespace {
// The panel's column stands on the right edge where the opener sits, so a
// shown panel puts the freeze button under the finger that opened it.
constexpr float PanelWidth = 180, PanelHeight = 390, PanelBottom = 30;

// "Fold away": a double chevron pointing to the edge the panel slides to.
class FoldMark : public engine::Node {
public:
    FoldMark() : Node("Fold", engine::Fill(26)) { SetTouchable(false); }
    void Draw(engine::DrawList& list) const override {
        const engine::Rect r = GetLocalRect();
        const float w = 7, cy = r.y + r.h * 0.5f;
        for (float x0 : {r.x + r.w * 0.1f, r.x + r.w * 0.5f}) {
            const float x1 = x0 + r.w * 0.38f;
            list.Line({x0, r.y + r.h}, {x1, cy}, w, theme::White);
            list.Line({x1, cy}, {x0, r.y}, w, theme::White);
        }
    }
};

ui::ShapeStyle PanelBack() {
    ui::ShapeStyle s;
    s.fill = theme::NightDeep.WithAlpha(0.92f);
    s.gradientTop = theme::Rgb(0x1d2f57, 0.92f);
    s.radius = 36;
    s.stroke = theme::Steel;
    s.strokeWidth = 4;
    return s;
}
}  // namespace

// ---- BoosterPanelButton ---------------------------------------------------------------

BoosterPanelButton::BoosterPanelButton()
    : Node("BoosterPanelButton", engine::BottomRight({30, 40}, {150, 150})),
      _icon(Add<game::IconButton>("Icon", engine::Fill(), engine::Sprite::Emoji("\U0001F9F0"))) {
    _icon.GetButton().Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

ui::Button& BoosterPanelButton::GetButton() { return _icon.GetButton(); }

engine::Tween BoosterPanelButton::AnimateShow() {
    _tween.Kill();
    return _tween = engine::tween::Scale(*this, 1, ShowDuration);
}

void BoosterPanelButton::ImmediateShow() {
    _tween.Kill();
    SetScale(1);
}

engine::Tween BoosterPanelButton::AnimateHide() {
    _tween.Kill();
    return _tween = engine::tween::Scale(*this, 0, HideDuration);
}

void BoosterPanelButton::ImmediateHide() {
    _tween.Kill();
    SetScale(0);
}

void BoosterPanelButton::SetIsHighlighting(bool value) {
    _isHighlighting = value;
    _twitch.Kill();
    _icon.SetRotation(0);
    // A wobble now and then, so it reads as "look here" without nagging.
    if (value)
        _twitch = engine::Sequence(_icon)
                      .Append(engine::tween::ShakeRotation(_icon, 0.6f, 12, 8))
                      .AppendCallback([this] { _icon.SetRotation(0); })
                      .AppendInterval(1.2f)
                      .Loops(-1);
}

// ---- BoosterPanel ------------------------------------------------------------------------

BoosterPanel::BoosterPanel()
    : Node("BoosterPanel", engine::Layout{{1, 0}, {1, 0}, {1, 0}, {0, PanelBottom}, {PanelWidth, PanelHeight}}),
      _back(Add<ui::Image>("PanelBack", PanelBack(), engine::Fill())),
      _close(Add<ui::Button>("BoosterPanelClose", theme::RoundButton, engine::Top(12, {92, 92}))) {
    _close.GetFace().Add<FoldMark>();
    _back.SetRaycastTarget(true);
    _buttons.push_back(
        &Add<BoosterButton>("Hint", engine::Bottom(150, {130, 130}), game::GameItemType::Hint, "\U0001F4A1"));
    _buttons.push_back(&Add<BoosterButton>("TimeFreeze", engine::Bottom(10, {130, 130}), game::GameItemType::TimeFreeze,
                                           "\u2744\uFE0F"));
    _close.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    ImmediateHide();
}

engine::Tween BoosterPanel::AnimateShow() {
    _isShow = true;
    ResetAutoHideTick();
    _tween.Kill();
    return _tween = engine::tween::AnchorMoveX(*this, ShowX, ShowDuration).Eased(engine::Ease::OutQuad);
}

void BoosterPanel::ImmediateShow() {
    _isShow = true;
    ResetAutoHideTick();
    _tween.Kill();
    SetPosition({ShowX, GetPosition().y});
}

engine::Tween BoosterPanel::AnimateHide() {
    _isShow = false;
    ResetAutoHideTick();
    _tween.Kill();
    return _tween = engine::tween::AnchorMoveX(*this, HideX, HideDuration).Eased(engine::Ease::InQuad);
}

void BoosterPanel::ImmediateHide() {
    _isShow = false;
    ResetAutoHideTick();
    _tween.Kill();
    SetPosition({HideX, GetPosition().y});
}

void BoosterPanel::SetButtonInteractable(bool value) { _close.SetInteractable(value); }

bool BoosterPanel::IsUnderATouch() const {
    for (const engine::Touch& touch : engine::input::Touches()) {
        engine::input::RaycastAll(touch.position, _hits);
        if (!_hits.empty() && (_hits.front() == this || _hits.front()->IsDescendantOf(*this))) return true;
    }
    return false;
}

void BoosterPanel::Update(float dt) {
    if (!_isTicking || !_isShow) return;
    // The countdown is for a panel left alone: a finger on it (pressing a
    // booster, reading its count) starts the full time again once it lifts,
    // so the panel never slides away from under the hand that uses it.
    if (IsUnderATouch()) {
        ResetAutoHideTick();
        return;
    }
    _autoHideTick -= dt;
    if (_autoHideTick <= 0) AutoHideCallback.Emit();
}

}  // namespace play
