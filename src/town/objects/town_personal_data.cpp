/*
 * Turns the town record into JSON text and back, and answers questions about it, such as how many
 * buildings of a town are built. Data passes down a tree: the record holds towns, a town its
 * buildings, a building its persons, and each level writes and reads its children through their
 * own Serialize and Deserialize. Reading a list makes new entries, so a pointer taken before a
 * read no longer leads into the record. The tree's pointers may be null, and the code here tests
 * them before use and writes a blank entry in their place.
 */
#include "town/objects/town_personal_data.h"

#include <fmt/format.h>

#include <stdexcept>

#include "hub/foundation/string_extension.h"

namespace game {

namespace {
// An absent key leaves `out` as it was, so a text never read stays without a value. That differs
// from "", which TownPersonData::IsEmpty() relies on to tell an unoccupied slot from an incomplete
// person.
void ReadText(const engine::Json& json, const char* key, std::optional<std::string>& out) {
    if (json.Has(key)) out = json[key].AsString();
}
// Called first in a Deserialize, so a wrong entry throws before a field of that object has
// changed.
engine::Json RequireObject(const engine::Json& json, const char* what) {
    if (!json.IsObject()) throw std::runtime_error(fmt::format("a {} entry is not an object", what));
    return json;
}
}  // namespace

// ---- person --------------------------------------------------------------------

bool TownPersonData::IsSame(const TownPersonData& other) const {
    // Compares the optionals themselves, so a missing text equals another missing one but not "".
    // Gender and occupation take no part, as they are not saved.
    return _id == other._id && _portraitName == other._portraitName && _personName == other._personName;
}

// None in the requirement accepts any person, but None in the person does not meet a named one: a
// person without an occupation fails a request for a particular occupation.
bool TownPersonData::IsReqValid(board::Gender gender, board::Occupation occupation) const {
    if (gender != board::Gender::None && gender != Gender) return false;
    return occupation == board::Occupation::None || occupation == Occupation;
}

// The occupation is tested first, so a person without one gives "" even when a requirement label
// is set.
std::string TownPersonData::BirthLabel() const {
    if (Occupation == board::Occupation::None) return "";
    if (!ReqLabelL10N.IsEmpty()) return ReqLabelL10N.LocalizedValue();
    return board::OccupationExtension::ToDisplayName(Occupation);
}

std::string TownPersonData::ToString() const {
    return fmt::format("{}:{}:{}", ID(), board::GenderName(Gender), board::OccupationName(Occupation));
}

engine::Json TownPersonData::Serialize() const {
    // The getters turn a missing text into "", so the three keys are always written, and a person
    // whose texts were all missing reads back as an empty one.
    auto j = engine::Json::Object();
    j.Set(KeyID, ID());
    j.Set(KeyPortraitName, PortraitName());
    j.Set(KeyPersonName, PersonName());
    return j;
}

void TownPersonData::Deserialize(const engine::Json& json) {
    RequireObject(json, "person");
    ReadText(json, KeyID, _id);
    ReadText(json, KeyPortraitName, _portraitName);
    ReadText(json, KeyPersonName, _personName);
}

// ---- building ------------------------------------------------------------------

bool BuildingData::HasProgress() const {
    // A finished building counts even with no persons in its slots; otherwise one occupied slot is
    // enough. Null and empty slots do not count, but a person with a missing text does, since
    // IsEmpty() is false for it.
    if (IsBuilt) return true;
    for (auto& p : PersonsData)
        if (p && !p->IsEmpty()) return true;
    return false;
}

engine::Json BuildingData::Serialize() const {
    auto j = engine::Json::Object();
    j.Set(KeyBuildingId, BuildingId.value_or(""));
    j.Set(KeyIsBuilt, IsBuilt);
    j.Set(KeyBuiltModelName, BuiltModelName.value_or(""));
    auto persons = engine::Json::Array();
    // A null slot is written as an empty person rather than skipped, because slots are matched to
    // requirements by position. With slots {A, null, B}, skipping would move B from index 2 to 1.
    for (auto& p : PersonsData) persons.Push(p ? p->Serialize() : TownPersonData("", "", "").Serialize());
    j.Set(KeyPersons, persons);
    return j;
}

void BuildingData::Deserialize(const engine::Json& json) {
    RequireObject(json, "building");
    ReadText(json, KeyBuildingId, BuildingId);
    json.Get(KeyIsBuilt, IsBuilt);
    ReadText(json, KeyBuiltModelName, BuiltModelName);
    if (json.Has(KeyPersons)) {
        PersonsData.clear();
        json[KeyPersons].ForEach([&](const std::string&, const engine::Json& p) {
            PersonsData.push_back(std::make_shared<TownPersonData>(p));
        });
    }
}

// ---- town ----------------------------------------------------------------------

BuildingRef TownData::GetBuildingData(const std::string& buildingId) const {
    // A building whose id is missing matches no search, not even one for "", because an optional
    // without a value is unequal to any string. With duplicate ids the first one wins.
    for (auto& b : BuildingsData)
        if (b && b->BuildingId == buildingId) return b;
    return nullptr;
}

int TownData::GetBuiltCount() const {
    int n = 0;
    for (auto& b : BuildingsData) n += b && b->IsBuilt ? 1 : 0;
    return n;
}

// Null entries count in the size but not as built, so a town holding one is not all built. A town
// with no buildings gives 0 == 0, which is true.
bool TownData::IsAllBuildingBuilt() const { return GetBuiltCount() == static_cast<int>(BuildingsData.size()); }

bool TownData::HasProgress() const {
    // The town's own counters are enough by themselves; the buildings are searched only when both
    // are zero or less.
    if (BirthCount > 0 || CoinSpent > 0) return true;
    for (auto& b : BuildingsData)
        if (b && b->HasProgress()) return true;
    return false;
}

engine::Json TownData::Serialize() const {
    auto j = engine::Json::Object();
    j.Set(KeyTownId, TownId.value_or(""));
    j.Set(KeyIsCompleted, IsCompleted);
    auto buildings = engine::Json::Array();
    // A null building becomes a default one with id "", not built and without persons, so the list
    // keeps its length and order.
    for (auto& b : BuildingsData) buildings.Push(b ? b->Serialize() : BuildingData().Serialize());
    j.Set(KeyBuildings, buildings);
    j.Set(KeyBirthCount, BirthCount);
    j.Set(KeyCoinSpent, CoinSpent);
    return j;
}

void TownData::Deserialize(const engine::Json& json) {
    RequireObject(json, "town");
    ReadText(json, KeyTownId, TownId);
    json.Get(KeyIsCompleted, IsCompleted);
    if (json.Has(KeyBuildings)) {
        BuildingsData.clear();
        json[KeyBuildings].ForEach([&](const std::string&, const engine::Json& b) {
            BuildingsData.push_back(std::make_shared<BuildingData>(b));
        });
    }
    json.Get(KeyBirthCount, BirthCount);
    json.Get(KeyCoinSpent, CoinSpent);
}

// ---- price ---------------------------------------------------------------------

engine::Json TownPrice::Serialize() const {
    auto j = engine::Json::Object();
    j.Set(KeyStamp, Stamp);
    auto items = engine::Json::Array();
    for (const GameItem& item : Items) items.Push(item.ToJSON());
    j.Set(KeyItems, items);
    // The key is left out when false, and Deserialize reads its absence as false, so a price taken
    // and a reward given stay distinct.
    if (Given) j.Set(KeyGiven, true);
    return j;
}

TownPrice TownPrice::Deserialize(const engine::Json& json) {
    TownPrice price;
    price.Stamp = json[KeyStamp].AsInt64();
    json[KeyItems].ForEach([&](const std::string&, const engine::Json& item) {
        // An item that is not an object is skipped and the rest of the price is kept.
        if (item.IsObject()) price.Items.emplace_back(item);
    });
    price.Given = json[KeyGiven].AsBool();
    return price;
}

// ---- record --------------------------------------------------------------------

engine::Json TownPersonalData::SerializeJSON() const {
    auto j = engine::Json::Object();
    auto towns = engine::Json::Array();
    for (auto& t : TownsData) towns.Push(t ? t->Serialize() : TownData().Serialize());
    j.Set(KeyTowns, towns);
    auto persons = engine::Json::Array();
    for (auto& p : PersonsData) persons.Push(p ? p->Serialize() : TownPersonData("", "", "").Serialize());
    j.Set(KeyPersons, persons);
    // Written only while a price is noted: a record without one reads as it
    // always has, in this game and in earlier ones.
    if (!UnpaidPrices.empty()) {
        auto prices = engine::Json::Array();
        for (const TownPrice& price : UnpaidPrices) prices.Push(price.Serialize());
        j.Set(KeyUnpaidPrices, prices);
    }
    return j;
}

std::string TownPersonalData::Serialize() const { return SerializeJSON().Dump(); }

void TownPersonalData::Deserialize(const std::string& text) { DeserializeJSON(StringExtension::ToJSONObject(text)); }

void TownPersonalData::DeserializeJSON(const engine::Json& json) {
    // Tested before a list is cleared, so a text that holds something other than an object leaves
    // the lists as they were.
    if (!json.IsObject()) throw std::runtime_error("the town record is not a JSON object");
    if (json.Has(KeyTowns)) {
        TownsData.clear();
        json[KeyTowns].ForEach(
            [&](const std::string&, const engine::Json& t) { TownsData.push_back(std::make_shared<TownData>(t)); });
    }
    if (json.Has(KeyPersons)) {
        PersonsData.clear();
        json[KeyPersons].ForEach([&](const std::string&, const engine::Json& p) {
            PersonsData.push_back(std::make_shared<TownPersonData>(p));
        });
    }
    if (json.Has(KeyUnpaidPrices)) {
        UnpaidPrices.clear();
        json[KeyUnpaidPrices].ForEach([&](const std::string&, const engine::Json& p) {
            // Unlike towns and persons, whose constructors throw on an entry that is not an
            // object, a wrong price entry is passed over.
            if (p.IsObject()) UnpaidPrices.push_back(TownPrice::Deserialize(p));
        });
    }
}

// Removing the key would not be enough: DeserializeJSON keeps the list it holds when the key is
// absent, and SerializeJSON leaves the key out when there are no prices.
std::string TownPersonalData::WithoutUnpaidPrices(const std::string& cloudText) {
    engine::Json json = engine::Json::Parse(cloudText);
    if (!json.IsObject()) return cloudText;
    // Present and empty, so that reading it also drops the prices held here.
    json.Set(KeyUnpaidPrices, engine::Json::Array());
    return json.Dump();
}

TownRef TownPersonalData::GetTownData(const std::string& townId) const {
    for (auto& t : TownsData)
        if (t && t->TownId == townId) return t;
    return nullptr;
}

void TownPersonalData::AddOrUpdateTownData(TownRef town) {
    // Two towns that both lack an id also count as the same. A null `town` matches nothing and is
    // appended as a null entry.
    for (auto& t : TownsData)
        if (t && town && t->TownId == town->TownId) {
            t = std::move(town);
            return;
        }
    TownsData.push_back(std::move(town));
}

}  // namespace game
