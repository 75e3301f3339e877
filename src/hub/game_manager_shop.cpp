// The hub's side of the remote shop: the banner hidden while it shows, and
// its list scrolled to the bottom (where the coin packs are) on request.
#include <vector>

#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/ui/widgets.h"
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
    shop->OnShopOpened.Connect(*this, [this] {
        IsShopOpened = true;
        HideBanner();
        ShopOpenedCallback.Emit();
    });
    shop->OnShopClosed.Connect(*this, [this] {
        IsShopOpened = false;
        TryShowBanner();
        ShopClosedCallback.Emit();
    });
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
    IRemoteShop* shop = service ? service->RemoteShop() : nullptr;
    auto* window = dynamic_cast<engine::Node*>(shop);
    if (!window) co_return;
    std::vector<ui::ScrollView*> lists;
    window->CollectAll(lists, false);
    if (lists.empty()) co_return;
    ui::ScrollView* list = lists.front();
    // Our lists count from the top: near the end is 0.9 of the way down.
    engine::tween::Float(
        *list, [list] { return list->GetNormalizedPosition(); }, [list](float v) { list->SetNormalizedPosition(v); },
        0.9f, 0.5f);
}
}  // namespace

void GameManager::ScrollRemoteShopToBottom() { engine::Start(*this, ScrollShopRoutine(*this)); }

}  // namespace game
