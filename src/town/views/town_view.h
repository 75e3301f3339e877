#pragma once
// A town on screen: its hill, and on three rows its lots, its buildings and
// their decorations, the far rows higher, smaller and drawn first. The town's
// rules model (`Town`) lives inside; the views only show it. Nodes are named
// by id so the later town screens and the tests can find them: "Lot_<id>",
// "Building_<id>", "Model_<name>", "Prop_<n>" under "Town_<id>".
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "town/objects/town.h"

namespace game {

class TownFireworkSpawner;

/// Tags the town camera selects by.
namespace TownTags {
constexpr const char* TownLot = "TownLot";
constexpr const char* Building = "Building";
constexpr const char* Town = "Town";
}  // namespace TownTags

/// Row placement: canvas units above the town's foot and the size factor.
struct TownRowLook {
    // Rows stand far enough apart that a tall model in front leaves the
    // plate and door of the one behind it in sight.
    static float Y(int row) { return 150.f + 245.f * static_cast<float>(row); }
    static float Scale(int row) { return 1.f - 0.15f * static_cast<float>(row); }
};

/// The ground under one building. Enabled, it shows a build sign and can be
/// tapped; disabled, it is greyed with a lock and taps pass it by.
class TownLotView : public engine::Node {
public:
    TownLotView(Building& building, const LotPlace& place);
    Building& GetBuilding() { return _building; }
    void SetLotActive(bool value) { SetActive(value); }
    bool IsLotEnabled() const { return _enabled; }
    void SetLotEnabled(bool value);
    /// Pops up when a disabled lot becomes enabled; an empty tween otherwise.
    engine::Tween AnimateLotEnabled(bool value);
    void SetNotifIconEnabled(bool value);
    bool IsNotifIconEnabled() const;
    /// The point the lot's balloon stands above.
    engine::Node& DescRefTransform() { return _descRef; }
    engine::Node& BuildIcon() { return _buildIcon; }

private:
    Building& _building;
    ui::Image& _ground;
    engine::Node& _enabledGO;
    engine::Node& _disabledGO;
    engine::Node& _buildIcon;
    ui::Image& _notif;
    engine::Node& _descRef;
    engine::Tween _enableTween;
    bool _enabled = true;
};

/// A building's looks, one per model; a built building shows exactly one.
/// A finer model stands on a finer plate with a pennant; the exclusive one is
/// dressed in gold.
class BuildingView : public engine::Node {
public:
    BuildingView(Building& building, const LotPlace& place);
    /// A puff, then the shown model grows from nothing with a springy overshoot.
    engine::Tween AnimateBuild();
    float BuildScaleDuration = 0.8f, BuildEaseMult = 3.5f;
    Building& GetBuilding() { return _building; }
    void SetBuildingActive(bool value) { SetActive(value); }
    /// Shows the model the rules pick for that name (none when none fits).
    void ActivateModelExclusive(const std::string& name);
    /// The shown model's name; "" when none shows.
    std::string ActiveModelName() const;
    engine::Tween AnimateHighlight();

private:
    Building& _building;
    std::vector<engine::Node*> _models;
    ui::Particles& _housePoofParticle;
    engine::Tween _highlight, _build;
};

/// One town: hill, lots, buildings and props, built from its template.
class TownView : public engine::Node {
public:
    explicit TownView(const TownTemplate& data);
    Town& GetTown() { return _town; }
    const Town& GetTown() const { return _town; }
    /// Looks from the state: built buildings with their model, lots of the
    /// others, decorations whose buildings are built.
    void Initialize();
    TownLotView* GetTownLot(const Building& building) const;
    BuildingView* GetBuildingView(const Building& building) const;
    const std::vector<TownLotView*>& Lots() const { return _lots; }
    const std::vector<BuildingView*>& BuildingViews() const { return _buildingViews; }
    ui::Image& Ground() { return _ground; }
    /// Every building in turn, `PerBuildingHighlightDelay` apart; `onHighlightStart`
    /// runs as each one starts.
    engine::Tween AnimateHighlightBuildings(std::function<void()> onHighlightStart = {});
    float PerBuildingHighlightDelay = 0.2f;
    /// The building's build animation, with the decorations it completes
    /// popping in beside it (shown from then on).
    engine::Tween AnimateBuild(Building& building);
    TownFireworkSpawner& FireworkSpawner() { return _fireworkSpawner; }

private:
    Town _town;
    ui::Image& _farHill;
    ui::Image& _ground;
    std::vector<TownLotView*> _lots;
    std::vector<BuildingView*> _buildingViews;
    std::vector<std::pair<const BuildingExtraPropTemplate*, engine::Node*>> _props;
    TownFireworkSpawner& _fireworkSpawner;
};

}  // namespace game
