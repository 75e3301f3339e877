#pragma once
// Event calendars: dated gift calendars for seasonal events, and the saved
// days the player has claimed.
#include <optional>
#include <string>
#include <vector>

#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/ordered_map.h"
#include "hub/foundation/personal_data.h"
#include "menu/event_window.h"

namespace game {
namespace Models {
class EventCalendar;
}

namespace EventCalendar {

/// A day as seen now.
enum class ItemState { None = 0, Locked = 10, ClaimableFree = 20, ClaimableAds = 23, Claimed = 30 };
/// A whole calendar as seen now.
enum class ClaimState { None = 0, Preparing = 10, Ready = 20, Cooldown = 30, Finished = 40 };

/// One day: its "dd/MM/yyyy" text (its key everywhere) and its gift.
struct ItemData {
    std::string DateStr;
    std::vector<GameItem> Rewards;
    /// Midnight of the day; the minimum date when the text does not read.
    DateTime ItemDate() const;
};

/// One calendar, content data updated from the remote configuration, active
/// within its `EventWindow`.
class CalendarData : public EventWindow {
public:
    std::string CalendarName;
    std::vector<ItemData> ItemsData;

    const ItemData* GetItemData(const std::string& dateStr) const;
    /// Copies the switch, and each bound whose text reads; a model of another
    /// name is logged and changes nothing.
    void UpdateData(const Models::EventCalendar& model);
    void UpdateData(const std::string& name, bool isEnabled, const std::string& start, const std::string& end);
};

/// The claimed days of one calendar. JSON {"name", "dates"}.
class ProgressData {
public:
    static constexpr const char* KeyName = "name";
    static constexpr const char* KeyClaimedDates = "dates";
    std::string Name;
    /// A set kept in claim order.
    std::vector<std::string> ClaimedDates;

    bool IsDateClaimed(const std::string& dateStr) const;
    /// Adds a day when absent, or removes it when present and `remove` is set.
    void SetClaimedDate(const std::string& dateStr, bool remove = false);
    int ClaimedCount() const { return static_cast<int>(ClaimedDates.size()); }
};

/// "Calendar.dat": a JSON array of progress objects, in the order calendars
/// were first asked for. Reading replaces the dates of the calendars a text
/// names and keeps the others.
class PersonalData : public BasePersonalData {
public:
    OrderedMap<std::string, ProgressData> ProgressMap;

    std::string FileName() const override { return "Calendar.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;
    ProgressData& SafeGetProgress(const std::string& name);
    void ClearAllProgress() { ProgressMap.Clear(); }
};

}  // namespace EventCalendar
}  // namespace game
