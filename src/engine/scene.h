#pragma once
// Scenes. A scene is a root node holding a world (Y up, units of 100 canvas
// pixels) seen through an orthographic camera, and an interface canvas of
// 1080 x 1920 reference pixels that hangs off the camera and fills its view.
// Scenes are registered by name with a factory; loading one replaces the
// current scene, optionally holding activation until allowed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/signal.h"

namespace engine {

/// The orthographic camera of a scene. `orthoSize` is half the view height in
/// world units; 9.6 shows the canvas at exactly 100 pixels a unit.
class Camera : public Node {
public:
    explicit Camera(std::string name = "Camera") : Node(std::move(name)) {}
    float GetOrthoSize() const { return _orthoSize; }
    void SetOrthoSize(float size);
    Color GetBackground() const { return _background; }
    void SetBackground(Color c) { _background = c; }
    /// World units per screen pixel at the current size.
    float WorldPerPixel() const;
    /// Screen pixels (origin lower left, Y up) to world and back.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Matrix ScreenFromWorld() const;
    /// The world rectangle the camera sees.
    Rect ViewRect() const;

private:
    float _orthoSize = 9.6f;
    Color _background{0.15f, 0.25f, 0.43f, 1};
};

/// The canvas: sized in reference pixels. Its height is 1920 unless the window is
/// narrower than 9:16, in which case the width is 1080 and the height grows;
/// past 3:4 the canvas stops widening and side bars appear.
class Canvas : public Node {
public:
    explicit Canvas(std::string name = "Canvas");
    static constexpr Vec2 Reference{1080, 1920};
    static constexpr float MaxAspect = 3.f / 4.f;
    /// Reference pixels per screen pixel.
    float GetScaleFactor() const { return _scaleFactor; }
    /// Safe-area insets in canvas pixels (left, top, right, bottom).
    Rect GetSafeInsets() const { return _safe; }
    /// Screen pixels (lower-left origin) to canvas local (origin at the canvas centre).
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    void Fit(Vec2 screenSize, const Camera& camera, Rect safeInsetsPixels);

private:
    float _scaleFactor = 1;
    Rect _safe{};
};

class Scene : public Node {
public:
    explicit Scene(std::string name);
    ~Scene() override;
    Camera& GetCamera() { return _camera; }
    Canvas& GetCanvas() { return _canvas; }
    /// World-space content goes here (not under the camera).
    Node& GetWorld() { return _world; }
    /// Emitted when the window or canvas size changes.
    Signal<> ResizedCallback;

private:
    Node& _world;
    Camera& _camera;
    Canvas& _canvas;
};

/// A pending scene load. Progress climbs to 0.9 while the scene is built and
/// stops there until activation is allowed; then it reaches 1 and `IsDone`.
class SceneLoad {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    void AllowActivation(bool allow = true) { _allow = allow; }
    bool IsActivationAllowed() const { return _allow; }
    Signal<> Completed;

    // frame loop only
    float _progress = 0;
    bool _done = false, _allow = true;
    std::string _name;
};

namespace scenes {
using Factory = std::function<std::unique_ptr<Scene>()>;
void Register(std::string name, Factory factory);
bool IsRegistered(std::string_view name);
/// Replaces the current scene at the end of this frame.
void Load(std::string_view name);
/// Loads over a few frames with progress; activation may be held.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, bool allowActivation = true);
Scene* Current();
/// Objects that outlive scene changes live under this root (the hub, services).
/// It is walked after the shown scene, so what it draws lies on top, mapped
/// through the shown scene's camera.
Node& Persistent();
/// Moves `node` under the persistent root, keeping it alive across loads.
void KeepAcrossScenes(Node& node);
/// Safe-area insets of the device in screen pixels (left, top, right, bottom
/// as x, y, w, h); desktop windows have none. Tests and the playtest set them.
void SetSafeArea(Rect insetsPixels);
Rect GetSafeArea();

// ---- frame loop only ------------------------------------------------------
/// Fits the shown scene's canvas to the screen (raises ResizedCallback on change).
void FitCurrent();
/// The scene-switch phase: advances an asynchronous load, activates a loaded scene.
void ProcessSwitch();
/// Drops every scene, the persistent root and the registry (their destroy hooks run).
void Reset();
}  // namespace scenes

}  // namespace engine
