#pragma once
// Preferences: one flat JSON object in preferences.json. Written when flushed,
// on pause and quit, and within a second of any change; unchanged data is not
// rewritten. An unreadable file is set aside under another name, logged and
// never overwritten.
#include <string>
#include <string_view>

namespace engine::prefs {

/// Reads preferences.json through files::Get() (called at start). A missing
/// file is an empty set; an unreadable one is set aside and logged.
void Load();
/// A stored number beyond 2^30 either way is damage: it is read as 2^30 (or
/// its negative), once with a warning naming the key.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Writes now if anything changed. False when the write failed (old file kept).
bool Flush();
/// Called by the frame loop each frame: flushes a second after the first
/// unsaved change (and, after a failed write, a second later again).
void Tick(double unscaledNow);
/// Stops all further writing (after a progress wipe).
void Freeze(bool frozen = true);
/// Forgets everything without writing (tests).
void Reset();

/// Holds every write while it lives and writes once when the last holder
/// goes: changes that must land together (a settled prize, the new league and
/// the cleared scores that paid it) never reach the disk half made. A kill
/// before the write keeps none of them. Holders nest; main thread only.
class WriteBatch {
public:
    WriteBatch();
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;
};

}  // namespace engine::prefs
