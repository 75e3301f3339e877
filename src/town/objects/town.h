#pragma once
// A town and its buildings as the rules see them: a designer's template with
// the player's state on it (built, model, persons in the slots, births and
// coins spent), and the questions the town rules ask of them. No view.
#include <map>
#include <string>
#include <vector>

#include "town/objects/town_personal_data.h"
#include "town/objects/town_template.h"

namespace game {

/// One building of a town. Its slots hold one person record per requirement
/// (`EnsureSlots` restores that whenever the count is off, dropping the
/// persons). The template outlives it.
class Building {
public:
    explicit Building(const BuildingTemplate& data) : _template(&data) {}

    const BuildingTemplate& Template() const { return *_template; }
    const std::string& BuildingId() const { return _template->BuildingId; }
    std::string BuildingName() const { return _template->BuildingNameL10N.LocalizedValue(); }
    int BuildStep() const { return _template->BuildStep; }
    const std::vector<BuildingPersonReq>& PersonReqs() const { return _template->PersonReqs; }
    const std::vector<BuildingModelData>& Models() const { return _template->Models; }
    bool IsBuilt() const { return _isBuilt; }
    const std::string& BuiltModelName() const { return _builtModelName; }
    void SetIsBuilt(bool value) { _isBuilt = value; }
    void SetBuiltModelName(std::string name) { _builtModelName = std::move(name); }
    /// The slots, set up first.
    std::vector<TownPersonRef>& PersonsData();
    void LazyInitializePersonsData() { EnsureSlots(); }

    void ReloadFromData(const BuildingData& data);
    BuildingData ToData() const;

    /// The model of that name ("" means "default"), else "default", else the first.
    const BuildingModelData* GetModel(const std::string& name) const;
    /// The one model a built building shows: the named one when some model
    /// carries the name, else "default"; "" when no model has that name either.
    std::string ShownModelName(const std::string& name) const;
    int GetRating() const;
    /// Every model rated above the current rating, in model order.
    std::vector<const BuildingModelData*> GetBuildableModels() const;

    std::vector<BuildingPersonReq> GetUnfulfilledReqs();
    std::vector<BuildingPersonReq> GetOccPersonReqs() const;
    /// Whether these persons can fill every unfulfilled requirement, the most
    /// demanding requirement served first.
    bool IsPersonReqSolvable(const std::vector<const TownPersonData*>& persons);
    /// The slot the person would take (highest priority, then lowest index), or -1.
    int TryFillPerson(const TownPersonData& person);
    bool IsAllPersonFilled() const;
    bool IsPersonEmpty(int index) const;
    void SetPersonData(int index, TownPersonRef person);

private:
    void EnsureSlots();

    const BuildingTemplate* _template;
    bool _isBuilt = false;
    std::string _builtModelName;
    std::vector<TownPersonRef> _personsData;
};

/// A town: its template, its buildings in template order and its counts.
class Town {
public:
    static constexpr int NoStepLimit = 2147483647;

    explicit Town(const TownTemplate& data);

    const TownTemplate& Template() const { return *_template; }
    const std::string& TownId() const { return _template->TownId; }
    std::string TownName() const { return _template->TownNameL10N.LocalizedValue(); }
    bool IsPlaceholder() const { return _template->IsPlaceholder; }
    bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool value) { _isCompleted = value; }
    std::vector<Building>& Buildings() { return _buildings; }
    const std::vector<Building>& Buildings() const { return _buildings; }
    int BirthCount() const { return _birthCount; }
    int CoinSpent() const { return _coinSpent; }

    /// Takes the saved state; a completed town shows every building built.
    void ReloadFromData(const TownData& data);
    TownData ToData() const;

    Building* GetBuilding(const std::string& buildingId);
    std::vector<Building*> GetBuildableBuildings();
    std::vector<Building*> GetBuildingsOnBuildStep(int step);
    std::map<int, std::vector<Building*>> GetBuildingStepMap();
    /// The lowest step from 0 up with an unbuilt building; `NoStepLimit` when none.
    int GetCurrentBuildStep() const;
    std::vector<BuildingPersonReq> GetPersonReqs(int buildStep);
    std::vector<BuildingPersonReq> GetOccPersonReqs(int buildStep);
    int GetBuiltCount() const;
    bool IsAllBuildingsBuilt() const { return GetBuiltCount() >= static_cast<int>(_buildings.size()); }
    float GetBuiltPct() const;
    bool IsAllBuildingFilled() const;
    /// Whether a decoration shows: every building it lists is built.
    bool IsPropShown(const BuildingExtraPropTemplate& prop) const;

    int AddBirthCount(int delta) { return SetBirthCount(_birthCount + delta); }
    int SetBirthCount(int value);
    int AddCoinSpent(int delta) { return SetCoinSpent(_coinSpent + delta); }
    int SetCoinSpent(int value);

private:
    const TownTemplate* _template;
    std::vector<Building> _buildings;
    bool _isCompleted = false;
    int _birthCount = 0, _coinSpent = 0;
};

}  // namespace game
