#pragma once
// The person card as a model: who the person is (portrait, gender,
// occupation, name) on top of the card rules. Its view (slot_card_view)
// draws it; the dressing operations here only record what the view shows.
#include <optional>
#include <string>

#include "board/portrait_data.h"
#include "board/slot.h"
#include "engine/json.h"
#include "engine/math.h"

namespace board {

/// A person card. The portrait model in force decides the card's gender and
/// occupation; opening applies the opened model when the data gives one.
class SlotCard : public Slot {
public:
    SlotCard() = default;

    /// Takes id, data text, fixed names and both portrait models of a record.
    /// Portrait texts are resolved through `repo` (a configuration name or a model).
    void SetSlotCardDataVars(const SlotCardData& data, const PortraitRepo* repo);
    SlotCardData ToData() const;

    virtual void SetPersonName(const std::string& name) { _personName = name; }
    const std::string& GetPersonName() const { return _personName; }
    const std::string& FixedClosedName() const { return _fixedClosedName; }
    const std::string& FixedOpenedName() const { return _fixedOpenedName; }

    /// The portrait shown now; nothing for a card without a person.
    const std::optional<PortraitModel>& PersonPortrait() const { return _portrait; }
    const std::optional<PortraitModel>& OpenedPortraitModel() const { return _openedPortraitModel; }
    /// Applies a model to the portrait; a missing model is logged and ignored.
    virtual void ApplyPortraitModel(const std::optional<PortraitModel>& model);
    Gender PersonGender() const { return _portrait ? _portrait->PersonGender : Gender::None; }
    Occupation PersonOccupation() const { return _portrait ? _portrait->PersonOccupation : Occupation::None; }
    /// The sprite of the full-body part shown, or empty.
    std::string FullBodySprite() const;

    /// Who the card shows, as the level's progress record keeps it:
    /// {"name", "portrait", "opened_portrait"}, the models only when present.
    engine::Json PersonToJSON() const;
    /// Gives the card back a person saved by `PersonToJSON`. A saved face of
    /// another portrait kind than the card's (the level's file changed since)
    /// is left out with its name, so that gender and occupation stay the ones
    /// the card's data was written for. False when nothing was taken.
    bool RestorePerson(const engine::Json& person);

    // ---- dressing by the card level (views draw these) ----------------------------
    virtual void SetJailBarImagesEnabled(bool enabled) { _jailBarsEnabled = enabled; }
    virtual void SetOpenedBorderColor(engine::Color color) { _openedBorderColor = color; }
    virtual void SetJobPatternActive(bool active) { _jobPatternActive = active; }
    /// The liar look: text colours, decorations, outline and pattern colour.
    virtual void SetLiarLook(bool isLiar) { _liarLook = isLiar; }
    virtual void UpdateInfoIcons() {}
    /// The running quest's time bar, or null for a card that draws none (the
    /// quest effects hide it while they play).
    virtual engine::Node* QuestTimerGO() { return nullptr; }
    bool JailBarsEnabled() const { return _jailBarsEnabled; }
    engine::Color OpenedBorderColor() const { return _openedBorderColor; }
    bool JobPatternActive() const { return _jobPatternActive; }
    bool HasLiarLook() const { return _liarLook; }

protected:
    void InternalSetStateTo(SlotState state) override;
    engine::Tween InternalAnimateChangeState(SlotState from, SlotState to) override;
    /// The opened look's model changes (opened portrait, fixed opened name).
    void ApplyOpenedPerson();

private:
    std::string _personName;
    std::string _fixedClosedName, _fixedOpenedName;
    std::string _closedPortraitText, _openedPortraitText;
    std::optional<PortraitModel> _portrait;
    std::optional<PortraitModel> _openedPortraitModel;
    bool _jailBarsEnabled = true;
    engine::Color _openedBorderColor{0.15f, 0.15f, 0.15f, 1};
    bool _jobPatternActive = false;
    bool _liarLook = false;
};

}  // namespace board
