#include "menu/spin/spin_wheel_view.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/theme.h"
#include "menu/spin/spin_reward_data.h"

namespace game {

namespace {

constexpr float kDisc = 760;                  // the disc's diameter
constexpr float kItemRadius = kDisc * 0.33f;  // where a sector's reward sits

/// The disc's own drawing: the sectors as arcs, their dividers, a gold rim
/// with studs, and the hub. It turns with its node.
class SpinDisc : public engine::Node {
public:
    SpinDisc(bool premium) : Node("Disc", engine::Center({kDisc, kDisc})), _premium(premium) {}

    void Draw(engine::DrawList& list) const override {
        const engine::Vec2 c{0, 0};
        const float r = kDisc / 2;
        list.FillCircle(c, r, theme::GoldLip, 96);
        list.FillCircle(c, r - 10, theme::Gold, 96);
        const float inner = r - 34;
        for (int i = 0; i < SpinWheel::SectorCount; ++i) {
            // Sector i sits i × 45 degrees counter-clockwise of the top; arcs
            // count clockwise, so it spans the negative of that angle.
            const float mid = -static_cast<float>(i) * SpinWheel::SectorDegrees;
            list.FillArc(c, inner, 0, mid - SpinWheel::SectorDegrees / 2, mid + SpinWheel::SectorDegrees / 2,
                         SectorColour(i), 24);
        }
        for (int i = 0; i < SpinWheel::SectorCount; ++i) {
            const float a = (-static_cast<float>(i) * SpinWheel::SectorDegrees + SpinWheel::SectorDegrees / 2) *
                            3.14159265f / 180.f;
            const engine::Vec2 dir{std::sin(a), std::cos(a)};
            list.Line(c, c + dir * inner, 6, theme::GoldLip);
            list.FillCircle(c + dir * (r - 17), 9, theme::Cream, 16);
        }
        list.FillCircle(c, 74, theme::GoldLip, 48);
        list.FillCircle(c, 62, _premium ? theme::Red : theme::Steel, 48);
    }

private:
    engine::Color SectorColour(int i) const {
        if (_premium) return i % 2 == 0 ? theme::GoldTop : theme::Cream;
        static const engine::Color basic[] = {theme::Cream, theme::CardPortraitAlt, theme::CardClue,
                                              theme::CardPortrait};
        return basic[i % 4];
    }
    bool _premium;
};

/// The fixed pointer over the wheel's top, a red wedge pointing down.
class SpinPointer : public engine::Node {
public:
    SpinPointer() : Node("Pointer", engine::Top(-30, {96, 120})) { SetTouchable(false); }
    void Draw(engine::DrawList& list) const override {
        list.Polygon({{-48, 60}, {48, 60}, {0, -60}}, theme::RedLip);
        list.Polygon({{-36, 52}, {36, 52}, {0, -44}}, theme::Red);
        list.FillCircle({0, 30}, 14, theme::Cream, 20);
    }
};

}  // namespace

SpinWheel::SpinWheel(std::string name, const engine::Layout& layout, bool premium)
    : Node(std::move(name), layout), _disc(Add<SpinDisc>(premium)) {
    _disc.SetTouchable(false);
    for (int i = 0; i < SectorCount; ++i) {
        const float a = static_cast<float>(i) * SectorDegrees * 3.14159265f / 180.f;
        // Counter-clockwise from the top; each reward reads outwards.
        auto& view = _disc.Add<GameItemView>(
            "Sector_" + std::to_string(i),
            engine::Center({-std::sin(a) * kItemRadius, std::cos(a) * kItemRadius}, {170, 190}));
        view.SetRotation(static_cast<float>(i) * SectorDegrees);
        view.SetTouchable(false);
        // A lone "1" turned on its side would read as a dash.
        view.TextQtyFormat = "x{0}";
        _wheelItemViews.push_back(&view);
    }
    Add<SpinPointer>();
}

void SpinWheel::SetAsIdle() {
    _spin.Kill();
    _isIdle = true;
    _disc.SetRotation(0);
}

void SpinWheel::Update(float dt) {
    if (!_isIdle || !_turning) return;
    // Clockwise, kept within one turn so the angle never grows without end.
    _disc.SetRotation(std::fmod(_disc.GetRotation() - IdleRotationSpeed * dt, 360.f));
}

engine::Tween SpinWheel::AnimateSpin(int sector) {
    _isIdle = false;
    _spin.Kill();
    const int turns = SpinCycleRandomRange.Get();
    _spin = engine::tween::Rotate(_disc, -SpinAngle(sector, turns), SpinDuration).Eased(engine::Ease::OutQuart);
    return _spin;
}

void SpinWheel::UpdateWheelItemViews(const SpinRewardData& table) {
    for (size_t i = 0; i < _wheelItemViews.size(); ++i) {
        const bool shown = i < table.Elements.size() && table.Elements[i].Reward.has_value();
        _wheelItemViews[i]->SetActive(shown);
        if (shown) _wheelItemViews[i]->UpdateView(*table.Elements[i].Reward);
    }
}

GameItemView* SpinWheel::GetWheelItemView(int index) {
    if (index < 0 || index >= static_cast<int>(_wheelItemViews.size())) return nullptr;
    return _wheelItemViews[static_cast<size_t>(index)];
}

}  // namespace game
