/*
 * Holds one JSON object of remote values and the name of the file it came from, and reads single
 * values out of it by key and type. Values arrive either from a caller or from the content file,
 * each time replacing the whole set. The getters never fail: a key that is absent or of another
 * kind gives the caller's fallback. An app reset empties both values and source.
 */
#include "sdk/live_ops_controller.h"

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/log.h"

namespace sdk::LiveOpsController {

namespace {
engine::Json& Values() {
    static engine::Json values = engine::Json::Object();
    return values;
}
std::string& Source() {
    static std::string source;
    return source;
}
void ResetValues() {
    Values() = engine::Json::Object();
    Source().clear();
}
const engine::app::ResetHook resetValues(&ResetValues);
}  // namespace

void SetValues(const engine::Json& values) {
    // Cloned so that later changes to the caller's JSON do not reach the stored values; anything
    // but an object counts as no values.
    Values() = values.IsObject() ? values.Clone() : engine::Json::Object();
    Source().clear();
}

const std::string& ValuesSource() { return Source(); }

void LoadContentValues() {
    Values() = engine::Json::Object();
    // A missing file is a normal case and is not logged.
    if (engine::assets::Find("remote", "publisher").empty()) return;
    engine::Json json;
    std::string error;
    if (!engine::assets::ReadJson("remote", "publisher", json, &error) || !json["values"].IsObject()) {
        engine::log::Error("Publisher configuration: remote/publisher.json has no values object; none are used " +
                           error);
        return;
    }
    SetValues(json["values"]);
    // Must follow SetValues, which clears the source.
    Source() = "remote/publisher.json";
}

int GetValue(std::string_view key, int fallback) {
    auto v = Values()[key];
    // Nothing is converted between kinds: a value stored as the text "5" gives the fallback here,
    // as does true.
    return v.IsNumber() ? v.AsInt(fallback) : fallback;
}
float GetValue(std::string_view key, float fallback) {
    auto v = Values()[key];
    return v.IsNumber() ? v.AsFloat(fallback) : fallback;
}
bool GetValue(std::string_view key, bool fallback) {
    auto v = Values()[key];
    return v.IsBool() ? v.AsBool(fallback) : fallback;
}
std::string GetValue(std::string_view key, const std::string& fallback) {
    auto v = Values()[key];
    if (v.IsString()) return v.AsString();
    // Remote values that are objects or arrays reach callers as their JSON text.
    if (v.IsObject() || v.IsArray()) return v.Dump();
    return fallback;
}
// Without this overload a literal fallback would pick the bool version, since C++ prefers pointer
// to bool over building a std::string.
std::string GetValue(std::string_view key, const char* fallback) { return GetValue(key, std::string(fallback)); }

void Reset() { ResetValues(); }

}  // namespace sdk::LiveOpsController
