/*
 * Reads portrait configurations and turns them into concrete portraits by weighted random choice.
 * A configuration holds candidate tints and sprites for its parts; a portrait model holds the one
 * tint and sprite picked for each, and can be written to JSON and read back without rolling again.
 * LoadFromContent goes through a memo to ReadFromContent, which fetches the file and leaves the
 * parsing to FromJSON. The repository's queries hand out pointers to configurations it owns, so
 * the repository has to outlive them.
 */
#include "board/portrait_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/content_memo.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/color_extension.h"
#include "hub/foundation/float_extension.h"

namespace board {

namespace {

using game::ColorExtension::ReadJsonColor;
using game::ColorExtension::WriteJsonColor;

// Rolls a value up to the sum of the weights and subtracts weight after weight until it drops
// below zero. With weights 1 and 3 and a roll of 2.5, the first leaves 1.5 and the second -1.5, so
// the second is picked; its chance is three in four. Negative weights count as zero, and null
// comes back only for an empty list. The pointer refers into the caller's vector.
template <class T>
const T* WeightedPick(const std::vector<T>& items) {
    float total = 0;
    for (const auto& it : items) total += std::max(0.f, it.weight);
    if (items.empty()) return nullptr;
    // With no positive weight there is nothing to roll against, so the first entry is taken and no
    // random number is used.
    if (total <= 0) return &items.front();
    float r = engine::random::Get().Value01() * total;
    for (const auto& it : items) {
        r -= std::max(0.f, it.weight);
        // The comparison is strict so that an entry of weight zero is passed over even when the
        // roll is exactly 0.
        if (r < 0) return &it;
    }
    // Reached when rounding, or a roll equal to the total, leaves r at zero or just above after
    // the last entry.
    return &items.back();
}

constexpr engine::EnumName<PortraitPartType> kPartTypes[] = {{PortraitPartType::None, "None"},
                                                             {PortraitPartType::Background, "Background"},
                                                             {PortraitPartType::FullBody, "FullBody"}};

std::optional<PortraitPartType> ParsePartType(std::string_view name) { return engine::ParseName(kPartTypes, name); }

// Only the pointers change places. The configurations keep their order, which the lookups that
// return the first match depend on.
std::vector<const PortraitConfig*> Shuffled(std::vector<const PortraitConfig*> list) {
    engine::random::Get().Shuffle(list);
    return list;
}

}  // namespace

std::string_view PortraitPartTypeName(PortraitPartType type) { return engine::NameOf(kPartTypes, type); }

// The first part of the type wins when there are several. The pointer refers into PartModels, so
// it should not be kept across changes to that list.
const PortraitPartModel* PortraitModel::GetPartModel(PortraitPartType type) const {
    for (const auto& p : PartModels)
        if (p.PartType == type) return &p;
    return nullptr;
}

engine::Json PortraitModel::ToJSON() const {
    auto json = engine::Json::Object();
    json.Set("configName", ConfigName);
    json.Set("gender", GenderName(PersonGender));
    json.Set("occupation", OccupationName(PersonOccupation));
    auto parts = engine::Json::Array();
    for (const auto& p : PartModels) {
        auto part = engine::Json::Object();
        part.Set("partType", PortraitPartTypeName(p.PartType));
        part.Set("tintColor", WriteJsonColor(p.TintColor));
        part.Set("sprite", p.Sprite);
        parts.Push(part);
    }
    json.Set("parts", parts);
    return json;
}

// Reads leniently: only a value that is not an object gives nothing. An unknown gender or
// occupation becomes None, a part of unknown type is dropped and an unreadable tint turns white.
// PortraitRepo::FromJSON is stricter and drops the whole configuration for an unknown gender or
// occupation.
std::optional<PortraitModel> PortraitModel::FromJSON(const engine::Json& json) {
    if (!json.IsObject()) return std::nullopt;
    PortraitModel model;
    model.ConfigName = json["configName"].AsString();
    model.PersonGender = ParseGender(json["gender"].AsString("None")).value_or(Gender::None);
    model.PersonOccupation = ParseOccupation(json["occupation"].AsString("None")).value_or(Occupation::None);
    const auto parts = json["parts"];
    for (size_t i = 0; i < parts.Size(); ++i) {
        const auto part = parts[i];
        auto type = ParsePartType(part["partType"].AsString());
        if (!type) continue;
        PortraitPartModel pm;
        pm.PartType = *type;
        pm.TintColor = ReadJsonColor(part["tintColor"]).value_or(engine::Color::White());
        pm.Sprite = part["sprite"].AsString();
        model.PartModels.push_back(std::move(pm));
    }
    return model;
}

PortraitPartModel PortraitPartConfig::GetRandomPartModel() const {
    PortraitPartModel model;
    model.PartType = PartType;
    // Tint and sprite are rolled separately, so neither choice limits the other. A part without
    // candidates keeps the model's default for that field.
    if (const auto* c = WeightedPick(TintColors)) model.TintColor = c->value;
    if (const auto* s = WeightedPick(Sprites)) model.Sprite = s->sprite;
    return model;
}

bool PortraitPartConfig::HasSprites(const std::vector<std::string>& sprites) const {
    return std::any_of(Sprites.begin(), Sprites.end(), [&](const WeightedSprite& ws) {
        // Unset sprites are ruled out first; otherwise an empty name in the searched list would
        // match a part whose sprite was never filled in.
        return !ws.sprite.empty() && std::find(sprites.begin(), sprites.end(), ws.sprite) != sprites.end();
    });
}

bool PortraitPartConfig::IsSpritesSet() const {
    // A part with no sprite entries at all also counts as set, since all_of is true for an empty
    // range. What fails the test is an entry with an empty name.
    return std::all_of(Sprites.begin(), Sprites.end(), [](const WeightedSprite& ws) { return !ws.sprite.empty(); });
}

bool PortraitConfig::IsPartsSpritesSet() const {
    return std::all_of(_partConfigs.begin(), _partConfigs.end(),
                       [](const PortraitPartConfig& p) { return p.IsSpritesSet(); });
}

PortraitModel PortraitConfig::GetRandomPortraitModel() const {
    PortraitModel model;
    model.ConfigName = _configName;
    model.PersonGender = _gender;
    model.PersonOccupation = _occupation;
    for (const auto& part : _partConfigs) model.PartModels.push_back(part.GetRandomPartModel());
    return model;
}

bool PortraitConfig::IsPartsHasSprites(PortraitPartType type, const std::vector<std::string>& sprites) const {
    // Type and sprite have to match in the same part; a sprite found in a part of another type
    // does not count.
    return std::any_of(_partConfigs.begin(), _partConfigs.end(),
                       [&](const PortraitPartConfig& p) { return p.PartType == type && p.HasSprites(sprites); });
}

const PortraitPartConfig* PortraitConfig::GetPartConfig(PortraitPartType type) const {
    for (const auto& p : _partConfigs)
        if (p.PartType == type) return &p;
    return nullptr;
}

PortraitRepo PortraitRepo::LoadFromContent() {
    // The board, the town and the New-Year town each ask at every return to
    // the menu; the file is parsed once while it stays the same.
    static engine::assets::ContentMemo<PortraitRepo> memo;
    return memo.Get({{"portraits", "portraits"}}, [] { return ReadFromContent(); });
}

// A missing file and an unreadable one are logged differently, but both give a repository without
// configurations. Callers can go on with it: lookups then return null and lists come back empty.
PortraitRepo PortraitRepo::ReadFromContent() {
    engine::Json json;
    std::string error;
    if (!engine::assets::ReadJson("portraits", "portraits", json, &error)) {
        engine::log::Error("Portrait configurations are missing");
        return {};
    }
    if (!json.IsObject()) {
        engine::log::Error(fmt::format("Portrait configurations are unreadable: {}", error));
        return {};
    }
    return FromJSON(json);
}

PortraitRepo PortraitRepo::FromJSON(const engine::Json& json) {
    PortraitRepo repo;
    // A colour that cannot be read leaves the repository's built-in default.
    if (auto c = ReadJsonColor(json["defMaleBGColor"])) repo._defMaleBGColor = *c;
    if (auto c = ReadJsonColor(json["defFemaleBGColor"])) repo._defFemaleBGColor = *c;
    const auto configs = json["portraitConfigs"];
    for (size_t i = 0; i < configs.Size(); ++i) {
        const auto cj = configs[i];
        const std::string name = cj["configName"].AsString();
        const auto gender = ParseGender(cj["gender"].AsString("None"));
        const auto occupation = ParseOccupation(cj["occupation"].AsString("None"));
        // An absent gender or occupation reads as None and is accepted. A misspelt one, such as
        // "Cheff", fails to parse and costs the whole configuration, whereas an unknown part type
        // further down only costs that part.
        if (name.empty() || !gender || !occupation) {
            engine::log::Error(fmt::format("Portrait configuration {} is unreadable and left out", i));
            continue;
        }
        std::vector<PortraitPartConfig> parts;
        const auto pj = cj["partConfigs"];
        for (size_t k = 0; k < pj.Size(); ++k) {
            const auto part = pj[k];
            auto type = ParsePartType(part["partType"].AsString());
            if (!type) continue;
            PortraitPartConfig pc;
            pc.PartType = *type;
            pc.PartName = std::string(PortraitPartTypeName(*type));
            const auto tints = part["tintColors"];
            for (size_t t = 0; t < tints.Size(); ++t) {
                const auto entry = tints[t];
                // An entry may be a bare colour or an object with a color and a weight. A bare one
                // weighs 1, as does an object that gives no weight, so beside an entry of weight 3
                // it is picked one time in four. Unreadable colours are left out.
                if (auto c = ReadJsonColor(entry.IsObject() ? entry["color"] : entry))
                    pc.TintColors.push_back({*c, entry.IsObject() ? entry["weight"].AsFloat(1) : 1.f});
            }
            const auto sprites = part["sprites"];
            for (size_t s = 0; s < sprites.Size(); ++s) {
                const auto entry = sprites[s];
                if (entry.IsString())
                    pc.Sprites.push_back({entry.AsString(), 1});
                else if (entry.IsObject())
                    pc.Sprites.push_back({entry["sprite"].AsString(), entry["weight"].AsFloat(1)});
            }
            parts.push_back(std::move(pc));
        }
        repo._portraitConfigs.emplace_back(name, *gender, *occupation, std::move(parts),
                                           cj["isExcludeFromGen"].AsBool(false));
    }
    return repo;
}

// Names are not checked for duplicates on loading; the earliest in the file wins here.
const PortraitConfig* PortraitRepo::GetPortraitConfig(std::string_view name) const {
    for (const auto& c : _portraitConfigs)
        if (c.ConfigName() == name) return &c;
    return nullptr;
}

// An unset filter accepts any value, whereas Occupation::None passed as a filter demands
// configurations without an occupation.
std::vector<const PortraitConfig*> PortraitRepo::GetFilteredPortraitConfigs(
    int count, std::optional<Gender> gender, std::optional<Occupation> occupation) const {
    std::vector<const PortraitConfig*> matches;
    for (const auto& c : _portraitConfigs) {
        // The flag only keeps a configuration out of generation; GetPortraitConfig and GetConfig
        // still find it.
        if (c.IsExcludeFromGen()) continue;
        if (gender && c.GetGender() != *gender) continue;
        if (occupation && c.GetOccupation() != *occupation) continue;
        matches.push_back(&c);
    }
    std::vector<const PortraitConfig*> out;
    if (matches.empty()) return out;
    matches = Shuffled(std::move(matches));
    // When count exceeds the matches, the shuffled order starts over: three matches and a count of
    // 7 give a, b, c, a, b, c, a. No configuration repeats before all have been used. The empty
    // test above also protects this remainder from dividing by zero.
    for (int i = 0; i < count; ++i) out.push_back(matches[static_cast<size_t>(i) % matches.size()]);
    return out;
}

std::vector<const PortraitConfig*> PortraitRepo::GetOccupationConfigs(bool hasOccupation) const {
    std::vector<const PortraitConfig*> out;
    // False selects configurations without an occupation; it does not mean that either kind will
    // do.
    for (const auto& c : _portraitConfigs)
        if (!c.IsExcludeFromGen() && (c.GetOccupation() != Occupation::None) == hasOccupation) out.push_back(&c);
    return out;
}

const PortraitConfig* PortraitRepo::GetConfig(PortraitPartType type, std::string_view sprite) const {
    // The part test takes a list, so the single sprite is wrapped in one. If several
    // configurations use the sprite, the first in file order is returned.
    const std::vector<std::string> wanted{std::string(sprite)};
    for (const auto& c : _portraitConfigs)
        if (c.IsPartsHasSprites(type, wanted)) return &c;
    return nullptr;
}

const PortraitConfig* PortraitRepo::GetRandomPortraitConfig(std::optional<Gender> gender,
                                                            std::optional<Occupation> occupation) const {
    auto list = GetFilteredPortraitConfigs(1, gender, occupation);
    return list.empty() ? nullptr : list.front();
}

std::vector<const PortraitConfig*> PortraitRepo::GetRandomPortraitConfigs(int count) const {
    std::vector<const PortraitConfig*> male, female, out;
    // Only configurations without an occupation take part. Those that are not Male, Gender::None
    // included, go to the female list.
    for (const auto* c : GetOccupationConfigs(false)) (c->GetGender() == Gender::Male ? male : female).push_back(c);
    male = Shuffled(std::move(male));
    female = Shuffled(std::move(female));
    size_t mi = 0, fi = 0;
    for (int i = 0; i < count; ++i) {
        auto& list = game::FloatExtension::Roll(0.5f) ? male : female;
        // Comparing addresses tells which list was rolled. Each list has its own index, so both
        // are walked through completely before either repeats an entry.
        auto& index = &list == &male ? mi : fi;
        // This has to come before the remainder below, which would divide by zero. The turn is
        // used up all the same, so fewer than count entries can come back when one list is empty.
        if (list.empty()) continue;
        out.push_back(list[index++ % list.size()]);
    }
    return out;
}

engine::Color PortraitRepo::GetGenderBackgroundColor(Gender gender) const {
    // Gender::None takes the female colour too, as does any value other than Male.
    return gender == Gender::Male ? _defMaleBGColor : _defFemaleBGColor;
}

// The text is either a stored model, recognised by a brace as its very first character, or the
// name of a configuration. A stored model gives the same portrait each time, while a name rolls a
// new one at each call, so a caller that needs a lasting face has to keep the returned model.
std::optional<PortraitModel> PortraitRepo::ResolveModel(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    if (text.front() == '{') return PortraitModel::FromJSON(engine::Json::Parse(text));
    if (const auto* config = GetPortraitConfig(text)) return config->GetRandomPortraitModel();
    return std::nullopt;
}

}  // namespace board
