#pragma once
// The device's local-notification service (the Android notification centre),
// and a local one that records what it was asked to schedule and cancel.
#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

enum class NotificationPermission { NotRequested, RequestPending, Allowed, Denied };

struct NotificationChannel {
    std::string id, name, description, group;
    int importance = 3;
    bool canShowBadge = false, enableLights = false, enableVibration = false, canBypassDnd = false;
    int lockScreenVisibility = 0;
    std::vector<int64_t> vibrationPattern;
};

struct LocalNotification {
    std::string title, text;
    int64_t fireTimeMillis = 0;  ///< local wall time, milliseconds since 1970
    std::string smallIcon, largeIcon;
};

namespace notifications {

/// Asks the user; the answer arrives on a later frame (allowed unless told otherwise).
void RequestPermission();
NotificationPermission GetPermission();
void RegisterChannel(const NotificationChannel& channel);
/// Schedules one notification on a registered channel; its id.
int SendNotification(const LocalNotification& notification, const std::string& channelId);
void CancelAllScheduledNotifications();
void CancelAllDisplayedNotifications();

/// What the local service holds.
struct Scheduled {
    int id;
    std::string channelId;
    LocalNotification notification;
};
const std::vector<Scheduled>& ScheduledNotifications();
const std::vector<NotificationChannel>& Channels();
/// The answer the next permission request gets.
void SetPermissionAnswer(bool allow);
void Reset();

}  // namespace notifications

}  // namespace sdk
