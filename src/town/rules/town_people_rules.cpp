/*
 * Matches people to the requirements of building slots. GetUnfulfilledReqs finds which
 * requirements a group leaves open. The two slot searches collect candidates from the buildings
 * and share Choose, one keeping the highest requirement priority and the other the lowest. Their
 * results point into the caller's building vector, so it must not be resized while they are in
 * use.
 */
#include "town/rules/town_people_rules.h"

#include <algorithm>
#include <climits>

namespace game::town_people {

namespace {

// Occupation outweighs gender as long as gender values stay below 100: gender 1 with occupation 2
// gives 201, gender 2 with occupation 0 gives 2.
int Key(const BuildingPersonReq& r) { return static_cast<int>(r.Gender) + 100 * static_cast<int>(r.Occupation); }

struct Candidate {
    Building* building;
    int slot;
    int step;
    int priority;
    int unfulfilled;
};

// Narrows the candidates step by step; `better` picks the priority kept.
FillIndex Choose(std::vector<Candidate> found, bool useStep, bool highestPriority) {
    // The later steps need at least one candidate. Each filter keeps the entry that set its limit,
    // so the list cannot run empty after this.
    if (found.empty()) return {};
    if (useStep) {
        int low = INT_MAX;
        for (const Candidate& c : found) low = std::min(low, c.step);
        std::erase_if(found, [low](const Candidate& c) { return c.step != low; });
    }
    int keep = highestPriority ? INT_MIN : INT_MAX;
    for (const Candidate& c : found) keep = highestPriority ? std::max(keep, c.priority) : std::min(keep, c.priority);
    std::erase_if(found, [keep](const Candidate& c) { return c.priority != keep; });
    // min_element keeps the first of equals: building order, then slot order.
    const auto best = std::min_element(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.unfulfilled < b.unfulfilled;
    });
    return {best->building, best->slot};
}

}  // namespace

std::vector<BuildingPersonReq> GetUnfulfilledReqs(const std::vector<BuildingPersonReq>& reqs,
                                                  const std::vector<TownPersonData>& persons) {
    std::vector<BuildingPersonReq> sorted = reqs;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BuildingPersonReq& a, const BuildingPersonReq& b) { return Key(a) < Key(b); });
    std::vector<const TownPersonData*> left;
    for (const TownPersonData& p : persons) left.push_back(&p);
    std::vector<bool> met(sorted.size(), false);
    // Walks from the highest key down so that occupation requirements claim people first. If only
    // A meets key 201 while A and B both meet key 2, A goes to 201 and B is left for 2. Each
    // person is removed once used, so two equal requirements need two people.
    for (size_t i = sorted.size(); i-- > 0;) {
        for (size_t j = left.size(); j-- > 0;) {
            if (!left[j]->IsReqValid(sorted[i].Gender, sorted[i].Occupation)) continue;
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
            met[i] = true;
            break;
        }
    }
    std::vector<BuildingPersonReq> out;
    for (size_t i = 0; i < sorted.size(); ++i)
        if (!met[i]) out.push_back(sorted[i]);
    return out;
}

FillIndex GetBuildingFillIndex(const TownPersonData& person, std::vector<Building>& buildings, bool useStep) {
    std::vector<Candidate> found;
    for (Building& b : buildings) {
        const int slot = b.TryFillPerson(person);
        if (slot < 0) continue;
        found.push_back({&b, slot, b.BuildStep(), b.PersonReqs()[static_cast<size_t>(slot)].GetReqPriority(),
                         static_cast<int>(b.GetUnfulfilledReqs().size())});
    }
    return Choose(std::move(found), useStep, true);
}

// Every empty slot of an unbuilt building is a candidate, whereas GetBuildingFillIndex takes at
// most one slot per building. The persons data is initialized before the slots are tested for
// being empty.
FillIndex GetLowestPriorityFillableSlot(std::vector<Building>& buildings, bool useStep) {
    std::vector<Candidate> found;
    for (Building& b : buildings) {
        if (b.IsBuilt()) continue;
        b.LazyInitializePersonsData();
        const int unfulfilled = static_cast<int>(b.GetUnfulfilledReqs().size());
        for (size_t i = 0; i < b.PersonReqs().size(); ++i)
            if (b.IsPersonEmpty(static_cast<int>(i)))
                found.push_back(
                    {&b, static_cast<int>(i), b.BuildStep(), b.PersonReqs()[i].GetReqPriority(), unfulfilled});
    }
    return Choose(std::move(found), useStep, false);
}

}  // namespace game::town_people
