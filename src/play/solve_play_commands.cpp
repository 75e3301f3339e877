// The playtest driver's `start`, `solve` and `monkey` commands: a level begun
// from the hub, played to its win by touches, or touched at random.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_card.h"
#include "board/views/level_addons.h"
#include "board/views/tutorial_overlays.h"
#include "board/witness_cards.h"
#include "engine/playtest.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/popup.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/play_commands.h"
#include "play/play_commands_internal.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/input_toggle_view.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
#include "play/views/win_result_view.h"

namespace play::detail {

namespace pt = engine::playtest;
using engine::Json;

namespace {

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

/// A dialog's close button that a touch would reach, if one shows; or, for
/// a dialog with no way out but on (the spin wheel while a spin is due), the
/// button that leads on.
ui::Button* ReachableClose() {
    engine::Scene* scene = engine::scenes::Current();
    if (!scene) return nullptr;
    // Asked every frame while the driver waits on the menu: the names are
    // compared first, and only the few nodes so named are looked at as buttons.
    static constexpr std::array<std::string_view, 3> Names{"Close", "SpinButton", "PremiumRejectButton"};
    std::array<std::vector<ui::Button*>, Names.size()> named;
    auto walk = [&](auto& self, engine::Node& n) -> void {
        if (!n.IsActiveInTree()) return;
        for (size_t i = 0; i < Names.size(); ++i)
            if (n.GetName() == Names[i])
                if (auto* b = dynamic_cast<ui::Button*>(&n)) named[i].push_back(b);
        for (auto& c : n.Children()) self(self, *c);
    };
    walk(walk, *scene);
    for (const auto& buttons : named)
        for (ui::Button* b : buttons)
            if (b->CanClick() && Reachable(*b)) return b;
    return nullptr;
}

/// `check`, looked at every few frames rather than at every one: the checks
/// that scan the screen walk the whole tree, and a player takes longer than
/// that to see a dialog come up. The first look is at once.
template <class Check>
auto Glancing(Check check) {
    return [check, frame = 0]() mutable { return frame++ % 4 == 0 && check(); };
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
            d->RunUntil(
                Glancing([] { return CurrentController() != nullptr || PlayButtonReachable() || ReachableClose(); }),
                30);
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
            auto continueReady = [&v] {
                return Reachable(v.WinResult.ContinueButton()) && v.WinResult.ContinueButton().CanClick() &&
                       v.WinResult.ContinueButton().GetScale().x > 0.99f;
            };
            // A live-ops offer may come up before the buttons: it is closed
            // as a player would close it, and the result goes on.
            for (int offers = 0; offers < 4 && !continueReady(); ++offers) {
                d->RunUntil(Glancing([&] { return continueReady() || ReachableClose(); }), 20);
                if (continueReady()) break;
                ui::Button* close = ReachableClose();
                if (!close) break;
                d->TapAt(d->ScreenRect(*close).Center());
                d->RunFrames(30);
            }
            if (!d->RunUntil(continueReady, 20)) return pt::Fail("the result's continue button never came");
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

void RegisterSolvePlayCommands() {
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
        // A dead end: a screen whose every touch leaves the same things to
        // touch. Among a few dozen targets, one that leads on is hit long
        // before this many touches.
        constexpr int DeadEndTouches = 500;
        std::string lastScreen;
        int unchanged = 0;
        for (int i = 0; i < n && !d->Stopping(); ++i) {
            engine::Scene* scene = engine::scenes::Current();
            std::vector<engine::Node*> live;
            if (scene) {
                std::vector<ui::Button*> buttons;
                scene->CollectAll(buttons, false);
                // The hub's dialogs (a purchase's thanks) stand over every scene.
                engine::scenes::Persistent().CollectAll(buttons, false);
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
                std::string screen = scene->GetName();
                for (engine::Node* n : live) screen += "|" + n->GetName();
                unchanged = screen == lastScreen ? unchanged + 1 : 0;
                if (unchanged >= DeadEndTouches)
                    return pt::Fail(
                        fmt::format("a dead end: {} touches changed nothing on {}", unchanged, screen.substr(0, 300)));
                lastScreen = std::move(screen);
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

}  // namespace play::detail
