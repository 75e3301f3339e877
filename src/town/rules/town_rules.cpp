/*
 * Answers questions about town progress by walking the designers' town list and looking up each
 * town's saved entry by id. The list gives the order and the record gives the state, so a town
 * without an entry counts as not started. The two functions that take a mutable record change it
 * in memory only.
 */
#include "town/rules/town_rules.h"

#include "town/objects/town.h"

namespace game::town_rules {

int GetLatestTownIndex(const std::vector<TownTemplate>& towns, const TownPersonalData& record) {
    int lastReal = -1;
    for (size_t i = 0; i < towns.size(); ++i) {
        if (towns[i].IsPlaceholder) continue;
        lastReal = static_cast<int>(i);
        TownRef saved = record.GetTownData(towns[i].TownId);
        if (!saved || !saved->IsCompleted()) return lastReal;
    }
    return lastReal;
}

int CalculateTotalTownRating(const std::vector<TownTemplate>& towns, const TownPersonalData& record) {
    int total = 0;
    for (const TownTemplate& t : towns) {
        TownRef saved = record.GetTownData(t.TownId);
        if (!saved) continue;
        for (const BuildingTemplate& bt : t.Buildings) {
            BuildingRef b = saved->GetBuildingData(bt.BuildingId);
            if (!b || !b->IsBuilt()) continue;
            // A temporary building is made from the template just to look up the model; the saved
            // entry supplies only the model name.
            Building building(bt);
            if (const BuildingModelData* model = building.GetModel(b->BuiltModelName.value_or("")))
                total += model->TownRating;
        }
    }
    return total;
}

// Scans from the last town back to find how far the player got, then marks the saved towns up to
// there. If town 3 has progress but isn't finished, the boundary is 2 and towns 0 to 2 are marked;
// if town 3 is fully built, it is marked too.
bool TryFixTownCompletedFlags(const std::vector<TownTemplate>& towns, TownPersonalData& record) {
    int boundary = -1;
    for (int i = static_cast<int>(towns.size()) - 1; i >= 0; --i) {
        if (towns[i].IsPlaceholder) continue;
        TownRef saved = record.GetTownData(towns[i].TownId);
        // A town without an entry doesn't end the scan, and none is created for it below.
        if (!saved) continue;
        if (saved->IsCompleted() || saved->IsAllBuildingBuilt()) {
            boundary = i;
            break;
        }
        if (saved->HasProgress()) {
            boundary = i - 1;
            break;
        }
    }
    bool changed = false;
    for (int i = 0; i <= boundary; ++i) {
        if (towns[i].IsPlaceholder) continue;
        TownRef saved = record.GetTownData(towns[i].TownId);
        if (saved && !saved->IsCompleted()) {
            saved->SetIsCompleted(true);
            changed = true;
        }
    }
    return changed;
}

void UnlockAllTowns(const std::vector<TownTemplate>& towns, TownPersonalData& record) {
    for (const TownTemplate& t : towns) {
        if (t.IsPlaceholder) continue;
        TownRef saved = record.GetTownData(t.TownId);
        if (!saved) saved = std::make_shared<TownData>(t.TownId);
        std::vector<BuildingRef> buildings;
        for (const BuildingTemplate& bt : t.Buildings) {
            BuildingRef b = saved->GetBuildingData(bt.BuildingId);
            // A saved building is reused rather than replaced, which is what keeps its model; only
            // a missing one is made anew, with an empty model name.
            if (b)
                b->SetIsBuilt(true);
            else
                b = std::make_shared<BuildingData>(bt.BuildingId, true, "", std::vector<TownPersonRef>{});
            buildings.push_back(std::move(b));
        }
        saved->SetIsCompleted(true);
        saved->SetBuildingsData(std::move(buildings));
        record.AddOrUpdateTownData(saved);
    }
}

}  // namespace game::town_rules
