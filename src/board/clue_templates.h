#pragma once
// The clue templates of a level: texts for cards without a clue of their
// own, witnesses, quest results and escape-room criminals. Content data
// (content/templates/clues.json).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/l10n.h"
#include "engine/json.h"

namespace board {

class LevelCard;
class Slot;

/// Lists of templates. A random pick from a missing or empty list gives an
/// empty string (no key, no text).
class LevelTemplateTextRepo {
public:
    std::vector<L10NString> CriminalTemplates;
    std::vector<L10NString> LastInnocentTemplates;
    std::vector<L10NString> MidInnocentCorrectTemplates;
    std::vector<L10NString> MidInnocentWrongTemplates;
    std::vector<L10NString> WitnessOfferTemplates;
    std::vector<L10NString> WitnessCriminalTemplates;
    std::vector<L10NString> WitnessInnocentTemplates;
    std::vector<L10NString> QuestSuccessTemplates;
    std::vector<L10NString> QuestFailTemplates;
    std::vector<L10NString> ScoutCriminalNameTemplates;

    static LevelTemplateTextRepo LoadFromContent();
    static LevelTemplateTextRepo FromJSON(const engine::Json& json);

    /// The template a card takes when it opens without a clue of its own.
    L10NString PrepareToBeOpenedSlotText(const LevelCard& level, const Slot& slot, bool isCorrect) const;
    static L10NString GetRandomL10N(const std::vector<L10NString>& list);
    /// The template whose key, or whose text without its braced parts, equals
    /// the search text without its braced parts (the witness offers are not searched).
    std::optional<L10NString> GetL10NString(std::string_view search) const;
    L10NString GetWitnessOfferL10N() const { return GetRandomL10N(WitnessOfferTemplates); }
    L10NString GetWitnessClueL10N(bool isCriminal) const;
    L10NString GetCardClueL10N(bool isCriminal) const;
    L10NString GetQuestCompletedL10N(bool isSuccess) const;
    L10NString GetScoutCriminalNameL10N() const { return GetRandomL10N(ScoutCriminalNameTemplates); }
};

/// Reads an L10N object {"key", "text"}; a plain string is a text without key.
L10NString ReadL10N(const engine::Json& json);
engine::Json WriteL10N(const L10NString& s);

}  // namespace board
