/*
 * Decides whether a building may take a model, applies the build, and turns the before and after
 * counts of that build into analytics events.
 */
#include "town/rules/town_build_rules.h"

#include <algorithm>

#include "town/objects/town.h"

namespace game::town_build_rules {

bool CanChooseModel(const Building& building) {
    if (building.GetBuildableModels().empty()) return false;
    return building.IsBuilt() || building.IsAllPersonFilled();
}

bool CanBuildModel(const Building& building, const std::string& modelName) {
    if (!CanChooseModel(building)) return false;
    const auto models = building.GetBuildableModels();
    return std::any_of(models.begin(), models.end(),
                       [&](const BuildingModelData* m) { return m->ModelName == modelName; });
}

BuildOutcome BuildBuilding(Town& town, Building& building, const std::string& modelName) {
    BuildOutcome outcome;
    outcome.builtBefore = town.GetBuiltCount();
    // The rating must be read before the building changes, as the stars are the difference: from 3
    // to 5 earns 2.
    const int ratingBefore = building.GetRating();
    building.SetIsBuilt(true);
    building.SetBuiltModelName(modelName);
    const int ratingAfter = building.GetRating();
    if (!town.IsCompleted() && town.IsAllBuildingsBuilt()) {
        town.SetIsCompleted(true);
        outcome.newlyCompleted = true;
    }
    outcome.stars = std::max(ratingAfter - ratingBefore, 0);
    outcome.builtAfter = town.GetBuiltCount();
    return outcome;
}

BuildEvents EventsOf(const BuildOutcome& outcome, bool firstTown) {
    BuildEvents events;
    events.startTown = outcome.builtAfter == 1;
    // An upgrade leaves the count alone and the optional empty. In the first town, going from 0 to
    // 1 sets it to true and from 1 to 2 to false, so readers must tell empty from false.
    if (outcome.builtAfter != outcome.builtBefore) events.progressTown = firstTown && outcome.builtAfter == 1;
    events.completeTown = outcome.newlyCompleted;
    return events;
}

}  // namespace game::town_build_rules
