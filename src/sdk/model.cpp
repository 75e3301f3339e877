/*
 * Reads model fields out of JSON and looks up models and texts in the live-ops back end.
 * `ReadField` picks a reader by the field's type and calls it only for a key that is present.
 * Lookups first check that a back end exists: without one, references resolve to null and a
 * localised text is its key.
 */
#include "sdk/model.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/log.h"
#include "sdk/liveops_backend.h"

namespace sdk::backend {

namespace models {
// Null until the models are loaded, so a reference resolved too early looks like an unknown id and
// logs no wrong type.
const BaseModel* Find(std::string_view unnyId) {
    if (!Exists()) return nullptr;
    auto& backend = Get();
    return backend.AreModelsLoaded() ? backend.Models().Find(unnyId) : nullptr;
}
void ReportWrongType(std::string_view unnyId, std::string_view wanted) {
    engine::log::Error(fmt::format("Live-ops: model '{}' is not a {}", unnyId, wanted));
}
}  // namespace models

std::string LocalizedString::Value() const {
    if (Key.empty()) return {};
    return Exists() ? Get().Localize(Key) : Key;
}

// Takes the leading number: "12ab" gives 12, while "ab", an empty id and a number too large for an
// int leave the 0.
int BaseModel::IntUnnyId() const {
    int value = 0;
    std::from_chars(unnyId.data(), unnyId.data() + unnyId.size(), value);
    return value;
}

void ReadValue(const engine::Json& j, bool& v) { v = j.AsBool(v); }
void ReadValue(const engine::Json& j, int& v) { v = j.AsInt(v); }
void ReadValue(const engine::Json& j, int64_t& v) { v = j.AsInt64(v); }
void ReadValue(const engine::Json& j, float& v) { v = j.AsFloat(v); }
void ReadValue(const engine::Json& j, std::string& v) { v = j.AsString(v); }
void ReadValue(const engine::Json& j, std::vector<int>& v) {
    v.clear();
    for (size_t i = 0; i < j.Size(); ++i) v.push_back(j[i].AsInt());
}
void ReadValue(const engine::Json& j, std::vector<std::string>& v) {
    v.clear();
    for (size_t i = 0; i < j.Size(); ++i) v.push_back(j[i].AsString());
}
// A null or other non-array value empties the optional, while `[]` gives a list that is present
// but empty. `ResolveAll` returns an empty result for both.
void ReadValue(const engine::Json& j, std::optional<std::vector<std::string>>& v) {
    if (!j.IsArray()) {
        v.reset();
        return;
    }
    v.emplace();
    ReadValue(j, *v);
}
void ReadValue(const engine::Json& j, LocalizedString& v) { v.Key = j.IsObject() ? j["Key"].AsString() : j.AsString(); }
void ReadValue(const engine::Json& j, UnnyAsset& v) { v.Name = j.IsObject() ? j["Name"].AsString() : j.AsString(); }
void ReadValue(const engine::Json& j, UnnyObject& v) { v.Name = j.IsObject() ? j["Name"].AsString() : j.AsString(); }
void ReadValue(const engine::Json& j, UnnyProduct& v) {
    v.ProductId = j.IsObject() ? j["ProductId"].AsString() : j.AsString();
}
void ReadValue(const engine::Json& j, engine::Json& v) { v = j.Clone(); }

}  // namespace sdk::backend
