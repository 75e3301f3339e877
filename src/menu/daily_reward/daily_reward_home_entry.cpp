/*
 * Puts the daily-reward button on the home rail and carries a tapped gift from payment to grant. A
 * tap in the popup reaches OnDailyRewardItemClicked, which hands a free or advert request to the
 * hub; on success ClaimDailyReward grants the item, records the claim, animates an open popup and
 * reports to analytics. The row's state stays with the reward manager, which is looked up through
 * the hub at each use. The button follows the manager's availability, and its dot is checked every
 * second while home is active.
 */
#include "menu/daily_reward/daily_reward_home_entry.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "hub/foundation/pay_button.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/pay_flow.h"
#include "menu/daily_reward/daily_reward_popup.h"
#include "menu/daily_reward/daily_reward_views.h"
#include "menu/daily_reward/game_daily_reward_manager.h"
#include "menu/shell/screen_host.h"
#include "services/analytics/analytic_manager.h"

namespace game {

namespace {

// Null while there is no hub, so callers test the result or pass it to IsClaimableNow, which does.
GameDailyRewardManager* Rewards() {
    auto* hub = GameManager::Instance();
    return hub ? &hub->DailyRewardManager() : nullptr;
}

// Any type other than Hexa is reported as AllDaily.
DailyRewardInfo InfoOf(const DailyRewardData& data) {
    return {data.Number, data.StrategyType == DailyRewardType::Hexa ? "Hexa" : "AllDaily"};
}

/// Whether gift `index` can be claimed now. Asked again when an advert pays
/// out, since the row may have reset, or the gift been claimed, meanwhile.
bool IsClaimableNow(GameDailyRewardManager* rewards, int index) {
    // The gift list is checked as well as the states, because a Hexa row has two states even when
    // fewer gifts are configured.
    if (!rewards || index < 0 || index >= static_cast<int>(rewards->Rewards().size())) return false;
    const DailyRewardData data = rewards->GetDailyRewardData();
    return index < static_cast<int>(data.ItemStates.size()) &&
           data.ItemStates[static_cast<size_t>(index)] == DailyRewardItemState::Claimable;
}

}  // namespace

void RegisterDailyRewardHomeEntries() {
    // Later calls return early, so the popup factory and the home entry are registered once per
    // process.
    static bool done = false;
    if (done) return;
    done = true;
    ScreenHost::Register<DailyRewardPopup>([] {
        auto* hub = GameManager::Instance();
        return std::make_unique<DailyRewardPopup>(hub ? &hub->DailyRewardManager() : nullptr,
                                                  hub ? &hub->GetAudioManager() : nullptr);
    });
    HomeEntries::Register("daily_reward", 30, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<DailyRewardHomeEntry>(context);
    });
}

DailyRewardHomeEntry::DailyRewardHomeEntry(HomeEntryContext& context)
    : _context(context),
      _button(context.AddRailSlot(HomeRail::Right).Add<DailyRewardButton>()),
      _popup(context.Host.Get<DailyRewardPopup>()) {
    // The button stays hidden until RefreshButton finds the reward available, on home activation
    // or on an availability change.
    _button.ImmediateHide();
    context.Hub.DailyRewardManager().AvailabilityChangedCallback.Connect(*this, [this](bool) { RefreshButton(); });
    _button.ButtonClickedCallback.Connect(*this, [this] {
        auto* hub = GameManager::Instance();
        if (!hub) return;
        hub->TriggerButtonFeedback();
        _popup.StartUpdateViewScheduler();
        _context.Host.Show<DailyRewardPopup>();
    });
    _popup.ItemClickedCallback.Connect(*this, [this](int index) { OnDailyRewardItemClicked(index); });
    _popup.ShowStateChangedCallback.Connect(*this, [this](Popup&, bool, bool) { RefreshNotif(); });
    // What the row offers, for scripts: "daily_reward".
    // "daily_reward economy on|off" switches the economy variant in a debug run.
    engine::playtest::RegisterCommand(*this, "daily_reward", [this](const std::string& args) -> engine::Json {
        GameDailyRewardManager* rewards = Rewards();
        auto* hub = GameManager::Instance();
        if (!rewards || !hub) return engine::playtest::Fail("the hub is not running");
        if (args == "economy on" || args == "economy off") {
            if (!engine::app::IsDebug()) return engine::playtest::Fail("the economy switch needs --debug");
            // The switch falls through to the report below, so the reply is computed after the
            // change.
            hub->SetDebugIsEconomyV1(args == "economy on" ? 1 : -1);
            _popup.UpdateViewByCurrentData(true);
        } else if (!args.empty()) {
            return engine::playtest::Fail("usage: daily_reward [economy on|off]");
        }
        const DailyRewardData data = rewards->GetDailyRewardData();
        engine::Json states = engine::Json::Array();
        // States go out as their enum numbers: a claimed gift followed by a claimable and a locked
        // one reads 40, 30, 20.
        for (auto s : data.ItemStates) states.Push(static_cast<int>(s));
        return engine::Json::Object()
            .Set("available", rewards->IsAvailable())
            .Set("button", _button.IsActiveSelf())
            .Set("badge", _button.IsActiveSelf() && _button.IsNotifActive())
            .Set("gifts", static_cast<int>(rewards->Rewards().size()))
            .Set("views", _popup.ItemViewCount())
            .Set("number", data.Number)
            .Set("states", states);
    });
}

void DailyRewardHomeEntry::OnHomeActive(bool active) {
    // Killing the old loop first keeps repeated activations from running two at once, and leaves
    // none running when home turns inactive.
    _tick.Kill();
    if (!active) return;
    RefreshButton();
    // The dot follows the clock: a row that resets lights it again.
    _tick = engine::Sequence(*this)
                .AppendInterval(1)
                .AppendCallback([this] { RefreshNotif(); })
                .Loops(-1)
                .IgnoreTimeScale();
}

void DailyRewardHomeEntry::RefreshButton() {
    GameDailyRewardManager* rewards = Rewards();
    if (!rewards) return;
    _button.SetPresent(rewards->IsAvailable());
    RefreshNotif();
}

void DailyRewardHomeEntry::RefreshNotif() {
    GameDailyRewardManager* rewards = Rewards();
    if (!rewards) return;
    const bool lit = rewards->IsAvailable() && rewards->GetDailyRewardData().AnyClaimable();
    // This runs every second, so the button is touched only when the dot has to change.
    if (lit != _button.IsNotifActive()) _button.SetNotifActive(lit);
}

void DailyRewardHomeEntry::OnDailyRewardItemClicked(int index) {
    GameDailyRewardManager* rewards = Rewards();
    auto* hub = GameManager::Instance();
    if (!rewards || !hub) return;
    // Drops a tap on a locked, cooling or already claimed gift before any payment or advert is
    // requested.
    if (!IsClaimableNow(rewards, index)) return;
    const GameItem gift = rewards->Rewards()[static_cast<size_t>(index)];
    PayRequest request;
    // The manager decides per gift whether an advert pays for it. The placement carries the
    // zero-based index, so the third gift gives "claim_daily_reward_2".
    request.side = rewards->IsRewardUseAds(index) ? PaySide::Advert : PaySide::Free;
    request.placement = fmt::format("claim_daily_reward_{0}", index);
    request.rewards = {gift};
    // Not part of the request: it is carried through the callback so that analytics can report
    // what the claim cost.
    const GameItem cost =
        request.side == PaySide::Advert ? GameItem(GameItemType::Ads, 1) : GameItem(GameItemType::None, 0);
    // The payment can finish after this entry is destroyed, so the callback holds a Ref and tests
    // it instead of using a captured this.
    engine::Ref<DailyRewardHomeEntry> self(this);
    hub->Pay(
        request,
        [self, index, cost] {
            if (DailyRewardHomeEntry* me = self.Get()) {
                me->ClaimDailyReward(index, cost);
                return;
            }
            // The home screen went while the advert ran: the gift is still the player's.
            auto* h = GameManager::Instance();
            GameDailyRewardManager* r = Rewards();
            if (!h || !IsClaimableNow(r, index)) {
                engine::log::Warning(
                    fmt::format("DailyReward: gift {} is no longer claimable; nothing granted", index));
                return;
            }
            // The same grant, claim and report as in ClaimDailyReward, without the popup
            // animation. The gift is copied out first, so the report names the one granted.
            std::vector<GameItem> items{r->Rewards()[static_cast<size_t>(index)]};
            h->ProcessGameItems(items);
            r->ClaimReward(index);
            h->GetAnalyticManager().ClaimDailyReward(InfoOf(r->GetDailyRewardData()), index, items[0], cost);
        },
        *this);
}

// Runs once the payment has succeeded. The order matters: check the gift, copy the inventory,
// grant, record the claim, then read the new row for the animation and the report.
void DailyRewardHomeEntry::ClaimDailyReward(int index, const GameItem& cost) {
    GameDailyRewardManager* rewards = Rewards();
    auto* hub = GameManager::Instance();
    if (!hub) return;
    // Also covers a null manager, which is why rewards is used below without a check of its own.
    if (!IsClaimableNow(rewards, index)) {
        engine::log::Warning(fmt::format("DailyReward: gift {} is no longer claimable; nothing granted", index));
        RefreshNotif();
        return;
    }
    const GameItem gift = rewards->Rewards()[static_cast<size_t>(index)];
    // Taken before the grant, because the reward animation is given the inventory as it was
    // without the new gift.
    const std::vector<GameItem> before = hub->InventoryManager().GetClonedGameItems();
    std::vector<GameItem> items{gift};
    hub->ProcessGameItems(items);
    rewards->ClaimReward(index);
    const DailyRewardData data = rewards->GetDailyRewardData();
    // The grant is already complete here, so a closed popup skips only the animation.
    if (_popup.IsShow()) {
        DailyRewardItemView* view = _popup.GetItemView(index);
        // The hourly first gift stands alone: claiming it opens nothing after it.
        const bool alone = index == 0 && data.StrategyType == DailyRewardType::Hexa;
        DailyRewardItemView* next = alone ? nullptr : _popup.GetItemView(index + 1);
        // Buttons and the view scheduler stay off while the sequence runs; its last callback
        // restores them, so a new step belongs before that callback.
        _popup.SetButtonsInteractable(false);
        _popup.StopUpdateViewScheduler();
        auto seq = engine::Sequence(_popup);
        seq.Append(_popup.AnimateReward(index, before, gift));
        // Joined, so the gift turns to claimed alongside the reward animation, while the next gift
        // opens only after both have ended.
        if (view) seq.Join(view->AnimateToClaimed());
        // A next gift whose view is missing or not Locked gets no opening animation.
        if (next && next->State() == DailyRewardItemState::Locked) seq.Append(next->AnimateToClaimable());
        engine::Ref<DailyRewardPopup> popup(_popup);
        seq.AppendCallback([popup] {
            if (DailyRewardPopup* p = popup.Get()) {
                p->SetButtonsInteractable(true);
                // If the popup was closed meanwhile, the scheduler stays stopped; the home button
                // starts it again before the next showing.
                if (p->IsShow()) p->StartUpdateViewScheduler();
            }
        });
    }
    hub->GetAnalyticManager().ClaimDailyReward(InfoOf(data), index, gift, cost);
    // Updates the dot at once instead of waiting for the next one-second tick.
    RefreshNotif();
}

}  // namespace game
