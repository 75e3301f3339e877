#include "hub/foundation/personal_data.h"

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/global_slot.h"
#include "engine/json.h"
#include "engine/log.h"

namespace game {

namespace {
constexpr auto Slot = engine::GlobalSlot<PersonalDataManager>;
// The cache belongs to one run of the files it read.
void ResetManager() { Slot().reset(); }
const engine::app::ResetHook resetManager(&ResetManager);

void LogError(const char* verb, std::string_view message) {
    engine::log::Error(fmt::format("{} {} error: {}", verb, PersonalDataManager::BaseTypeName, message));
}

const char* KindName(const engine::Json& j) {
    if (j.IsObject()) return "an object";
    if (j.IsArray()) return "a list";
    if (j.IsString()) return "a text";
    if (j.IsNumber()) return "a number";
    if (j.IsBool()) return "a switch";
    return "null";
}

/// The members of a stored record whose kind differs from the same member of
/// the record's defaults: a record reads such a member as its default, so the
/// log says which ones were not taken.
void CollectWrongKinds(const engine::Json& found, const engine::Json& expected, const std::string& path,
                       std::vector<std::string>& out) {
    if (expected.IsNull() || found.IsNull()) return;
    if (std::string_view(KindName(found)) != KindName(expected)) {
        out.push_back(
            fmt::format("{} is {}, not {}", path.empty() ? "the record" : path, KindName(found), KindName(expected)));
        return;
    }
    if (!expected.IsObject()) return;
    expected.ForEach([&](const std::string& key, const engine::Json& value) {
        if (found.Has(key)) CollectWrongKinds(found[key], value, path.empty() ? key : path + "." + key, out);
    });
}
}  // namespace

PersonalDataManager& PersonalDataManager::Instance() { return engine::GlobalInstance<PersonalDataManager>(); }

void PersonalDataManager::ResetInstance() { Slot().reset(); }

void PersonalDataManager::LoadPersonalData(BasePersonalData& record) {
    const std::string path = record.FileName();
    auto& fs = engine::files::Get();
    if (!fs.Exists(path)) return;
    std::string text;
    if (!fs.Read(path, text)) {
        LogError("Load", "could not read " + path);
        return;
    }
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    // Every record is a JSON text. One that is not (emptied, cut short by a
    // failing disk, overwritten) is set aside rather than read or overwritten,
    // and the defaults stand.
    std::string parseError;
    const engine::Json parsed = engine::Json::Parse(text, &parseError);
    if (!parseError.empty()) {
        const std::string aside = engine::files::SetAside(path);
        LogError("Load", fmt::format("{} is unreadable ({}); {}", path, parseError,
                                     aside.empty() ? "the defaults stand" : "kept as " + aside));
        return;
    }
    try {
        std::vector<std::string> wrong;
        CollectWrongKinds(parsed, engine::Json::Parse(record.Serialize()), "", wrong);
        if (!wrong.empty()) {
            std::string list;
            for (const std::string& w : wrong) list += (list.empty() ? "" : "; ") + w;
            LogError("Load", fmt::format("{}: {}", path, list));
        }
    } catch (const std::exception&) {
        // The defaults could not be written out: nothing to compare with.
    }
    try {
        // A number the record cannot hold is logged under the file's name.
        engine::JsonSource source(path);
        record.Deserialize(text);
    } catch (const std::exception& e) {
        LogError("Load", e.what());
    } catch (...) {
        LogError("Load", "unknown error");
    }
}

bool PersonalDataManager::SavePersonalData(BasePersonalData& record) {
    if (_frozen) return false;
    std::string text;
    try {
        text = record.Serialize();
    } catch (const std::exception& e) {
        LogError("Save", e.what());
        return false;
    }
    // The engine's one save path: "tmp_" + name, checked, synced and renamed
    // over the old file, so the old record survives any failure.
    if (!engine::files::SaveAtomic(record.FileName(), text)) {
        LogError("Save", "could not write " + record.FileName());
        return false;
    }
    return true;
}

void PersonalDataManager::DeleteFile(const BasePersonalData& record) {
    try {
        engine::files::Get().Remove(record.FileName());
    } catch (...) {
        // Clearing is best effort: a file that cannot be removed stays.
    }
}

bool PersonalDataManager::FileExists(const BasePersonalData& record) {
    return engine::files::Get().Exists(record.FileName());
}

}  // namespace game
