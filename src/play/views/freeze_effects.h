#pragma once
// What a time freeze looks like: the icy missile that flies from the freeze
// button to the timer, the burst where it lands, and the frost that rims the
// screen while the freeze runs. All drawn from engine shapes.
#include "engine/math.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace play {

/// A glowing ice shard with a tapering trail. The trail points away from
/// where it last moved, so it follows any path it is flown along.
class FreezeMissile : public engine::Node {
public:
    FreezeMissile();
    void Update(float dt) override;
    void Draw(engine::DrawList& list) const override;

private:
    engine::Vec2 _last{};
    engine::Vec2 _heading{0, -1};
    float _time = 0;
    bool _hasLast = false;
};

/// A ring of frost and six ice shards that spread and fade over `Lifetime`
/// seconds from its creation. Its owner destroys it.
class FreezeBurst : public engine::Node {
public:
    FreezeBurst();
    void Update(float dt) override { _time += dt; }
    void Draw(engine::DrawList& list) const override;
    static constexpr float Lifetime = 0.7f;

private:
    float _time = 0;
};

/// Frost along the screen's edges, thickest behind the top and bottom bars
/// and clear over the board, with crystals in the corners. Touches pass.
class FrostOverlay : public engine::Node {
public:
    FrostOverlay();
    engine::Tween AnimateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();
    bool IsShow() const { return _isShow; }
    void Draw(engine::DrawList& list) const override;

private:
    engine::Tween _tween;
    bool _isShow = false;
};

}  // namespace play
