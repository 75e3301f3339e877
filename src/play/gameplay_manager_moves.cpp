// Moves: a touch on a card judged against the toggle, the card-open sequence
// with its sounds, rewards and clears, the toggle and the focus view.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/level_card.h"
#include "board/views/quest_effects.h"
#include "board/witness_cards.h"
#include "engine/scene.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/foundation/string_extension.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "play/addons/gameplay_addons.h"
#include "play/booster_highlighter.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_timer_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/focus_slot_view.h"
#include "play/views/gameplay_background.h"
#include "play/views/hud_parts.h"
#include "play/views/input_toggle_view.h"
#include "sdk/haptics.h"
#include "services/analytics/analytic_manager.h"

namespace play {

using game::GameManager;

// Turns touches into moves and plays each move as one tween sequence. A click on an open card
// highlights related cards; a click on a closed one leads to HandleOpenSlot, which judges the card
// against _isOpenMode, settles life and combo, and calls AnimateOpenSlot. That method changes the
// level's state at once and then queues what the player sees, with AfterFlip following the turn
// and level completion coming last. Code that builds a sequence therefore reads the new state,
// while queued callbacks run later and must look up the card and the level again.
void GameplayManager::OnInputManagerClickSlot(board::Slot& slot) {
    board::LevelCard* level = CurrentLevel();
    if (!level || level->IsEnded() || _isLevelEnding) {
        slot.AnimatePressAbort();
        return;
    }
    if (slot.IsOpened()) {
        slot.AnimatePressAbort();
        if (slot.GetState() == board::SlotState::Cleared) return;
        // An opened witness card with a set answer points at its answer cards directly; other open
        // cards have theirs worked out from the clue text, leaving out the touched card itself.
        if (slot.IsAnswerSet() && !slot.RawL10NString().IsEmpty() && dynamic_cast<board::WitnessCard*>(&slot)) {
            for (board::Slot* s : slot.AnswerSlots()) s->AnimateHighlightAnswer();
        } else {
            HighlightAnswerSlots(slot.RawL10NString().LocalizedValue(), {&slot});
        }
        return;
    }
    // With no life left a closed card cannot be opened, even if the level would let it be
    // selected.
    if (level->CanSelectSlot(slot) && level->Life() >= 1) {
        if (dynamic_cast<board::WitnessCard*>(&slot))
            HandleOpenWitnessCard(slot);
        else
            HandleOpenSlot(slot);
        return;
    }
    slot.AnimatePressAbort();
}

// Finds the cards a clue mentions by reading the variable words in its raw text. Words that match
// no card are skipped.
void GameplayManager::HighlightAnswerSlots(const std::string& rawClue, const std::vector<board::Slot*>& excluded) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    std::vector<board::Slot*> found;
    for (std::string word : game::StringExtension::ExtractUniqueVarWords(rawClue)) {
        // Reduces a word to a card id: "{b2:name}" is cut at the colon to "{b2", and dropping the
        // braces and spaces leaves "b2".
        if (auto colon = word.find(':'); colon != std::string::npos) word = word.substr(0, colon);
        word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '{' || c == '}' || c == ' '; }),
                   word.end());
        board::Slot* s = level->GetSlot(word);
        // Two different words can reduce to the same id, such as "{b2:x}" and "{b2:y}", so a card
        // is taken only once and highlighted once.
        if (s && std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
    }
    for (board::Slot* s : found)
        if (std::find(excluded.begin(), excluded.end(), s) == excluded.end()) s->AnimateHighlightAnswer();
}

void GameplayManager::HandleOpenSlot(board::Slot& slot) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    BoosterButton* hint = _views.GetBoosterButton(game::GameItemType::Hint);
    // The first attempt to open a card marks the level as started for the timer, whether the move
    // turns out right or wrong.
    _timerManager.SetIsLevelStarted(true);
    // An active hint goes before the toggle: the card is opened without comparing it with
    // _isOpenMode, and the move still counts for the combo.
    if (hint && hint->State() == BoosterButtonState::Active) {
        OpenSlotWithHint(slot);
        Combo().AddCombo(slot);
        return;
    }
    if (slot.IsOpenCorrect(_isOpenMode)) {
        AnimateOpenSlot(slot, board::SlotOpenType::Manual, true, OpenEffect::Correct, game::AudioClipType::Correct);
        Combo().AddCombo(slot);
    } else {
        // The life goes before the sequence is built, because AnimateOpenSlot tests CheckLose
        // while building; taken later, the last mistake would not queue the loss.
        level->AddLife(-1);
        _wrongSlotIds.push_back(slot.SlotId());
        AnimateOpenSlot(slot, board::SlotOpenType::Manual, false, OpenEffect::Wrong, game::AudioClipType::Wrong);
        // The combo's reward is stored before the reset ends the streak.
        Combo().StoreComboReward();
        Combo().ResetCombo();
    }
    if (GameManager* hub = Hub()) hub->HapticManager().HapticMedium();
}

// Opens a card in the level's state and returns the sequence that shows it. Rewards from
// CorrectReward, quest reports and the win or loss test happen during this call; turning, effects
// and completion happen as the sequence plays. Without a level the sequence comes back empty.
engine::Tween GameplayManager::AnimateOpenSlot(board::Slot& slot, board::SlotOpenType openType, bool isCorrect,
                                               OpenEffect effect, std::optional<game::AudioClipType> clip) {
    board::LevelCard* level = CurrentLevel();
    auto seq = engine::Sequence(slot);
    if (!level) return seq;
    GameManager* hub = Hub();
    // Must come before the tests below: the quest, the clears, the closed cards and the win or
    // loss are all read from the state it leaves.
    const board::SlotState target = level->PrepareOpenSlot(slot, board::SlotOpenType::Manual, isCorrect);

    if (slot.CorrectReward() && slot.CorrectReward()->ItemType != game::GameItemType::None) {
        const game::GameItem reward = *slot.CorrectReward();
        // The item is added to the inventory right away, so it does not depend on the animation
        // reaching its end. A wrong opening gives nothing but is still reported, with isCorrect
        // telling the two apart.
        if (isCorrect && hub) {
            hub->InventoryManager().AddItem(reward.ItemType, reward.IntValue);
            slot.SetIsCorrectRewardClaimed(true);
        }
        if (hub)
            hub->GetAnalyticManager().OpenSlotCorrectReward(Mode(), GetAnalyticLevelName(), reward, isCorrect,
                                                            FullPayload(true));
    }
    // The card has been prepared by now, so a quest that is present has started; a quest-giving
    // card without one is reported as aborted.
    const bool questStarted = slot.GetSlotQuest() != nullptr;
    if (slot.IsGivingQuest() && !questStarted && hub)
        hub->GetAnalyticManager().AbortLevelQuest(Mode(), FullPayload(true));

    // The card may be gone by the time a step plays, so the callbacks hold a reference and test
    // it.
    engine::Ref<board::Slot> ref(slot);
    seq.AppendCallback(
        [this] { game::AudioManagerExtension::PlayWithGlobalFallback(&_audio, game::AudioClipType::CardFlip); });
    seq.Append(slot.AnimateChangeState(target));
    seq.AppendCallback([this, ref, openType, isCorrect, effect, clip] {
        if (board::Slot* s = ref.Get()) AfterFlip(*s, openType, isCorrect, effect, clip);
    });
    if (!isCorrect && effect == OpenEffect::None) {
        const int used = level->GetUsedChanceCount();
        seq.Append(_views.ChancesViewRef.AnimateValue(used));
    }
    if (slot.IsGivingQuest() && questStarted) {
        // The badge holds the new quest still while it flies onto the card's time bar.
        seq.AppendCallback([this, ref] {
            board::Slot* s = ref.Get();
            engine::Scene* scene = GetScene();
            if (!s || !scene) return;
            auto& fx = static_cast<board::QuestStartEffect&>(scene->GetWorld().Adopt(_views.QuestStartPrefab()));
            fx.SetSlot(*s);
            fx.AnimateSpawn();
        });
    }
    seq.AppendCallback([ref, openType, isCorrect, this] {
        board::LevelCard* lv = CurrentLevel();
        if (board::Slot* s = ref.Get(); s && lv) lv->OnSlotOpenEnd(*s, openType, isCorrect);
    });
    // Tested now, while the sequence is built: the outcome acts at its end.
    const bool ended = level->CheckWin() || level->CheckLose();
    // Cards are cleared only while the level goes on. The short pause is added only if something
    // is cleared, so other moves get no empty wait.
    if (!ended) {
        auto [clear, cleared] = level->AnimateClearSlots(&slot);
        if (!cleared.empty()) {
            seq.AppendInterval(0.1f);
            seq.Append(clear);
        }
    }
    AppendWitnessRefresh(seq);
    const auto closed = level->GetClosedSlots();
    // When the only card still closed is one that gives a quest, it loses that quest here and the
    // quest is reported as aborted.
    if (closed.size() == 1 && closed[0]->IsGivingQuest()) {
        closed[0]->SetIsGivingQuest(false);
        if (hub) hub->GetAnalyticManager().AbortLevelQuest(Mode(), FullPayload(true));
    }
    const game::GameItem openReward = slot.OpenReward();
    // A card that cost the last life pays no opening reward. Coins and the two boosters are
    // handled; other kinds add no step.
    if (level->Life() >= 1 && openReward.ItemType != game::GameItemType::None) {
        if (openReward.ItemType == game::GameItemType::Coin) {
            seq.AppendInterval(0.4f);
            seq.AppendCallback([this, ref, openReward] {
                if (board::Slot* s = ref.Get()) AnimateGiveCoinReward(*s, openReward.IntValue);
            });
        } else if (openReward.ItemType == game::GameItemType::Hint ||
                   openReward.ItemType == game::GameItemType::TimeFreeze) {
            seq.AppendInterval(0.4f);
            seq.AppendCallback([this, ref, openReward] {
                if (board::Slot* s = ref.Get()) GiveAndAnimateBooster(openReward, &s->GetClueSpawnRef());
            });
        }
    }
    if (slot.IsScoutWinCard() && _views.ScoutWinSpawnPrefab) {
        // The way out shows itself over the card before the level turns to its result.
        auto& fx =
            static_cast<game::BaseSpawnEffect&>(_views.EffectParentTransform.Adopt(_views.ScoutWinSpawnPrefab()));
        fx.SetWorldPosition(slot.GetClueSpawnRef().GetWorldPosition());
        // The effect is created now but scaled to zero, so it stays unseen until its step 0.3
        // seconds later; the 1.5 seconds after that hold back the completion.
        fx.SetScale(0);
        engine::Ref<game::BaseSpawnEffect> fxRef(fx);
        seq.AppendInterval(0.3f);
        seq.AppendCallback([fxRef] {
            if (auto* f = fxRef.Get()) f->AnimateSpawn();
        });
        seq.AppendInterval(1.5f);
    }
    // The outcome is chosen now and a win goes before a loss. The status is tested again when the
    // step plays, because several openings can overlap and another may have completed the level
    // first.
    if (level->CheckWin()) {
        seq.AppendCallback([this] {
            if (board::LevelCard* lv = CurrentLevel(); lv && lv->CompleteStatus == game::LevelCompleteStatus::None)
                lv->CompleteLevel(true);
        });
    } else if (level->CheckLose()) {
        seq.AppendCallback([this] {
            if (board::LevelCard* lv = CurrentLevel(); lv && lv->CompleteStatus == game::LevelCompleteStatus::None)
                lv->CompleteLevel(false);
        });
    }
    // Add-ons hear of the move as soon as the sequence is built, not when it ends.
    for (BaseGameplayAddon* addon : _addons) addon->OnAnimateOpenSlot(*this, slot, isCorrect);
    return seq;
}

// Runs once the card has turned. HandleOpenSlot updates the combo right after building the
// sequence, so the count read here already includes this move.
void GameplayManager::AfterFlip(board::Slot& slot, board::SlotOpenType openType, bool isCorrect, OpenEffect effect,
                                std::optional<game::AudioClipType> clip) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    // During a combo of 2 or more the combo's text replaces the open effect.
    const bool combo = Combo().IsFeatureEnabled();
    if (!combo || Combo().ComboCount <= 1) AnimateSpawnEffect(effect, slot);
    if (clip) {
        // The pitch rises with the combo: a count of 3 plays at PitchScale cubed, and from 6 on it
        // stays at the sixth power.
        if (isCorrect && combo)
            game::AudioManagerExtension::PlayWithGlobalFallback(
                &_audio, *clip,
                std::pow(game::AudioManager::PitchScale, static_cast<float>(std::clamp(Combo().ComboCount, 0, 6))),
                "correct_slot_opened");
        else
            game::AudioManagerExtension::PlayWithGlobalFallback(&_audio, *clip);
    }
    // Only a criminal opened by the player gets the emoji, not one opened by the level intro. If
    // the card wins the level, the count text is updated directly instead.
    if (slot.IsCriminal() && openType == board::SlotOpenType::Manual) {
        if (level->CheckWin()) {
            UpdateCriminalCountText();
        } else {
            engine::Ref<board::Slot> ref(slot);
            engine::DelayedCall(*this, 0.1f, [this, ref] {
                if (board::Slot* s = ref.Get()) AnimateSpawnCriminalEmoji(*s);
            });
        }
    }
    RefreshLevelBar(true);
    if (!isCorrect) {
        slot.AnimateOpenWrong();
        _highlighter.ImmediateHighlight();
        if (GameManager* hub = Hub()) hub->HapticManager().HapticFailure();
    }
}

void GameplayManager::RefreshLevelBar(bool animate) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    if (animate)
        _views.AnimateLevelBarFill(level->GetProgressPct());
    else
        _views.LevelBarView.SetProgress(level->GetProgressPct());
    _views.UpdateLevelBarText(level->GetCurrProgressCount(), level->GetMaxProgressCount());
}

// A switch the level refuses changes nothing: the mode, toggle, tint and sound all follow the
// check.
void GameplayManager::OnToggleClickedCallback(bool isOpenMode) {
    board::LevelCard* level = CurrentLevel();
    if (!level || !level->CanSwitchToggle(isOpenMode)) return;
    _isOpenMode = isOpenMode;
    _views.ToggleView.AnimateFocus(isOpenMode);
    if (GameplayBackground* bg = Background()) bg->AnimateTint(isOpenMode);
    level->OnOpenModeSwitched(isOpenMode);
    game::AudioManagerExtension::PlayWithGlobalFallback(&_audio, game::AudioClipType::ButtonClick);
    if (GameManager* hub = Hub()) hub->HapticManager().HapticLight();
}

// The card is hidden while the focus view shows it enlarged, and comes back when that view closes.
// The level is told at both ends.
void GameplayManager::ShowZoomFocusView(board::Slot& slot) {
    board::LevelCard* level = CurrentLevel();
    if (!level) return;
    slot.SetActive(false);
    const auto labels = level->GetSlotFocusedLabel(slot);
    level->OnFocusSlotViewStart(slot);
    engine::Ref<board::Slot> ref(slot);
    _views.FocusView.AnimateShow(slot, labels, [this, ref] {
        board::Slot* s = ref.Get();
        if (!s) return;
        if (board::LevelCard* lv = CurrentLevel()) lv->OnFocusSlotViewHidden(*s);
        s->SetActive(true);
    });
}

// Takes back an opening. Empty cards and cards that are not open are left as they are.
void GameplayManager::RecloseSlot(board::Slot* slot) {
    board::LevelCard* level = CurrentLevel();
    if (!level || !slot || slot->IsEmptySlot() || !slot->IsOpened()) return;
    slot->SetState(board::SlotState::Closed);
    // The card is closed first, so this pass finds the cleared cards that no longer count as
    // completed and brings them back as opened.
    for (board::Slot* s : level->GetSlots())
        if (s->GetState() == board::SlotState::Cleared && !s->IsCompleted()) s->SetState(board::SlotState::Opened);
    UpdateCriminalCountText();
    // The bar jumps to its new value without animation.
    RefreshLevelBar(false);
}

void GameplayManager::OnInputManagerSlotPressActive(board::Slot& slot) { slot.AnimatePressActive(); }

void GameplayManager::OnInputManagerSlotPressAbort(board::Slot* slot) {
    if (slot) slot->AnimatePressAbort();
}

void GameplayManager::OnSlotHighlightCriminal(board::Slot&) {
    game::AudioManagerExtension::PlayWithGlobalFallback(&_audio, game::AudioClipType::CriminalHighlight);
}

}  // namespace play
