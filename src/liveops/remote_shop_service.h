#pragma once
// Whether a shop screen is present in the scene, and news of that. The
// scene's shop (liveops/shop/remote_shop.h) registers through `IRemoteShop`.
#include "engine/object.h"
#include "engine/signal.h"
#include "liveops/live_ops_system.h"

namespace game {

class BalancyService;

/// The scene's shop, as the service and the hub see it.
class IRemoteShop : public engine::Object {
public:
    virtual void OpenShop(const std::string& shopName, const std::string& placement) = 0;
    virtual void CloseShop() = 0;
    engine::Signal<> OnShopOpened, OnShopClosed;
};

/// The shop's notification icon, as far as the service needs it.
class IShopNotificationIcon {
public:
    virtual ~IShopNotificationIcon() = default;
    virtual void Refresh() = 0;
};

class RemoteShopService : public LiveOpsService {
public:
    explicit RemoteShopService(BalancyService& balancy);
    engine::Signal<> OnRemoteShopStatusChanged;
    IRemoteShop* RemoteShop() const { return _shop.Get(); }
    /// Registers (or clears, with null) the shop; news only when it changes.
    void SetRemoteShop(IRemoteShop* shop);
    bool IsRemoteShopAvailable() const { return _shop.Get() != nullptr; }
    IShopNotificationIcon* ShopNotificationIcon = nullptr;
    void RefreshNotificationIcon() {
        if (ShopNotificationIcon) ShopNotificationIcon->Refresh();
    }

private:
    engine::Ref<IRemoteShop> _shop;
};

}  // namespace game
