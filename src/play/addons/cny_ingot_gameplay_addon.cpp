#include "play/addons/cny_ingot_gameplay_addon.h"

#include <algorithm>

#include "board/level_card.h"
#include "board/slot.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/currency_view.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"

namespace play {

IngotCount CountIngots(int carried, int eligible, int interval) {
    if (interval <= 0) return {0, 0};
    const int a = std::max(0, carried) + std::max(0, eligible);
    const int b = a / interval;
    return {std::min(eligible, b), std::max(0, a - interval * b)};
}

CNYIngotGameplayAddon::CNYIngotGameplayAddon(engine::Node& effectParent)
    : BaseGameplayAddon("CNYIngotGameplayAddon"), _effectParent(effectParent) {}

void CNYIngotGameplayAddon::OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) {
    if (isProgressLoaded) return;
    game::GameManager* hub = game::GameManager::Instance();
    board::LevelCard* level = gm.CurrentLevel();
    if (!hub || !level || !hub->CalendarManager().IsEventActive(EventCalendarName)) return;
    std::vector<board::Slot*> eligible;
    for (board::Slot* s : level->GetClosedSlots())
        if (s->GetState() != board::SlotState::Empty && !s->IsLiar() && !s->IsGivingQuest()) eligible.push_back(s);
    engine::random::Get().Shuffle(eligible);
    const IngotCount count =
        CountIngots(engine::prefs::GetInt(PrefKeyIngotCounter, 0), static_cast<int>(eligible.size()), GenSlotInterval);
    for (int i = 0; i < count.ingots; ++i) {
        eligible[static_cast<size_t>(i)]->SetCorrectReward(game::GameItem(game::GameItemType::Ingot, 1));
        eligible[static_cast<size_t>(i)]->SetIsCorrectRewardClaimed(false);
    }
    engine::prefs::SetInt(PrefKeyIngotCounter, count.carried);
}

void CNYIngotGameplayAddon::OnAnimateOpenSlot(GameplayManager& gm, board::Slot& slot, bool isCorrect) {
    const auto& reward = slot.CorrectReward();
    if (!reward || reward->ItemType != game::GameItemType::Ingot) return;
    game::GameManager* hub = game::GameManager::Instance();
    const engine::Vec2 from = slot.GetClueSpawnRef().GetWorldPosition();
    if (isCorrect) {
        // The controller has paid the ingot; it pops from the card and flies to the purse.
        auto& ingot =
            _effectParent.Add<ui::Image>("Ingot", engine::Sprite::Emoji("\U0001FA99"), engine::Center({120, 120}));
        ingot.SetRaycastTarget(false);
        ingot.SetWorldPosition(from);
        ingot.SetScale(0.5f);
        engine::Ref<ui::Image> ref(ingot);
        auto seq = engine::Sequence(ingot);
        seq.Append(engine::tween::Scale(ingot, 1, 0.5f).Eased(engine::Ease::OutBack, 4));
        seq.Join(engine::tween::ShakeRotation(ingot, 0.7f, 30, 15));
        seq.AppendInterval(0.15f);
        seq.Append(engine::tween::Move(ingot, gm.ViewManager().CoinView.GetWorldPosition(), 0.4f));
        seq.Join(engine::tween::Scale(ingot, 0.5f, 0.4f));
        seq.AppendCallback([ref] {
            game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::CoinCollect);
            if (ui::Image* i = ref.Get()) i->Destroy();
        });
    } else {
        if (hub) hub->InventoryManager().AddItem(game::GameItemType::BrokenIngot, 1);
        auto& broken = _effectParent.Add<ui::Image>("BrokenIngot", engine::Sprite::Emoji("\U0001F494"),
                                                    engine::Center({120, 120}));
        broken.SetRaycastTarget(false);
        broken.SetWorldPosition(from);
        engine::Ref<ui::Image> ref(broken);
        auto seq = engine::Sequence(broken);
        seq.Append(engine::tween::PunchScale(broken, {0.4f, 0.4f}, 0.4f));
        seq.Append(engine::tween::Fade(broken, 0, 0.4f));
        seq.AppendCallback([ref] {
            if (ui::Image* i = ref.Get()) i->Destroy();
        });
    }
}

}  // namespace play
