/*
 * Puts the piggy bank's button on the home screen's left rail and carries a purchase from the tap
 * to the reward. The button is redrawn when the service reports a change and when the home screen
 * becomes active. A tap opens the popup, its break button starts the store purchase, and success
 * ends in `PayOut`, which grants the coins and starts the next cycle. `PayOut` needs only the hub,
 * so it also works when the entry is gone by the time the store answers.
 */
#include "menu/piggy_bank/piggy_bank_home_entry.h"

#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/reward_popup.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/piggy_bank/piggy_bank_views.h"
#include "menu/shell/screen_host.h"
#include "services/analytics/analytic_manager.h"
#include "services/game_iap_manager.h"

namespace game {

namespace {

// Looked up anew at each use, as a callback or script command may run without a hub; callers must
// handle null.
GamePiggyBankManager* Piggy() {
    auto* hub = GameManager::Instance();
    return hub ? &hub->PiggyBankManager() : nullptr;
}

/// The store's price of the break, or nothing while the store cannot sell it.
std::string BreakPrice(GameManager& hub) {
    auto& iap = hub.IAPManager();
    if (!iap.IsInitialized()) return {};
    const sdk::StoreProduct* product = iap.GetProduct(hub.PiggyBankManager().BreakIAPProductId());
    return product ? product->PriceText : std::string();
}

/// What the purchase bought: the target in coins (never the amount
/// collected), the piggy bank claimed and the next one started.
std::vector<GameItem> PayOut(GameManager& hub) {
    GamePiggyBankManager& piggy = hub.PiggyBankManager();
    // A reference into the stored record, so setting `ClaimEpoch` marks the piggy bank itself as
    // claimed. It must not be used after the refresh below, which replaces that piggy bank.
    PiggyBankData& d = piggy.GetPiggyBankData();
    const int32_t now = static_cast<int32_t>(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()));
    // With a target of 700 and 715 piggy coins collected, 700 coins are paid.
    std::vector<GameItem> rewards{GameItem(GameItemType::Coin, d.TargetValue)};
    // The hub gets a copy of its own, so the list returned for the reward popup stays as built
    // whatever the call does to its argument.
    std::vector<GameItem> granted = rewards;
    hub.ProcessGameItems(granted);
    d.ClaimEpoch = now;
    // Belongs between the claim time and the refresh: earlier the event would lack the time, later
    // it would describe the next piggy bank.
    hub.GetAnalyticManager().ClaimPiggyBank(d);
    piggy.RefreshPiggyBankData();
    return rewards;
}

}  // namespace

void RegisterPiggyBankHomeEntries() {
    static bool done = false;
    if (done) return;
    done = true;
    ScreenHost::Register<PiggyBankPopup>([] {
        auto* hub = GameManager::Instance();
        return std::make_unique<PiggyBankPopup>(hub ? &hub->PiggyBankManager() : nullptr);
    });
    // The reward popup is not the piggy bank's alone, so a registration made earlier by another
    // feature is kept.
    if (!ScreenHost::IsRegistered<RewardPopup>())
        ScreenHost::Register<RewardPopup>([] {
            auto* hub = GameManager::Instance();
            return std::make_unique<RewardPopup>("RewardPopup", hub ? &hub->GetAudioManager() : nullptr);
        });
    HomeEntries::Register("piggy_bank", 50, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<PiggyBankHomeEntry>(context);
    });
}

PiggyBankHomeEntry::PiggyBankHomeEntry(HomeEntryContext& context)
    : _context(context),
      _button(context.AddRailSlot(HomeRail::Left).Add<PiggyBankButton>()),
      _popup(context.Host.Get<PiggyBankPopup>()) {
    GamePiggyBankManager& piggy = context.Hub.PiggyBankManager();
    // Runs before the callbacks are connected, so a new cycle started here does not call
    // `RefreshButton` on a half-built entry. The button stays hidden until a later change or
    // activation of the home screen.
    piggy.RefreshPiggyBankData();
    piggy.ValueChangedCallback.Connect(*this, [this](const PiggyBankData&, int) { RefreshButton(); });
    piggy.RefreshChangedCallback.Connect(*this, [this](const PiggyBankData&) { RefreshButton(); });
    _button.ImmediateHide();
    _button.ButtonClickedCallback.Connect(*this, [this] {
        auto* hub = GameManager::Instance();
        if (!hub) return;
        hub->TriggerButtonFeedback();
        // The price is read at every tap because the store may become ready long after this entry
        // was made; until then the text is empty.
        _popup.UpdateViewByCurrentData(BreakPrice(*hub));
        _context.Host.Show<PiggyBankPopup>();
        hub->GetAnalyticManager().ViewPiggyBankPage(hub->PiggyBankManager().GetPiggyBankData());
    });
    _popup.BreakClickedCallback.Connect(*this, [this] { OnPiggyBankBreakClicked(); });
    // What the piggy bank holds, for scripts: "piggy_bank".
    engine::playtest::RegisterCommand(*this, "piggy_bank", [this](const std::string&) -> engine::Json {
        GamePiggyBankManager* p = Piggy();
        if (!p) return engine::playtest::Fail("the hub is not running");
        const PiggyBankData& d = p->GetPiggyBankData();
        return engine::Json::Object()
            .Set("number", d.Number)
            .Set("current", d.CurrentValue)
            .Set("target", d.TargetValue)
            .Set("started", d.IsStarted())
            .Set("button", _button.IsActiveSelf())
            .Set("button_look", _button.IconState())
            .Set("popup_look", _popup.IconState())
            .Set("break", _popup.BreakButton().IsActiveSelf())
            .Set("full_mark", _popup.IsFullMarkShown())
            .Set("shown", _popup.IsShow());
    });
}

// Only the way in needs work: changes made while another screen was up are picked up here.
void PiggyBankHomeEntry::OnHomeActive(bool active) {
    if (active) RefreshButton();
}

void PiggyBankHomeEntry::RefreshButton() {
    GamePiggyBankManager* piggy = Piggy();
    if (!piggy) return;
    const bool started = piggy->GetPiggyBankData().IsStarted();
    // A piggy bank that has not started takes its button off the rail, and the view is then left
    // alone, as there is nothing to show.
    _button.SetPresent(started);
    if (started) _button.UpdateViewByCurrentData(piggy);
}

void PiggyBankHomeEntry::OnPiggyBankBreakClicked() {
    auto* hub = GameManager::Instance();
    if (!hub || !hub->IAPManager().IsInitialized()) return;
    hub->GetAnalyticManager().UIInteract("claim_piggy_bank", "button_tap", "", "");
    // The store may answer after the menu has closed. This handle then gives null, where a
    // captured `this` would point to a destroyed entry.
    engine::Ref<PiggyBankHomeEntry> self(this);
    hub->IAPManager().PurchaseNonLO(hub->PiggyBankManager().BreakIAPProductId(), [self](bool ok) {
        // A failed or cancelled purchase changes nothing: the piggy bank keeps its coins and the
        // popup stays open.
        if (!ok) return;
        if (PiggyBankHomeEntry* me = self.Get()) return me->BreakPiggyBank();
        // The menu went while the store sheet was up: what was bought is still paid.
        if (auto* h = GameManager::Instance()) PayOut(*h);
    });
}

void PiggyBankHomeEntry::BreakPiggyBank() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    // Must be taken before `PayOut` adds the coins, or the reward popup would get the new amounts
    // as the old ones.
    const std::vector<GameItem> before = hub->InventoryManager().GetClonedGameItems();
    const std::vector<GameItem> rewards = PayOut(*hub);
    RewardPopup& reward = _context.Host.Get<RewardPopup>();
    reward.SetData(_popup.IconImage(), before, rewards);
    _popup.AnimateHide();
    reward.AnimateShow();
}

}  // namespace game
