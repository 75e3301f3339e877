#include "engine/prefs.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace engine::prefs {

namespace {

constexpr const char* FileName = "preferences.json";
// A little under a second, so a change made early in a frame is on disk within one.
constexpr double FlushDelay = 0.9;

struct State {
    Json data = Json::Object();
    std::string written;  // the text last read or written: equal data is not rewritten
    bool dirty = false;
    bool frozen = false;
    int held = 0;           // live write batches: writing waits for the last to end
    bool blocked = false;   // an unreadable file could not be moved aside: never overwrite it
    bool failing = false;   // the last write failed (logged once until one succeeds)
    double changedAt = -1;  // unscaled time of the first unsaved change, or -1 when not yet seen
    std::set<std::string, std::less<>> wrongKinds;  // keys already reported as holding another kind
};

State& S() {
    static State state;
    return state;
}

void Changed() { S().dirty = true; }

template <class T>
void SetValue(std::string_view key, const T& value) {
    State& s = S();
    Json v(value);
    if (s.data.Has(key) && s.data[key] == v) return;
    s.data.Set(key, v);
    Changed();
}

/// The stored value of `key`. One of another kind than asked for is read as the
/// caller's fallback, and said once a run.
constexpr int LargestInt = 1 << 30;

Json Stored(std::string_view key, std::string_view kind) {
    State& s = S();
    Json value = s.data[key];
    const bool wrong = value.IsNull() ? false : kind == "a text" ? !value.IsString() : !value.IsNumber();
    if (wrong && s.wrongKinds.insert(std::string(key)).second)
        log::Warning(fmt::format("Load {} error: {} is not {}; its default is used", FileName, key, kind));
    return wrong ? Json() : value;
}

}  // namespace

void Load() {
    State& s = S();
    s = State{};
    std::string text;
    FileSystem& fs = files::Get();
    if (!fs.Exists(FileName)) return;
    std::string error;
    Json parsed;
    if (!fs.Read(FileName, text)) {
        error = "cannot be read";
    } else {
        parsed = Json::Parse(text, &error, FileName);
        if (error.empty() && !parsed.IsObject()) error = "not a JSON object";
    }
    if (error.empty()) {
        s.data = parsed;
        s.written = text;
        return;
    }
    std::string aside = files::SetAside(FileName);
    if (aside.empty()) {
        s.blocked = true;
        log::Error(
            fmt::format("Load {} error: {}; it could not be moved aside, so it will not be written", FileName, error));
    } else {
        log::Error(fmt::format("Load {} error: {}; kept as {}", FileName, error, aside));
    }
}

int GetInt(std::string_view key, int fallback) {
    const Json value = Stored(key, "a number");
    if (!value.IsNumber()) return fallback;
    // Nothing the game counts comes near a billion; a number past it is
    // damage, and is held well inside int so that counting on from it cannot
    // overflow.
    const double stored = value.AsDouble();
    if (std::fabs(stored) <= LargestInt) return value.AsInt(fallback);
    const int held = stored < 0 ? -LargestInt : LargestInt;
    if (S().wrongKinds.insert(std::string(key)).second)
        log::Warning(fmt::format("Load {} error: {} holds {}, out of range; {} is used", FileName, key, stored, held));
    return held;
}
float GetFloat(std::string_view key, float fallback) { return Stored(key, "a number").AsFloat(fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Stored(key, "a text").AsString(fallback);
}

void SetInt(std::string_view key, int value) { SetValue(key, value); }
void SetFloat(std::string_view key, float value) {
    // Store the float's shortest decimal, so 0.1f is written as 0.1.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double wide = std::strtod(std::string(buffer, end).c_str(), nullptr);
    SetValue(key, std::isfinite(wide) ? wide : 0.0);
}
void SetString(std::string_view key, std::string_view value) { SetValue(key, value); }

bool HasKey(std::string_view key) { return S().data.Has(key); }

void DeleteKey(std::string_view key) {
    if (S().data.Erase(key)) Changed();
}

void DeleteAll() {
    if (S().data.Size() == 0) return;
    S().data = Json::Object();
    Changed();
}

bool Flush() {
    State& s = S();
    if (!s.dirty || s.frozen || s.held > 0) return true;
    if (s.blocked) return false;
    std::string text = s.data.Dump(1);
    if (text == s.written) {
        s.dirty = false;
        s.changedAt = -1;
        return true;
    }
    if (!files::SaveAtomic(FileName, text)) {
        if (!s.failing) log::Error(fmt::format("Save {} error: the write failed; the old file is kept", FileName));
        s.failing = true;
        s.changedAt = -1;  // try again a second after the next tick
        return false;
    }
    s.failing = false;
    s.written = std::move(text);
    s.dirty = false;
    s.changedAt = -1;
    return true;
}

void Tick(double unscaledNow) {
    State& s = S();
    if (!s.dirty) return;
    if (s.changedAt < 0) s.changedAt = unscaledNow;
    if (unscaledNow - s.changedAt >= FlushDelay) Flush();
}

void Freeze(bool frozen) { S().frozen = frozen; }

void Reset() { S() = State{}; }

WriteBatch::WriteBatch() { ++S().held; }

WriteBatch::~WriteBatch() {
    State& s = S();
    if (s.held > 0 && --s.held == 0) Flush();
}

}  // namespace engine::prefs
