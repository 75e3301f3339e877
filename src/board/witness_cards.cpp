/*
 * Builds the row of witness cards under the board and converts each card to and from its saved
 * record. Initialize picks people whose bodies are not on the board, creates closed cards for
 * them, and then lays any saved records over those cards by position. A record that still has
 * answers and a clue key also reopens its card. ToData and the JSON pair provide the records,
 * which hold config names, slot ids and clue keys rather than live objects, so they are resolved
 * again through the level when loaded.
 */
#include "board/witness_cards.h"

#include <algorithm>

#include "board/level_card.h"
#include "engine/random.h"

namespace board {

engine::Json WitnessCardData::ToJSON() const {
    auto json = engine::Json::Object();
    json.Set(KeyPortraitConfigName, PortraitConfigName);
    json.Set(KeyPersonName, PersonName);
    json.Set(KeyRawText, RawL10NKey);
    auto answers = engine::Json::Array();
    for (const auto& id : AnswerSlotIds) answers.Push(id);
    json.Set(KeyAnswerSlotIds, answers);
    return json;
}

// Reads the keys ToJSON writes. Empty ids are dropped and the order of the rest is kept, which
// matters because the first answer chooses the fallback clue in Initialize.
WitnessCardData WitnessCardData::FromJSON(const engine::Json& json) {
    WitnessCardData data;
    data.PortraitConfigName = json[KeyPortraitConfigName].AsString();
    data.PersonName = json[KeyPersonName].AsString();
    data.RawL10NKey = json[KeyRawText].AsString();
    const auto answers = json[KeyAnswerSlotIds];
    for (size_t i = 0; i < answers.Size(); ++i)
        if (auto id = answers[i].AsString(); !id.empty()) data.AnswerSlotIds.push_back(id);
    return data;
}

// Gives an empty string without a portrait or without a body part.
std::string WitnessCard::FullBodySprite() const {
    if (!_portrait) return {};
    const auto* part = _portrait->GetPartModel(PortraitPartType::FullBody);
    return part ? part->Sprite : std::string();
}

void WitnessCard::SetWitnessData(const std::vector<Slot*>& targets, const L10NString& clueTemplate) {
    SetAnswerSlots(targets);
    SetRawL10NString(clueTemplate);
}

// The face is saved as the name of the config owning the body sprite. Without a repo or a matching
// config the name stays empty.
WitnessCardData WitnessCard::ToData(const PortraitRepo* repo) const {
    WitnessCardData data;
    if (repo)
        if (const auto* config = repo->GetConfig(PortraitPartType::FullBody, FullBodySprite()))
            data.PortraitConfigName = config->ConfigName();
    data.PersonName = _personName;
    data.RawL10NKey = RawL10NString().Key;
    for (Slot* s : AnswerSlots()) data.AnswerSlotIds.push_back(s->SlotId());
    return data;
}

std::vector<WitnessCard*> WitnessCardGroup::WitnessCards() const {
    std::vector<WitnessCard*> out;
    for (const auto& r : _witnessCards)
        if (auto* w = r.Get()) out.push_back(w);
    return out;
}

// Converts the group's size to the level's units, at 100 to 1, the reverse of the scaling in
// Initialize.
engine::Vec2 WitnessCardGroup::GetSize() const {
    const engine::Vec2 size = GetSizeDelta();
    return {size.x / 100.f, size.y / 100.f};
}

bool WitnessCardGroup::AnyOpenedWitness() const {
    const auto cards = WitnessCards();
    return std::any_of(cards.begin(), cards.end(), [](WitnessCard* w) { return w->IsOpened(); });
}

engine::Tween WitnessCardGroup::AnimateHide() {
    return engine::tween::Scale(*this, 0.f, 0.5f).Eased(engine::Ease::InBack);
}

void WitnessCardGroup::Initialize(LevelCard& level, const std::vector<WitnessCardData>* saved,
                                  const game::GameItem& price) {
    const PortraitRepo* repo = level.Content().Portraits;
    const engine::Vec2 board = level.GetLevelOnlySize();
    const engine::Vec2 centre = level.GetLevelOnlyCenterPos();
    const engine::Vec2 card = level.GetSlotSize();

    // Witnesses never share a body with a board card.
    std::vector<const PortraitConfig*> candidates;
    if (repo) {
        const auto onBoard = level.GetSlotSprites();
        for (const auto* c : repo->GetOccupationConfigs(false))
            if (!c->IsPartsHasSprites(PortraitPartType::FullBody, onBoard)) candidates.push_back(c);
        engine::random::Get().Shuffle(candidates);
    }
    // Without a portrait repo there are no candidates, so count is at most 0 and the loop, which
    // uses repo unchecked, does not run.
    const int count = std::min(level.WitnessLimitCount(), static_cast<int>(candidates.size()));
    const auto names = level.GetSlotNames();
    const PersonNameRepo empty;
    const PersonNameRepo& nameRepo = level.Content().Names ? *level.Content().Names : empty;
    // All cards may turn out to be of one gender, so count names are requested for each; the names
    // on the board are passed along with the request.
    const auto male = nameRepo.GetMaleNames(std::max(count, 0), &names);
    const auto female = nameRepo.GetFemaleNames(std::max(count, 0), &names);

    SetPivot({0.5f, 1.f});
    SetSizeDelta({board.x * 100.f, card.y * 100.f + 80.f});
    // For example, with centre (2, 3) and a card 2.7 high, the group goes to (200, -735) and is
    // 270 + 80 = 350 high.
    SetPosition({centre.x * 100.f, -(2 * centre.y + 0.5f * card.y) * 100.f});
    // Spacing follows the board's columns: with a distance of 2, three cards stand at -2, 0 and 2,
    // and two cards at -1 and 1.
    const float distance = level.SlotDistance().x;

    for (int i = 0; i < count; ++i) {
        // The factory may be unset or give null; a plain WitnessCard then takes its place.
        std::unique_ptr<WitnessCard> made = _witnessCardPrefab ? _witnessCardPrefab() : nullptr;
        if (!made) made = std::make_unique<WitnessCard>();
        auto& w = static_cast<WitnessCard&>(Adopt(std::move(made)));
        w.SetName("Witness" + std::to_string(i));
        w.SetSlotId("W" + std::to_string(i));
        w.SetState(SlotState::Closed);
        w.SetAskCost(price);
        w.SetCostView(price);
        const PortraitConfig* config = candidates[static_cast<size_t>(i)];
        std::string name =
            config->GetGender() == Gender::Male ? male[static_cast<size_t>(i)] : female[static_cast<size_t>(i)];
        // Records are matched by index, so cards beyond the end of the saved list start fresh.
        const WitnessCardData* record =
            saved && static_cast<size_t>(i) < saved->size() ? &(*saved)[static_cast<size_t>(i)] : nullptr;
        std::vector<Slot*> answers;
        if (record) {
            // A config name that is no longer known leaves the freshly drawn candidate in place,
            // and an empty saved name leaves the drawn name.
            if (const auto* known = repo->GetPortraitConfig(record->PortraitConfigName)) config = known;
            if (!record->PersonName.empty()) name = record->PersonName;
            for (const auto& id : record->AnswerSlotIds)
                if (Slot* s = level.GetSlot(id)) answers.push_back(s);
        }
        // This has to follow the record lookup, or a saved face would be ignored.
        w.ApplyPortraitModel(config->GetRandomPortraitModel());
        w.SetPersonName(name);
        // If no answer slot is left or the key is empty, the card stays closed and keeps only its
        // saved face and name.
        if (record && !answers.empty() && !record->RawL10NKey.empty()) {
            const auto* templates = level.Content().Templates;
            std::optional<L10NString> clue = templates ? templates->GetL10NString(record->RawL10NKey) : std::nullopt;
            // When the saved key has no text any more, a clue for the same side, criminal or
            // innocent, as the first answer replaces it.
            if (!clue && templates) clue = templates->GetWitnessClueL10N(answers.front()->IsCriminal());
            w.SetWitnessData(answers, clue.value_or(L10NString()));
            w.SetState(level.PrepareOpenSlot(w, SlotOpenType::Manual, true));
            // A reopened card that can already be cleared moves straight on to Cleared.
            if (w.IsClearable()) w.SetState(SlotState::Cleared);
        }
        // Centred in the row, which is the card's height plus a margin above and below.
        w.SetAnchorPos(distance * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f), 0);
        // Adopt took ownership of the card above; this list holds references only, which
        // WitnessCards checks for null.
        _witnessCards.emplace_back(&w);
        level.AddWitnessShown(1);
    }
}

}  // namespace board
