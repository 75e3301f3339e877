#pragma once
// Start-up and shut-down shared by casebook and playtest: the data folder and
// its lock, the services of the engine, the window and the first scene.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/object.h"

namespace engine {
class App;
}

namespace casebook {

/// The data folder the game uses by default: $XDG_DATA_HOME/casebook, else
/// ~/.local/share/casebook.
std::string DefaultDataDir();
/// Where the content folder is looked for, in order: beside the program,
/// ../share/casebook/content from the program, then the source tree's.
std::vector<std::string> ContentCandidates();

/// One run of the game. `Start` sets everything up; the destructor saves what
/// is pending and closes everything, in that order.
class Game : public engine::Object {
public:
    Game();
    ~Game() override;
    /// Gives an exit code (after printing one clear line to stderr) when the
    /// game cannot start, else nothing.
    std::optional<int> Start(const Options& options, bool playtest);
    engine::App& GetApp() { return *_app; }
    const std::string& DataDir() const { return _dataDir; }

private:
    std::optional<int> Fail(const std::string& line);
    std::optional<int> OpenDataDir(const Options& options, bool playtest);
    std::unique_ptr<engine::App> _app;
    std::string _dataDir, _tempDir;
    int _lockFd = -1;
    bool _started = false;
    std::string _program;
};

}  // namespace casebook
