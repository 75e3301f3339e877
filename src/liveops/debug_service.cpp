#include "liveops/debug_service.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "liveops/balancy_service.h"
#include "liveops/offer_service.h"

namespace game {

namespace {

// The offset in whole seconds. Any hours can be typed into the debug panel; the
// clock goes at most about 31,700 years either way, which keeps the date, also
// in microseconds, within what the clocks count.
int64_t OffsetSeconds(float hours) {
    constexpr double Limit = 1e12;
    return static_cast<int64_t>(std::clamp(static_cast<double>(hours) * 3600.0, -Limit, Limit));
}

}  // namespace

DebugService::DebugService(BalancyService& balancy, OfferService& offers) : _balancy(balancy), _offers(offers) {
    LiveOpsSystemSettings settings;
    if (settings.GetEnvironment() == sdk::backend::Environment::Production) return;
    // Outside production the back end runs on the device clock plus the offset, read at every request.
    auto& backend = balancy.Backend();
    backend.SetAdminDateProvider([this] {
        auto& clock = engine::clock::Get();
        return clock.UtcMicros() / 1000000 + clock.LocalOffsetSeconds() + OffsetSeconds(_cheatHours);
    });
    backend.SetServerDateProvider(
        [this] { return engine::clock::Get().UtcMicros() / 1000000 + OffsetSeconds(_cheatHours); });
}

DebugService::~DebugService() {
    // The clocks read this service's offset: the back end goes back to its own.
    if (!sdk::backend::Exists()) return;
    sdk::backend::Get().SetAdminDateProvider(nullptr);
    sdk::backend::Get().SetServerDateProvider(nullptr);
}

std::string DebugService::GetUserID() const {
    return _balancy.IsInitialized() ? _balancy.Backend().UserId() : "Not initialized";
}

std::string DebugService::GetActiveExperiments() const {
    if (!_balancy.IsInitialized()) return "Not initialized";
    std::string out;
    int number = 0;
    for (auto& test : _balancy.Backend().AbTests()) {
        ++number;
        if (test.Status == sdk::backend::AbTestStatus::Active || test.Status == sdk::backend::AbTestStatus::Collect)
            out += fmt::format("{}. {}: {}\n", number, test.Name, test.Variant);
    }
    return out;
}

void DebugService::ResetProfile() {
    if (!_balancy.IsInitialized()) return;
    engine::prefs::DeleteKey("PREF_OFFERS_TRACKING_DATA");
    _balancy.Backend().RestartProfile();
    _offers.UpdateOffers();
}

}  // namespace game
