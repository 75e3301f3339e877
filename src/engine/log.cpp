/*
 * Formats log lines and sends them to the game log, the crash log, stderr and a hook. The public
 * logging calls all end in Emit, which works on one shared State under its mutex, so lines from
 * several threads never mix. Until Open has run, and again after Close, lines go to stderr instead
 * of the files.
 */
#include "engine/log.h"
#include "engine/log_mark.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/clock.h"
#include "engine/files.h"

namespace engine::log {

namespace {

/// One bounded log file: when a line would take it past the limit, the file
/// moves to "<name>.1" (replacing the older one) and a new file starts.
struct LogFile {
    std::string path;
    long long size = 0;

    void Write(std::string_view line) {
        FileSystem& fs = files::Get();
        // The check comes before the write, so a line is never split over two files. An empty file
        // is not moved, so a single line longer than the limit is still written whole.
        if (size + static_cast<long long>(line.size()) > MaxFileBytes && size > 0) {
            fs.Rename(path, path + ".1");
            // The size is asked for again because the rename may have failed: the old file then
            // keeps its true length and the next line tries the move again.
            size = fs.Size(path) < 0 ? 0 : fs.Size(path);
        }
        // A full disk loses log lines, never the game.
        if (fs.Append(path, line)) size += static_cast<long long>(line.size());
    }
};

struct State {
    // Recursive, because the hook runs with the lock held and may log from the same thread.
    std::recursive_mutex mutex;
    bool open = false, echo = false, inHook = false;
    int errors = 0;
    uint64_t errorSerial = 0;
    std::string lastError;
    LogFile game{"logs/game.log"}, crash{"logs/crash.log"};
    std::function<void(Level, std::string_view)> hook;
};

State& S() {
    static State state;
    return state;
}

const char* Tag(Level level) {
    switch (level) {
        case Level::Info:
            return "I";
        case Level::Warning:
            return "W";
        case Level::Error:
            return "E";
    }
    return "?";
}

std::string Stamp() {
    int64_t micros = clock::LocalMicros();
    std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    std::tm t{};
    // The clock's value is split up with no time zone applied here; 1500000 micros reads as
    // 1970-01-01 00:00:01.500.
    gmtime_r(&seconds, &t);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>((micros / 1000) % 1000));
}

void Emit(Level level, std::string_view message, bool crash) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // The format below adds its own line end, so one that came with the message would leave a
    // blank line.
    if (message.ends_with('\n')) message.remove_suffix(1);
    if (level == Level::Error) {
        ++s.errors;
        ++s.errorSerial;
        s.lastError.assign(message);
    }
    std::string line = fmt::format("{} [{}] {}\n", Stamp(), crash ? "C" : Tag(level), message);
    if (s.open) {
        s.game.Write(line);
        if (crash) s.crash.Write(line);
    }
    if (!s.open || s.echo) std::fputs(line.c_str(), stderr);
    // A hook that logs would otherwise call itself for ever.
    if (s.hook && !s.inHook) {
        s.inHook = true;
        s.hook(level, message);
        s.inHook = false;
    }
}

}  // namespace

void Info(std::string_view message) { Emit(Level::Info, message, false); }
void Warning(std::string_view message) { Emit(Level::Warning, message, false); }
void Error(std::string_view message) { Emit(Level::Error, message, false); }
// Passed as Info, so a crash line neither adds to the error count nor replaces the last error; the
// hook sees it as Info too.
void Crash(std::string_view message) { Emit(Level::Info, message, true); }
void Write(Level level, std::string_view message) { Emit(level, message, false); }

void Open() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    FileSystem& fs = files::Get();
    fs.MakeDirs("logs");
    // Starts from the length already on disk, so the limit also counts lines of earlier runs; a
    // negative size counts as empty.
    for (LogFile* f : {&s.game, &s.crash}) f->size = std::max(0LL, fs.Size(f->path));
    s.open = true;
}

void Close() {
    std::lock_guard lock(S().mutex);
    S().open = false;
}

void SetEcho(bool toStderr) {
    std::lock_guard lock(S().mutex);
    S().echo = toStderr;
}

int TakeErrorCount() {
    std::lock_guard lock(S().mutex);
    return std::exchange(S().errors, 0);
}

ErrorMark LastError() {
    std::lock_guard lock(S().mutex);
    return {S().errorSerial, S().lastError};
}

void SetHook(std::function<void(Level, std::string_view)> hook) {
    std::lock_guard lock(S().mutex);
    S().hook = std::move(hook);
}

void Reset() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.open = false;
    s.echo = false;
    s.errors = 0;
    s.errorSerial = 0;
    s.lastError.clear();
    s.hook = nullptr;
}

}  // namespace engine::log
