#include "board/board_playtest.h"

#include "board/level_card.h"
#include "board/slot_card.h"
#include "engine/playtest.h"
#include "engine/text.h"

namespace board {

std::string_view SlotStateName(int state) {
    switch (static_cast<SlotState>(state)) {
        case SlotState::None:
            return "None";
        case SlotState::Empty:
            return "Empty";
        case SlotState::Closed:
            return "Closed";
        case SlotState::ClosedMarked:
            return "ClosedMarked";
        case SlotState::Opened:
            return "Opened";
        case SlotState::Cleared:
            return "Cleared";
    }
    return "None";
}

namespace {

engine::Json RectJson(engine::Rect r) {
    auto a = engine::Json::Array();
    a.Push(r.x).Push(r.y).Push(r.w).Push(r.h);
    return a;
}

std::string_view StatusName(game::LevelCompleteStatus s) {
    switch (s) {
        case game::LevelCompleteStatus::Win:
            return "Win";
        case game::LevelCompleteStatus::Fail:
            return "Fail";
        default:
            return "None";
    }
}

}  // namespace

void RegisterBoardPlaytest(const engine::Object& owner, std::function<LevelCard*()> currentLevel,
                           std::function<void(engine::Json&)> playInfo) {
    engine::playtest::RegisterCommand(owner, "board", [currentLevel, playInfo](const std::string&) {
        LevelCard* level = currentLevel ? currentLevel() : nullptr;
        if (!level) return engine::playtest::Fail("no level in play");
        auto answer = engine::Json::Object();
        answer.Set("level", level->GetName());
        if (playInfo) playInfo(answer);
        answer.Set("lives", level->Life());
        answer.Set("status", StatusName(level->CompleteStatus));
        auto* driver = engine::playtest::GetDriver();
        auto cards = engine::Json::Array();
        for (Slot* s : level->GetSlots()) {
            auto card = engine::Json::Object();
            card.Set("id", s->SlotId());
            card.Set("label", s->GetGridLabelText());
            const auto* person = dynamic_cast<const SlotCard*>(s);
            card.Set("name", person ? person->GetPersonName() : std::string());
            card.Set("gender", GenderName(person ? person->PersonGender() : Gender::None));
            card.Set("occupation", OccupationName(person ? person->PersonOccupation() : Occupation::None));
            card.Set("state", SlotStateName(static_cast<int>(s->GetState())));
            card.Set("criminal", s->IsCriminal());
            card.Set("liar", s->IsLiar());
            card.Set("clue", engine::text::StripTags(s->GetClueText()));
            if (driver) card.Set("rect", RectJson(driver->ScreenRect(*s)));
            cards.Push(card);
        }
        answer.Set("cards", cards);
        return answer;
    });
    // A card's grid label ("B2") is a touch target.
    engine::playtest::AddResolver(owner, [currentLevel](std::string_view target) -> engine::Node* {
        LevelCard* level = currentLevel ? currentLevel() : nullptr;
        if (!level || target.size() > 4) return nullptr;
        for (Slot* s : level->GetSlots())
            if (!s->IsEmptySlot() && s->GetGridLabelText() == target) return s;
        return nullptr;
    });
}

}  // namespace board
