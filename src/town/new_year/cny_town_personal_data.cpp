/*
 * Writes the event town's record as text and reads it back, adding the chest flags and the reclaim
 * time to what the base town record stores. In both directions the base class handles its part of
 * the JSON first and the two extra keys follow. The cloud handler moves the same record through
 * CloudSaveUtility.
 */
#include "town/new_year/cny_town_personal_data.h"

#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/string_extension.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

std::string CNYTownPersonalData::Serialize() const {
    auto j = SerializeJSON();
    auto chests = engine::Json::Array();
    for (bool claimed : _isChestsClaimed) chests.Push(claimed);
    j.Set(KeyIsChestsClaimed, chests);
    j.Set(KeyClaimBrokenIngotEpoch, _claimBrokenIngotEpoch);
    return j.Dump();
}

void CNYTownPersonalData::Deserialize(const std::string& text) {
    auto j = StringExtension::ToJSONObject(text);
    DeserializeJSON(j);
    if (j.Has(KeyIsChestsClaimed)) {
        // Cleared only when the key is present, so older text without it leaves the flags alone,
        // and a shorter stored list leaves no old flags behind.
        _isChestsClaimed.clear();
        j[KeyIsChestsClaimed].ForEach(
            [&](const std::string&, const engine::Json& v) { _isChestsClaimed.push_back(v.AsBool()); });
    }
    j.Get(KeyClaimBrokenIngotEpoch, _claimBrokenIngotEpoch);
}

bool CNYTownPersonalData::IsChestClaimed(int chestIndex) const {
    // A chest past the end of the list counts as unclaimed, so a new record can start with an
    // empty list.
    return chestIndex >= 0 && chestIndex < static_cast<int>(_isChestsClaimed.size()) && _isChestsClaimed[chestIndex];
}

void CNYTownPersonalData::SetIsChestClaimed(int chestIndex, bool value) {
    if (chestIndex < 0) return;
    // The list only ever grows here: setting chest 2 on an empty list makes three flags, with
    // chests 0 and 1 false, and setting a lower chest later keeps the higher ones.
    if (static_cast<int>(_isChestsClaimed.size()) < chestIndex + 1) _isChestsClaimed.resize(chestIndex + 1, false);
    _isChestsClaimed[chestIndex] = value;
}

DateTime CNYTownPersonalData::ClaimBrokenIngotDateTime() const {
    return DateTimeExtension::OriginDateTime().AddSeconds(static_cast<int64_t>(_claimBrokenIngotEpoch));
}

void CNYTownPersonalData::SetClaimBrokenIngot(const DateTime& dateTime) {
    _claimBrokenIngotEpoch = static_cast<int32_t>(DateTimeExtension::ToEpoch(dateTime));
}

std::string CNYTownCloudHandler::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<CNYTownPersonalData>();
}

void CNYTownCloudHandler::ParseCloudClientData(const std::string& data) {
    // Cloud text goes through WithoutUnpaidPrices before it is applied to the record; Deserialize
    // itself does no such step.
    CloudSaveUtility::ParseCloudClientPersonalData<CNYTownPersonalData>(TownPersonalData::WithoutUnpaidPrices(data));
}

}  // namespace game
