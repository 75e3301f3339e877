/*
 * Loads the pools of clue lines from the content folder and picks from them the text a card,
 * witness or quest shows. Loading turns each JSON list into a vector of key and text pairs; the
 * getters then choose a pool by the situation and draw from it at random. Lines for a card about
 * to open are first narrowed to those not yet on the board. A failed load leaves the pools empty,
 * and the draws then give an empty L10NString instead of failing.
 */
#include "board/clue_templates.h"

#include <fmt/format.h>

#include "board/level_card.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/string_extension.h"

namespace board {

// Accepts two forms: a bare string becomes text with no key, and an object supplies both "key" and
// "text". WriteL10N produces the object form only, so a bare string that is read and written back
// changes shape.
L10NString ReadL10N(const engine::Json& json) {
    if (json.IsString()) return L10NString({}, json.AsString());
    return L10NString(json["key"].AsString(), json["text"].AsString());
}

engine::Json WriteL10N(const L10NString& s) {
    auto json = engine::Json::Object();
    json.Set("key", s.Key);
    json.Set("text", s.Value);
    return json;
}

namespace {
// Empty entries are dropped, so a blank line in the content can never be drawn as a clue. The
// result may therefore be shorter than the JSON list.
std::vector<L10NString> ReadList(const engine::Json& json, const char* key) {
    std::vector<L10NString> out;
    const auto list = json[key];
    for (size_t i = 0; i < list.Size(); ++i) {
        auto s = ReadL10N(list[i]);
        if (!s.IsEmpty()) out.push_back(std::move(s));
    }
    return out;
}
}  // namespace

LevelTemplateTextRepo LevelTemplateTextRepo::LoadFromContent() {
    engine::Json json;
    std::string error;
    if (!engine::assets::ReadJson("templates", "clues", json, &error)) {
        // An empty `error` after a failed read is taken to mean that the file is missing;
        // otherwise the reason is logged. Either way the game goes on with empty pools.
        engine::log::Error(error.empty()
                               ? std::string("Clue templates are missing (templates/clues.json)")
                               : fmt::format("Clue templates templates/clues.json are unreadable: {}", error));
        return {};
    }
    if (!json.IsObject())
        engine::log::Error(fmt::format("Clue templates templates/clues.json are unreadable: {}", error));
    return FromJSON(json);
}

LevelTemplateTextRepo LevelTemplateTextRepo::FromJSON(const engine::Json& json) {
    LevelTemplateTextRepo repo;
    repo.CriminalTemplates = ReadList(json, "criminalTemplateL10Ns");
    repo.LastInnocentTemplates = ReadList(json, "lastInnocentTemplateL10Ns");
    repo.MidInnocentCorrectTemplates = ReadList(json, "midInnocentCorrectTemplateL10Ns");
    repo.MidInnocentWrongTemplates = ReadList(json, "midInnocentWrongTemplateL10Ns");
    repo.WitnessOfferTemplates = ReadList(json, "witnessOfferTempateL10Ns");
    repo.WitnessCriminalTemplates = ReadList(json, "witnessCriminalTemplateL10Ns");
    repo.WitnessInnocentTemplates = ReadList(json, "witnessInnocentTemplateL10Ns");
    repo.QuestSuccessTemplates = ReadList(json, "questSuccessTemplateL10Ns");
    repo.QuestFailTemplates = ReadList(json, "questFailTemplateL10Ns");
    repo.ScoutCriminalNameTemplates = ReadList(json, "scoutCriminalNameL10Ns");
    return repo;
}

namespace {
// The lines of `list` that no other card of the level shows yet, or the whole
// list once every line is taken: two people on one board never say the same
// thing while the list has a line left for each.
std::vector<L10NString> UnusedOnBoard(const std::vector<L10NString>& list, const LevelCard& level, const Slot& slot) {
    std::vector<L10NString> unused;
    for (const auto& line : list) {
        bool taken = false;
        // The slot being filled is skipped, so its own present line does not count as taken. Key
        // and text must both match: lines read from bare strings have no key, and comparing keys
        // alone would make them all look the same.
        for (const Slot* other : level.GetSlots())
            if (other && other != &slot && other->RawL10NString().Key == line.Key &&
                other->RawL10NString().Value == line.Value)
                taken = true;
        if (!taken) unused.push_back(line);
    }
    // With lines A, B, C and A shown elsewhere this gives B and C; with all three shown it gives
    // all three again. The result is empty only when `list` is.
    return unused.empty() ? list : unused;
}
}  // namespace

L10NString LevelTemplateTextRepo::PrepareToBeOpenedSlotText(const LevelCard& level, const Slot& slot,
                                                            bool isCorrect) const {
    // The order of the tests matters: a criminal gets a criminal line even as the last closed
    // slot, and `isCorrect` counts only for an innocent who is not the last one. The arms are all
    // members of the same type, so the reference binds without copying a list.
    const std::vector<L10NString>& list = slot.IsCriminal()              ? CriminalTemplates
                                          : level.IsLastClosedSlot(slot) ? LastInnocentTemplates
                                          : isCorrect                    ? MidInnocentCorrectTemplates
                                                                         : MidInnocentWrongTemplates;
    return GetRandomL10N(UnusedOnBoard(list, level, slot));
}

L10NString LevelTemplateTextRepo::GetRandomL10N(const std::vector<L10NString>& list) {
    // An empty list has no valid index, so it must be caught before the draw.
    if (list.empty()) return {};
    return list[static_cast<size_t>(engine::random::Get().Range(0, static_cast<int>(list.size())))];
}

// Finds the template behind a text that may have its variables marked differently. The search and
// each template's text go through the same RemoveVarWords before they are compared, while keys are
// compared as stored. The first match in the order of the lists wins, so a text present in two
// pools is found in the earlier one.
std::optional<L10NString> LevelTemplateTextRepo::GetL10NString(std::string_view search) const {
    const std::string cleaned = game::StringExtension::RemoveVarWords(search);
    for (const auto* list : {&CriminalTemplates, &LastInnocentTemplates, &MidInnocentCorrectTemplates,
                             &MidInnocentWrongTemplates, &WitnessCriminalTemplates, &WitnessInnocentTemplates,
                             &QuestSuccessTemplates, &QuestFailTemplates, &ScoutCriminalNameTemplates})
        for (const auto& s : *list)
            if (s.Key == cleaned || game::StringExtension::RemoveVarWords(s.Value) == cleaned) return s;
    return std::nullopt;
}

L10NString LevelTemplateTextRepo::GetWitnessClueL10N(bool isCriminal) const {
    return GetRandomL10N(isCriminal ? WitnessCriminalTemplates : WitnessInnocentTemplates);
}

// Draws from the whole pool with no look at the board, so unlike PrepareToBeOpenedSlotText it can
// repeat a line another card shows. Innocents get the lines meant for a correct opening.
L10NString LevelTemplateTextRepo::GetCardClueL10N(bool isCriminal) const {
    return GetRandomL10N(isCriminal ? CriminalTemplates : MidInnocentCorrectTemplates);
}

L10NString LevelTemplateTextRepo::GetQuestCompletedL10N(bool isSuccess) const {
    return GetRandomL10N(isSuccess ? QuestSuccessTemplates : QuestFailTemplates);
}

}  // namespace board
