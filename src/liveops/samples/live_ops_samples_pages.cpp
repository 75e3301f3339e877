/*
 * Builds the sample screens and keeps them in step with the inventory and the store through
 * signals. A tab press goes to the bar, which swaps the pages and restyles the tabs. Inventory
 * rows ask InventoryDemo for a change and redraw when it reports the new amount. The purchase
 * overlay knows the store only by IAPManagerDemo's static signals. Rows and overlay listen only
 * while enabled, so each has to be active to follow what happens.
 */
#include "liveops/samples/live_ops_samples_pages.h"

#include <string>

#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"
#include "liveops/debug_service.h"
#include "liveops/live_ops_system.h"
#include "liveops/samples/live_ops_samples_demo.h"

namespace game {

namespace {
engine::TextStyle LeftAligned(engine::TextStyle style) {
    style.align = engine::HAlign::Left;
    return style;
}
}  // namespace

// ---- tabs ----------------------------------------------------------------------

DemoNavigationTabToggle::DemoNavigationTabToggle(std::string name, const engine::Layout& layout, DemoNavigationBar& bar,
                                                 const std::string& icon, const std::string& text)
    : engine::Node(std::move(name), layout),
      _button(Add<ui::Button>("Button", theme::Tab, engine::Fill())),
      _image(Add<ui::Image>("Icon", engine::Sprite::Named(icon),
                            engine::Layout{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -44}, {64, 64}})),
      _demoNavigationBar(bar) {
    // The name under the picture.
    Add<ui::Label>("Name", theme::Sized(theme::OnDark, theme::TextSmall), engine::Fill(0, 84, 0, 8), text);
    // The picture lies over the button; as a raycast target it would catch the presses meant for
    // it.
    _image.SetRaycastTarget(false);
    _image.SetPreserveAspect(true);
    // The index is read at the press, because the bar only hands it out in OnFirstEnable.
    _button.Clicked.Connect(*this, [this] { _demoNavigationBar.ShowPage(_index); });
}

void DemoNavigationTabToggle::SetOn(bool on) {
    _button.SetStyle(on ? theme::TabSelected : theme::Tab);
    _image.SetScale(on ? ChosenScale : 1.f);
}

DemoNavigationBar::DemoNavigationBar(std::string name, const engine::Layout& layout, int initialPage)
    : engine::Node(std::move(name), layout), _initialPage(initialPage) {
    Add<ui::Image>("Plate", theme::Flat(theme::NightDeep, 28), engine::Fill()).SetRaycastTarget(false);
}

DemoNavigationTabToggle& DemoNavigationBar::AddTab(engine::Node& page, const std::string& icon,
                                                   const std::string& text) {
    // Pages and tabs grow together, so one index fits both lists. The page stays hidden until
    // ShowPage picks it.
    _navigationPages.emplace_back(page);
    page.SetActive(false);
    // Tabs share the bar's width evenly; each new one narrows the rest.
    auto& tab =
        Add<DemoNavigationTabToggle>("Tab" + std::to_string(_navigationTabs.size()), engine::Fill(), *this, icon, text);
    _navigationTabs.push_back(&tab);
    // Earlier tabs are laid out again too: with four, the share is 0.25 and the third spans 0.5 to
    // 0.75 of the bar, less 16 units.
    const float share = 1.f / static_cast<float>(_navigationTabs.size());
    for (size_t i = 0; i < _navigationTabs.size(); ++i) {
        const float left = share * static_cast<float>(i);
        _navigationTabs[i]->SetLayout(engine::Layout{{left, 0}, {left + share, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16}});
    }
    return tab;
}

// Tabs must be added before this runs: one added later keeps index 0 and opens the first page.
// With fewer than three tabs the default initial page, 2, is out of range, so no page shows until
// a tab is pressed.
void DemoNavigationBar::OnFirstEnable() {
    for (size_t i = 0; i < _navigationTabs.size(); ++i) _navigationTabs[i]->SetIndex(static_cast<int>(i));
    ShowPage(_initialPage);
}

void DemoNavigationBar::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(_navigationPages.size())) return;
    // Hidden before the new one is shown, so pressing the current tab switches its page off and on
    // again. At first _currentPage is -1 and there is nothing to hide.
    if (_currentPage >= 0)
        if (auto* current = _navigationPages[static_cast<size_t>(_currentPage)].Get()) current->SetActive(false);
    _currentPage = index;
    if (auto* page = _navigationPages[static_cast<size_t>(index)].Get()) page->SetActive(true);
    for (size_t i = 0; i < _navigationTabs.size(); ++i) _navigationTabs[i]->SetOn(static_cast<int>(i) == index);
}

// ---- the sample inventory --------------------------------------------------------

InventoryDebugItem::InventoryDebugItem(std::string name, const engine::Layout& layout, InventoryDemo& inventory,
                                       const ItemData& itemData)
    : engine::Node(std::move(name), layout),
      _icon(Add<ui::Image>("Icon", itemData.Icon, engine::Layout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {96, 96}})),
      _title(Add<ui::Label>("Title", LeftAligned(theme::OnDark), engine::Fill(130, 0, 560, 0), itemData.Item.Name)),
      _amount(Add<ui::Label>("Amount", theme::Sized(theme::Number, theme::TextBody), engine::Fill(420, 0, 300, 0))),
      _itemId(itemData.Item.UnnyId),
      _inventoryDemo(inventory) {
    _icon.SetPreserveAspect(true);
    // The value of right is the gap to the row's right edge: at 10 and 130 wide, the plus button
    // covers 10 to 140, and the minus button starts at 156, leaving 16 between them.
    auto button = [this](const std::string& name, const char* text, const ui::ButtonStyle& style, float right,
                         int change) {
        auto& b =
            Add<ui::Button>(name, style, engine::Layout{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {130, 96}}, text);
        // Only changes the inventory; the label follows through the amount signal, just as it does
        // for a granted reward.
        b.Clicked.Connect(*this, [this, change] { _inventoryDemo.AddItem(_itemId, change); });
    };
    // Named by item, so each row's buttons can be told apart.
    button("DecreaseAmount_" + _itemId, "-1000", theme::RedButton, 156, -Step);
    button("IncreaseAmount_" + _itemId, "+1000", theme::GreenButton, 10, Step);
}

void InventoryDebugItem::OnEnable() {
    _changed = _inventoryDemo.OnItemAmountChangedEvent().Connect(*this, [this](const std::string& id, int) {
        if (id == _itemId) Refresh();
    });
    // Catches up with changes made while the row was hidden and not listening; it also fills the
    // label for the first time.
    Refresh();
}

void InventoryDebugItem::OnDisable() { _changed.Disconnect(); }

void InventoryDebugItem::Refresh() {
    const ItemData* data = _inventoryDemo.Find(_itemId);
    _amount.SetText(std::to_string(data ? data->Amount : 0));
}

InventoryDebugPage::InventoryDebugPage(std::string name, const engine::Layout& layout, InventoryDemo& inventory)
    : engine::Node(std::move(name), layout) {
    auto& list = Add<ui::LayoutGroup>("Items", ui::LayoutGroup::Kind::Column, engine::Fill(), 12);
    list.SetAlignment({0.5f, 0.f});
    for (const InventoryItem& item : inventory.Items())
        if (const ItemData* data = inventory.Find(item.UnnyId))
            list.Add<InventoryDebugItem>("Item_" + item.UnnyId, engine::Center({1000, 110}), inventory, *data);
}

// ---- profile reset -----------------------------------------------------------------

ResetProfileButton::ResetProfileButton(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout) {
    auto& button = Add<ui::Button>("Button", theme::RedButton, engine::Fill(), "Reset");
    // Looks the service up at the press, so the button can be made before the live-ops system;
    // until that is up, a press does nothing.
    button.Clicked.Connect(*this, [] {
        if (auto* debug = LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<DebugService>() : nullptr)
            debug->ResetProfile();
    });
}

// ---- purchase overlay ----------------------------------------------------------------

IAPLoadingScreen::IAPLoadingScreen(std::string name)
    : engine::Node(std::move(name), engine::Fill()),
      _loadingScreen(Add<ui::Image>("LoadingScreen", theme::Flat(theme::Shade), engine::Fill())),
      _loading(_loadingScreen.Add<ui::Label>("Loading", theme::Title, engine::Center({800, 120}), "Buying...")),
      _success(_loadingScreen.Add<ui::Label>("Success", theme::Title, engine::Center({800, 120}), "Bought!")),
      _failure(_loadingScreen.Add<ui::Label>("Failure", theme::Title, engine::Center({800, 120}), "Not bought")) {
    SetDrawOrder(8000);
    // Only the shade inside is hidden: the screen itself must stay active, since OnDisable drops
    // the purchase signals.
    _loadingScreen.SetActive(false);
    _success.SetActive(false);
    _failure.SetActive(false);
}

void IAPLoadingScreen::OnEnable() {
    _listening.push_back(IAPManagerDemo::OnPurchaseStart().Connect(*this, [this] {
        // Cancels the hiding still due from the last result: a purchase started one second after
        // it would otherwise lose its overlay two seconds later.
        engine::KillTweensOf(*this);
        _loadingScreen.SetActive(true);
        _loading.SetActive(true);
        _success.SetActive(false);
        _failure.SetActive(false);
    }));
    _listening.push_back(IAPManagerDemo::OnPurchaseSuccess().Connect(*this, [this] { ShowResult(_success); }));
    _listening.push_back(IAPManagerDemo::OnPurchaseFailure().Connect(
        *this, [this](sdk::PurchaseFailureReason) { ShowResult(_failure); }));
}

void IAPLoadingScreen::OnDisable() {
    // OnEnable adds three connections each time, so the old ones must go here, or each result
    // would be handled twice.
    for (auto& c : _listening) c.Disconnect();
    _listening.clear();
}

void IAPLoadingScreen::ShowResult(engine::Node& result) {
    _loadingScreen.SetActive(true);
    _loading.SetActive(false);
    result.SetActive(true);
    engine::DelayedCall(*this, ResultSeconds, [this] {
        _loadingScreen.SetActive(false);
        _success.SetActive(false);
        _failure.SetActive(false);
    });
}

}  // namespace game
