// The frame loop and the application's globals. The window, the renderer and
// the event pump live in app_window.cpp, so that a headless run (tests, the
// playtest driver) needs none of them.
#include "engine/app.h"

#include "engine/app_impl.h"

#include <mutex>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/content_memo.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tree.h"
#include "engine/tween_core.h"

namespace engine {

namespace {

// The newest App is the current one; when it goes, the one before it returns.
std::vector<App*> g_apps;
App* g_app = nullptr;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct Later {
    std::weak_ptr<Object::Life> owner;
    std::function<void()> fn;
    long frame;
};

struct Globals {
    bool debug = kDebugBuild;
    std::mutex postMutex;
    std::vector<std::function<void()>> posted, running;
    std::vector<Later> later;
    std::vector<void (*)()> resetHooks;
};

Globals& G() {
    static Globals g;
    return g;
}

void RunQueues() {
    auto& g = G();
    {
        std::lock_guard lock(g.postMutex);
        g.running.swap(g.posted);
    }
    for (auto& fn : g.running)
        if (fn) fn();
    g.running.clear();
    // Later calls due this frame; those they make wait for their own frame.
    const long frame = time::FrameCount();
    std::vector<Later> due;
    for (auto it = g.later.begin(); it != g.later.end();) {
        if (it->frame <= frame) {
            due.push_back(std::move(*it));
            it = g.later.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& l : due) {
        auto life = l.owner.lock();
        if (life && life->object && l.fn) l.fn();
    }
}

template <class Fn>
void ForEachLiveNode(Fn&& fn) {
    std::vector<Ref<Node>> nodes;
    struct Collect {
        static void Run(Node& n, std::vector<Ref<Node>>& out) {
            if (!n.IsActiveInTree()) return;
            if (n.IsEnabled()) out.emplace_back(n);
            for (auto& c : n.Children()) Run(*c, out);
        }
    };
    for (Node* root : tree::Roots()) Collect::Run(*root, nodes);
    for (auto& ref : nodes)
        if (Node* n = ref.Get(); n && n->IsLive()) fn(*n);
}

}  // namespace

App::App() : _impl(std::make_unique<Impl>()) {
    g_apps.push_back(this);
    g_app = this;
}

App::~App() {
    std::erase(g_apps, this);
    g_app = g_apps.empty() ? nullptr : g_apps.back();
}

void App::Step(float dt) {
    // A window that is shown keeps answering its events, though time is virtual.
    if (_window) PumpEvents();
    Frame(dt);
}

void App::Frame(float dt) {
    time::BeginFrame(dt);
    input::BeginFrame();
    scenes::FitCurrent();
    tree::RunFirstEnables();
    input::DispatchPointerEvents();
    tree::RunUpdate(time::DeltaTime());
    routines::RunFrame();
    detail::UpdateTweens(time::DeltaTime(), time::UnscaledDeltaTime());
    tree::RunLateUpdate();
    routines::RunEndOfFrame();
    tree::FlushDestroyed();
    RunQueues();
    scenes::ProcessSwitch();
    scenes::FitCurrent();  // a new scene or a resize within the frame
    tree::RunRectChanges();
    if (_impl->draw) _impl->draw(true);
}

void App::Quit() {
    if (_quitting) return;
    // Progress is saved on pause, so a quit always pauses first.
    SetPaused(true);
    _quitting = true;
    ForEachLiveNode([](Node& n) { n.OnApplicationQuit(); });
    QuitCallback.Emit();
}

void App::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    ForEachLiveNode([paused](Node& n) { n.OnApplicationPause(paused); });
    PauseCallback.Emit(paused);
}

long App::DrawnFrames() const { return _impl->drawn; }
float App::LastDrawMs() const { return _impl->lastDrawMs; }
void App::Redraw() { _impl->forceDraw = true; }

namespace app {

App& Get() {
    if (!g_app) {
        static App fallback;  // headless: registers itself as the app
    }
    return *g_app;
}

bool Exists() { return g_app != nullptr; }
bool IsDebug() { return G().debug; }
void SetDebug(bool debug) { G().debug = debug; }

void Post(std::function<void()> fn) {
    auto& g = G();
    std::lock_guard lock(g.postMutex);
    g.posted.push_back(std::move(fn));
}

void Later(const Object& owner, std::function<void()> fn, int frames) {
    G().later.push_back({owner.GetLife(), std::move(fn), time::FrameCount() + std::max(frames, 1)});
}

void AddResetHook(void (*reset)()) {
    auto& hooks = G().resetHooks;
    if (std::find(hooks.begin(), hooks.end(), reset) == hooks.end()) hooks.push_back(reset);
}

void ResetGlobals() {
    auto& g = G();
    // Scenes first: their destroy hooks may still kill tweens or stop routines.
    scenes::Reset();
    tree::FlushDestroyed();
    routines::Reset();
    detail::ResetTweens();
    tree::Reset();
    input::Reset();
    time::Reset();
    {
        std::lock_guard lock(g.postMutex);
        g.posted.clear();
    }
    g.later.clear();
    g.debug = kDebugBuild;
    // The services every run is given: forgotten without writing anything.
    prefs::Reset();
    files::Reset();
    clock::Reset();
    random::Seed(1);
    audio::Reset();
    log::Reset();
    assets::ForgetReadings();
    if (g_app) {
        g_app->_paused = false;
        g_app->_quitting = false;
        g_app->_impl->forceDraw = true;
    }
    for (auto hook : g.resetHooks) hook();
}

}  // namespace app

}  // namespace engine
