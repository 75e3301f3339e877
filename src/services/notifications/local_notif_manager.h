#pragma once
// Local reminder notifications: pools of texts, each entry with a delay
// counted from the moment the scheduler was initialised in this run. Nothing
// in the game starts it; it is complete and can be used by making a
// `LocalNotifManager` with its pools, calling `Initialize` once and
// `CancelAndReschedule` whenever the reminders should be renewed (for example
// when the application goes to the background).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/l10n_string.h"
#include "sdk/local_notifications.h"

namespace game {

/// One notification text and when it fires after initialisation.
class LocalNotifData {
public:
    LocalNotifData() = default;
    LocalNotifData(std::string name, L10NString title, L10NString body, int delayInSeconds)
        : _name(std::move(name)),
          _titleL10N(std::move(title)),
          _bodyL10N(std::move(body)),
          _delayInSeconds(delayInSeconds) {}
    const std::string& Name() const { return _name; }
    const L10NString& TitleL10N() const { return _titleL10N; }
    const L10NString& BodyL10N() const { return _bodyL10N; }
    int DelayInSeconds() const { return _delayInSeconds; }

private:
    std::string _name;
    L10NString _titleL10N, _bodyL10N;
    int _delayInSeconds = 0;
};

/// Alternatives of which one is used per rescheduling.
class LocalNotifPool {
public:
    LocalNotifPool() = default;
    LocalNotifPool(std::string name, std::vector<LocalNotifData> notifs)
        : _name(std::move(name)), _notifsData(std::move(notifs)) {}
    const std::string& Name() const { return _name; }
    const std::vector<LocalNotifData>& NotifsData() const { return _notifsData; }
    /// One entry chosen uniformly at random; null for an empty pool.
    const LocalNotifData* RandomNotifData() const;

private:
    std::string _name;
    std::vector<LocalNotifData> _notifsData;
};

/// Talks to one platform's notification service. Moves from not initialised
/// to initialising to initialised and stays there; a second initialisation is
/// refused with its message.
class BaseLocalNotifController : public engine::Object {
public:
    bool IsInitialized() const { return _isInitialized; }
    /// Starts the initialisation routine; `completion` runs when it has finished.
    virtual void Initialize(std::function<void()> completion) = 0;
    virtual void ScheduleNotification(const std::string& title, const std::string& text, const DateTime& fireTime) = 0;
    virtual void CancelAllNotifications() = 0;

protected:
    /// The iOS and editor controllers: no permission to wait for.
    void InitializeAtOnce(const char* initialisingAlready, const char* initializedAlready,
                          std::function<void()> completion);
    bool _isInitialized = false;
    bool _isInitializing = false;
};

/// Over the Android notification service, on the channel "default_channel".
class AndroidLocalNotifController : public BaseLocalNotifController {
public:
    AndroidLocalNotifController(std::string smallIconId = "icon_small", std::string largeIconId = "icon_large")
        : _smallIconId(std::move(smallIconId)), _largeIconId(std::move(largeIconId)) {}
    void Initialize(std::function<void()> completion) override;
    void ScheduleNotification(const std::string& title, const std::string& text, const DateTime& fireTime) override;
    void CancelAllNotifications() override;
    const sdk::NotificationChannel& DefaultChannel() const { return _defaultChannel; }

private:
    engine::Routine InitializeRoutine(std::function<void()> completion);
    std::string _smallIconId, _largeIconId;
    sdk::NotificationChannel _defaultChannel;
};

/// Tracks its initialisation only.
class iOSLocalNotifController : public BaseLocalNotifController {
public:
    void Initialize(std::function<void()> completion) override;
    void ScheduleNotification(const std::string& title, const std::string& text, const DateTime& fireTime) override;
    void CancelAllNotifications() override {}

private:
    bool _needRequestPermission = true;
};

/// Logs what it would schedule.
class EditorLocalNotifController : public BaseLocalNotifController {
public:
    void Initialize(std::function<void()> completion) override;
    void ScheduleNotification(const std::string& title, const std::string& text, const DateTime& fireTime) override;
    void CancelAllNotifications() override;
};

/// Schedules notifications of its own after the pools.
class BaseLocalNotifScheduler {
public:
    virtual ~BaseLocalNotifScheduler() = default;
    virtual void RunScheduler(BaseLocalNotifController& controller) = 0;
};

/// The scheduler. Uses the Android controller. Main thread only.
class LocalNotifManager : public engine::Object {
public:
    LocalNotifManager(std::vector<LocalNotifPool> pools, std::unique_ptr<AndroidLocalNotifController> controller =
                                                             std::make_unique<AndroidLocalNotifController>());

    bool IsInitialized() const { return _androidController && _androidController->IsInitialized(); }
    BaseLocalNotifController* GetController() const { return _androidController.get(); }
    /// Only the first call does anything: remembers now and initialises the controller.
    void Initialize();
    /// Cancels everything scheduled before, then schedules one random entry of
    /// every pool whose fire time (initialisation + delay) is still ahead, then
    /// runs the extra schedulers. Empty pools are skipped.
    void CancelAndReschedule();
    void AddExtraScheduler(std::unique_ptr<BaseLocalNotifScheduler> scheduler);

    engine::Signal<> InitializedCallback;

    /// Local wall time now.
    static DateTime Now();

private:
    std::unique_ptr<AndroidLocalNotifController> _androidController;
    std::vector<LocalNotifPool> _notifPools;
    std::vector<std::unique_ptr<BaseLocalNotifScheduler>> _extraSchedulers;
    DateTime _initializeDatetime;  // the smallest date until Initialize
    bool _initializeCalled = false;
};

}  // namespace game
