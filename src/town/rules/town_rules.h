#pragma once
// The town content's rules over the designers' towns and the saved record,
// apart from any screen: which town is being built, the star total, the
// repair of completion flags and the "every town built" developer action.
#include <vector>

#include "town/objects/town_personal_data.h"
#include "town/objects/town_template.h"

namespace game {

namespace town_rules {

/// The first real town whose entry is missing or not completed; else the last
/// real town; -1 with only placeholders.
int GetLatestTownIndex(const std::vector<TownTemplate>& towns, const TownPersonalData& record);
/// The stars of every built building of a saved town, by its saved model
/// (falling back to "default", then the first model).
int CalculateTotalTownRating(const std::vector<TownTemplate>& towns, const TownPersonalData& record);
/// Marks completed every saved town before the last one that is completed or
/// shows progress; true when an entry changed (the caller saves).
bool TryFixTownCompletedFlags(const std::vector<TownTemplate>& towns, TownPersonalData& record);
/// Every real town completed with every building built (models kept); the
/// entries are added to the record, which the caller saves.
void UnlockAllTowns(const std::vector<TownTemplate>& towns, TownPersonalData& record);

}  // namespace town_rules

}  // namespace game
