#pragma once
// The live-ops shop in the menu, in two ways: as the Shop tab, and as the
// pop-up shop opened over any content when coins are short or the coin or
// "No Ads" pill is pressed, with a close button back to the content shown
// before. Both show the one shop screen of the menu (the pop-up is the tab's
// screen with its close button shown, drawn above the tab bar).
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "menu/shell/main_menu_content.h"

namespace game {

class MainMenuContentManager;
class RemoteShop;

/// The menu's shop screen: the registered shop and the pop-up's close button.
class MenuShopScreen : public engine::Node {
public:
    MenuShopScreen(std::string name, const engine::Layout& layout);
    RemoteShop& Shop() { return _shop; }
    ui::Button& CloseButton() { return _closeButton; }
    /// Where each look lives: the tab among the menu's contents, the pop-up
    /// over the menu's dialogs (a dialog that asked for it waits underneath).
    void SetParents(engine::Node& tabParent, engine::Node& popupParent);
    /// Drawn as the tab (above the tab bar) or as the pop-up (over everything
    /// but the top bar's counters, which show what a purchase brought).
    void SetPopupLook(bool popup);
    bool IsPopupLook() const { return _popup; }

private:
    RemoteShop& _shop;
    ui::Button& _closeButton;
    engine::Ref<engine::Node> _tabParent, _popupParent;
    bool _popup = false;
};

/// The Shop tab: open while its screen shows without the close button. It
/// opens the live-ops shop when shown and closes it when left.
class MenuShopManager : public engine::Object, public IMainMenuContent {
public:
    explicit MenuShopManager(MenuShopScreen& screen) : _screen(screen) {}
    void Initialize();
    MainMenuContentType ContentType() const override { return MainMenuContentType::Shop; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override {}

private:
    MenuShopScreen& _screen;
    PopupQueue _popupQueues;
    bool _isActive = false;
};

/// The pop-up shop: open while its screen shows with the close button. Its
/// close goes back to the content before; leaving it in any way closes the
/// live-ops shop it opened.
class MenuShopPopupManager : public engine::Object, public IMainMenuContent {
public:
    MenuShopPopupManager(MainMenuContentManager& contentManager, MenuShopScreen& screen)
        : _contentManager(contentManager), _screen(screen) {}
    void Initialize();
    /// What the pop-up covers and switches off while it shows (the tab bar).
    std::vector<engine::Ref<engine::Node>> MenuDisabledGOs;
    MainMenuContentType ContentType() const override { return MainMenuContentType::ShopPopup; }
    bool IsContentActive() const override;
    void SetContentActive(bool value) override;
    PopupQueue* PopupQueues() override { return &_popupQueues; }
    void OnPopupQueuesFinished() override {}

private:
    MainMenuContentManager& _contentManager;
    MenuShopScreen& _screen;
    PopupQueue _popupQueues;
};

/// Put on a live-ops view: the banner advert stays hidden while the view
/// exists, and is asked for again (placement "banner") when it goes.
class QIVViewBannerAdHandler : public engine::Node {
public:
    QIVViewBannerAdHandler() : Node("QIVViewBannerAdHandler") {}
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool _hidden = false;
};

}  // namespace game
