#pragma once
// The ByteBrew analytics client.
#include "services/analytics/base_analytic_client.h"

namespace game {

/// Reports the game's events to ByteBrew: level progressions, custom events
/// with text parameters, advert watches and store purchases. Level numbers are
/// padded to two digits, enumerations travel as member names and flags as
/// "True"/"False". A few events (piggy-bank start, new spin, store start-up)
/// wait for the SDK through `WaitForInitializedThen`. The payload is ignored.
class BytebrewAnalyticClient : public BaseAnalyticClient {
public:
    void Initialize() override;
    bool IsInitialized() const override;
    CASEBOOK_PRODUCT_EVENTS(CASEBOOK_OVERRIDE_EVENT)
};

}  // namespace game
