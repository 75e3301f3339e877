/*
 * Puts the event calendars on the home screen and starts the Christmas stories played from them.
 * RegisterCalendarHomeEntries has to run first, because the entry's constructor takes the dialogs
 * from the screen host. The constructor pairs each dialog with a side button and may queue it;
 * while the home screen is active, a one-second tick keeps the buttons up to date. A story request
 * passes through InitiatePlay, which checks its state and takes the payment, to PlayStoryLevel,
 * which starts at most one level per entry.
 */
#include "menu/event_calendar/calendar_home_entry.h"

#include "engine/playtest.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/reward_popup.h"
#include "hub/game_manager.h"
#include "hub/pay_flow.h"
#include "menu/event_calendar/calendar_popup.h"
#include "menu/event_calendar/calendar_views.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/game_xmas_story_manager.h"
#include "menu/event_calendar/xmas_story_panel_view.h"
#include "menu/shell/screen_host.h"
#include "services/balancy_manager.h"

namespace game {

using EventCalendar::CalendarButton;
using EventCalendar::CalendarView;
using EventCalendar::ItemState;

void RegisterCalendarHomeEntries() {
    static bool done = false;
    if (done) return;
    done = true;
    ScreenHost::Register<EventCalendar::XmasCalendarView>(
        [] { return std::make_unique<EventCalendar::XmasCalendarView>(); });
    ScreenHost::Register<EventCalendar::NewYearCalendarView>(
        [] { return std::make_unique<EventCalendar::NewYearCalendarView>(); });
    // The reward dialog is not the calendars' own, so a maker registered earlier is kept.
    if (!ScreenHost::IsRegistered<RewardPopup>())
        ScreenHost::Register<RewardPopup>([] {
            // The hub is looked up when the dialog is made, not at registration, so registering
            // does not need a running hub.
            auto* hub = GameManager::Instance();
            return std::make_unique<RewardPopup>("RewardPopup", hub ? &hub->GetAudioManager() : nullptr);
        });
    HomeEntries::Register("event_calendar", 10, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<CalendarHomeEntry>(context);
    });
}

template <class View>
void CalendarHomeEntry::AddCalendar(const std::string& glyph) {
    View& view = _context.Host.Get<View>();
    engine::Node& slot = _context.AddRailSlot(HomeRail::Right);
    CalendarButton& button = slot.Add<CalendarButton>(view.CalendarName(), glyph, view);
    // The button starts hidden and inactive even on a running calendar; OnHomeActive puts it in
    // place.
    button.ImmediateHide();
    button.SetActive(false);
    button.ButtonClickedCallback.Connect(*this, [] {
        if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
    });
    // Stored before the early return below, so a calendar that is not running still has its button
    // refreshed and can be found by name.
    _calendars.push_back({&button, static_cast<CalendarView*>(&view)});
    GameCalendarManager& calendars = _context.Hub.CalendarManager();
    const std::string name = view.CalendarName();
    if (!calendars.IsEventActive(name)) return;
    // Queues the dialog at most once per call. With a free gift waiting and no showing yet this
    // session, it is queued and marked as shown. After a story level in the same session the mark
    // is set, so the second branch queues it by the gameplay mode alone.
    if (!calendars.IsCalendarShownThisSession(name) &&
        calendars.AnyCalendarItemWithState(name, {ItemState::ClaimableFree})) {
        _context.Queue.push_back(engine::Ref<Popup>(view));
        calendars.SetCalendarShownThisSession(name);
    } else if (_context.Hub.GetGameplayMode() == GameplayMode::StoryXmas) {
        _context.Queue.push_back(engine::Ref<Popup>(view));
    }
}

CalendarHomeEntry::CalendarHomeEntry(HomeEntryContext& context) : _context(context) {
    AddCalendar<EventCalendar::XmasCalendarView>("\U0001F384");
    AddCalendar<EventCalendar::NewYearCalendarView>("\U0001F9E7");
    auto& xmas = context.Host.Get<EventCalendar::XmasCalendarView>();
    xmas.StoryPlayCallback.Connect(*this, [this](const std::string& id, bool replay) { InitiatePlay(id, replay); });
    // The Christmas button's dot also lights while a story waits to be played.
    if (CalendarButton* button = FindButton(xmas.CalendarName())) button->Add<XmasCalButtonNotifFunc>(*button);
    // What each calendar shows, by name, for scripts: "calendar".
    engine::playtest::RegisterCommand(*this, "calendar", [this](const std::string&) -> engine::Json {
        auto* hub = GameManager::Instance();
        if (!hub) return engine::playtest::Fail("the hub is not running");
        engine::Json answer = engine::Json::Object();
        for (const Calendar& c : _calendars) {
            const std::string& name = c.view->CalendarName();
            engine::Json states = engine::Json::Array();
            // Boxes exist only after the dialog has bound its days, so before that "boxes" is 0
            // and "states" is empty.
            for (int i = 0; i < c.view->ItemCount(); ++i)
                states.Push(static_cast<int>(c.view->GetItem(i)->ViewState()));
            answer.Set(name, engine::Json::Object()
                                 .Set("active", hub->CalendarManager().IsEventActive(name))
                                 .Set("claimed", hub->CalendarManager().GetClaimedCount(name))
                                 .Set("button", c.button->IsActiveSelf() && c.button->IsShown())
                                 .Set("badge", c.button->IsActiveSelf() && c.button->IsNotifActive())
                                 .Set("shown", c.view->IsShow())
                                 .Set("boxes", c.view->ItemCount())
                                 .Set("all_opened", c.view->IsAllOpenedShown())
                                 .Set("timer", c.view->IsCooldownShown())
                                 .Set("states", states)
                                 .Set("story_state", static_cast<int>(c.view->StoryState())));
        }
        return answer;
    });
}

void CalendarHomeEntry::OnHomeActive(bool active) {
    // Killed on every call, so two activations in a row still leave a single tick.
    _tick.Kill();
    if (!active) return;
    auto* hub = GameManager::Instance();
    for (const Calendar& c : _calendars) {
        // In place at once when the home screen opens on a running calendar.
        if (hub && hub->CalendarManager().IsEventActive(c.button->CalendarName()) && !c.button->IsShown())
            c.button->SetPresent(true);
    }
    // The tick waits a full second before its first callback, so the buttons are refreshed here at
    // once.
    RefreshButtons();
    _tick = engine::Sequence(*this)
                .AppendInterval(1)
                .AppendCallback([this] { RefreshButtons(); })
                .Loops(-1)
                .IgnoreTimeScale();
}

void CalendarHomeEntry::RefreshButtons() {
    for (const Calendar& c : _calendars) c.button->RefreshView();
}

// Needs a replay request to match a completed story and a first play to match an unlocked one; a
// mismatch does nothing. The state is read afresh here rather than taken from the panel that sent
// the request.
void CalendarHomeEntry::InitiatePlay(const std::string& storyId, bool replay) {
    auto* hub = GameManager::Instance();
    if (!hub || _started) return;
    // A story's points are the number of days claimed in the Christmas calendar.
    const int points = hub->CalendarManager().GetClaimedCount(GameXmasStoryManager::CalendarName);
    const StoryItemState state = hub->XmasStoryManager().GetStoryState(storyId, points);
    if (!replay) {
        if (state == StoryItemState::Unlocked) PlayStoryLevel(storyId, GameItem(GameItemType::None, 0));
        return;
    }
    if (state != StoryItemState::Completed) return;
    engine::Json payload = engine::Json::Object();
    _context.Host.Get<EventCalendar::XmasCalendarView>().StoryPanel().FillAddiMissionData(payload, {});
    PayRequest request;
    request.side = PaySide::Advert;
    request.placement = "replay_xmas_story";
    request.payload = payload;
    // The advert may end after the home screen has gone; the callback then finds no entry and
    // starts nothing.
    engine::Ref<CalendarHomeEntry> self(this);
    hub->Pay(
        request,
        [self, storyId] {
            if (CalendarHomeEntry* me = self.Get()) me->PlayStoryLevel(storyId, GameItem(GameItemType::Ads, 1));
        },
        *this);
}

void CalendarHomeEntry::PlayStoryLevel(const std::string& storyId, const GameItem& cost) {
    auto* hub = GameManager::Instance();
    if (!hub || _started) return;
    // Set before the switch and never cleared in this class, so a second tap or a late advert
    // callback cannot start another level.
    _started = true;
    hub->SwitchGameplayToStory(storyId, GameplayMode::StoryXmas);
    // Only an advert replay carries the Ads cost; a first play passes None with 0 and is not
    // counted.
    if (cost.ItemType == GameItemType::Ads) hub->GetBalancyManager().IncrementStoryRV();
    // Emitted last, so whoever answers it finds the gameplay mode already switched to the story.
    _context.RequestGoToGameplay.Emit();
}

// Null when no calendar has that name, so the result needs a check before use.
EventCalendar::CalendarButton* CalendarHomeEntry::FindButton(const std::string& calendarName) {
    for (const Calendar& c : _calendars)
        if (c.button->CalendarName() == calendarName) return c.button;
    return nullptr;
}

}  // namespace game
