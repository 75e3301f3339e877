/*
 * Raises the attempt number inside a payload in place; an attempt of 2 with an addition of 1
 * becomes 3.
 */
#include "services/analytics/addi_provider.h"

namespace game::AnalyticUtil {

AddiData& AddAddiMissionAttempt(AddiData& addiData, int addition) {
    if (addiData.IsNull() || !addiData.Has("mission_data")) return addiData;
    // Copies share one object, so changing mission also changes the entry inside addiData.
    engine::Json mission = addiData["mission_data"];
    if (!mission.Has("mission_attempt")) return addiData;
    int attempt = mission["mission_attempt"].AsInt();
    mission.Erase("mission_attempt");
    mission.Set("mission_attempt", attempt + addition);
    return addiData;
}

}  // namespace game::AnalyticUtil
