/*
 * Gives rules tests a level that needs no scene or content files. The fixture owns the content,
 * and the level gets pointers to it. A test calls Build first, since the lookups and Open work on
 * the level it makes, then opens cards and reads their state or text. ErrorLog stands apart and
 * can be used in any test that expects, or rules out, logged errors.
 */
#pragma once
// Small boards for the rules tests: a level built from card data texts, with
// a little content (portraits, names, templates), and the error lines logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/level_card.h"
#include "board/slot_card.h"
#include "engine/log.h"

namespace board::testing {

inline PortraitConfig Person(std::string name, Gender g, Occupation o, std::string sprite) {
    PortraitPartConfig body;
    body.PartType = PortraitPartType::FullBody;
    body.PartName = "FullBody";
    body.Sprites.push_back({std::move(sprite), 1});
    return PortraitConfig(std::move(name), g, o, {body});
}

/// Collects error lines while alive.
struct ErrorLog {
    std::vector<std::string> lines;
    ErrorLog() {
        // The hook keeps this object's address, so the destructor must take it out before the
        // lines are gone. Create the log before the call whose errors matter.
        engine::log::SetHook([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) lines.emplace_back(text);
        });
    }
    ~ErrorLog() { engine::log::SetHook({}); }
    bool Contains(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

class BoardTest : public ::testing::Test {
protected:
    // Build falls back on man_a and woman_a by name, so these two must stay in the list.
    PortraitRepo portraits{{Person("man_a", Gender::Male, Occupation::None, "emoji:👨"),
                            Person("woman_a", Gender::Female, Occupation::None, "emoji:👩"),
                            Person("chef_m", Gender::Male, Occupation::Chef, "emoji:👨‍🍳"),
                            Person("man_b", Gender::Male, Occupation::None, "emoji:🧔"),
                            Person("woman_b", Gender::Female, Occupation::None, "emoji:👱‍♀️")}};
    PersonNameRepo names{{"Al", "Bo", "Cy", "Di", "Ed"}, {"Fay", "Gem", "Hal", "Ivy", "Joy"}};
    LevelTemplateTextRepo templates = MakeTemplates();
    // Declared after the content it points to, so it is destroyed first and its pointers stay
    // valid to the end.
    std::unique_ptr<LevelCard> level;

    // With one line in each list, a random draw has a single outcome and tests can compare exact
    // text. A test that needs more lines replaces a list before it calls Build.
    static LevelTemplateTextRepo MakeTemplates() {
        LevelTemplateTextRepo t;
        t.CriminalTemplates = {{"Templates/criminal_1", "I did it."}};
        t.LastInnocentTemplates = {{"Templates/last_1", "Last one standing."}};
        t.MidInnocentCorrectTemplates = {{"Templates/right_1", "Thanks for trusting me."}};
        t.MidInnocentWrongTemplates = {{"Templates/wrong_1", "How rude."}};
        t.WitnessOfferTemplates = {{"Templates/offer_1", "I saw something."}};
        t.WitnessCriminalTemplates = {{"Templates/wc_1", "{SLOT} looked guilty."}};
        t.WitnessInnocentTemplates = {{"Templates/wi_1", "{SLOT} was with me."}};
        t.QuestSuccessTemplates = {{"Templates/qs_1", "Well done."}};
        t.QuestFailTemplates = {{"Templates/qf_1", "Too slow."}};
        return t;
    }

    // Hands out addresses of the fixture's own members, so changes a test makes to them are seen
    // by the level.
    LevelContent Content() { return {&portraits, &names, &templates}; }

    /// Builds and initialises a level of the given card data texts; portraits
    /// alternate between a man and a woman unless given.
    LevelCard& Build(const std::vector<std::string>& data, std::vector<std::string> models = {},
                     std::string name = "Level12") {
        // Replaces the level of an earlier call, so slots and references taken from that one are
        // no longer valid.
        level = std::make_unique<LevelCard>(name, Content());
        for (size_t i = 0; i < data.size(); ++i) {
            std::string model = i < models.size() ? models[i] : (i % 2 ? "woman_a" : "man_a");
            level->SlotCardsData.emplace_back("", data[i], "", "", model, "");
        }
        // The card data must be complete by now, since the slots are set up from it here.
        level->Initialize();
        return *level;
    }

    Slot& At(std::string_view id) {
        Slot* s = level->GetSlot(id);
        EXPECT_NE(s, nullptr) << id;
        return *s;
    }
    // Throws std::bad_cast if the slot is of another type.
    SlotCard& Card(std::string_view id) { return dynamic_cast<SlotCard&>(At(id)); }

    /// Opens a card the way level play does (prepare, then state).
    void Open(std::string_view id, bool isCorrect = true, SlotOpenType type = SlotOpenType::Manual) {
        Slot& s = At(id);
        // PrepareOpenSlot decides which state the card gets, so it must run before SetState.
        // OnSlotOpenEnd follows once the card is open, and the clearable cards are asked for last,
        // so that this opening counts towards them.
        s.SetState(level->PrepareOpenSlot(s, type, isCorrect));
        level->OnSlotOpenEnd(s, type, isCorrect);
        for (Slot* c : level->GetClearableSlots()) c->SetState(SlotState::Cleared);
    }

    std::vector<std::string> Ids(const std::vector<Slot*>& slots) {
        std::vector<std::string> ids;
        for (Slot* s : slots) ids.push_back(s->SlotId());
        return ids;
    }
};

}  // namespace board::testing
