#include "app/startup.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "hub/scenes.h"
#include "liveops/samples/live_ops_samples_demo.h"
#include "liveops/samples/live_ops_samples_scene.h"

namespace fs = std::filesystem;

namespace casebook {

namespace {

/// Writes preferences a second after they change, whatever scene is shown.
class PrefsTicker : public engine::Node {
public:
    PrefsTicker() : Node("PrefsTicker") {}
    void Update(float) override { engine::prefs::Tick(engine::time::UnscaledTime()); }
};

/// The path made absolute, or as given when the working folder is unknown.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    return (ec ? fs::path(path) : full).lexically_normal().string();
}

/// Never throws: a folder that cannot even be looked at is no folder.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string ProgramDir() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

}  // namespace

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "casebook").string();
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    return (fs::path(home ? home : ".") / ".local/share/casebook").string();
}

std::vector<std::string> ContentCandidates() {
    std::vector<std::string> out;
    std::string dir = ProgramDir();
    if (!dir.empty()) {
        out.push_back((fs::path(dir) / "content").string());
        out.push_back((fs::path(dir) / "../share/casebook/content").lexically_normal().string());
    }
    out.push_back(CASEBOOK_SOURCE_CONTENT);
    return out;
}

Game::Game() = default;

Game::~Game() {
    if (_started) {
        // The tree goes first, while the services its destroy hooks use still
        // stand (and before the engine's own statics are torn down at exit).
        engine::scenes::Reset();
        engine::prefs::Flush();
        // Then every service's global state, in an order we control, rather
        // than whatever order the statics happen to die in at exit.
        engine::app::ResetGlobals();
        _app->Shutdown();
        engine::log::Close();
    }
    _app.reset();
    if (_lockFd >= 0) ::close(_lockFd);
    if (!_tempDir.empty()) {
        std::error_code ec;
        fs::remove_all(_tempDir, ec);
    }
}

std::optional<int> Game::Fail(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", _program.c_str(), line.c_str());
    return 1;
}

std::optional<int> Game::OpenDataDir(const Options& options, bool playtest) {
    if (!options.dataDir.empty()) {
        _dataDir = Absolute(options.dataDir);
    } else if (playtest) {
        std::error_code tmpError;
        fs::path tmp = fs::temp_directory_path(tmpError);
        std::string pattern = ((tmpError ? fs::path("/tmp") : tmp) / "casebook-playtest-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return Fail(fmt::format("cannot make a temporary data folder: {}", std::strerror(errno)));
        _dataDir = _tempDir = pattern;
    } else {
        _dataDir = DefaultDataDir();
    }
    // The samples' pretend purchases and profile never touch the player's saves.
    if (options.liveOpsSamples) _dataDir = (fs::path(_dataDir) / "liveops-samples").string();
    std::error_code ec;
    fs::create_directories(_dataDir, ec);
    if (!IsFolder(_dataDir))
        return Fail(fmt::format("cannot create the data folder {}: {}", _dataDir, ec ? ec.message() : "not a folder"));
    int dirFd = ::open(_dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return Fail(fmt::format("cannot open the data folder {}: {}", _dataDir, std::strerror(errno)));
    ::close(dirFd);

    // One copy of the game per data folder: a second one would overwrite the
    // first one's saves. A lock file that cannot be written is still read (a
    // read lock held open serves as well), and a folder that takes no writes at
    // all (full, or read-only) is no reason not to start: that copy plays on
    // and saves nothing.
    std::string lockPath = (fs::path(_dataDir) / "casebook.lock").string();
    _lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFd < 0) _lockFd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (_lockFd < 0) {
        if (errno != ENOSPC && errno != EDQUOT && errno != EROFS && errno != EACCES && errno != ENOENT)
            return Fail(fmt::format("cannot write in the data folder {}: {}", _dataDir, std::strerror(errno)));
    } else if (::flock(_lockFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Fail(fmt::format("another copy of the game is already using the data folder {}", _dataDir));
    }
    return std::nullopt;
}

std::optional<int> Game::Start(const Options& options, bool playtest) {
    _program = playtest ? "playtest" : "casebook";
    if (auto code = OpenDataDir(options, playtest)) return code;

    engine::files::SetDataDir(_dataDir);
    // The driver's saves need not wait for the disk: what a killed run
    // leaves behind is whole all the same (engine/files.h).
    engine::files::Set(engine::MakeDiskFileSystem(_dataDir, !playtest));
    engine::log::Open();
#ifdef NDEBUG
    engine::app::SetDebug(options.debug);
#else
    engine::app::SetDebug(true);
#endif
    // Debug runs also echo the log to stderr.
    engine::log::SetEcho(engine::app::IsDebug());
    engine::log::Info(fmt::format("{} {} starting in {}", _program, CASEBOOK_VERSION, _dataDir));

    std::string content;
    if (!options.content.empty()) {
        content = Absolute(options.content);
        if (!IsFolder(content)) return Fail(fmt::format("the content folder {} does not exist", content));
    } else {
        for (const std::string& candidate : ContentCandidates())
            if (IsFolder(candidate)) {
                content = candidate;
                break;
            }
        if (content.empty()) return Fail("the content folder is missing (give one with --content DIR)");
    }
    engine::log::Info(fmt::format("Content from {}", content));
    engine::assets::SetContentRoot(content);
    if (!engine::assets::BuildIndex()) return Fail(fmt::format("cannot read the content folder {}", content));

    engine::prefs::Load();
    if (playtest) {
        // A manual clock that moves with the virtual frames: at --now (a local
        // wall time, with no zone), or at the real time in the real zone.
        if (options.nowMicros) {
            engine::clock::Set(std::make_unique<engine::ManualClock>(*options.nowMicros, 0));
        } else {
            auto system = engine::MakeSystemClock();
            engine::clock::Set(
                std::make_unique<engine::ManualClock>(system->UtcMicros(), system->LocalOffsetSeconds()));
        }
    }
    // Playtest repeats itself: the same options and script give the same game.
    uint64_t seed = options.seed ? *options.seed
                    : playtest   ? 1
                                 : static_cast<uint64_t>(engine::clock::Get().UtcMicros()) ^
                                     (static_cast<uint64_t>(::getpid()) << 32);
    engine::random::Seed(seed);

    engine::AppConfig config;
    config.width = options.width;
    config.height = options.height;
    config.headless = playtest && !options.window;
    config.debug = engine::app::IsDebug();
    // Without a display SDL would fall back to drawing nowhere, and the game
    // would run with no window to show it. A display server is what a desktop
    // session gives; a driver named in SDL_VIDEODRIVER is the player's choice.
    if (!config.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER"))
        return Fail("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    _app = std::make_unique<engine::App>();
    if (!_app->Init(config)) return Fail("cannot open the game's window (see the log in the data folder)");
    _started = true;

    // The font loader logs its own reason; that line is the one to show.
    std::string fontError = "the fonts cannot be loaded";
    engine::log::SetHook([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) fontError = line;
    });
    bool fonts = engine::text::Init(content);
    engine::log::SetHook(nullptr);
    if (!fonts) return Fail(fontError);

    _app->PauseCallback.Connect(*this, [](bool paused) {
        if (paused) engine::prefs::Flush();
    });
    _app->QuitCallback.Connect(*this, [] { engine::prefs::Flush(); });
    engine::scenes::Persistent().Add<PrefsTicker>();

    game::RegisterScenes();
    if (options.liveOpsSamples) {
        if (!engine::app::IsDebug()) return Fail("--liveops-samples needs a debug run (add --debug)");
        game::SetLiveOpsSamplesRun(true);
        engine::scenes::Load(game::SceneNameLiveOpsSamples);
    } else if (engine::scenes::IsRegistered("Boot")) {
        engine::scenes::Load("Boot");
    }
    return std::nullopt;
}

}  // namespace casebook
