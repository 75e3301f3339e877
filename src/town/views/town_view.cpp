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

constexpr float LotWidth = 300, LotHeight = 96, BuildingSize = 250;

// The dust a new building rises from.
ui::Particles::Settings Poof() {
    ui::Particles::Settings s;
    s.sprite = engine::Sprite::Emoji("\u2601\uFE0F");
    s.lifetime = 0.7f;
    s.speed = {160, 420};
    s.spreadDegrees = 160;
    s.size = {60, 110};
    s.gravity = -80;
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
      _notif(Shape(*this, "Notif", theme::BadgeDot, Foot(80, 130, {56, 56}))),
      _descRef(Add<engine::Node>("DescRef", Foot(0, LotHeight + 150, {1, 1}))) {
    AddTag(TownTags::TownLot);
    SetScale(TownRowLook::Scale(place.Row));
    Decor(_enabledGO, "Sign", engine::Sprite::Emoji("\U0001F6A7"), Foot(-95, 44, {90, 90}));
    ui::ShapeStyle ring = theme::Flat(theme::White, 60);
    ring.circle = true;
    ring.stroke = theme::TownLotLip;
    ring.strokeWidth = 6;
    Shape(_buildIcon, "Ring", ring, engine::Fill());
    Decor(_buildIcon, "Hammer", engine::Sprite::Emoji("\U0001F528"), engine::Fill(20));
    Decor(_disabledGO, "Lock", engine::Sprite::Emoji("\U0001F512"), Foot(0, 40, {110, 110}));
    _notif.Add<ui::Label>("Mark", theme::BarNumber, engine::Fill(), "!").SetFontSize(40);
    _disabledGO.SetActive(false);
    _notif.SetActive(false);
}

void TownLotView::SetLotEnabled(bool value) {
    _enableTween.Kill();
    _enabled = value;
    _ground.SetShape(value ? Plate(theme::TownLot, theme::TownLotLip)
                           : Plate(theme::TownLotLocked, theme::TownLotLockedLip));
    _enabledGO.SetActive(value);
    _disabledGO.SetActive(!value);
}

engine::Tween TownLotView::AnimateLotEnabled(bool value) {
    const bool was = IsLotEnabled();
    SetLotEnabled(value);
    auto seq = engine::Sequence(*this);
    if (!was && value) {
        const engine::Vec2 base = GetScale();
        seq.Append(engine::tween::Scale(*this, {base.x * 1.05f, base.y * 1.5f}, 0.25f).Eased(engine::Ease::OutSine))
            .Append(engine::tween::Scale(*this, base, 0.2f).Eased(engine::Ease::InSine));
    }
    _enableTween = seq;
    return seq;
}

void TownLotView::SetNotifIconEnabled(bool value) { _notif.SetActive(value); }
bool TownLotView::IsNotifIconEnabled() const { return _notif.IsActiveSelf(); }

// ---- building ------------------------------------------------------------------

BuildingView::BuildingView(Building& building, const LotPlace& place)
    : Node("Building_" + building.BuildingId(),
           Foot(place.X, TownRowLook::Y(place.Row) - 40, {BuildingSize + 60, BuildingSize + 80})),
      _building(building),
      _housePoofParticle(Add<ui::Particles>("Poof", Poof(), Foot(0, 40, {10, 10}))) {
    AddTag(TownTags::Building);
    SetScale(TownRowLook::Scale(place.Row));
    const std::vector<BuildingModelData>& models = building.Models();
    const int best = models.empty() ? 0 : std::max_element(models.begin(), models.end(), [](auto& a, auto& b) {
                                              return a.TownRating < b.TownRating;
                                          })->TownRating;
    for (const BuildingModelData& m : models) {
        auto& model = Add<engine::Node>("Model_" + m.ModelName, engine::Fill());
        // The plate tells the rating at a glance: gold for the exclusive look,
        // a finer stone with a pennant for the better ones.
        const bool fine = !m.IsExclusive && m.TownRating > 0 && m.TownRating >= best - 1;
        ui::ShapeStyle plate = m.IsExclusive ? Plate(theme::Gold, theme::GoldLip)
                               : fine        ? Plate(theme::TownPlateFine, theme::TownPlateFineLip)
                                             : Plate(theme::TownPlate, theme::TownPlateLip);
        Shape(model, "Shadow", theme::Flat(theme::TownShadow, 50), Foot(0, -6, {BuildingSize + 40, 70}));
        Shape(model, "Plate", plate, Foot(0, 0, {BuildingSize + 10, 64}));
        Decor(model, "Look", engine::Sprite::Named(m.IconSprite), Foot(0, 36, {BuildingSize, BuildingSize}));
        if (fine) Decor(model, "Pennant", engine::Sprite::Emoji("\U0001F6A9"), Foot(110, 200, {70, 70}));
        if (m.IsExclusive) {
            Decor(model, "Crown", engine::Sprite::Emoji("\U0001F451"), Foot(115, 190, {80, 80}));
            Decor(model, "SparkleLeft", engine::Sprite::Emoji("\u2728"), Foot(-125, 150, {70, 70}));
            Decor(model, "SparkleRight", engine::Sprite::Emoji("\u2728"), Foot(125, 90, {60, 60}));
        }
        model.SetActive(false);
        _models.push_back(&model);
    }
}

void BuildingView::ActivateModelExclusive(const std::string& name) {
    const std::string shown = _building.ShownModelName(name);
    for (engine::Node* m : _models) m->SetActive(!shown.empty() && m->GetName() == "Model_" + shown);
}

std::string BuildingView::ActiveModelName() const {
    for (engine::Node* m : _models)
        if (m->IsActiveSelf()) return m->GetName().substr(6);
    return {};
}

engine::Tween BuildingView::AnimateBuild() {
    _build.Kill(true);
    const std::string shown = "Model_" + _building.ShownModelName(_building.BuiltModelName());
    engine::Node* model = nullptr;
    for (engine::Node* m : _models)
        if (m->GetName() == shown) model = m;
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { _housePoofParticle.Burst(16); });
    if (model) {
        const engine::Vec2 scale = model->GetScale();
        model->SetScale(0);
        seq.Append(engine::tween::Scale(*model, scale, BuildScaleDuration).Eased(engine::Ease::OutBack, BuildEaseMult));
    }
    _build = seq;
    return seq;
}

engine::Tween BuildingView::AnimateHighlight() {
    _highlight.Kill();
    const engine::Vec2 base = GetScale();
    _highlight = engine::Sequence(*this)
                     .Append(engine::tween::Scale(*this, base * 1.2f, 0.2f).Eased(engine::Ease::OutSine))
                     .Append(engine::tween::Scale(*this, base * 0.9f, 0.25f).Eased(engine::Ease::InSine))
                     .Append(engine::tween::Scale(*this, base, 0.15f).Eased(engine::Ease::OutSine));
    return _highlight;
}

// ---- town ----------------------------------------------------------------------

TownView::TownView(const TownTemplate& data)
    : Node("Town_" + data.TownId, Foot(0, 0, {1500, 1100})),
      _town(data),
      _farHill(Shape(*this, "FarHill", FarHill(data.Look.HillFar), Foot(-560, -40, {1000, 1000}))),
      _ground(Shape(*this, "Hill", theme::Flat(data.Look.Hill, 420), Foot(0, -1000, {2400, 1760}))),
      _fireworkSpawner(Add<TownFireworkSpawner>("Fireworks", Foot(0, 900, {10, 10}))) {
    AddTag(TownTags::Town);
    // A finished town celebrates with a few rockets a volley, briskly.
    _fireworkSpawner.SpawnCountRange = {2, 3, 1};
    _fireworkSpawner.SpawnDelayRange = {1.2f, 2.f};
    // Rolling far hills behind the ground give the town its horizon.
    for (float x : {560.f, 0.f}) {
        auto& hill =
            Shape(*this, "FarHill", FarHill(data.Look.HillFar), Foot(x, x == 0 ? -200.f : -80.f, {1100, 1100}));
        hill.SetSiblingIndex(1);
    }
    // Far rows first, so nearer things stand in front of them.
    struct Item {
        int row;
        int order;
        std::function<void()> make;
    };
    std::vector<Item> items;
    int order = 0;
    for (Building& b : _town.Buildings()) {
        const LotPlace place = b.Template().Place;
        items.push_back({place.Row, order++, [this, &b, place] {
                             _lots.push_back(&Add<TownLotView>(b, place));
                             _buildingViews.push_back(&Add<BuildingView>(b, place));
                         }});
    }
    int propIndex = 0;
    for (const BuildingExtraPropTemplate& p : data.Props) {
        const int index = propIndex++;
        items.push_back({p.Place.Row, order++, [this, &p, index] {
                             const float s = TownRowLook::Scale(p.Place.Row);
                             auto& prop = Decor(*this, "Prop_" + std::to_string(index), engine::Sprite::Named(p.Sprite),
                                                Foot(p.Place.X, TownRowLook::Y(p.Place.Row) - 30, {p.Size, p.Size}));
                             prop.SetScale(s);
                             _props.emplace_back(&p, &prop);
                         }});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.row > b.row; });
    for (auto& item : items) item.make();
}

void TownView::Initialize() {
    for (TownLotView* lot : _lots) {
        lot->SetLotActive(!lot->GetBuilding().IsBuilt());
        lot->SetNotifIconEnabled(false);
    }
    for (BuildingView* view : _buildingViews) {
        view->SetBuildingActive(view->GetBuilding().IsBuilt());
        view->ActivateModelExclusive(view->GetBuilding().BuiltModelName());
    }
    for (auto& [prop, node] : _props) node->SetActive(_town.IsPropShown(*prop));
}

engine::Tween TownView::AnimateHighlightBuildings(std::function<void()> onHighlightStart) {
    auto seq = engine::Sequence(*this);
    float at = 0;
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
    if (!view) return engine::Sequence(*this);
    engine::Tween seq = view->AnimateBuild();
    // A decoration waiting for this building shows with it, over the same time.
    const float duration = view->BuildScaleDuration;
    for (auto& [prop, node] : _props) {
        const auto& reqs = prop->BuildingReqs;
        if (node->IsActiveSelf() || std::find(reqs.begin(), reqs.end(), building.BuildingId()) == reqs.end() ||
            !_town.IsPropShown(*prop))
            continue;
        node->SetActive(true);
        const engine::Vec2 scale = node->GetScale();
        node->SetScale(0);
        seq.Join(engine::tween::Scale(*node, scale, duration));
    }
    return seq;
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
