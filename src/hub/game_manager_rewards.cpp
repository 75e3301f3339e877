// The hub's item fan-out, the live-ops reward adapter, purchase feedback and
// the progress wipes.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/tween.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/purchase_success_popup.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "hub/hub_adapters.h"
#include "hub/inventory/game_inventory_manager.h"
#include "services/balancy_manager.h"
#include "services/cloud/game_cloud_save_manager.h"

namespace game {

void HubRewardAdapter::GrantReward(RewardInfo& reward) { _hub.GrantReward(reward); }

bool HubItemSource::IsReady() const { return _hub.IsReady(); }
bool HubItemSource::HasDefinition(GameItemType type) const { return _inventory.GetItemDefinition(type) != nullptr; }
int HubItemSource::GetItemQuantity(GameItemType type) const { return _inventory.GetItemQuantity(type); }
engine::Sprite HubItemSource::GetItemSprite(GameItemType type) const {
    const InventoryItemDef* def = _inventory.GetItemDefinition(type);
    return def ? def->Icon : engine::Sprite();
}
engine::Signal<const GameItem&>& HubItemSource::ItemChangedCallback() { return _inventory.ItemChangedCallback; }

void GameManager::ProcessGameItems(std::vector<GameItem>& items) {
    _inventory->ProcessGameItems(items);
    // The daily challenge, piggy bank and league take their share here as those
    // features are built; energy takes nothing from a grant.
}

void GameManager::ProcessGameItem(const GameItem& item) {
    std::vector<GameItem> items{item};
    ProcessGameItems(items);
}

namespace {
GameItem* FirstOf(std::vector<GameItem>& items, GameItemType type) {
    for (GameItem& item : items)
        if (item.ItemType == type) return &item;
    return nullptr;
}

std::string PassLabel(const DateTime& date) {
    std::string month = DateTimeExtension::GetLocalizedShortMonth(date);
    std::transform(month.begin(), month.end(), month.begin(), [](unsigned char c) { return std::toupper(c); });
    return month + "\nPass";
}
}  // namespace

void GameManager::GrantReward(RewardInfo& reward) {
    std::vector<GameItem> items = _inventory->GetGameItems(reward.Items);
    if (GameItem* pack = FirstOf(items, GameItemType::DailyChallengePassPack))
        pack->StringValue = PassLabel(_balancy->GetAdminTime());
    ShowPurchaseSuccessPopup(items);
    ProcessGameItems(items);
}

void GameManager::ShowPurchaseSuccessPopup(std::vector<GameItem> items) {
    if (GameItem* noAds = FirstOf(items, GameItemType::NoAds))
        noAds->StringValue = fmt::format("+{} days", noAds->IntValue);
    // The balances shown first are those before this reward is added.
    _purchaseSuccessPopup->SetData(_inventory->GetClonedGameItems(), std::move(items));
    _purchaseSuccessPopup->AnimateShow();
}

void GameManager::HandlePurchaseStart(const std::string&) {
    _purchaseLoadingView->SetLoadingText(L10NString("UI/general.please_wait", "Please Wait...").LocalizedValue());
    _purchaseLoadingView->AnimateShow();
}

void GameManager::HandlePurchaseSuccess(const std::string&) { _purchaseLoadingView->AnimateHide(); }

void GameManager::HandlePurchaseFail(const std::string&) {
    _purchaseLoadingView->AnimateHide();
    _tipPopup->SetupWithTemplate(TipTemplateType::PurchaseFail);
    _tipPopup->AnimateShow();
}

void GameManager::DeleteAllPersonalData() {
    // The records of the event calendar, daily challenge, daily reward, energy,
    // piggy bank, spin, story, towns and escape room are cleared here by their
    // features as they are built; the battle pass is kept.
}

void GameManager::StopSaving() {
    // After a wipe the old values stay cached until the game quits; nothing may
    // write them back, so preferences, records and the profile stop saving.
    _wiped = true;
    engine::files::FreezeSaves(true);
    engine::prefs::Freeze(true);
    PersonalDataManager::Instance().Freeze(true);
}

void GameManager::DeleteAllPlayerProgress() {
    if (_wiped) return;
    DeleteAllPersonalData();
    _balancy->ResetProfile();
    engine::prefs::DeleteAll();
    engine::prefs::Flush();
    _cloudSave->SetAllEmpty();
    _cloudSave->ForceSync();
    StopSaving();
    _purchaseLoadingView->SetLoadingText(L10NString("UI/general.please_wait", "Please Wait...").LocalizedValue());
    engine::Sequence(*this).Append(_purchaseLoadingView->AnimateShow()).AppendInterval(2).AppendCallback([] {
        engine::app::Get().Quit();
    });
}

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
