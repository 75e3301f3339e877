/*
 * Turns day texts into dates, applies a remote model's switch and window to the calendar of the
 * same name, and reads and writes the claimed days as JSON. Days are compared as exact text, never
 * as dates, so "01/12" and "1/12" would count as two days.
 */
#include "menu/event_calendar/calendar_data.h"

#include <algorithm>

#include "engine/log.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/string_extension.h"
#include "liveops/models/config_models.h"

namespace game::EventCalendar {

namespace DTE = DateTimeExtension;

DateTime ItemData::ItemDate() const { return DTE::ParseToDate(DateStr, DateTime::MinValue()); }

void CalendarData::UpdateData(const Models::EventCalendar& model) {
    UpdateData(model.Name, model.IsEnabled, model.StartDateTimeStr, model.EndDateTimeStr);
}

void CalendarData::UpdateData(const std::string& name, bool isEnabled, const std::string& start,
                              const std::string& end) {
    if (name != CalendarName) {
        engine::log::Error("Event calendar update data error! `Name` mismatched!");
        return;
    }
    UpdateWindow(isEnabled, start, end);
}

bool ProgressData::IsDateClaimed(const std::string& dateStr) const {
    return std::find(ClaimedDates.begin(), ClaimedDates.end(), dateStr) != ClaimedDates.end();
}

// Adding a day twice or removing an absent one changes nothing, so callers need not check first.
void ProgressData::SetClaimedDate(const std::string& dateStr, bool remove) {
    auto it = std::find(ClaimedDates.begin(), ClaimedDates.end(), dateStr);
    if (remove) {
        if (it != ClaimedDates.end()) ClaimedDates.erase(it);
    } else if (it == ClaimedDates.end()) {
        ClaimedDates.push_back(dateStr);
    }
}

// Writes the entry's own Name rather than its map key; SafeGetProgress and Deserialize set both to
// the same text.
std::string PersonalData::Serialize() const {
    auto array = engine::Json::Array();
    for (auto& [name, progress] : ProgressMap) {
        auto o = engine::Json::Object();
        o.Set(ProgressData::KeyName, progress.Name);
        auto dates = engine::Json::Array();
        for (auto& d : progress.ClaimedDates) dates.Push(d);
        o.Set(ProgressData::KeyClaimedDates, dates);
        array.Push(o);
    }
    return array.Dump();
}

// An entry without a name is skipped. One without dates keeps the days already held, while an
// empty dates array clears them.
void PersonalData::Deserialize(const std::string& text) {
    StringExtension::ToJSONArray(text).ForEach([&](const std::string&, const engine::Json& e) {
        if (!e.Has(ProgressData::KeyName)) return;
        auto name = e[ProgressData::KeyName].AsString();
        auto& progress = SafeGetProgress(name);
        progress.Name = name;
        if (!e.Has(ProgressData::KeyClaimedDates)) return;
        progress.ClaimedDates.clear();
        // Going through SetClaimedDate drops repeats: a, b, a loads as a, b.
        e[ProgressData::KeyClaimedDates].ForEach(
            [&](const std::string&, const engine::Json& d) { progress.SetClaimedDate(d.AsString()); });
    });
}

// Asking for an unknown name adds an empty entry, which the next Serialize then writes.
ProgressData& PersonalData::SafeGetProgress(const std::string& name) {
    if (auto* p = ProgressMap.Find(name)) return *p;
    ProgressData fresh;
    fresh.Name = name;
    return ProgressMap.Set(name, std::move(fresh));
}

}  // namespace game::EventCalendar
