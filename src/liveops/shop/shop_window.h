#pragma once
// The shop window: a red ribbon title over a scrolling list of sections, one
// per active page of the back end's default store, with the offers section
// always on top. Each section is filled by its provider with slot cards made
// from the back end's templates; the list shows once every section has
// reported, with a loading text until then.
#include <memory>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/ui/fwd.h"
#include "engine/ui/widgets.h"
#include "sdk/liveops_backend.h"

namespace game {

class BaseShopSectionProvider;
class ShopSection;

/// A section's title strip.
class ShopSectionHeader : public engine::Node {
public:
    ShopSectionHeader();
    void Init(const std::string& title);
    const std::string& GetTitle() const;

private:
    ui::Image& _background;
    ui::Label& _headerTitle;
};

/// A section: a grid of cards its provider fills. Destroyed, it tells the
/// provider, which drops its pending loads and subscriptions.
class ShopSection : public ui::LayoutGroup {
public:
    ShopSection();
    ~ShopSection() override;
    void Init(std::unique_ptr<BaseShopSectionProvider> provider);
    ui::LayoutGroup& Grid() { return *this; }
    BaseShopSectionProvider* Provider() const { return _shopSectionProvider.get(); }
    void OnDestroyed() override;

private:
    std::unique_ptr<BaseShopSectionProvider> _shopSectionProvider;
    bool _told = false;
};

/// The window. Its owner (`RemoteShop`) opens and closes it; while open it
/// rebuilds itself whenever the back end announces a new store.
class ShopWindow : public engine::Node {
public:
    ShopWindow(std::string name, const engine::Layout& layout);
    /// Opens (from the top, built afresh) or closes (emptied) the window.
    void SetActive(bool isActive);
    void Refresh(const sdk::backend::GameStoreBase& store);
    /// A section has placed its cards.
    void OnSlotsRefreshed();
    bool IsContentVisible() const { return _contentVisible; }
    ui::ScrollView& Scroll() { return _scroll; }
    engine::Node& Content();
    ui::Label& Header() { return _header; }
    /// Sections and headers in display order.
    std::vector<engine::Node*> ContentChildren() const;

private:
    void SetContentVisible(bool visible);
    void ClearContent();
    engine::Routine RefreshSize();

    ui::Image& _headerBackground;
    ui::Label& _header;
    ui::ScrollView& _scroll;
    ui::LayoutGroup& _content;
    ui::Label& _contentLoadingContainer;
    engine::RoutineHandle _pendingSizeRefresh;
    engine::Connection _storeUpdated;
    int _requiredRefreshCallbacks = 0;
    bool _isSubscribed = false, _contentVisible = false;
};

}  // namespace game
