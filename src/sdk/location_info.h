#pragma once
// The player's country and region. Stored in the preference "Tavo_LocationInfo"
// once known. The local SDK has no network, so a fetch always fails cleanly
// and the next start simply tries again.
#include <functional>
#include <string>

namespace sdk {

struct LocationInfo {
    std::string countryName, countryCode, regionName, regionCode;
    bool operator==(const LocationInfo&) const = default;
};

/// Part of the core's start-up; never holds it back. Main thread only.
namespace LocationInfoService {
inline constexpr const char* PrefKey = "Tavo_LocationInfo";
/// Reads the stored location, or asks for it. `done` runs on a later frame
/// with whether a location is known; it is never called inside this call.
void Initialize(std::function<void(bool known)> done = {});
/// The current location; empty members while unknown.
const LocationInfo& Current();
/// Asks the geolocation service; `result` gets the location or the error
/// "Location request failed or timed out" on a later frame.
void GetUserRegionByIpAsync(std::function<void(const LocationInfo*, const std::string& error)> result);
void Reset();
}  // namespace LocationInfoService

}  // namespace sdk
