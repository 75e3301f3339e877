#pragma once
// The race's unread mark, shared by every race entry on screen: a finished
// race lights it, opening the race or showing its result clears it.
#include "engine/signal.h"

namespace game::leagues {

/// Two run-wide signals; each entry that listens names itself as the owner.
struct UnreadNotification {
    /// The name of the dot every race entry carries.
    static constexpr const char* UNREADSTRING = "UnreadCounter";
    /// The finished race has been looked at.
    static engine::Signal<>& notificationRead();
    /// A finished race waits to be looked at.
    static engine::Signal<>& unreadNotificationTrigger();
};

}  // namespace game::leagues
