// The level play's answer to an escape-room mechanism.
#include "board/level_card.h"
#include "board/slot.h"
#include "play/escape/mechanism_rules.h"
#include "play/gameplay_manager.h"

namespace play {

// Applies the result of an escape-room mechanism to the board once its popup is closed. A right
// answer becomes the card's clue and opens the closed cards whose numbers the popup text names; a
// wrong one costs a life. In both cases the camera returns to the play framing and the named cards
// are highlighted.
void GameplayManager::OnScoutMechanismPopupCloseClicked(board::Slot& slot, bool isCorrect,
                                                        const std::string& popupText) {
    board::LevelCard* level = CurrentLevel();
    if (!level || level->IsEnded() || _isLevelEnding) return;
    if (isCorrect) {
        slot.SetClueText(popupText);
    } else {
        level->AddLife(-1);
        _wrongSlotIds.push_back(slot.SlotId());
        auto wrong = AnimateSpawnEffect(OpenEffect::Wrong, slot);
        // A wrong answer opens no card, so no move sequence would end the level; the loss is
        // tested here when the effect is over.
        wrong.OnComplete([this] {
            board::LevelCard* lv = CurrentLevel();
            if (lv && lv->CheckLose() && lv->CompleteStatus == game::LevelCompleteStatus::None)
                lv->CompleteLevel(false);
        });
    }
    const auto numbers = mechanism::GetScoutNumbers(popupText);
    const auto named = level->GetScoutNumberedSlots(std::vector<int>(numbers.begin(), numbers.end()));
    if (named.empty()) return;
    auto seq = engine::Sequence(*this);
    engine::Tween frame = engine::Sequence(*this);
    FrameCamera(_levelArranger, 0, false, &frame, 0.4f);
    seq.Append(frame);
    seq.AppendInterval(0.1f);
    for (size_t i = 0; i < named.size(); ++i) {
        board::Slot& card = *named[i];
        auto one = engine::Sequence(*this);
        // Each card starts 0.1 seconds after the one before: the third waits 0.2.
        one.AppendInterval(static_cast<float>(i) * 0.1f);
        engine::Ref<board::Slot> ref(card);
        one.AppendCallback([ref] {
            if (board::Slot* s = ref.Get()) s->AnimateHighlightAnswer();
        });
        // Only a closed card opens: one that is open already (a mechanism
        // solved again) keeps the rewards it paid once.
        if (isCorrect && card.IsClosed()) {
            auto open = AnimateOpenSlot(card, board::SlotOpenType::Manual, true, OpenEffect::None, std::nullopt);
            open.Delay(0.3f);
            one.Join(open);
        }
        // The first card follows the camera move and the others join it, so the delays count from
        // the same moment.
        if (i == 0)
            seq.Append(one);
        else
            seq.Join(one);
    }
}

}  // namespace play
