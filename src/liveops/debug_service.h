#pragma once
// Developers' view into the back end: its user id, the running A/B tests, a
// clock that can be moved by hours outside production, and a profile reset.
#include <string>

#include "liveops/live_ops_system.h"

namespace game {

class BalancyService;
class OfferService;

class DebugService : public LiveOpsService {
public:
    DebugService(BalancyService& balancy, OfferService& offers);
    ~DebugService() override;
    float CheatHoursOffset() const { return _cheatHours; }
    void SetCheatHoursOffset(float hours) { _cheatHours = hours; }
    void AddCheatHours(float hours) { _cheatHours += hours; }
    std::string GetUserID() const;
    std::string GetActiveExperiments() const;
    /// Deletes the offer tracking, restarts the back-end profile and rebuilds the offers.
    void ResetProfile();

private:
    BalancyService& _balancy;
    OfferService& _offers;
    float _cheatHours = 0;
};

}  // namespace game
