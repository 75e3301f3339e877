#pragma once
// General scene behaviours: emitters that turn contact, trigger and drag
// notifications into signals, a gravity multiplier, a ragdoll switch, a
// billboard, a camera set-up that blends between a wide and a tall screen, a
// camera follower with pluggable strategies, and the converter from world
// positions to interface positions. There is no physics engine: whatever
// simulates bodies (or a test) calls the plain entry points (`OnTriggerEnter`,
// `OnPhysicsStep`, `Tick` ...).
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace engine {
class Camera;
}

namespace game {

/// A collider as the emitters see it.
struct Collider {
    std::string tag;
    bool enabled = true;
};

/// A simulated body: velocity in world units per second.
struct Rigidbody {
    engine::Vec3 velocity;
    bool isKinematic = false;
    /// Adds an acceleration (mass-independent) over `dt` seconds.
    void AddAcceleration(engine::Vec3 a, float dt) {
        velocity = {velocity.x + a.x * dt, velocity.y + a.y * dt, velocity.z + a.z * dt};
    }
};

/// A position and Euler angles (degrees) in 3D, for the camera rules.
struct Transform3D {
    engine::Vec3 position;
    engine::Vec3 eulerAngles;
};

/// A perspective camera as the set-up rules see it.
struct Camera3D {
    Transform3D transform;
    float fieldOfView = 60;
    int pixelWidth = 1080, pixelHeight = 1920;
    engine::Vec3 up{0, 1, 0};
};

/// Reports triggers whose other object bears `TagFilter` (any object when empty).
class TriggerEmitter {
public:
    std::string TagFilter;
    engine::Signal<TriggerEmitter&, const Collider&> EnterCallback, StayCallback, ExitCallback;
    void OnTriggerEnter(const Collider& other);
    void OnTriggerStay(const Collider& other);
    void OnTriggerExit(const Collider& other);

private:
    bool Passes(const Collider& other) const { return TagFilter.empty() || TagFilter == other.tag; }
};
/// The same for two-dimensional triggers.
using TriggerEmitter2D = TriggerEmitter;

struct Contact {
    const Collider* other = nullptr;
    engine::Vec3 point, normal;
};

/// Reports contacts (no filter).
class CollisionEmitter {
public:
    engine::Signal<CollisionEmitter&, const Contact&> EnterCallback, StayCallback, ExitCallback;
    void OnCollisionEnter(const Contact& c) { EnterCallback.Emit(*this, c); }
    void OnCollisionStay(const Contact& c) { StayCallback.Emit(*this, c); }
    void OnCollisionExit(const Contact& c) { ExitCallback.Emit(*this, c); }
};

/// Turns the primary pointer's drags into world-position signals, ignoring
/// presses over the interface. Fed once per frame with `Tick`.
class DragEmitter {
public:
    struct PointerState {
        bool pressedThisFrame = false, held = false, releasedThisFrame = false;
        engine::Vec2 worldPosition;  ///< the pointer turned into a world position
        bool overInterface = false;
    };
    void Tick(const PointerState& pointer);
    bool IsEmit() const { return _isEmit; }
    void SetIsEmit(bool v) { _isEmit = v; }
    bool IsDragging() const { return _isDragging; }

    bool IsCheckUI = true;
    float DragDistanceThreshold = 0;
    engine::Signal<engine::Vec2> DragStartCallback;
    engine::Signal<engine::Vec2, engine::Vec2> DraggingCallback;
    engine::Signal<engine::Vec2> DragEndCallback;

private:
    bool _isEmit = true, _isDragging = false;
    engine::Vec2 _dragLastPosition;
};

/// Adds `GravityMultiplier` x gravity to its body on every physics step.
class Gravitor {
public:
    explicit Gravitor(Rigidbody& body) : _rigidbody(body) {}
    void OnPhysicsStep(engine::Vec3 gravity, float dt) {
        _rigidbody.AddAcceleration(
            {gravity.x * _gravityMultiplier, gravity.y * _gravityMultiplier, gravity.z * _gravityMultiplier}, dt);
    }
    float GravityMultiplier() const { return _gravityMultiplier; }
    void SetGravityMultiplier(float m) { _gravityMultiplier = m; }

private:
    Rigidbody& _rigidbody;
    float _gravityMultiplier = 1;
};

/// Switches its bodies' simulation and colliders together.
class Ragdoll {
public:
    std::vector<Rigidbody*> Rigidbodies;
    std::vector<Collider*> Colliders;
    void SetRagdollActive(bool value);
    Rigidbody* RootRigidbody() const { return Rigidbodies.empty() ? nullptr : Rigidbodies.front(); }
};

/// Turns its transform to face the camera (once when enabled and every frame as set).
class LookAtCamera {
public:
    bool LookAtOnStart = true, LookAtOnUpdate = true;
    /// The Euler angles (degrees; yaw about y, pitch about x) that face `camera` from `position`.
    static engine::Vec3 FacingAngles(engine::Vec3 position, const Camera3D& camera);
    void OnEnable(Transform3D& self, const Camera3D& camera) {
        if (LookAtOnStart) self.eulerAngles = FacingAngles(self.position, camera);
    }
    void Update(Transform3D& self, const Camera3D& camera) {
        if (LookAtOnUpdate) self.eulerAngles = FacingAngles(self.position, camera);
    }
};

/// Blends a camera between a tall and a wide configuration by aspect ratio.
class CamAspectConfigurator {
public:
    struct Config {
        std::string Name;
        float AspectRatio = 0;  ///< width / height
        engine::Vec3 Position, EulerAngle;
        float FOV = 60;
    };
    CamAspectConfigurator(Camera3D& camera, Config wide, Config tall) : _camera(camera), _wide(wide), _tall(tall) {}
    /// t = max(aspect - tall, 0) / (wide - tall), clamped; tall blended toward wide by t.
    Config GetConfig(float aspect) const;
    void Configure() { Configure(static_cast<float>(_camera.pixelWidth) / static_cast<float>(_camera.pixelHeight)); }
    void Configure(float aspect) { Configure(GetConfig(aspect)); }
    void Configure(const Config& config);

private:
    Camera3D& _camera;
    Config _wide, _tall;
};

/// A follow strategy; every step is empty in the base.
class BaseCamFollowable {
public:
    virtual ~BaseCamFollowable() = default;
    virtual void OnFollow(Camera3D& camera, Transform3D& moved) {}
    virtual void FollowInstant(Camera3D& camera, Transform3D& moved) {}
    virtual void FollowOnLateUpdate(Camera3D& camera, Transform3D& moved, float dt) {}
    virtual void FollowOnFixedUpdate(Camera3D& camera, Transform3D& moved, float dt) {}
};

/// Drives a camera rig with the followable that is set.
class CameraFollower {
public:
    CameraFollower(Camera3D& camera, Transform3D& moved) : _camera(camera), _moved(moved) {}
    void SetFollowable(BaseCamFollowable* followable);
    void Unfollow() { _followable = nullptr; }
    void FollowInstant();
    void LateUpdate(float dt);
    void OnPhysicsStep(float dt);

private:
    Camera3D& _camera;
    Transform3D& _moved;
    BaseCamFollowable* _followable = nullptr;
};

/// Follows a point at a fixed displacement with critically damped smoothing
/// on physics steps, and turns the rig to a fixed angle when it starts.
class PosDispFixAngleCamFollowable : public BaseCamFollowable {
public:
    explicit PosDispFixAngleCamFollowable(Transform3D& self) : _self(self) {}
    void OnFollow(Camera3D& camera, Transform3D& moved) override;
    void FollowInstant(Camera3D& camera, Transform3D& moved) override;
    void FollowOnFixedUpdate(Camera3D& camera, Transform3D& moved, float dt) override;
    engine::Vec3 PosDisplacement, EulerAngle;
    float PosSmoothTime = 0.1f, AngleAdjustDuration = 0.3f;
    /// Advances the angle adjustment begun by `OnFollow` (tests and the frame loop).
    void UpdateAngle(Transform3D& moved, float dt);

private:
    engine::Vec3 Target() const;
    Transform3D& _self;
    engine::Vec3 _posVelocity, _angleFrom;
    float _angleElapsed = -1;
};

/// Where an interface element sits, from the interface root's centre, over a world point.
class WorldToViewportTransformer {
public:
    WorldToViewportTransformer(const engine::Camera& camera, const engine::Node& root) : _camera(camera), _root(root) {}
    engine::Vec2 GetViewportPos(engine::Vec2 world) const;

private:
    const engine::Camera& _camera;
    const engine::Node& _root;
};

}  // namespace game
