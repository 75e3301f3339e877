/*
 * Builds the daily reward dialog, keeps it in step with the reward service and plays the flight of
 * a claimed gift to the counters. While the scheduler runs, each tick reads the service's current
 * data and pushes it into the gift views, the links and the reset countdown. A touch travels the
 * other way: a gift view signals the popup, which finds its index and emits it for the owner to
 * act on. The popup itself records no claim. The views are raw pointers to nodes inside the list,
 * so they hold only until the next rebuild.
 */
#include "menu/daily_reward/daily_reward_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/reward_collect.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "menu/daily_reward/daily_reward_views.h"
#include "menu/daily_reward/game_daily_reward_manager.h"

namespace game {

namespace {

// Together these size the row of gifts: the list's height, the gap between two gifts and the
// tallest a gift may be.
constexpr float kListHeight = 1290, kGap = 22, kMaxRow = 160;

// Whole seconds from the game clock to `when`, with the fraction dropped; a missing time counts as
// 0.
int64_t SecondsTo(const std::optional<DateTime>& when) {
    if (!when) return 0;
    return static_cast<int64_t>((*when - DateTimeExtension::GetGameNow()).TotalSeconds());
}

std::string ShortTime(int64_t seconds) { return IntExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(seconds)); }

// Above the dialog's ribbon, under the menu's top bar: where a reward lands.
engine::Layout LandingRow() { return engine::Top(160, {1000, 100}); }

}  // namespace

// The counters come before the views and exploders that are references into them, and the frame
// before the reset text and list placed in its content. Members are initialised in the order the
// header declares them, so moving a declaration there can break this.
DailyRewardPopup::DailyRewardPopup(GameDailyRewardManager* rewards, AudioManager* sounds)
    : Popup("DailyRewardPopup"),
      _rewards(rewards),
      _audioManager(sounds),
      _counters(*this, 60, LandingRow()),
      _coinView(_counters.Coin()),
      _hammerView(_counters.Hammer()),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, -80}, {980, 1500}),
                              L10NString("UI/daily_reward.title", "Daily Reward").LocalizedValue())),
      _resetText(_frame.Content().Add<CountdownLabel>("ResetText", theme::Body, engine::Top(0, {860, 60}))),
      _list(_frame.Content().Add<engine::Node>("Gifts", engine::Top(80, {900, kListHeight}))),
      _coinExploder(_counters.CoinExploder()),
      _hammerExploder(_counters.HammerExploder()) {
    // The counters start hidden and are shown by AnimateReward, only for the currency the gift
    // holds.
    SetContentPanel(_frame);
    _counters.HideAll();
    // The icons fly over the dialog: their spawners come after it.
    _coinExploder.SetParent(this);
    _hammerExploder.SetParent(this);
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    // Without a service the list stays empty, and later refreshes return at once.
    if (_rewards) BuildItemViews(static_cast<int>(_rewards->Rewards().size()));
}

// Destroys the old nodes before dropping the pointers to them, so a view got from GetItemView must
// not be kept across a refresh that changes the number of gifts.
void DailyRewardPopup::BuildItemViews(int count) {
    for (auto* v : _itemViews) v->Destroy();
    for (auto* l : _itemLinks) l->Destroy();
    _itemViews.clear();
    _itemLinks.clear();
    if (count <= 0) return;
    // The gifts share the height left after the gaps, up to kMaxRow. Eight gifts give (1290 - 7 *
    // 22) / 8 = 142 each and fill the list; five would get 240.4 and are held to 160.
    const float row =
        std::min(kMaxRow, (kListHeight - kGap * static_cast<float>(count - 1)) / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        const float top = static_cast<float>(i) * (row + kGap);
        // A link reaches 6 units into the gift on either side of its gap. With rows of 160, gift 1
        // starts at 182, so link 0 runs from 154 to 188, over the gap from 160 to 182.
        if (i > 0)
            _itemLinks.push_back(&_list.Add<DailyRewardLinkView>("Link_" + std::to_string(i - 1),
                                                                 engine::Top(top - kGap - 6, {20, kGap + 12})));
        auto& view = _list.Add<DailyRewardItemView>("Gift_" + std::to_string(i), engine::Top(top, {900, row}), i);
        view.ButtonClickedCallback.Connect(
            *this, [this](DailyRewardItemView& v) { ItemClickedCallback.Emit(GetItemIndex(v)); });
        _itemViews.push_back(&view);
    }
    // The links sit over the gaps, drawn above both gifts they join.
    for (auto* l : _itemLinks) l->SetAsLastSibling();
}

// Clears what a claim cut short may have left behind: counters still showing and buttons still
// switched off.
void DailyRewardPopup::OnPopupPreshow() {
    _coinView.SetActive(false);
    _hammerView.SetActive(false);
    SetButtonsInteractable(true);
}

void DailyRewardPopup::OnPopupPrehide() { StopUpdateViewScheduler(); }

// Stops the running loop first, so two never tick side by side. The first refresh is made at once,
// gifts included; the later ones leave the gifts' items alone, and they go on when game time is
// paused.
void DailyRewardPopup::StartUpdateViewScheduler() {
    StopUpdateViewScheduler();
    UpdateViewByCurrentData(true);
    _updateViewScheduler = engine::Sequence(*this)
                               .AppendInterval(1)
                               .AppendCallback([this] { UpdateViewByCurrentData(false); })
                               .Loops(-1)
                               .IgnoreTimeScale();
}

void DailyRewardPopup::StopUpdateViewScheduler() { _updateViewScheduler.Kill(); }

void DailyRewardPopup::UpdateViewByCurrentData(bool updateItems) {
    if (!_rewards) return;
    const auto& gifts = _rewards->Rewards();
    // New views have no item yet, so a rebuild forces the item pass even on an ordinary tick.
    if (static_cast<int>(gifts.size()) != ItemViewCount()) {
        BuildItemViews(static_cast<int>(gifts.size()));
        updateItems = true;
    }
    if (updateItems)
        for (size_t i = 0; i < _itemViews.size(); ++i) {
            _itemViews[i]->SetItemView(gifts[i]);
            _itemViews[i]->SetClaimRVIconEnabled(_rewards->IsRewardUseAds(static_cast<int>(i)));
        }
    const DailyRewardData data = _rewards->GetDailyRewardData();
    const auto& states = data.ItemStates;
    // The states may be fewer than the views; a view without one keeps the state it had.
    for (size_t i = 0; i < _itemViews.size() && i < states.size(); ++i) _itemViews[i]->UpdateItemStateView(states[i]);
    auto unlocked = [&](size_t i) { return i < states.size() && IsUnlocked(states[i]); };
    for (size_t i = 0; i < _itemLinks.size(); ++i) {
        // The first gift stands alone under the hourly rule set.
        if (i == 0) _itemLinks[0]->SetActive(data.IsItem1TierIncluded);
        // Link i joins gifts i and i + 1, so it is the later gift's state that lights it. A gift
        // without a state counts as not unlocked.
        _itemLinks[i]->SetLinkActive(unlocked(i + 1));
    }
    // This refresh runs every second while the popup shows, so the first
    // gift's cooldown counts down with it.
    if (!_itemViews.empty() && data.NextItem1ReadyTime)
        _itemViews[0]->SetCooldownText(ShortTime(SecondsTo(data.NextItem1ReadyTime)));
    if (data.NextResetTime) {
        GameDailyRewardManager* rewards = _rewards;
        // The label calls the source after this method has returned, so it captures the service
        // and not the local `data`. Asking the service each time also lets the countdown follow a
        // reset time that moves on.
        _resetText.SetSource(
            *this, [rewards] { return SecondsTo(rewards->GetDailyRewardData().NextResetTime); },
            [](int64_t s) {
                return StringExtension::Format(
                    L10NString("UI/daily_reward.reset_text", "Resets in: {0}").LocalizedValue(), {ShortTime(s)});
            });
    } else {
        _resetText.ClearSource();
        _resetText.SetText("");
    }
}

void DailyRewardPopup::SetButtonsInteractable(bool value) {
    if (ui::Button* close = _frame.GetCloseButton()) close->SetInteractable(value);
    for (auto* v : _itemViews) v->SetButtonInteractable(value);
}

DailyRewardItemView* DailyRewardPopup::GetItemView(int index) {
    if (index < 0 || index >= ItemViewCount()) return nullptr;
    return _itemViews[static_cast<size_t>(index)];
}

DailyRewardLinkView* DailyRewardPopup::GetLinkView(int index) {
    if (index < 0 || index >= static_cast<int>(_itemLinks.size())) return nullptr;
    return _itemLinks[static_cast<size_t>(index)];
}

int DailyRewardPopup::GetItemIndex(const DailyRewardItemView& view) const {
    auto it = std::find(_itemViews.begin(), _itemViews.end(), &view);
    return it == _itemViews.end() ? 0 : static_cast<int>(it - _itemViews.begin());
}

// Examples: 8 coins send 3 pieces, 30 send 10 and 60 stop at 15; 1 hammer sends 2 pieces, 5 send 5
// and 40 stop at 10.
int DailyRewardPopup::FlyingIconCount(const GameItem& gift) {
    const int q = gift.IntValue;
    if (q <= 0) return 0;
    if (gift.ItemType == GameItemType::Coin) return q < 9 ? 3 : std::min(15, q / 3);
    if (gift.ItemType == GameItemType::Hammer) return q < 2 ? 2 : (q < 10 ? q : 10);
    return 0;
}

// `inventories` must hold the amounts from before the claim, since the gift is added to them here.
// With 120 coins and a gift of 50, the counter starts at 120, 15 pieces fly and it counts to 170.
// The sequence is returned so that the caller can follow it with more steps.
engine::Tween DailyRewardPopup::AnimateReward(int index, const std::vector<GameItem>& inventories,
                                              const GameItem& gift) {
    const int coinsBefore = GameItemExtension::GetQuantity(inventories, GameItemType::Coin);
    const int hammersBefore = GameItemExtension::GetQuantity(inventories, GameItemType::Hammer);
    const bool coins = gift.ItemType == GameItemType::Coin && gift.IntValue > 0;
    const bool hammers = gift.ItemType == GameItemType::Hammer && gift.IntValue > 0;
    _coinView.ImmediateValue(coinsBefore);
    _coinView.SetActive(coins);
    _hammerView.ImmediateValue(hammersBefore);
    _hammerView.SetActive(hammers);
    auto seq = engine::Sequence(*this);
    seq.AppendCallback(
        [this] { AudioManagerExtension::PlayWithGlobalFallback(_audioManager, AudioClipType::OpenReward); });
    DailyRewardItemView* view = GetItemView(index);
    if (!view) return seq;
    auto bump = engine::Sequence(*this);
    bump.Append(engine::tween::Scale(*view, 1.3f, 0.35f).Eased(engine::Ease::OutSine));
    bump.Append(engine::tween::Scale(*view, 1, 0.2f).Eased(engine::Ease::InSine));
    seq.Append(bump);
    // Held through a Ref because the flight starts later: if the gift's view is gone by then, Get
    // gives null and nothing flies.
    engine::Ref<engine::Node> icon(view->ItemView().IconImage());
    int flight = 0;
    auto fly = [&](SpawnExplodeSpawner& spawner, CurrencyView& counter, int toValue, AudioClipType spawn,
                   AudioClipType collect) {
        // The first flight starts at 0.5 s, just before the bump's 0.35 + 0.2 s are over; each
        // further one would start 0.6 s after the last. The spawner and counter captured by
        // reference belong to the popup, not to this call.
        seq.InsertCallback(0.6f * static_cast<float>(flight++) + 0.5f,
                           [this, icon, &spawner, &counter, gift, toValue, spawn, collect] {
                               if (engine::Node* from = icon.Get())
                                   SpawnTweener::AnimateSpawnFly(spawner, FlyingIconCount(gift), *from, counter,
                                                                 toValue, _audioManager, spawn, collect);
                           });
    };
    if (coins)
        fly(_coinExploder, _coinView, coinsBefore + gift.IntValue, AudioClipType::CoinSpawn,
            AudioClipType::CoinCollect);
    if (hammers)
        fly(_hammerExploder, _hammerView, hammersBefore + gift.IntValue, AudioClipType::HammerSpawn,
            AudioClipType::HammerCollect);
    // A gift that is neither coins nor hammers has no counter to fly to, so its icon shakes in
    // place and is turned back to 0 at the end.
    if (flight == 0) {
        ui::Image& image = view->ItemView().IconImage();
        seq.Join(engine::tween::ShakeRotation(image, 0.75f, 28, 12).OnComplete([&image] { image.SetRotation(0); }));
    } else {
        seq.AppendInterval(1.4f);  // the pieces land and the counters count
    }
    seq.AppendInterval(0.5f);
    seq.AppendCallback([this] {
        if (_coinView.IsActiveSelf()) _coinView.AnimateHide();
        if (_hammerView.IsActiveSelf()) _hammerView.AnimateHide();
    });
    return seq;
}

}  // namespace game
