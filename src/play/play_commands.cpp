#include "play/play_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "board/level_card.h"
#include "board/level_quest_data.h"
#include "board/slot_card.h"
#include "board/views/level_addons.h"
#include "board/views/tutorial_overlays.h"
#include "board/witness_cards.h"
#include "engine/enum_names.h"
#include "engine/files.h"
#include "engine/playtest.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/popup.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_panel.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/freeze_effects.h"
#include "play/views/input_toggle_view.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
#include "play/views/win_result_view.h"

namespace play {

namespace pt = engine::playtest;
using engine::Json;

GameplayManager* CurrentController() {
    engine::Scene* scene = engine::scenes::Current();
    if (!scene) return nullptr;
    // The gameplay scene holds its controller as a direct child: looking there
    // first spares a search of the whole board, which runs every frame a
    // command waits on the level.
    for (const auto& child : scene->Children())
        if (child->GetName() == "GameplayManager") return dynamic_cast<GameplayManager*>(child.get());
    return dynamic_cast<GameplayManager*>(scene->Find("GameplayManager"));
}

engine::Node& CardFace(board::Slot& slot) {
    std::vector<engine::Node*> all;
    slot.CollectAll(all, false);
    for (engine::Node* n : all)
        if (n->IsTouchable()) return *n;
    return slot;
}

namespace {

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

/// Every card of the board in list order, then the witness cards under it.
std::vector<std::pair<std::string, board::Slot*>> AllCards(board::LevelCard& level) {
    std::vector<std::pair<std::string, board::Slot*>> out;
    for (board::Slot* s : level.GetSlots()) out.emplace_back(s->GetGridLabelText(), s);
    if (auto* group = level.GetWitnessCardGroup()) {
        int n = 0;
        for (board::WitnessCard* w : group->WitnessCards()) out.emplace_back(fmt::format("W{}", ++n), w);
    }
    return out;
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
    a.Set("timer", level->IsUseTimer() ? static_cast<int>(level->TimerTick) : -1);
    a.Set("frost", gm.ViewManager().FreezeEffectGO.IsShow());
    // Where the boosters are: "none" outside a folding panel, else "open" or "folded".
    const auto& views = gm.ViewManager();
    a.Set("panel", !views.IsUseBoosterPanel ? "none" : views.Panel.IsShow() ? "open" : "folded");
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
        c.Set("state", StateName(s->GetState()));
        c.Set("criminal", s->IsCriminal());
        c.Set("liar", s->IsLiar());
        c.Set("witness", dynamic_cast<board::WitnessCard*>(s) != nullptr);
        c.Set("quest", s->IsGivingQuest() ? "giver" : s->GetSlotQuest() ? "running" : "");
        std::string clue = s->GetClueText();
        for (size_t at; (at = clue.find('<')) != std::string::npos;) {
            size_t end = clue.find('>', at);
            if (end == std::string::npos) break;
            clue.erase(at, end - at + 1);
        }
        c.Set("clue", clue);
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
    std::string giver;
    for (board::Slot* s : level->GetSlots())
        if (s->IsGivingQuest()) giver = s->GetGridLabelText();
    a.Set("quest_giver", giver);
    a.Set("quests_running", static_cast<int>(level->RunningQuests().size()));
    return a;
}

/// The hub, once it is ready (commands may come before the boot is done).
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

bool Reachable(engine::Node& n) {
    pt::Driver* d = pt::GetDriver();
    return d && d->IsReachable(n);
}

/// The menu's play button, when a touch at its centre would reach it.
bool PlayButtonReachable() {
    engine::Scene* scene = engine::scenes::Current();
    engine::Node* play = scene ? scene->Find("Play") : nullptr;
    return play && Reachable(*play);
}

/// The progress wipe is spared by random touches: it would end the run's
/// meaning. Its buttons sit inside nodes named for it ("DeleteProgressButton",
/// "DeleteProgressConfirm"), whatever the buttons' own names.
bool WipesProgress(const engine::Node& button) {
    for (const engine::Node* n = &button; n; n = n->GetParent())
        if (n->GetName().find("Wipe") != std::string::npos || n->GetName().find("Delete") != std::string::npos)
            return true;
    return false;
}

/// A dialog's close button that a touch would reach, if one shows.
ui::Button* ReachableClose() {
    engine::Scene* scene = engine::scenes::Current();
    if (!scene) return nullptr;
    std::vector<ui::Button*> buttons;
    scene->CollectAll(buttons, false);
    for (ui::Button* b : buttons)
        if (b->GetName() == "Close" && b->CanClick() && Reachable(*b)) return b;
    return nullptr;
}

/// Runs until the level takes moves or a dialog waits for the player.
bool WaitPlayable(float seconds) {
    pt::Driver* d = pt::GetDriver();
    return d->RunUntil(
        [] {
            GameplayManager* gm = CurrentController();
            if (!gm || !gm->CurrentLevel()) return false;
            auto& v = gm->ViewManager();
            // Not while the loading cover still hides the level.
            if (v.FullLoadingView.IsActiveInTree() && v.FullLoadingView.GetOpacity() > 0.01f) return false;
            auto settled = [](game::Popup& p) { return p.IsShow() && !p.GetShowHideTween().IsPlaying(); };
            return gm->IsInputEnabled() || settled(v.Timer.Offer()) || settled(v.Timer.TimeUp()) || settled(v.Revive) ||
                   v.WinResult.IsShown();
        },
        seconds);
}

/// Plays the level in hand to its win by touches: the toggle to each card's
/// side, then the card; dialogs on the way are answered the cheapest way.
Json SolveOne(bool pressContinue, bool stopAtResult = false) {
    pt::Driver* d = pt::GetDriver();
    for (int guard = 0; guard < 400; ++guard) {
        GameplayManager* gm = CurrentController();
        if (!gm) {
            // Somewhere else (the menu): a play button leads back to a level.
            // The menu may still be coming in behind its loading cover, so
            // give it time to make the button (or a level) reachable first;
            // a button that stays covered is tapped as it is.
            d->RunUntil([] { return CurrentController() != nullptr || PlayButtonReachable() || ReachableClose(); }, 30);
            if (CurrentController()) continue;
            // A dialog over the home screen (an event's announcement, an
            // offer) is closed as a player would close it.
            if (!PlayButtonReachable())
                if (ui::Button* close = ReachableClose()) {
                    d->TapAt(d->ScreenRect(*close).Center());
                    d->RunFrames(60);
                    continue;
                }
            if (d->Tap("Play")) {
                d->RunUntil([] { return CurrentController() != nullptr; }, 20);
                continue;
            }
            return pt::Fail("not in a level and no play button");
        }
        if (!WaitPlayable(30)) return pt::Fail("the level never became playable");
        auto& v = gm->ViewManager();
        board::LevelCard* level = gm->CurrentLevel();
        if (v.WinResult.IsShown()) {
            const int number = gm->LevelNumber();
            if (!pressContinue) {
                if (stopAtResult) {
                    Json a = Json::Object();
                    a.Set("level", number);
                    return a;
                }
                d->RunUntil([&v] { return v.WinResult.ContinueButton().GetScale().x > 0.99f; }, 20);
                Json a = Json::Object();
                a.Set("level", number);
                return a;
            }
            if (!d->RunUntil(
                    [&v] {
                        return Reachable(v.WinResult.ContinueButton()) && v.WinResult.ContinueButton().CanClick() &&
                               v.WinResult.ContinueButton().GetScale().x > 0.99f;
                    },
                    20))
                return pt::Fail("the result's continue button never came");
            d->TapAt(d->ScreenRect(v.WinResult.ContinueButton()).Center());
            d->RunUntil([gm] { return CurrentController() != gm || !gm->IsLevelEnding(); }, 20);
            Json a = Json::Object();
            a.Set("level", number);
            return a;
        }
        if (v.Timer.Offer().IsShow()) {
            d->RunUntil([&v] { return Reachable(v.Timer.Offer().StartButton()); }, 5);
            d->TapAt(d->ScreenRect(v.Timer.Offer().StartButton()).Center());
            d->RunFrames(30);
            continue;
        }
        // A tutorial's shade waits for a tap once it allows one.
        if (v.IrisBlocker.IsShow()) {
            d->RunUntil([&v] { return !v.IrisBlocker.IsShow() || v.IrisBlocker.IsHideable(); }, 10);
            d->TapAt(d->ScreenRect(v.IrisBlocker).Center());
            d->RunFrames(40);
            continue;
        }
        // A booster's introduction waits for a tap once it allows one.
        for (BoosterUnlockedView* card : {&v.HintUnlockedView, &v.FreezeUnlockedView}) {
            if (!card->IsShow()) continue;
            d->RunFrames(60 * 4);
            d->TapAt(d->ScreenRect(*card).Center());
            d->RunFrames(60);
        }
        if (v.Revive.IsShow() || v.Timer.TimeUp().IsShow()) return pt::Fail("the level was lost while solving");
        if (!level) return pt::Fail("no level");
        // The tutorial lets only its step's cards be chosen.
        std::vector<board::Slot*> order;
        if (auto* tut = level->FindAddon<board::TutorialCardLevelAddon>(); tut && tut->ActiveStep())
            for (const auto& id : tut->ActiveStep()->TargetSlotIds)
                if (board::Slot* s = level->GetSlot(id); s && s->IsClosed()) order.push_back(s);
        for (board::Slot* s : level->GetClosedSlots())
            if (!dynamic_cast<board::WitnessCard*>(s)) order.push_back(s);
        if (order.empty()) {
            d->RunFrames(30);
            continue;
        }
        board::Slot* card = order.front();
        engine::Ref<board::Slot> ref(card);
        const bool innocent = !card->IsCriminal();
        if (gm->IsOpenMode() != innocent) {
            ui::Button& side = innocent ? v.ToggleView.OpenButton() : v.ToggleView.CaptureButton();
            if (!Reachable(side)) {
                d->RunFrames(20);
                continue;
            }
            d->TapAt(d->ScreenRect(side).Center());
            d->RunFrames(12);
            continue;
        }
        d->TapAt(d->ScreenRect(CardFace(*card)).Center());
        d->RunUntil([ref] { return !ref.Get() || ref.Get()->IsOpened(); }, 2);
        d->RunFrames(6);
    }
    return pt::Fail("stuck");
}

}  // namespace

void RegisterGlobalPlayCommands() {
    RegisterResultPlayCommands();
    // What the publisher's analytics client has logged this run: how often
    // each event came, and the last of each ("expect analytics /count/mission_failed 1").
    pt::RegisterCommand("analytics", [](const std::string&) -> Json {
        std::string text;
        engine::files::Get().Read("analytics/publisher.jsonl", text);
        Json count = Json::Object(), last = Json::Object();
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            Json e = Json::Parse(line);
            std::string name = e["event"].AsString();
            if (name == "ad_event") name = e["name"].AsString();
            if (name.empty()) continue;
            count.Set(name, count[name].AsInt() + 1);
            last.Set(name, e);
        }
        Json a = Json::Object();
        a.Set("count", count);
        a.Set("last", last);
        return a;
    });
    // Tuning that the remote configuration gives in a release, set by hand so
    // that a script can try each path: "tune revive 1 3 90 1 1" (coin on,
    // 3 lives for 90 coins, advert on, 1 life), "tune timer all|hard|none"
    // (and "tune daily_timer" for the daily challenge),
    // "tune freeze_duration 20", "tune double 1 5", "tune interstitial 5",
    // "tune int_after_end 0", "tune tall_card 1".
    pt::RegisterCommand("tune", [](const std::string& args) -> Json {
        game::GameManager* hub = WaitHub();
        if (!hub) return pt::Fail("no hub");
        auto& levels = hub->MainLevelManager();
        std::istringstream in(args);
        std::string what;
        in >> what;
        auto payOption = [&in](game::CoinRVPayOption& option) -> bool {
            int coin = 0, coinQty = 0, cost = 0, rv = 0, rvQty = 0;
            if (!(in >> coin >> coinQty >> cost >> rv >> rvQty)) return false;
            option = game::CoinRVPayOption(coin != 0, coinQty, cost, rv != 0, rvQty);
            return true;
        };
        bool ok = true;
        if (what == "revive")
            ok = payOption(levels.RevivePayOption);
        else if (what == "revive_hard")
            ok = payOption(levels.ReviveHardPayOption);
        else if (what == "hint")
            ok = payOption(levels.HintPayOption);
        else if (what == "freeze")
            ok = payOption(levels.TimeFreezePayOption);
        else if (what == "timer_start")
            ok = payOption(levels.TimerStartPayOption);
        else if (what == "timer_end")
            ok = payOption(levels.TimerEndPayOption);
        else if (what == "timer" || what == "daily_timer") {
            std::string mode;
            in >> mode;
            const auto timer = mode == "all"    ? game::GameplayTimerMode::All
                               : mode == "hard" ? game::GameplayTimerMode::HardOnly
                                                : game::GameplayTimerMode::None;
            if (what == "timer")
                levels.TimerMode = timer;
            else
                hub->DailyChallengeManager().SetTimerMode(timer);
        } else if (what == "freeze_duration")
            ok = static_cast<bool>(in >> levels.TimeFreezeDuration);
        else if (what == "double") {
            int active = 0;
            ok = static_cast<bool>(in >> active >> levels.DoubleWinMinLevel);
            levels.DoubleWinActiveFlag = active != 0;
        } else if (what == "witness") {
            std::string view;
            in >> view;
            levels.WitnessViewType = view == "card" ? game::WitnessViewType::Card : game::WitnessViewType::UI;
            levels.WitnessActiveFlag = view != "off";
            levels.WitnessMinLevel = 1;
        } else if (what == "tall_card") {
            int on = 0;
            ok = static_cast<bool>(in >> on);
            hub->SetIsUseTallCard(on != 0);
        } else if (what == "witness_pay")
            ok = payOption(levels.WitnessAskPayOption);
        else if (what == "quests") {
            auto& q = hub->LevelQuestManager();
            q.IsFeatureEnabled = true;
            ok = static_cast<bool>(in >> q.MinMainLevelNumber >> q.GenCardInterval);
        } else if (what == "interstitial")
            ok = static_cast<bool>(in >> levels.IntAdMinLevel);
        else if (what == "int_after_end" || what == "offers_before_int") {
            // Where the win interstitial comes: "tune int_after_end 0" shows
            // it before the result's buttons; "tune offers_before_int 0"
            // puts the live-ops offers after it.
            int on = 0;
            ok = static_cast<bool>(in >> on);
            if (what == "int_after_end")
                hub->SetIsIntAdAfterEnd(on != 0);
            else
                hub->SetIsNoAdsOfferBeforeInt(on != 0);
        } else if (what == "unlock")
            ok = static_cast<bool>(in >> levels.HintUnlockLevel >> levels.TimeFreezeUnlockLevel);
        else if (what == "retry") {
            int on = 0;
            ok = static_cast<bool>(in >> on);
            levels.IsOpenMoreOnRetry = on != 0;
        } else
            return pt::Fail("unknown tuning " + what);
        if (!ok) return pt::Fail("bad values for " + what);
        return Json::Object();
    });
    pt::RegisterCommand("start", [](const std::string& args) -> Json {
        pt::Driver* d = pt::GetDriver();
        if (!d) return pt::Fail("no driver");
        std::istringstream in(args);
        std::string mode;
        int number = 0;
        in >> mode >> number;
        if (mode != "main" || number < 1) return pt::Fail("usage: start main N (other modes are not playable yet)");
        if (!d->RunUntil(
                [] {
                    auto* h = game::GameManager::Instance();
                    return h && h->IsReady();
                },
                30))
            return pt::Fail("the hub never became ready");
        game::GameManager* hub = game::GameManager::Instance();
        hub->MainLevelManager().SetLevelNumber(number);
        hub->SwitchGameplayToMain();
        engine::scenes::Load(game::GameConstants::SceneNameGameplay);
        d->RunFrames(2);
        if (!WaitPlayable(30)) return pt::Fail("the level never became playable");
        return BoardAnswer(*CurrentController());
    });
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
    // "clear_of NAME..." fails when a card of the board overlaps a visible node
    // of one of those names (the bars, the toggle, the witness, the banner).
    pt::RegisterCommand("clear_of", [](const std::string& args) -> Json {
        pt::Driver* d = pt::GetDriver();
        GameplayManager* gm = CurrentController();
        engine::Scene* scene = engine::scenes::Current();
        if (!d || !gm || !gm->CurrentLevel() || !scene) return pt::Fail("no level");
        std::istringstream in(args);
        std::vector<std::string> names;
        for (std::string name; in >> name;) names.push_back(name);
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
    pt::RegisterCommand("solve", [](const std::string& args) -> Json {
        pt::Driver* d = pt::GetDriver();
        if (!d) return pt::Fail("no driver");
        // "solve board" plays the level in hand to its result and leaves the result showing.
        // "solve result" stops as soon as the result begins to show.
        const bool atResult = args == "result";
        const bool boardOnly = args == "board" || atResult;
        int n = args.empty() || boardOnly ? 1 : std::atoi(args.c_str());
        int won = 0;
        for (int i = 0; i < n; ++i) {
            Json one = SolveOne(!boardOnly, atResult);
            if (pt::IsFailure(one)) return one;
            ++won;
        }
        Json a = Json::Object();
        a.Set("won", won);
        return a;
    });
    pt::RegisterCommand("monkey", [](const std::string& args) -> Json {
        pt::Driver* d = pt::GetDriver();
        if (!d) return pt::Fail("no driver");
        const int n = std::max(1, std::atoi(args.c_str()));
        // Drawn from the game's generator, so each --seed gives another run.
        engine::Random rng(engine::random::Get().Next() ^ static_cast<uint64_t>(n) * 7919);
        int touches = 0;
        float idle = 0;
        for (int i = 0; i < n; ++i) {
            engine::Scene* scene = engine::scenes::Current();
            std::vector<engine::Node*> live;
            if (scene) {
                std::vector<ui::Button*> buttons;
                scene->CollectAll(buttons, false);
                for (ui::Button* b : buttons)
                    if (b->CanClick() && Reachable(*b) && !WipesProgress(*b)) live.push_back(b);
                if (GameplayManager* gm = CurrentController(); gm && gm->CurrentLevel() && gm->IsInputEnabled())
                    for (board::Slot* s : gm->CurrentLevel()->GetSlots())
                        if (s->IsClosed()) live.push_back(&CardFace(*s));
            }
            const int roll = rng.Range(0, 20);
            if (roll == 0) {
                // A pause is no way on: it leaves the idle time running.
                d->Run("pause");
                d->RunFrames(5);
                d->Run("resume");
                d->RunFrames(rng.Range(3, 40));
                continue;
            }
            if (live.empty()) {
                d->RunFrames(30);
                idle += 0.5f;
                if (idle >= 60) return pt::Fail("nothing to touch for 60 s");
                continue;
            } else {
                engine::Node* target = live[static_cast<size_t>(rng.Range(0, static_cast<int>(live.size())))];
                d->TapAt(d->ScreenRect(*target).Center());
                ++touches;
            }
            idle = 0;
            d->RunFrames(rng.Range(3, 40));
        }
        Json a = Json::Object();
        a.Set("touches", touches);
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
