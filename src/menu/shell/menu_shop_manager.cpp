/*
 * Shows one shared shop screen in two looks, as a tab and as a pop-up, and opens or closes the
 * live-ops shop inside it. Both managers hold the same MenuShopScreen, and its `_popup` flag
 * decides which of them counts as showing while the screen is active. SetParents has to run before
 * a look can move the screen, because SetPopupLook takes its target parent from there. Apart from
 * that, a handler on live-ops views hides the banner on creation and asks for it again on
 * destruction.
 */
#include "menu/shell/menu_shop_manager.h"

#include "engine/ui/button.h"
#include "hub/foundation/back_key.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "liveops/shop/remote_shop.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_tab.h"
#include "sdk/string_util.h"

namespace game {

namespace {
bool ShopAvailable() {
    auto* hub = GameManager::Instance();
    RemoteShopService* service = hub ? hub->GetRemoteShopService() : nullptr;
    return service && service->IsRemoteShopAvailable();
}

std::string MenuPlacement() { return sdk::StringUtil::ToSnakeCase(GameConstants::SceneNameMainMenu); }

constexpr float TopBarHeight = 176;

void Feedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}
}  // namespace

MenuShopScreen::MenuShopScreen(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _shop(Add<RemoteShop>("RemoteShop", engine::Fill())),
      _closeButton(Add<ui::Button>("ShopClose", theme::RoundButton, engine::TopRight({36, 22}, {112, 112}))) {
    _closeButton.Add<CloseCross>();
    _closeButton.AddTag(BackKey::CloseTag);
    // No parents are known yet, so this only hides the close button and sets the tab's layout.
    SetPopupLook(false);
    SetActive(false);
}

void MenuShopScreen::SetParents(engine::Node& tabParent, engine::Node& popupParent) {
    _tabParent = &tabParent;
    _popupParent = &popupParent;
}

void MenuShopScreen::SetPopupLook(bool popup) {
    _popup = popup;
    _closeButton.SetActive(popup);
    // A parent that is not set, or is gone by now, leaves the screen where it is; the flag, the
    // close button and the layout still change.
    if (engine::Node* parent = popup ? _popupParent.Get() : _tabParent.Get(); parent && parent != GetParent())
        SetParent(*parent, false);
    // Needed on each switch to the pop-up, even under the same parent, since dialogs added there
    // later would otherwise be drawn above it.
    if (popup) SetAsLastSibling();
    // The pop-up covers the tab bar too; the tab leaves it free.
    SetLayout(engine::Fill(0, TopBarHeight, 0, popup ? 0 : MainMenuTab::BarHeight));
}

// ---- the Shop tab -----------------------------------------------------------------

void MenuShopManager::Initialize() { _screen.SetActive(false); }

bool MenuShopManager::IsContentActive() const { return _screen.IsActiveSelf() && !_screen.IsPopupLook(); }

void MenuShopManager::SetContentActive(bool value) {
    // A false sent to a tab that was not shown must leave the shop alone: the pop-up may have
    // opened it in the same screen.
    const bool wasActive = _isActive;
    _isActive = value;
    if (value) {
        _screen.SetActive(true);
        _screen.SetPopupLook(false);
        if (ShopAvailable()) _screen.Shop().OpenShop(GameConstants::ShopMainName, MenuPlacement());
        return;
    }
    if (wasActive && ShopAvailable() && _screen.Shop().IsShopOpen()) _screen.Shop().CloseShop();
    // The pop-up may be showing the same screen by now: only the tab's own look goes.
    if (!_screen.IsPopupLook()) _screen.SetActive(false);
}

// ---- the pop-up shop --------------------------------------------------------------

void MenuShopPopupManager::Initialize() {
    // The click hides nothing by itself. It hands over to the content manager; the shop and the
    // screen are closed in SetContentActive(false).
    _screen.CloseButton().Clicked.Connect(*this, [this] {
        Feedback();
        _contentManager.BackToPreviousContent();
    });
}

bool MenuShopPopupManager::IsContentActive() const { return _screen.IsActiveSelf() && _screen.IsPopupLook(); }

void MenuShopPopupManager::SetContentActive(bool value) {
    SetMenuGOsActive(nullptr, {}, MenuDisabledGOs, value);
    if (value) {
        _screen.SetActive(true);
        _screen.SetPopupLook(true);
        if (ShopAvailable()) _screen.Shop().OpenShop(GameConstants::ShopMainName, MenuPlacement());
        return;
    }
    // Leaving the pop-up closes the shop it opened: an open shop would keep
    // the banner away and the next level's combo paused.
    if (_screen.Shop().IsShopOpen()) _screen.Shop().CloseShop();
    // Clears the flag and puts the screen back under the tab's parent, so it waits in the tab's
    // look while hidden.
    _screen.SetPopupLook(false);
    _screen.SetActive(false);
}

// ---- the banner while a live-ops view lives ---------------------------------------

void QIVViewBannerAdHandler::OnCreated() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    // Remembers that this view did hide the banner; a view created without a hub asks for nothing
    // when it goes.
    _hidden = true;
    hub->HideBanner();
}

void QIVViewBannerAdHandler::OnDestroyed() {
    auto* hub = GameManager::Instance();
    if (!hub || !_hidden) return;
    _hidden = false;
    hub->TryShowBanner("banner");
}

}  // namespace game
