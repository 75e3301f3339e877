#pragma once
// The GameAnalytics client.
#include "services/analytics/base_analytic_client.h"

namespace game {

/// Reports the game's events to GameAnalytics. Most become design events whose
/// identifier packs the values as ":"-joined parts; level parts are capped at
/// 450 (`ParseLevelNameNum`). The same few events as the ByteBrew client wait
/// for the SDK. The payload is ignored.
class GAAnalyticClient : public BaseAnalyticClient {
public:
    /// A level name that reads as a whole number n gives min(n, maxValue)
    /// padded to two digits; any other name is returned as it is.
    static std::string ParseLevelNameNum(const std::string& levelName, int maxValue);

    void Initialize() override;
    bool IsInitialized() const override;
    CASEBOOK_PRODUCT_EVENTS(CASEBOOK_OVERRIDE_EVENT)
};

}  // namespace game
