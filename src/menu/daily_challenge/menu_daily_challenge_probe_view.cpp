// The playtest command "daily", registered beside the screen it reads.
// It answers what the daily-challenge screen shows (the
// month, its lead blanks, each day's look and stars, the selected day, the
// arrows, the play price and whether the pass button shows).
#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/pay_button.h"
#include "menu/daily_challenge/daily_challenge_calendar_view.h"
#include "menu/daily_challenge/menu_daily_challenge_view.h"

namespace game {

namespace {
// Fixed words for the reply; a state without a case of its own answers "none".
const char* StateName(DailyChallengeCalItemState state) {
    switch (state) {
        case DailyChallengeCalItemState::Locked:
            return "locked";
        case DailyChallengeCalItemState::Unlocked:
            return "open";
        case DailyChallengeCalItemState::Selected:
            return "selected";
        case DailyChallengeCalItemState::Won:
            return "won";
        default:
            return "none";
    }
}
}  // namespace

// The command changes nothing: it answers from what the views show (active flags, cell states), so
// a playtest sees the screen and not the manager's data.
void MenuDailyChallengeManager::RegisterCommands() {
    engine::playtest::RegisterCommand(*this, "daily", [this](const std::string&) {
        engine::Json a = engine::Json::Object();
        a.Set("shown", IsContentActive());
        a.Set("locked", _lockedContentGO.IsActiveSelf());
        // Before the first Setup there is no month to report, so the answer ends with the two
        // fields above.
        if (!_calendar.IsSetUp()) return a;
        const DateTime month = _calendar.CalDate();
        a.Set("month", DateTimeExtension::Format(month, "MM/yyyy"));
        int lead = 0;
        engine::Json days = engine::Json::Array();
        for (DailyChallengeCalItem* item : _calendar.DateItems()) {
            // Inactive cells are left out. An active cell with day 0 is a blank: a month whose 1st
            // stands in the fourth column gives lead 3 and then day 1.
            if (!item->IsActiveSelf()) continue;
            if (item->Day() == 0) {
                ++lead;
                continue;
            }
            engine::Json day = engine::Json::Object();
            day.Set("day", item->Day())
                .Set("state", StateName(item->State()))
                .Set("stars", item->ShownStars())
                .Set("today", item->IsToday());
            days.Push(day);
        }
        a.Set("lead", lead).Set("days", days);
        DailyChallengeCalItem* selected = _calendar.SelectedDateItem();
        // 0 means that no day is selected, as real days start at 1.
        a.Set("selected", selected ? selected->Day() : 0);
        a.Set("prev", _calendar.PrevButton().IsActiveSelf()).Set("next", _calendar.NextButton().IsActiveSelf());
        // The screen's own play date; it can differ from the selected cell while a win is
        // animated.
        a.Set("play_date", PlayDate ? DateTimeExtension::Format(*PlayDate, "yyyy-MM-dd") : std::string());
        // The first active button names the price; with no day to play RefreshPlayButtons hides
        // all three, which gives "none".
        const char* price = _playButton.IsActiveSelf()       ? "free"
                            : _playAdsButton.IsActiveSelf()  ? "advert"
                            : _playCoinButton.IsActiveSelf() ? "coins"
                                                             : "none";
        a.Set("price", price);
        a.Set("pass_button", _buyPassButton.IsActiveSelf());
        return a;
    });
}

}  // namespace game
