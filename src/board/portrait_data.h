#pragma once
// Portraits as data: a configuration describes one kind of person (gender,
// occupation, and per part weighted tints and sprites); a model is one draw
// from it, stored in card data and applied to portrait views. Sprites are
// content names ("emoji:👩‍🍳" or a picture name); drawing is the view's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/person.h"
#include "engine/json.h"
#include "engine/math.h"

namespace board {

enum class PortraitPartType { None = 0, Background = 10, FullBody = 20 };
std::string_view PortraitPartTypeName(PortraitPartType type);

struct WeightedColor {
    engine::Color value = engine::Color::White();
    float weight = 1;
};
struct WeightedSprite {
    std::string sprite;
    float weight = 1;
};

struct PortraitPartModel {
    PortraitPartType PartType = PortraitPartType::None;
    engine::Color TintColor = engine::Color::White();
    std::string Sprite;  ///< empty: none
    bool operator==(const PortraitPartModel&) const = default;
};

/// One concrete look. JSON form: {"configName", "gender", "occupation",
/// "parts": [{"partType", "tintColor": [r,g,b,a], "sprite"}]}.
class PortraitModel {
public:
    std::string ConfigName;
    Gender PersonGender = Gender::None;
    Occupation PersonOccupation = Occupation::None;
    std::vector<PortraitPartModel> PartModels;

    const PortraitPartModel* GetPartModel(PortraitPartType type) const;
    bool HasPartModels() const { return !PartModels.empty(); }
    engine::Json ToJSON() const;
    /// Nothing when the text is not a model object.
    static std::optional<PortraitModel> FromJSON(const engine::Json& json);
    bool operator==(const PortraitModel&) const = default;
};

struct PortraitPartConfig {
    std::string PartName;
    PortraitPartType PartType = PortraitPartType::None;
    std::vector<WeightedColor> TintColors;
    std::vector<WeightedSprite> Sprites;

    PortraitPartModel GetRandomPartModel() const;
    bool HasSprites(const std::vector<std::string>& sprites) const;
    /// Every sprite it offers names something (an empty list counts as set).
    bool IsSpritesSet() const;
};

class PortraitConfig {
public:
    PortraitConfig() = default;
    PortraitConfig(std::string name, Gender gender, Occupation occupation, std::vector<PortraitPartConfig> parts,
                   bool excludeFromGen = false)
        : _configName(std::move(name)),
          _isExcludeFromGen(excludeFromGen),
          _gender(gender),
          _occupation(occupation),
          _partConfigs(std::move(parts)) {}

    const std::string& ConfigName() const { return _configName; }
    bool IsExcludeFromGen() const { return _isExcludeFromGen; }
    Gender GetGender() const { return _gender; }
    Occupation GetOccupation() const { return _occupation; }
    const std::vector<PortraitPartConfig>& PartConfigs() const { return _partConfigs; }

    PortraitModel GetRandomPortraitModel() const;
    bool IsPartsHasSprites(PortraitPartType type, const std::vector<std::string>& sprites) const;
    const PortraitPartConfig* GetPartConfig(PortraitPartType type) const;
    /// Every part's every sprite names something: a designer's check.
    bool IsPartsSpritesSet() const;

private:
    std::string _configName;
    bool _isExcludeFromGen = false;
    Gender _gender = Gender::None;
    Occupation _occupation = Occupation::None;
    std::vector<PortraitPartConfig> _partConfigs;
};

/// Every portrait configuration, with the queries of the board and the town.
/// Generating queries skip configurations excluded from generation.
class PortraitRepo {
public:
    PortraitRepo() = default;
    explicit PortraitRepo(std::vector<PortraitConfig> configs) : _portraitConfigs(std::move(configs)) {}
    /// Reads content/portraits/portraits.json; logs and gives an empty repository when unreadable.
    static PortraitRepo LoadFromContent();
    static PortraitRepo FromJSON(const engine::Json& json);

    const std::vector<PortraitConfig>& Configs() const { return _portraitConfigs; }
    const PortraitConfig* GetPortraitConfig(std::string_view name) const;
    /// `count` entries from a shuffled list of matches, repeating in turn; empty when nothing matches.
    std::vector<const PortraitConfig*> GetFilteredPortraitConfigs(int count, std::optional<Gender> gender = {},
                                                                  std::optional<Occupation> occupation = {}) const;
    std::vector<const PortraitConfig*> GetOccupationConfigs(bool hasOccupation) const;
    const PortraitConfig* GetConfig(PortraitPartType type, std::string_view sprite) const;
    const PortraitConfig* GetRandomPortraitConfig(std::optional<Gender> gender = {},
                                                  std::optional<Occupation> occupation = {}) const;
    std::vector<const PortraitConfig*> GetRandomPortraitConfigs(int count) const;
    engine::Color GetGenderBackgroundColor(Gender gender) const;

    /// A card's portrait text: a configuration name (a fresh draw from it) or
    /// a model as JSON text. Nothing for an empty or unknown text.
    std::optional<PortraitModel> ResolveModel(std::string_view text) const;

private:
    static PortraitRepo ReadFromContent();

    engine::Color _defMaleBGColor{0.78f, 0.86f, 0.96f, 1};
    engine::Color _defFemaleBGColor{0.97f, 0.84f, 0.88f, 1};
    std::vector<PortraitConfig> _portraitConfigs;
};

}  // namespace board
