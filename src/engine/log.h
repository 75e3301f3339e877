#pragma once
// Logging to logs/game.log (and stderr in debug runs); crash-reporter lines go
// to logs/crash.log as well. Both files are bounded in size: past
// `MaxFileBytes` a file moves to "<name>.1" and starts again. Lines are written
// through files::Get(), so a failing disk loses lines and nothing else. Safe to
// call from any thread.
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// The crash reporter's log (also written to the game log).
void Crash(std::string_view message);
void Write(Level level, std::string_view message);
/// Opens the log files in the data folder; before that lines go to stderr only.
void Open();
void Close();
void SetEcho(bool toStderr);
/// Errors logged since the last call (for `playtest stats`).
int TakeErrorCount();
/// Tests can watch lines. The hook runs under the log's lock; a line it logs
/// itself is written but not handed to it again.
void SetHook(std::function<void(Level, std::string_view)> hook);
/// Closed, no echo, no hook, no errors counted (tests).
void Reset();
constexpr long MaxFileBytes = 1 << 20;

}  // namespace engine::log
