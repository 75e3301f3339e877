/*
 * Turns add-on names from level files into add-on objects and gives the simpler ones their
 * behaviour. Each registered factory reads its JSON once into public fields; the hooks then act on
 * the level's play screen as the intro starts or ends. The spotlight lessons share one blocker on
 * the screen and chain their stages through its callbacks and short delays, and they skip a level
 * whose progress was loaded. The toggle spotlight has no timing of its own: it follows the step
 * signals of the card tutorial it finds on the same level.
 */
#include "board/views/level_addons.h"

#include <algorithm>

#include "board/level.h"
#include "board/level_play_screen.h"
#include "board/level_template.h"
#include "board/views/tutorial_overlays.h"
#include "engine/input.h"
#include "engine/time.h"
#include "hub/foundation/string_extension.h"

namespace board {

namespace {

// The initialiser order follows the fields of SpotlightData: the target name first, then the text.
SpotlightData ReadSpotlight(const engine::Json& json) {
    return {json["target"].AsString(), ReadL10N(json["textL10N"])};
}

}  // namespace

void RegisterBoardLevelAddons(LevelAddonRegistry& registry) {
    registry.Register("HideChancesLevelAddon",
                      [](const engine::Json&) { return std::make_unique<HideChancesLevelAddon>(); });
    registry.Register("HideCoinLevelAddon", [](const engine::Json&) { return std::make_unique<HideCoinLevelAddon>(); });
    registry.Register("HideMenuLevelAddon", [](const engine::Json&) { return std::make_unique<HideMenuLevelAddon>(); });
    registry.Register("TutorialCountLifeLevelAddon", [](const engine::Json& json) {
        auto a = std::make_unique<TutorialCountLifeLevelAddon>();
        // The fallback equals the member default in the header, so a level file without the key
        // gets the same timing as an add-on built in code. The waits of the card tutorial below
        // follow the same rule.
        a->ShowDuration = json["showDuration"].AsFloat(0.3f);
        return a;
    });
    // Shared by both spotlight kinds, as the quest one derives from the fixed one. The factories
    // capture it by value because they are kept in the registry after this function has returned.
    auto fixed = [](TutorialFixedIrisLevelAddon& a, const engine::Json& json) {
        a.DefIrisMask = ReadSpotlight(json["defIrisMask"]);
        // A level with no tall variant reuses the default one, so the default must be read first.
        a.TallIrisMask = json.Has("tallIrisMask") ? ReadSpotlight(json["tallIrisMask"]) : a.DefIrisMask;
    };
    registry.Register("TutorialFixedIrisLevelAddon", [fixed](const engine::Json& json) {
        auto a = std::make_unique<TutorialFixedIrisLevelAddon>();
        fixed(*a, json);
        return a;
    });
    registry.Register("TutorialQuestIrisLevelAddon", [fixed](const engine::Json& json) {
        auto a = std::make_unique<TutorialQuestIrisLevelAddon>();
        fixed(*a, json);
        return a;
    });
    registry.Register("TutorialCardToggleIrisAddon", [](const engine::Json& json) {
        auto a = std::make_unique<TutorialCardToggleIrisAddon>();
        a->StepName = json["stepName"].AsString();
        return a;
    });
    registry.Register("TutorialCardLevelAddon", [](const engine::Json& json) {
        auto a = std::make_unique<TutorialCardLevelAddon>();
        a->NoTargetWaitDuration = json["noTargetWaitDuration"].AsFloat(2);
        a->FirstNoCriminalWaitDuration = json["firstNoCriminalWaitDuration"].AsFloat(0.5f);
        a->NextNoCriminalWaitDuration = json["nextNoCriminalWaitDuration"].AsFloat(1);
        const auto steps = json["steps"];
        for (size_t i = 0; i < steps.Size(); ++i) {
            const auto s = steps[i];
            TutorialStep step;
            step.StepName = s["stepName"].AsString();
            step.FocusText = ReadL10N(s["focus"]["textL10N"]);
            step.FocusPlace = s["focus"]["place"].AsString("bottom");
            // The fallback is for the whole object, not field by field: a "tallFocus" without a
            // "place" gets "bottom", even when "focus" says otherwise.
            const auto tall = s["tallFocus"].IsObject() ? s["tallFocus"] : s["focus"];
            step.TallFocusText = ReadL10N(tall["textL10N"]);
            step.TallFocusPlace = tall["place"].AsString("bottom");
            for (size_t k = 0; k < s["targetSlotIds"].Size(); ++k)
                step.TargetSlotIds.push_back(s["targetSlotIds"][k].AsString());
            step.IsUseFinger = s["isUseFinger"].AsBool(false);
            a->Steps.push_back(std::move(step));
        }
        return a;
    });
}

// ---- hide add-ons ----------------------------------------------------------------

void HideChancesLevelAddon::OnLevelIntroStart(bool) {
    // The loaded-progress flag is ignored here and in the two hooks below, so the part is hidden
    // on a resumed level as well as on a fresh one. Without a level or a screen nothing happens.
    if (auto* s = _level ? _level->GetPlayScreen() : nullptr) s->SetHudVisible(HudPart::Chances, false);
}
void HideCoinLevelAddon::OnLevelIntroStart(bool) {
    if (auto* s = _level ? _level->GetPlayScreen() : nullptr) s->SetHudVisible(HudPart::Coin, false);
}
void HideMenuLevelAddon::OnLevelIntroStart(bool) {
    if (auto* s = _level ? _level->GetPlayScreen() : nullptr) s->SetHudVisible(HudPart::SettingButton, false);
}

// ---- life and spotlight tutorials ------------------------------------------------------

void TutorialCountLifeLevelAddon::OnLevelIntroEnd(bool isProgressLoaded) {
    // Runs in two stages on one blocker: the criminal count first, then the lives. The second
    // stage is started from the callback of the first. Either mask may be missing and its part is
    // then left out, but without the blocker there is no lesson at all.
    auto* screen = _level ? _level->GetPlayScreen() : nullptr;
    if (isProgressLoaded || !screen) return;
    auto* blocker = screen->GetIrisBlocker();
    auto* count = screen->CriminalCountIrisMask();
    auto* lives = screen->LifeIrisMask();
    if (!blocker) return;
    const int maxLife = _level->MaxLife();
    if (count)
        count->SetText(
            L10NString("UI/tutorial.criminal_count", "The criminals still hidden on the board").LocalizedValue());
    blocker->AnimateShow(
        [this, blocker, count, lives, maxLife] {
            // The count goes at once, so the two spotlights never stand lit together.
            if (count) count->ImmediateHide();
            // The mistake limit was read when the lesson began and is carried in by value; it
            // fills {0} in the text.
            if (lives)
                lives->SetText(game::StringExtension::FormatArgs(
                    L10NString("UI/tutorial.life_mistake", "Don't make {0} mistakes or you'll fail the level!")
                        .LocalizedValue(),
                    maxLife));
            blocker->AnimateShow(
                [lives] {
                    if (lives) lives->ImmediateHide();
                },
                ShowDuration);
            if (lives) lives->AnimateShow(ShowDuration);
        },
        ShowDuration);
    if (count) count->AnimateShow(ShowDuration);
}

void TutorialFixedIrisLevelAddon::OnLevelIntroEnd(bool isProgressLoaded) {
    // Dims the board at once, brings in the shade after 0.3 s and the spotlight after 0.5 s. With
    // fades of 0.3 s, the shade is done at about 0.6 s and the ring with its note at about 0.8 s.
    auto* screen = _level ? _level->GetPlayScreen() : nullptr;
    if (isProgressLoaded || !screen) return;
    // The choice is made once, when the intro ends; the lesson keeps that target and text from
    // then on.
    const SpotlightData& data = screen->IsUseTallCard() ? TallIrisMask : DefIrisMask;
    auto* mask = screen->GetSpotlight(data.Target);
    auto* blocker = screen->GetIrisBlocker();
    if (!mask || !blocker) return;
    // Hidden before the text changes, so that the mask stays out of sight until its own delayed
    // fade below.
    mask->ImmediateHide();
    mask->SetText(data.Text.LocalizedValue());
    engine::Ref<Slot> card;
    // The target may name a card or another part of the screen. Only a card gets the note placed
    // off the board and the touch passed through; for other targets `card` stays empty.
    if (Slot* lit = _level->GetSlot(data.Target)) {
        card.Reset(lit);
        // The note speaks of the lit card and of its neighbours' clues: it
        // stands off the board, where it covers none of them.
        bool any = false;
        engine::Rect board;
        for (const Slot* s : _level->GetSlots()) {
            const engine::Rect r = s->GetWorldRect();
            // The first slot seeds the box, so the initial value of `board` never takes part in
            // the min and max below.
            if (!any) {
                board = r;
                any = true;
                continue;
            }
            // Grows the box to hold both rectangles. For example, {0, 0, 2, 3} joined with {3, 0,
            // 2, 3} gives corners (0, 0) and (5, 3), so {0, 0, 5, 3}.
            const float x0 = std::min(board.x, r.x), y0 = std::min(board.y, r.y);
            const float x1 = std::max(board.x + board.w, r.x + r.w), y1 = std::max(board.y + board.h, r.y + r.h);
            board = {x0, y0, x1 - x0, y1 - y0};
        }
        if (any) mask->PlaceNoteClearOf(board);
    }
    // The board stays dimmed until the lesson's shade takes over.
    screen->SetBoardLit(false, 0);
    // The card is captured as a Ref and looked up again when the delay ends, since the slot may be
    // gone by then.
    engine::DelayedCall(*this, 0.3f, [this, screen, blocker, mask, card] {
        blocker->AnimateShow([mask] { mask->ImmediateHide(); }, 0.3f);
        screen->SetBoardLit(true, 0.3f);
        // A touch on the ringed card is taken as the card's, lesson read.
        if (Slot* c = card.Get())
            blocker->PassThrough(*c, [this, card] {
                // Remembers which card took the closing touch and when; CanSelectSlot uses both to
                // tell the release of that touch from a later tap.
                _tapThrough = card;
                _tapThroughAt = engine::time::Time();
            });
    });
    engine::DelayedCall(*this, 0.5f, [mask] { mask->AnimateShow(0.3f); });
}

bool TutorialFixedIrisLevelAddon::CanSelectSlot(Slot& slot) {
    // The release of the touch that put the lesson away; a hold has shown the
    // close-up by then and forgotten it.
    constexpr double TapWindow = 1.5;
    // The mark is cleared on the first question, whichever slot it is about, so at most one
    // selection is refused. With the touch at 10.0 s, a release on that card at 10.2 s is refused
    // and the next tap on it is allowed. At 11.6 s the window has passed and the selection goes
    // through. With no mark, `lit` is null and the answer is yes.
    Slot* lit = _tapThrough.Get();
    _tapThrough.Reset();
    return lit != &slot || engine::time::Time() - _tapThroughAt > TapWindow;
}

void TutorialQuestIrisLevelAddon::OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level) {
    BaseLevelAddon::OnGameplayAndLevelCreated(controller, level);
    auto* screen = level.GetPlayScreen();
    // A level without a play screen counts as having quests off, so its quest givers lose their
    // marks too.
    _isQuestEnabled = screen && screen->IsQuestFeatureEnabled();
    if (!_isQuestEnabled)
        for (Slot* s : level.GetSlots())
            if (s->IsGivingQuest()) s->SetIsGivingQuest(false);
}

void TutorialQuestIrisLevelAddon::OnLevelIntroEnd(bool isProgressLoaded) {
    // Relies on the flag set when the level was created; it starts as false, so without that
    // earlier call no spotlight appears.
    if (_isQuestEnabled) TutorialFixedIrisLevelAddon::OnLevelIntroEnd(isProgressLoaded);
}

// ---- toggle spotlight during a named step ------------------------------------------------

void TutorialCardToggleIrisAddon::OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level) {
    BaseLevelAddon::OnGameplayAndLevelCreated(controller, level);
    // The steps belong to the card tutorial; on a level without one, this add-on connects nothing
    // and stays idle.
    auto* tutorial = level.FindAddon<TutorialCardLevelAddon>();
    if (!tutorial) return;
    tutorial->StepStartedCallback.Connect(*this, [this](const TutorialStep& step) {
        auto* screen = _level->GetPlayScreen();
        auto* mask = screen ? screen->ToggleIrisMask() : nullptr;
        // The signal fires for each step, so the name picks out the one that lights the toggle.
        // The names must match exactly.
        if (step.StepName != StepName || !mask) return;
        // The front group is switched off before the mask fades in, so it does not show during
        // this step.
        mask->FrontCanvasGroup().SetActive(false);
        mask->AnimateShow(0.3f);
    });
    tutorial->StepFinishedCallback.Connect(*this, [this](const TutorialStep& step) {
        auto* screen = _level->GetPlayScreen();
        auto* mask = screen ? screen->ToggleIrisMask() : nullptr;
        if (step.StepName != StepName || !mask) return;
        // Undoes the start handler in reverse: hide first, then turn the front group back on. The
        // mask belongs to the screen, so a group left off would stay off for its next use.
        mask->ImmediateHide();
        mask->FrontCanvasGroup().SetActive(true);
    });
}

}  // namespace board
