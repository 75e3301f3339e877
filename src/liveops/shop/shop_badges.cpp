/*
 * Draws the ribbons on offers and slots and keeps the notification dot in step with the store. The
 * ribbons are passive: an owner pushes text, kind or picture into them. The dot works by itself:
 * enabling it connects it to the shop and to the back end's configuration, each signal makes it
 * scan the store again, and disabling it drops those connections.
 */
#include "liveops/shop/shop_badges.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "liveops/balancy_service.h"
#include "liveops/models/data_editor.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

OfferBadgeView::OfferBadgeView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _background(Add<ui::Image>("Background", theme::Ribbon, engine::Fill())),
      _title(Add<ui::Label>("Title", theme::Sized(theme::Title, 30), engine::Fill(12, 6, 12, 50))),
      _subTitle(Add<ui::Label>("SubTitle", theme::Sized(theme::Title, 26), engine::Fill(12, 52, 12, 8))) {
    _background.SetRaycastTarget(false);
    // A long translation shrinks to fit its line instead of breaking into a second one, which the
    // fixed bands of the ribbon have no room for.
    for (ui::Label* label : {&_title, &_subTitle}) {
        engine::TextStyle style = label->GetStyle();
        style.autoSize = true;
        style.wrap = false;
        label->SetStyle(style);
    }
    // Starts at one end of the swing; the ping-pong's other end is -8, so the ribbon rocks about
    // the upright.
    SetRotation(8);
    Add<UIRotationPingPong>(-8, 1.2f);
}

// With both lines the ribbon is 96 high: the title takes 6 to 46 and the subtitle 52 to 88. With
// an empty subtitle the height drops to 64 and the title takes 8 to 56. Both layout and height are
// set on each call, so a view can go from one form to the other and back.
void OfferBadgeView::SetText(const std::string& title, const std::string& subTitle) {
    _title.SetText(title);
    _subTitle.SetText(subTitle);
    // A badge without a second line centres its title.
    _subTitle.SetActive(!subTitle.empty());
    _title.SetLayout(subTitle.empty() ? engine::Fill(12, 8, 12, 8) : engine::Fill(12, 6, 12, 50));
    // One line needs no more than a band of its height.
    SetSizeDelta({GetSizeDelta().x, subTitle.empty() ? SingleLineHeight : Size.y});
}

void OfferBadgeView::SetBackground(const sdk::backend::UnnyObject& image) {
    UnnyObjectExtensions::LoadAndSetSprite(image, &_background);
}

ShopSlotBadgeView::ShopSlotBadgeView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _background(Add<ui::Image>("Background", theme::Ribbon, engine::Fill())),
      _text(Add<ui::Label>("Text", theme::Sized(theme::Title, 30), engine::Fill(14, 4, 14, 8))) {
    _background.SetRaycastTarget(false);
    engine::TextStyle style = _text.GetStyle();
    style.autoSize = true;
    style.wrap = false;
    _text.SetStyle(style);
    // Hidden until HandleSlotType finds an entry for the slot's kind.
    SetActive(false);
}

const std::string& ShopSlotBadgeView::GetText() const { return _text.GetText(); }

void ShopSlotBadgeView::HandleSlotType(sdk::backend::SlotType slotType) {
    if (slotType == sdk::backend::SlotType::Default) return;
    const QIV::Shop::BadgeInfo* badge = nullptr;
    for (auto* info : DataEditor::List<QIV::Shop::BadgeInfo>())
        if (info && info->Type == slotType) {
            badge = info;
            break;
        }
    if (!badge) return;
    SetActive(true);
    _text.SetText(badge->Text.Value());
    UnnyObjectExtensions::LoadAndSetSprite(badge->Background, &_background);
}

// Stops at the first match, since one slot is enough to light the dot. No back end or no default
// store counts as nothing to show.
bool ShopNotificationIconStatus::HasNotificationShopSlot() {
    if (!sdk::backend::Exists()) return false;
    auto& backend = sdk::backend::Get();
    const sdk::backend::GameStoreBase* store = backend.DefaultStore();
    if (!store) return false;
    for (auto* page : store->Pages()) {
        if (!page) continue;
        for (auto* slot : page->Slots()) {
            // The cast gives null for an empty entry as well as for a slot of another type, so
            // both are passed over here.
            auto* mine = dynamic_cast<const QIV::Shop::MyShopSlot*>(slot);
            if (mine && mine->ShowNotificationIcon && backend.IsSlotAvailable(*mine)) return true;
        }
    }
    return false;
}

ShopNotificationIcon::ShopNotificationIcon(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout), _icon(Add<ui::Image>("Icon", theme::BadgeDot, engine::Fill())) {
    _icon.SetRaycastTarget(false);
    // Only the picture is switched off. The node itself stays enabled, because disabling it would
    // run OnDisable and drop the signals that can light the dot later.
    _icon.SetActive(false);
}

bool ShopNotificationIcon::IsLit() const { return _icon.IsActiveSelf(); }

void ShopNotificationIcon::RefreshIconState() {
    _icon.SetActive(ShopNotificationIconStatus::HasNotificationShopSlot());
}

void ShopNotificationIcon::WatchShop(IRemoteShop& shop) {
    _watchedShop = &shop;
    _shopClosed = shop.OnShopClosed.Connect(*this, [this] { RefreshIconState(); });
}

// Two cases: a shop is already registered and is watched at once, or none is and the dot waits for
// the service's status signal. The scan at the end runs in both, so the dot does not keep the
// state from before it was disabled.
void ShopNotificationIcon::OnEnable() {
    if (!LiveOpsSystem::IsInitialized()) return;
    auto* service = LiveOpsSystem::Find<RemoteShopService>();
    auto* balancy = LiveOpsSystem::Find<BalancyService>();
    if (service) {
        service->SetShopNotificationIcon(this);
        if (IRemoteShop* shop = service->RemoteShop()) {
            WatchShop(*shop);
        } else {
            _pendingShopSlotAvailability = true;
            _statusChanged = service->OnRemoteShopStatusChanged.Connect(*this, [this, service] {
                IRemoteShop* shop = service->RemoteShop();
                // The status can change without a shop being there yet; the dot then goes on
                // waiting.
                if (!_pendingShopSlotAvailability || !shop) return;
                _statusChanged.Disconnect();
                _pendingShopSlotAvailability = false;
                RefreshIconState();
                WatchShop(*shop);
            });
        }
    }
    // The scan below may run before the configuration has arrived and find nothing; this signal
    // repeats it once the data is there.
    if (balancy) _configReady = balancy->OnSmartObjectsInitialized.Connect(*this, [this] { RefreshIconState(); });
    RefreshIconState();
}

// Undoes OnEnable. The service's pointer is cleared only if it still names this icon, so another
// icon that has taken the place since is left alone.
void ShopNotificationIcon::OnDisable() {
    if (LiveOpsSystem::IsInitialized())
        if (auto* service = LiveOpsSystem::Find<RemoteShopService>())
            if (service->ShopNotificationIcon() == this) service->SetShopNotificationIcon(nullptr);
    _shopClosed.Disconnect();
    _statusChanged.Disconnect();
    _configReady.Disconnect();
    _pendingShopSlotAvailability = false;
    _watchedShop.Reset();
}

}  // namespace game
