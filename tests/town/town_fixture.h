#pragma once
// The town tests' building blocks made in code: a person requirement, a
// person, a building with its looks and a town of buildings.
#include <string>
#include <utility>
#include <vector>

#include "town/objects/town.h"

namespace town_test {

/// A slot for a person of gender `g` (None: anyone) and occupation `o`, labelled as the content labels it.
inline game::BuildingPersonReq Req(board::Gender g, board::Occupation o = board::Occupation::None) {
    return game::BuildingPersonReq(game::BuildingPersonReq::DefaultLabel(g, o), g, o);
}

inline game::TownPersonData Person(board::Gender g, board::Occupation o = board::Occupation::None,
                                   std::string id = "p") {
    game::TownPersonData p(std::move(id), "portrait", "name");
    p.Gender = g;
    p.Occupation = o;
    return p;
}

/// A building of step `step` with the slots `reqs` and one look a rating:
/// "default", then the premium "gold", "fine" and "plain".
inline game::BuildingTemplate MakeBuilding(std::string id, int step, std::vector<game::BuildingPersonReq> reqs,
                                           std::vector<int> ratings = {0, 5, 3, 2}) {
    game::BuildingTemplate b;
    b.BuildingId = std::move(id);
    b.BuildStep = step;
    b.PersonReqs = std::move(reqs);
    const char* names[] = {"default", "gold", "fine", "plain"};
    for (size_t i = 0; i < ratings.size(); ++i) b.Models.push_back({names[i % 4], "emoji:x", i == 1, ratings[i]});
    return b;
}

inline game::TownTemplate MakeTown(std::string id, std::vector<game::BuildingTemplate> buildings,
                                   bool placeholder = false) {
    game::TownTemplate t;
    t.TownId = std::move(id);
    t.IsPlaceholder = placeholder;
    t.Buildings = std::move(buildings);
    return t;
}

}  // namespace town_test
