/*
 * Lays a full-screen cover, the live-ops shop, and a layer with the coin count and close button
 * over the level. The cover and that layer follow the shop's own opened and closed signals, so
 * `Open` just asks the hub's service for the shop and does not show them itself. The coin count
 * starts from the inventory and then follows its change signal.
 */
#include "play/views/level_shop_view.h"

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "liveops/shop/remote_shop.h"
#include "sdk/string_util.h"

namespace play {

// `_coins` and `_close` are built inside `_chrome`, so the class must keep declaring `_chrome`
// before them: members are initialised in declaration order.
LevelShopView::LevelShopView()
    : Node("LevelShop", engine::Fill()),
      _cover(Add<ui::Image>("Cover", theme::Flat(theme::NightBottom), engine::Fill())),
      _shop(Add<game::RemoteShop>("RemoteShop", engine::Fill(0, 150, 0, 0))),
      _chrome(Add<engine::Node>("Chrome", engine::Fill())),
      _coins(_chrome.Add<game::CurrencyView>("ShopCoins", engine::TopLeft({30, 30}, {250, 88}),
                                             engine::Sprite::Emoji("\U0001FA99"))),
      _close(_chrome.Add<game::CloseShopButton>("ShopClose", engine::TopRight({30, 24}, {110, 110}))) {
    _cover.Add<ui::Gradient>("Night", theme::NightTop, theme::NightBottom);
    ShowChrome(false);
    _shop.OnShopOpened.Connect(*this, [this] { ShowChrome(true); });
    _shop.OnShopClosed.Connect(*this, [this] { ShowChrome(false); });
    game::GameManager* hub = game::GameManager::Instance();
    // Without a hub there is no inventory to read; the shop's signals above are connected either
    // way.
    if (!hub) return;
    auto& inventory = hub->InventoryManager();
    _coins.ImmediateValue(inventory.GetItemQuantity(game::GameItemType::Coin));
    inventory.ItemChangedCallback.Connect(*this, [this](const game::GameItem& item) {
        if (item.ItemType == game::GameItemType::Coin) _coins.AnimateValue(item.IntValue);
    });
}

void LevelShopView::ShowChrome(bool shown) {
    _cover.SetActive(shown);
    _chrome.SetActive(shown);
}

void LevelShopView::Open(bool atCoinPacks) {
    game::GameManager* hub = game::GameManager::Instance();
    game::RemoteShopService* service = hub ? hub->GetRemoteShopService() : nullptr;
    // With no hub, no service or no available shop the call simply returns, and the caller gets no
    // result to check.
    if (!service || !service->IsRemoteShopAvailable()) return;
    service->RemoteShop()->OpenShop(game::GameConstants::ShopMainName,
                                    sdk::StringUtil::ToSnakeCase(game::GameConstants::SceneNameGameplay));
    if (atCoinPacks) hub->ScrollRemoteShopToBottom();
}

}  // namespace play
