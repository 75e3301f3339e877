#include "play/escape/gameplay_scout_case_manager.h"

#include <algorithm>

#include "board/l10n.h"
#include "board/level_card.h"
#include "board/slot_card.h"
#include "engine/tween.h"
#include "hub/game_manager.h"
#include "play/escape/game_scout_case_manager.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/scout_mechanism_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"

namespace play {

GameplayScoutCaseManager::GameplayScoutCaseManager(GameplaySceneParts parts)
    : GameplayManager(parts), _mechanisms(parts.views.Add<ScoutMechanismManager>(&parts.audio)) {
    _mechanisms.PopupCloseClickedCallback.Connect(*this, [this](board::Slot& slot, bool right, std::string text) {
        if (game::GameManager* hub = Hub()) hub->TriggerButtonFeedback();
        OnScoutMechanismPopupCloseClicked(slot, right, text);
    });
    auto feedback = [this] {
        if (game::GameManager* hub = Hub()) hub->TriggerButtonFeedback();
    };
    _mechanisms.CloseClickedCallback.Connect(*this, feedback);
    _mechanisms.CompleteClickedCallback.Connect(*this, feedback);
}

int GameplayScoutCaseManager::GetUpdatedLevelAttemptCount() {
    game::GameManager* hub = Hub();
    if (!hub) return 1;
    auto& cases = hub->ScoutCaseManager();
    cases.AddPlayAttemptCount();
    return cases.GetPlayAttemptCount();
}

std::string GameplayScoutCaseManager::GetLevelText() {
    board::LevelCard* level = CurrentLevel();
    return level ? level->LevelTitleL10N.LocalizedValue() : std::string();
}

std::string GameplayScoutCaseManager::GetAnalyticLevelName() {
    game::GameManager* hub = Hub();
    return hub ? std::to_string(hub->ScoutCaseManager().GetPlayAnalyticLevelNumber()) : "0";
}

void GameplayScoutCaseManager::SetLevelWinReward(board::Level& level) {
    if (game::GameManager* hub = Hub()) level.SetWinReward(hub->ScoutCaseManager().GetLevelReward());
}

void GameplayScoutCaseManager::RecordGameplayWin() {
    if (game::GameManager* hub = Hub()) {
        auto& cases = hub->ScoutCaseManager();
        cases.HasWonAndProgressed = cases.CheckToDoProgress();
    }
}

void GameplayScoutCaseManager::OnInputManagerClickSlot(board::Slot& slot) {
    board::LevelCard* level = CurrentLevel();
    if (level && !level->IsEnded() && !IsLevelEnding() && slot.IsOpened() && slot.IsScoutCard() &&
        slot.Mechanism != board::MechanismType::None) {
        slot.AnimatePressAbort();
        _mechanisms.OpenMechanism(*level, slot);
        return;
    }
    // A locked card (a criminal of the case) opens only through a mechanism:
    // a tap costs its life but leaves it shut, or guessing the win card would
    // win the level.
    if (level && !level->IsEnded() && !IsLevelEnding() && slot.IsClosed() && slot.IsCriminal() && IsInputEnabled() &&
        level->Life() >= 1) {
        slot.AnimatePressAbort();
        level->AddLife(-1);
        auto seq = engine::Sequence(*this);
        seq.Append(slot.AnimateOpenWrong());
        seq.Join(ViewManager().ChancesViewRef.AnimateValue(level->GetUsedChanceCount()));
        seq.AppendCallback([this] {
            board::LevelCard* lv = CurrentLevel();
            if (lv && lv->CheckLose() && lv->CompleteStatus == game::LevelCompleteStatus::None)
                lv->CompleteLevel(false);
        });
        game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::Wrong);
        return;
    }
    GameplayManager::OnInputManagerClickSlot(slot);
}

void GameplayScoutCaseManager::OnGameplayLevelStarted(board::LevelCard& level, bool) {
    _mechanisms.HideAll();
    auto& views = ViewManager();
    views.ToggleView.SetActive(false);
    views.SetBoosterViewActive(false);
    RenameCards(level);
}

void GameplayScoutCaseManager::RenameCards(board::LevelCard& level) {
    for (board::Slot* slot : level.GetSlots()) {
        auto* card = dynamic_cast<board::SlotCard*>(slot);
        if (!card || slot->GetState() == board::SlotState::Empty) continue;
        if (slot->IsCriminal()) {
            if (const board::LevelTemplateTextRepo* repo = level.Content().Templates)
                card->SetPersonName(repo->GetScoutCriminalNameL10N().LocalizedValue());
        } else {
            card->SetPersonName(
                game::L10NString(board::ClueKey(level.GetName(), slot->SlotId()) + ".card_name", card->GetPersonName())
                    .LocalizedValue());
        }
    }
}

void GameplayScoutCaseManager::OnScoutMechanismPopupCloseClicked(board::Slot& slot, bool isCorrect,
                                                                 const std::string& popupText) {
    board::LevelCard* level = CurrentLevel();
    if (!level || level->IsEnded() || IsLevelEnding()) return;
    if (isCorrect) {
        slot.SetClueText(popupText);
    } else {
        level->AddLife(-1);
        engine::Ref<board::Slot> ref(slot);
        auto wrong = engine::Sequence(*this);
        wrong.Append(slot.AnimateOpenWrong());
        wrong.Join(ViewManager().ChancesViewRef.AnimateValue(level->GetUsedChanceCount()));
        wrong.AppendCallback([this] {
            board::LevelCard* lv = CurrentLevel();
            if (lv && lv->CheckLose() && lv->CompleteStatus == game::LevelCompleteStatus::None)
                lv->CompleteLevel(false);
        });
    }
    const auto numbers = mechanism::UnderlinedNumbers(popupText);
    const auto named = level->GetScoutNumberedSlots(std::vector<int>(numbers.begin(), numbers.end()));
    if (named.empty()) return;
    // One after another; on a right answer each closed one also opens (the
    // open ones only light up: their rewards were paid once).
    float at = 0.1f;
    for (board::Slot* s : named) {
        engine::Ref<board::Slot> ref(*s);
        engine::DelayedCall(*this, at, [ref] {
            if (board::Slot* t = ref.Get()) t->AnimateHighlightAnswer();
        });
        if (isCorrect && s->IsClosed())
            engine::DelayedCall(*this, at + 0.3f, [this, ref] {
                board::Slot* t = ref.Get();
                board::LevelCard* lv = CurrentLevel();
                if (t && lv && t->IsClosed() && !lv->IsEnded() && !IsLevelEnding())
                    AnimateOpenSlot(*t, board::SlotOpenType::Manual, true, OpenEffect::Correct,
                                    game::AudioClipType::Correct);
            });
        at += 0.1f;
    }
}

}  // namespace play
