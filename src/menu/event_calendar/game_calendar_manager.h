#pragma once
// The event calendars' rules: which calendar runs, the state of each day and
// of the whole calendar, claims, and the record "Calendar.dat".
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "menu/event_calendar/calendar_data.h"
#include "menu/feature_links.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

namespace Config {
class EventCalendarConfig;
}

/// The hub's calendar service and the cloud-save client "vek_calendar". Days
/// are "dd/MM/yyyy"; "now" is the game clock. Every claim saves at once.
/// `ClaimedCallback` (name, count before, count after) fires when a claim
/// raised a calendar's count. Main thread only.
class GameCalendarManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* CloudKey = "vek_calendar";
    using ItemState = EventCalendar::ItemState;
    using ClaimState = EventCalendar::ClaimState;

    engine::Signal<const std::string&, int, int> ClaimedCallback;

    void SetLinks(FeatureLinks links) { _links = std::move(links); }
    /// The calendars from "meta/calendars"; false when missing.
    bool LoadEditorData();
    void SetCalendarsData(std::vector<EventCalendar::CalendarData> calendars) { _calendarsData = std::move(calendars); }
    const std::vector<EventCalendar::CalendarData>& CalendarsData() const { return _calendarsData; }

    const EventCalendar::CalendarData* GetCalendarData(const std::string& name) const;
    bool IsEventActive(const std::string& name) const;
    bool AnyActiveEvent() const;

    EventCalendar::ProgressData& SafeGetProgress(const std::string& name);
    EventCalendar::ProgressData SafeGetCloneProgress(const std::string& name) { return SafeGetProgress(name); }
    bool IsDateClaimed(const std::string& name, const std::string& dateStr);
    int GetClaimedCount(const std::string& name);
    bool IsAllDateClaimed(const std::string& name);
    ItemState GetItemState(const std::string& name, const std::string& dateStr);
    bool AnyCalendarItemWithState(const std::string& name, const std::set<ItemState>& states);
    std::optional<DateTime> GetNextClaimDate(const std::string& name);
    /// Whole seconds to the next claimable midnight; -1 when none.
    int64_t GetNextClaimCooldown(const std::string& name);
    ClaimState GetClaimState(const std::string& name);

    void SetClaimedDates(const std::string& name, const std::vector<std::string>& dates, bool remove = false);
    void SetClaimedDate(const std::string& name, const std::string& dateStr, bool remove = false);
    void SaveProgress();

    bool IsCalendarShownThisSession(const std::string& name) const { return _calSessionShownMap.count(name) > 0; }
    void SetCalendarShownThisSession(const std::string& name) { _calSessionShownMap.insert(name); }

    /// The hub's tuning push: nothing until the back end's objects are ready.
    void UpdateBalancyConfigs();
    /// Applies the calendar models that name a local calendar.
    void UpdateBalancyConfigs(const Config::EventCalendarConfig& config);
    void ClearProgress();

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    void ParseCloudClientData(const std::string& data) override;

private:
    EventCalendar::PersonalData& Record();
    FeatureLinks _links;
    std::vector<EventCalendar::CalendarData> _calendarsData;
    std::set<std::string> _calSessionShownMap;
};

}  // namespace game
