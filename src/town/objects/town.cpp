/*
 * Joins a read-only town template to the player's progress and answers the questions the town
 * rules ask about both. `Town` makes one `Building` per template entry, loads saved state into
 * them by building id and writes it back through `ToData`. Within a building, person slots and
 * requirements are matched by index, so the two lists must be equally long; the non-const methods
 * that use slots restore this first, while the const ones work with the slots as they stand.
 * Finding a slot and filling it are separate steps: `TryFillPerson` only names an index, and
 * `SetPersonData` stores the person.
 */
#include "town/objects/town.h"

#include <algorithm>

namespace game {

// ---- building ------------------------------------------------------------------

void Building::EnsureSlots() {
    // Only the count is compared. Slots of the right number are kept even if their persons no
    // longer suit the requirements.
    if (_personsData.size() == PersonReqs().size()) return;
    _personsData.clear();
    for (size_t i = 0; i < PersonReqs().size(); ++i) _personsData.push_back(TownPersonData::NewEmpty());
}

std::vector<TownPersonRef>& Building::PersonsData() {
    EnsureSlots();
    return _personsData;
}

// A missing model name becomes "", which the lookups below treat as "default". The slots are taken
// as saved, whatever their number, and a wrong count is only corrected at the next `EnsureSlots`.
void Building::ReloadFromData(const BuildingData& data) {
    _isBuilt = data.IsBuilt();
    _builtModelName = data.BuiltModelName.value_or("");
    _personsData = data.PersonsData;
}

BuildingData Building::ToData() const { return BuildingData(BuildingId(), _isBuilt, _builtModelName, _personsData); }

// Null comes back only when the template lists no models. With models "a" and "default", asking
// for "b" gives "default"; without a "default" it gives "a". The pointer refers into the
// template's list.
const BuildingModelData* Building::GetModel(const std::string& name) const {
    const auto& models = Models();
    const std::string key = name.empty() ? BuildingModelData::DefaultName : name;
    for (const auto& m : models)
        if (m.ModelName == key) return &m;
    for (const auto& m : models)
        if (m.ModelName == BuildingModelData::DefaultName) return &m;
    return models.empty() ? nullptr : &models.front();
}

// Stricter than `GetModel`: it doesn't fall back to the first model, so the result is either a
// name that some model carries or "".
std::string Building::ShownModelName(const std::string& name) const {
    const auto& models = Models();
    auto has = [&](const std::string& n) {
        return std::any_of(models.begin(), models.end(), [&](const BuildingModelData& m) { return m.ModelName == n; });
    };
    if (!name.empty() && has(name)) return name;
    return has(BuildingModelData::DefaultName) ? BuildingModelData::DefaultName : "";
}

int Building::GetRating() const {
    if (!_isBuilt) return 0;
    const BuildingModelData* model = GetModel(_builtModelName);
    return model ? model->TownRating : 0;
}

// The comparison is strict, so the current model and its equals are left out. With ratings 1, 2
// and 3 and the second one built, only the third is returned. An unbuilt building rates 0, so a
// model rated 0 is not offered even then.
std::vector<const BuildingModelData*> Building::GetBuildableModels() const {
    const int current = GetRating();
    std::vector<const BuildingModelData*> out;
    for (const auto& m : Models())
        if (m.TownRating > current) out.push_back(&m);
    return out;
}

// A slot is unfulfilled when it has no record, holds the empty record, or holds a person who
// doesn't suit the requirement at the same index. `EnsureSlots` must come first, or the index into
// the slots could run past the end.
std::vector<BuildingPersonReq> Building::GetUnfulfilledReqs() {
    EnsureSlots();
    std::vector<BuildingPersonReq> out;
    for (size_t i = 0; i < PersonReqs().size(); ++i) {
        const BuildingPersonReq& req = PersonReqs()[i];
        const TownPersonRef& slot = _personsData[i];
        if (!slot || slot->IsEmpty() || !slot->IsReqValid(req.Gender, req.Occupation)) out.push_back(req);
    }
    return out;
}

// Reads the template alone, so requirements already met are included.
std::vector<BuildingPersonReq> Building::GetOccPersonReqs() const {
    std::vector<BuildingPersonReq> out;
    for (const auto& req : PersonReqs())
        if (req.Occupation != board::Occupation::None) out.push_back(req);
    return out;
}

bool Building::IsPersonReqSolvable(const std::vector<const TownPersonData*>& persons) {
    std::vector<BuildingPersonReq> reqs = GetUnfulfilledReqs();
    // Occupation outweighs gender as long as gender values stay below 100: gender 1 with
    // occupation 2 gives 201, gender 2 with occupation 0 gives 2. Sorting downward lets the
    // narrower requirements choose before looser ones use up the persons.
    auto key = [](const BuildingPersonReq& r) {
        return static_cast<int>(r.Gender) + 100 * static_cast<int>(r.Occupation);
    };
    std::stable_sort(reqs.begin(), reqs.end(),
                     [&](const BuildingPersonReq& a, const BuildingPersonReq& b) { return key(a) > key(b); });
    // A working copy, so the caller's list stays whole. Each requirement takes the first person
    // who fits, and erasing that entry keeps one person from serving two slots. Null entries are
    // passed over.
    std::vector<const TownPersonData*> left = persons;
    for (const auto& req : reqs) {
        auto it = std::find_if(left.begin(), left.end(),
                               [&](const TownPersonData* p) { return p && p->IsReqValid(req.Gender, req.Occupation); });
        if (it == left.end()) return false;
        left.erase(it);
    }
    return true;
}

// Changes no person, and a built building takes nobody. Because a later slot must have a strictly
// higher priority to win, ties go to the lower index: free, fitting slots with priorities 1, 3 and
// 3 give index 1.
int Building::TryFillPerson(const TownPersonData& person) {
    if (_isBuilt) return -1;
    EnsureSlots();
    int best = -1, bestPriority = -1;
    for (size_t i = 0; i < PersonReqs().size(); ++i) {
        const BuildingPersonReq& req = PersonReqs()[i];
        // A slot cleared to no record at all is as free as one holding the empty record.
        if (!IsPersonEmpty(static_cast<int>(i)) || !person.IsReqValid(req.Gender, req.Occupation)) continue;
        if (req.GetReqPriority() > bestPriority) {
            bestPriority = req.GetReqPriority();
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Asks only whether the slots are occupied, not whether the persons suit them, which
// `GetUnfulfilledReqs` does check. Being const it can't set up slots, so too few of them count as
// not filled. A building with no requirements and no slots counts as filled.
bool Building::IsAllPersonFilled() const {
    if (_personsData.size() < PersonReqs().size()) return false;
    return std::none_of(_personsData.begin(), _personsData.end(),
                        [](const TownPersonRef& p) { return !p || p->IsEmpty(); });
}

// An index outside the slots gives false, so false doesn't prove that a person is there.
bool Building::IsPersonEmpty(int index) const {
    if (index < 0 || index >= static_cast<int>(_personsData.size())) return false;
    return !_personsData[index] || _personsData[index]->IsEmpty();
}

// An index out of range is ignored. The person isn't checked against the requirement; callers get
// a suitable index from `TryFillPerson`.
void Building::SetPersonData(int index, TownPersonRef person) {
    EnsureSlots();
    if (index >= 0 && index < static_cast<int>(_personsData.size())) _personsData[index] = std::move(person);
}

// ---- town ----------------------------------------------------------------------

Town::Town(const TownTemplate& data) : _template(&data) {
    // Each building keeps a pointer to its entry in `data.Buildings`, so the template must outlive
    // the town and its list must not be resized.
    for (const auto& b : data.Buildings) _buildings.emplace_back(b);
}

void Town::ReloadFromData(const TownData& data) {
    _isCompleted = data.IsCompleted();
    _birthCount = data.BirthCount;
    _coinSpent = data.CoinSpent;
    // The template's buildings lead the loop, so a saved record whose id is not among them is
    // ignored and won't be in the next `ToData`. In an uncompleted town, a building without a
    // record keeps the state it has.
    for (Building& b : _buildings) {
        BuildingRef saved = data.GetBuildingData(b.BuildingId());
        if (_isCompleted && (!saved || !saved->IsBuilt())) {
            // A completed town always shows every building built.
            BuildingData made = b.ToData();
            // The saved persons and model are kept and only the built flag is forced. This is done
            // on a copy, so the caller's data is not altered.
            if (saved) made = *saved;
            made.SetIsBuilt(true);
            b.ReloadFromData(made);
        } else if (saved) {
            b.ReloadFromData(*saved);
        }
    }
}

TownData Town::ToData() const {
    std::vector<BuildingRef> buildings;
    for (const Building& b : _buildings) buildings.push_back(std::make_shared<BuildingData>(b.ToData()));
    return TownData(TownId(), _isCompleted, std::move(buildings), _birthCount, _coinSpent);
}

// The pointer refers into `_buildings` and holds only while that vector is not resized. The same
// goes for the lists of pointers returned below.
Building* Town::GetBuilding(const std::string& buildingId) {
    for (Building& b : _buildings)
        if (b.BuildingId() == buildingId) return &b;
    return nullptr;
}

std::vector<Building*> Town::GetBuildableBuildings() {
    std::vector<Building*> out;
    for (Building& b : _buildings)
        if (!b.IsBuilt()) out.push_back(&b);
    return out;
}

std::vector<Building*> Town::GetBuildingsOnBuildStep(int step) {
    std::vector<Building*> out;
    for (Building& b : _buildings)
        if (b.BuildStep() == step) out.push_back(&b);
    return out;
}

// The map hands out steps in ascending order, negative ones included, and each list keeps template
// order.
std::map<int, std::vector<Building*>> Town::GetBuildingStepMap() {
    std::map<int, std::vector<Building*>> out;
    for (Building& b : _buildings) out[b.BuildStep()].push_back(&b);
    return out;
}

// Negative steps are passed over, so such a building never holds the current step back. With step
// 0 built and steps 1 and 2 not, the result is 1. The value for "none" is the one that
// `GetPersonReqs` reads as "all steps".
int Town::GetCurrentBuildStep() const {
    int lowest = NoStepLimit;
    for (const Building& b : _buildings)
        if (!b.IsBuilt() && b.BuildStep() >= 0) lowest = std::min(lowest, b.BuildStep());
    return lowest;
}

std::vector<BuildingPersonReq> Town::GetPersonReqs(int buildStep) {
    std::vector<BuildingPersonReq> out;
    for (Building& b : _buildings) {
        if (buildStep != NoStepLimit && b.BuildStep() != buildStep) continue;
        if (b.IsBuilt()) continue;
        // The list is a temporary returned by value, so moving out of its entries leaves the
        // template untouched.
        for (auto& req : b.GetUnfulfilledReqs()) out.push_back(std::move(req));
    }
    return out;
}

// Unlike `GetPersonReqs`, this doesn't skip built buildings or filled slots: it tells which
// occupations a step calls for, not which are still needed.
std::vector<BuildingPersonReq> Town::GetOccPersonReqs(int buildStep) {
    std::vector<BuildingPersonReq> out;
    for (Building& b : _buildings) {
        if (buildStep != NoStepLimit && b.BuildStep() != buildStep) continue;
        for (auto& req : b.GetOccPersonReqs()) out.push_back(std::move(req));
    }
    return out;
}

int Town::GetBuiltCount() const {
    return static_cast<int>(
        std::count_if(_buildings.begin(), _buildings.end(), [](const Building& b) { return b.IsBuilt(); }));
}

// A town without buildings gives 0 here, which avoids dividing by zero, although
// `IsAllBuildingsBuilt` is true for it. The casts keep the fraction: 3 of 4 gives 0.75.
float Town::GetBuiltPct() const {
    if (_buildings.empty()) return 0;
    return static_cast<float>(GetBuiltCount()) / static_cast<float>(_buildings.size());
}

// A built building passes whatever its slots hold, so only unbuilt ones can make this false.
bool Town::IsAllBuildingFilled() const {
    return std::all_of(_buildings.begin(), _buildings.end(),
                       [](const Building& b) { return b.IsBuilt() || b.IsAllPersonFilled(); });
}

// A prop that lists no buildings is shown from the start, while an id that matches no building of
// the town keeps it hidden.
bool Town::IsPropShown(const BuildingExtraPropTemplate& prop) const {
    return std::all_of(prop.BuildingReqs.begin(), prop.BuildingReqs.end(), [&](const std::string& id) {
        return std::any_of(_buildings.begin(), _buildings.end(),
                           [&](const Building& b) { return b.BuildingId() == id && b.IsBuilt(); });
    });
}

// Returns the value actually stored, which may differ from the one asked for: with a count of 2,
// `AddBirthCount(-5)` stores and returns 0.
int Town::SetBirthCount(int value) { return _birthCount = std::max(0, value); }
int Town::SetCoinSpent(int value) { return _coinSpent = std::max(0, value); }

}  // namespace game
