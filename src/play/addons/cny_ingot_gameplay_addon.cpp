/*
 * Seeds a fresh level with ingot rewards while the event calendar is active, then plays what
 * happens to them as cards open. OnLevelStarted sets up the counter, picks cards at random and
 * stores the unused remainder in the preferences, which the next fresh level adds to its own
 * count. OnAnimateOpenSlot later finds an ingot by the card's reward alone: a correct opening
 * sends an effect to the counter, a wrong one grants a broken ingot and shows it fading out.
 */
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
#include "hub/foundation/reward_collect.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "town/new_year/cny_ingot_effects.h"

namespace play {

namespace {

/// Where a card's ingot pops out: its reward image, or the scene origin.
engine::Vec2 RewardPlace(board::Slot& slot) {
    engine::Node* image = slot.GetCorrectRewardImageRef();
    return image ? image->GetWorldPosition() : engine::Vec2{0, 0};
}

// The counter's place under the lives, in canvas pixels from the top, and the
// room it leaves above the board.
constexpr float CounterTop = 250, CounterHeight = 80, CounterGap = 16;

// Reads the inventory's total, or 0 while there is no game manager.
int HeldIngots() {
    game::GameManager* hub = game::GameManager::Instance();
    return hub ? hub->InventoryManager().GetItemQuantity(game::GameItemType::Ingot) : 0;
}

}  // namespace

IngotCount CountIngots(int carried, int eligible, int interval) {
    // No interval hands out nothing and keeps what was carried.
    if (interval <= 0) return {0, std::max(0, carried)};
    // With 7 carried, 8 eligible and an interval of 10, a is 15 and b is 1: one ingot now, 5
    // carried on.
    const int a = std::max(0, carried) + std::max(0, eligible);
    const int b = a / interval;
    return {std::min(eligible, b), std::max(0, a - interval * b)};
}

// The receiver is built from the counter and its icon, so _ingotCurrencyView must stay declared
// before _receiver.
CNYIngotGameplayAddon::CNYIngotGameplayAddon(GameplayViewManager& views)
    : BaseGameplayAddon("CNYIngotGameplayAddon"),
      _effectParent(views.EffectParentTransform),
      // Under the lives, in the column of what the player holds.
      _ingotCurrencyView(
          views.TopGroupView.Add<game::CurrencyView>("Ingots", engine::TopLeft({30, CounterTop}, {250, CounterHeight}),
                                                     game::RewardCollect::CurrencySprite(game::GameItemType::Ingot))),
      _receiver(std::make_unique<game::CNYIngotSpawnReceiver>(_ingotCurrencyView, _ingotCurrencyView.GetIcon())) {
    // Hidden until OnLevelStarted knows whether the calendar runs.
    _ingotCurrencyView.SetActive(false);
}

// Defined here because the header only forward-declares the receiver, and unique_ptr needs the
// full type to delete it.
CNYIngotGameplayAddon::~CNYIngotGameplayAddon() = default;

bool CNYIngotGameplayAddon::IsRunning() const {
    game::GameManager* hub = game::GameManager::Instance();
    return hub && hub->CalendarManager().IsEventActive(EventCalendarName);
}

// 250 + 80 + 16 = 346 while running, otherwise 0.
float CNYIngotGameplayAddon::TopBarRoom() const { return IsRunning() ? CounterTop + CounterHeight + CounterGap : 0.f; }

void CNYIngotGameplayAddon::OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) {
    board::LevelCard* level = gm.CurrentLevel();
    const bool running = IsRunning();
    // The counter stands while the calendar runs, a continued level's ingots included.
    _ingotCurrencyView.SetActive(running);
    if (running) _ingotCurrencyView.ImmediateValue(HeldIngots());
    // A continued level gets no new ingots and leaves the carried count alone; otherwise each
    // resume would count the same cards again.
    if (isProgressLoaded || !level || !running) return;
    std::vector<board::Slot*> eligible;
    for (board::Slot* s : level->GetClosedSlots())
        if (s->GetState() != board::SlotState::Empty && !s->IsLiar() && !s->IsGivingQuest()) eligible.push_back(s);
    // After the shuffle, taking the first count.ingots entries is a random pick without repeats.
    engine::random::Get().Shuffle(eligible);
    const IngotCount count =
        CountIngots(engine::prefs::GetInt(PrefKeyIngotCounter, 0), static_cast<int>(eligible.size()), GenSlotInterval);
    // CountIngots caps the ingots at the number of eligible cards, so the index stays within the
    // list.
    for (int i = 0; i < count.ingots; ++i) {
        board::Slot& card = *eligible[static_cast<size_t>(i)];
        card.SetCorrectReward(game::GameItem(game::GameItemType::Ingot, 1));
        card.SetIsCorrectRewardClaimed(false);
        card.RefreshCorrectRewardView();
    }
    engine::prefs::SetInt(PrefKeyIngotCounter, count.carried);
}

void CNYIngotGameplayAddon::OnAnimateOpenSlot(GameplayManager&, board::Slot& slot, bool isCorrect) {
    // The calendar is not asked again, so an ingot already on a card still plays out after the
    // event ends.
    const auto& reward = slot.CorrectReward();
    if (!reward || reward->ItemType != game::GameItemType::Ingot) return;
    const engine::Vec2 from = RewardPlace(slot);
    if (isCorrect) {
        // The controller has paid the ingot; it pops from the card and flies to the counter.
        auto& fx = _effectParent.Add<game::SlotIngotSpawnEffect>();
        fx.SetWorldPosition(from);
        // The callbacks run later, so they hold references they can test instead of raw pointers
        // to nodes that may be gone.
        engine::Ref<game::SlotIngotSpawnEffect> ref(fx);
        engine::Node& target = _receiver->SpawnFlyTargetTransform();
        auto seq = engine::Sequence(fx);
        seq.Append(fx.AnimateSpawn());
        seq.AppendInterval(0.15f);
        seq.AppendCallback([ref] {
            if (auto* f = ref.Get()) f->ShineImage.SetActive(false);
        });
        // The target's position is read now, while the sequence is being built, not when the
        // flight starts.
        seq.Append(engine::tween::Move(fx, target.GetWorldPosition(), 0.4f));
        // Joined to the move, so the ingot shrinks to half size during the same 0.4 seconds.
        seq.Join(engine::tween::Scale(fx, 0.5f, 0.4f));
        engine::Ref<CNYIngotGameplayAddon> self(*this);
        seq.AppendCallback([ref, self] {
            game::AudioManagerExtension::PlayWithGlobalFallback(nullptr, game::AudioClipType::CoinCollect);
            if (auto* me = self.Get()) {
                me->_receiver->OnSpawnFlyReachedTarget();
                // Shows the held total instead of adding one, so overlapping flights cannot make
                // the counter drift.
                me->_receiver->OnSpawnFlyUpdateValue(HeldIngots());
            }
            if (auto* f = ref.Get()) f->Destroy();
        });
    } else {
        // Granted before the animation is built, so the item does not depend on the animation
        // finishing.
        if (game::GameManager* hub = game::GameManager::Instance())
            hub->InventoryManager().AddItem(game::GameItemType::BrokenIngot, 1);
        auto& broken = _effectParent.Add<ui::Image>(
            "BrokenIngot", game::RewardCollect::CurrencySprite(game::GameItemType::BrokenIngot),
            engine::Center({130, 130}));
        broken.SetRaycastTarget(false);
        broken.SetWorldPosition(from);
        engine::Ref<ui::Image> ref(broken);
        auto seq = engine::Sequence(broken);
        // Shake and punch share the first 0.4 seconds and the fade takes the next 0.4; only then
        // is the image destroyed.
        seq.Append(engine::tween::ShakeRotation(broken, 0.4f, 25, 12));
        seq.Join(engine::tween::PunchScale(broken, {0.4f, 0.4f}, 0.4f));
        seq.Append(engine::tween::Fade(broken, 0, 0.4f));
        seq.AppendCallback([ref] {
            if (ui::Image* i = ref.Get()) i->Destroy();
        });
    }
}

}  // namespace play
