#pragma once
// Where townspeople go: the requirements the persons already waiting cannot
// meet (what new candidates are drawn for), and the best slot of a town for
// a born person when the town places people by itself. Plain functions over
// the rules model, tested without a screen.
#include <vector>

#include "town/objects/town.h"

namespace game::town_people {

/// The requirements left once the persons each take one they satisfy: the
/// requirements sorted by gender + 100 x occupation (stable), the most
/// demanding first, each taking the last person who fits. Answered in
/// ascending key order.
std::vector<BuildingPersonReq> GetUnfulfilledReqs(const std::vector<BuildingPersonReq>& reqs,
                                                  const std::vector<TownPersonData>& persons);

/// A building and one of its slots; no building and -1 when there is none.
struct FillIndex {
    Building* building = nullptr;
    int slot = -1;
    explicit operator bool() const { return building && slot >= 0; }
};

/// The best empty slot the person satisfies: with build steps, only the
/// buildings of the lowest step that offers one; then the highest slot
/// priority; then the building with the fewest unfulfilled requirements,
/// the first in building order among equals.
FillIndex GetBuildingFillIndex(const TownPersonData& person, std::vector<Building>& buildings, bool useStep);

/// The fallback when no slot fits: any empty slot of an unbuilt building,
/// the loosest requirement first (with steps, on the lowest step), then the
/// fewest unfulfilled requirements, then building and slot order.
FillIndex GetLowestPriorityFillableSlot(std::vector<Building>& buildings, bool useStep);

/// Whether every slot of the building holds someone: the moment it can be built.
inline bool IsBuildingReqFulfilled(const Building& building) { return building.IsAllPersonFilled(); }

}  // namespace game::town_people
