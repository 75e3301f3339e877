/*
 * Draws a card slot in its four states and keeps its labels, icons and colours in step with the
 * person on it. Most setters call the base class first, then update nodes or remember a value such
 * as the liar flag, the backdrop tint or the opened border. InternalSetStateTo picks one look, and
 * the look rebuilds the card from those values without animation. The looks reuse the same nodes,
 * so each must undo what another may have hidden or recoloured.
 */
#include "board/views/slot_card_view.h"

#include "board/l10n.h"
#include "board/slot_quest.h"
#include "engine/text.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"

namespace board {

namespace {

constexpr engine::Color LiarText = theme::CardLiarText;

std::string ItemIcon(game::GameItemType type) {
    switch (type) {
        case game::GameItemType::Coin:
            return "emoji:🪙";
        case game::GameItemType::Hammer:
            return "emoji:🔨";
        case game::GameItemType::Hint:
            return "emoji:💡";
        case game::GameItemType::TimeFreeze:
            return "emoji:❄️";
        case game::GameItemType::Ingot:
            return "emoji:🧈";
        case game::GameItemType::Trophy:
            return "emoji:🏆";
        default:
            // Item types without a glyph of their own show a gift.
            return "emoji:🎁";
    }
}

}  // namespace

void SplitPortraitSprite(const std::string& sprite, std::string& body, std::string& prop) {
    // Both outputs are cleared before the input is read, so neither may be the same string as
    // `sprite`. An empty sprite leaves both empty.
    body.clear();
    prop.clear();
    if (sprite.empty()) return;
    // Only the first space splits. "emoji:A B" gives "emoji:A" and "emoji:B", the prefix being
    // added again for the second; without a space the whole string is the body.
    const size_t space = sprite.find(' ');
    body = sprite.substr(0, space);
    if (space != std::string::npos) prop = "emoji:" + sprite.substr(space + 1);
}

void SlotCardView::Initialize() {
    Slot::Initialize();
    // The scout badge and the grid tag are alternatives: one of them carries the grid label, never
    // both.
    _scoutBadge.SetActive(IsScoutCard());
    _gridTag.SetActive(!IsScoutCard());
}

void SlotCardView::SetGridLabelText(const std::string& text) {
    Slot::SetGridLabelText(text);
    // Both labels get the text, so whichever one the card shows is right.
    _gridText.SetText(text);
    _scoutText.SetText(text);
}

void SlotCardView::SetClueText(const std::string& text) {
    Slot::SetClueText(text);
    // The formatter is told first whether this clue needs it, as the branch below asks it. Plain
    // clues bypass it and go straight to the label.
    _clueFormatter.SetIsNeedFormat(IsClueNeedFormat(), false);
    if (_clueFormatter.IsNeedFormat())
        _clueFormatter.SetStrValue(text, true);
    else
        _clueText.SetText(text);
}

void SlotCardView::OnEnable() { _clueFormatter.TryFormatText(); }

void SlotCardView::SetPersonName(const std::string& name) {
    SlotCard::SetPersonName(name);
    // The labels get the escaped name, so its characters are shown as written; the base class gets
    // the raw name.
    _nameClosed.SetText(engine::text::Escape(name));
    _nameOpened.SetText(engine::text::Escape(name));
}

void SlotCardView::ApplyPortraitModel(const std::optional<PortraitModel>& model) {
    // ApplyPortraitView draws from PersonPortrait() and not from this argument, so the base class
    // comes first.
    SlotCard::ApplyPortraitModel(model);
    ApplyPortraitView();
}

void SlotCardView::ApplyPortraitView() {
    const auto& model = PersonPortrait();
    if (!model) {
        // Without a portrait only the figure and its prop are cleared; the card's fill is left
        // alone.
        _body.SetSprite({});
        _prop.SetSprite({});
        return;
    }
    // Kept in a member, so a model without a background part leaves the last tint in use.
    if (const auto* bg = model->GetPartModel(PortraitPartType::Background)) _backdrop = bg->TintColor;
    if (const auto* part = model->GetPartModel(PortraitPartType::FullBody)) {
        std::string body, prop;
        SplitPortraitSprite(part->Sprite, body, prop);
        _body.SetSprite(engine::Sprite::Named(body));
        _prop.SetSprite(prop.empty() ? engine::Sprite() : engine::Sprite::Named(prop));
    }
    auto shape = _inner.GetShape();
    // An empty slot keeps the dark shade that ApplyEmptyLook gave it.
    if (!IsEmptySlot()) shape.fill = _backdrop;
    _inner.SetShape(shape);
}

void SlotCardView::SetJailBarImagesEnabled(bool enabled) {
    SlotCard::SetJailBarImagesEnabled(enabled);
    _jailBars = enabled;
}

void SlotCardView::SetOpenedBorderColor(engine::Color color) {
    SlotCard::SetOpenedBorderColor(color);
    // Only remembered here; the frame takes it the next time the opened look is applied.
    _openedBorder = color;
}

void SlotCardView::SetJobPatternActive(bool active) {
    SlotCard::SetJobPatternActive(active);
    // The wish is stored even for an empty slot, where the pattern stays hidden, so that the
    // closed and opened looks can bring it back.
    _jobPatternOn = active;
    _jobPattern.SetActive(active && !IsEmptySlot());
}

void SlotCardView::UpdateInfoIcons() {
    if (SlotCardInfoIcons* icons = _infoIcons.Get()) icons->UpdateIcons(PersonGender(), PersonOccupation(), IsLiar());
}

void SlotCardView::SetLiarLook(bool isLiar) {
    SlotCard::SetLiarLook(isLiar);
    // Set before the colours are applied, because the clue, name and grid label colours all depend
    // on it.
    _liar = isLiar;
    for (engine::Node* go : LiarGOs()) go->SetActive(isLiar);
    SetCardShapeSprites(isLiar);
    SetJobPatternColor(isLiar);
    ApplyTextColours();
}

void SlotCardView::SetJobPatternColor(bool isLiar) {
    auto pattern = _jobPattern.GetShape();
    pattern.fill = isLiar ? theme::CardLiarJobPattern : theme::CardJobPattern;
    _jobPattern.SetShape(pattern);
}

engine::Color SlotCardView::LiarTextColor() { return LiarText; }
engine::Color SlotCardView::DefTextColor() { return theme::Ink; }

engine::Color SlotCardView::ClueTextColour() const {
    // Being an opened criminal outranks being a liar: a lying criminal's clue is white once the
    // card is open. ResolvedClueColour uses the same order.
    if (IsCriminal() && IsOpened()) return theme::White;
    return _liar ? LiarTextColor() : DefTextColor();
}

engine::Color SlotCardView::ResolvedClueColour() const {
    if (IsCriminal() && IsOpened()) return theme::ClueResolvedOnCriminal;
    return _liar ? theme::ClueResolvedLiar : theme::ClueResolved;
}

void SlotCardView::ApplyTextColours() {
    // The grid label sits on a dark tag, so it keeps a light colour of its own.
    SetGridLabelColor(_liar ? theme::CardLiarGridLabel : theme::White);
    SetPersonNameColor(_liar ? LiarTextColor() : DefTextColor());
    _clueText.SetColor(ClueTextColour());
}

void SlotCardView::SetCorrectReward(const game::GameItem& item) {
    SlotCard::SetCorrectReward(item);
    // The inventory's item definitions name the icons (content an artist can replace);
    // without a hub the card falls back to its own glyphs.
    const game::InventoryItemDef* def = nullptr;
    // The item definition wins when it has an icon, and the built-in glyph is used only without a
    // hub. With a hub but no icon, the sprite is left as it was.
    if (auto* hub = game::GameManager::Instance()) def = hub->InventoryManager().GetItemDefinition(item.ItemType);
    if (def && !def->Icon.IsEmpty())
        _rewardIcon.SetSprite(def->Icon);
    else if (!game::GameManager::Instance())
        _rewardIcon.SetSprite(engine::Sprite::Named(ItemIcon(item.ItemType)));
    RefreshCorrectRewardView();
}

void SlotCardView::RefreshCorrectRewardView() {
    // The reward shows only on a closed card and only until it is claimed, so this must run again
    // when any of those changes.
    const bool show = IsClosed() && HasCorrectReward() && !IsCorrectRewardClaimed();
    _rewardIcon.SetActive(show);
    // The quest icon stands beside the reward, 62 from the edge, and moves to 8 when the reward is
    // hidden.
    _questIcon.SetLayout(engine::TopRight({show ? 62.f : 8.f, 8}, {56, 56}));
}

engine::Node* SlotCardView::GetCorrectRewardImageRef() { return &_rewardIcon; }

void SlotCardView::SetIsGivingQuest(bool v) {
    SlotCard::SetIsGivingQuest(v);
    _questIcon.SetActive(v && IsClosed());
}

void SlotCardView::InitializeSlotQuest(BaseSlotQuest& quest) {
    SlotCard::InitializeSlotQuest(quest);
    _questText.SetText(quest.GetParsedQuestText());
    _questReward.SetText("🪙 " + std::to_string(quest.QuestData().Reward));
}

void SlotCardView::RefreshSlotQuestTickView() {
    auto* quest = GetSlotQuest();
    if (!quest) return;
    // Clamped because the colour blend below expects a share between 0 and 1.
    const float t = std::clamp(quest->GetTickPct(), 0.f, 1.f);
    _questBar.SetFillAmount(t);
    // Green while there is time, turning red as it runs out.
    _questBar.SetColor(t > 0.5f ? engine::Color::Lerp(theme::Gold, theme::Green, (t - 0.5f) * 2)
                                : engine::Color::Lerp(theme::Red, theme::Gold, t * 2));
}

void SlotCardView::RefreshSlotQuestProgressView() {
    auto* quest = GetSlotQuest();
    // With no quest on the card the text is emptied, so an old one does not linger.
    _questText.SetText(quest ? quest->GetParsedQuestText() : std::string());
}

// Ordinary cards always open with room for a clue; a scout card does so only if its data has a
// text entry.
bool SlotCardView::HasClueLayout() const { return !IsScoutCard() || DataMap().count(LevelSlotUtil::DataKeyText); }

void SlotCardView::ApplyClosedLook() {
    _card.SetScale(1);
    SetOpenedLayout(false);
    _frame.SetTouchable(true);
    auto frame = _frame.GetShape();
    frame.fill = theme::CardBorder;
    _frame.SetShape(frame);
    _clueBox.SetActive(false);
    _questGroup.SetActive(false);
    _jail.SetActive(false);
    _namePlate.SetActive(true);
    _nameOpened.SetActive(false);
    _emptyIcon.SetActive(false);
    // The figure, its prop and the name plate are switched on again because the empty look hides
    // them.
    _body.SetActive(true);
    _prop.SetActive(true);
    _questIcon.SetActive(IsGivingQuest());
    _scoutBadge.SetActive(IsScoutCard());
    _gridTag.SetActive(!IsScoutCard());
    _jobPattern.SetActive(_jobPatternOn);
    RefreshCorrectRewardView();
    // Repaints the inner fill that the empty look had darkened. This works only if IsEmptySlot()
    // is already false when the look is applied.
    ApplyPortraitView();
    ApplyTextColours();
}

void SlotCardView::ApplyEmptyLook() {
    // An empty place takes no touches; the closed and opened looks turn them on again.
    _frame.SetTouchable(false);
    auto frame = _frame.GetShape();
    frame.fill = theme::NightDeep.WithAlpha(0.35f);
    _frame.SetShape(frame);
    auto inner = _inner.GetShape();
    inner.fill = theme::NightTop.WithAlpha(0.35f);
    _inner.SetShape(inner);
    _emptyIcon.SetActive(true);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             &_gridTag, &_namePlate, &_body, &_prop, &_rewardIcon, &_questGroup, &_questIcon, &_scoutBadge,
             &_jobPattern, &_clueBox, &_nameOpened, &_liarOutline, &_liarMark, &_jail})
        n->SetActive(false);
}

void SlotCardView::ApplyOpenedLook() {
    // Decides the whole opened layout: with a clue the name moves to its opened label, without one
    // it stays on the plate.
    const bool clue = HasClueLayout();
    _card.SetScale(1);
    SetOpenedLayout(clue);
    _frame.SetTouchable(true);
    auto frame = _frame.GetShape();
    frame.fill = _openedBorder;
    _frame.SetShape(frame);
    ApplyOpenedPerson();
    ApplyPortraitView();
    _jobPattern.SetActive(_jobPatternOn);
    // A quest takes the place of the clue, so the clue box and the quest group never show
    // together.
    _clueBox.SetActive(clue && !GetSlotQuest());
    auto box = _clueBox.GetShape();
    box.fill = IsCriminal() ? theme::CardCriminal : theme::CardClue;
    _clueBox.SetShape(box);
    _questGroup.SetActive(GetSlotQuest() != nullptr);
    _questBarTrack.SetActive(GetSlotQuest() != nullptr);
    // Starts full; RefreshSlotQuestTickView sets the real share on the next tick.
    _questBar.SetFillAmount(1);
    _questIcon.SetActive(false);
    // The stamp is hidden by its scale and not switched off; the cleared look sets the scale to 1.
    _clearStamp.SetScale(0);
    _namePlate.SetActive(!clue);
    _nameOpened.SetActive(clue);
    SetJailActive(IsCriminal());
    _rewardIcon.SetActive(false);
    _scoutBadge.SetActive(IsScoutCard());
    _gridTag.SetActive(!IsScoutCard());
    ApplyTextColours();
    _clueText.SetColor(ClueTextColour());
}

void SlotCardView::ApplyClearedLook() {
    ApplyOpenedLook();
    // Must follow the opened look, which sets the clue to its unresolved colour and shrinks the
    // stamp to nothing.
    _clueText.SetColor(ResolvedClueColour());
    _clearStamp.SetScale(1);
    _rewardIcon.SetActive(false);
}

void SlotCardView::InternalSetStateTo(SlotState state) {
    switch (state) {
        case SlotState::Closed:
            ApplyClosedLook();
            break;
        case SlotState::Empty:
            ApplyEmptyLook();
            break;
        case SlotState::Opened:
            ApplyOpenedLook();
            break;
        case SlotState::Cleared:
            ApplyClearedLook();
            break;
        // A state with no look of its own leaves the card as it is.
        default:
            break;
    }
}

}  // namespace board
