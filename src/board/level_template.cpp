/*
 * Turns level JSON into templates, keeps them by name and builds playable levels from them. A
 * library lookup reads the file, passes it through FromJSON and caches the outcome, failures
 * included, so later lookups of that name do no reading. CreateLevelFromTemplate then copies a
 * template's fields into a new LevelCard and lets the registry turn the stored add-on JSON into
 * objects. Add-on factories therefore have to be registered before a level is made, but not before
 * its file is read.
 */
#include "board/level_template.h"

#include <fmt/format.h>

#include "board/level_addon.h"
#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "hub/foundation/color_extension.h"

namespace board {

namespace {

using game::ColorExtension::ReadJsonColor;
using game::ColorExtension::WriteJsonColor;

// Callers pass the member's current value as the fallback, so a key that yields no colour leaves
// the default of the struct in place.
engine::Color ReadColour(const engine::Json& json, engine::Color fallback) {
    return ReadJsonColor(json).value_or(fallback);
}

// Entries that are not integers are dropped, not replaced, so the result can be shorter than the
// array and later values move up: [3, "x", 5] gives {3, 5}.
std::vector<int> ReadInts(const engine::Json& json) {
    std::vector<int> out;
    for (size_t i = 0; i < json.Size(); ++i)
        if (json[i].IsInteger()) out.push_back(json[i].AsInt());
    return out;
}

// The same rows serve parsing and naming, so a difficulty written by ToJSON can be read back. A
// new enum member needs a row here before level files can use it.
constexpr engine::EnumName<game::LevelDifficulty> kDifficulties[] = {
    {game::LevelDifficulty::None, "None"},
    {game::LevelDifficulty::Easy, "Easy"},
    {game::LevelDifficulty::EasyStory, "EasyStory"},
    {game::LevelDifficulty::Normal, "Normal"},
    {game::LevelDifficulty::SemiHard, "SemiHard"},
    {game::LevelDifficulty::Hard, "Hard"},
    {game::LevelDifficulty::DailyChallenge, "DailyChallenge"},
    {game::LevelDifficulty::Story, "Story"}};

}  // namespace

std::optional<game::LevelDifficulty> ParseLevelDifficulty(std::string_view name) {
    return engine::ParseName(kDifficulties, name);
}

std::string_view LevelDifficultyName(game::LevelDifficulty difficulty) {
    return engine::NameOf(kDifficulties, difficulty);
}

std::optional<LevelTemplate> LevelTemplate::FromJSON(const engine::Json& json, std::string_view fileName) {
    if (!json.IsObject()) {
        engine::log::Error(fmt::format("Level {} is not a level object", fileName));
        return std::nullopt;
    }
    LevelTemplate t;
    t.Name = std::string(fileName);
    // The name is already set from the file name, which is also the library's cache key, so the
    // two stay equal. A different name inside the file causes a log line and nothing else.
    if (const std::string named = json["name"].AsString(); !named.empty() && named != fileName)
        engine::log::Error(fmt::format("Level {} names itself {}; the file name is used", fileName, named));
    // An absent key keeps Normal without a log line; a key that is present but holds an unknown
    // name keeps it too, and is logged.
    if (json.Has("levelDifficulty")) {
        if (auto d = ParseLevelDifficulty(json["levelDifficulty"].AsString()))
            t.Difficulty = *d;
        else
            engine::log::Error(fmt::format("Level {}: unknown difficulty, Normal used", fileName));
    }
    t.LevelTitleL10N = ReadL10N(json["levelTitleL10N"]);
    t.IntroL10NString = ReadL10N(json["introL10NString"]);
    t.LevelIcon = json["levelIcon"].AsString();
    // Negative values are clamped, so -3 ends up as 0, the same as an absent key, and means the
    // game's own level life.
    t.MaxLife = std::max(0, json["maxLife"].AsInt(0));
    t.IsShowCriminalCount = json["isShowCriminalCount"].AsBool(true);
    t.InnocentToggleL10N = ReadL10N(json["innocentToggleL10N"]);
    t.CriminalToggleL10N = ReadL10N(json["criminalToggleL10N"]);
    t.InnocentToggleSprite = json["innocentToggleSprite"].AsString();
    t.CriminalToggleSprite = json["criminalToggleSprite"].AsString();
    t.InnocentOverrideBGTint = ReadColour(json["innocentOverrideBGTint"], t.InnocentOverrideBGTint);
    t.CriminalOverrideBGTint = ReadColour(json["criminalOverrideBGTint"], t.CriminalOverrideBGTint);
    // A value whose size is not two leaves the default gap untouched. Within a pair, each axis has
    // its own default as the fallback.
    if (const auto gap = json["slotGap"]; gap.Size() == 2)
        t.SlotGap = {gap[0].AsFloat(t.SlotGap.x), gap[1].AsFloat(t.SlotGap.y)};
    t.IsShowJail = json["isShowJail"].AsBool(true);
    t.IsLastSlotForceTemplate = json["isLastSlotForceTemplate"].AsBool(true);
    t.InnocentOpenColor = ReadColour(json["innocentOpenColor"], t.InnocentOpenColor);
    t.CriminalOpenColor = ReadColour(json["criminalOpenColor"], t.CriminalOpenColor);
    t.SlotsDataString = json["slotsDataString"].AsString();
    const auto addons = json["levelAddons"];
    // Only the JSON kind is checked here. The add-on's type is first looked up when a level is
    // made, so an unknown type passes this point unreported.
    for (size_t i = 0; i < addons.Size(); ++i)
        if (addons[i].IsObject()) t.LevelAddons.push_back(addons[i].Clone());
    const auto hints = json["scoutHints"];
    for (size_t i = 0; i < hints.Size(); ++i)
        t.ScoutHints.push_back(
            {ReadInts(hints[i]["reqNumbers"]), ReadL10N(hints[i]["textL10N"]), ReadInts(hints[i]["answerNumbers"])});
    const auto cards = json["cards"];
    for (size_t i = 0; i < cards.Size(); ++i) {
        const auto c = cards[i];
        // Leaving a card out shortens Cards and moves the later ones up. That matters for the
        // level-wide text below: nine entries with one bad one leave eight cards, and a text of
        // nine blocks then fails the count check.
        if (!c.IsObject()) {
            engine::log::Error(fmt::format("Level {}: card {} is not an object and is left out", fileName, i));
            continue;
        }
        t.Cards.emplace_back(c["id"].AsString(), c["data"].AsString(), c["fixedClosedName"].AsString(),
                             c["fixedOpenedName"].AsString(), c["closedPortraitModel"].AsString(),
                             c["openedPortraitModel"].AsString());
    }
    // A level-wide text gives the blocks of cards whose own data is empty.
    if (!t.SlotsDataString.empty()) {
        const auto blocks = LevelSlotUtil::SplitSlotsDataString(t.SlotsDataString);
        // Blocks belong to cards by position, so nothing is copied unless the counts agree; with
        // nine blocks and eight cards, no card receives one. Where they agree, data a card already
        // has wins over the block at its index.
        if (blocks.size() == t.Cards.size()) {
            for (size_t i = 0; i < blocks.size(); ++i)
                if (t.Cards[i].DataString.empty()) t.Cards[i].DataString = blocks[i];
        } else {
            engine::log::Error(fmt::format("Mismatch count! data count is {}, slot count is {} [{}]", blocks.size(),
                                           t.Cards.size(), fileName));
        }
    }
    // The template is still returned without cards. Find is what refuses it, so code that calls
    // FromJSON directly has to check Cards itself.
    if (t.Cards.empty()) engine::log::Error(fmt::format("Level {} has no cards", fileName));
    return t;
}

engine::Json LevelTemplate::ToJSON() const {
    auto json = engine::Json::Object();
    json.Set("name", Name);
    json.Set("levelDifficulty", LevelDifficultyName(Difficulty));
    json.Set("levelTitleL10N", WriteL10N(LevelTitleL10N));
    json.Set("levelIcon", LevelIcon);
    json.Set("introL10NString", WriteL10N(IntroL10NString));
    // Zero is left out, and FromJSON reads the absent key back as 0.
    if (MaxLife > 0) json.Set("maxLife", MaxLife);
    json.Set("isShowCriminalCount", IsShowCriminalCount);
    json.Set("innocentToggleL10N", WriteL10N(InnocentToggleL10N));
    json.Set("innocentToggleSprite", InnocentToggleSprite);
    json.Set("criminalToggleL10N", WriteL10N(CriminalToggleL10N));
    json.Set("criminalToggleSprite", CriminalToggleSprite);
    json.Set("innocentOverrideBGTint", WriteJsonColor(InnocentOverrideBGTint));
    json.Set("criminalOverrideBGTint", WriteJsonColor(CriminalOverrideBGTint));
    auto gap = engine::Json::Array();
    // Two elements, x before y, is the one shape FromJSON accepts for the gap.
    gap.Push(SlotGap.x).Push(SlotGap.y);
    json.Set("slotGap", gap);
    json.Set("isShowJail", IsShowJail);
    json.Set("isLastSlotForceTemplate", IsLastSlotForceTemplate);
    json.Set("innocentOpenColor", WriteJsonColor(InnocentOpenColor));
    json.Set("criminalOpenColor", WriteJsonColor(CriminalOpenColor));
    auto addons = engine::Json::Array();
    for (const auto& a : LevelAddons) addons.Push(a);
    json.Set("levelAddons", addons);
    auto cards = engine::Json::Array();
    for (const auto& c : Cards) {
        auto card = engine::Json::Object();
        card.Set("id", c.Id);
        // For a template that came from FromJSON, this includes blocks taken from the level-wide
        // text, since they were spread into the cards there.
        card.Set("data", c.DataString);
        card.Set("fixedClosedName", c.FixedClosedName);
        card.Set("fixedOpenedName", c.FixedOpenedName);
        card.Set("closedPortraitModel", c.ClosedPortraitModel);
        card.Set("openedPortraitModel", c.OpenedPortraitModel);
        cards.Push(card);
    }
    json.Set("cards", cards);
    return json;
}

// Null means that no factory is registered for the type. A factory that itself returns null looks
// the same to the caller.
std::unique_ptr<BaseLevelAddon> LevelAddonRegistry::Make(const engine::Json& json) const {
    const std::string type = json["type"].AsString();
    auto it = _factories.find(type);
    if (it == _factories.end()) return nullptr;
    return it->second(json);
}

// The cache has two kinds of entry: a filled optional is a usable level, an empty one a load that
// failed, which keeps a bad file from being read and logged again. Map nodes stay where they are
// when others are added, so the returned pointer holds as long as the library does, though an Add
// under the same name changes the level behind it.
const LevelTemplate* LevelTemplateLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = _cache.find(name);
    if (it == _cache.end()) {
        std::optional<LevelTemplate> loaded;
        engine::Json json;
        std::string error;
        // A false return is reported as a missing file; true with a null value is reported as
        // unreadable, together with the reader's error text.
        if (!engine::assets::ReadJson("levels", name, json, &error))
            engine::log::Error(fmt::format("Level {} is missing", name));
        else if (json.IsNull())
            engine::log::Error(fmt::format("Level {} is unreadable: {}", name, error));
        else if (auto t = LevelTemplate::FromJSON(json, name); t && !t->Cards.empty())
            loaded = std::move(t);  // a level without cards cannot be played: as good as missing
        it = _cache.emplace(std::string(name), std::move(loaded)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void LevelTemplateLibrary::Add(LevelTemplate level) {
    // The key is copied out first because the next line moves the whole level, its name included.
    // Replacing also covers a cached failure, so Find starts to return the added level; its cards
    // are not checked here.
    std::string name = level.Name;
    _cache[name] = std::move(level);
}

std::vector<std::string> LevelTemplateLibrary::Names() const {
    auto names = engine::assets::Names("levels");
    // Cached levels without a file of their own, such as those given to Add, are appended, and a
    // name known to both sides appears once. Failed loads are skipped here, but a broken file that
    // the asset listing names is still in the result.
    for (const auto& [name, level] : _cache)
        if (level && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

// The template is only read, so one template can serve for several levels.
std::unique_ptr<LevelCard> CreateLevelFromTemplate(const LevelTemplate& t, const LevelContent& content,
                                                   const LevelAddonRegistry* addons) {
    auto level = std::make_unique<LevelCard>(t.Name, content);
    level->Difficulty = t.Difficulty;
    level->LevelTitleL10N = t.LevelTitleL10N;
    level->IntroL10NString = t.IntroL10NString;
    level->LevelIcon = t.LevelIcon;
    level->SetTemplateMaxLife(t.MaxLife);
    level->IsShowCriminalCount = t.IsShowCriminalCount;
    level->InnocentToggleL10N = t.InnocentToggleL10N;
    level->CriminalToggleL10N = t.CriminalToggleL10N;
    level->InnocentToggleSprite = t.InnocentToggleSprite;
    level->CriminalToggleSprite = t.CriminalToggleSprite;
    level->InnocentOverrideBGTint = t.InnocentOverrideBGTint;
    level->CriminalOverrideBGTint = t.CriminalOverrideBGTint;
    level->SetSlotGap(t.SlotGap);
    level->IsShowJail = t.IsShowJail;
    level->IsLastSlotForceTemplate = t.IsLastSlotForceTemplate;
    level->InnocentOpenColor = t.InnocentOpenColor;
    level->CriminalOpenColor = t.CriminalOpenColor;
    level->SetSlotsDataString(t.SlotsDataString);
    level->ScoutHints = t.ScoutHints;
    level->SlotCardsData = t.Cards;
    for (const auto& json : t.LevelAddons) {
        // Without a registry, add-ons are dropped silently. With one, an add-on that cannot be
        // made is logged and the level is built without it.
        auto addon = addons ? addons->Make(json) : nullptr;
        if (addon)
            level->AddAddon(std::move(addon));
        else if (addons)
            engine::log::Error(fmt::format("Level {}: add-on '{}' is unknown", t.Name, json["type"].AsString()));
    }
    return level;
}

}  // namespace board
