#pragma once
// One wheel of fortune: eight reward sectors drawn as arcs on a disc that
// turns slowly while idle and, for a spin, turns several full rounds to the
// sector drawn before it began.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "hub/foundation/random_range.h"

namespace game {

class GameItemView;
class SpinRewardData;

/// A wheel under a fixed pointer at its top. Sector i sits i × 45 degrees
/// counter-clockwise from the top, so turning the disc clockwise by that
/// angle brings it under the pointer. Element i of a reward table shows on
/// sector i; a table longer than the wheel shows only its first eight.
class SpinWheel : public engine::Node {
public:
    static constexpr int SectorCount = 8;
    static constexpr float SectorDegrees = 45;

    /// `premium` picks the premium wheel's colours.
    SpinWheel(std::string name, const engine::Layout& layout, bool premium);

    /// Idle on, the disc back at rotation 0.
    void SetAsIdle();
    bool IsIdle() const { return _isIdle; }
    /// Whether the idle turning runs at all: off while no spin is to be had
    /// and while the popup is hidden, so a still screen draws nothing new.
    void SetTurning(bool value) { _turning = value; }
    bool IsTurning() const { return _turning; }
    /// Idle off; the disc turns several full rounds clockwise and ends with
    /// `sector` under the pointer, whatever rotation it started from.
    engine::Tween AnimateSpin(int sector);
    /// The angle, in degrees clockwise, that a spin to `sector` with `turns`
    /// full rounds ends at: sector × 45 + turns × 360.
    static float SpinAngle(int sector, int turns) { return sector * SectorDegrees + turns * 360.f; }
    void UpdateWheelItemViews(const SpinRewardData& table);
    /// Null outside 0 .. SectorCount - 1.
    GameItemView* GetWheelItemView(int index);
    engine::Node& Disc() { return _disc; }

    void Update(float dt) override;

    RandomRangeInt SpinCycleRandomRange{4, 5, 1};
    float SpinDuration = 6;
    float IdleRotationSpeed = 45;

private:
    engine::Node& _disc;
    std::vector<GameItemView*> _wheelItemViews;
    bool _isIdle = true;
    bool _turning = true;
    engine::Tween _spin;
};

}  // namespace game
