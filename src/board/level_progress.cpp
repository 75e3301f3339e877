// The saved progress of a level in play: a compact JSON record that a
// freshly initialised level can restore. A damaged or foreign record is
// refused and the level starts fresh.
#include <algorithm>

#include "board/level_card.h"
#include "board/slot_card.h"
#include "hub/foundation/string_extension.h"

namespace board {

// The part of the record shared by the level kinds. GetName() goes in so that TryLoadLevelProgress
// can refuse a record of another level, and rewards are keyed by slot id, so their order in the
// level does not matter.
engine::Json Level::GetBaseProgressJSON() const {
    auto json = engine::Json::Object();
    json.Set(PrefKeySaveLevelName, GetName());
    json.Set(PrefKeySaveLife, _life);
    // An untimed level writes neither timer field, and InternalLoadLevelProgress then leaves its
    // timer values alone.
    if (_timerDuration > 0.01f) {
        json.Set(PrefKeySaveTimerDuration, _timerDuration);
        json.Set(PrefKeySaveTimerTick, _timerTick);
    }
    auto rewards = engine::Json::Object();
    for (Slot* s : GetSlots())
        if (s->HasCorrectReward()) rewards.Set(s->SlotId(), s->GetCorrectRewardJSON());
    json.Set(PrefKeySlotCorrectRewards, rewards);
    return json;
}

std::string Level::GetLevelProgressString() const { return GetBaseProgressJSON().Dump(); }

// The checks run from cheap to thorough, and the level changes only after the last one passes:
// text present, an object with this level's name, then field types. A refusal returns false and,
// when `reason` is given, says which check failed.
bool Level::TryLoadLevelProgress(const std::string& text, std::string* reason) {
    const auto refuse = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (text.empty()) return refuse("No save data!");
    const engine::Json record = game::StringExtension::ToJSONObject(text);
    std::string name;
    if (!record.IsObject() || !record.Get(PrefKeySaveLevelName, name) || name != GetName())
        return refuse("Level mismatch!");
    // A damaged record is refused whole, so the level starts fresh rather than half restored.
    if (!IsProgressRecordReadable(record)) return refuse("Damaged record!");
    InternalLoadLevelProgress(record);
    return true;
}

// A missing field is fine, because the loader keeps the fresh value for it; only a field that is
// present with the wrong type fails. A life of 0 passes, while -1 or 2.5 refuses the whole record.
bool Level::IsProgressRecordReadable(const engine::Json& record) const {
    if (record.Has(PrefKeySaveLife) && (!record[PrefKeySaveLife].IsInteger() || record[PrefKeySaveLife].AsInt() < 0))
        return false;
    for (const char* key : {PrefKeySaveTimerDuration, PrefKeySaveTimerTick})
        if (record.Has(key) && !record[key].IsNumber()) return false;
    if (record.Has(PrefKeySlotCorrectRewards)) {
        const auto rewards = record[PrefKeySlotCorrectRewards];
        if (!rewards.IsObject()) return false;
        bool ok = true;
        // The callback cannot end the walk early, so `ok` carries the result: once one entry fails
        // it stays false.
        rewards.ForEach([&ok](const std::string&, const engine::Json& v) { ok = ok && v.IsObject(); });
        if (!ok) return false;
    }
    return true;
}

// Expects a record that IsProgressRecordReadable accepted. Each value is assigned only when its
// field was read, so a missing one leaves what the fresh level set up. Rewards are matched by slot
// id, and ids the level does not have are ignored.
void Level::InternalLoadLevelProgress(const engine::Json& record) {
    int life = 0;
    if (record.Get(PrefKeySaveLife, life)) _life = life;
    float seconds = 0;
    if (record.Get(PrefKeySaveTimerDuration, seconds)) _timerDuration = seconds;
    if (record.Get(PrefKeySaveTimerTick, seconds)) _timerTick = seconds;
    const engine::Json rewards = record[PrefKeySlotCorrectRewards];
    if (!rewards.IsObject()) return;
    for (Slot* s : GetSlots())
        if (rewards.Has(s->SlotId())) {
            s->SetCorrectRewardJSON(rewards[s->SlotId()]);
            s->RefreshCorrectRewardView();
        }
}

// Tells whether there is anything worth saving. Cards open from the start do not count: with an
// InitOpenedSlotCount of 3, three opened cards are no progress and a fourth is. A card giving a
// quest also makes the level savable.
bool Level::IsProgressSavable() const {
    const auto slots = GetSlots();
    if (static_cast<int>(GetOpenedSlots().size()) > InitOpenedSlotCount) return true;
    // Time bought before the first move is kept like a move, so it is not sold again.
    if (IsTimerExtended()) return true;
    return std::any_of(slots.begin(), slots.end(), [](Slot* s) { return s->IsGivingQuest(); });
}

// Adds to the base record what a card level needs: opened cards with their clue keys, witness
// cards, quest givers, the people on the cards, a bought tip and the witness portrait.
// InternalLoadLevelProgress reads the same keys back, so a change to one has to be matched in the
// other and in IsProgressRecordReadable.
std::string LevelCard::GetLevelProgressString() const {
    engine::Json json = GetBaseProgressJSON();
    auto opened = engine::Json::Object();
    for (Slot* s : GetSlots()) {
        if (!s->IsOpened()) continue;
        // An empty string means that the card needs no key, as its text comes from its own data or
        // it has no text. Otherwise the key is stored, so that loading can find the same sentence
        // again instead of drawing a new one.
        const bool ownClue = s->DataMap().count(LevelSlotUtil::DataKeyText) > 0 || s->RawL10NString().Value.empty();
        opened.Set(s->SlotId(), ownClue ? std::string() : s->RawL10NString().Key);
    }
    json.Set(PrefKeySaveOpenedSlots, opened);
    // Without a witness group the field is left out altogether, which the loader tells apart from
    // an empty list.
    if (auto* group = GetWitnessCardGroup()) {
        auto cards = engine::Json::Array();
        for (WitnessCard* w : group->WitnessCards()) cards.Push(w->ToData(Content().Portraits).ToJSON());
        json.Set(PrefKeySaveWitnessCards, cards);
    }
    auto quests = engine::Json::Array();
    for (Slot* s : GetSlots())
        if (s->IsGivingQuest()) quests.Push(s->SlotId());
    json.Set(PrefKeySaveQuest, quests);
    auto people = engine::Json::Object();
    // Empty slots and slots that are not SlotCards have no person to keep.
    for (Slot* s : GetSlots())
        if (auto* card = dynamic_cast<SlotCard*>(s); card && !card->IsEmptySlot())
            people.Set(card->SlotId(), card->PersonToJSON());
    json.Set(PrefKeySavePeople, people);
    if (BoughtWitnessTip) json.Set(PrefKeySaveWitnessTip, BoughtWitnessTip->ToJSON());
    if (WitnessPortrait) json.Set(PrefKeySaveWitnessPortrait, WitnessPortrait->ToJSON());
    return json.Dump();
}

// The order matters: base values first, then the people, then the opened cards whose clues may
// name them, and after that witnesses, quests and the portrait. Slot ids that are unknown or
// belong to empty slots are skipped.
void LevelCard::InternalLoadLevelProgress(const engine::Json& record) {
    Level::InternalLoadLevelProgress(record);
    // The people first, so that every clue shown from here on names them. A
    // record written before people were kept leaves the fresh ones.
    const engine::Json people = record[PrefKeySavePeople];
    if (people.IsObject()) {
        people.ForEach([this](const std::string& id, const engine::Json& person) {
            if (auto* card = dynamic_cast<SlotCard*>(GetSlot(id)); card && !card->IsEmptySlot())
                card->RestorePerson(person);
        });
        // The cards open from the start showed their clues with the fresh names.
        for (Slot* s : GetSlots())
            if (s->IsOpened()) ShowClue(*s);
    }
    const engine::Json opened = record[PrefKeySaveOpenedSlots];
    if (opened.IsObject()) {
        // The value is the clue key written by GetLevelProgressString, possibly empty.
        opened.ForEach([this](const std::string& id, const engine::Json& value) {
            Slot* slot = GetSlot(id);
            if (!slot || slot->IsEmptySlot()) return;
            const std::string key = value.AsString();
            // The saved key is used only for a card that has no text yet, so a clue written in the
            // level's own data is never replaced. When the templates no longer know the key, the
            // card gets another clue that fits its criminal or innocent side.
            if (!key.empty() && slot->RawL10NString().Value.empty() && Content().Templates) {
                auto found = Content().Templates->GetL10NString(key);
                slot->SetRawL10NString(found ? *found : Content().Templates->GetCardClueL10N(slot->IsCriminal()));
            }
            InternalPrepareOpenSlot(*slot, SlotOpenType::LoadProgress, true);
            OnSlotOpenStart(*slot);
            slot->SetState(SlotState::Opened);
        });
        // A separate pass, so that IsCompleted() is asked only after every saved card has been
        // opened, not while some are still closed.
        for (Slot* s : GetSlots())
            if (s->GetState() == SlotState::Opened && s->IsCompleted()) s->SetState(SlotState::Cleared);
    }
    const engine::Json witnesses = record[PrefKeySaveWitnessCards];
    if (witnesses.IsArray()) {
        // The witness cards are only collected here, not placed. Clearing first keeps a second
        // load from adding to the earlier list.
        _savedWitnessCardsData.clear();
        for (size_t i = 0; i < witnesses.Size(); ++i)
            if (witnesses[i].IsObject()) _savedWitnessCardsData.push_back(WitnessCardData::FromJSON(witnesses[i]));
    }
    const engine::Json quests = record[PrefKeySaveQuest];
    for (size_t i = 0; i < quests.Size(); ++i)
        if (Slot* s = GetSlot(quests[i].AsString()); s && !s->IsEmptySlot()) s->SetIsGivingQuest(true);
    // A tip about cards this level does not have is no tip: the witness starts fresh.
    BoughtWitnessTip = WitnessTipData::FromJSON(record[PrefKeySaveWitnessTip]);
    if (BoughtWitnessTip)
        for (const std::string& id : BoughtWitnessTip->AnswerSlotIds)
            if (Slot* s = GetSlot(id); !s || s->IsEmptySlot()) BoughtWitnessTip.reset();
    WitnessPortrait = PortraitModel::FromJSON(record[PrefKeySaveWitnessPortrait]);
}

// The portrait is left out when there is none; clue and answers are written in any case.
engine::Json WitnessTipData::ToJSON() const {
    auto json = engine::Json::Object();
    if (Portrait) json.Set("portrait", Portrait->ToJSON());
    json.Set("clue", ClueKey);
    auto answers = engine::Json::Array();
    for (const std::string& id : AnswerSlotIds) answers.Push(id);
    json.Set("answers", answers);
    return json;
}

// Reads leniently, since IsProgressRecordReadable does not look at the tip. Answers that are not
// strings or are empty are dropped, and a tip left with no answers counts as none: ["", 5] gives
// nullopt, while ["", "x"] gives a tip with the one answer "x".
std::optional<WitnessTipData> WitnessTipData::FromJSON(const engine::Json& json) {
    if (!json.IsObject()) return std::nullopt;
    WitnessTipData tip;
    tip.Portrait = PortraitModel::FromJSON(json["portrait"]);
    tip.ClueKey = json["clue"].AsString();
    const engine::Json answers = json["answers"];
    for (size_t i = 0; i < answers.Size(); ++i)
        if (answers[i].IsString() && !answers[i].AsString().empty()) tip.AnswerSlotIds.push_back(answers[i].AsString());
    if (tip.AnswerSlotIds.empty()) return std::nullopt;
    return tip;
}

// Adds the types of the card level's own fields to the base checks. As there, a missing field
// passes, so records without it stay loadable.
bool LevelCard::IsProgressRecordReadable(const engine::Json& record) const {
    if (!Level::IsProgressRecordReadable(record)) return false;
    if (record.Has(PrefKeySaveOpenedSlots)) {
        const auto opened = record[PrefKeySaveOpenedSlots];
        if (!opened.IsObject()) return false;
        bool ok = true;
        // The loader takes each value as a clue key, so even an opened card without a key must
        // carry a string, the empty one.
        opened.ForEach([&ok](const std::string&, const engine::Json& v) { ok = ok && v.IsString(); });
        if (!ok) return false;
    }
    if (record.Has(PrefKeySaveWitnessCards)) {
        const auto cards = record[PrefKeySaveWitnessCards];
        if (!cards.IsArray()) return false;
        for (size_t i = 0; i < cards.Size(); ++i)
            if (!cards[i].IsObject()) return false;
    }
    if (record.Has(PrefKeySaveQuest)) {
        const auto quests = record[PrefKeySaveQuest];
        if (!quests.IsArray()) return false;
        for (size_t i = 0; i < quests.Size(); ++i)
            if (!quests[i].IsString()) return false;
    }
    return true;
}

// A bought tip or an opened witness counts as progress even when no further card was opened.
bool LevelCard::IsProgressSavable() const {
    if (Level::IsProgressSavable() || BoughtWitnessTip) return true;
    auto* group = GetWitnessCardGroup();
    return group && group->AnyOpenedWitness();
}

}  // namespace board
