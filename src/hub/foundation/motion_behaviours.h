#pragma once
// Small behaviours that animate the node they sit on (their parent): pulses,
// twitches, floats, slides and shines that draw the eye, shakes, a rotator,
// and receivers of animation events. Most start themselves when first enabled
// (`TweenOnStart`); owners start and stop them with StartTween / StopTween.
// Every looping behaviour stops its tween when it is destroyed.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace game {

/// Base: a child node that acts on its parent.
class Behaviour : public engine::Node {
public:
    explicit Behaviour(std::string name) : engine::Node(std::move(name), engine::Fill()) {}
    engine::Node& Target() { return GetParent() ? *GetParent() : *this; }
};

/// Pulses of the target's scale, repeated forever after a pause.
class Twitcher : public Behaviour {
public:
    Twitcher() : Behaviour("Twitcher") {}
    ~Twitcher() override { _tween.Kill(); }
    engine::Tween StartTween();
    void StopTween();
    bool IsTwitching() const { return _isTwitching; }
    void OnFirstEnable() override {
        if (TweenOnStart) StartTween();
    }

    float TwitchScale = 1.1f, TwitchUpDuration = 0.12f, TwitchNormalDuration = 0.12f, TwitchDelay = 1.25f;
    engine::Ease TwitchUpEase = engine::Ease::OutSine, TwitchNormalEase = engine::Ease::InSine;
    int TwitchCount = 2;
    bool TweenOnStart = true;

private:
    engine::Tween _tween;
    bool _isTwitching = false;
};

/// A scale that swings between two values forever.
class ScaleTweener : public Behaviour {
public:
    ScaleTweener() : Behaviour("ScaleTweener") {}
    ~ScaleTweener() override { _tween.Kill(); }
    /// Returns the running tween, unchanged, when already tweening.
    engine::Tween StartTween();
    void StopTween();
    bool IsTweening() const { return _tween.IsValid(); }
    void OnFirstEnable() override {
        if (TweenOnStart) StartTween();
    }

    float FromScale = 1, ToScale = 1.1f, FromToDuration = 0.5f, ToFromDuration = 0.5f;
    engine::Ease FromToEase = engine::Ease::OutSine, ToFromEase = engine::Ease::InSine;
    bool TweenOnStart = true;

private:
    engine::Tween _tween;
};

/// A shine (this node's own drawing: a slanted light band) that sweeps across
/// its parent at `MoveSpeed` units per second, `LoopCount` times (-1 forever).
class ButtonShine : public Behaviour {
public:
    ButtonShine();
    ~ButtonShine() override { _tween.Kill(); }
    engine::Tween StartTween();
    void StopTween();
    bool IsPlaying() const { return _isPlaying; }
    void OnFirstEnable() override {
        if (TweenOnStart) StartTween();
    }
    void Draw(engine::DrawList& list) const override;

    float OverrideParentWidth = 0, MoveSpeed = 900, LoopDelay = 1.5f, ShineWidth = 60;
    int LoopCount = -1;
    bool TweenOnStart = true;

private:
    engine::Tween _tween;
    bool _isPlaying = false;
};

/// Moves the target between two anchored positions forever.
class AnchorPosTweener : public Behaviour {
public:
    AnchorPosTweener() : Behaviour("AnchorPosTweener") {}
    ~AnchorPosTweener() override { _tween.Kill(); }
    engine::Tween StartTween();
    void StopTween();
    void OnFirstEnable() override {
        if (TweenOnStart) StartTween();
    }
    engine::Vec2 FromPos, ToPos;
    float FromToDuration = 0.5f, ToFromDuration = 0.5f, LoopDelay = 0.5f;
    engine::Ease FromToEase = engine::Ease::OutSine, ToFromEase = engine::Ease::InSine;
    bool IsBackToFromPos = true, TweenOnStart = true;

private:
    engine::Tween _tween;
};

/// Floats the target up and down about where it stands.
class Floater : public Behaviour {
public:
    Floater() : Behaviour("Floater") {}
    ~Floater() override { _tween.Kill(); }
    engine::Tween StartTween();
    void StopTween();
    bool IsTwitching() const { return _isFloating; }
    void OnFirstEnable() override {
        if (TweenOnStart) StartTween();
    }
    engine::Vec2 Offset{0, 5};
    bool StartFromTop = true, TweenOnStart = true;
    float MoveDuration = 1, DelayBetweenFloat = 0;
    engine::Ease FloatEase = engine::Ease::OutSine;
    int LoopCount = -1;

private:
    engine::Tween _tween;
    bool _isFloating = false;
};

/// A left-right shake of decreasing steps that ends where it began.
class HorizontalPosShaker : public Behaviour {
public:
    HorizontalPosShaker() : Behaviour("HorizontalPosShaker") {}
    ~HorizontalPosShaker() override { _tween.Kill(); }
    /// Completes a running shake first.
    engine::Tween AnimateShake();
    std::vector<float> Durations{0.06f, 0.05f, 0.04f};
    std::vector<float> Distances{12, 9, 5};

private:
    engine::Tween _tween;
};

/// A random position shake about a pivot, which the target returns to.
class LocalPosShaker : public Behaviour {
public:
    LocalPosShaker() : Behaviour("LocalPosShaker") {}
    ~LocalPosShaker() override { _tween.Kill(); }
    void OnFirstEnable() override {
        if (IsInitPivotOnAwake) SetPivotPos();
    }
    void SetPivotPos() { _pivotPos = Target().GetPosition(); }
    void SetPivotPos(engine::Vec2 p) { _pivotPos = p; }
    engine::Tween AnimateShake(float duration = -1);
    void StopShake() { _tween.Complete(); }
    bool IsInitPivotOnAwake = true;
    float ShakeDuration = 0.5f, ShakeStrength = 1, ShakeRandomness = 90;
    int ShakeVibrato = 10;
    bool FadeOut = true;

private:
    engine::Vec2 _pivotPos;
    engine::Tween _tween;
};

/// A bar whose width is its fill, between `EmptyBarX` and `FullBarX`.
class HorizontalSizeBarView : public engine::Node {
public:
    HorizontalSizeBarView(std::string name, const engine::Layout& layout, engine::Node& bar,
                          engine::Node* label = nullptr);
    ~HorizontalSizeBarView() override { _fill.Kill(); }
    engine::Tween AnimateBarFill(float fraction);
    void ImmediateFill(float fraction);
    float SizeToPct(float width) const;
    float PctToSize(float fraction) const;
    void SetBarText(std::string text);
    engine::Node& RectTransform() { return _bar; }

    float EmptyBarX = 0, FullBarX = 100, BarFillSpeed = 1.2f;

private:
    engine::Node& _bar;
    engine::Ref<engine::Node> _label;
    engine::Tween _fill;
};

/// A panel that slides on its vertical axis between `HideY` and `ShowY`.
class RectTranslateYView : public Behaviour {
public:
    RectTranslateYView() : Behaviour("RectTranslateYView") {}
    engine::Tween AnimateShow(float duration = -1);
    engine::Tween AnimateHide(float duration = -1);
    void ImmediateShow();
    void ImmediateHide();
    float HideY = -300, ShowY = 0, HideDuration = 0.3f, ShowDuration = 0.3f;
};

/// Turns the target at a constant rate (degrees per second about z) unless paused.
class Rotator : public Behaviour {
public:
    Rotator() : Behaviour("Rotator") {}
    void Update(float dt) override;
    engine::Vec3 RotateVec() const { return _rotateVec; }
    void SetRotateVec(engine::Vec3 v) { _rotateVec = v; }
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool p) { _isPaused = p; }

private:
    engine::Vec3 _rotateVec{0, 0, 90};
    bool _isPaused = false;
};

/// Destroys its target a little after its particle effect ends.
class PlayOnceParticle : public Behaviour {
public:
    explicit PlayOnceParticle(float effectDuration) : Behaviour("PlayOnceParticle"), _duration(effectDuration) {}
    void OnCreated() override;

private:
    float _duration;
};

/// Raises `EventCallback` with the names of animation events.
class AnimEventReceiver : public Behaviour {
public:
    AnimEventReceiver() : Behaviour("AnimEventReceiver") {}
    void ReceiveAnimEvent(const std::string& name) { EventCallback.Emit(name); }
    engine::Signal<const std::string&> EventCallback;
};

/// Fades the target's group in, out, or in, holds and out.
class GroupFader : public Behaviour {
public:
    GroupFader() : Behaviour("GroupFader") {}
    ~GroupFader() override { _tween.Kill(); }
    engine::Tween FadeIn();
    engine::Tween FadeOut();
    engine::Tween FadeInOut();
    float ShowDuration = 0.3f, HoldDuration = 2, HideDuration = 0.3f;

private:
    engine::Tween _tween;
};

}  // namespace game
