#pragma once
// The scene's shop: the window over a night backdrop, registered with the
// remote shop service for as long as it exists, and the two buttons that open
// and close whatever shop is registered.
#include "engine/assets.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "liveops/remote_shop_service.h"

namespace game {

class ShopWindow;

/// Opens and closes its window and reports both. It registers itself when
/// made; when it goes it lets go of the registration only while it is still
/// the registered shop (a newer scene's shop stays), and a shop that goes
/// while open reports itself closed, so nobody is left thinking it is open.
class RemoteShop : public engine::Node, public IRemoteShop {
public:
    RemoteShop(std::string name = "RemoteShop", const engine::Layout& layout = engine::Fill());
    ~RemoteShop() override;
    void OpenShop(const std::string& shopName, const std::string& placement) override;
    void CloseShop() override;
    /// Near the end of the list, where the coin packs are, in half a second.
    void ScrollToCoinPacks() override;
    bool IsShopOpen() const { return _isOpen; }
    ShopWindow& Window() { return _shopWindow; }
    void OnDestroyed() override { Unregister(); }

private:
    void Unregister();
    ShopWindow& _shopWindow;
    bool _isOpen = false, _unregistered = false;
};

/// Opens the registered shop ("main_shop", placement "menu").
class OpenShopButton : public engine::Node {
public:
    OpenShopButton(std::string name, const engine::Layout& layout, engine::Sprite icon);
    ui::Button& GetButton() { return _button; }

private:
    ui::Button& _button;
};

/// Closes the registered shop: a round close button.
class CloseShopButton : public engine::Node {
public:
    CloseShopButton(std::string name, const engine::Layout& layout);
    ui::Button& GetButton() { return _button; }

private:
    ui::Button& _button;
};

}  // namespace game
