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
    /// Scrolls the shop's list to its coin packs, at the bottom of the list
    /// (in the engine's scroll views the top is 0 and the bottom 1).
    virtual void ScrollToCoinPacks() = 0;
    engine::Signal<> OnShopOpened, OnShopClosed;
};

/// The shop's notification icon, as far as the service needs it.
class IShopNotificationIcon {
public:
    virtual ~IShopNotificationIcon() = default;
    virtual void Refresh() = 0;
    /// Ends with the icon: the service holds it weakly.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    engine::Lifetime _lifetime;
};

class RemoteShopService : public LiveOpsService {
public:
    explicit RemoteShopService(BalancyService& balancy);
    engine::Signal<> OnRemoteShopStatusChanged;
    IRemoteShop* RemoteShop() const { return _shop.Get(); }
    /// Registers (or clears, with null) the shop; news only when it changes.
    void SetRemoteShop(IRemoteShop* shop);
    bool IsRemoteShopAvailable() const { return _shop.Get() != nullptr; }
    /// The scene's icon, held weakly: it dies with its screen.
    void SetShopNotificationIcon(IShopNotificationIcon* icon) { _icon.Reset(icon); }
    IShopNotificationIcon* ShopNotificationIcon() const { return _icon.Get(); }
    void RefreshNotificationIcon() {
        if (auto* icon = _icon.Get()) icon->Refresh();
    }

private:
    engine::Ref<IRemoteShop> _shop;
    engine::WeakRef<IShopNotificationIcon> _icon;
};

}  // namespace game
