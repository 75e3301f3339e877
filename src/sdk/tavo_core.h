#pragma once
// The publisher SDK core: whether the SDK has started, the player's unique id
// and the delete-progress confirmation. The local core uses no network: it
// starts by itself (from `Start`) and reports itself initialised on a later
// frame, never inside the call.
#include <string>

#include "engine/signal.h"

namespace sdk {

/// Static facade of the SDK core. Main thread only.
///
/// `Start` records the install version on the first run ("Tavo_InstallVersion"),
/// loads or tries to fetch the location (which fails cleanly offline and never
/// holds back start-up), and raises `OnInitialized` once, a frame later.
/// Listeners of `OnInitialized` may disconnect themselves while it fires.
class TavoCore {
public:
    /// Starts the core once; later calls do nothing. `appVersion` is the
    /// application's version, `appIdentifier` names the player-id preference.
    static void Start(std::string appVersion, std::string appIdentifier = DefaultAppIdentifier);
    static bool IsInitialized();
    /// Raised once when the core has started.
    static engine::Signal<>& OnInitialized();
    /// The player's id: read from the preference "<app id>_id"; on first use a
    /// new random GUID is made and stored there. Stable across restarts.
    static const std::string& PlayerUniqueIdentifier();
    /// Raised when the user confirms in the SDK's own screens that all progress
    /// is to be deleted. Handlers run to completion before the next one.
    static engine::Signal<>& OnDeleteProgressConfirmed();
    /// What the SDK's confirmation screen calls.
    static void ConfirmDeleteProgress();
    /// The application identifier that the player-id preference is named after.
    static const std::string& AppIdentifier();
    /// Back to "not started" (tests; also drops listeners).
    static void Reset();

    static constexpr const char* DefaultAppIdentifier = "com.dulvarin.casebook";
};

/// Install facts kept in the preferences.
namespace TavoUserData {
inline constexpr const char* InstallVersionKey = "Tavo_InstallVersion";
/// The application version at first install; empty when none is stored.
std::string InstallVersion();
}  // namespace TavoUserData

/// A new random GUID text (8-4-4-4-12 lower-case hexadecimal digits, version 4),
/// from the operating system's entropy so that two installs never share one.
std::string NewGuid();

}  // namespace sdk
