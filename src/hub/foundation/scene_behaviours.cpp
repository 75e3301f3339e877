/*
 * A set of small scene helpers: trigger and drag input passed on as signals, ragdoll switching,
 * camera-facing angles, camera settings blended by aspect ratio, camera following, and a
 * world-to-interface mapping. CameraFollower computes no motion itself; it hands its camera and
 * moved transform to the current followable on late update and on each physics step.
 * PosDispFixAngleCamFollowable moves in the physics step, keeping its velocity and elapsed angle
 * time between calls, and OnFollow must reset these when following begins. The other helpers work
 * independently of one another.
 */
#include "hub/foundation/scene_behaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace game {

void TriggerEmitter::OnTriggerEnter(const Collider& other) {
    if (Passes(other)) EnterCallback.Emit(*this, other);
}
void TriggerEmitter::OnTriggerStay(const Collider& other) {
    if (Passes(other)) StayCallback.Emit(*this, other);
}
void TriggerEmitter::OnTriggerExit(const Collider& other) {
    if (Passes(other)) ExitCallback.Emit(*this, other);
}

// Expects one call per frame. The press, each move and the release are handled in separate
// branches, so one call emits at most one signal.
void DragEmitter::Tick(const PointerState& pointer) {
    if (!_isDragging) {
        // A press over the interface starts no drag when IsCheckUI is set. A drag begun elsewhere
        // that moves onto the interface is only paused, by the check further down.
        if (!pointer.pressedThisFrame || (IsCheckUI && pointer.overInterface)) return;
        _isDragging = true;
        _dragLastPosition = pointer.worldPosition;
        if (_isEmit) DragStartCallback.Emit(pointer.worldPosition);
        return;
    }
    if (pointer.held && !pointer.releasedThisFrame) {
        if (IsCheckUI && pointer.overInterface) return;
        // Measured from the last reported point, not from the last frame, so slow movement adds
        // up: with a threshold of 10, three moves of 4 in one direction report once, at 12.
        if (engine::Vec2::Distance(_dragLastPosition, pointer.worldPosition) >= DragDistanceThreshold) {
            if (_isEmit) DraggingCallback.Emit(_dragLastPosition, pointer.worldPosition);
            _dragLastPosition = pointer.worldPosition;
        }
        return;
    }
    // Also reached when the pointer is no longer held without a release having been seen, so a
    // drag cannot stay stuck. The end is reported over the interface too.
    _isDragging = false;
    if (_isEmit) DragEndCallback.Emit(pointer.worldPosition);
}

// True hands the bodies to physics and enables their colliders; false does the reverse. Null
// entries are skipped.
void Ragdoll::SetRagdollActive(bool value) {
    for (auto* body : Rigidbodies)
        if (body) body->isKinematic = !value;
    for (auto* collider : Colliders)
        if (collider) collider->enabled = value;
}

// Pitch is negated, so a camera above gives a negative x angle: one that is 1 up and 1 ahead on z
// gives {-45, 0, 0}, and one straight along +x gives a yaw of 90.
engine::Vec3 LookAtCamera::FacingAngles(engine::Vec3 position, const Camera3D& camera) {
    const engine::Vec3 d{camera.transform.position.x - position.x, camera.transform.position.y - position.y,
                         camera.transform.position.z - position.z};
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    constexpr float toDeg = 180.f / 3.14159265f;
    if (horizontal < 1e-6f && std::fabs(d.y) < 1e-6f) return {0, 0, 0};  // at the camera itself
    return {-std::atan2(d.y, horizontal) * toDeg, std::atan2(d.x, d.z) * toDeg, 0};
}

// Blends by where the aspect lies between the two ratios and holds the end values outside them.
// With ratios 0.5 and 0.75, an aspect of 0.6 gives t = 0.4, so a FOV going from 60 to 50 becomes
// 56.
CamAspectConfigurator::Config CamAspectConfigurator::GetConfig(float aspect) const {
    const float span = _wide.AspectRatio - _tall.AspectRatio;
    // Two configurations of one ratio from data would divide by zero: use the tall one.
    const float t = span > 0 ? std::clamp(std::max(aspect - _tall.AspectRatio, 0.f) / span, 0.f, 1.f) : 0.f;
    auto mix = [t](engine::Vec3 a, engine::Vec3 b) {
        return engine::Vec3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    };
    Config c;
    c.Position = mix(_tall.Position, _wide.Position);
    // Angles are mixed as plain numbers, without wrapping: 350 to 10 turns back through 180, so
    // data should keep both within half a turn.
    c.EulerAngle = mix(_tall.EulerAngle, _wide.EulerAngle);
    c.FOV = _tall.FOV + (_wide.FOV - _tall.FOV) * t;
    return c;
}

void CamAspectConfigurator::Configure(const Config& config) {
    _camera.transform.position = config.Position;
    _camera.transform.eulerAngles = config.EulerAngle;
    _camera.fieldOfView = config.FOV;
}

void CameraFollower::SetFollowable(BaseCamFollowable* followable) {
    // Kept as a raw pointer and not owned: it must outlive its use here or be replaced. Null stops
    // the following.
    _followable = followable;
    if (_followable) _followable->OnFollow(_camera, _moved);
}
void CameraFollower::FollowInstant() {
    if (_followable) _followable->FollowInstant(_camera, _moved);
}
void CameraFollower::LateUpdate(float dt) {
    if (_followable) _followable->FollowOnLateUpdate(_camera, _moved, dt);
}
void CameraFollower::OnPhysicsStep(float dt) {
    if (_followable) _followable->FollowOnFixedUpdate(_camera, _moved, dt);
}

engine::Vec3 PosDispFixAngleCamFollowable::Target() const {
    return {_self.position.x + PosDisplacement.x, _self.position.y + PosDisplacement.y,
            _self.position.z + PosDisplacement.z};
}

void PosDispFixAngleCamFollowable::OnFollow(Camera3D&, Transform3D& moved) {
    _angleFrom = moved.eulerAngles;
    _angleElapsed = 0;
    _posVelocity = {};
    // With no duration the final angle is set at once instead of on the next physics step.
    if (!(AngleAdjustDuration > 0)) UpdateAngle(moved, 0);
}

void PosDispFixAngleCamFollowable::UpdateAngle(Transform3D& moved, float dt) {
    // A negative elapsed time marks the turn as finished. From then on changes to EulerAngle have
    // no effect until OnFollow starts a new turn.
    if (_angleElapsed < 0) return;
    _angleElapsed += dt;
    const float t = AngleAdjustDuration > 0 ? std::min(_angleElapsed / AngleAdjustDuration, 1.f) : 1.f;
    const float e = engine::Evaluate(engine::Ease::OutQuad, t);
    moved.eulerAngles = {_angleFrom.x + (EulerAngle.x - _angleFrom.x) * e,
                         _angleFrom.y + (EulerAngle.y - _angleFrom.y) * e,
                         _angleFrom.z + (EulerAngle.z - _angleFrom.z) * e};
    if (t >= 1) _angleElapsed = -1;
}

void PosDispFixAngleCamFollowable::FollowInstant(Camera3D&, Transform3D& moved) {
    moved.position = Target();
    // Clears the speed left from earlier smoothing, which would otherwise carry the camera off the
    // target on the next step. The angle is not touched.
    _posVelocity = {};
}

namespace {
// Critically damped smoothing of one coordinate.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        // `out` equals the target here, so the speed becomes 0; the check avoids 0 / 0 when dt is
        // 0.
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

void PosDispFixAngleCamFollowable::FollowOnFixedUpdate(Camera3D&, Transform3D& moved, float dt) {
    const engine::Vec3 target = Target();
    moved.position.x = SmoothDamp(moved.position.x, target.x, _posVelocity.x, PosSmoothTime, dt);
    moved.position.y = SmoothDamp(moved.position.y, target.y, _posVelocity.y, PosSmoothTime, dt);
    moved.position.z = SmoothDamp(moved.position.z, target.z, _posVelocity.z, PosSmoothTime, dt);
    UpdateAngle(moved, dt);
}

engine::Vec2 WorldToViewportTransformer::GetViewportPos(engine::Vec2 world) const {
    const engine::Rect view = _camera.ViewRect();
    if (view.w <= 0 || view.h <= 0) return {};  // a camera that sees nothing
    const engine::Vec2 vp{(world.x - view.x) / view.w, (world.y - view.y) / view.h};
    const engine::Vec2 size = _root.GetSize();
    // Shifts the 0..1 position so that the root's centre is the origin, in the root's units. With
    // a view from -5 to 5 and a root 1000 wide, world x 2.5 gives 0.75 and then 250.
    return {(vp.x - 0.5f) * size.x, (vp.y - 0.5f) * size.y};
}

}  // namespace game
