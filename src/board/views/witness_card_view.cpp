/*
 * Draws two kinds of board cell, a witness card with a price and a bomb cell that can be flagged,
 * as trees of images and labels under one `_card` node. Each view turns a `SlotState` into a
 * picture in two ways: `InternalSetStateTo` applies it at once, and `InternalAnimateChangeState`
 * returns a tween towards it. Both ways share the same `Apply...` helpers or end values, so a cell
 * looks the same whether it was restored or animated. Flips and press tweens act on `_card`, which
 * is why the helpers put its scale back to 1.
 */
#include "board/views/witness_card_view.h"

#include "board/views/card_flip.h"
#include "engine/text.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {

// Hands back the node it was given, so a child can be added and made transparent to touches inside
// an initializer list. A press on such a decoration can then reach `_face` beneath it.
template <class T>
T& Deco(T& node) {
    node.SetRaycastTarget(false);
    return node;
}

}  // namespace

// Members initialise in the order the class declares them, so `_card`, `_clueBox`, `_namePlate`
// and `_costPill` must be declared ahead of the children added to them here.
WitnessCardView::WitnessCardView(engine::Vec2 size)
    : _size(size),
      _card(Add<engine::Node>("Card", engine::Fill())),
      _face(_card.Add<ui::Image>("Face", theme::Flat(theme::Steel, theme::CardRadius + 4), engine::Fill())),
      _portrait(_card.Add<PortraitView>("Portrait", engine::Fill(theme::CardBorderWidth))),
      _clueBox(Deco(_card.Add<ui::Image>("ClueBox", theme::Flat(theme::CardClue, 10), engine::Fill(8, 102, 8, 8)))),
      _clue(_clueBox.Add<ui::Label>("Clue", theme::Clue, engine::Fill(8, 6, 8, 6))),
      _stamp(Deco(
          _card.Add<ui::Image>("ClearStamp", engine::Sprite::Named("emoji:✅"), engine::BottomRight({6, 6}, {46, 46})))),
      _namePlate(Deco(_card.Add<ui::Image>("NamePlate", theme::Flat(theme::CardNamePlate, 10),
                                           engine::BottomStrip(theme::CardBorderWidth, 58, theme::CardBorderWidth)))),
      _name(_namePlate.Add<ui::Label>("Name", theme::Sized(theme::CardName, 32), engine::Fill(8, 2, 8, 2))),
      _costPill(Deco(_card.Add<ui::Image>("Cost", theme::Flat(theme::NightDeep, 24), engine::Top(10, {150, 52})))),
      _cost(_costPill.Add<ui::Label>("CostText", theme::Sized(theme::Number, 30), engine::Fill(6, 0, 6, 0))),
      _witnessMark(Deco(_card.Add<ui::Image>("WitnessMark", engine::Sprite::Named("emoji:👁️"),
                                             engine::TopLeft({8, 8}, {44, 44})))) {
    SetSizeDelta(size);
    _face.SetTouchable(true);
    _stamp.SetScale(0);
    ApplyLook(false);
}

void WitnessCardView::SetClueText(const std::string& text) {
    Slot::SetClueText(text);
    _clue.SetText(text);
}

// The base class gets the name as given; only the label gets the escaped form, so characters in a
// name are not read as markup.
void WitnessCardView::SetPersonName(const std::string& name) {
    WitnessCard::SetPersonName(name);
    _name.SetText(engine::text::Escape(name));
}

void WitnessCardView::ApplyPortraitModel(const PortraitModel& model) {
    WitnessCard::ApplyPortraitModel(model);
    _portrait.ApplyModel(model);
}

// An `Ads` price shows the word for free and ignores `IntValue`; any other type shows the
// formatted number behind a coin.
void WitnessCardView::SetCostView(const game::GameItem& price) {
    _cost.SetText(price.ItemType == game::GameItemType::Ads
                      ? "🎬 " + game::L10NString("UI/common.free", "Free").LocalizedValue()
                      : "🪙 " + game::IntExtension::FormatNumber(price.IntValue));
}

// `ApplyLook` also sets the pill, so this choice lasts only until the next change of look.
void WitnessCardView::SetPayViewEnabled(bool enabled) { _costPill.SetActive(enabled); }

// Sets everything that differs between the two looks and wipes what a tween or the cleared state
// left: card scale, clue colour and stamp. It can therefore run from any state, but cleared
// touches must be added after it.
void WitnessCardView::ApplyLook(bool opened) {
    _card.SetScale(1);
    _costPill.SetActive(!opened);
    _clueBox.SetActive(opened);
    // Opened, the portrait ends 98 from the top (8 + 90), just above the clue box, which starts at
    // 102. Closed, it starts at 70, below the cost pill that ends at 62 (10 + 52).
    _portrait.SetLayout(opened ? engine::TopLeft({8, 8}, {90, 90})
                               : engine::Fill(theme::CardBorderWidth, 70, theme::CardBorderWidth, 64));
    _namePlate.SetLayout(opened ? engine::TopRight({8, 26}, {130, 50})
                                : engine::BottomStrip(theme::CardBorderWidth, 58, theme::CardBorderWidth));
    _witnessMark.SetActive(!opened);
    _clue.SetColor(theme::Ink);
    _stamp.SetScale(0);
}

void WitnessCardView::InternalSetStateTo(SlotState state) {
    if (state == SlotState::Closed) ApplyLook(false);
    if (state == SlotState::Opened) ApplyLook(true);
    if (state == SlotState::Cleared) {
        ApplyLook(true);
        _clue.SetColor(theme::InkSoft.WithAlpha(0.4f));
        _stamp.SetScale(1);
    }
}

engine::Tween WitnessCardView::InternalAnimateChangeState(SlotState, SlotState to) {
    if (to == SlotState::Opened) return AnimateCardFlip(*this, _card, [this] { ApplyLook(true); });
    // Assumes the card already has its opened look. The stamp waits 0.3 s and grows for 0.4 s, so
    // it lands at 0.7 s, after the 0.5 s fade.
    if (to == SlotState::Cleared)
        return engine::Sequence(*this)
            .Append(ui::tweens::Color(_clue, theme::InkSoft.WithAlpha(0.4f), 0.5f))
            .Join(engine::tween::Scale(_stamp, 1.f, 0.4f).Delay(0.3f).Eased(engine::Ease::OutBack, 2));
    // Other states change nothing here; the empty sequence still gives the caller a tween.
    return engine::Sequence(*this);
}

// ---- bomb cell ---------------------------------------------------------------------

SlotCardBomb::SlotCardBomb(engine::Vec2 size)
    : _size(size),
      _card(Add<engine::Node>("Card", engine::Fill())),
      _face(_card.Add<ui::Image>("Face", theme::Flat(theme::CardBorder, theme::CardRadius + 4), engine::Fill())),
      _back(Deco(_card.Add<ui::Image>("Back", theme::Flat(theme::SteelTop, theme::CardRadius),
                                      engine::Fill(theme::CardBorderWidth)))),
      _question(Deco(_back.Add<ui::Image>("Question", engine::Sprite::Named("emoji:❓"), engine::Center({110, 110})))),
      _flag(Deco(_back.Add<ui::Image>("Flag", engine::Sprite::Named("emoji:🚩"), engine::Center({120, 120})))),
      _frontNote(Deco(_card.Add<ui::Image>("FrontNote", theme::Flat(theme::CardClue, theme::CardRadius),
                                           engine::Fill(theme::CardBorderWidth)))),
      _frontBomb(Deco(_card.Add<ui::Image>("FrontBomb", theme::Flat(theme::CardCriminal, theme::CardRadius),
                                           engine::Fill(theme::CardBorderWidth)))),
      _clue(_card.Add<ui::Label>("Clue", theme::Clue, engine::Fill(14, 90, 14, 12))),
      _stamp(Deco(
          _card.Add<ui::Image>("ClearStamp", engine::Sprite::Named("emoji:✅"), engine::BottomRight({6, 6}, {46, 46})))),
      _gridLabel(
          _card.Add<ui::Label>("GridLabel", theme::Sized(theme::GridLabel, 26), engine::TopLeft({8, 8}, {60, 36}))) {
    SetSizeDelta(size);
    _face.SetTouchable(true);
    // The icon ends 80 from the top (6 + 74), which leaves the clue's box, starting at 90, clear
    // of it.
    _frontNote.Add<ui::Image>("Note", engine::Sprite::Named("emoji:📝"), engine::Top(6, {74, 74}))
        .SetRaycastTarget(false);
    _frontBomb.Add<ui::Image>("Bomb", engine::Sprite::Named("emoji:💣"), engine::Top(6, {74, 74}))
        .SetRaycastTarget(false);
    // The template's own state is the closed look: a back with a question mark.
    _flag.SetActive(false);
    _frontNote.SetActive(false);
    _frontBomb.SetActive(false);
    _clue.SetActive(false);
    // Hidden by scale rather than by activity, so the clearing tween can grow it without switching
    // it on first.
    _stamp.SetScale(0);
}

void SlotCardBomb::SetGridLabelText(const std::string& text) {
    Slot::SetGridLabelText(text);
    _gridLabel.SetText(text);
}

void SlotCardBomb::SetClueText(const std::string& text) {
    Slot::SetClueText(text);
    _clue.SetText(text);
}

// The tween is kept so that a state change can kill it; left running, it would go on shrinking
// `_card` after the scale was reset to 1.
engine::Tween SlotCardBomb::AnimatePressActive() {
    _pressTween.Kill();
    return _pressTween = engine::tween::Scale(_card, 0.9f, 0.1f);
}

engine::Tween SlotCardBomb::AnimatePressAbort() { return _pressTween = engine::tween::Scale(_card, 1.f, 0.1f); }

void SlotCardBomb::ApplyMarked() {
    _pressTween.Kill();
    _card.SetScale(1);
    _back.SetActive(true);
    _frontNote.SetActive(false);
    _frontBomb.SetActive(false);
    _question.SetActive(false);
    _flag.SetActive(true);
    _face.SetTouchable(false);
}

// Which front shows, and the ink on it, follow `IsCriminal()` at the moment of the call, so that
// must be settled first. Hiding `_back` takes the question mark and the flag with it, as they are
// its children.
void SlotCardBomb::ApplyOpened(bool cleared) {
    _pressTween.Kill();
    _card.SetScale(1);
    _face.SetTouchable(false);
    _back.SetActive(false);
    _frontBomb.SetActive(IsCriminal());
    _frontNote.SetActive(!IsCriminal());
    _clue.SetActive(true);
    // This is a copy: nothing shows until `SetStyle`. The colour is assigned afresh before any
    // fading, so repeated calls do not fade it further.
    auto style = _clue.GetStyle();
    style.color = IsCriminal() ? theme::White : theme::Ink;
    if (cleared) style.color = style.color.WithAlpha(0.4f);
    style.strike = cleared;
    _clue.SetStyle(style);
    _stamp.SetScale(cleared ? 1.f : 0.f);
    _gridLabel.SetColor(IsCriminal() ? theme::White : theme::Ink);
}

void SlotCardBomb::InternalSetStateTo(SlotState state) {
    if (state == SlotState::ClosedMarked) ApplyMarked();
    if (state == SlotState::Opened) ApplyOpened(false);
    if (state == SlotState::Cleared) ApplyOpened(true);
}

engine::Tween SlotCardBomb::InternalAnimateChangeState(SlotState, SlotState to) {
    if (to == SlotState::ClosedMarked) {
        _pressTween.Kill();
        _card.SetScale(1);
        _flag.SetActive(true);
        // Starts from nothing so the flag can pop up after the question mark has shrunk away, 0.35
        // s in all; `ApplyMarked` then fixes the final state.
        _flag.SetScale(0);
        return engine::Sequence(*this)
            .Append(engine::tween::Scale(_question, 0.f, 0.1f))
            .Append(engine::tween::Scale(_flag, 1.f, 0.25f).Eased(engine::Ease::OutBack, 2))
            .AppendCallback([this] { ApplyMarked(); });
    }
    if (to == SlotState::Opened) {
        _pressTween.Kill();
        _card.SetScale(1);
        // Touches stop before the flip starts rather than when the look changes, so a new press
        // cannot scale `_card` while it turns.
        _face.SetTouchable(false);
        return AnimateCardFlip(*this, _card, [this] { ApplyOpened(false); });
    }
    if (to == SlotState::Cleared) {
        // The same colour `ApplyOpened(true)` sets, so the closing callback causes no jump in
        // colour; it adds the strike-through, which the tween leaves out.
        const engine::Color faded = (IsCriminal() ? theme::White : theme::Ink).WithAlpha(0.4f);
        return engine::Sequence(*this)
            .Append(ui::tweens::Color(_clue, faded, 0.5f))
            .Join(engine::tween::Scale(_stamp, 1.f, 0.4f).Delay(0.3f).Eased(engine::Ease::OutBack, 2))
            .AppendCallback([this] { ApplyOpened(true); });
    }
    return engine::Sequence(*this);
}

}  // namespace board
