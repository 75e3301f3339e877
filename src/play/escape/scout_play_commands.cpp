/*
 * Teaches the playtest commands "start" and "solve" about the escape room. Each new handler wraps
 * the one registered before it and passes on what is not its own work. Solving repeats EscapeStep,
 * which looks at the game afresh, makes one move or waits, and runs some frames so that the game
 * can react. Popups and blockers are dealt with before cards, and cards before mechanisms.
 * Mechanisms are worked by simulated touches, guided by the card's answer and the system's live
 * state.
 */
#include "play/escape/scout_play_commands.h"

#include <sstream>
#include <string>

#include "board/level_card.h"
#include "board/slot.h"
#include "board/views/tutorial_overlays.h"
#include "engine/input.h"
#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/popup.h"
#include "hub/game_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "play/escape/gameplay_scout_case_manager.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/mechanism_systems.h"
#include "play/escape/scout_mechanism_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/play_commands.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/win_result_view.h"

namespace play {

namespace pt = engine::playtest;
using engine::Json;

namespace {

GameplayScoutCaseManager* EscapeController() { return dynamic_cast<GameplayScoutCaseManager*>(CurrentController()); }

bool TapNode(pt::Driver& d, engine::Node* node) {
    // A node that is absent or cannot be reached by touch gives false, and no frames are run.
    if (!node || !d.IsReachable(*node)) return false;
    d.TapAt(d.ScreenRect(*node).Center());
    d.RunFrames(3);
    return true;
}

engine::Vec2 EngineCentre(pt::Driver& d, engine::Node& node) {
    engine::Vec2 c = d.ScreenRect(node).Center();
    // Driver rectangles and raw touch input count y from opposite edges, so y is flipped: on a
    // screen 1920 high, 300 becomes 1620. Taps through the driver need no such change.
    return {c.x, engine::input::ScreenSize().y - c.y};
}

/// Works the open mechanism to the card's answer, by touches, and presses complete.
bool WorkMechanism(pt::Driver& d, ScoutMechanismManager& panel, board::Slot& card) {
    BaseMechanismSystem* m = panel.ActiveMechanism();
    if (!m) return false;
    const std::string& answer = card.MechanismPassword();
    if (auto* lock = dynamic_cast<KeypadLockSystem*>(m)) {
        // Digits are pressed in order and repeats are pressed again: "0440" taps Button_4 twice.
        for (char c : answer) TapNode(d, lock->Find("Button_" + std::string(1, c)));
    } else if (auto* board = dynamic_cast<SwitchBoardSystem*>(m)) {
        const std::string prefix = m->MechanismType == board::MechanismType::BombDisposalSystem ? "Wire_" : "Switch_";
        // Here the answer is a set of numbers, not a sequence: "135" taps 1, 3 and 5, and since
        // each tap toggles, a number is tapped once even if it appears twice.
        for (int i = 1; i <= 6; ++i)
            if (answer.find(static_cast<char>('0' + i)) != std::string::npos)
                TapNode(d, board->Find(prefix + std::to_string(i)));
    } else if (auto* puzzle = dynamic_cast<PuzzleSystem*>(m)) {
        for (int guard = 0; guard < 20 && !puzzle->CheckPuzzleComplete(); ++guard) {
            const auto& places = puzzle->Places();
            for (size_t p = 0; p < places.size(); ++p) {
                if (places[p] == static_cast<int>(p)) continue;
                // Tiles are named by place, and places[p] is both the piece lying at p and the
                // place it belongs to. With piece 4 at place 0, tapping Piece_5 and Piece_1 swaps
                // them and sends piece 4 home. Each swap settles at least one piece, so nine tiles
                // need at most eight swaps, well within the limit of 20.
                TapNode(d, puzzle->Find("Piece_" + std::to_string(places[p] + 1)));
                TapNode(d, puzzle->Find("Piece_" + std::to_string(p + 1)));
                d.RunFrames(15);
                break;
            }
        }
    } else if (auto* clock = dynamic_cast<ClockSystem*>(m)) {
        const auto want = mechanism::ClockAnswerMinutes(answer);
        if (!want) return false;
        engine::Node* forward = clock->Find("Forward");
        if (!forward) return false;
        const engine::Vec2 at = EngineCentre(d, *forward);
        engine::input::PushTouchDown(0, at);
        // The button is let go just short of the answer, because a release snaps to the nearest
        // five minutes. For an answer of 200, releasing at 197.6 or at 198.5 both end on 200; the
        // margin must stay below 2.5.
        d.RunUntil([clock, &want] { return clock->TimeInMinutes() >= static_cast<float>(*want) - 2.4f; }, 15);
        engine::input::PushTouchUp(0, at);
        // These frames give the snap time to finish before the answer is checked.
        d.RunFrames(40);
    }
    ui::Button& complete = panel.CompleteButton();
    // This comes before the furnace branch because the furnace's countdown and game begin only
    // with this press.
    if (!TapNode(d, &complete)) return false;
    if (auto* furnace = dynamic_cast<FurnaceSystem*>(m)) {
        // The mechanism may be destroyed while frames run, so the waits go through a reference and
        // end when it turns empty.
        engine::Ref<FurnaceSystem> ref(*furnace);
        d.RunUntil([ref] { return !ref.Get() || ref.Get()->IsGameStarted(); }, 8);
        engine::Node* lever = furnace->Find("Lever");
        if (!lever) return false;
        engine::Vec2 at = EngineCentre(d, *lever);
        engine::input::PushTouchDown(0, at);
        d.RunFrames(1);
        // Follow the falling needle with the lever until the fire lights.
        for (int frame = 0; frame < 400 && ref.Get() && ref.Get()->IsGameStarted(); ++frame) {
            // The touch moves by the gap between cursor and lever, scaled to screen distance: with
            // the cursor at 0.5 and the lever at 0.75 it goes down by 160. The gap is measured
            // again each frame, so errors do not build up.
            at.y += (ref.Get()->CursorY() - ref.Get()->Lever()) * 640;
            engine::input::PushTouchMove(0, at);
            d.RunFrames(1);
        }
        engine::input::PushTouchUp(0, at);
        d.RunFrames(1);
    }
    return d.RunUntil([&panel] { return panel.IsResultShown(); }, 10);
}

/// One step of an escape-room board; false when there is nothing left to do.
bool EscapeStep(pt::Driver& d, GameplayScoutCaseManager& gm, std::string& error) {
    board::LevelCard* level = gm.CurrentLevel();
    ScoutMechanismManager& panel = gm.MechanismManager();
    if (!level) return false;
    if (panel.IsResultShown()) {
        d.RunUntil([&panel] { return panel.PopupCloseButton().GetScale().x > 0.99f; }, 3);
        TapNode(d, &panel.PopupCloseButton());
        d.RunFrames(90);
        return true;
    }
    // A booster's introduction or a tutorial's shade waits for a tap once it allows one.
    auto& views = gm.ViewManager();
    for (BoosterUnlockedView* card : {&views.HintUnlockedView, &views.FreezeUnlockedView})
        if (card->IsShow()) {
            d.RunFrames(60 * 4);
            d.TapAt(d.ScreenRect(*card).Center());
            d.RunFrames(60);
            return true;
        }
    if (views.IrisBlocker.IsShow()) {
        d.RunUntil([&views] { return !views.IrisBlocker.IsShow() || views.IrisBlocker.IsHideable(); }, 10);
        d.TapAt(d.ScreenRect(views.IrisBlocker).Center());
        d.RunFrames(40);
        return true;
    }
    if (!gm.IsInputEnabled()) {
        // Waiting counts as a step and returns true, since false would stop the solver; the
        // caller's limit of 300 steps keeps this from going on for ever.
        d.RunFrames(10);
        return true;
    }
    // Innocent cards first: their clues lead to the mechanisms.
    for (board::Slot* s : level->GetClosedSlots())
        if (!s->IsCriminal()) {
            // One card a step: opening it may change which slots are closed, so the next step asks
            // for the list again.
            d.TapAt(d.ScreenRect(CardFace(*s)).Center());
            d.RunFrames(40);
            return true;
        }
    // Then a mechanism whose right answer opens a card still locked.
    for (board::Slot* s : level->GetSlots()) {
        if (!s->IsOpened() || s->Mechanism() == board::MechanismType::None) continue;
        // The numbers are read from the filled-in right text, since that names the cards the
        // answer unlocks. If they are 4 and 7, the mechanism is worth working while either card is
        // closed.
        const auto numbers = mechanism::GetScoutNumbers(level->FormatClueText(s->MechanismRightText(), "", ""));
        bool opensSomething = false;
        for (board::Slot* t : level->GetScoutNumberedSlots(std::vector<int>(numbers.begin(), numbers.end())))
            opensSomething = opensSomething || t->IsClosed();
        // Passing over mechanisms with nothing left to open keeps the solver from working the same
        // one again and again.
        if (!opensSomething) continue;
        d.TapAt(d.ScreenRect(CardFace(*s)).Center());
        if (!d.RunUntil([&panel] { return panel.IsShow() && panel.GetContentPanel().GetScale().x > 0.99f; }, 3)) {
            d.RunFrames(20);
            // The panel did not open in time; true lets the next step look at the board again and
            // retry.
            return true;
        }
        if (!WorkMechanism(d, panel, *s)) {
            error = "could not work the mechanism of " + s->SlotId();
            return false;
        }
        return true;
    }
    error = "no card or mechanism left to open";
    return false;
}

}  // namespace

// The ordinary "start" and "solve" must be registered before this runs. Their handlers are fetched
// and copied into the new ones, as registering under the same name replaces them; without them,
// other modes fail with "no start" or "no solver".
void RegisterScoutPlayCommands() {
    pt::Handler start = pt::FindCommand("start");
    pt::RegisterCommand("start", [start](const std::string& args) -> Json {
        std::istringstream in(args);
        std::string mode;
        int chapter = 0, level = 0;
        in >> mode >> chapter >> level;
        if (mode != "escape") return start ? start(args) : pt::Fail("no start");
        pt::Driver* d = pt::GetDriver();
        if (!d) return pt::Fail("no driver");
        if (!d->RunUntil([] { return game::GameManager::Instance() && game::GameManager::Instance()->IsReady(); }, 30))
            return pt::Fail("the hub never became ready");
        game::GameManager* hub = game::GameManager::Instance();
        if (hub->ScoutCaseManager().ChapterCount() == 0) return pt::Fail("no escape-room chapters");
        // Numbers left out stay 0 and are raised to 1, so "start escape 2" opens level 1 of
        // chapter 2.
        hub->SwitchGameplayToScoutCase(std::max(1, chapter), std::max(1, level));
        engine::scenes::Load(game::GameConstants::SceneNameGameplay);
        d->RunFrames(2);
        if (!d->RunUntil([] { return EscapeController() && EscapeController()->IsInputEnabled(); }, 30))
            return pt::Fail("the level never became playable");
        return d->Run("board");
    });
    pt::Handler solve = pt::FindCommand("solve");
    pt::RegisterCommand("solve", [solve](const std::string& args) -> Json {
        pt::Driver* d = pt::GetDriver();
        if (!d) return pt::Fail("no driver");
        // An escape-room board is played here up to its result; the result
        // and everything after it are the ordinary solver's. A level still
        // coming in (its intro, a tutorial's first step) is waited for.
        if (EscapeController())
            d->RunUntil(
                [] {
                    GameplayScoutCaseManager* gm = EscapeController();
                    return !gm || (gm->CurrentLevel() && gm->IsInputEnabled());
                },
                20);
        for (int guard = 0; guard < 300; ++guard) {
            GameplayScoutCaseManager* gm = EscapeController();
            // Outside an escape-room board this breaks on the first pass, so "solve" goes straight
            // on to the ordinary solver.
            if (!gm || !gm->CurrentLevel() || gm->CurrentLevel()->IsEnded() || gm->IsLevelEnding()) break;
            std::string error;
            if (!EscapeStep(*d, *gm, error)) return pt::Fail(error);
        }
        // On the home screen the chapter popup may wait over the play button:
        // it is closed the way a player would.
        if (engine::Scene* scene = engine::scenes::Current())
            if (auto* popup = dynamic_cast<game::Popup*>(scene->Find("ScoutHomePopup")); popup && popup->IsShow()) {
                engine::Ref<game::Popup> ref(*popup);
                // The popup must have finished moving before the tap, because TapNode aims at
                // where the button is at that moment.
                d->RunUntil([ref] { return !ref.Get() || !ref.Get()->GetShowHideTween().IsPlaying(); }, 3);
                if (engine::Node* close = popup->GetContentPanel().Find("Close")) TapNode(*d, close);
                d->RunFrames(30);
            }
        return solve ? solve(args) : pt::Fail("no solver");
    });
}

}  // namespace play
