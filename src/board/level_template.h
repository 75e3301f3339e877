#pragma once
// Level templates: the level files of content/levels/, read the first time a
// level is asked for, and the making of a level in play from one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_card.h"
#include "engine/json.h"

namespace board {

/// One level file as read (docs/level-format.md). Add-ons stay JSON until a
/// level is made, since their kinds are registered by level play.
struct LevelTemplate {
    std::string Name;
    game::LevelDifficulty Difficulty = game::LevelDifficulty::Normal;
    L10NString LevelTitleL10N, IntroL10NString;
    std::string LevelIcon;
    int MaxLife = 0;  ///< 0: the game's level life
    bool IsShowCriminalCount = true;
    L10NString InnocentToggleL10N, CriminalToggleL10N;
    std::string InnocentToggleSprite, CriminalToggleSprite;
    engine::Color InnocentOverrideBGTint{0, 0, 0, 0}, CriminalOverrideBGTint{0, 0, 0, 0};
    engine::Vec2 SlotGap = Level::DefaultSlotGap;
    bool IsShowJail = true;
    bool IsLastSlotForceTemplate = true;
    engine::Color InnocentOpenColor{0.15f, 0.15f, 0.15f, 1};
    engine::Color CriminalOpenColor{0.75f, 0.03f, 0.03f, 1};
    std::string SlotsDataString;
    std::vector<engine::Json> LevelAddons;
    std::vector<ScoutHintData> ScoutHints;
    std::vector<SlotCardData> Cards;

    /// Reads a level file; nothing (logged) when it is not a level object.
    static std::optional<LevelTemplate> FromJSON(const engine::Json& json, std::string_view fileName);
    engine::Json ToJSON() const;
};

std::optional<game::LevelDifficulty> ParseLevelDifficulty(std::string_view name);
std::string_view LevelDifficultyName(game::LevelDifficulty difficulty);

/// Makes a level add-on from its JSON object (keyed by its "type").
using LevelAddonFactory = std::function<std::unique_ptr<BaseLevelAddon>(const engine::Json& json)>;

/// The add-on kinds level files may name. Kinds not registered are logged and skipped.
class LevelAddonRegistry {
public:
    void Register(std::string type, LevelAddonFactory factory) { _factories[std::move(type)] = std::move(factory); }
    std::unique_ptr<BaseLevelAddon> Make(const engine::Json& json) const;
    bool Has(std::string_view type) const { return _factories.find(type) != _factories.end(); }

private:
    std::map<std::string, LevelAddonFactory, std::less<>> _factories;
};

/// Level files by name, each read once, when first asked for.
class LevelTemplateLibrary {
public:
    /// The template, or null (logged once) when there is no readable file of that name.
    const LevelTemplate* Find(std::string_view name);
    /// Adds a template made in code (tests, tools); it replaces a file of the same name.
    void Add(LevelTemplate level);
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::optional<LevelTemplate>, std::less<>> _cache;
};

/// Makes a level in play from its template: a `LevelCard` named as the
/// template, with its fields, cards and add-ons, not yet initialised.
std::unique_ptr<LevelCard> CreateLevelFromTemplate(const LevelTemplate& level, const LevelContent& content,
                                                   const LevelAddonRegistry* addons = nullptr);

}  // namespace board
