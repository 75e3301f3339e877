#pragma once
// Lengthens the running interstitial cooldown after a rewarded video or a
// resume advert, by placement.
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"

namespace game {

class IntAdManager;
class RVAdManager;
class AppOpenAdManager;

/// One entry of the remote extension table: seconds by which a rewarded video
/// of that placement lengthens the interstitial cooldown.
struct IntExtendData {
    std::string Placement;
    float ExtendDuration = 0;
    IntExtendData() = default;
    IntExtendData(std::string placement, float duration) : Placement(std::move(placement)), ExtendDuration(duration) {}
    bool IsEmpty() const { return Placement.empty() && ExtendDuration <= 0.001f; }
};

/// After every rewarded video and every resume advert, adds the placement's
/// extension (or the "default" one) to the interstitial cooldown, never beyond
/// its interval. A negative extension shortens the cooldown. The table is empty
/// until the remote tuning arrives.
class IntCooldownExtender : public engine::Object {
public:
    static constexpr const char* ExtendDefName = "default";

    /// Listens to the end of the managers that exist, until this object dies.
    void Initialize(IntAdManager* interstitial, RVAdManager* rewarded, AppOpenAdManager* appOpen);
    /// Reads {"placement": seconds, ...}; text that is not JSON gives an empty
    /// table, a JSON value other than an object keeps the previous table.
    void SetRVExtendsData(const std::string& text);
    float GetExtendDuration(const std::string& placement) const;
    const std::optional<std::vector<IntExtendData>>& ExtendsData() const { return _rvExtendsData; }

    void OnRVAdManagerEnd(RVAdManager& rewarded);
    void OnAppOpenManagerEnd(AppOpenAdManager& appOpen);

private:
    void Extend(float seconds);
    engine::Ref<IntAdManager> _interstitial;
    std::optional<std::vector<IntExtendData>> _rvExtendsData;
};

}  // namespace game
