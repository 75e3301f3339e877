#pragma once
// How screens fill the extra-data payload of the events they report.
#include "services/analytics/analytic_types.h"

namespace game {

/// A screen that knows the context of its events. Each operation sets its one
/// top-level entry of `addiData` ("mission_data", "economy_data", ...),
/// replacing an earlier value; an implementer overrides only what it can fill.
/// `extraData` is optional context for the provider (the daily-challenge menu
/// reads its "PlayDate"); the others ignore it.
class ITAAddiProvider {
public:
    virtual ~ITAAddiProvider() = default;
    virtual void FillAddiMissionData(AddiData& addiData, const engine::Json& extraData) {}
    virtual void FillAddiEconomyData(AddiData& addiData) {}
    virtual void FillAddiGameplayData(AddiData& addiData) {}
    virtual void FillAddiItemsData(AddiData& addiData) {}
    virtual void FillAddiFailReasonData(AddiData& addiData) {}
    virtual void FillAddiBoostersData(AddiData& addiData) {}
    virtual void FillAddiMonetizationData(AddiData& addiData) {}
};

namespace AnalyticUtil {
/// Adds `addition` to "mission_attempt" inside "mission_data" and returns the
/// same payload; a null payload, or one without that entry, comes back as it was.
AddiData& AddAddiMissionAttempt(AddiData& addiData, int addition);
}  // namespace AnalyticUtil

}  // namespace game
