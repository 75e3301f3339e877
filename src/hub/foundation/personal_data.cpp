#include "hub/foundation/personal_data.h"

#include <exception>

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/global_slot.h"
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
    try {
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
