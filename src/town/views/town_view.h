#pragma once
// A town on screen: its hill, and on three rows its lots, its buildings and
// their decorations, the far rows higher, smaller and drawn first. The town's
// rules model (`Town`) lives inside; the views only show it. Nodes are named
// by id so the later town screens and the tests can find them: "Lot_<id>",
// "Building_<id>", "Model_<name>", "Prop_<n>" under "Town_<id>". A tap is
// picked by the rectangle of a tagged node (its collider); `GetFromCollider`
// finds the object a tagged node belongs to.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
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
    /// The lot on `collider` or on one of its nine nearest ancestors; null otherwise.
    static TownLotView* GetFromCollider(engine::Node* collider);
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
    /// The middle of the build icon, in world units (where the lock stands too).
    engine::Vec2 BuildIconPos() const;

private:
    Building& _building;
    ui::Image& _ground;
    engine::Node& _enabledGO;
    engine::Node& _disabledGO;
    engine::Node& _buildIcon;
    ui::Image& _lockIcon;
    ui::Image& _notif;
    engine::Node& _descRef;
    engine::Tween _enableTween;
    bool _enabled = true;
};

/// The mark on a model that a finer model can be built over it. The town
/// switches every mark off while it celebrates its completion.
class BuildingUpgradeIcon : public engine::Node {
public:
    explicit BuildingUpgradeIcon(const engine::Layout& layout);
    void SetRendererEnabled(bool value);
    bool IsRendererEnabled() const;

private:
    ui::Image& _renderer;
};

/// One look of a building: its plate and picture under `ModelTransform`,
/// which the build and highlight animations scale. A finer model stands on a
/// finer plate with a pennant; the exclusive one is dressed in gold. Every
/// model but the best carries an upgrade mark.
class BuildingModel : public engine::Node {
public:
    BuildingModel(const BuildingModelData& data, int bestRating);
    const std::string& ModelName() const { return _modelName; }
    /// Renames the model (and its node, "Model_<name>").
    void SetModelName(std::string name);
    engine::Node& ModelTransform() const { return *_modelTransform; }
    void SetModelTransform(engine::Node& transform) { _modelTransform = &transform; }
    int TownRating() const { return _data.TownRating; }
    const std::string& IconSprite() const { return _data.IconSprite; }
    bool IsExclusive() const { return _data.IsExclusive; }
    void SetModelActive(bool value) { SetActive(value); }
    bool IsModelActive() const { return IsActiveSelf(); }
    /// Shows or hides the upgrade mark, when the model has one.
    void SetUpgradeIconEnabled(bool value);
    BuildingUpgradeIcon* UpgradeIcon() const { return _upgradeIcon; }

private:
    BuildingModelData _data;
    std::string _modelName;
    engine::Node* _modelTransform = nullptr;
    BuildingUpgradeIcon* _upgradeIcon = nullptr;
};

/// A building's looks, one per model; a built building shows exactly one.
class BuildingView : public engine::Node {
public:
    BuildingView(Building& building, const LotPlace& place);
    /// The building on `collider` or on one of its nine nearest ancestors; null otherwise.
    static BuildingView* GetFromCollider(engine::Node* collider);
    /// A puff, then the shown model grows from nothing with a springy
    /// overshoot; `AnimateBuildCallback` receives the sequence first.
    engine::Tween AnimateBuild();
    float BuildScaleDuration = 0.8f, BuildEaseMult = 3.5f;
    /// The dust the build animation starts with.
    ui::Particles& HousePoofParticle() { return _housePoofParticle; }
    Building& GetBuilding() { return _building; }
    const Building& GetBuilding() const { return _building; }
    /// Shows or hides the building, then tells `ActiveChangedCallback`.
    void SetBuildingActive(bool value);
    /// Shows the model the rules pick for that name (none when none fits).
    void ActivateModelExclusive(const std::string& name);
    /// The shown model's name; "" when none shows.
    std::string ActiveModelName() const;
    /// The model of that name, as the rules pick it (`Building::GetModel`).
    BuildingModel* GetModel(const std::string& name) const;
    const std::vector<BuildingModel*>& Models() const { return _models; }
    void SetUpgradeIconsEnabled(bool value);
    engine::Tween AnimateHighlight();

    engine::Signal<BuildingView&, bool> ActiveChangedCallback;
    engine::Signal<BuildingView&, engine::Tween&> AnimateBuildCallback;

private:
    Building& _building;
    std::vector<BuildingModel*> _models;
    ui::Particles& _housePoofParticle;
    engine::Tween _highlight, _build;
};

/// A decoration of the town, shown once every building it lists is built
/// (always, without a list).
class BuildingExtraProp : public engine::Node {
public:
    BuildingExtraProp(std::string name, const BuildingExtraPropTemplate& data, const Town& town);
    bool IsPropActive() const { return IsActiveSelf(); }
    void SetPropActive(bool value) { SetActive(value); }
    bool IsBuildingReqsFulfilled() const;
    bool IsAffectedByBuilding(const Building& building) const;
    /// Grows from nothing to its size over `duration`.
    engine::Tween AnimateShow(float duration);

private:
    friend class TownView;
    const BuildingExtraPropTemplate& _data;
    const Town& _town;
    // Shown when its last building appeared, and still to pop in with that
    // building's build animation.
    bool _awaitingShow = false;
    engine::Tween _show;
};

/// One town: hill, lots, buildings and props, built from its template.
class TownView : public engine::Node {
public:
    explicit TownView(const TownTemplate& data);
    /// The town on `collider` or on one of its nine nearest ancestors; null otherwise.
    static TownView* GetFromCollider(engine::Node* collider);
    Town& GetTown() { return _town; }
    const Town& GetTown() const { return _town; }
    /// Looks from the state: built buildings with their model, lots of the
    /// others, decorations whose buildings are built; then the decorations
    /// follow the buildings shown and built from here on.
    void Initialize();
    bool HasLot(const TownLotView& lot) const;
    bool HasBuilding(const Building& building) const;
    /// The lots whose building is not built, in lot order.
    std::vector<TownLotView*> GetBuildableTownLots() const;
    const std::vector<BuildingExtraProp*>& Props() const { return _props; }
    /// Every building shows or hides the upgrade marks of its models.
    void SetUpgradeIconsEnabled(bool value);
    /// The sky picture and the light over it that the backdrop shows for this town.
    const engine::Sprite& BackgroundTexture() const { return _backgroundTexture; }
    const engine::Sprite& RayTexture() const { return _rayTexture; }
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
    std::vector<BuildingExtraProp*> _props;
    TownFireworkSpawner& _fireworkSpawner;
    engine::Sprite _backgroundTexture, _rayTexture;
    bool _subscribed = false;

    void OnBuildingActiveChanged(BuildingView& view, bool value);
    void OnBuildingAnimateBuild(BuildingView& view, engine::Tween& seq);
};

}  // namespace game
