/*
 * Builds the person cards of a level, gives them names and turns raw clue strings into shown text.
 * Initialize makes the cards from their records, names them and then shows the clues of those
 * already open. Later openings pass through InternalPrepareOpenSlot, which picks the card's own
 * text, a quest or a template. Clue text resolves in two steps, first the answer card's id and
 * then that card's name, label or number, so names must be assigned before a clue is shown. The
 * witness row, when there is one, also counts in the level's size, centre and clearing animation.
 */
#include "board/level_card.h"
#include "engine/text.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/slot_card.h"
#include "board/slot_quest.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/float_extension.h"
#include "hub/foundation/string_extension.h"
#include "sdk/string_util.h"

namespace board {

namespace {

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty search string matches at every position, so the loop below would not end.
    if (what.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains the searched
    // string is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string UpperCase(std::string text) {
    // The cast matters: toupper is undefined for negative char values, which bytes of non-ASCII
    // text can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// "{SLOT" names the card's first answer card.
std::string ResolveSlotVariable(const std::string& text, const Slot& slot) {
    const auto answers = slot.AnswerSlots();
    // Only the opening of the variable is replaced, so any suffix survives: with first answer
    // S1-2, "{SLOT:LABEL}" becomes "{S1-2:LABEL}". Without answers it starts "{-", which
    // FormatClueText leaves as it is.
    return ReplaceAll(text, "{SLOT", answers.empty() ? "{-" : "{" + answers.front()->SlotId());
}

}  // namespace

// Only a closed card holds a hint back: an empty place that carries a number never does.
bool ScoutHintData::IsReqFulfilled(const Level& level) const {
    for (Slot* s : level.GetScoutNumberedSlots(ReqNumbers))
        if (s->IsClosed()) return false;
    return true;
}

// Also true when no card carries any of the numbers, so such a hint is not offered.
bool ScoutHintData::IsAnswerCleared(const Level& level) const {
    for (Slot* s : level.GetScoutNumberedSlots(AnswerNumbers))
        if (s->IsClosed()) return false;
    return true;
}

LevelCard::LevelCard(std::string name, LevelContent content) : Level(std::move(name)), _content(content) {}

void LevelCard::Initialize() {
    // Cards that already exist are kept: the records are used only while the level has none, and
    // SetupSlots runs here only for cards just made.
    if (GetSlots().empty() && !SlotCardsData.empty()) {
        for (const auto& record : SlotCardsData) {
            Slot& slot = MakeSlot();
            if (auto* card = dynamic_cast<SlotCard*>(&slot))
                card->SetSlotCardDataVars(record, _content.Portraits);
            else {
                slot.SetSlotId(record.Id);
                slot.SetDataString(record.DataString);
            }
        }
        SetupSlots();
    }
    for (Slot* s : GetSlots()) {
        auto* card = dynamic_cast<SlotCard*>(s);
        if (!card) continue;
        card->SetJailBarImagesEnabled(IsShowJail);
        card->SetOpenedBorderColor(card->IsCriminal() ? CriminalOpenColor : InnocentOpenColor);
        card->SetJobPatternActive(card->PersonOccupation() != Occupation::None);
    }
    // Must come before the clues below, since a clue may quote any card's name, not just its own.
    AssignNames();
    Level::Initialize();
    for (Slot* s : GetSlots())
        if (s->IsOpened()) ShowClue(*s);
}

// Works in two passes. The first collects fixed names and counts the cards that still need one;
// the second deals out the drawn names. With three women, one fixed as "Anna", it asks for two
// female names and passes "Anna" as excluded.
void LevelCard::AssignNames() {
    std::vector<std::string> excludedMale, excludedFemale;
    int maleCount = 0, femaleCount = 0;
    std::vector<SlotCard*> cards;
    for (Slot* s : GetSlots())
        if (auto* card = dynamic_cast<SlotCard*>(s); card && !card->IsEmptySlot()) cards.push_back(card);
    for (SlotCard* card : cards) {
        const Gender g = card->PersonGender();
        if (!card->FixedClosedName().empty()) {
            card->SetPersonName(card->FixedClosedName());
            if (g == Gender::Male) excludedMale.push_back(card->FixedClosedName());
            if (g == Gender::Female) excludedFemale.push_back(card->FixedClosedName());
        } else if (g == Gender::Male) {
            ++maleCount;
        } else if (g == Gender::Female) {
            ++femaleCount;
        }
    }
    const PersonNameRepo empty;
    const PersonNameRepo& repo = _content.Names ? *_content.Names : empty;
    auto male = repo.GetMaleNames(maleCount, &excludedMale);
    auto female = repo.GetFemaleNames(femaleCount, &excludedFemale);
    size_t mi = 0, fi = 0;
    for (SlotCard* card : cards) {
        if (!card->FixedClosedName().empty()) continue;
        // If the repository returns fewer names than asked, the remaining cards keep the name they
        // had. A card of neither gender gets none here.
        if (card->PersonGender() == Gender::Female && fi < female.size())
            card->SetPersonName(female[fi++]);
        else if (card->PersonGender() == Gender::Male && mi < male.size())
            card->SetPersonName(male[mi++]);
    }
}

void LevelCard::SetupSlots() {
    Level::SetupSlots();
    for (Slot* s : GetNonEmptySlots()) {
        auto* card = dynamic_cast<SlotCard*>(s);
        if (!card) continue;
        card->UpdateInfoIcons();
        card->SetLiarLook(card->IsLiar());
    }
}

// The raw string stays on the card untouched and only the formatted result becomes the clue text,
// so the clue can be built again later.
void LevelCard::ShowClue(Slot& slot) {
    const std::string text = ResolveSlotVariable(slot.RawL10NString().LocalizedValue(), slot);
    slot.SetClueText(FormatClueText(text, "", ""));
}

// Replaces the card's raw string, not just the shown text; without a template repository the raw
// string is emptied.
void LevelCard::UseTemplateForSlotToBeOpened(Slot& slot, bool isCorrect) {
    if (_content.Templates)
        slot.SetRawL10NString(_content.Templates->PrepareToBeOpenedSlotText(*this, slot, isCorrect));
    else
        slot.SetRawL10NString(L10NString());
    ShowClue(slot);
}

// Sources are tried in order: the card's own text, then a quest, then a template. The last closed
// card goes straight to the template while IsLastSlotForceTemplate is set, even if it has its own
// text or gives a quest.
SlotState LevelCard::InternalPrepareOpenSlot(Slot& slot, SlotOpenType type, bool isCorrect) {
    if (!(IsLastSlotForceTemplate && IsLastClosedSlot(slot))) {
        if (!slot.RawL10NString().Value.empty()) {
            ShowClue(slot);
            const bool isTemplate = _content.Templates && _content.Templates->GetL10NString(slot.RawL10NString().Key);
            // A criminal whose own clue is not a template and has no answers set gets all the
            // level's cards as answers. This follows ShowClue, so "{SLOT" in this clue was
            // resolved from the earlier answers.
            if (slot.IsCriminal() && !slot.IsAnswerSet() && !isTemplate) slot.SetAnswerSlots(GetSlots());
            return SlotState::Opened;
        }
        auto* quests = GetGPLevelQuestManager();
        // A quest starts only on a manual opening in a level still being played. If there is no
        // candidate, control falls through to the template, so the card still gets a text.
        if (type == SlotOpenType::Manual && !IsEnded() && slot.IsGivingQuest() && quests) {
            auto candidates = quests->GetLevelQuestCandidates(*this, slot);
            engine::random::Get().Shuffle(candidates);
            if (!candidates.empty()) {
                quests->InstantiateSlotQuest(*this, slot, candidates.front());
                return SlotState::Opened;
            }
        }
    }
    UseTemplateForSlotToBeOpened(slot, isCorrect);
    return SlotState::Opened;
}

// Runs before the card's quest-completed animation, with the new text already in place. A quest
// ended without an outcome gets the text for success. Only the shown clue changes; the raw string
// stays.
void LevelCard::InternalHandleSlotQuestCompleted(BaseSlotQuest& quest, std::optional<bool> outcome) {
    Slot* card = quest.GetSlot();
    if (!card || !_content.Templates) return;
    card->SetClueText(_content.Templates->GetQuestCompletedL10N(outcome.value_or(true)).LocalizedValue());
}

std::string LevelCard::FormatClueText(const std::string& text, const std::string& prefix,
                                      const std::string& suffix) const {
    std::string out = text;
    // Variables are collected from the original text, so anything that looks like a variable
    // inside an inserted value is not expanded.
    for (const std::string& variable : game::StringExtension::ExtractUniqueVarWords(text)) {
        if (variable == "{LEVEL:MAX_LIFE}") {
            // This number is inserted plain; prefix, suffix and underline apply to card variables
            // only.
            out = ReplaceAll(out, variable, std::to_string(MaxLife()));
        } else if (variable.rfind("{S", 0) == 0 && variable.find('-') != std::string::npos) {
            out = ReplaceAll(out, variable, prefix + "<u>" + ParseSlotVarWord(variable) + "</u>" + suffix);
        }
    }
    return out;
}

std::string LevelCard::ParseSlotVarWord(const std::string& variable) const {
    // Anything shorter than three characters has no room for an id between the braces.
    if (variable.size() < 3) return {};
    const size_t colon = variable.find(':');
    // The id ends before the colon, or before the closing brace if there is none. For
    // "{S1-2:LABEL}" the colon is at 5, so four characters from position 1 give "S1-2"; "{S1-2}"
    // gives the same.
    const size_t end = colon != std::string::npos ? colon : variable.size() - 1;
    const std::string id = variable.substr(1, end - 1);
    const Slot* slot = GetSlot(id);
    if (!slot) return {};
    // The suffix is matched in any letter case, but the id is looked up exactly as written.
    const std::string upper = UpperCase(variable);
    if (upper.find(":LABEL") != std::string::npos) return slot->GetGridLabelText();
    if (upper.find(":SCOUT") != std::string::npos) return std::to_string(slot->ScoutNumber());
    if (const auto* card = dynamic_cast<const SlotCard*>(slot)) return card->GetPersonName();
    return {};
}

// Witness cards are animated alongside the board's cards but are not added to the returned list,
// which holds what the base level put there.
std::pair<engine::Tween, std::vector<Slot*>> LevelCard::AnimateClearSlots(Slot* excluded) {
    auto result = Level::AnimateClearSlots(excluded);
    if (auto* group = GetWitnessCardGroup())
        for (WitnessCard* w : group->WitnessCards())
            if (w->IsClearable()) result.first.Join(w->AnimateChangeState(SlotState::Cleared));
    return result;
}

void LevelCard::OnLevelCompleted() {
    if (!IsWin()) return;
    if (auto* group = GetWitnessCardGroup()) {
        group->AnimateHide();
        // Dropping the reference at once takes the row out of GetLevelSize and GetLevelCenterPos,
        // without waiting for the hide animation.
        WitnessCardGroupRef.Reset();
    }
}

std::vector<std::pair<std::string, std::string>> LevelCard::GetSlotFocusedLabel(Slot& slot) const {
    const auto* card = dynamic_cast<const SlotCard*>(&slot);
    if (!card || slot.IsScoutCard()) return {};
    const std::string occupation = card->PersonOccupation() == Occupation::None
                                       ? L10NString("UI/general.none", "None").LocalizedValue()
                                       : OccupationExtension::ToDisplayName(card->PersonOccupation());
    return {{engine::text::ToUpper(L10NString("UI/general.gender", "Gender").LocalizedValue()),
             GenderExtension::ToDisplayName(card->PersonGender())},
            {engine::text::ToUpper(L10NString("UI/general.occupation", "Occupation").LocalizedValue()), occupation}};
}

std::string LevelCard::GetLevelRawtexts() const {
    // Without cards the texts are read straight from the records, one line each: level name, dot,
    // card id, tab, text. Records lacking an id or a text are skipped.
    if (!GetSlots().empty()) return Level::GetLevelRawtexts();
    std::string out;
    for (const auto& record : SlotCardsData) {
        const auto data = LevelSlotUtil::ParseSlotDataMap(record.DataString, GetName());
        auto id = data.find(LevelSlotUtil::DataKeyId);
        auto text = data.find(LevelSlotUtil::DataKeyText);
        if (id == data.end() || text == data.end() || text->second.empty()) continue;
        out += fmt::format("{}.{}\t{}\n", sdk::StringUtil::ToSnakeCase(GetName()),
                           sdk::StringUtil::ToSnakeCase(id->second), text->second);
    }
    return out;
}

// Cards without a sprite are left out, so positions here need not match those in GetSlotNames.
std::vector<std::string> LevelCard::GetSlotSprites() const {
    std::vector<std::string> out;
    for (Slot* s : GetSlots())
        if (auto* card = dynamic_cast<SlotCard*>(s); card && !card->IsEmptySlot())
            if (auto sprite = card->FullBodySprite(); !sprite.empty()) out.push_back(sprite);
    return out;
}

std::vector<std::string> LevelCard::GetSlotNames() const {
    std::vector<std::string> out;
    for (Slot* s : GetSlots())
        if (auto* card = dynamic_cast<SlotCard*>(s); card && !card->IsEmptySlot()) out.push_back(card->GetPersonName());
    return out;
}

engine::Vec2 LevelCard::GetLevelSize() const {
    engine::Vec2 size = Level::GetLevelSize();
    if (auto* group = GetWitnessCardGroup()) size.y += group->GetSize().y;
    return size;
}

// Moves up by half of what GetLevelSize adds, which keeps the bottom edge in place. A board 10
// high centred at 0 with a row of 2 becomes 12 high centred at 1, from -5 to 7.
engine::Vec2 LevelCard::GetLevelCenterPos() const {
    engine::Vec2 centre = Level::GetLevelCenterPos();
    if (auto* group = GetWitnessCardGroup()) centre.y += group->GetSize().y / 2.f;
    return centre;
}

// ---- witnesses ---------------------------------------------------------------------

game::GameItem LevelCard::GetWitnessCardCost(const game::CoinRVPayOption& pay) {
    // Coins win when both ways of paying are active, and are also the answer when neither is.
    if (!pay.IsCoinActive() && pay.IsRVActive()) return game::GameItem(game::GameItemType::Ads, 1);
    return game::GameItem(game::GameItemType::Coin, pay.CoinCost());
}

void LevelCard::InitializeLevelWitnessCard(const game::CoinRVPayOption& payOption) {
    // SetWitnessGroupPrefab has to be called before this, as the factory is handed to the row only
    // here, ahead of its Initialize. The row also receives a pointer to this level's saved witness
    // data.
    if (WitnessLimitCount() <= 0) return;
    auto& group = Add<WitnessCardGroup>();
    if (_witnessCardPrefab) group.SetWitnessCardPrefab(_witnessCardPrefab);
    WitnessCardGroupRef.Reset(&group);
    group.Initialize(*this, &_savedWitnessCardsData, GetWitnessCardCost(payOption));
}

Slot* LevelCard::GetWitnessTargetSlot() const {
    const auto closed = GetClosedSlots();
    // With nothing closed the choice falls on any non-empty card, and null comes back only when
    // there is none.
    if (closed.empty()) {
        auto cards = GetNonEmptySlots();
        if (cards.empty()) return nullptr;
        return cards[static_cast<size_t>(engine::random::Get().Range(0, static_cast<int>(cards.size())))];
    }
    std::vector<Slot*> criminals, innocents;
    for (Slot* s : closed) (s->IsCriminal() ? criminals : innocents).push_back(s);
    // The criminals' share of the closed cards is the chance of pointing at one: 3 criminals among
    // 8 closed cards give 0.375.
    const float chance = static_cast<float>(criminals.size()) / static_cast<float>(closed.size());
    // No roll is made when one group is empty, so the chosen pool has at least one card and
    // front() is valid.
    const bool pickCriminal =
        criminals.size() == closed.size() || (!criminals.empty() && game::FloatExtension::Roll(chance));
    auto& pool = pickCriminal ? criminals : innocents;
    engine::random::Get().Shuffle(pool);
    return pool.front();
}

std::pair<std::vector<Slot*>, L10NString> LevelCard::GenerateWitnessData() const {
    Slot* target = GetWitnessTargetSlot();
    // Callers must expect an empty card list when the level has no card to point at.
    if (!target) return {};
    L10NString clue = _content.Templates ? _content.Templates->GetWitnessClueL10N(target->IsCriminal()) : L10NString();
    return {{target}, clue};
}

// The first match in list order wins, so the order of ScoutHints sets priority. The pointer leads
// into that vector and is valid only until it changes.
const ScoutHintData* LevelCard::GetPossibleScoutHintData() const {
    for (const auto& hint : ScoutHints)
        if (hint.IsReqFulfilled(*this) && !hint.IsAnswerCleared(*this)) return &hint;
    return nullptr;
}

}  // namespace board
