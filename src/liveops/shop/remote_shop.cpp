/*
 * Connects the scene's shop window to the live-ops services. The shop puts itself into the service
 * when built, and both buttons look it up there at the moment of a click, so they hold no pointer
 * to a shop. Opening runs the product check and the tracking before the window fills and listeners
 * hear of it. Closing tracks first, then empties and hides the window, then tells the listeners.
 */
#include "liveops/shop/remote_shop.h"

#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/back_key.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "liveops/event_service.h"
#include "liveops/offer_service.h"
#include "liveops/purchase_service.h"
#include "liveops/shop/shop_window.h"

namespace game {

namespace {
// The coin packs are the last page: the end of the list shows them whole, with
// the boosters above them on a phone's height.
constexpr float CoinPacksPosition = 1.f;

RemoteShopService* Service() {
    return LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<RemoteShopService>() : nullptr;
}
// Null while the service reports the shop as unavailable, even if one is registered, so callers
// need a single null test.
IRemoteShop* Registered() {
    RemoteShopService* service = Service();
    return service && service->IsRemoteShopAvailable() ? service->RemoteShop() : nullptr;
}
}  // namespace

RemoteShop::RemoteShop(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout), _shopWindow(Add<ShopWindow>("ShopWindow", engine::Fill())) {
    if (RemoteShopService* service = Service()) service->SetRemoteShop(this);
}

RemoteShop::~RemoteShop() { Unregister(); }

// Reached from OnDestroyed and again from the destructor; the flag lets the first call through and
// makes the second do nothing.
void RemoteShop::Unregister() {
    if (_unregistered) return;
    _unregistered = true;
    if (_isOpen) {
        // Gone while open: whoever heard it open hears it close.
        _isOpen = false;
        OnShopClosed.Emit();
    }
    RemoteShopService* service = Service();
    if (service && service->RemoteShop() == static_cast<IRemoteShop*>(this)) service->SetRemoteShop(nullptr);
}

void RemoteShop::OpenShop(const std::string& shopName, const std::string& placement) {
    if (!Registered()) return;
    LiveOpsSystem::Get<PurchaseService>().ValidateProductsLoaded();
    LiveOpsSystem::Get<EventService>().ShopEnter(shopName, placement);
    LiveOpsSystem::Get<OfferService>().Tracking().TrackShopOffersImpressions();
    _shopWindow.SetActive(true);
    // Set before the signal goes out, so a listener that asks IsShopOpen already gets true.
    _isOpen = true;
    OnShopOpened.Emit();
}

void RemoteShop::CloseShop() {
    // Closing must work while live-ops is shutting down: without the system or the offer service
    // just the tracking is skipped, and the window still hides and the signal still goes out.
    if (LiveOpsSystem::IsInitialized())
        if (auto* offers = LiveOpsSystem::Find<OfferService>()) offers->Tracking().TrackShopOffersAbandoned();
    _shopWindow.SetActive(false);
    _isOpen = false;
    OnShopClosed.Emit();
}

void RemoteShop::ScrollToCoinPacks() {
    ui::ScrollView& list = _shopWindow.Scroll();
    // A fling still running would move the list against the tween.
    list.StopMovement();
    engine::tween::Float(
        list, [&list] { return list.GetNormalizedPosition(); }, [&list](float v) { list.SetNormalizedPosition(v); },
        CoinPacksPosition, 0.5f);
}

OpenShopButton::OpenShopButton(std::string name, const engine::Layout& layout, engine::Sprite icon)
    : Node(std::move(name), layout), _button(Add<ui::Button>("Button", theme::IconButton, engine::Fill())) {
    _button.Add<ui::Image>("Icon", std::move(icon), engine::Fill(14)).SetRaycastTarget(false);
    // The lookup happens per click, so the button may be built before any shop is registered;
    // until then a click does nothing.
    _button.Clicked.Connect(*this, [] {
        if (IRemoteShop* shop = Registered()) shop->OpenShop("main_shop", "menu");
    });
}

CloseShopButton::CloseShopButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout), _button(Add<ui::Button>("Button", theme::RoundButton, engine::Fill())) {
    _button.Add<CloseCross>();
    _button.AddTag(BackKey::CloseTag);
    _button.Clicked.Connect(*this, [] {
        if (IRemoteShop* shop = Registered()) shop->CloseShop();
    });
}

}  // namespace game
