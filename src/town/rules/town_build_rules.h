#pragma once
// What a build does to a town, apart from any screen: which models a
// building may take now, the build or upgrade itself with the stars it earns
// and whether it completes the town, and which town analytics it sends.
#include <optional>
#include <string>

namespace game {

class Building;
class Town;

namespace town_build_rules {

/// A build's result. `stars` is the rise of the building's rating, never
/// below 0: a new building adds its model's rating, an upgrade the difference.
struct BuildOutcome {
    int stars = 0;
    bool newlyCompleted = false;
    int builtBefore = 0, builtAfter = 0;
};

/// The town analytics one build sends, in this order.
struct BuildEvents {
    bool startTown = false;
    /// Set for a new building (not an upgrade): whether it is the tutorial's.
    std::optional<bool> progressTown;
    bool completeTown = false;
};

/// Whether the model choice may open for the building now: unbuilt and every
/// slot filled, or built with a better model to take.
bool CanChooseModel(const Building& building);
/// Whether `modelName` may be built now: the choice may open and the model is
/// rated above the building's current model (so nothing is ever downgraded).
bool CanBuildModel(const Building& building, const std::string& modelName);
/// Builds or upgrades the building with the model and completes the town
/// when it was the last unbuilt one. The caller checked `CanBuildModel`.
BuildOutcome BuildBuilding(Town& town, Building& building, const std::string& modelName);
/// The events of a build; `firstTown` is whether the town leads the town list.
BuildEvents EventsOf(const BuildOutcome& outcome, bool firstTown);

}  // namespace town_build_rules

}  // namespace game
