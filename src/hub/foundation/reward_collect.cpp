/*
 * Builds the tween that pays out a list of rewards on screen, and the row of counters and icon
 * spawners it plays on. RewardCounters creates its nodes under a dialog and packs pointers to them
 * into a RewardCollectSetup, which Animate reads while it builds one sequence. Building already
 * has effects: counters are switched on or off and the row is laid out again before any tween
 * plays. Callbacks that run later hold engine::Ref copies and never the setup itself.
 */
#include "hub/foundation/reward_collect.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/node_extension.h"
#include "hub/foundation/spawn_tweener.h"
#include "sdk/reward_icons.h"

namespace game {

namespace tw = engine::tween;

// Integer division drops the remainder before the clamp: 130 coins give 130 / 25 = 5 icons, 500
// give 20, and 1250 or more give 50.
int RewardCollect::IconCount(GameItemType type, int amount, int maxIngotIcons) {
    switch (type) {
        case GameItemType::Coin:
            return std::clamp(amount / 25, 5, 50);
        case GameItemType::Hammer:
            return std::clamp(amount / 10, 5, 20);
        case GameItemType::Ingot:
            // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined
            // when the low bound exceeds the high one. A maxIngotIcons of 0 therefore still gives
            // one icon.
            return std::clamp(amount, 1, std::max(1, maxIngotIcons));
        default:
            return 0;
    }
}

// Tries the item source, then the reward icon looked up by type name, then a fixed emoji. An
// absent source or an empty sprite falls through to the next, so the glyph is the last resort.
engine::Sprite RewardCollect::CurrencySprite(GameItemType type) {
    if (auto* source = IItemSource::Get()) {
        auto sprite = source->GetItemSprite(type);
        if (!sprite.IsEmpty()) return sprite;
    }
    auto icon = sdk::RewardIconsManager::GetRewardIcon(std::string(GameItemTypeName(type)));
    if (!icon.IsEmpty()) return icon;
    switch (type) {
        case GameItemType::Coin:
            return engine::Sprite::Emoji("🪙");
        case GameItemType::Hammer:
            return engine::Sprite::Emoji("🔨");
        case GameItemType::Ingot:
            return engine::Sprite::Emoji("🧈");
        default:
            return engine::Sprite::Emoji("🎁");
    }
}

engine::Layout RewardCounters::DefaultRow() { return engine::Top(40, {1000, 100}); }

// The initialisers run in the header's declaration order, so _row exists before the counters are
// added to it. The exploders are children of the dialog rather than of the row, which keeps them
// out of its layout.
RewardCounters::RewardCounters(engine::Node& dialog, float spacing, const engine::Layout& row)
    : _row(dialog.Add<ui::LayoutGroup>("Counters", ui::LayoutGroup::Kind::Row, row, spacing)),
      _coin(_row.Add<CurrencyView>("Coins", engine::Center({300, 100}),
                                   RewardCollect::CurrencySprite(GameItemType::Coin))),
      _hammer(_row.Add<CurrencyView>("Hammers", engine::Center({240, 100}),
                                     RewardCollect::CurrencySprite(GameItemType::Hammer))),
      _ingot(_row.Add<CurrencyView>("Ingots", engine::Center({240, 100}),
                                    RewardCollect::CurrencySprite(GameItemType::Ingot))),
      _coinExploder(dialog.Add<SpawnExplodeSpawner>("CoinExploder", RewardCollect::CurrencySprite(GameItemType::Coin))),
      _hammerExploder(
          dialog.Add<SpawnExplodeSpawner>("HammerExploder", RewardCollect::CurrencySprite(GameItemType::Hammer))),
      _ingotExploder(
          dialog.Add<SpawnExplodeSpawner>("IngotExploder", RewardCollect::CurrencySprite(GameItemType::Ingot))) {}

void RewardCounters::HideAll() {
    _coin.SetActive(false);
    _hammer.SetActive(false);
    _ingot.SetActive(false);
}

void RewardCounters::ShowHeld(const std::vector<GameItem>& inventories) {
    _coin.ImmediateValue(GameItemExtension::GetQuantity(inventories, GameItemType::Coin));
    _hammer.ImmediateValue(GameItemExtension::GetQuantity(inventories, GameItemType::Hammer));
    _ingot.ImmediateValue(GameItemExtension::GetQuantity(inventories, GameItemType::Ingot));
}

RewardCollectSetup RewardCounters::Setup(std::vector<GameItemView*> itemViews, AudioManager* sounds,
                                         int maxIngotIcons) {
    RewardCollectSetup setup;
    // Holds pointers to this object's row and nodes, so the setup must not be used after the
    // dialog is gone. Ingots play the coin clips.
    setup.currencies = {
        {GameItemType::Coin, &_coin, &_coinExploder, AudioClipType::CoinSpawn, AudioClipType::CoinCollect},
        {GameItemType::Hammer, &_hammer, &_hammerExploder, AudioClipType::HammerSpawn, AudioClipType::HammerCollect},
        {GameItemType::Ingot, &_ingot, &_ingotExploder, AudioClipType::CoinSpawn, AudioClipType::CoinCollect},
    };
    setup.counterLayouts = {&_row};
    setup.itemViews = std::move(itemViews);
    setup.sounds = sounds;
    setup.maxIngotIcons = maxIngotIcons;
    return setup;
}

engine::Tween RewardCollect::Animate(engine::Node& owner, const RewardCollectSetup& setup,
                                     const std::vector<GameItem>& inventories, const std::vector<GameItem>& rewards) {
    // The counters of rewarded currencies appear; the others stay off.
    // Held weakly and by value: the setup is gone by the time the animation plays.
    std::vector<engine::Ref<CurrencyView>> rewarded;
    // Runs at build time. Rewarded counters are made active but hidden at once, and stay so until
    // the first step calls AnimateShow.
    for (auto& c : setup.currencies) {
        const int amount = GameItemExtension::GetQuantity(rewards, c.type);
        c.view->SetActive(amount > 0);
        c.view->ImmediateHide();
        if (amount > 0) rewarded.emplace_back(c.view);
    }
    // Activity has just changed, so the row is laid out again before the fly tweens below are
    // built with these counters as their targets.
    NodeExtension::ForceRebuildLayouts(setup.counterLayouts);

    auto seq = engine::Sequence(owner);
    // Counts only the views that take part, so a null or inactive view leaves no gap in the
    // timing.
    int position = 0;
    for (auto* view : setup.itemViews) {
        if (!view || !view->IsActiveSelf()) continue;
        auto step = engine::Sequence(owner);
        if (position == 0)
            step.AppendCallback([rewarded] {
                for (auto& view : rewarded)
                    if (auto* v = view.Get()) v->AnimateShow();
            });
        // Stays null for an item that is not one of the setup's currencies; such an item gets the
        // pulse and wobble branch.
        const RewardCollectSetup::Currency* currency = nullptr;
        for (auto& c : setup.currencies)
            if (c.type == view->ItemType()) currency = &c;
        if (currency) {
            const int amount = GameItemExtension::GetQuantity(rewards, currency->type);
            // `inventories` must hold the amounts from before the grant: 100 held and 50 rewarded
            // count to 150, while a list that already includes the reward would count it twice.
            const int toValue = GameItemExtension::GetQuantity(inventories, currency->type) + amount;
            // The first item view of the kind is where the icons start.
            GameItemView* start = GameItemViewExtension::GetView(setup.itemViews, currency->type);
            step.Append(SpawnTweener::AnimateSpawnFly(
                *currency->exploder, IconCount(currency->type, amount, setup.maxIngotIcons),
                start ? static_cast<engine::Node&>(*start) : *view, *currency->view, toValue, setup.sounds,
                currency->spawnClip, currency->collectClip));
        } else {
            engine::Ref<AudioManager> sounds(setup.sounds);
            step.AppendCallback(
                [sounds] { AudioManagerExtension::PlayWithGlobalFallback(sounds.Get(), AudioClipType::HintUsage); });
            step.Append(tw::Scale(*view, 1.25f, 0.35f).Eased(engine::Ease::OutQuad));
            step.Append(tw::Scale(*view, 1, 0.2f).Eased(engine::Ease::OutQuad));
            // Joined to the shrink, not to the growth, so the wobble starts once the icon has
            // reached its full 1.25 scale.
            step.Join(tw::ShakeRotation(view->IconImage(), 0.7f, 25, 20));
        }
        // Later steps join the first with a growing delay instead of waiting for it to finish:
        // position 2 starts 0.8 s in, even if the earlier steps are still running.
        if (position == 0)
            seq.Append(step);
        else
            seq.Join(step.Delay(0.4f * static_cast<float>(position)));
        ++position;
    }
    // Covers every counter of the setup, not only the rewarded ones. The fades are started from a
    // callback, so the returned sequence ends without waiting for them.
    std::vector<engine::Ref<CurrencyView>> all;
    for (auto& c : setup.currencies) all.emplace_back(c.view);
    // The delayed fade is the counter's own running fade, so a collect that
    // starts before it plays (a new grant, a replay) cancels it.
    seq.AppendCallback([all] {
        for (auto& ref : all)
            if (auto* v = ref.Get()) v->AnimateHide().Delay(0.5f);
    });
    return seq;
}

}  // namespace game
