/*
 * Lets a playtest script read the board and touch its cards by label. Registration installs a
 * command that turns the level in play into JSON, and a resolver that turns a short label into the
 * card's node. Both ask `currentLevel` afresh at each use, so they follow level changes without
 * being registered again. The enum tables give the state and status words that the answer carries.
 */
#include "board/board_playtest.h"

#include "board/level_card.h"
#include "board/slot_card.h"
#include "engine/enum_names.h"
#include "engine/playtest.h"
#include "engine/text.h"

namespace board {

namespace {

constexpr engine::EnumName<SlotState> kSlotStates[] = {
    {SlotState::None, "None"},     {SlotState::Empty, "Empty"},
    {SlotState::Closed, "Closed"}, {SlotState::ClosedMarked, "ClosedMarked"},
    {SlotState::Opened, "Opened"}, {SlotState::Cleared, "Cleared"}};

constexpr engine::EnumName<game::LevelCompleteStatus> kStatuses[] = {{game::LevelCompleteStatus::None, "None"},
                                                                     {game::LevelCompleteStatus::Win, "Win"},
                                                                     {game::LevelCompleteStatus::Fail, "Fail"}};

}  // namespace

// Takes a plain int, so a number outside the enum may arrive; one with no name in the table reads
// as "None". 150 gives "ClosedMarked", 120 gives "None".
std::string_view SlotStateName(int state) {
    const std::string_view name = engine::NameOf(kSlotStates, static_cast<SlotState>(state));
    return name.empty() ? "None" : name;
}

namespace {

// The order is fixed: x, y, width, height.
engine::Json RectJson(engine::Rect r) {
    auto a = engine::Json::Array();
    a.Push(r.x).Push(r.y).Push(r.w).Push(r.h);
    return a;
}

std::string_view StatusName(game::LevelCompleteStatus s) {
    const std::string_view name = engine::NameOf(kStatuses, s);
    return name.empty() ? "None" : name;
}

}  // namespace

void RegisterBoardPlaytest(const engine::Object& owner, std::function<LevelCard*()> currentLevel,
                           std::function<void(engine::Json&)> playInfo) {
    // The callbacks are captured by value because the command runs long after this function has
    // returned.
    engine::playtest::RegisterCommand(owner, "board", [currentLevel, playInfo](const std::string&) {
        LevelCard* level = currentLevel ? currentLevel() : nullptr;
        if (!level) return engine::playtest::Fail("no level in play");
        auto answer = engine::Json::Object();
        answer.Set("level", level->GetName());
        // The caller's fields go into the same object as the board's own, so their keys must
        // differ from those set here.
        if (playInfo) playInfo(answer);
        answer.Set("lives", level->Life());
        answer.Set("status", StatusName(level->CompleteStatus));
        auto* driver = engine::playtest::GetDriver();
        auto cards = engine::Json::Array();
        for (Slot* s : level->GetSlots()) {
            auto card = engine::Json::Object();
            card.Set("id", s->SlotId());
            card.Set("label", s->GetGridLabelText());
            // A slot that is not a SlotCard still gets an entry with the same keys, holding an
            // empty name and the None gender and occupation.
            const auto* person = dynamic_cast<const SlotCard*>(s);
            card.Set("name", person ? person->GetPersonName() : std::string());
            card.Set("gender", GenderName(person ? person->PersonGender() : Gender::None));
            card.Set("occupation", OccupationName(person ? person->PersonOccupation() : Occupation::None));
            card.Set("state", SlotStateName(static_cast<int>(s->GetState())));
            card.Set("criminal", s->IsCriminal());
            card.Set("liar", s->IsLiar());
            card.Set("clue", engine::text::StripTags(s->GetClueText()));
            // Screen positions come from the driver, so without one the "rect" key is left out.
            if (driver) card.Set("rect", RectJson(driver->ScreenRect(*s)));
            cards.Push(card);
        }
        answer.Set("cards", cards);
        return answer;
    });
    // A card's grid label ("B2") is a touch target.
    engine::playtest::AddResolver(owner, [currentLevel](std::string_view target) -> engine::Node* {
        LevelCard* level = currentLevel ? currentLevel() : nullptr;
        // Labels are short, so a target of more than four characters is passed over without
        // walking the slots. Empty slots never match, even if their label does.
        if (!level || target.size() > 4) return nullptr;
        for (Slot* s : level->GetSlots())
            if (!s->IsEmptySlot() && s->GetGridLabelText() == target) return s;
        return nullptr;
    });
}

}  // namespace board
