#pragma once
// The speech-bubble panel over a lot or a building: the requirement slots of
// an unbuilt building with the persons placed in them and the build button,
// or the persons living in a finished building. It places itself over its
// anchor, picks a layout above or below it, sizes its box to the slots and
// pops in and out. It reports clicks and never changes saved data.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "town/objects/town_personal_data.h"
#include "town/objects/town_template.h"

namespace game {

class TownPerson;
class TownPersonSlot;

/// Anchors are canvas units from the centre of the 1080 x 1920 reference
/// canvas, x to the right and y up. Nodes: "Slot_<n>" and "SlotPerson_<n>"
/// under the balloon, its build button "BalloonBuild".
class TownBalloon : public engine::Node {
public:
    static constexpr int MaxSlots = 4;
    static constexpr float SlotPitch = 200;

    /// The layout of one balloon part, copied whole (position, size, anchors,
    /// pivot, rotation, scale).
    struct PartLayout {
        engine::Layout layout;
        float rotation = 0;
        engine::Vec2 scale{1, 1};
    };
    struct BalloonPlacementRef {
        PartLayout ContainerRef, BoxRef, BoxBackgroundRef, ArrowRef;
    };

    explicit TownBalloon(std::string name);

    BalloonPlacementRef TopPlacementRef, BotPlacementRef;
    float PlacementPct = 0.5f;
    std::vector<float> BoxWidths{360, 560, 760, 960};
    float ShowDuration = 0.25f, HideDuration = 0.15f;

    engine::Tween AnimateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();
    void SetIsShow(bool value);
    bool IsShow() const { return _isShow; }

    void SetAsLotView(float anchorX, float anchorY, const std::vector<BuildingPersonReq>& reqs,
                      const std::vector<TownPersonRef>& slots, bool canClear, bool isBuildable);
    void SetAsBuildingView(float anchorX, float anchorY, const std::vector<TownPersonRef>& slots);
    /// The anchor of a world point: where it stands in the balloon's parent,
    /// from the parent's middle (zero while the balloon has no parent).
    engine::Vec2 AnchorOver(engine::Vec2 world) const;
    /// Shows who lives in the building, over the top middle of its view.
    engine::Tween ShowOverBuilding(const engine::Node& buildingView, const std::vector<TownPersonRef>& slots);
    void EmptyPersonAndShowSlot(int index);
    void UpdateSlotPutView(int index, const TownPersonData& record, bool canClear);
    void UpdateSlotDragView(int index, const TownPersonData& record);
    void ClearSlotView(int index);
    int GetSlotIndex(const TownPersonSlot& slot) const;
    void SetButtonActive(bool value);
    void SetButtonInteractable(bool value);
    bool IsButtonInteractable() const { return _buttonInteractable; }

    ui::Button& ActionButton() { return _actionButton; }
    const std::vector<TownPersonSlot*>& Slots() const { return _slots; }
    const std::vector<TownPerson*>& Persons() const { return _persons; }
    /// Whether the top layout was taken by the latest fill.
    bool IsTopPlacement() const { return _isTop; }
    engine::Node& Container() { return _container; }
    engine::Node& Box() { return _box; }

    engine::Signal<bool> ShowStateChangedCallback;
    engine::Signal<int> ClearSlotClickedCallback;
    engine::Signal<> ActionCallback;

private:
    void RepositionAndResize(float anchorX, float anchorY, int count);
    void LayOutSlots(int count);
    void StopAnimation();

    engine::Node& _container;
    ui::Image& _arrow;  // under the box, so only its point shows
    engine::Node& _box;
    ui::Image& _boxBackground;
    ui::Button& _actionButton;
    std::vector<TownPersonSlot*> _slots;
    std::vector<TownPerson*> _persons;
    engine::Tween _showHideTween;
    bool _isShow = false, _isTop = false, _buttonInteractable = false;
};

}  // namespace game
