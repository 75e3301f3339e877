#include "play/addons/gameplay_addons.h"

#include "board/level_card.h"
#include "board/views/tutorial_overlays.h"
#include "board/views/witness_view.h"
#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "hub/foundation/l10n_string.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_panel.h"
#include "play/views/booster_unlocked_view.h"
#include "play/views/hud_parts.h"

namespace play {

TutorialBoosterGameplayAddon::TutorialBoosterGameplayAddon(game::GameItemType kind, BoosterUnlockedView& view)
    : BaseGameplayAddon(kind == game::GameItemType::Hint ? "TutorialHintAddon" : "TutorialFreezeAddon"),
      _kind(kind),
      _view(view) {}

void TutorialBoosterGameplayAddon::OnLevelIntroEnded(GameplayManager& gm, bool) {
    game::GameManager* hub = game::GameManager::Instance();
    if (!hub) return;
    // The escape room hides the booster buttons: an introduction would point at nothing.
    if (gm.Mode() == game::GameplayMode::EscapeRoom) return;
    const bool hint = _kind == game::GameItemType::Hint;
    const char* key = hint ? PrefKeyTutorialHintFlag : PrefKeyTutorialFreezeFlag;
    if (engine::prefs::GetInt(key, 0) != 0) return;
    const auto& levels = hub->MainLevelManager();
    if (hint) {
        if (levels.LevelNumber() != levels.HintUnlockLevel) return;
    } else {
        // Main levels introduce the freeze at its unlock level when they are
        // timed; when they are not, the first timed daily challenge does.
        bool due = false;
        if (gm.Mode() == game::GameplayMode::DailyChallenge)
            due = levels.TimerMode == game::GameplayTimerMode::None &&
                  hub->DailyChallengeManager().TimerMode != game::GameplayTimerMode::None;
        else if (gm.Mode() == game::GameplayMode::Main)
            due = levels.TimerMode != game::GameplayTimerMode::None &&
                  levels.LevelNumber() == levels.TimeFreezeUnlockLevel;
        board::LevelCard* level = gm.CurrentLevel();
        if (!due || !level || !level->IsUseTimer()) return;
    }
    engine::Ref<GameplayManager> ref(gm);
    _view.AnimateShow([key] { engine::prefs::SetInt(key, 1); }, ShowDuration,
                      [this, ref] {
                          if (auto* g = ref.Get()) OnHideStart(*g);
                      });
}

void TutorialBoosterGameplayAddon::OnHideStart(GameplayManager& gm) {
    game::GameManager* hub = game::GameManager::Instance();
    if (!hub) return;
    // Granted now: the flight is only the picture of it.
    std::vector<game::GameItem> grant{{_kind, 1}};
    hub->ProcessGameItems(grant);
    auto& views = gm.ViewManager();
    auto& copy = views.EffectParent.Add<ui::Image>("UnlockedIcon", _view.IconImage().GetSprite(),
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
    seq.Join(engine::tween::Scale(copy, _kind == game::GameItemType::Hint ? 0.5f : 0.1f, 0.4f));
    seq.AppendCallback([icon, buttonRef] {
        if (auto* b = buttonRef.Get()) {
            engine::tween::ShakeScale(*b, 0.4f, 0.2f, 20).OnComplete([buttonRef] {
                if (auto* bb = buttonRef.Get()) bb->SetScale(1);
            });
        }
        if (auto* i = icon.Get()) i->Destroy();
    });
}

void TutorialWitnessGameplayAddon::OnLevelIntroEnded(GameplayManager& gm, bool isProgressLoaded) {
    game::GameManager* hub = game::GameManager::Instance();
    // Its level is a main level: other modes only borrow the main progress for their witness count.
    if (isProgressLoaded || !hub || gm.Mode() != game::GameplayMode::Main) return;
    const auto& levels = hub->MainLevelManager();
    if (levels.LevelNumber() != levels.WitnessMinLevel) return;
    auto& views = gm.ViewManager();
    board::TutorialSpotlight* mask = views.GetSpotlight("witness");
    board::TutorialBlocker* blocker = views.GetIrisBlocker();
    if (!blocker) return;
    if (mask)
        mask->SetText(game::L10NString("UI/tutorial.witness_intro",
                                       "A witness! Tap them to learn the truth about one of the cards.")
                          .LocalizedValue());
    blocker->AnimateShow(
        [mask] {
            if (mask) mask->ImmediateHide();
        },
        ShowDuration);
    // A tap on the witness itself puts the note away and asks the witness.
    engine::Ref<board::Witness> witness(views.WitnessView);
    blocker->PassThrough(views.WitnessView, [witness] {
        if (auto* w = witness.Get()) w->ClickedCallback.Emit();
    });
    if (mask) mask->AnimateShow(ShowDuration);
}

}  // namespace play
