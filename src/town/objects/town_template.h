#pragma once
// The towns as the designers made them ("meta/towns"): each town's id, name,
// colours, buildings with their models and person requirements, where each
// lot stands, and the decorations that follow the buildings.
#include <string>
#include <vector>

#include "board/person.h"
#include "engine/json.h"
#include "engine/math.h"
#include "hub/foundation/l10n_string.h"

namespace board {
class PortraitRepo;
}

namespace game {

/// A slot's requirement: a gender and an occupation, None meaning any. Both
/// None is a no requirement.
struct BuildingPersonReq {
    board::Gender Gender = board::Gender::None;
    board::Occupation Occupation = board::Occupation::None;

    BuildingPersonReq() = default;
    BuildingPersonReq(L10NString label, board::Gender gender, board::Occupation occupation)
        : Gender(gender), Occupation(occupation), _label(std::move(label)) {}
    static BuildingPersonReq CreateNoReq() { return {}; }
    const L10NString& LabelL10N() const { return _label; }
    void SetLabelL10N(L10NString label) { _label = std::move(label); }
    /// The label a slot of this gender and occupation shows: the occupation's
    /// name, else the gender's, else "Anyone".
    static L10NString DefaultLabel(board::Gender gender, board::Occupation occupation);
    bool IsNoReq() const { return Gender == board::Gender::None && Occupation == board::Occupation::None; }
    /// 110 for gender and occupation, 100 occupation only, 10 gender only, 0 none.
    int GetReqPriority() const;
    /// "{label}:{gender}:{occupation}".
    std::string ToString() const;

private:
    L10NString _label;
};

/// One look of a building, worth `TownRating` stars when built.
struct BuildingModelData {
    static constexpr const char* DefaultName = "default";
    std::string ModelName;
    std::string IconSprite;
    bool IsExclusive = false;
    int TownRating = 0;
};

/// Where something stands in its town: `X` in canvas units from the town's
/// middle, on row 0 (front) to `LotPlace::RowCount - 1` (back).
struct LotPlace {
    static constexpr int RowCount = 3;
    float X = 0;
    int Row = 0;
};

struct BuildingTemplate {
    /// A balloon holds at most this many slots.
    static constexpr int MaxPersonReqs = 4;
    std::string BuildingId;
    L10NString BuildingNameL10N;
    int BuildStep = 0;
    std::vector<BuildingModelData> Models;
    std::vector<BuildingPersonReq> PersonReqs;
    LotPlace Place;
};

/// A decoration, shown once every listed building is built (always without a list).
struct BuildingExtraPropTemplate {
    std::string Sprite;
    LotPlace Place;
    float Size = 150;
    std::vector<std::string> BuildingReqs;
};

/// The colours a town is drawn in: its sky and its two hills.
struct TownLook {
    engine::Color SkyTop, SkyBottom, Hill, HillFar;
};

struct TownTemplate {
    std::string TownId;
    L10NString TownNameL10N;
    bool IsPlaceholder = false;
    TownLook Look;
    /// Sprite names: the far landscape the backdrop shows over its sky, and
    /// the light that falls over it. "" shows none.
    std::string BackgroundTexture, RayTexture;
    std::vector<BuildingTemplate> Buildings;
    std::vector<BuildingExtraPropTemplate> Props;
};

/// Reads "meta/towns". An entry that cannot stand (no id, a building without
/// models, an unknown gender or occupation) is logged and left out.
std::vector<TownTemplate> LoadTownTemplates();
std::vector<TownTemplate> ParseTownTemplates(const engine::Json& json);

/// What is wrong with the towns as content, one line each (empty when
/// nothing): a placeholder not last, or none; the tutorial building (the
/// first town's first) not alone on the lowest step with one requirement; a
/// building without a "default" model rated 0 and three buildable models with
/// the exclusive best first; a requirement no portrait can meet; more
/// requirements than a balloon holds; a last story need the towns' best
/// ratings cannot reach.
std::vector<std::string> CheckTownTemplates(const std::vector<TownTemplate>& towns,
                                            const board::PortraitRepo& portraits, int lastStoryStars);

}  // namespace game
