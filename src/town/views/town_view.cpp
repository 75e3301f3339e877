/*
 * Builds a town's node tree from its template and keeps it in step with the rules model. The
 * constructor creates the lots, buildings and decorations row by row; `Initialize` then sets what
 * shows and connects the town to its building views. From there two signals drive the decorations:
 * showing a building marks those it completes as waiting, and its build animation makes them pop
 * in. So a new building is shown first, with its model, and animated second. The views hold
 * references into the town's buildings and the template's decorations, so both must stay in place
 * while the view lives.
 */
#include "town/views/town_view.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"
#include "town/views/construction/town_complete_view.h"

namespace game {

namespace {

// Everything in a town stands on its foot: the bottom middle of the node sits
// at (x, y) above the town's foot.
engine::Layout Foot(float x, float y, engine::Vec2 size) {
    return engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, y}, size};
}

// Pictures and shapes made by these two helpers are no raycast targets: a tap is meant for the
// tagged node around them, not for its artwork.
ui::Image& Decor(engine::Node& parent, std::string name, engine::Sprite sprite, const engine::Layout& layout) {
    auto& image = parent.Add<ui::Image>(std::move(name), std::move(sprite), layout);
    image.SetRaycastTarget(false);
    return image;
}

ui::Image& Shape(engine::Node& parent, std::string name, const ui::ShapeStyle& style, const engine::Layout& layout) {
    auto& image = parent.Add<ui::Image>(std::move(name), style, layout);
    image.SetRaycastTarget(false);
    return image;
}

ui::ShapeStyle Plate(engine::Color fill, engine::Color lip) {
    ui::ShapeStyle s = theme::Flat(fill, 40);
    s.lip = lip;
    s.lipHeight = 14;
    return s;
}

ui::ShapeStyle FarHill(engine::Color color) {
    ui::ShapeStyle s = theme::Flat(color);
    s.circle = true;
    return s;
}

// The upgrade mark: a green disc, green being what the player may take next.
ui::ShapeStyle UpgradeRound() {
    ui::ShapeStyle s = theme::Flat(theme::Green);
    s.circle = true;
    s.stroke = theme::White;
    s.strokeWidth = 6;
    return s;
}

constexpr float LotWidth = 300, LotHeight = 96, BuildingSize = 250;

// Ten levels: the tagged node itself and nine ancestors.
template <class T>
T* FindUp(engine::Node* collider) {
    // The walk starts at the collider itself as level 0 and ends at level 9, so an object nested
    // deeper under its owner than nine steps is not found. A null collider gives null.
    engine::Node* n = collider;
    for (int level = 0; n && level < 10; ++level, n = n->GetParent())
        if (auto* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

// The dust a new building rises from.
ui::Particles::Settings Poof() {
    ui::Particles::Settings s;
    s.sprite = engine::Sprite::Emoji("\u2601\uFE0F");
    s.lifetime = 0.7f;
    s.speed = {160, 420};
    s.spreadDegrees = 160;
    s.size = {60, 110};
    s.gravity = -80;
    // One build bursts 16 clouds, which fits under this cap; two bursts alive together would ask
    // for 32.
    s.maxParticles = 24;
    return s;
}

}  // namespace

// ---- lot -----------------------------------------------------------------------

TownLotView::TownLotView(Building& building, const LotPlace& place)
    : Node("Lot_" + building.BuildingId(), Foot(place.X, TownRowLook::Y(place.Row) - 40, {LotWidth, LotHeight + 150})),
      _building(building),
      _ground(Shape(*this, "Ground", Plate(theme::TownLot, theme::TownLotLip), Foot(0, 0, {LotWidth, LotHeight}))),
      _enabledGO(Add<engine::Node>("Enabled", engine::Fill())),
      _disabledGO(Add<engine::Node>("Disabled", engine::Fill())),
      _buildIcon(_enabledGO.Add<engine::Node>("BuildIcon", Foot(0, 40, {120, 120}))),
      _lockIcon(Decor(_disabledGO, "Lock", engine::Sprite::Emoji("\U0001F512"), Foot(0, 40, {120, 120}))),
      _notif(Shape(*this, "Notif", theme::BadgeDot, Foot(80, 130, {56, 56}))),
      _descRef(Add<engine::Node>("DescRef", Foot(0, LotHeight + 150, {1, 1}))) {
    // The parts above are created in the order the class declares them, not the order of the list.
    // The enabled and disabled groups must therefore stay declared before the build icon and the
    // lock, which are added under them.
    AddTag(TownTags::TownLot);
    SetScale(TownRowLook::Scale(place.Row));
    Decor(_enabledGO, "Sign", engine::Sprite::Emoji("\U0001F6A7"), Foot(-95, 44, {90, 90}));
    ui::ShapeStyle ring = theme::Flat(theme::White, 60);
    ring.circle = true;
    ring.stroke = theme::TownLotLip;
    ring.strokeWidth = 6;
    Shape(_buildIcon, "Ring", ring, engine::Fill());
    Decor(_buildIcon, "Hammer", engine::Sprite::Emoji("\U0001F528"), engine::Fill(20));
    _notif.Add<ui::Label>("Mark", theme::BarNumber, engine::Fill(), "!").SetFontSize(40);
    // Matches `_enabled`, which starts true, and the ground's unlocked plate. The three must agree
    // until the first `SetLotEnabled`.
    _disabledGO.SetActive(false);
    _notif.SetActive(false);
}

TownLotView* TownLotView::GetFromCollider(engine::Node* collider) { return FindUp<TownLotView>(collider); }

engine::Vec2 TownLotView::BuildIconPos() const { return _buildIcon.GetWorldRect().Center(); }

// Changes the state, the ground and the icons at once, with no animation. A pop still running from
// an earlier `AnimateLotEnabled` is stopped first.
void TownLotView::SetLotEnabled(bool value) {
    _enableTween.Kill();
    _enabled = value;
    _ground.SetShape(value ? Plate(theme::TownLot, theme::TownLotLip)
                           : Plate(theme::TownLotLocked, theme::TownLotLockedLip));
    _enabledGO.SetActive(value);
    _disabledGO.SetActive(!value);
    // The two icons share one place, wherever the build icon is put.
    _lockIcon.SetLayout(_buildIcon.GetLayout());
    _lockIcon.SetScale(_buildIcon.GetScale());
}

engine::Tween TownLotView::AnimateLotEnabled(bool value) {
    // Read before `SetLotEnabled` overwrites it, as only the step from disabled to enabled pops.
    const bool was = IsLotEnabled();
    SetLotEnabled(value);
    auto seq = engine::Sequence(*this);
    if (!was && value) {
        // The lot stretches mostly upwards and comes back to the scale it had. One resting at 0.85
        // on row 1 goes to about 0.89 by 1.28 and returns, 0.45 seconds in all.
        const engine::Vec2 base = GetScale();
        seq.Append(engine::tween::Scale(*this, {base.x * 1.05f, base.y * 1.5f}, 0.25f).Eased(engine::Ease::OutSine))
            .Append(engine::tween::Scale(*this, base, 0.2f).Eased(engine::Ease::InSine));
    }
    // Kept so that the next `SetLotEnabled` can stop it.
    _enableTween = seq;
    return seq;
}

void TownLotView::SetNotifIconEnabled(bool value) { _notif.SetActive(value); }
bool TownLotView::IsNotifIconEnabled() const { return _notif.IsActiveSelf(); }

// ---- building ------------------------------------------------------------------

BuildingUpgradeIcon::BuildingUpgradeIcon(const engine::Layout& layout)
    : Node("UpgradeIcon", layout), _renderer(Shape(*this, "Renderer", UpgradeRound(), engine::Fill())) {
    Decor(_renderer, "Arrow", engine::Sprite::Emoji("\u2B06\uFE0F"), engine::Fill(12));
}

// Switches the disc, and the arrow under it, rather than this node, so the mark's own active state
// is left alone.
void BuildingUpgradeIcon::SetRendererEnabled(bool value) { _renderer.SetActive(value); }
bool BuildingUpgradeIcon::IsRendererEnabled() const { return _renderer.IsActiveSelf(); }

BuildingModel::BuildingModel(const BuildingModelData& data, int bestRating)
    : Node("Model", engine::Fill()), _data(data) {
    // Replaces the plain node name "Model" given above with one that carries the model's name.
    SetModelName(data.ModelName);
    // All the artwork goes under this one node, so that animations can scale the look without
    // touching the scale of the model node itself. `ModelTransform` dereferences the pointer set
    // here and needs it for the model's whole life.
    auto& transform = Add<engine::Node>("Transform", engine::Fill());
    SetModelTransform(transform);
    // The plate tells the rating at a glance: gold for the exclusive look,
    // a finer stone with a pennant for the better ones.
    const bool fine = !data.IsExclusive && data.TownRating > 0 && data.TownRating >= bestRating - 1;
    // With a best rating of 3, models rated 3 and 2 get the finer plate and one rated 1 the plain
    // one. A rating of 0 is plain even when the best is 0 or 1. The exclusive look is tested
    // first, so its rating has no say in the plate.
    ui::ShapeStyle plate = data.IsExclusive ? Plate(theme::Gold, theme::GoldLip)
                           : fine           ? Plate(theme::TownPlateFine, theme::TownPlateFineLip)
                                            : Plate(theme::TownPlate, theme::TownPlateLip);
    Shape(transform, "Shadow", theme::Flat(theme::TownShadow, 50), Foot(0, -6, {BuildingSize + 40, 70}));
    Shape(transform, "Plate", plate, Foot(0, 0, {BuildingSize + 10, 64}));
    Decor(transform, "Look", engine::Sprite::Named(data.IconSprite), Foot(0, 36, {BuildingSize, BuildingSize}));
    if (fine) Decor(transform, "Pennant", engine::Sprite::Emoji("\U0001F6A9"), Foot(110, 200, {70, 70}));
    if (data.IsExclusive) {
        Decor(transform, "Crown", engine::Sprite::Emoji("\U0001F451"), Foot(115, 190, {80, 80}));
        Decor(transform, "SparkleLeft", engine::Sprite::Emoji("\u2728"), Foot(-125, 150, {70, 70}));
        Decor(transform, "SparkleRight", engine::Sprite::Emoji("\u2728"), Foot(125, 90, {60, 60}));
    }
    // A look below the best can still be built over: it wears the mark.
    if (data.TownRating < bestRating) _upgradeIcon = &transform.Add<BuildingUpgradeIcon>(Foot(-118, 170, {76, 76}));
}

// `BuildingView` finds its models by comparing this name with the one in the building's data. A
// model renamed to something the data does not hold can no longer be looked up or shown by it.
void BuildingModel::SetModelName(std::string name) {
    _modelName = std::move(name);
    SetName("Model_" + _modelName);
}

// A model with the best rating has no mark, and the call then does nothing.
void BuildingModel::SetUpgradeIconEnabled(bool value) {
    if (_upgradeIcon) _upgradeIcon->SetRendererEnabled(value);
}

BuildingView::BuildingView(Building& building, const LotPlace& place)
    : Node("Building_" + building.BuildingId(),
           Foot(place.X, TownRowLook::Y(place.Row) - 40, {BuildingSize + 60, BuildingSize + 80})),
      _building(building),
      _housePoofParticle(Add<ui::Particles>("Poof", Poof(), Foot(0, 40, {10, 10}))) {
    AddTag(TownTags::Building);
    SetScale(TownRowLook::Scale(place.Row));
    const std::vector<BuildingModelData>& models = building.Models();
    // The best rating is taken over all the models, the exclusive one included. The empty case is
    // split off because there would be no element to read the rating from.
    const int best = models.empty() ? 0 : std::max_element(models.begin(), models.end(), [](auto& a, auto& b) {
                                              return a.TownRating < b.TownRating;
                                          })->TownRating;
    for (const BuildingModelData& m : models) {
        auto& model = Add<BuildingModel>(m, best);
        // All looks start hidden; `ActivateModelExclusive` picks the one to show.
        model.SetModelActive(false);
        _models.push_back(&model);
    }
}

BuildingView* BuildingView::GetFromCollider(engine::Node* collider) { return FindUp<BuildingView>(collider); }

// The node is switched before the signal goes out, so listeners find the new state. The signal is
// sent on every call, even when the value has not changed.
void BuildingView::SetBuildingActive(bool value) {
    SetActive(value);
    ActiveChangedCallback.Emit(*this, value);
}

void BuildingView::ActivateModelExclusive(const std::string& name) {
    // The rules may answer with another name than the one asked for, or with an empty one, which
    // hides every model. The single pass below turns the old look off and the new one on together.
    const std::string shown = _building.ShownModelName(name);
    for (BuildingModel* m : _models) m->SetModelActive(!shown.empty() && m->ModelName() == shown);
}

std::string BuildingView::ActiveModelName() const {
    for (BuildingModel* m : _models)
        if (m->IsModelActive()) return m->ModelName();
    return {};
}

// The name goes through the rules first and only their answer is compared with the views. The
// result is null when the rules know no model for it or no view carries the name.
BuildingModel* BuildingView::GetModel(const std::string& name) const {
    const BuildingModelData* data = _building.GetModel(name);
    for (BuildingModel* m : _models)
        if (data && m->ModelName() == data->ModelName) return m;
    return nullptr;
}

// Hidden models are switched too, so a look shown later already follows the setting.
void BuildingView::SetUpgradeIconsEnabled(bool value) {
    for (BuildingModel* m : _models) m->SetUpgradeIconEnabled(value);
}

// Animates the model the rules record as built and does not show anything itself: the building and
// its model must be active beforehand. Without a model only the puff plays.
engine::Tween BuildingView::AnimateBuild() {
    // An earlier build animation has to be settled before the scale is read below. A scale caught
    // halfway, say 0.4, would become the size the model grows to and keeps.
    _build.Kill(true);
    BuildingModel* model = GetModel(_building.BuiltModelName());
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { _housePoofParticle.Burst(16); });
    if (model) {
        engine::Node& transform = model->ModelTransform();
        const engine::Vec2 scale = transform.GetScale();
        // Set now rather than when the sequence starts, so the model is not seen at full size
        // first.
        transform.SetScale(0);
        seq.Append(
            engine::tween::Scale(transform, scale, BuildScaleDuration).Eased(engine::Ease::OutBack, BuildEaseMult));
    }
    _build = seq;
    // Sent once the growth is in the sequence, because the town joins its decorations to it and
    // takes their duration from its length.
    AnimateBuildCallback.Emit(*this, seq);
    return seq;
}

// A pulse to 1.2 times the size, down to 0.9 and back, 0.6 seconds in all. The resting size is
// read when the sequence is made, not when it plays, so an earlier pulse must be settled first.
// Without a built model the sequence is empty.
engine::Tween BuildingView::AnimateHighlight() {
    _highlight.Kill(true);
    BuildingModel* model = GetModel(_building.BuiltModelName());
    auto seq = engine::Sequence(*this);
    if (model) {
        engine::Node& transform = model->ModelTransform();
        const engine::Vec2 base = transform.GetScale();
        seq.Append(engine::tween::Scale(transform, base * 1.2f, 0.2f).Eased(engine::Ease::OutSine))
            .Append(engine::tween::Scale(transform, base * 0.9f, 0.25f).Eased(engine::Ease::InSine))
            .Append(engine::tween::Scale(transform, base, 0.15f).Eased(engine::Ease::OutSine));
    }
    _highlight = seq;
    return seq;
}

// ---- decorations ---------------------------------------------------------------

BuildingExtraProp::BuildingExtraProp(std::string name, const BuildingExtraPropTemplate& data, const Town& town)
    : Node(std::move(name), Foot(data.Place.X, TownRowLook::Y(data.Place.Row) - 30, {data.Size, data.Size})),
      _data(data),
      _town(town) {
    // The template entry and the town are held by reference, not copied, and are read again
    // whenever the requirements are checked.
    Decor(*this, "Look", engine::Sprite::Named(data.Sprite), engine::Fill());
    SetScale(TownRowLook::Scale(data.Place.Row));
}

bool BuildingExtraProp::IsBuildingReqsFulfilled() const { return _town.IsPropShown(_data); }

// A decoration without a list is affected by no building, so the town's handlers pass over it and
// only `Initialize` sets it.
bool BuildingExtraProp::IsAffectedByBuilding(const Building& building) const {
    const auto& reqs = _data.BuildingReqs;
    return std::find(reqs.begin(), reqs.end(), building.BuildingId()) != reqs.end();
}

engine::Tween BuildingExtraProp::AnimateShow(float duration) {
    _show.Kill(true);
    // From here the decoration counts as shown, and later build animations leave it alone.
    _awaitingShow = false;
    const engine::Vec2 scale = GetScale();
    SetScale(0);
    _show = engine::tween::Scale(*this, scale, duration);
    return _show;
}

// ---- town ----------------------------------------------------------------------

TownView::TownView(const TownTemplate& data)
    : Node("Town_" + data.TownId, Foot(0, 0, {1500, 1100})),
      _town(data),
      _farHill(Shape(*this, "FarHill", FarHill(data.Look.HillFar), Foot(-560, -40, {1000, 1000}))),
      _ground(Shape(*this, "Hill", theme::Flat(data.Look.Hill, 420), Foot(0, -1000, {2400, 1760}))),
      _fireworkSpawner(Add<TownFireworkSpawner>("Fireworks", Foot(0, 900, {10, 10}))),
      _backgroundTexture(engine::Sprite::Named(data.BackgroundTexture)),
      _rayTexture(engine::Sprite::Named(data.RayTexture)) {
    AddTag(TownTags::Town);
    // A finished town celebrates with a few rockets a volley, briskly.
    _fireworkSpawner.SpawnCountRange = {2, 3, 1};
    _fireworkSpawner.SpawnDelayRange = {1.2f, 2.f};
    // Rolling far hills behind the ground give the town its horizon.
    for (float x : {560.f, 0.f}) {
        // The middle hill sits lower than the one at the right, at -200 against -80.
        auto& hill =
            Shape(*this, "FarHill", FarHill(data.Look.HillFar), Foot(x, x == 0 ? -200.f : -80.f, {1100, 1100}));
        // The first far hill, the ground and the fireworks are already children 0, 1 and 2. Index
        // 1 slips each new hill in before the ground; left at the end, it would cover it.
        hill.SetSiblingIndex(1);
    }
    // Far rows first, so nearer things stand in front of them.
    struct Item {
        int row;
        int order;
        std::function<void()> make;
    };
    // Children are drawn in the order they are added, so nothing is created until all items are
    // known and sorted. Each `make` keeps a reference to its building or template entry, and a
    // copy of the place, which is local to the loop.
    std::vector<Item> items;
    int order = 0;
    for (Building& b : _town.Buildings()) {
        const LotPlace place = b.Template().Place;
        items.push_back({place.Row, order++, [this, &b, place] {
                             // The lot goes in before its building, which stands on the same foot
                             // and must cover it.
                             _lots.push_back(&Add<TownLotView>(b, place));
                             _buildingViews.push_back(&Add<BuildingView>(b, place));
                         }});
    }
    int propIndex = 0;
    for (const BuildingExtraPropTemplate& p : data.Props) {
        // The number in the node's name is the position in the template, not in the sorted order.
        const int index = propIndex++;
        items.push_back({p.Place.Row, order++, [this, &p, index] {
                             _props.push_back(&Add<BuildingExtraProp>("Prop_" + std::to_string(index), p, _town));
                         }});
    }
    // The sort is stable, so within a row the buildings stay ahead of the decorations. A building
    // on row 0, one on row 2 and a decoration on row 2 come out as building 2, decoration 2,
    // building 0. `_lots` and `_buildingViews` fill in this order too, not in the template's.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.row > b.row; });
    for (auto& item : items) item.make();
}

TownView* TownView::GetFromCollider(engine::Node* collider) { return FindUp<TownView>(collider); }

// May be called again at any time the state has changed as a whole. A lot and its building are
// opposites here: exactly one of the two is active.
void TownView::Initialize() {
    for (TownLotView* lot : _lots) {
        lot->SetLotActive(!lot->GetBuilding().IsBuilt());
        lot->SetNotifIconEnabled(false);
    }
    // Before the decorations listen, so setting the looks moves none of them.
    for (BuildingView* view : _buildingViews) {
        view->SetBuildingActive(view->GetBuilding().IsBuilt());
        view->ActivateModelExclusive(view->GetBuilding().BuiltModelName());
    }
    // Has to come after the buildings. On a repeated call the handlers are already connected and
    // may have marked decorations as waiting; this clears the mark and sets each one from the
    // rules.
    for (BuildingExtraProp* prop : _props) {
        prop->_awaitingShow = false;
        prop->SetPropActive(prop->IsBuildingReqsFulfilled());
    }
    // A town initialised again (after unlocking every town) listens once.
    if (_subscribed) return;
    _subscribed = true;
    for (BuildingView* view : _buildingViews) {
        view->ActiveChangedCallback.Connect(*this,
                                            [this](BuildingView& v, bool value) { OnBuildingActiveChanged(v, value); });
        view->AnimateBuildCallback.Connect(
            *this, [this](BuildingView& v, engine::Tween& seq) { OnBuildingAnimateBuild(v, seq); });
    }
}

void TownView::OnBuildingActiveChanged(BuildingView& view, bool value) {
    // Hiding a building changes no decoration.
    if (!value) return;
    for (BuildingExtraProp* prop : _props) {
        if (!prop->IsAffectedByBuilding(view.GetBuilding())) continue;
        const bool show = prop->IsBuildingReqsFulfilled();
        // A building is shown just before its build animation is made: the
        // decoration it completes waits to pop in with that animation.
        if (show && !prop->IsPropActive()) prop->_awaitingShow = true;
        // Shown at full size at once, even while waiting, so the decoration is there also when no
        // build animation follows.
        prop->SetPropActive(show);
    }
}

void TownView::OnBuildingAnimateBuild(BuildingView& view, engine::Tween& seq) {
    for (BuildingExtraProp* prop : _props) {
        // Passes over decorations already on show, those this building has no part in and those
        // still lacking another building. One marked as waiting is active but still goes through.
        if ((prop->IsPropActive() && !prop->_awaitingShow) || !prop->IsAffectedByBuilding(view.GetBuilding()) ||
            !prop->IsBuildingReqsFulfilled())
            continue;
        prop->SetPropActive(true);
        // Joined, so it runs beside the model's growth, and for as long as the sequence lasts:
        // about 0.8 seconds with the default `BuildScaleDuration`.
        seq.Join(prop->AnimateShow(seq.FullDuration()));
    }
}

bool TownView::HasLot(const TownLotView& lot) const {
    return std::find(_lots.begin(), _lots.end(), &lot) != _lots.end();
}

bool TownView::HasBuilding(const Building& building) const {
    const auto& all = _town.Buildings();
    // Compared by address, not by id: a copy of a building, or one with the same id in another
    // town, is not found. `GetTownLot` and `GetBuildingView` work the same way.
    return std::any_of(all.begin(), all.end(), [&](const Building& b) { return &b == &building; });
}

// Asks the rules, not the screen: a lot drops out as soon as its building is built, even if its
// node is still active, and a locked lot is included.
std::vector<TownLotView*> TownView::GetBuildableTownLots() const {
    std::vector<TownLotView*> out;
    for (TownLotView* lot : _lots)
        if (!lot->GetBuilding().IsBuilt()) out.push_back(lot);
    return out;
}

void TownView::SetUpgradeIconsEnabled(bool value) {
    for (BuildingView* view : _buildingViews) view->SetUpgradeIconsEnabled(value);
}

engine::Tween TownView::AnimateHighlightBuildings(std::function<void()> onHighlightStart) {
    auto seq = engine::Sequence(*this);
    float at = 0;
    // Runs in the town's own building order, not the drawing order. With the default delay three
    // buildings start at 0, 0.2 and 0.4 seconds, so their 0.6 second pulses overlap and the last
    // ends at 1.0. The callback and the delay count even for a building without a view.
    for (Building& b : _town.Buildings()) {
        BuildingView* view = GetBuildingView(b);
        if (view) seq.Insert(at, view->AnimateHighlight());
        if (onHighlightStart) seq.InsertCallback(at, onHighlightStart);
        at += PerBuildingHighlightDelay;
    }
    return seq;
}

engine::Tween TownView::AnimateBuild(Building& building) {
    BuildingView* view = GetBuildingView(building);
    // A building that is not this town's gives an empty sequence, so the caller always has a tween
    // to work with.
    if (!view) return engine::Sequence(*this);
    return view->AnimateBuild();
}

TownLotView* TownView::GetTownLot(const Building& building) const {
    for (TownLotView* lot : _lots)
        if (&lot->GetBuilding() == &building) return lot;
    return nullptr;
}

BuildingView* TownView::GetBuildingView(const Building& building) const {
    for (BuildingView* view : _buildingViews)
        if (&view->GetBuilding() == &building) return view;
    return nullptr;
}

}  // namespace game
