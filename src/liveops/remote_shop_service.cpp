/*
 * Raises one signal for both a loaded profile and a changed shop, storing the shop first so
 * listeners read the new one.
 */
#include "liveops/remote_shop_service.h"

#include "liveops/balancy_service.h"

namespace game {

RemoteShopService::RemoteShopService(BalancyService& balancy) {
    balancy.OnProfileLoaded.Connect(*this, [this] { OnRemoteShopStatusChanged.Emit(); });
}

void RemoteShopService::SetRemoteShop(IRemoteShop* shop) {
    if (_shop.Get() == shop) return;
    _shop.Reset(shop);
    OnRemoteShopStatusChanged.Emit();
}

}  // namespace game
