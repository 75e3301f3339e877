#pragma once
// Timed ad-free periods. The expiry lives in the internal profile on the back
// end (unix seconds of the back end's clock), so it follows the player.
#include <cstdint>

#include "engine/routine.h"
#include "liveops/live_ops_system.h"

namespace game {

class BalancyService;

class NoAdsService : public LiveOpsService {
public:
    static constexpr int RefreshTimeLeftSeconds = 1;
    explicit NoAdsService(BalancyService& balancy);

    engine::Signal<> OnInitialized;
    engine::Signal<bool> OnNoAdsStatusChanged;
    bool IsInitialized() const { return _initialized; }
    bool IsNoAdsActive() const { return _active; }
    /// Adds the whole seconds of `seconds` to the later of the expiry and now.
    /// False (nothing changes) before initialisation.
    bool IncreaseNoAdsDuration(double seconds);
    /// Seconds left, computed afresh; 0 before initialisation.
    int64_t GetNoAdsTimeLeft() const;
    /// Throws std::logic_error before initialisation.
    int64_t GetNoAdsExpireDate() const;
    void OverrideNoAdsExpireDate(int64_t expiry);

private:
    void Init();
    void Evaluate();
    static engine::Routine RefreshLoop(engine::Ref<NoAdsService> self);
    BalancyService& _balancy;
    bool _initialized = false, _active = false;
};

}  // namespace game
