// The hub's item fan-out, the live-ops reward adapter, purchase feedback and
// the progress wipes.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/purchase_success_popup.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "hub/hub_adapters.h"
#include "hub/inventory/game_inventory_manager.h"
#include "leagues/game/game_league_manager.h"
#include "menu/cycle_progress_data.h"
#include "menu/daily_challenge/daily_challenge_personal_data.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/daily_reward/daily_reward_data.h"
#include "menu/energy/energy_data.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/event_calendar/calendar_data.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/scout_case/scout_case_personal_data.h"
#include "sdk/purchase_store.h"
#include "services/balancy_manager.h"
#include "services/cloud/game_cloud_save_manager.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/objects/town_personal_data.h"
#include "town/stories/story_data.h"

namespace game {

// Turns rewards into items, shows purchase feedback and wipes progress. A live-ops reward enters
// through the adapter, becomes a list of items, is shown in the success popup and is then offered
// as one list to five managers in turn. The purchase handlers share one loading view: a start
// shows it, and a success or failure hides it. Both wipes clear the same records and preferences,
// then freeze saving before the game quits. They also share the _wiped flag, so once one has run a
// further call to either returns at once.
void HubRewardAdapter::GrantReward(RewardInfo& reward) { _hub.GrantReward(reward); }

bool HubItemSource::IsReady() const { return _hub.IsReady(); }
bool HubItemSource::HasDefinition(GameItemType type) const { return _inventory.GetItemDefinition(type) != nullptr; }
int HubItemSource::GetItemQuantity(GameItemType type) const { return _inventory.GetItemQuantity(type); }
engine::Sprite HubItemSource::GetItemSprite(GameItemType type) const {
    // A type without a definition gives null here, and the caller then gets an empty default
    // sprite instead of an icon.
    const InventoryItemDef* def = _inventory.GetItemDefinition(type);
    return def ? def->Icon : engine::Sprite();
}
engine::Signal<const GameItem&>& HubItemSource::ItemChangedCallback() { return _inventory.ItemChangedCallback; }

// The order is fixed, with the inventory first. No manager is skipped for the types in the list,
// so each one has to pick out the items that concern it.
void GameManager::ProcessGameItems(std::vector<GameItem>& items) {
    _inventory->ProcessGameItems(items);
    _dailyChallenge->ProcessGameItems(items);
    _energy->ProcessGameItems(items);
    _piggyBank->ProcessGameItems(items);
    _league->ProcessGameItems(items);
}

// The item is copied into a list of one, so a single item takes the same path as a whole reward
// and the caller's const item stays untouched.
void GameManager::ProcessGameItem(const GameItem& item) {
    std::vector<GameItem> items{item};
    ProcessGameItems(items);
}

namespace {
// The pointer leads into the vector itself, so writing through it changes the list, and it holds
// only while the vector is not resized or moved from. With duplicates the first one wins; with no
// match the result is null.
GameItem* FirstOf(std::vector<GameItem>& items, GameItemType type) {
    for (GameItem& item : items)
        if (item.ItemType == type) return &item;
    return nullptr;
}

// The month is upper-cased before it goes into the text. If the localized short month is "Jan",
// the default text gives "JAN", a line break and "Pass".
std::string PassLabel(const DateTime& date) {
    const std::string month = engine::text::ToUpper(DateTimeExtension::GetLocalizedShortMonth(date));
    return StringExtension::FormatArgs(L10NString("UI/purchase.month_pass", "{0}\nPass").LocalizedValue(), month);
}
}  // namespace

void GameManager::GrantReward(RewardInfo& reward) {
    std::vector<GameItem> items = _inventory->GetGameItems(reward.Items);
    // The labels must be in place before the popup gets its copy of the list. The pack is named
    // after the month of the admin time, the single pass after the month it was bought for.
    if (GameItem* pack = FirstOf(items, GameItemType::DailyChallengePassPack))
        pack->StringValue = PassLabel(_balancy->GetAdminTime());
    if (GameItem* single = FirstOf(items, GameItemType::DailyChallengePassSingle))
        single->StringValue = PassLabel(_dailyChallenge->BuyPassCalDate());
    // The popup comes before the items are processed because it clones the inventory as its
    // starting balances. Processed first, 100 coins plus a reward of 50 would already read 150 at
    // the start.
    ShowPurchaseSuccessPopup(items);
    ProcessGameItems(items);
}

// The list is taken by value, so the text written below and the final move touch only this copy;
// GrantReward still has its own list to process afterwards.
void GameManager::ShowPurchaseSuccessPopup(std::vector<GameItem> items) {
    if (GameItem* noAds = FirstOf(items, GameItemType::NoAds)) {
        // One day reads in the singular, as the offers' own cards write it.
        const L10NString days = noAds->IntValue == 1 ? L10NString("UI/purchase.no_ads_day", "+{0} day")
                                                     : L10NString("UI/purchase.no_ads_days", "+{0} days");
        // With the default texts an IntValue of 1 gives "+1 day" and 7 gives "+7 days".
        noAds->StringValue = StringExtension::FormatArgs(days.LocalizedValue(), noAds->IntValue);
    }
    // The balances shown first are those before this reward is added.
    _purchaseSuccessPopup->SetData(_inventory->GetClonedGameItems(), std::move(items));
    _purchaseSuccessPopup->AnimateShow();
}

void GameManager::HandlePurchaseStart(const std::string&) {
    _purchaseLoadingView->SetLoadingText(L10NString("UI/general.please_wait", "Please Wait...").LocalizedValue());
    _purchaseLoadingView->AnimateShow();
}

void GameManager::HandlePurchaseSuccess(const std::string&) { _purchaseLoadingView->AnimateHide(); }

// The view shown at the purchase's start has to go on this path too, or it would stay up behind
// the tip.
void GameManager::HandlePurchaseFail(const std::string&, sdk::PurchaseFailureReason reason) {
    _purchaseLoadingView->AnimateHide();
    // The template is applied for every reason, and a cancel then sets its own title and
    // description over it, so the template has to come first.
    _tipPopup->SetupWithTemplate(TipTemplateType::PurchaseFail);
    // A purchase the player called off is no failure: it is said calmly.
    if (reason == sdk::PurchaseFailureReason::UserCancelled) {
        _tipPopup->SetTitle(L10NString("UI/tip.purchase_cancel_title", "Purchase cancelled").LocalizedValue());
        // The text holds a backslash followed by the letter n, not a real line break; Unescape
        // turns the pair into one before it is shown.
        _tipPopup->SetDesc(BaseL10NManager::Unescape(
            L10NString("UI/tip.purchase_cancel_desc", "Nothing was bought.\\nYou were not charged.").LocalizedValue()));
    }
    _tipPopup->AnimateShow();
}

// Both wipes use this list. It is written out by hand, so a new kind of record is not cleared here
// until it gets a line of its own.
void GameManager::DeleteAllPersonalData() {
    // Every progress record but the battle pass's.
    PersonalDataManager& records = PersonalDataManager::Instance();
    records.ClearPersonalData<EventCalendar::PersonalData>();
    records.ClearPersonalData<DailyChallengePersonalData>();
    records.ClearPersonalData<DailyRewardPersonalData>();
    records.ClearPersonalData<EnergyPersonalData>();
    records.ClearPersonalData<PiggyBankPersonalData>();
    records.ClearPersonalData<SpinPersonalData>();
    records.ClearPersonalData<StoryPersonalData>();
    records.ClearPersonalData<TownPersonalData>();
    records.ClearPersonalData<CNYTownPersonalData>();
    records.ClearPersonalData<ScoutCasePersonalData>();
}

void GameManager::StopSaving() {
    // After a wipe the old values stay cached until the game quits; nothing may
    // write them back, so preferences, records and the profile stop saving.
    _wiped = true;
    // The wipes call this method only after their own deleting and flushing, since a freeze set
    // earlier could hold back those very writes. Nothing here lifts the freeze again: the game is
    // expected to quit.
    engine::files::FreezeSaves(true);
    engine::prefs::Freeze(true);
    PersonalDataManager::Instance().Freeze(true);
}

void GameManager::DeleteAllPlayerProgress() {
    // The game keeps running for a while after this wipe, so a second request can still arrive; it
    // ends here.
    if (_wiped) return;
    DeleteAllPersonalData();
    _balancy->ResetProfile();
    engine::prefs::DeleteAll();
    // The flush stores the emptied preferences now, because StopSaving freezes them a few lines
    // below.
    engine::prefs::Flush();
    // The cloud clients are emptied before the sync is forced, so that it works on the cleared
    // state and not on the old progress.
    _cloudSave->SetAllEmpty();
    _cloudSave->ForceSync();
    StopSaving();
    _purchaseLoadingView->SetLoadingText(L10NString("UI/general.please_wait", "Please Wait...").LocalizedValue());
    // The quit waits for the loading view's animation and a further interval of 2, so the player
    // sees the waiting text before the game closes.
    engine::Sequence(*this).Append(_purchaseLoadingView->AnimateShow()).AppendInterval(2).AppendCallback([] {
        engine::app::Get().Quit();
    });
}

// StartUp connects this to the publisher's confirmed dialog. It quits at once, with no waiting
// view and no cloud-save step.
void GameManager::OnGameDeleteProgress() {
    if (_wiped) return;
    DeleteAllPersonalData();
    _balancy->ResetProfile();
    engine::prefs::DeleteAll();
    engine::prefs::Flush();
    StopSaving();
    engine::app::Get().Quit();
}

}  // namespace game
