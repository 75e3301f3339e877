#pragma once
// The analytics payloads the towns send, the town's own and the New-Year one
// alike: each fills its entries from these, with its currency and numbers.
#include "hub/foundation/game_item.h"
#include "services/analytics/analytic_types.h"

namespace game {

/// Sets "mission_data": town `number` as a "meta" mission ("meta_N"), attempt 1.
void FillTownMissionData(AddiData& addiData, int number);

/// Sets "economy_data": the balance of the town's `currency` (hammers, or the
/// New-Year ingots), the coin balance and the coins spent on the town.
void FillTownEconomyData(AddiData& addiData, GameItemType currency, int coinSpent);

}  // namespace game
