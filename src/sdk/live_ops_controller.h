#pragma once
// The publisher's remote values by key. The local SDK's values are the
// content's publisher configuration (remote/publisher.json, its "values"),
// read when the SDK core starts; a test may hand it others.
#include <string>
#include <string_view>

#include "engine/json.h"

namespace sdk::LiveOpsController {

/// Replaces the remote values (an object of key -> value).
void SetValues(const engine::Json& values);
/// Takes the values of the content's publisher configuration; a missing file
/// leaves none, a damaged one is logged and leaves none.
void LoadContentValues();
/// The file the values came from ("" when they were handed over), so a
/// reader of a value's JSON text can name it when the text is damaged.
const std::string& ValuesSource();
/// The value of `key` when present and of the right kind, else the default.
int GetValue(std::string_view key, int fallback);
float GetValue(std::string_view key, float fallback);
bool GetValue(std::string_view key, bool fallback);
std::string GetValue(std::string_view key, const std::string& fallback);
std::string GetValue(std::string_view key, const char* fallback);
void Reset();

}  // namespace sdk::LiveOpsController
