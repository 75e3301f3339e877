#pragma once
// The frame loop and the application's life. One `App` per process; it owns
// the window (or none, for tests and the playtest driver), the renderer, the
// audio device and the order of work in a frame:
//   time -> input settles its queue -> canvas fitted -> first-enable hooks ->
//   pointer events -> Update -> routines -> tweens -> LateUpdate ->
//   end-of-frame routines -> late destruction -> main-thread queue and Later
//   calls -> scene switch -> rectangle changes (OnRectChanged) -> draw.
// Draw builds the draw list by a tree walk; when it equals the last frame's,
// nothing is presented and the loop sleeps until the next frame is due.
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/signal.h"

namespace engine {

class Renderer;
namespace app {
void ResetGlobals();
}

struct AppConfig {
    std::string title = "Casebook";
    int width = 540, height = 960;
    bool headless = false;  ///< no window, no sound; draws only for screenshots
    bool debug = false;     ///< behave as a debug build
    int fps = 60;
};

class App {
public:
    /// Opens the window (unless headless). False with a log line on failure.
    bool Init(const AppConfig& config);
    void Shutdown();
    /// Runs until quit. Returns the exit code.
    int Run();
    /// One frame of `dt` seconds (virtual time; the playtest driver and tests),
    /// after the window's events when there is a window.
    void Step(float dt);
    /// Raises pause then quit, and ends Run after this frame.
    void Quit();
    bool IsQuitting() const { return _quitting; }
    /// Whether SIGTERM or SIGINT has arrived and not yet been acted on. `Run`
    /// quits on it; a driver of `Step` should close as it does at the end of
    /// its input. A blocking read of standard input returns early on it.
    static bool IsSignalled();
    /// Catches SIGTERM and SIGINT for `IsSignalled` (Init does it).
    static void ListenForSignals();
    /// Raises OnApplicationPause on every live node (and the signal).
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Draws the current frame offscreen and writes a PNG.
    bool Screenshot(const std::string& path);
    /// Draws the current frame into a picture of its own, for checks that
    /// read back what a player sees (`Renderer::ReadPixel`); null when none
    /// can be made.
    std::unique_ptr<Renderer> DrawOffscreen() const;
    /// Frames whose draw list differed from the one before (presented frames).
    long DrawnFrames() const;
    /// Draws the next frame whole, even where nothing changed.
    void Redraw();
    /// Milliseconds the last frame spent drawing: building its draw list and,
    /// when that changed, rendering and presenting it. 0 without a window.
    float LastDrawMs() const;
    void Resize(int width, int height);
    Vec2 ScreenSize() const;
    const AppConfig& Config() const { return _config; }
    Renderer* GetRenderer() const { return _renderer.get(); }

    Signal<bool> PauseCallback;
    Signal<> QuitCallback;

    App();
    ~App();

private:
    void Frame(float dt);
    void Draw(bool present);
    void PumpEvents();
    AppConfig _config;
    std::unique_ptr<Renderer> _renderer;
    void* _window = nullptr;
    bool _quitting = false, _paused = false, _minimised = false;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    friend void app::ResetGlobals();
};

namespace app {
/// The newest live App (a headless one is made when none exists).
App& Get();
bool Exists();
bool IsDebug();
void SetDebug(bool debug);
/// Puts `text` on the desktop's clipboard (when a window is open) and keeps
/// it for `ClipboardText`, so a headless run sees what was copied.
void SetClipboardText(const std::string& text);
std::string ClipboardText();
/// Runs `fn` on the main thread at the end of this frame (thread-safe).
void Post(std::function<void()> fn);
/// Runs `fn` at the end of the next frame unless `owner` dies first: how
/// outside services answer "on a later frame".
void Later(const class Object& owner, std::function<void()> fn, int frames = 1);
/// Returns every global (tweens, routines, scenes, input, prefs, clock, random,
/// files, logs, audio) to its initial state. Tests call it between cases.
void ResetGlobals();
/// Further modules that keep globals (beyond the tree, tweens, routines,
/// scenes, input, time, prefs, files, clock, random, audio and log, which
/// ResetGlobals resets itself) register how to put them back, once: a
/// `static const engine::app::ResetHook hook(&Reset);` in a .cpp that is
/// linked anyway. ResetGlobals runs the hooks last, in registration order.
void AddResetHook(void (*reset)());
struct ResetHook {
    explicit ResetHook(void (*reset)()) { AddResetHook(reset); }
};
}  // namespace app

}  // namespace engine
