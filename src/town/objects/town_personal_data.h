#pragma once
// The saved town: every saved town with its buildings and the persons placed
// in their slots, and the persons waiting in the person bar.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/person.h"
#include "engine/json.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/personal_data.h"

namespace game {

/// A townsperson. Only the id, portrait name and shown name are saved; the
/// rest is filled from the portrait when a saved person is completed. An
/// empty record (three empty texts) marks an unoccupied slot; a record whose
/// texts are missing is not empty. JSON {"id", "portrait_name", "person_name"}.
class TownPersonData {
public:
    static constexpr const char* KeyID = "id";
    static constexpr const char* KeyPortraitName = "portrait_name";
    static constexpr const char* KeyPersonName = "person_name";

    TownPersonData() = default;
    TownPersonData(std::string id, std::string portraitName, std::string personName)
        : _id(std::move(id)), _portraitName(std::move(portraitName)), _personName(std::move(personName)) {}
    explicit TownPersonData(const engine::Json& json) { Deserialize(json); }
    static std::shared_ptr<TownPersonData> NewEmpty() { return std::make_shared<TownPersonData>("", "", ""); }

    bool IsEmpty() const {
        return _id && _portraitName && _personName && _id->empty() && _portraitName->empty() && _personName->empty();
    }
    bool IsSame(const TownPersonData& other) const;
    /// A requirement of a gender (None = any) and an occupation (None = any).
    bool IsReqValid(board::Gender gender, board::Occupation occupation) const;
    /// "" without an occupation; else the requirement label, or the occupation's name.
    std::string BirthLabel() const;

    std::string ID() const { return _id.value_or(""); }
    std::string PortraitName() const { return _portraitName.value_or(""); }
    std::string PersonName() const { return _personName.value_or(""); }
    void SetPortraitName(std::string v) { _portraitName = std::move(v); }
    void SetPersonName(std::string v) { _personName = std::move(v); }
    void SetGender(board::Gender v) { Gender = v; }
    void SetOccupation(board::Occupation v) { Occupation = v; }
    /// The requirement a birth choice was drawn for (its title).
    void SetReqLabel(L10NString v) { ReqLabelL10N = std::move(v); }
    board::Gender Gender = board::Gender::None;
    board::Occupation Occupation = board::Occupation::None;
    /// Background tint (RGBA) and picture name of the card; derived, never saved.
    float BackgroundColor[4] = {1, 1, 1, 1};
    std::string PortraitSprite;
    L10NString ReqLabelL10N;
    /// "{id}:{gender}:{occupation}", for logs.
    std::string ToString() const;

    engine::Json Serialize() const;
    void Deserialize(const engine::Json& json);

private:
    std::optional<std::string> _id, _portraitName, _personName;
};

using TownPersonRef = std::shared_ptr<TownPersonData>;

/// A building's saved state; its slots hold one record per requirement.
class BuildingData {
public:
    static constexpr const char* KeyBuildingId = "building_id";
    static constexpr const char* KeyIsBuilt = "is_built";
    static constexpr const char* KeyBuiltModelName = "built_model_name";
    static constexpr const char* KeyPersons = "persons";

    std::optional<std::string> BuildingId;
    bool IsBuilt = false;
    std::optional<std::string> BuiltModelName;
    std::vector<TownPersonRef> PersonsData;

    BuildingData() = default;
    BuildingData(std::string id, bool isBuilt, std::string modelName, std::vector<TownPersonRef> persons)
        : BuildingId(std::move(id)),
          IsBuilt(isBuilt),
          BuiltModelName(std::move(modelName)),
          PersonsData(std::move(persons)) {}
    explicit BuildingData(const engine::Json& json) { Deserialize(json); }
    bool HasProgress() const;
    void SetIsBuilt(bool value) { IsBuilt = value; }
    engine::Json Serialize() const;
    void Deserialize(const engine::Json& json);
};

using BuildingRef = std::shared_ptr<BuildingData>;

/// A town's saved state.
class TownData {
public:
    static constexpr const char* KeyTownId = "town_id";
    static constexpr const char* KeyIsCompleted = "is_completed";
    static constexpr const char* KeyBuildings = "buildings";
    static constexpr const char* KeyBirthCount = "birth_count";
    static constexpr const char* KeyCoinSpent = "coin_spent";

    std::optional<std::string> TownId;
    bool IsCompleted = false;
    std::vector<BuildingRef> BuildingsData;
    int32_t BirthCount = 0;
    int32_t CoinSpent = 0;

    TownData() = default;
    explicit TownData(std::string townId) : TownId(std::move(townId)) {}
    explicit TownData(const char* townId) : TownId(std::string(townId)) {}
    TownData(std::string townId, bool isCompleted, std::vector<BuildingRef> buildings, int32_t birthCount,
             int32_t coinSpent)
        : TownId(std::move(townId)),
          IsCompleted(isCompleted),
          BuildingsData(std::move(buildings)),
          BirthCount(birthCount),
          CoinSpent(coinSpent) {}
    explicit TownData(const engine::Json& json) { Deserialize(json); }

    BuildingRef GetBuildingData(const std::string& buildingId) const;
    int GetBuiltCount() const;
    bool IsBuildingCompleted() const { return GetBuiltCount() >= static_cast<int>(BuildingsData.size()); }
    bool IsAllBuildingBuilt() const;
    bool HasProgress() const;
    void SetIsCompleted(bool value) { IsCompleted = value; }
    void SetBuildingsData(std::vector<BuildingRef> buildings) { BuildingsData = std::move(buildings); }
    engine::Json Serialize() const;
    void Deserialize(const engine::Json& json);
};

using TownRef = std::shared_ptr<TownData>;

/// What a change of the town record took from the player's items (a birth's
/// hammers, a build's coins), written with the change. The items live in the
/// preferences, saved just after the record: until they are, the price stays
/// noted here, so a start after a stop between the two saves can take it
/// (see town_prices.h). `Stamp` numbers the town's purchases from 1. A chest
/// claimed is noted alike, as items `Given` rather than taken.
/// JSON {"stamp", "items": [item, ...]}, and "given": true for a reward.
struct TownPrice {
    static constexpr const char* KeyStamp = "stamp";
    static constexpr const char* KeyItems = "items";
    static constexpr const char* KeyGiven = "given";

    int64_t Stamp = 0;
    std::vector<GameItem> Items;
    bool Given = false;

    engine::Json Serialize() const;
    /// A member missing or of the wrong type reads as 0 or no items.
    static TownPrice Deserialize(const engine::Json& json);
};

/// "TownPersonalData.dat": {"towns": [...], "persons": [...]}, and
/// "unpaid_prices": [...] only while a price is noted. Reading a key replaces
/// that list; an absent key keeps it; a text that does not parse changes
/// nothing. Entries are shared: a town or building that reloads keeps the
/// same entries.
class TownPersonalData : public BasePersonalData {
public:
    static constexpr const char* KeyTowns = "towns";
    static constexpr const char* KeyPersons = "persons";
    static constexpr const char* KeyUnpaidPrices = "unpaid_prices";

    std::vector<TownRef> TownsData;
    std::vector<TownPersonRef> PersonsData;
    /// Prices taken (and chest rewards given) for changes of this record whose
    /// preferences may not be written yet; oldest first.
    std::vector<TownPrice> UnpaidPrices;

    std::string FileName() const override { return "TownPersonalData.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;
    TownRef GetTownData(const std::string& townId) const;
    /// Replaces the entry of the same id in place, or appends. Does not save.
    void AddOrUpdateTownData(TownRef town);
    void SetPersonsData(std::vector<TownPersonRef> persons) { PersonsData = std::move(persons); }
    /// A record's text from the cloud with its unpaid prices emptied: they
    /// count against another device's preferences, never against these. A
    /// text that is not a JSON object comes back as it is, for the reader to
    /// turn down.
    static std::string WithoutUnpaidPrices(const std::string& cloudText);

protected:
    engine::Json SerializeJSON() const;
    void DeserializeJSON(const engine::Json& json);
};

}  // namespace game
