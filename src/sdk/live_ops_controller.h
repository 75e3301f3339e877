#pragma once
// The publisher's remote values by key. The local SDK has none of its own;
// a configuration source may hand it a JSON object of values.
#include <string>
#include <string_view>

#include "engine/json.h"

namespace sdk::LiveOpsController {

/// Replaces the remote values (an object of key -> value).
void SetValues(const engine::Json& values);
/// The value of `key` when present and of the right kind, else the default.
int GetValue(std::string_view key, int fallback);
float GetValue(std::string_view key, float fallback);
bool GetValue(std::string_view key, bool fallback);
std::string GetValue(std::string_view key, const std::string& fallback);
std::string GetValue(std::string_view key, const char* fallback);
void Reset();

}  // namespace sdk::LiveOpsController
