/*
 * Schedules local reminders drawn from pools of texts and passes them to a platform controller.
 * The manager initialises its controller once; each reschedule then cancels the old reminders,
 * draws one entry per pool and hands over those whose time is still ahead. Delays count from the
 * manager's initialisation and not from the reschedule, so an entry keeps the same fire time
 * however often it is drawn. Initialisation has to finish before scheduling: on Android it waits
 * over several frames for the permission answer, while the iOS and editor controllers finish
 * within the call.
 */
#include "services/notifications/local_notif_manager.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/string_extension.h"

namespace game {

namespace {
constexpr const char* ChannelId = "default_channel";

std::string TimeText(const DateTime& time) {
    return DateTimeExtension::Format(time, DateTimeExtension::DateTimeFormat);
}

// The format's {0}, {1} and {2} stand for the title, the text and the fire time, in that order.
std::string ScheduleLine(const char* format, const std::string& title, const std::string& text, const DateTime& at) {
    return StringExtension::FormatArgs(format, title, text, TimeText(at));
}
}  // namespace

const LocalNotifData* LocalNotifPool::RandomNotifData() const {
    if (_notifsData.empty()) return nullptr;
    // The result points into the pool's own list, so it is valid only as long as the pool lives
    // and the list is unchanged.
    return &_notifsData[engine::random::Get().Range(0, static_cast<int>(_notifsData.size()))];
}

// Finishes within the call, so the completion runs before this returns. A repeated call is logged
// and its completion is dropped without being run.
void BaseLocalNotifController::InitializeAtOnce(const char* initialisingAlready, const char* initializedAlready,
                                                std::function<void()> completion) {
    if (_isInitializing) {
        engine::log::Error(initialisingAlready);
        return;
    }
    if (_isInitialized) {
        engine::log::Error(initializedAlready);
        return;
    }
    // Set before the completion runs, so that code called from it already finds the controller
    // initialised and can schedule.
    _isInitialized = true;
    if (completion) completion();
}

// ---- Android ---------------------------------------------------------------

void AndroidLocalNotifController::Initialize(std::function<void()> completion) {
    engine::Start(*this, InitializeRoutine(std::move(completion)));
}

engine::Routine AndroidLocalNotifController::InitializeRoutine(std::function<void()> completion) {
    if (_isInitializing) {
        engine::log::Error("Android Local Notif: Initialising already!");
        co_return;
    }
    if (_isInitialized) {
        _isInitializing = false;
        engine::log::Error("Android Local Notif: Initialized already!");
        co_return;
    }
    // Set before the first wait, so that a second Initialize made while the permission question is
    // open is turned away by the check above.
    _isInitializing = true;
    sdk::notifications::RequestPermission();
    // Checked once per frame. If the answer is already known the loop is skipped and the routine
    // goes straight on.
    while (sdk::notifications::GetPermission() == sdk::NotificationPermission::RequestPending)
        co_await engine::NextFrame{};
    // Whatever the answer: a refusal only means the service shows nothing.
    _defaultChannel = {};
    // This must be the id that ScheduleNotification sends with. Registering the channel before the
    // initialised flag is set means that no reminder goes out to a channel Android has not been
    // told about.
    _defaultChannel.id = ChannelId;
    _defaultChannel.name = "Default Channel";
    _defaultChannel.description = "Default notifications";
    _defaultChannel.importance = 3;
    sdk::notifications::RegisterChannel(_defaultChannel);
    _isInitialized = true;
    _isInitializing = false;
    if (completion) completion();
}

void AndroidLocalNotifController::ScheduleNotification(const std::string& title, const std::string& text,
                                                       const DateTime& fireTime) {
    if (!_isInitialized) {
        engine::log::Error("Android Local Notif: Not initialized yet");
        return;
    }
    sdk::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.fireTimeMillis = fireTime.Millis1970();
    notification.smallIcon = _smallIconId;
    notification.largeIcon = _largeIconId;
    sdk::notifications::SendNotification(notification, ChannelId);
    engine::log::Info(ScheduleLine(
        "ANDROID LOCAL NOTIF: SCHEDULE NOTIFICATION WITH TITLE = '{0}' AND BODY = '{1} AT {2}", title, text, fireTime));
}

void AndroidLocalNotifController::CancelAllNotifications() {
    // Removes the reminders still waiting and also those already displayed, so none from an
    // earlier schedule stays behind.
    sdk::notifications::CancelAllScheduledNotifications();
    sdk::notifications::CancelAllDisplayedNotifications();
}

// ---- iOS and editor --------------------------------------------------------

void iOSLocalNotifController::Initialize(std::function<void()> completion) {
    InitializeAtOnce("iOS Local Notif: Initialising already!", "iOS Local Notif: Initialized already!",
                     std::move(completion));
}

void iOSLocalNotifController::ScheduleNotification(const std::string&, const std::string&, const DateTime&) {
    if (!_isInitialized) engine::log::Error("iOS Local Notif: Not initialized yet");
}

void EditorLocalNotifController::Initialize(std::function<void()> completion) {
    InitializeAtOnce("Editor Local Notif: Initialising already!", "Editor Local Notif: Initialized already!",
                     std::move(completion));
}

void EditorLocalNotifController::ScheduleNotification(const std::string& title, const std::string& text,
                                                      const DateTime& fireTime) {
    if (!_isInitialized) {
        engine::log::Error("Editor Local Notif: Not initialized yet");
        return;
    }
    engine::log::Info(ScheduleLine(
        "EDITOR LOCAL NOTIF: SCHEDULE NOTIFICATION WITH TITLE = '{0}' AND BODY = '{1} AT {2}", title, text, fireTime));
}

void EditorLocalNotifController::CancelAllNotifications() { engine::log::Info("Editor Local Notif: Cancel All"); }

// ---- manager ---------------------------------------------------------------

LocalNotifManager::LocalNotifManager(std::vector<LocalNotifPool> pools,
                                     std::unique_ptr<AndroidLocalNotifController> controller)
    : _androidController(std::move(controller)), _notifPools(std::move(pools)) {}

// Microseconds are cut down to whole milliseconds: 1500999 becomes 1500. The base time and the
// time of a reschedule both come from here, so they compare on the same local scale.
DateTime LocalNotifManager::Now() { return DateTime::FromMillis1970(engine::clock::LocalMicros() / 1000); }

void LocalNotifManager::Initialize() {
    if (_initializeCalled) return;
    // Never cleared again, so a later call cannot move the base time from which the delays are
    // counted.
    _initializeCalled = true;
    _initializeDatetime = Now();
    if (!_androidController) return;
    // The completion can run frames later, so it holds the manager's life weakly and emits only if
    // the manager still exists.
    _androidController->Initialize([life = std::weak_ptr(GetLife()), this] {
        auto alive = life.lock();
        if (alive && alive->object) InitializedCallback.Emit();
    });
}

void LocalNotifManager::CancelAndReschedule() {
    if (!_androidController) {
        engine::log::Error("Local notif: controller not found!");
        return;
    }
    // Tested before anything is cancelled, so a call that comes too early leaves the existing
    // reminders in place.
    if (!_androidController->IsInitialized()) {
        engine::log::Error("Local notif: controller has not initialized yet, try again later!");
        return;
    }
    _androidController->CancelAllNotifications();
    DateTime now = Now();
    for (auto& pool : _notifPools) {
        const LocalNotifData* data = pool.RandomNotifData();
        if (!data) continue;
        // With initialisation at 12:00 and a delay of 3600 seconds the reminder is due at 13:00. A
        // reschedule at 12:40 sets it 20 minutes ahead; one at 13:00 or later leaves it out. There
        // is no second draw, so that pool then stays silent until the next reschedule, even if
        // another of its entries is still ahead.
        DateTime fireTime = _initializeDatetime.AddSeconds(static_cast<int64_t>(data->DelayInSeconds()));
        if (fireTime > now)
            _androidController->ScheduleNotification(data->TitleL10N().LocalizedValue(),
                                                     data->BodyL10N().LocalizedValue(), fireTime);
    }
    // These must come after the cancel above, which would otherwise remove what they schedule.
    // They can rely on an initialised controller.
    for (auto& scheduler : _extraSchedulers) scheduler->RunScheduler(*_androidController);
}

// The manager owns the scheduler from here on. It first runs at the next reschedule, after those
// added earlier.
void LocalNotifManager::AddExtraScheduler(std::unique_ptr<BaseLocalNotifScheduler> scheduler) {
    _extraSchedulers.push_back(std::move(scheduler));
}

}  // namespace game
