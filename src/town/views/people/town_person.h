#pragma once
// The town's person views: the card that shows one townsperson (in the bar,
// in a balloon slot, flying), the slot of a building requirement a card is
// dropped on, and the add-person button with the birth cost. They hold no
// rules: the town content decides what a drop or a tap means.
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "town/objects/town_personal_data.h"
#include "town/objects/town_template.h"

namespace game {

/// Tags the person dragger looks for under the finger.
namespace TownPersonTags {
constexpr const char* Person = "Person";
constexpr const char* PersonSlot = "PersonSlot";
}  // namespace TownPersonTags

/// One townsperson on a card. The card keeps the whole record it was given,
/// so `ToData` hands back the saved names as they were (the picture shown is
/// a look, not the record's portrait name). `ClearButtonClickedCallback`
/// fires from the clear button of a placed person.
class TownPerson : public engine::Node {
public:
    static constexpr float Width = 170, Height = 230;
    TownPerson(std::string name, const engine::Layout& layout);

    void SetFromData(const TownPersonData& data);
    /// The record: id, portrait name, name, look, gender and occupation; no requirement label.
    TownPersonData ToData() const;
    bool IsReqValid(const BuildingPersonReq& req) const;
    /// The card on `hit` or on one of its nine nearest ancestors; null otherwise.
    static TownPerson* GetFromRaycastResult(engine::Node* hit);

    std::string ID() const { return _data.ID(); }
    board::Gender Gender() const { return _data.Gender(); }
    board::Occupation Occupation() const { return _data.Occupation(); }
    const std::string& PortraitSpriteName() const { return _data.PortraitSprite; }

    void SetCanvasGroupAlpha(float alpha) { SetOpacity(alpha); }
    /// Interactable and catching touches together.
    void SetCanvasGroupClickable(bool value);
    void SetCanvasGroupInteractable(bool value) { SetInteractable(value); }
    void SetCanvasGroupBlockRaycast(bool value);
    void SetBackgroundColor(engine::Color color);
    void SetPortraitSprite(const std::string& sprite);
    void SetPersonName(const std::string& name);
    void SetClearButtonActive(bool value);
    void SetAnchorPos(engine::Vec2 pos) { SetPosition(pos); }
    void DestroyPerson() { Destroy(); }
    ui::Button& ClearButton() { return _clearButton; }
    /// Set while a flight stands in for this card (a birth, a return from a
    /// slot): such a card cannot be picked up until it has landed.
    void SetInFlight(bool value) { _inFlight = value; }
    bool IsInFlight() const { return _inFlight; }

    engine::Signal<> ClearButtonClickedCallback;

private:
    TownPersonData _data;
    bool _inFlight = false;
    ui::Image& _backgroundImage;
    ui::Image& _portraitImage;
    ui::Image& _propImage;
    ui::Label& _nameText;
    ui::Button& _clearButton;
};

/// Makes a card for the record under `parent` (the views' side of the
/// person factory, which makes only records).
TownPerson& CreatePersonCard(engine::Node& parent, const TownPersonData& data, std::string name = "TownPerson");

/// One requirement place in a lot balloon: a dashed well with the
/// requirement's label under it. Highlighted while a dragged card is over it.
class TownPersonSlot : public engine::Node {
public:
    static constexpr float HighlightScale = 1.15f;
    TownPersonSlot(std::string name, const engine::Layout& layout);

    void SetCanvasGroupAlpha(float alpha) { SetOpacity(alpha); }
    /// Whether the slot catches the dragged card (off while a person sits in it).
    void SetCanvasGrupBlockRaycast(bool value);
    void SetLabelText(const std::string& text);
    const std::string& LabelText() const;
    void HiglightSlot();
    void UnhighlightSlot();
    bool IsHighlighted() const { return _highlighted; }
    /// The label's sideways shake, played when a dropped person does not fit.
    engine::Tween AnimateLabelShake();
    static TownPersonSlot* GetFromRaycastResult(engine::Node* hit);

private:
    ui::Image& _slotImage;
    ui::Image& _spinner;
    ui::Label& _labelText;
    engine::Tween _spin, _shake;
    engine::Vec2 _labelHome;
    bool _highlighted = false;
};

/// The button that starts a birth: a hammer and the birth cost, pulsing
/// while the hammers cover it.
class AddPersonButton : public engine::Node {
public:
    AddPersonButton(std::string name, const engine::Layout& layout);
    void SetCostText(int cost);
    const std::string& CostText() const;
    /// The coin beside the cost, when births are paid in another currency than hammers.
    void SetCurrencySprite(const engine::Sprite& sprite);
    void StartScaleTween();
    void StopScaleTween();
    bool IsPulsing() const { return _pulse.IsValid(); }
    void SetInteractable(bool value);
    void ImmediateFade(float alpha) { SetOpacity(alpha); }
    engine::Tween AnimateFade(float alpha, float duration);
    ui::Button& GetButton() { return _button; }

    engine::Signal<> ClickedCallback;

private:
    ui::Button& _button;
    ui::Label& _costText;
    engine::Tween _pulse, _fade;
};

}  // namespace game
