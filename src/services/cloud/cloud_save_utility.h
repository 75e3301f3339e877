#pragma once
// Cloud-save clients over a feature's saved record: the record's own JSON
// text is the cloud text.
#include <string>
#include <type_traits>

#include "engine/json.h"
#include "engine/log.h"
#include "hub/foundation/personal_data.h"

namespace game::CloudSaveUtility {

/// The cached record of type T (loaded on first use) as its JSON text.
template <class T>
std::string GetCloudClientPersonalData() {
    return PersonalDataManager::Instance().GetPersonalData<T>().Serialize();
}

/// Reads a cloud text into the cached record of type T and saves it. An empty
/// text does nothing. A text that is not a JSON object, or that the record
/// cannot read, is logged and leaves the record and its file as they were:
/// a broken cloud copy must never overwrite the player's progress.
template <class T>
void ParseCloudClientPersonalData(const std::string& data) {
    if (data.empty()) return;
    if (!engine::Json::Parse(data).IsObject()) {
        engine::log::Error("Cloud save: ignored a cloud text for " + T().FileName() + " that is not a JSON object");
        return;
    }
    auto& manager = PersonalDataManager::Instance();
    T& record = manager.GetPersonalData<T>();
    try {
        if constexpr (std::is_copy_assignable_v<T>) {
            // Read into a copy so that a text the record rejects halfway leaves it whole.
            T copy = record;
            copy.Deserialize(data);
            record = copy;
        } else {
            record.Deserialize(data);
        }
    } catch (const std::exception& e) {
        engine::log::Error("Cloud save: could not read the cloud text for " + record.FileName() + ": " + e.what());
        return;
    }
    manager.SavePersonalData(record);
}

}  // namespace game::CloudSaveUtility
