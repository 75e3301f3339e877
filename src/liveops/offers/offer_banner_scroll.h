#pragma once
// Banners that scroll sideways: up to five offers of a placement on pages of
// a horizontal scroll view that snaps to a page, with a row of dots telling
// which page shows.
#include <array>
#include <memory>

#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "liveops/offers/offer_banner.h"

namespace game {

/// Snaps its parent scroll view (horizontal, pages as wide as the view) to
/// the nearest page once it comes to rest with no finger on it, and reports
/// the page nearest the middle whenever that changes.
class ScrollSnap : public engine::Node {
public:
    explicit ScrollSnap(ui::ScrollView& view);
    /// The number of pages the content holds.
    void SetPageCount(int count) { _pageCount = count; }
    int SelectedIndex() const { return _selected; }
    void LateUpdate() override;

    engine::Signal<int> ItemSelected;

private:
    engine::Ref<ui::ScrollView> _view;
    int _pageCount = 0, _selected = -1, _restingFrames = 0;
    float _last = -1;
};

/// A row of dots, one per page; the selected one is lit.
class ScrollOfferBannerPagination : public engine::Node {
public:
    static constexpr int MaxDots = 5;
    ScrollOfferBannerPagination(std::string name, const engine::Layout& layout);
    void SetSelected(int index);
    void SetChildCount(int count);
    int Selected() const { return _selected; }
    int ShownCount() const;

private:
    std::array<ui::Image*, MaxDots> _toggles{};
    int _selected = 0;
};

/// One page of the scrolling holder: the banner of one offer, kept while the
/// same offer stays on that page.
class ScrollOfferBannerPage {
public:
    ~ScrollOfferBannerPage() { Clean(); }
    void Setup(int index, OfferPtr offerData, OfferService* offerService, ui::LayoutGroup& layoutGroup,
               const engine::Object& owner);
    /// Lets the banner go when its offer is gone from the list or has ended.
    void UpdatePage(const std::vector<OfferPtr>& offers);
    void Clean();
    const OfferPtr& GetOfferData() const { return _offerData; }
    OfferBanner* Banner() const;

private:
    void RemoveBanner();
    OfferService* _offerService = nullptr;
    sdk::backend::LoadHandle _loadHandler;
    int _loadSerial = 0;
    OfferPtr _offerData;
    engine::Ref<OfferBanner> _offerBanner;
    int _index = 0;
};

/// Up to five banners of the placement on snapping pages.
class ScrollOfferBannerHolder : public BaseOfferBannerHolder {
public:
    static constexpr int PageCount = 5;
    ScrollOfferBannerHolder(std::string name, const engine::Layout& layout, std::string placementName);
    ~ScrollOfferBannerHolder() override;
    ScrollOfferBannerPage& Page(int index) { return *_pages[static_cast<size_t>(index)]; }
    ScrollOfferBannerPagination& Pagination() { return _pagination; }
    ui::ScrollView& Scroll() { return _scrollRect; }
    /// Whether the pages can be scrolled (two or more offers).
    bool IsScrollable() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetupBanners(const std::vector<OfferPtr>& offers) override;
    void UpdateBanners(const std::vector<OfferPtr>& offers) override;
    void Clean() override;

private:
    void UpdatePagination(int count);
    void OnItemSelected(int index);
    ui::ScrollView& _scrollRect;
    ui::LayoutGroup& _layoutGroup;
    ScrollSnap& _scrollSnap;
    ScrollOfferBannerPagination& _pagination;
    std::array<std::unique_ptr<ScrollOfferBannerPage>, PageCount> _pages;
    engine::Connection _itemSelected;
};

}  // namespace game
