/*
 * Keeps a fixed pool of slot and person pairs and refills it for each lot or building instead of
 * creating nodes. A fill first places and sizes the balloon around its anchor, then decides pair
 * by pair whether the slot or the person is seen, mostly through opacity. Showing is a separate
 * step that pops the container's scale, so a fill belongs before AnimateShow, as in
 * ShowOverBuilding. Slot clicks leave as signals carrying the slot's index.
 */
#include "town/views/people/town_balloon.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "town/views/people/town_person.h"

namespace game {

namespace {

constexpr float BoxHeight = 446, SlotTop = 24;

engine::Layout L(engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 pos,
                 engine::Vec2 size) {
    return {anchorMin, anchorMax, pivot, pos, size};
}

// Below the anchor when it stands high on the screen, above it when low, so
// the balloon stays on screen; the arrow points back at the anchor.
TownBalloon::BalloonPlacementRef TopPlacement() {
    // The parts are listed as container, box, background, arrow. The container's top lies 10 below
    // the anchor and the box's top 40 below that. The arrow is a 64-unit square turned by 45
    // degrees and centred on the box's top edge, so its tip rises about 45 units, to roughly 5
    // below the anchor.
    return {{L({0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -10}, {0, BoxHeight + 60})},
            {L({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {700, BoxHeight})},
            {engine::Fill()},
            {L({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -40}, {64, 64}), 45}};
}

// The same figures mirrored upwards: pivots and anchors at the bottom, offsets positive.
TownBalloon::BalloonPlacementRef BotPlacement() {
    return {{L({0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, BoxHeight + 60})},
            {L({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {700, BoxHeight})},
            {engine::Fill()},
            {L({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 40}, {64, 64}), 45}};
}

void Copy(engine::Node& node, const TownBalloon::PartLayout& ref) {
    node.SetLayout(ref.layout);
    node.SetRotation(ref.rotation);
    node.SetScale(ref.scale);
}

}  // namespace

// The action button is created with the box, before the slots exist, and is moved to the end of
// the siblings once they are added.
TownBalloon::TownBalloon(std::string name)
    : Node(std::move(name), engine::Center({1080, 0})),
      _container(Add<engine::Node>("Container")),
      _arrow(_container.Add<ui::Image>("Arrow", theme::Panel)),
      _box(_container.Add<engine::Node>("Box")),
      _boxBackground(_box.Add<ui::Image>("BoxBackground", theme::Panel)),
      _actionButton(_box.Add<ui::Button>("BalloonBuild", theme::GoldButton, engine::Bottom(22, {300, 104}),
                                         L10NString("UI/town.build", "Build").LocalizedValue())) {
    TopPlacementRef = TopPlacement();
    BotPlacementRef = BotPlacement();
    _boxBackground.SetRaycastTarget(true);  // a tap on the balloon is not a tap on the town behind it
    _arrow.SetRaycastTarget(false);
    // Slots and persons are added in two loops, so every person comes after every slot among the
    // siblings and a placed person is drawn over its slot. Index i links the two lists everywhere
    // below.
    for (int i = 0; i < MaxSlots; ++i) {
        auto& slot = _box.Add<TownPersonSlot>("Slot_" + std::to_string(i), engine::Center({170, 286}));
        _slots.push_back(&slot);
    }
    for (int i = 0; i < MaxSlots; ++i) {
        auto& person = _box.Add<TownPerson>("SlotPerson_" + std::to_string(i),
                                            engine::Center({TownPerson::Width, TownPerson::Height}));
        person.ClearButton().SetName("SlotClear_" + std::to_string(i));
        // The index is captured by value, so a listener learns which slot to clear without knowing
        // the person.
        person.ClearButtonClickedCallback.Connect(*this, [this, i] { ClearSlotClickedCallback.Emit(i); });
        _persons.push_back(&person);
    }
    _actionButton.SetAsLastSibling();
    _actionButton.Clicked.Connect(*this, [this] { ActionCallback.Emit(); });
    RepositionAndResize(0, 0, 1);
    ImmediateHide();
}

// Emits on each call, even when the value has not changed.
void TownBalloon::SetIsShow(bool value) {
    _isShow = value;
    ShowStateChangedCallback.Emit(value);
}

// Completes a running pop instead of leaving it half done, then drops the handle so that the next
// sequence starts alone.
void TownBalloon::StopAnimation() {
    if (_showHideTween.IsValid()) _showHideTween.Complete();
    _showHideTween = {};
}

// The scale is set to 0 after StopAnimation, because completing an unfinished show ends at scale
// 1.
engine::Tween TownBalloon::AnimateShow() {
    SetIsShow(true);
    StopAnimation();
    SetBlocksTouches(true);
    SetInteractable(true);
    _container.SetScale(0);
    _showHideTween = engine::Sequence(*this);
    _showHideTween.Append(engine::tween::Scale(_container, 1, ShowDuration).Eased(engine::Ease::OutBack));
    return _showHideTween;
}

// Touches are switched off at once, not when the shrinking ends, so a closing balloon takes no
// more clicks.
engine::Tween TownBalloon::AnimateHide() {
    SetIsShow(false);
    StopAnimation();
    SetBlocksTouches(false);
    SetInteractable(false);
    _showHideTween = engine::Sequence(*this);
    _showHideTween.Append(engine::tween::Scale(_container, 0, HideDuration));
    return _showHideTween;
}

void TownBalloon::ImmediateHide() {
    SetIsShow(false);
    StopAnimation();
    SetBlocksTouches(false);
    SetInteractable(false);
    _container.SetScale(0);
}

// Maps anchorY from -960..960 to a height of 0..1: 240 gives 0.625, which is past the default
// PlacementPct of 0.5 and takes the top layout. The layouts are copied first because Copy
// overwrites whole layouts; the pivot, arrow and box adjustments that follow would otherwise be
// lost.
void TownBalloon::RepositionAndResize(float anchorX, float anchorY, int count) {
    _isTop = (960 + anchorY) / 1920 >= PlacementPct;
    const BalloonPlacementRef& ref = _isTop ? TopPlacementRef : BotPlacementRef;
    Copy(_container, ref.ContainerRef);
    Copy(_box, ref.BoxRef);
    Copy(_boxBackground, ref.BoxBackgroundRef);
    Copy(_arrow, ref.ArrowRef);
    SetPosition({0, anchorY});
    // The pop grows from the point over the anchor. The container spans the
    // balloon's width, so moving its pivot does not move it.
    _container.SetPivot({(anchorX + 540) / 1080, _container.GetPivot().y});
    _arrow.SetPosition({anchorX, _arrow.GetPosition().y});
    // A count of 0 uses the first width and a count beyond the list uses the last. The inner max
    // keeps the clamp's upper bound from becoming -1 when BoxWidths is empty.
    const int last = static_cast<int>(BoxWidths.size()) - 1;
    const int k = std::clamp(count - 1, 0, std::max(0, last));
    const float w = BoxWidths.empty() ? 300.f : BoxWidths[k];
    const float widest = BoxWidths.empty() ? w : BoxWidths.back();
    _box.SetSizeDelta({w, _box.GetSizeDelta().y});
    // The box follows the anchor but stays within the span of the widest box. For two slots, w =
    // 560 and half = (960 - 560) / 2 = 200, so an anchor at x = 300 puts the box at 200, spanning
    // -80 to 480, while the arrow stays at 300. BoxWidths must end with its largest value, or the
    // clamp's bounds would be reversed.
    const float half = (widest - w) / 2;
    _box.SetPosition({std::clamp(anchorX, -half, half), _box.GetPosition().y});
    LayOutSlots(count);
}

void TownBalloon::LayOutSlots(int count) {
    const int n = std::clamp(count, 1, MaxSlots);
    for (int i = 0; i < MaxSlots; ++i) {
        // Centres the row on the box: three slots stand at -200, 0 and 200. Unused slots are laid
        // out too, further to the right.
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * SlotPitch;
        _slots[i]->SetLayout(L({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -SlotTop}, {170, 286}));
        // A person pivots on its middle and a slot on its top edge, so half the person's height is
        // subtracted to line up their tops.
        _persons[i]->SetLayout(L({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -SlotTop - TownPerson::Height / 2},
                                 {TownPerson::Width, TownPerson::Height}));
    }
}

// The requirements decide how many pairs are used. The slots list may be shorter: a missing entry
// counts as empty, like a null or an empty record.
void TownBalloon::SetAsLotView(float anchorX, float anchorY, const std::vector<BuildingPersonReq>& reqs,
                               const std::vector<TownPersonRef>& slots, bool canClear, bool isBuildable) {
    const int n = std::min(static_cast<int>(reqs.size()), MaxSlots);
    RepositionAndResize(anchorX, anchorY, n);
    for (int i = 0; i < MaxSlots; ++i) {
        const bool used = i < n;
        _slots[i]->SetActive(used);
        _persons[i]->SetActive(used);
        if (!used) continue;
        TownPersonSlot& slot = *_slots[i];
        // Pairs are reused, so traces of the previous fill, such as a slot made transparent by
        // UpdateSlotPutView, are undone before the record is applied.
        slot.SetCanvasGroupAlpha(1);
        slot.SetCanvasGrupBlockRaycast(true);
        slot.UnhighlightSlot();
        slot.SetLabelText(reqs[i].LabelL10N().LocalizedValue());
        const TownPersonRef record = i < static_cast<int>(slots.size()) ? slots[i] : nullptr;
        if (!record || record->IsEmpty())
            EmptyPersonAndShowSlot(i);
        else
            UpdateSlotPutView(i, *record, canClear);
    }
    SetButtonActive(true);
    SetButtonInteractable(isBuildable);
}

engine::Vec2 TownBalloon::AnchorOver(engine::Vec2 world) const {
    engine::Node* parent = GetParent();
    if (!parent) return {};
    return parent->WorldToLocal(world) - parent->GetLocalRect().Center();
}

engine::Tween TownBalloon::ShowOverBuilding(const engine::Node& buildingView, const std::vector<TownPersonRef>& slots) {
    const engine::Vec2 anchor = AnchorOver(buildingView.LocalToWorld({0, buildingView.GetSize().y * 0.5f}));
    SetAsBuildingView(anchor.x, anchor.y, slots);
    return AnimateShow();
}

// The records decide the count here. Residents are drawn with canClear false, so no clear button
// is offered.
void TownBalloon::SetAsBuildingView(float anchorX, float anchorY, const std::vector<TownPersonRef>& slots) {
    const int n = std::min(static_cast<int>(slots.size()), MaxSlots);
    RepositionAndResize(anchorX, anchorY, n);
    for (int i = 0; i < MaxSlots; ++i) {
        _persons[i]->SetActive(i < n);
        if (i >= n) continue;
        if (!slots[i] || slots[i]->IsEmpty()) {
            _persons[i]->SetCanvasGroupAlpha(0);
            _persons[i]->SetCanvasGroupClickable(false);
            _slots[i]->SetCanvasGroupAlpha(1);
        } else {
            UpdateSlotPutView(i, *slots[i], false);
        }
    }
    // A finished building's balloon names no requirement.
    for (TownPersonSlot* slot : _slots) slot->SetLabelText("");
    SetButtonActive(false);
}

// Hides the person by opacity and leaves the node active. Unlike ClearSlotView it does not touch
// the slot's highlight or raycast flag.
void TownBalloon::EmptyPersonAndShowSlot(int index) {
    if (index < 0 || index >= MaxSlots) return;
    _persons[index]->SetCanvasGroupAlpha(0);
    _persons[index]->SetCanvasGroupClickable(false);
    _slots[index]->SetCanvasGroupAlpha(1);
}

// Person and slot swap roles: the slot turns transparent and stops blocking raycasts, leaving
// touches to the person.
void TownBalloon::UpdateSlotPutView(int index, const TownPersonData& record, bool canClear) {
    if (index < 0 || index >= MaxSlots) return;
    TownPerson& person = *_persons[index];
    person.SetCanvasGroupAlpha(1);
    person.SetCanvasGroupClickable(true);
    person.SetFromData(record);
    person.SetClearButtonActive(canClear);
    TownPersonSlot& slot = *_slots[index];
    slot.SetCanvasGroupAlpha(0);
    slot.SetCanvasGrupBlockRaycast(false);
    slot.UnhighlightSlot();
}

// A preview during a drag: the person is drawn but not clickable, and its highlighted slot stays
// visible behind it.
void TownBalloon::UpdateSlotDragView(int index, const TownPersonData& record) {
    if (index < 0 || index >= MaxSlots) return;
    TownPerson& person = *_persons[index];
    person.SetCanvasGroupAlpha(1);
    person.SetCanvasGroupClickable(false);
    person.SetFromData(record);
    person.SetClearButtonActive(false);
    _slots[index]->SetCanvasGroupAlpha(1);
    _slots[index]->HiglightSlot();
}

// Undoes both the put view and the drag view, making the slot a raycast target again.
void TownBalloon::ClearSlotView(int index) {
    if (index < 0 || index >= MaxSlots) return;
    _persons[index]->SetCanvasGroupAlpha(0);
    _persons[index]->SetCanvasGroupClickable(false);
    TownPersonSlot& slot = *_slots[index];
    slot.SetCanvasGroupAlpha(1);
    slot.SetCanvasGrupBlockRaycast(true);
    slot.UnhighlightSlot();
}

// Compares addresses, so a slot belonging to another balloon gives -1.
int TownBalloon::GetSlotIndex(const TownPersonSlot& slot) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i] == &slot) return static_cast<int>(i);
    return -1;
}

void TownBalloon::SetButtonActive(bool value) { _actionButton.SetActive(value); }

void TownBalloon::SetButtonInteractable(bool value) {
    _buttonInteractable = value;
    _actionButton.SetInteractable(value);
}

}  // namespace game
