#include "play/play_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "board/level_card.h"
#include "board/slot_card.h"
#include "board/views/witness_view.h"
#include "board/witness_cards.h"
#include "engine/enum_names.h"
#include "engine/input.h"
#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/ui/label.h"
#include "hub/game_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/play_commands_internal.h"
#include "play/views/booster_panel.h"
#include "play/views/freeze_effects.h"

namespace play {

namespace pt = engine::playtest;
using engine::Json;

GameplayManager* CurrentController() {
    engine::Scene* scene = engine::scenes::Current();
    if (!scene) return nullptr;
    // The gameplay scene holds its controller as a direct child (the scene
    // makes it so), and no other scene holds one: a search of the whole tree
    // would run every frame a command waits, on the menu's thousands of nodes.
    for (const auto& child : scene->Children())
        if (child->GetName() == "GameplayManager") return dynamic_cast<GameplayManager*>(child.get());
    return nullptr;
}

engine::Node& CardFace(board::Slot& slot) {
    std::vector<engine::Node*> all;
    slot.CollectAll(all, false);
    for (engine::Node* n : all)
        if (n->IsTouchable()) return *n;
    return slot;
}

namespace {

/// The names given to a command, split at spaces.
std::vector<std::string> Words(const std::string& args) {
    std::istringstream in(args);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The playtest's names of a card's states, lower case as the scripts write them.
constexpr engine::EnumName<board::SlotState> kStateNames[] = {
    {board::SlotState::None, "none"},     {board::SlotState::Empty, "empty"},
    {board::SlotState::Closed, "closed"}, {board::SlotState::ClosedMarked, "marked"},
    {board::SlotState::Opened, "opened"}, {board::SlotState::Cleared, "cleared"}};

std::string StateName(board::SlotState s) {
    const std::string_view name = engine::NameOf(kStateNames, s);
    return std::string(name.empty() ? "none" : name);
}

std::string StatusName(game::LevelCompleteStatus s) {
    return s == game::LevelCompleteStatus::Win ? "win" : s == game::LevelCompleteStatus::Fail ? "fail" : "playing";
}

}  // namespace

namespace detail {

std::vector<std::pair<std::string, board::Slot*>> AllCards(board::LevelCard& level) {
    std::vector<std::pair<std::string, board::Slot*>> out;
    for (board::Slot* s : level.GetSlots()) out.emplace_back(s->GetGridLabelText(), s);
    if (auto* group = level.GetWitnessCardGroup()) {
        int n = 0;
        for (board::WitnessCard* w : group->WitnessCards()) out.emplace_back(fmt::format("W{}", ++n), w);
    }
    return out;
}

/// A face in short: each part's sprite and tint, so that a script can tell two faces apart.
std::string FaceText(const board::PortraitModel& model) {
    std::string out;
    for (const auto& part : model.PartModels) {
        const engine::Color& c = part.TintColor;
        auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        out += fmt::format("{}{}#{:02x}{:02x}{:02x}", out.empty() ? "" : " ", part.Sprite, byte(c.r), byte(c.g),
                           byte(c.b));
    }
    return out;
}

std::string WithoutTags(std::string text) {
    for (size_t at; (at = text.find('<')) != std::string::npos;) {
        size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        text.erase(at, end - at + 1);
    }
    return text;
}

Json BoardAnswer(GameplayManager& gm) {
    board::LevelCard* level = gm.CurrentLevel();
    if (!level) return pt::Fail("no level");
    Json a = Json::Object();
    a.Set("level", level->GetName());
    a.Set("number", gm.LevelNumber());
    // The mode by the name `start` takes.
    const game::GameplayMode mode = gm.Mode();
    a.Set("mode", mode == game::GameplayMode::DailyChallenge ? "daily"
                  : mode == game::GameplayMode::Story        ? "story"
                  : mode == game::GameplayMode::StoryXmas    ? "xmas"
                  : mode == game::GameplayMode::EscapeRoom   ? "escape"
                                                             : "main");
    a.Set("lives", level->Life());
    a.Set("status", StatusName(level->CompleteStatus));
    a.Set("toggle", gm.IsOpenMode() ? "innocent" : "criminal");
    // Whole seconds left on a timed level (-1 without a timer), and whether frost shows.
    a.Set("timer", level->IsUseTimer() ? static_cast<int>(level->TimerTick()) : -1);
    a.Set("frost", gm.ViewManager().FreezeEffectGO.IsShow());
    // Where the boosters are: "none" outside a folding panel, else "open" or "folded".
    const auto& views = gm.ViewManager();
    a.Set("panel", !views.IsUseBoosterPanel ? "none" : views.Panel.IsShow() ? "open" : "folded");
    // Whether the board is lit (it is dimmed while it takes no taps).
    a.Set("lit", !views.BoardDim.IsActiveSelf());
    Json cards = Json::Array();
    pt::Driver* driver = pt::GetDriver();
    for (auto [label, s] : AllCards(*level)) {
        Json c = Json::Object();
        c.Set("id", s->SlotId());
        c.Set("label", label);
        auto* person = dynamic_cast<board::SlotCard*>(s);
        c.Set("name", person ? person->GetPersonName() : std::string());
        c.Set("gender", person ? (person->PersonGender() == board::Gender::Male     ? "male"
                                  : person->PersonGender() == board::Gender::Female ? "female"
                                                                                    : "none")
                               : "none");
        c.Set("occupation", person ? static_cast<int>(person->PersonOccupation()) : 0);
        c.Set("face", person && person->PersonPortrait() ? FaceText(*person->PersonPortrait()) : std::string());
        c.Set("state", StateName(s->GetState()));
        c.Set("criminal", s->IsCriminal());
        c.Set("liar", s->IsLiar());
        c.Set("witness", dynamic_cast<board::WitnessCard*>(s) != nullptr);
        c.Set("quest", s->IsGivingQuest() ? "giver" : s->GetSlotQuest() ? "running" : "");
        c.Set("clue", WithoutTags(s->GetClueText()));
        if (driver) {
            engine::Rect r = driver->ScreenRect(CardFace(*s));
            c.Set("rect", Json::Array()
                              .Push(std::lround(r.x))
                              .Push(std::lround(r.y))
                              .Push(std::lround(r.w))
                              .Push(std::lround(r.h)));
        }
        cards.Push(c);
    }
    a.Set("cards", cards);
    // The on-screen witness: its face, and its clue while a bought tip shows.
    const board::Witness& witness = gm.ViewManager().WitnessView;
    Json w = Json::Object();
    w.Set("face", FaceText(witness.PortraitModelShown()));
    w.Set("tip", witness.IsClueOpen ? WithoutTags(witness.ClueText()) : std::string());
    a.Set("witness", w);
    std::string giver;
    for (board::Slot* s : level->GetSlots())
        if (s->IsGivingQuest()) giver = s->GetGridLabelText();
    a.Set("quest_giver", giver);
    a.Set("quests_running", static_cast<int>(level->RunningQuests().size()));
    return a;
}

game::GameManager* WaitHub() {
    pt::Driver* d = pt::GetDriver();
    if (d)
        d->RunUntil(
            [] {
                auto* h = game::GameManager::Instance();
                return h && h->IsReady();
            },
            30);
    game::GameManager* hub = game::GameManager::Instance();
    return hub && hub->IsReady() ? hub : nullptr;
}

}  // namespace detail

using detail::AllCards;
using detail::BoardAnswer;

void RegisterGlobalPlayCommands() {
    RegisterResultPlayCommands();
    detail::RegisterTuningPlayCommands();
    detail::RegisterSolvePlayCommands();
    // Opens every card of the level in hand at once, as the debug tools do,
    // so that a script can look at the board with all its clues showing.
    pt::RegisterCommand("reveal", [](const std::string&) -> Json {
        pt::Driver* d = pt::GetDriver();
        GameplayManager* gm = CurrentController();
        if (!d || !gm || !gm->CurrentLevel()) return pt::Fail("no level");
        gm->CurrentLevel()->DebugOpenAllSlots();
        d->RunFrames(2);
        for (board::Slot* s : gm->CurrentLevel()->GetSlots())
            if (s->IsClosed()) return pt::Fail("card " + s->GetGridLabelText() + " stayed closed");
        return BoardAnswer(*gm);
    });
    // The combo counts a player can read now: the counter under the top bar
    // and every rising text ("" for the counter while it is away).
    pt::RegisterCommand("combo", [](const std::string&) -> Json {
        pt::Driver* d = pt::GetDriver();
        engine::Scene* scene = engine::scenes::Current();
        if (!d || !scene) return pt::Fail("no scene");
        std::vector<engine::Node*> all;
        scene->CollectAll(all, false);
        Json floats = Json::Array();
        std::string bar;
        for (engine::Node* n : all) {
            const bool text = n->GetName() == "ComboText", counter = n->GetName() == "ComboCounter";
            if (!text && !counter) continue;
            const auto* count = dynamic_cast<const ui::Label*>(n->Find("Count"));
            if (!count || !d->IsVisible(*n) || !d->IsVisible(*count)) continue;
            if (counter)
                bar = count->GetText();
            else
                floats.Push(count->GetText());
        }
        Json a = Json::Object();
        a.Set("bar", bar);
        a.Set("floats", floats);
        return a;
    });
    // "on_screen NAME..." fails when a visible node of one of those names
    // reaches past the screen's edge (a mark of a card in the last column).
    pt::RegisterCommand("on_screen", [](const std::string& args) -> Json {
        pt::Driver* d = pt::GetDriver();
        engine::Scene* scene = engine::scenes::Current();
        if (!d || !scene) return pt::Fail("no scene");
        const std::vector<std::string> names = Words(args);
        if (names.empty()) return pt::Fail("usage: on_screen NAME...");
        std::vector<engine::Node*> all;
        scene->CollectAll(all, false);
        const engine::Vec2 screen = engine::input::ScreenSize();
        int checked = 0;
        for (engine::Node* n : all) {
            if (std::find(names.begin(), names.end(), n->GetName()) == names.end() || !d->IsVisible(*n)) continue;
            const engine::Rect r = d->ScreenRect(*n);
            if (r.x < -0.5f || r.y < -0.5f || r.x + r.w > screen.x + 0.5f || r.y + r.h > screen.y + 0.5f)
                return pt::Fail(fmt::format("{} [{:.0f},{:.0f},{:.0f},{:.0f}] reaches past the {:.0f}x{:.0f} screen",
                                            n->GetName(), r.x, r.y, r.w, r.h, screen.x, screen.y));
            ++checked;
        }
        Json a = Json::Object();
        a.Set("checked", checked);
        return a;
    });
    // "clear_of NAME..." fails when a card of the board overlaps a visible node
    // of one of those names (the bars, the toggle, the witness, the banner).
    pt::RegisterCommand("clear_of", [](const std::string& args) -> Json {
        pt::Driver* d = pt::GetDriver();
        GameplayManager* gm = CurrentController();
        engine::Scene* scene = engine::scenes::Current();
        if (!d || !gm || !gm->CurrentLevel() || !scene) return pt::Fail("no level");
        const std::vector<std::string> names = Words(args);
        if (names.empty()) return pt::Fail("usage: clear_of NAME...");
        std::vector<engine::Node*> all;
        scene->CollectAll(all, false);
        engine::scenes::Persistent().CollectAll(all, false);
        std::vector<std::pair<std::string, engine::Rect>> others;
        for (engine::Node* n : all)
            if (std::find(names.begin(), names.end(), n->GetName()) != names.end() && d->IsVisible(*n))
                others.emplace_back(n->GetName(), d->ScreenRect(*n));
        auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        for (auto [label, s] : AllCards(*gm->CurrentLevel())) {
            const engine::Rect r = d->ScreenRect(CardFace(*s));
            for (const auto& [name, o] : others)
                if (overlaps(r, o))
                    return pt::Fail(
                        fmt::format("card {} [{:.0f},{:.0f},{:.0f},{:.0f}] overlaps {} [{:.0f},{:.0f},{:.0f},{:.0f}]",
                                    label, r.x, r.y, r.w, r.h, name, o.x, o.y, o.w, o.h));
        }
        Json a = Json::Object();
        a.Set("checked", static_cast<int>(others.size()));
        return a;
    });
}

void RegisterPlayCommands(engine::Scene& scene, GameplayManager& controller) {
    engine::Ref<GameplayManager> ref(controller);
    pt::RegisterCommand(scene, "board", [ref](const std::string&) -> Json {
        if (GameplayManager* gm = ref.Get()) return BoardAnswer(*gm);
        return pt::Fail("no level");
    });
    pt::AddResolver(scene, [ref](std::string_view target) -> engine::Node* {
        GameplayManager* gm = ref.Get();
        board::LevelCard* level = gm ? gm->CurrentLevel() : nullptr;
        if (!level) return nullptr;
        for (auto [label, s] : AllCards(*level))
            if (label == target) return &CardFace(*s);
        return nullptr;
    });
}

}  // namespace play
