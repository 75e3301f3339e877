// The win's animation: the default one, or, when the win earned league
// trophies, the one that keeps the board framed for play and hands the
// screen to the trophy and the league table.
#include "board/level_card.h"
#include "hub/game_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/freeze_effects.h"
#include "play/views/win_result_view.h"
#include "sdk/haptics.h"

namespace play {

using game::GameItemType;

engine::Tween GameplayManager::AnimateWinLevel() {
    board::LevelCard* level = CurrentLevel();
    int trophies = 0;
    if (level)
        for (const auto& item : level->WinReward())
            if (item.ItemType == GameItemType::Trophy) trophies += item.IntValue;
    return trophies > 0 ? AnimateWinLevelWithLeague() : AnimateWinLevelDefault();
}

engine::Tween GameplayManager::AnimateWinLevelWithLeague() {
    board::LevelCard* level = CurrentLevel();
    auto seq = engine::Sequence(*this);
    if (!level) return seq;
    _views.FreezeEffectGO.AnimateHide();
    // The board stays framed for play: the table will cover it.
    seq.AppendInterval(0.5f);
    engine::Tween frame = engine::Sequence(*this);
    FrameCamera(_levelArranger, 1.0f, false, &frame, 0.5f);
    frame.Join(_views.AnimateHideGroups(0.5f));
    seq.Append(frame);
    engine::Ref<board::LevelCard> ref(level);
    // The innocent cards clear as the left-over cards begin to open.
    AppendClearInnocentSlots(seq, ref);
    AppendOpenClosedSlots(seq, *level, false);
    if (IsHighlightCriminalOnWin()) seq.Append(level->AnimateHighlightCriminals());
    seq.AppendCallback([this, ref] {
        auto rewards = GetResultRewards();
        auto show = ShowWinResult(ref, rewards);
        // The table takes the board's place: the cards fade out under it.
        if (auto* lv = ref.Get()) engine::tween::Fade(*lv, 0, 0.3f);
        show.OnComplete([this, ref] {
            // The level's own reward flies (not the cards' answers); then the table climbs.
            std::vector<game::GameItem> winReward;
            if (auto* lv = ref.Get()) winReward = lv->WinReward();
            auto trophy = _views.WinResult.AnimateTrophyEffect();
            // The rewards' flight is made as it starts: its counters come in with it.
            trophy.OnComplete([this, winReward] {
                auto after = engine::Sequence(*this);
                after.Append(_views.WinResult.AnimateWinReward(winReward));
                after.AppendCallback([this] { _views.WinResult.StartLeagueAnimation(); });
                // The buttons come while the player's row is still climbing:
                // the table keeps its own pace, the player need not wait for it.
                after.AppendInterval(1.4f);
                after.AppendCallback([this] { PostWinResultAnimation(); });
            });
        });
    });
    return seq;
}

}  // namespace play
