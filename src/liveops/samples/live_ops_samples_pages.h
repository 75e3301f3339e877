#pragma once
// The pages of the live-ops samples: a tab bar over them, the sample
// inventory with its buttons, the profile reset, and the overlay that follows
// a store purchase.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"

namespace game {

class DemoNavigationBar;
class InventoryDemo;
struct ItemData;

/// One tab: shows its page when chosen; its picture grows while chosen.
class DemoNavigationTabToggle : public engine::Node {
public:
    static constexpr float ChosenScale = 1.2f;
    DemoNavigationTabToggle(std::string name, const engine::Layout& layout, DemoNavigationBar& bar,
                            const std::string& icon, const std::string& text);
    void SetIndex(int index) { _index = index; }
    int Index() const { return _index; }
    /// The look of a chosen or unchosen tab; says nothing to the bar.
    void SetOn(bool on);
    ui::Button& GetButton() { return _button; }

private:
    ui::Button& _button;
    ui::Image& _image;
    DemoNavigationBar& _demoNavigationBar;
    int _index = 0;
};

/// Tabs over pages: one page shown at a time, the initial one when it first runs.
class DemoNavigationBar : public engine::Node {
public:
    DemoNavigationBar(std::string name, const engine::Layout& layout, int initialPage = 2);
    /// Adds a tab for `page` (a node the caller made elsewhere), in order.
    DemoNavigationTabToggle& AddTab(engine::Node& page, const std::string& icon, const std::string& text);
    void OnFirstEnable() override;
    /// Hides the current page and shows page `index`; an index out of range does nothing.
    void ShowPage(int index);
    int CurrentPage() const { return _currentPage; }

private:
    int _initialPage;
    std::vector<DemoNavigationTabToggle*> _navigationTabs;
    std::vector<engine::Ref<engine::Node>> _navigationPages;
    int _currentPage = -1;
};

/// One sample item: icon, name, amount, and a thousand more or less.
class InventoryDebugItem : public engine::Node {
public:
    static constexpr int Step = 1000;
    InventoryDebugItem(std::string name, const engine::Layout& layout, InventoryDemo& inventory,
                       const ItemData& itemData);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    ui::Image& _icon;
    ui::Label& _title;
    ui::Label& _amount;
    std::string _itemId;
    InventoryDemo& _inventoryDemo;
    engine::Connection _changed;
};

/// A row per sample item.
class InventoryDebugPage : public engine::Node {
public:
    InventoryDebugPage(std::string name, const engine::Layout& layout, InventoryDemo& inventory);
};

/// Starts the back end's profile again, with no answer awaited.
class ResetProfileButton : public engine::Node {
public:
    ResetProfileButton(std::string name, const engine::Layout& layout);
};

/// Over everything while a sample store purchase runs: loading, then the
/// outcome for three seconds.
class IAPLoadingScreen : public engine::Node {
public:
    static constexpr float ResultSeconds = 3;
    explicit IAPLoadingScreen(std::string name = "IAPLoadingScreen");
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowResult(engine::Node& result);
    engine::Node& _loadingScreen;
    engine::Node& _loading;
    engine::Node& _success;
    engine::Node& _failure;
    std::vector<engine::Connection> _listening;
};

}  // namespace game
