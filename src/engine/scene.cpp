/*
 * Converts between screen, world and canvas coordinates, and switches scenes from one process-wide
 * state record. Load and LoadAsync only note a request; ProcessSwitch later builds the scene
 * through its registered factory and hands it to Activate, which tears down the old scene, fits
 * the new canvas and marks the new root. FitCurrent passes the screen size, camera and safe insets
 * to Canvas::Fit, and skips the work while neither screen nor zoom has changed. The canvas
 * conversions rely on the factor stored by the last fit.
 */
#include "engine/scene.h"

#include <map>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/tree.h"

namespace engine {

// ---- camera -------------------------------------------------------------------

void Camera::SetOrthoSize(float size) {
    // Zero, negative and NaN sizes all fail the comparison and land on the minimum, so
    // ScreenFromWorld never divides by a zero size.
    _orthoSize = size > 0.001f ? size : 0.001f;
    // The canvas follows at once, so that a zoom never shows it at the old scale.
    if (GetScene() && GetScene() == scenes::Current()) scenes::FitCurrent();
}

float Camera::WorldPerPixel() const {
    const float h = input::ScreenSize().y;
    // At size 9.6 on a screen 1920 pixels high this is 19.2 / 1920 = 0.01. A screen without height
    // counts as one pixel high.
    return 2 * _orthoSize / (h > 0 ? h : 1);
}

Matrix Camera::ScreenFromWorld() const {
    const Vec2 half = input::ScreenSize() * 0.5f;
    const float ppu = 1 / WorldPerPixel();
    // Read from right to left: the camera's position moves to the origin, units become pixels, and
    // the origin moves to mid-screen. Only the camera's position enters, as in ScreenToWorld, so
    // the two stay inverse.
    return Matrix::Translate(half) * Matrix::Scale({ppu, ppu}) * Matrix::Translate(-GetWorldPosition());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return GetWorldPosition() + (screen - input::ScreenSize() * 0.5f) * WorldPerPixel();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return ScreenFromWorld().Apply(world); }

Rect Camera::ViewRect() const {
    const Vec2 screen = input::ScreenSize();
    const float h = 2 * _orthoSize;
    const float w = screen.y > 0 ? h * screen.x / screen.y : h;
    const Vec2 c = GetWorldPosition();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

// ---- canvas -------------------------------------------------------------------

Canvas::Canvas(std::string name) : Node(std::move(name), Center(Reference)) {}

void Canvas::Fit(Vec2 screen, const Camera& camera, Rect safe) {
    if (screen.x <= 0 || screen.y <= 0) return;
    // Reference height unless the window is narrower than the reference shape;
    // past the widest shape the canvas keeps its width and bars show beside it.
    const bool narrow = screen.x / screen.y < Reference.x / Reference.y;
    // At 1080 x 2400 the window is narrow: the factor is 1 and the canvas 1080 x 2400. At 1920 x
    // 1080 the factor is about 1.78 and the full size 3413 x 1920; the width is then cut to 1440,
    // leaving bars of about 987.
    _scaleFactor = narrow ? Reference.x / screen.x : Reference.y / screen.y;
    const Vec2 full = screen * _scaleFactor;
    const Vec2 size{std::min(full.x, full.y * MaxAspect), full.y};
    const float bar = (full.x - size.x) / 2;
    // Insets count from the screen's edge, so the left and right ones lose the bar's width; one
    // that ends within the bar becomes zero.
    _safe = {std::max(0.f, safe.x * _scaleFactor - bar), safe.y * _scaleFactor,
             std::max(0.f, safe.w * _scaleFactor - bar), safe.h * _scaleFactor};
    // A canvas pixel spans 1 / factor screen pixels; this is that length in world units, so the
    // canvas fills the view at any zoom.
    const float s = camera.WorldPerPixel() / _scaleFactor;
    if (GetSizeDelta() != size) SetSizeDelta(size);
    if (GetScale() != Vec2{s, s}) SetScale(s);
    if (GetPosition() != Vec2{}) SetPosition({});
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return (screen - input::ScreenSize() * 0.5f) * _scaleFactor; }

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return canvas / _scaleFactor + input::ScreenSize() * 0.5f; }

// ---- scene --------------------------------------------------------------------

Scene::Scene(std::string name)
    : Node(std::move(name), At({}, {})),
      _world(Add<Node>("World", At({}, {}))),
      _camera(Add<Camera>()),
      _canvas(_camera.Add<Canvas>()) {
    _camera.SetLayout(At({}, {}));
}

Scene::~Scene() = default;

// ---- the scene manager ------------------------------------------------------------

namespace scenes {

namespace {

struct State {
    std::map<std::string, Factory, std::less<>> registry;
    std::unique_ptr<Scene> current;
    std::unique_ptr<Node> persistent;
    std::string pending;
    std::shared_ptr<SceneLoad> load;
    std::unique_ptr<Scene> loaded;
    int loadFrames = 0;
    Rect safe{};
    // A negative width means the next FitCurrent must fit, but without reporting a resize.
    Vec2 fittedScreen{-1, -1};
    float fittedOrtho = -1;
};

// Constructed on the first call, so Register also works from another file's static initialiser.
State& S() {
    static State s;
    return s;
}

std::unique_ptr<Scene> Build(std::string_view name) {
    auto& state = S();
    auto it = state.registry.find(name);
    if (it == state.registry.end()) {
        log::Error("Scene not registered: " + std::string(name));
        return nullptr;
    }
    return it->second();
}

// A null scene, as from a failed Build, leaves the current one in place.
void Activate(std::unique_ptr<Scene> scene) {
    auto& state = S();
    if (!scene) return;
    if (state.current) {
        // The hooks run while the old scene is whole and still what Current() returns.
        state.current->RunDestroyHooks();
        state.current.reset();
    }
    state.current = std::move(scene);
    state.fittedScreen = {-1, -1};
    FitCurrent();
    state.current->MarkAsRoot(state.current.get());
}

}  // namespace

void Register(std::string name, Factory factory) { S().registry[std::move(name)] = std::move(factory); }

bool IsRegistered(std::string_view name) { return S().registry.contains(name); }

// The latest request wins: Load and LoadAsync each drop what the other had queued or built. A
// dropped SceneLoad stays valid for its holder but no longer advances.
void Load(std::string_view name) {
    auto& state = S();
    state.pending = name;
    state.load.reset();
    state.loaded.reset();
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, bool allowActivation) {
    auto& state = S();
    state.pending.clear();
    state.loaded.reset();
    state.load = std::make_shared<SceneLoad>();
    state.load->_name = name;
    state.load->_allow = allowActivation;
    state.loadFrames = 0;
    return state.load;
}

Scene* Current() { return S().current.get(); }

// Made on first use and destroyed by Reset, so a reference must not be kept across Reset.
Node& Persistent() {
    auto& state = S();
    if (!state.persistent) {
        state.persistent = std::make_unique<Node>("Persistent", At({}, {}));
        state.persistent->MarkAsRoot(nullptr);
    }
    return *state.persistent;
}

void KeepAcrossScenes(Node& node) {
    if (node.GetParent() && !node.IsDescendantOf(Persistent())) node.SetParent(Persistent(), true);
}

void SetSafeArea(Rect insets) {
    S().safe = insets;
    S().fittedScreen = {-1, -1};
}

Rect GetSafeArea() { return S().safe; }

void FitCurrent() {
    auto& state = S();
    Scene* scene = state.current.get();
    if (!scene) return;
    const Vec2 screen = input::ScreenSize();
    const float ortho = scene->GetCamera().GetOrthoSize();
    if (screen == state.fittedScreen && ortho == state.fittedOrtho) return;
    const bool resized = screen != state.fittedScreen && state.fittedScreen.x >= 0;
    // Recorded before the signal, so a handler that calls SetOrthoSize fits again without emitting
    // a second time.
    state.fittedScreen = screen;
    state.fittedOrtho = ortho;
    scene->GetCanvas().Fit(screen, scene->GetCamera(), state.safe);
    if (resized) scene->ResizedCallback.Emit();
}

void ProcessSwitch() {
    auto& state = S();
    if (!state.pending.empty()) {
        const std::string name = std::move(state.pending);
        // Emptied before Activate, so that a Load made by a destroy hook is kept for the next
        // call.
        state.pending.clear();
        Activate(Build(name));
        return;
    }
    if (!state.load) return;
    auto load = state.load;
    // Building takes a frame or two so that the progress can be seen to climb.
    if (++state.loadFrames == 1) {
        load->_progress = 0.5f;
        return;
    }
    // The second call builds and, when allowed, activates at once; while held, later calls find
    // the built scene and do not build again.
    if (!state.loaded && load->_progress < 0.9f) {
        state.loaded = Build(load->_name);
        if (!state.loaded) {
            state.load.reset();
            return;
        }
        load->_progress = 0.9f;
    }
    if (!load->_allow) return;
    // Let go before Activate, so a load started by a destroy hook is not wiped; the local pointer
    // keeps this one alive until Completed has run.
    state.load.reset();
    Activate(std::move(state.loaded));
    load->_progress = 1;
    load->_done = true;
    load->Completed.Emit();
}

void Reset() {
    auto& state = S();
    state.pending.clear();
    state.load.reset();
    state.loaded.reset();
    // The scene goes before the persistent root, so its hooks can still reach the objects kept
    // there.
    if (state.current) {
        state.current->RunDestroyHooks();
        state.current.reset();
    }
    if (state.persistent) {
        state.persistent->RunDestroyHooks();
        state.persistent.reset();
    }
    state.registry.clear();
    state.safe = {};
    state.fittedScreen = {-1, -1};
    state.fittedOrtho = -1;
}

}  // namespace scenes

}  // namespace engine
