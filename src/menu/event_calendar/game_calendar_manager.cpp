/*
 * Answers questions about calendars from three sources: the loaded list of days, the claimed dates
 * in the saved record, and the game clock. A day's state is not stored but worked out on each
 * call, so it changes at midnight without an update step. Claims go through SetClaimedDates, which
 * changes the record, saves it and then signals. Tuning from the back end alters calendars that
 * are already loaded, so the list has to be filled first.
 */
#include "menu/event_calendar/game_calendar_manager.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/log.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item_list.h"
#include "liveops/balancy_service.h"
#include "liveops/models/data_editor.h"
#include "services/balancy_manager.h"

namespace game {

namespace DTE = DateTimeExtension;
using namespace EventCalendar;

// A failed read leaves the earlier list in place. A good one replaces it whole, which drops values
// set by UpdateBalancyConfigs and invalidates pointers handed out by GetCalendarData.
bool GameCalendarManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "calendars", j)) return false;
    _calendarsData.clear();
    j["calendars"].ForEach([&](const std::string&, const engine::Json& c) {
        CalendarData data;
        data.CalendarName = c["name"].AsString();
        data.IsEnabled = c["enabled"].AsBool();
        data.StartDateTimeStr = c["start"].AsString();
        data.EndDateTimeStr = c["end"].AsString();
        c["days"].ForEach([&](const std::string&, const engine::Json& d) {
            ItemData item;
            item.DateStr = d["date"].AsString();
            GameItemExtension::FromJSONArray(item.Rewards, d["rewards"]);
            data.ItemsData.push_back(std::move(item));
        });
        _calendarsData.push_back(std::move(data));
    });
    return true;
}

PersonalData& GameCalendarManager::Record() { return PersonalDataManager::Instance().GetPersonalData<PersonalData>(); }

// The pointer leads into `_calendarsData` and holds only until that list is replaced. With
// duplicate names the first one wins.
const CalendarData* GameCalendarManager::GetCalendarData(const std::string& name) const {
    for (auto& c : _calendarsData)
        if (c.CalendarName == name) return &c;
    return nullptr;
}

bool GameCalendarManager::IsEventActive(const std::string& name) const {
    auto* c = GetCalendarData(name);
    return c && c->IsEventActive();
}

bool GameCalendarManager::AnyActiveEvent() const {
    return std::any_of(_calendarsData.begin(), _calendarsData.end(), [](auto& c) { return c.IsEventActive(); });
}

// This is a reference into the live record: a change made through it is not stored until
// SaveProgress runs.
ProgressData& GameCalendarManager::SafeGetProgress(const std::string& name) { return Record().SafeGetProgress(name); }

bool GameCalendarManager::IsDateClaimed(const std::string& name, const std::string& dateStr) {
    return SafeGetProgress(name).IsDateClaimed(dateStr);
}

int GameCalendarManager::GetClaimedCount(const std::string& name) { return SafeGetProgress(name).ClaimedCount(); }

// Compares the number of claimed dates with the number of days, not the dates one by one. The test
// for zero keeps a calendar without days from counting as finished.
bool GameCalendarManager::IsAllDateClaimed(const std::string& name) {
    auto* c = GetCalendarData(name);
    if (!c) return false;
    int count = GetClaimedCount(name);
    return count != 0 && count == static_cast<int>(c->ItemsData.size());
}

GameCalendarManager::ItemState GameCalendarManager::GetItemState(const std::string& name, const std::string& dateStr) {
    // Claimed comes first, so a gift taken today does not show as free again for the rest of the
    // day.
    if (IsDateClaimed(name, dateStr)) return ItemState::Claimed;
    auto day = DTE::ParseToDate(dateStr, DateTime::MinValue());
    auto now = DTE::GetGameNow();
    // Has to come before the comparison below: at noon today's midnight is already past, and today
    // would come out as a missed day that costs an advert.
    if (DTE::IsSameDay(day, now)) return ItemState::ClaimableFree;
    if (now < day) return ItemState::Locked;
    return ItemState::ClaimableAds;
}

bool GameCalendarManager::AnyCalendarItemWithState(const std::string& name, const std::set<ItemState>& states) {
    auto* c = GetCalendarData(name);
    if (!c) return false;
    for (auto& item : c->ItemsData)
        if (states.count(GetItemState(name, item.DateStr))) return true;
    return false;
}

// Gives the first unclaimed day from tomorrow on, in list order, so the days must be listed
// earliest first for it to be the nearest. At 15:00 on the 5th `tomorrow` is midnight of the 6th;
// the 5th is passed over even when unclaimed, and the 6th is returned. Days whose text does not
// parse are skipped.
std::optional<DateTime> GameCalendarManager::GetNextClaimDate(const std::string& name) {
    auto* c = GetCalendarData(name);
    if (!c) return std::nullopt;
    auto tomorrow = DTE::NewMinTime(DTE::GetGameNow()).AddDays(1);
    for (auto& item : c->ItemsData) {
        DateTime day;
        if (!DTE::TryParseExact(item.DateStr, DTE::DateFormat, day)) continue;
        if (IsDateClaimed(name, item.DateStr) || day < tomorrow) continue;
        return day;
    }
    return std::nullopt;
}

int64_t GameCalendarManager::GetNextClaimCooldown(const std::string& name) {
    auto next = GetNextClaimDate(name);
    if (!next) return -1;
    // At 22:30 with a gift waiting the next day this gives 5400.
    return (*next - DTE::GetGameNow()).WholeSeconds();
}

// The order of the tests decides: a calendar that is unknown, has no start date or has not begun
// is Preparing, before any claim is looked at.
GameCalendarManager::ClaimState GameCalendarManager::GetClaimState(const std::string& name) {
    auto* c = GetCalendarData(name);
    auto start = c ? c->StartDateTime() : std::nullopt;
    if (!c || !start || DTE::GetGameNow() < *start) return ClaimState::Preparing;
    if (IsAllDateClaimed(name)) return ClaimState::Finished;
    auto today = DTE::Format(DTE::GetGameNow(), DTE::DateFormat);
    if (GetItemState(name, today) == ItemState::ClaimableFree) return ClaimState::Ready;
    // With nothing free today, a later day means waiting. With no later day either, what remains
    // is missed days, which can be claimed now, hence Ready.
    return GetNextClaimDate(name) ? ClaimState::Cooldown : ClaimState::Ready;
}

// A batch raises one signal, not one per date: three new dates on top of four give (name, 4, 7).
// The save comes before the signal, so listeners run when the claim is already stored. A call that
// does not raise the count, such as a removal, still saves but signals nothing.
void GameCalendarManager::SetClaimedDates(const std::string& name, const std::vector<std::string>& dates, bool remove) {
    auto& progress = SafeGetProgress(name);
    int before = progress.ClaimedCount();
    for (auto& d : dates) progress.SetClaimedDate(d, remove);
    SaveProgress();
    int after = progress.ClaimedCount();
    if (after > before) ClaimedCallback.Emit(name, before, after);
}

void GameCalendarManager::SetClaimedDate(const std::string& name, const std::string& dateStr, bool remove) {
    SetClaimedDates(name, {dateStr}, remove);
}

void GameCalendarManager::SaveProgress() { PersonalDataManager::Instance().SavePersonalData<PersonalData>(); }

void GameCalendarManager::UpdateBalancyConfigs() {
    auto* service = _links.Balancy ? _links.Balancy->GetBalancyService() : nullptr;
    // Until the service is there and ready, the loaded values simply stay as they are.
    if (!service || !service->IsSmartObjectsReady()) return;
    if (auto* config = DataEditor::Get<Config::EventCalendarConfig>()) UpdateBalancyConfigs(*config);
}

void GameCalendarManager::UpdateBalancyConfigs(const Config::EventCalendarConfig& config) {
    for (auto* model : config.Calendars()) {
        if (!model) continue;
        for (auto& c : _calendarsData)
            if (c.CalendarName == model->Name) c.UpdateData(*model);
    }
}

// Clears every calendar's progress and saves, but goes round SetClaimedDates, so ClaimedCallback
// does not fire and open views are not told.
void GameCalendarManager::ClearProgress() {
    Record().ClearAllProgress();
    SaveProgress();
}

std::string GameCalendarManager::GetCloudClientData() { return Record().Serialize(); }

void GameCalendarManager::ParseCloudClientData(const std::string& data) {
    // The record is a JSON array, so it is read here rather than through the
    // object-only cloud helper; a text that is not an array changes nothing.
    if (data.empty()) return;
    if (!engine::Json::Parse(data).IsArray()) {
        engine::log::Error("Cloud save: ignored a calendar text that is not a JSON array");
        return;
    }
    // Saved at once, so the local record keeps what came from the cloud. ClaimedCallback does not
    // fire for dates that arrive this way.
    Record().Deserialize(data);
    SaveProgress();
}

}  // namespace game
