// The window side of the App: SDL set-up, the event pump, pacing and drawing.
#include <SDL.h>

#include <signal.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <chrono>

#include <csignal>
#include <thread>

#include "engine/app.h"
#include "engine/app_impl.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/raster_budget.h"
#include "engine/scene.h"
#include "engine/texture_store.h"
#include "engine/time.h"

namespace engine {

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnSignal(int sig) { g_signal = sig; }

void ForgetSignal() { g_signal = 0; }
const app::ResetHook signalReset(&ForgetSignal);

// Pictures not drawn for this many frames are let go, so that after many
// screens the game holds what the recent ones drew, not all its caches allow.
// Those made for a few frames of a zoom or a fade go sooner.
constexpr long IdlePictureFrames = 180;
constexpr long BriefPictureFrames = 10;
constexpr long SweepEveryFrames = 10;
// How often a screen that stayed still is looked at: every other frame after
// half a second, every fourth after two seconds.
constexpr int StillFramesBeforeSlowing = 30;
constexpr int StillFramesBeforeSlowest = 120;
// From then on the whole loop rests: one frame in this many runs, and an
// event wakes it at once. Its updates would only find nothing to change.
constexpr int RestingFrames = 4;
// Milliseconds of a frame's tree walk spent making sprites and emoji at new
// sizes, past which another size of each stands in for a frame or two.
constexpr double RasterMsPerFrame = 3;
// The first drawn frames of a scene switched to, which open behind its
// loading cover: what has no picture yet may wait for a later one.
constexpr int HiddenFramesOfAScene = 6;
// Times a still list is drawn again while the renderer settles its pictures.
constexpr int MostSettlingFrames = 6;

// Hands the heap's free pages back once a sweep has freed pictures: the small
// ones live among other blocks, and glibc returns only the heap's free top.
void TrimHeap(size_t freed) {
#ifdef __GLIBC__
    if (freed >= (1u << 20)) malloc_trim(0);
#else
    (void)freed;
#endif
}

Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        case SDLK_F4:
            return Key::F4;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

Color ClearColour() {
    if (Scene* s = scenes::Current()) return s->GetCamera().GetBackground();
    return Color::Black();
}

}  // namespace

struct AppWindow {
    /// Window points to screen pixels (lower-left origin).
    static Vec2 ToScreen(SDL_Window* window, int x, int y) {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        const Vec2 out = input::ScreenSize();
        const float sx = out.x / static_cast<float>(std::max(w, 1)), sy = out.y / static_cast<float>(std::max(h, 1));
        return {static_cast<float>(x) * sx, out.y - static_cast<float>(y) * sy};
    }
};

bool App::Init(const AppConfig& config) {
    _config = config;
    if (config.debug) app::SetDebug(true);
#ifdef __GLIBC__
    // Pictures are large blocks that come and go with the screens. At a fixed
    // threshold each is mapped on its own and handed back when freed; glibc's
    // own threshold rises with the first large free, after which they pile up
    // in the heap, which then never shrinks. 32 KiB takes in text runs and
    // card pictures too, whose churn otherwise leaves holes among small blocks.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
#endif
    time::SetTargetFrameRate(config.fps);
    input::SetScreenSize({static_cast<float>(config.width), static_cast<float>(config.height)});
    ListenForSignals();
    if (config.headless) return true;

    // Touches stay touches and the mouse stays the mouse; we map both ourselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    _window = window;
    _renderer = MakeWindowRenderer(window);
    if (!_renderer) {
        log::Error("Cannot create the renderer");
        SDL_DestroyWindow(window);
        _window = nullptr;
        return false;
    }
    input::SetScreenSize(_renderer->OutputSize());
    // The window's renderer holds every picture on its side; a second copy
    // here would double the memory the game keeps.
    textures::SetKeepPixels(false);
    SDL_StartTextInput();
    audio::Init();
    _impl->draw = [this](bool present) { Draw(present); };
    return true;
}

void App::Shutdown() {
    _impl->draw = nullptr;
    if (!_window) return;
    audio::Shutdown();
    _renderer.reset();
    textures::SetKeepPixels(true);
    SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    _window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void App::Draw(bool present) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto& impl = *_impl;
    // Most of a still screen's frame is building a draw list that then comes
    // out the same; once a screen has stayed still for a while it is looked
    // at less often. Any event, a forced redraw or a change seen brings back
    // every frame at once.
    const long every = impl.resting                                   ? 1
                       : impl.stillFrames >= StillFramesBeforeSlowest ? 4
                       : impl.stillFrames >= StillFramesBeforeSlowing ? 2
                                                                      : 1;
    if (!impl.forceDraw && !impl.eventSeen && scenes::Current() == impl.shownScene && time::FrameCount() % every != 0) {
        impl.lastDrawMs = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
        return;
    }
    impl.eventSeen = false;
    for (auto& l : impl.lists)
        if (!l) l = std::make_unique<DrawList>();
    DrawList& next = *impl.lists[1 - impl.current];
    if (const void* scene = scenes::Current(); scene != impl.shownScene) {
        // A new scene: the pictures of the one left behind go before the new
        // one makes its own, rather than pile up with them for a frame. What
        // both draw (the persistent overlays) is simply made again.
        const bool replacing = impl.shownScene != nullptr;
        impl.shownScene = scene;
        impl.framesOfScene = replacing ? 0 : HiddenFramesOfAScene;
        // Each of the two lists is built afresh once, at the new scene's size.
        impl.listsToRelease = 2;
        TrimHeap(assets::ReleaseIdleTextures(0) + (_renderer ? _renderer->ReleaseCached() : 0));
        // A scene switched to in this frame has not had its first-enable
        // hooks, which hide its dialogs and set up its views: drawn now, it
        // would flash as built. The last screen stays up one frame more, and
        // the next frame draws the new one whole. (The first scene of all is
        // drawn at once: nothing is on screen yet.)
        if (replacing) {
            impl.forceDraw = true;
            impl.lastDrawMs = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
            return;
        }
    }
    if (impl.listsToRelease > 0) {
        next.Release();
        --impl.listsToRelease;
    }
    raster_budget::Open(RasterMsPerFrame, impl.framesOfScene < HiddenFramesOfAScene);
    ++impl.framesOfScene;
    BuildDrawList(next);
    raster_budget::Close();
    const DrawList& last = *impl.lists[impl.current];
    const bool same = !impl.forceDraw && next == last;
    impl.stillFrames = same ? impl.stillFrames + 1 : 0;
    Rect changed;
    const Color clear = ClearColour();
    const bool part = !same && !impl.forceDraw && clear == impl.lastClear && next.ChangedArea(last, changed);
    impl.current = 1 - impl.current;
    // A list that came out the same is drawn again, a few times at most,
    // while the renderer is still making its pictures of it: the frames
    // after, drawn from them, cost a copy.
    impl.settlingFrames = same ? impl.settlingFrames : 0;
    const bool settle = same && _renderer && impl.settlingFrames < MostSettlingFrames && _renderer->Settling();
    if (settle) ++impl.settlingFrames;
    if ((!same || settle) && _renderer) {
        impl.forceDraw = false;
        // What moved is redrawn, where the renderer keeps the frame before.
        if (settle)
            _renderer->Settle(next, clear);
        else if (part)
            _renderer->RenderArea(next, clear, changed);
        else
            _renderer->Render(next, clear);
        impl.lastClear = clear;
        if (present) _renderer->Present();
        // How long start-up took, as the player sees it.
        if (present && impl.drawn == 0) log::Info("First frame presented");
        ++impl.drawn;
    }
    if (time::FrameCount() % SweepEveryFrames == 0)
        TrimHeap(assets::ReleaseIdleTextures(IdlePictureFrames, BriefPictureFrames));
    impl.lastDrawMs = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

void App::PumpEvents() {
    auto* window = static_cast<SDL_Window*>(_window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        _impl->eventSeen = true;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (_minimised) {
                            _minimised = false;
                            SetPaused(false);
                        }
                        _impl->forceDraw = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (_renderer) input::SetScreenSize(_renderer->OutputSize());
                        _impl->forceDraw = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        _impl->forceDraw = true;
                        break;
                    default:
                        break;  // losing focus neither pauses nor quits
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                // The pictures the renderer drew for itself are gone with its
                // targets: they are dropped, and the frame is drawn whole.
                if (_renderer) _renderer->ReleaseCached();
                _impl->forceDraw = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input::PushTouchDown(0, AppWindow::ToScreen(window, e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input::PushTouchUp(0, AppWindow::ToScreen(window, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                    input::PushTouchMove(0, AppWindow::ToScreen(window, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const float steps = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
                input::PushPinch(25 * steps, AppWindow::ToScreen(window, x, y));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vec2 out = input::ScreenSize();
                const Vec2 p{e.tfinger.x * out.x, out.y - e.tfinger.y * out.y};
                const int id = 1 + static_cast<int>(static_cast<uint64_t>(e.tfinger.fingerId) % 900);
                if (e.type == SDL_FINGERDOWN)
                    input::PushTouchDown(id, p);
                else if (e.type == SDL_FINGERUP)
                    input::PushTouchUp(id, p);
                else
                    input::PushTouchMove(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) input::PushKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                input::PushText(e.text.text);
                break;
            default:
                break;
        }
    }
}

int App::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!_quitting) {
        if (_window) PumpEvents();
        if (g_signal) {
            g_signal = 0;
            Quit();
        }
        if (_quitting) break;
        if (_minimised) {
            // Nothing runs while minimised; the step after it is clamped.
            SDL_WaitEventTimeout(nullptr, 100);
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A screen still for a while: its frames come less often, each one
        // built and compared, until its drawing changes or an event comes.
        auto& impl = *_impl;
        impl.resting = _window && !impl.forceDraw && impl.stillFrames >= StillFramesBeforeSlowest;
        Frame(dt);
        const double period = 1.0 / std::max(time::GetTargetFrameRate(), 1);
        if (impl.resting && impl.stillFrames >= StillFramesBeforeSlowest) {
            const auto due = now + std::chrono::duration<double>(period * RestingFrames);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
        } else {
            std::this_thread::sleep_until(now + std::chrono::duration<double>(period));
        }
    }
    return 0;
}

bool App::IsSignalled() { return g_signal != 0; }

void App::ListenForSignals() {
    // No SA_RESTART: a read that waits for input (the playtest driver's) ends
    // on the signal instead of waiting on past it.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool App::Screenshot(const std::string& path) {
    DrawList list;
    BuildDrawList(list);
    if (_renderer) {
        // The window's renderer alone holds the pictures once uploaded, so it
        // draws the shot; the frame after it is drawn whole again.
        _renderer->Render(list, ClearColour());
        _impl->forceDraw = true;
        return _renderer->SaveScreenshot(path.c_str());
    }
    auto renderer = MakeOffscreenRenderer(input::ScreenSize());
    if (!renderer) return false;
    renderer->Render(list, ClearColour());
    return renderer->SaveScreenshot(path.c_str());
}

std::unique_ptr<Renderer> App::DrawOffscreen() const {
    // A window's renderer alone holds the pictures once uploaded: a second
    // renderer beside it would draw them blank.
    if (_renderer) return nullptr;
    DrawList list;
    BuildDrawList(list);
    auto renderer = MakeOffscreenRenderer(input::ScreenSize());
    if (renderer) renderer->Render(list, ClearColour());
    return renderer;
}

void App::Resize(int width, int height) {
    if (_window) {
        SDL_SetWindowSize(static_cast<SDL_Window*>(_window), width, height);
        if (_renderer) input::SetScreenSize(_renderer->OutputSize());
    } else {
        input::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
    _impl->forceDraw = true;
}

Vec2 App::ScreenSize() const { return input::ScreenSize(); }

namespace app {

namespace {
std::string& Copied() {
    static std::string text;
    return text;
}
}  // namespace

void SetClipboardText(const std::string& text) {
    Copied() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        log::Warning(std::string("Clipboard: ") + SDL_GetError());
}

std::string ClipboardText() { return Copied(); }

}  // namespace app

}  // namespace engine
