// The hub's side of the remote shop: the banner hidden while it shows, and
// its list scrolled to the bottom on request.
#include <vector>

#include "engine/routine.h"
#include "engine/tween.h"
#include "hub/game_manager.h"
#include "liveops/remote_shop_service.h"

namespace game {

void GameManager::OnRemoteShopStatusChanged() {
    IRemoteShop* shop = _remoteShopService ? _remoteShopService->RemoteShop() : nullptr;
    if (!shop) return;
    // A window that stays registered across changes is wired once.
    std::erase_if(_shopWindowsHandled, [](const engine::Ref<IRemoteShop>& r) { return !r; });
    for (const auto& handled : _shopWindowsHandled)
        if (handled.Get() == shop) return;
    _shopWindowsHandled.emplace_back(shop);
    shop->OnShopOpened.Connect(*this, [this] { HandleShopOpened(); });
    shop->OnShopClosed.Connect(*this, [this] { HandleShopClosed(); });
}

void GameManager::HandleShopOpened() {
    IsShopOpened = true;
    HideBanner();
    ShopOpenedCallback.Emit();
}

void GameManager::HandleShopClosed() {
    IsShopOpened = false;
    TryShowBanner();
    ShopClosedCallback.Emit();
}

namespace {
engine::Routine ScrollShopRoutine(GameManager& hub) {
    int tries = 0;
    for (;;) {
        RemoteShopService* service = hub.GetRemoteShopService();
        if (service && service->RemoteShop()) break;
        ++tries;
        co_await engine::Seconds{0.1f};
        if (tries >= 10) break;
    }
    co_await engine::Seconds{0.1f};
    RemoteShopService* service = hub.GetRemoteShopService();
    // The shop knows its own list: the hub only asks.
    if (IRemoteShop* shop = service ? service->RemoteShop() : nullptr) shop->ScrollToCoinPacks();
}
}  // namespace

void GameManager::ScrollRemoteShopToBottom() { engine::Start(*this, ScrollShopRoutine(*this)); }

}  // namespace game
