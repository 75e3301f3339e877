#pragma once
// One-shot interface effects: a criminal glyph over a card, a toast that
// pops and rises, an icon that pops in and rises, a ring that grows and
// fades, a shake of a wrong mark, and the exploding icons of a reward burst.
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {

/// Base of the effects. `AnimateSpawn` starts the effect and returns its
/// tween; effects that end by themselves destroy their node as their last
/// step (`DestroyEffect`), the others are removed by their owners.
class BaseSpawnEffect : public engine::Node {
public:
    using engine::Node::Node;
    virtual engine::Tween AnimateSpawn() = 0;
    virtual void DestroyEffect() { Destroy(); }
};

/// A criminal glyph that fades and scales in, following an anchor when given one.
class CriminalSpawnEffect : public BaseSpawnEffect {
public:
    explicit CriminalSpawnEffect(const engine::Layout& layout, engine::Sprite sprite = engine::Sprite::Emoji("😈"));
    engine::Tween AnimateSpawn() override;
    void SetSprite(engine::Sprite sprite);
    void SetAnchorTransform(engine::Node* anchor) { _anchorTransform = anchor; }

private:
    ui::Image& _emoji;
    engine::Ref<engine::Node> _anchorTransform;
};

/// An icon that pops in with a wobble, waits, then rises and fades away.
class EntranceFlySpawnEffect : public BaseSpawnEffect {
public:
    EntranceFlySpawnEffect(const engine::Layout& layout, engine::Sprite sprite);
    engine::Tween AnimateSpawn() override;
    float FlyDistance = 4, FlyDuration = 1;  ///< world units, seconds
};

/// A reward icon of a burst: driven by `AnimateTwitch` and `AnimateFly`.
class ExplodeSpawnEffect : public BaseSpawnEffect {
public:
    ExplodeSpawnEffect(const engine::Layout& layout, engine::Sprite sprite);
    ~ExplodeSpawnEffect() override;
    engine::Tween AnimateSpawn() override { return engine::Sequence(*this); }
    engine::Tween AnimateTwitch();
    engine::Tween AnimateFly(engine::Vec2 worldTarget);
    engine::Tween AnimateFly(const engine::Node& target) { return AnimateFly(target.GetWorldPosition()); }
    /// Distance in the plane over `FlySpeed`, at most `MaxFlyDuration`.
    float GetFlyDuration(engine::Vec2 worldTarget) const;
    void SetSprite(engine::Sprite sprite);
    void DestroyEffect() override;

    float ScaleUpValue = 1.25f, ScaleUpDuration = 0.25f, ScaleUpIdleDuration = 0.01f;
    float ScaleNormalDuration = 0.15f, ScaleNormalIdleDuration = 0.01f;
    float FlySpeed = 10, MaxFlyDuration = 1, FlyScaleToValue = 0.5f;

private:
    ui::Image& _icon;
    engine::Tween _twitchTween, _flyTween;
};

/// A ring that grows and fades, then removes itself; follows an anchor when given one.
class ScaleFadeSpawnEffect : public BaseSpawnEffect {
public:
    ScaleFadeSpawnEffect(const engine::Layout& layout, engine::Sprite sprite);
    engine::Tween AnimateSpawn() override;
    void SetAnchorTransform(engine::Node* anchor) { _anchorTransform = anchor; }
    float ToScale = 2.2f, EffectDuration = 1.2f;

private:
    engine::Ref<engine::Node> _anchorTransform;
};

/// A text that pops, waits, then rises and fades away.
class ToastSpawnEffect : public BaseSpawnEffect {
public:
    ToastSpawnEffect(const engine::Layout& layout, std::string text = {});
    engine::Tween AnimateSpawn() override;
    void SetText(std::string text);
    float FlyDistance = 4, FlyDuration = 1;

private:
    ui::Label& _text;
};

/// A shake of a wrong mark.
class WrongSpawnEffect : public BaseSpawnEffect {
public:
    WrongSpawnEffect(const engine::Layout& layout, engine::Sprite sprite = engine::Sprite::Emoji("❌"));
    engine::Tween AnimateSpawn() override;
    float ShakeDuration = 0.4f;

private:
    ui::Image& _image;
};

}  // namespace game
