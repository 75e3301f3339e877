#pragma once
// A witness card under the board: a person who is not on it, with a price
// while closed (coins or an advert) and a clue about one board card once bought.
#include "board/views/portrait_view.h"
#include "board/witness_cards.h"
#include "engine/ui/label.h"

namespace board {

class WitnessCardView : public WitnessCard {
public:
    explicit WitnessCardView(engine::Vec2 size = {240, 270});
    engine::Vec2 GetSlotSize() const override { return _size; }
    void SetClueText(const std::string& text) override;
    void SetPersonName(const std::string& name) override;
    void SetCostView(const game::GameItem& price) override;
    void SetPayViewEnabled(bool enabled) override;
    void ApplyPortraitModel(const PortraitModel& model) override;
    engine::Tween AnimatePressActive() override { return engine::tween::Scale(_card, 0.95f, 0.1f); }
    engine::Tween AnimatePressAbort() override { return engine::tween::Scale(_card, 1.f, 0.1f); }
    const ui::Label& ClueLabel() const { return _clue; }

protected:
    void InternalSetStateTo(SlotState state) override;
    engine::Tween InternalAnimateChangeState(SlotState from, SlotState to) override;

private:
    void ApplyLook(bool opened);
    engine::Vec2 _size;
    engine::Node& _card;
    ui::Image& _face;
    PortraitView& _portrait;
    ui::Image& _clueBox;
    ui::Label& _clue;
    ui::Image& _stamp;
    ui::Image& _namePlate;
    ui::Label& _name;
    ui::Image& _costPill;
    ui::Label& _cost;
    ui::Image& _witnessMark;
};

/// The bomb cell: a back with a question mark; opened, a note for an
/// innocent or a bomb for a criminal; a flag for the marked look.
class SlotCardBomb : public Slot {
public:
    explicit SlotCardBomb(engine::Vec2 size = {240, 270});
    engine::Vec2 GetSlotSize() const override { return _size; }
    void SetGridLabelText(const std::string& text) override;
    void SetClueText(const std::string& text) override;
    engine::Tween AnimatePressActive() override;
    engine::Tween AnimatePressAbort() override;

protected:
    void InternalSetStateTo(SlotState state) override;
    engine::Tween InternalAnimateChangeState(SlotState from, SlotState to) override;

private:
    void ApplyOpened(bool cleared);
    void ApplyMarked();
    engine::Vec2 _size;
    engine::Node& _card;
    ui::Image& _face;
    ui::Image& _back;
    ui::Image& _question;
    ui::Image& _flag;
    ui::Image& _frontNote;
    ui::Image& _frontBomb;
    ui::Label& _clue;
    ui::Image& _stamp;
    ui::Label& _gridLabel;
    engine::Tween _pressTween;
};

}  // namespace board
