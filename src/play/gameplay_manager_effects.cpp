// What a move spawns: the open effects, the criminal's emoji flying to its
// bar, coins given by a card, and a card quest's end.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/level_card.h"
#include "board/slot_quest.h"
#include "board/views/quest_effects.h"
#include "engine/scene.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/hud_parts.h"
#include "services/analytics/analytic_manager.h"

namespace play {

using game::GameManager;

engine::Tween GameplayManager::AnimateSpawnEffect(OpenEffect effect, board::Slot& slot) {
    auto seq = engine::Sequence(*this);
    // The empty sequence lets a caller chain the result without treating None as a special case.
    if (effect == OpenEffect::None) return seq;
    const engine::Vec2 at = slot.GetTopSpawnRef().GetWorldPosition();
    if (effect == OpenEffect::Wrong) {
        // The cast is unchecked, so the prefab factory must produce a WrongSpawnEffect; the other
        // factories used here carry the same condition.
        auto& fx = static_cast<game::WrongSpawnEffect&>(_views.EffectParentTransform.Adopt(_views.WrongSpawnPrefab()));
        fx.SetWorldPosition(at);
        board::LevelCard* level = CurrentLevel();
        const int used = level ? level->GetUsedChanceCount() : 0;
        // The count is one-based and the images are zero-based: the third used chance aims at
        // image 2. With no chance used the index is -1, and when there is no such image the effect
        // flies to the whole chances view.
        engine::Node* target = _views.ChancesViewRef.GetImage(used - 1);
        if (!target) target = &_views.ChancesViewRef;
        engine::Ref<game::WrongSpawnEffect> ref(fx);
        seq.Append(fx.AnimateSpawn());
        // A won level removes the mark where it stands, with no flight and no change to the
        // chances shown.
        if (level && (level->IsWin() || level->CheckWin())) {
            seq.AppendCallback([ref] {
                if (auto* f = ref.Get()) f->DestroyEffect();
            });
        } else {
            seq.Append(engine::tween::Move(fx, target->GetWorldPosition(), 0.4f));
            seq.AppendCallback([ref] {
                if (auto* f = ref.Get()) f->Destroy();
            });
            // The chances view changes only after the mark has arrived, so the loss is seen as its
            // result.
            seq.Append(_views.ChancesViewRef.AnimateValue(used));
        }
        return seq;
    }
    auto& prefab = effect == OpenEffect::Hint ? _views.HintSpawnPrefab : _views.CorrectSpawnPrefab;
    auto& fx = static_cast<game::ScaleFadeSpawnEffect&>(_views.EffectParentTransform.Adopt(prefab()));
    // The effect is tied to the card's spawn point as well as placed there, unlike the wrong mark,
    // which has to leave the card.
    fx.SetAnchorTransform(&slot.GetTopSpawnRef());
    fx.SetWorldPosition(at);
    seq.Append(fx.AnimateSpawn());
    return seq;
}

engine::Tween GameplayManager::AnimateSpawnCriminalEmoji(board::Slot& slot) {
    board::LevelCard* level = CurrentLevel();
    auto& fx =
        static_cast<game::CriminalSpawnEffect&>(_views.EffectParentTransform.Adopt(_views.CriminalSpawnPrefab()));
    if (level && !level->CriminalToggleSprite.empty()) fx.SetSprite(engine::Sprite::Named(level->CriminalToggleSprite));
    // It rises from the card's corner, but wholly on screen: a card at the
    // edge of the board has its corner by the screen's edge, and its emoji
    // grows by a quarter while it pops in.
    const engine::Rect screen = _views.EffectParentTransform.GetLocalRect();
    // Half the emoji's size at its largest: 110 * 1.25 / 2 = 68.75.
    const float half = 110 * 1.25f / 2;
    engine::Vec2 from = _views.EffectParentTransform.WorldToLocal(slot.GetTopLeftSpawnRef().GetWorldPosition());
    // std::clamp needs its lower bound not to exceed the upper one, so an area of 137.5 or less on
    // either side skips the clamping. On an area from 0 to 1080, a corner at x = 20 moves to 68.75
    // and one at 1060 moves to 1011.25.
    if (screen.w > 2 * half && screen.h > 2 * half) {
        from.x = std::clamp(from.x, screen.x + half, screen.x + screen.w - half);
        from.y = std::clamp(from.y, screen.y + half, screen.y + screen.h - half);
    }
    fx.SetWorldPosition(_views.EffectParentTransform.LocalToWorld(from));
    engine::Ref<game::CriminalSpawnEffect> ref(fx);
    auto seq = engine::Sequence(*this);
    seq.Append(fx.AnimateSpawn());
    seq.Append(engine::tween::Move(fx, _views.CriminalBar.Icon().GetWorldPosition(), 0.4f));
    // Joined to the move, so the emoji shrinks to half size during the same 0.4 s flight.
    seq.Join(engine::tween::Scale(fx, 0.5f, 0.4f));
    seq.AppendCallback([this, ref] {
        if (auto* f = ref.Get()) f->Destroy();
        _views.CriminalBar.AnimateShake();
        // The count is refreshed on arrival and read at that moment, so with several emojis in
        // flight each landing shows the number of criminal slots closed just then.
        UpdateCriminalCountText();
    });
    return seq;
}

void GameplayManager::UpdateCriminalCountText() {
    board::LevelCard* level = CurrentLevel();
    if (level && level->IsShowCriminalCount)
        _views.CriminalBar.SetCountText(static_cast<int>(level->GetClosedCriminalSlots().size()));
    else
        _views.CriminalBar.SetCountText(std::nullopt);
}

// The coins enter the inventory at once, so leaving the level during the flight does not lose
// them. With a balance of 100 and a reward of 7, the inventory holds 107 while the view is set
// back to 100 and then runs up to 107 with the flying coins.
engine::Tween GameplayManager::AnimateGiveCoinReward(board::Slot& slot, int amount) {
    GameManager* hub = Hub();
    if (!hub) return {};
    auto& inventory = hub->InventoryManager();
    const int before = inventory.GetItemQuantity(game::GameItemType::Coin);
    inventory.AddItem(game::GameItemType::Coin, amount);
    _views.CoinView.ImmediateValue(before);
    // Half the amount in sprites, kept between 2 and 5: 1 coin shows 2, 7 coins show 3 and 20
    // coins show 5.
    const int sprites = std::clamp(amount / 2, 2, 5);
    return game::SpawnTweener::AnimateSpawnFly(_views.CardCoinExploder, sprites, slot.GetClueSpawnRef(),
                                               _views.CoinView, inventory.GetItemQuantity(game::GameItemType::Coin),
                                               &_audio, game::AudioClipType::CoinSpawn,
                                               game::AudioClipType::CoinCollect);
}

// The result has three cases: true pays the reward and shows the effect, false shows the effect
// alone, and an empty result does neither. The analytics event is sent in all three, with the
// result passed on as it came.
void GameplayManager::OnSlotQuestCompleted(board::BaseSlotQuest& quest, std::optional<bool> result) {
    GameManager* hub = Hub();
    if (board::Slot* s = quest.GetSlot(); s && result) {
        if (*result) AnimateGiveCoinReward(*s, quest.QuestData().Reward);
        if (engine::Scene* scene = GetScene()) {
            // The effect is adopted by the scene's world instead of the effect parent that the
            // other spawns here use.
            auto& fx = static_cast<board::QuestCompleteEffect&>(scene->GetWorld().Adopt(_views.QuestCompletePrefab()));
            fx.Initialize(*s, *result);
            fx.AnimateSpawn();
        }
    }
    if (hub) {
        game::LevelQuestInfo info;
        info.QuestType = std::string(board::LevelQuestTypeName(quest.QuestData().QuestType));
        info.Target = quest.QuestData().Target;
        info.Reward = quest.QuestData().Reward;
        hub->GetAnalyticManager().CompleteLevelQuest(Mode(), info, result, MissionPayload());
    }
}

}  // namespace play
