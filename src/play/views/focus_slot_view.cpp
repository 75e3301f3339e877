/*
 * Enlarges a board card into a focus view for as long as a touch is held. AnimateShow fills the
 * large card from the slot, places it over the slot at the slot's width and lets it grow to its
 * resting place; Update starts the way back once no touch is left. The slot and the hide callback
 * are kept from show to hide, and every way of closing goes through ReportHidden. Show and hide
 * share one tween, which is completed before the next begins.
 */
#include "play/views/focus_slot_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "board/slot_card.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace play {

namespace {
// The width is fixed and serves as the base for every scale between slot and view; Fill replaces
// the height to suit the content.
constexpr engine::Vec2 CardSize{640, 760};
constexpr float CardY = 160;
constexpr float ClueTop = 430, ClueHeight = 290, RowHeight = 60;

ui::ShapeStyle CardFace() {
    ui::ShapeStyle s = theme::Panel;
    s.radius = 40;
    s.stroke = theme::CardBorder;
    s.strokeWidth = 10;
    return s;
}
}  // namespace

FocusLabelItem::FocusLabelItem(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout), _text(Add<ui::Label>("Text", theme::Body, engine::Fill())) {}

// Title and value are kept apart so that either can change alone; each setter rebuilds the whole
// line.
void FocusLabelItem::SetTexts(std::string title, std::string desc) {
    _title = std::move(title);
    _desc = std::move(desc);
    Refresh();
}

void FocusLabelItem::SetTitleText(std::string title) {
    _title = std::move(title);
    Refresh();
}

void FocusLabelItem::SetDescText(std::string desc) {
    _desc = std::move(desc);
    Refresh();
}

const std::string& FocusLabelItem::Text() const { return _text.GetText(); }

// Title and value share one line, so the value follows the title however
// long the title is in the player's language.
void FocusLabelItem::Refresh() { _text.SetText(fmt::format("<b>{}:</b> {}", _title, _desc)); }

FocusSlotView::FocusSlotView()
    : Node("FocusView", engine::Fill()),
      _backdrop(Add<ui::Image>("Backdrop", ui::ShapeStyle{theme::Shade}, engine::Fill(-400))),
      _card(Add<ui::Image>("Card", CardFace(), engine::Center({0, CardY}, CardSize))),
      _portrait(_card.Add<ui::Image>("Portrait", engine::Sprite::Emoji("\U0001F9D1"), engine::Top(40, {300, 300}))),
      _name(_card.Add<ui::Label>("Name", theme::Body, engine::Top(350, {560, 70}))),
      _grid(_card.Add<ui::Label>("Grid", theme::Body, engine::TopLeft({24, 16}, {120, 56}))),
      _clue(_card.Add<ui::Label>("Clue", theme::Body, engine::Top(ClueTop, {560, ClueHeight}))) {
    _portrait.SetRaycastTarget(false);
    static_cast<ui::Image&>(_card).SetRaycastTarget(false);
    // Starts the view inactive, with no callback to report yet.
    ResetFocus();
}

// Converts to this view's own space, where _card, its direct child, is positioned.
engine::Vec2 FocusSlotView::CardCanvasPos(board::Slot& card) const { return WorldToLocal(card.GetWorldPosition()); }

void FocusSlotView::Fill(board::Slot& card, const std::vector<std::pair<std::string, std::string>>& labels) {
    auto* person = dynamic_cast<board::SlotCard*>(&card);
    const std::string sprite = person ? person->FullBodySprite() : std::string();
    _portrait.SetSprite(sprite.empty() ? engine::Sprite::Emoji("\U0001F9D1") : engine::Sprite::Named(sprite));
    _name.SetText(person ? person->GetPersonName() : std::string());
    _grid.SetText(card.GetGridLabelText());
    // The clue of a card that is not opened is withheld even when the slot already has its text.
    const bool hasClue = card.IsOpened() && !card.GetClueText().empty();
    _clue.SetText(hasClue ? card.GetClueText() : std::string());
    _clue.SetActive(hasClue);
    // Must run before the loop below, which indexes _labelItems up to the number of labels.
    UpdateLabelItems(labels);
    // The person's facts read on the card itself, under the clue or, on a
    // closed card, right under the name.
    float y = hasClue ? ClueTop + ClueHeight + 10 : ClueTop;
    for (size_t i = 0; i < labels.size(); ++i) {
        _labelItems[i]->SetLayout(engine::Top(y, {560, RowHeight}));
        y += RowHeight + 6;
    }
    // The card ends a margin under its last line, never shorter than its
    // portrait and name call for.
    _card.SetSizeDelta({CardSize.x, std::max(ClueTop + 40, y + 30)});
}

// Rows are created when there are too few and never removed; surplus ones are switched off and
// keep their old texts until needed again.
void FocusSlotView::UpdateLabelItems(const std::vector<std::pair<std::string, std::string>>& labels) {
    while (_labelItems.size() < labels.size())
        _labelItems.push_back(
            &_card.Add<FocusLabelItem>(fmt::format("Row{}", _labelItems.size()), engine::Top(0, {560, RowHeight})));
    for (size_t i = 0; i < _labelItems.size(); ++i) {
        _labelItems[i]->SetActive(i < labels.size());
        if (i < labels.size()) _labelItems[i]->SetTexts(labels[i].first, labels[i].second);
    }
}

bool FocusSlotView::IsTouchExist() { return engine::input::TouchCount() > 0; }

void FocusSlotView::ReportHidden() {
    // Reported once: a card hidden for the view is shown again exactly once.
    if (auto fn = std::exchange(_onHide, nullptr)) fn();
}

engine::Tween FocusSlotView::AnimateShow(board::Slot& card,
                                         const std::vector<std::pair<std::string, std::string>>& labels,
                                         std::function<void()> onHide) {
    // Finished before the new slot is stored, because the last step of a running hide clears
    // _refSlot and deactivates the view.
    _showHideTween.Complete();
    // A card still hidden for an earlier show comes back first.
    ReportHidden();
    _refSlot = card;
    _onHide = std::move(onHide);
    _isShow = true;
    SetActive(true);
    Fill(card, labels);
    const engine::Vec2 from = CardCanvasPos(card);
    // A slot 160 wide on screen starts the 640 wide card at 0.25, so it first covers the slot
    // exactly in width.
    const float fromScale = card.GetWorldRect().w / CardSize.x;
    _card.SetPosition(from);
    _card.SetScale(fromScale);
    _backdrop.SetOpacity(0);
    for (auto* r : _labelItems) r->SetOpacity(0);
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { _backdrop.SetTouchable(true); });
    seq.Append(engine::tween::Fade(_backdrop, 1, 0.15f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::AnchorMove(_card, {0, CardY}, 0.15f));
    seq.Join(engine::tween::Scale(_card, 1, 0.15f));
    for (auto* r : _labelItems) seq.Join(engine::tween::Fade(*r, 1, 0.2f).Delay(0.1f).Eased(engine::Ease::Linear));
    _showHideTween = seq;
    return seq;
}

engine::Tween FocusSlotView::AnimateHide() {
    // Cleared at once, since Update would otherwise start a new hide on every frame without a
    // touch.
    _isShow = false;
    _showHideTween.Complete();
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] { _backdrop.SetTouchable(false); });
    seq.Append(engine::tween::Fade(_backdrop, 0, 0.15f).Eased(engine::Ease::Linear));
    for (auto* r : _labelItems) seq.Join(engine::tween::Fade(*r, 0, 0.1f));
    // The slot may be gone by now; the large card then stays in place until the view is
    // deactivated.
    if (board::Slot* card = _refSlot.Get()) {
        seq.Join(engine::tween::AnchorMove(_card, CardCanvasPos(*card), 0.15f));
        seq.Join(engine::tween::Scale(_card, card->GetWorldRect().w / CardSize.x, 0.15f));
    }
    // The view goes inactive and forgets the slot before the callback runs, so a callback that
    // opens the view again does not have its new state wiped.
    seq.AppendCallback([this] {
        SetActive(false);
        _refSlot = {};
        ReportHidden();
    });
    _showHideTween = seq;
    return seq;
}

void FocusSlotView::ImmediateHide() {
    _isShow = false;
    // If a hide was running, completing it already reports; the call at the end then finds no
    // callback and does nothing.
    _showHideTween.Complete();
    _backdrop.SetOpacity(0);
    _backdrop.SetTouchable(false);
    SetActive(false);
    _refSlot = {};
    ReportHidden();
}

void FocusSlotView::ResetFocus() {
    // Whatever card was hidden for the view comes back: none stays hidden.
    ImmediateHide();
}

void FocusSlotView::Update(float) {
    // The test is for any touch at all, so with several fingers down the view stays until the last
    // one is lifted.
    if (_isShow && !IsTouchExist()) AnimateHide();
}

}  // namespace play
