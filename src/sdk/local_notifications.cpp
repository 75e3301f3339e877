/*
 * Stands in for the device's notification service by recording channels and scheduled
 * notifications in memory, without displaying anything. All functions work on one global Service,
 * which Reset discards together with its permission, its lists and its id counter. A permission
 * request passes through a pending state and is settled by a deferred call.
 */
#include "sdk/local_notifications.h"

#include <memory>

#include "engine/app.h"
#include "engine/global_slot.h"
#include "engine/object.h"

namespace sdk::notifications {

namespace {
struct Service : engine::Object {
    NotificationPermission permission = NotificationPermission::NotRequested;
    bool answer = true;
    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> scheduled;
    int nextId = 1;
};
constexpr auto Slot = engine::GlobalSlot<Service>;
Service& S() { return engine::GlobalInstance<Service>(); }
}  // namespace

void RequestPermission() {
    auto& s = S();
    // A request made while one is pending joins it, so only one answer is queued.
    if (s.permission == NotificationPermission::RequestPending) return;
    s.permission = NotificationPermission::RequestPending;
    // The answer is read when the call runs, so SetPermissionAnswer still counts after the request
    // was made.
    engine::app::Later(
        s, [&s] { s.permission = s.answer ? NotificationPermission::Allowed : NotificationPermission::Denied; });
}

NotificationPermission GetPermission() { return S().permission; }

void RegisterChannel(const NotificationChannel& channel) {
    // A known id is overwritten in place and keeps its position; ids stay unique in the list.
    auto& channels = S().channels;
    for (auto& c : channels)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels.push_back(channel);
}

int SendNotification(const LocalNotification& notification, const std::string& channelId) {
    auto& s = S();
    // Ids start at 1 and are not reused after a cancel, which empties the list but leaves the
    // counter.
    int id = s.nextId++;
    s.scheduled.push_back({id, channelId, notification});
    return id;
}

void CancelAllScheduledNotifications() { S().scheduled.clear(); }
void CancelAllDisplayedNotifications() {}

const std::vector<Scheduled>& ScheduledNotifications() { return S().scheduled; }
const std::vector<NotificationChannel>& Channels() { return S().channels; }
void SetPermissionAnswer(bool allow) { S().answer = allow; }
void Reset() { Slot().reset(); }

namespace {
const engine::app::ResetHook resetNotifications(&Reset);
}  // namespace

}  // namespace sdk::notifications
