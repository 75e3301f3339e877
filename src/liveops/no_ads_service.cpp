#include "liveops/no_ads_service.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "liveops/balancy_service.h"
#include "liveops/coroutine_runner.h"

namespace game {

NoAdsService::NoAdsService(BalancyService& balancy) : _balancy(balancy) {
    if (balancy.IsInternalProfileReady()) Init();
    balancy.OnInternalProfileLoaded.Connect(*this, [this] { Init(); });
}

void NoAdsService::Init() {
    Evaluate();
    _initialized = true;
    OnInitialized.Emit();
}

void NoAdsService::Evaluate() {
    auto* profile = _balancy.GetInternalProfile();
    if (!profile) return;
    auto& payments = profile->GetInternalPayments();
    // A damaged profile may hold any end date: the difference is taken without overflowing.
    int64_t left = 0;
    if (__builtin_sub_overflow(payments.NoAdsExpireDate(), _balancy.Backend().AdminNow(), &left))
        left = payments.NoAdsExpireDate() > 0 ? std::numeric_limits<int64_t>::max() : 0;
    left = std::max<int64_t>(left, 0);
    const bool active = left > 0;
    if (active != _active) {
        _active = active;
        OnNoAdsStatusChanged.Emit(active);
        if (active) engine::Start(CoroutineRunner::Instance(), RefreshLoop(engine::Ref<NoAdsService>(*this)));
    }
    payments.SetNoAdsExpireTimeLeft(left);
}

// The runner outlives the service; the loop holds it weakly and ends with it.
engine::Routine NoAdsService::RefreshLoop(engine::Ref<NoAdsService> self) {
    while (self && self->_active) {
        co_await engine::Seconds{static_cast<float>(RefreshTimeLeftSeconds), true};
        if (self) self->Evaluate();
    }
}

bool NoAdsService::IncreaseNoAdsDuration(double seconds) {
    auto* profile = _balancy.GetInternalProfile();
    if (!_initialized || !profile) return false;
    auto& payments = profile->GetInternalPayments();
    const int64_t now = _balancy.Backend().AdminNow();
    // Added to the later of the expiry and now, so time that ran out while
    // the refresh had not yet noticed is not granted again.
    payments.SetNoAdsExpireDate(std::max(payments.NoAdsExpireDate(), now) + static_cast<int64_t>(seconds));
    Evaluate();
    _balancy.Backend().ForceSave();
    return true;
}

int64_t NoAdsService::GetNoAdsTimeLeft() const {
    auto* profile = _balancy.GetInternalProfile();
    if (!_initialized || !profile) return 0;
    return std::max<int64_t>(profile->GetInternalPayments().NoAdsExpireDate() - _balancy.Backend().AdminNow(), 0);
}

int64_t NoAdsService::GetNoAdsExpireDate() const {
    if (!_initialized)
        throw std::logic_error("LiveOps System: GetNoAdsExpireDate - NoAdsService is not initialized yet.");
    return _balancy.GetInternalProfile()->GetInternalPayments().NoAdsExpireDate();
}

void NoAdsService::OverrideNoAdsExpireDate(int64_t expiry) {
    if (!_initialized)
        throw std::logic_error("LiveOps System: OverrideNoAdsExpireDate - NoAdsService is not initialized yet.");
    _balancy.GetInternalProfile()->GetInternalPayments().SetNoAdsExpireDate(expiry);
    Evaluate();
    _balancy.Backend().ForceSave();
}

}  // namespace game
