/*
 * Runs the one-time booster introductions and the witness note when a level's intro ends. The two
 * booster tutorials share a path: CanShow checks the stored flag, the subclass checks that this is
 * its level, and ShowCard shows the card with two callbacks. As the card starts to hide,
 * FlyIconToButton grants one booster and animates its icon; once the card is hidden, the flag is
 * stored. The witness tutorial uses a blocker and a mask instead and stores nothing.
 */
#include "play/addons/gameplay_addons.h"

#include "board/level_card.h"
#include "board/views/tutorial_overlays.h"
#include "board/views/witness_view.h"
#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_panel.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/hud_parts.h"

namespace play {

// A missing flag reads as 0, so a fresh installation passes. A true result also proves that the
// hub exists, and the callers then use Instance() without a check of their own.
bool TutorialBoosterGameplayAddon::CanShow(GameplayManager& gm, const char* flagKey) const {
    // The escape room hides the booster buttons: an introduction would point at nothing.
    return game::GameManager::Instance() && gm.Mode() != game::GameplayMode::EscapeRoom &&
           engine::prefs::GetInt(flagKey, 0) == 0;
}

void TutorialBoosterGameplayAddon::ShowCard(GameplayManager& gm, std::function<void(GameplayManager&)> onHideStart,
                                            std::function<void()> onHidden) {
    // The callbacks passed in capture a bare this, so self is tested before either of them runs;
    // the level may be left while the card is up.
    engine::Ref<GameplayManager> ref(gm);
    engine::Ref<TutorialBoosterGameplayAddon> self(*this);
    _view.AnimateShow(
        [self, onHidden = std::move(onHidden)] {
            if (self) onHidden();
        },
        ShowDuration,
        [self, ref, onHideStart = std::move(onHideStart)] {
            auto* g = ref.Get();
            if (!self || !g) return;
            // The board, kept dim under the card, lights as the card goes.
            g->ViewManager().SetBoardLit(true, 0.2f);
            onHideStart(*g);
        });
}

void TutorialHintGameplayAddon::OnLevelIntroEnded(GameplayManager& gm, bool) {
    if (!CanShow(gm, PrefKeyTutorialHintFlag)) return;
    const auto& levels = game::GameManager::Instance()->MainLevelManager();
    // The number must match exactly: a player already past the unlock level gets no card.
    if (levels.LevelNumber() != levels.HintUnlockLevel()) return;
    ShowCard(
        gm, [this](GameplayManager& g) { OnHintViewHideStart(g); }, [this] { OnHintViewHidden(); });
}

void TutorialHintGameplayAddon::OnHintViewHidden() { engine::prefs::SetInt(PrefKeyTutorialHintFlag, 1); }

void TutorialFreezeGameplayAddon::OnLevelIntroEnded(GameplayManager& gm, bool) {
    if (!CanShow(gm, PrefKeyTutorialFreezeFlag)) return;
    game::GameManager* hub = game::GameManager::Instance();
    const auto& levels = hub->MainLevelManager();
    // Daily challenges introduce the freeze only while main levels have no timer; once main levels
    // are timed, their unlock level does it. Any other mode leaves this false.
    bool due = false;
    if (gm.Mode() == game::GameplayMode::DailyChallenge)
        due = levels.TimerMode() == game::GameplayTimerMode::None &&
              hub->DailyChallengeManager().TimerMode() != game::GameplayTimerMode::None;
    else if (gm.Mode() == game::GameplayMode::Main)
        due = levels.TimerMode() != game::GameplayTimerMode::None &&
              levels.LevelNumber() == levels.TimeFreezeUnlockLevel();
    board::LevelCard* level = gm.CurrentLevel();
    // The mode's settings are not enough: this level itself must run a timer, or there would be
    // nothing to freeze.
    if (!due || !level || !level->IsUseTimer()) return;
    ShowCard(
        gm, [this](GameplayManager& g) { OnFreezeViewHideStart(g); }, [this] { OnFreezeViewHidden(); });
}

void TutorialFreezeGameplayAddon::OnFreezeViewHidden() { engine::prefs::SetInt(PrefKeyTutorialFreezeFlag, 1); }

// The copy is 280 by 280, so a landScale of 0.5 lands at 140 and 0.1 at 28. The flight ends 0.55 s
// after the start, or 0.8 s when a folded panel has to open first.
void TutorialBoosterGameplayAddon::FlyIconToButton(GameplayManager& gm, float landScale) {
    game::GameManager* hub = game::GameManager::Instance();
    if (!hub) return;
    // Granted now: the flight is only the picture of it.
    std::vector<game::GameItem> grant{{_kind, 1}};
    hub->ProcessGameItems(grant);
    auto& views = gm.ViewManager();
    // A copy flies instead of the card's own icon, because the card is hiding at that moment.
    auto& copy = views.EffectParentTransform.Add<ui::Image>("UnlockedIcon", _view.IconImage().GetSprite(),
                                                            engine::Center({}, {280, 280}));
    copy.SetRaycastTarget(false);
    copy.SetWorldPosition(_view.IconImage().GetWorldPosition());
    BoosterButton* button = views.GetBoosterButton(_kind);
    engine::Ref<ui::Image> icon(copy);
    engine::Ref<BoosterButton> buttonRef(button);
    auto seq = engine::Sequence(copy);
    seq.AppendInterval(0.15f);
    // A folded panel comes out first, so the icon has a button to land on.
    if (views.IsUseBoosterPanel && !views.Panel.IsShow()) {
        seq.AppendCallback([&views] { views.ShowBoosterPanel(); });
        seq.AppendInterval(0.25f);
    }
    seq.Append(GameplayViewManager::FlyTo(copy, button, 0.4f));
    // Join runs the scaling alongside the flight; Append would start it only after the landing.
    seq.Join(engine::tween::Scale(copy, landScale, 0.4f));
    seq.AppendCallback([icon, buttonRef] {
        if (auto* b = buttonRef.Get()) {
            // The scale is set back to 1 when the shake ends, so the button keeps no leftover
            // size.
            engine::tween::ShakeScale(*b, 0.4f, 0.2f, 20).OnComplete([buttonRef] {
                if (auto* bb = buttonRef.Get()) bb->SetScale(1);
            });
        }
        if (auto* i = icon.Get()) i->Destroy();
    });
}

std::string TutorialWitnessGameplayAddon::WitnessIntroText(const game::CoinRVPayOption& option) {
    // The witness's help is paid for: the note says its price as the tuning
    // sets it, so the balloon's price is no surprise.
    const int cost = option.CoinCost();
    // Coins count only at a price above 0. With coins active at cost 0 the text falls through to
    // the video line, or to the plain one if no video is offered either.
    if (option.IsCoinActive() && cost > 0) {
        const game::L10NString text =
            option.IsRVActive()
                ? game::L10NString("UI/tutorial.witness_intro_coins_or_video",
                                   "A witness! Tap them, then pay {0}\u00a0coins or watch a video, to learn the truth "
                                   "about one of the cards.")
                : game::L10NString(
                      "UI/tutorial.witness_intro_coins",
                      "A witness! Tap them and pay {0}\u00a0coins to learn the truth about one of the cards.");
        return game::StringExtension::FormatArgs(text.LocalizedValue(), cost);
    }
    if (option.IsRVActive())
        return game::L10NString("UI/tutorial.witness_intro_video",
                                "A witness! Tap them and watch a video to learn the truth about one of the cards.")
            .LocalizedValue();
    return game::L10NString("UI/tutorial.witness_intro",
                            "A witness! Tap them to learn the truth about one of the cards.")
        .LocalizedValue();
}

void TutorialWitnessGameplayAddon::OnLevelIntroEnded(GameplayManager& gm, bool isProgressLoaded) {
    game::GameManager* hub = game::GameManager::Instance();
    // Its level is a main level: other modes only borrow the main progress for their witness count.
    if (isProgressLoaded || !hub || gm.Mode() != game::GameplayMode::Main) return;
    const auto& levels = hub->MainLevelManager();
    if (levels.LevelNumber() != levels.WitnessMinLevel()) return;
    auto& views = gm.ViewManager();
    board::GameplayIrisMask* mask = views.WitnessIrisMask();
    board::GameplayIrisBlocker* blocker = views.GetIrisBlocker();
    // The blocker is required, while the mask is optional: without it the note's text is missing
    // but the rest still runs.
    if (!blocker) return;
    if (mask) mask->SetText(WitnessIntroText(levels.WitnessAskPayOption));
    engine::Ref<GameplayManager> ref(gm);
    blocker->AnimateShow(
        [this, ref] {
            if (auto* g = ref.Get()) OnWitnessIrisHidden(*g);
        },
        ShowDuration);
    // A tap on the witness itself puts the note away and asks the witness.
    engine::Ref<board::Witness> witness(views.WitnessView);
    // The tap is sent on through the witness's own ClickedCallback, so whatever listens there
    // handles it without a second path for the tutorial.
    blocker->PassThrough(views.WitnessView, [witness] {
        if (auto* w = witness.Get()) w->ClickedCallback.Emit();
    });
    if (mask) mask->AnimateShow(ShowDuration);
}

// The mask is an overlay of its own, so it has to be taken down separately from the blocker.
void TutorialWitnessGameplayAddon::OnWitnessIrisHidden(GameplayManager& gm) {
    if (board::GameplayIrisMask* mask = gm.ViewManager().WitnessIrisMask()) mask->ImmediateHide();
}

}  // namespace play
