/*
 * Decides whether a rewarded placement has used up its watches for a sliding time window. Caps
 * come from the remote tuning and are held in memory, while watches are appended to a history that
 * is loaded by `Initialize` and saved after each addition. `IsCapReached` joins the two by
 * placement name and counts afresh on each call, so a placement frees itself as its watches age,
 * without a timer.
 */
#include "services/ads/rv_cap_manager.h"

#include <algorithm>

#include "engine/prefs.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/string_extension.h"

namespace game {

namespace {
int64_t NowEpoch() { return DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()); }
}  // namespace

WatchCap::WatchCap(const engine::Json& json)
    : _placement(json[KeyPlacement].AsString()),
      _watchLimit(json[KeyWatchLimit].AsInt()),
      _secondLimit(json[KeySecondLimit].AsInt()) {}

engine::Json WatchCap::Serialize() const {
    return engine::Json::Object()
        .Set(KeyPlacement, _placement)
        .Set(KeyWatchLimit, _watchLimit)
        .Set(KeySecondLimit, _secondLimit);
}

WatchData::WatchData(const engine::Json& json)
    : _placement(json[KeyPlacement].AsString()), _epoch(json[KeyEpoch].AsInt64()) {}

void WatchData::SetEpoch(const DateTime& date) { _epoch = DateTimeExtension::ToEpoch(date); }

engine::Json WatchData::Serialize() const {
    return engine::Json::Object().Set(KeyPlacement, _placement).Set(KeyEpoch, _epoch);
}

void RVCapManager::SetWatchCapConfigs(const std::string& text) {
    _watchCapConfigs.clear();
    engine::Json array = StringExtension::ToJSONArray(text);
    for (size_t i = 0; i < array.Size(); ++i)
        if (array[i].IsObject()) _watchCapConfigs.emplace_back(array[i]);
}

void RVCapManager::AddWatchData(const std::string& placement, std::optional<DateTime> date) {
    int64_t epoch = date ? DateTimeExtension::ToEpoch(*date) : NowEpoch();
    // Appended before the clean-up, so a watch dated further back than the history reaches is
    // dropped again at once. The clean-up does not save, because the save below covers both
    // changes.
    _watchDataList.emplace_back(placement, epoch);
    ClearExpiredWatchData(false);
    SaveWatchData();
}

const WatchCap* RVCapManager::GetCapConfig(const std::string& placement) const {
    for (auto& cap : _watchCapConfigs)
        if (cap.Placement() == placement) return &cap;
    return nullptr;
}

int RVCapManager::GetWatchDataCount(const std::string& placement, int seconds) const {
    int64_t cutOff = NowEpoch() - seconds;
    return static_cast<int>(std::count_if(_watchDataList.begin(), _watchDataList.end(), [&](const WatchData& w) {
        // The edge of the window counts: with now at 1000 and 60 seconds, a watch at 940 is
        // included and one at 939 is not.
        return w.Placement() == placement && w.Epoch() >= cutOff;
    }));
}

bool RVCapManager::IsCapReached(const std::string& placement) const {
    const WatchCap* cap = GetCapConfig(placement);
    if (!cap) return false;
    // With a limit of 2, the second watch in the window reaches the cap. A limit of 0 is reached
    // without any watch, whereas a placement without a cap never is.
    return GetWatchDataCount(placement, cap->SecondLimit()) >= cap->WatchLimit();
}

int RVCapManager::HistoryMaxDuration() const {
    int longest = _historyMaxDuration;
    // A cap of ten days (864000) stretches the default of 604800; shorter caps leave it as it is.
    for (auto& cap : _watchCapConfigs) longest = std::max(longest, cap.SecondLimit());
    return longest;
}

void RVCapManager::ClearExpiredWatchData(bool save) {
    int64_t cutOff = NowEpoch() - HistoryMaxDuration();
    // Strictly older, to match the inclusive edge in `GetWatchDataCount`: a watch that the longest
    // cap still counts is kept.
    std::erase_if(_watchDataList, [cutOff](const WatchData& w) { return w.Epoch() < cutOff; });
    if (save) SaveWatchData();
}

void RVCapManager::SaveWatchData() {
    auto array = engine::Json::Array();
    for (auto& w : _watchDataList) array.Push(w.Serialize());
    engine::prefs::SetString(PrefKeyWatchData, array.Dump());
    engine::prefs::Flush();
}

void RVCapManager::LoadWatchData() {
    _watchDataList.clear();
    // Expired watches are loaded too and stay until the next clean-up; the counts skip them by
    // their epoch.
    engine::Json array = StringExtension::ToJSONArray(engine::prefs::GetString(PrefKeyWatchData, "[]"));
    for (size_t i = 0; i < array.Size(); ++i)
        if (array[i].IsObject()) _watchDataList.emplace_back(array[i]);
}

}  // namespace game
