/*
 * Shows up to five offer banners side by side on pages that snap into place. The holder deals the
 * ordered offers out to a fixed set of page objects, and each page loads its own template and puts
 * the banner into the shared row. Every late update the snap node turns the scroll position into
 * the nearest page and signals a change, which the holder passes on to the dots. The number of
 * pages goes the other way, from the holder to both the dots and the snap node, whenever banners
 * are set up or updated.
 */
#include "liveops/offers/offer_banner_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"
#include "liveops/offer_service.h"

namespace game {

// ---- ScrollSnap -----------------------------------------------------------------

ScrollSnap::ScrollSnap(ui::ScrollView& view) : Node("ScrollSnap"), _view(view) {}

// The scroll position is read as 0 at the first page and 1 at the last, so page i of n rests at i
// / (n - 1). Without a view or pages nothing is selected or moved.
void ScrollSnap::LateUpdate() {
    ui::ScrollView* view = _view.Get();
    if (!view || _pageCount < 1) return;
    const float at = view->GetNormalizedPosition();
    const int last = _pageCount - 1;
    // With three pages `last` is 2, so a position of 0.6 gives 1.2 and rounds to page 1. The clamp
    // keeps the index valid if the position lies outside 0 to 1.
    const int nearest = last == 0 ? 0 : std::clamp(static_cast<int>(std::lround(at * last)), 0, last);
    // Comes before the rest check, so the dots follow a drag while the finger is still down. The
    // selection starts at -1, so the first page is reported too.
    if (nearest != _selected) {
        _selected = nearest;
        ItemSelected.Emit(nearest);
    }
    // At rest and let go: ease onto the nearest page.
    _restingFrames = std::fabs(at - _last) < 1e-4f ? _restingFrames + 1 : 0;
    _last = at;
    // The single-page test also guards the division by `last` below. Two still frames in a row are
    // needed, so one frame without movement does not start the snap.
    if (last == 0 || engine::input::TouchCount() > 0 || _restingFrames < 2) return;
    const float target = static_cast<float>(nearest) / static_cast<float>(last);
    // Within a thousandth the position is set exactly, since easing by a fraction would only creep
    // closer.
    if (std::fabs(at - target) < 1e-3f) {
        if (at != target) view->SetNormalizedPosition(target);
        return;
    }
    view->StopMovement();
    // Covers 35% of the remaining way each frame: heading for 0.5, a position of 0.6 becomes
    // 0.565, then about 0.542.
    view->SetNormalizedPosition(at + (target - at) * 0.35f);
    _restingFrames = 2;  // keep easing until it arrives
    // Stored after the step, so the next frame does not take this easing for movement and reset
    // the rest count.
    _last = view->GetNormalizedPosition();
}

// ---- ScrollOfferBannerPagination ------------------------------------------------

ScrollOfferBannerPagination::ScrollOfferBannerPagination(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout) {
    auto& row = Add<ui::LayoutGroup>("Dots", ui::LayoutGroup::Kind::Row, engine::Fill(), 18);
    row.SetAlignment({0.5f, 0.5f});
    for (int i = 0; i < MaxDots; ++i) {
        _toggles[static_cast<size_t>(i)] =
            &row.Add<ui::Image>("Dot" + std::to_string(i), theme::Flat(theme::NightDeep, 14), engine::Center({28, 28}));
        _toggles[static_cast<size_t>(i)]->SetRaycastTarget(false);
    }
    SetSelected(0);
}

void ScrollOfferBannerPagination::SetSelected(int index) {
    // An index without a dot is ignored and the earlier dot stays lit.
    if (index < 0 || index >= MaxDots) return;
    _selected = index;
    // One dot is lit at a time; the lit one is also larger, so it reads
    // without its colour.
    for (int i = 0; i < MaxDots; ++i) {
        ui::Image& dot = *_toggles[static_cast<size_t>(i)];
        dot.SetShape(ui::ShapeStyle{i == index ? theme::Gold : theme::NightDeep, 14});
        dot.SetScale(i == index ? 1.25f : 1.f);
    }
}

// Only visibility changes here: the lit dot stays as it was, and a count above MaxDots simply
// shows all of them.
void ScrollOfferBannerPagination::SetChildCount(int count) {
    for (int i = 0; i < MaxDots; ++i) _toggles[static_cast<size_t>(i)]->SetActive(i < count);
}

// Looks at each dot's own flag, so the count holds even while the whole row is switched off.
int ScrollOfferBannerPagination::ShownCount() const {
    return static_cast<int>(
        std::count_if(_toggles.begin(), _toggles.end(), [](ui::Image* d) { return d->IsActiveSelf(); }));
}

// ---- ScrollOfferBannerPage ------------------------------------------------------

OfferBanner* ScrollOfferBannerPage::Banner() const {
    OfferBanner* banner = _offerBanner.Get();
    return banner && !banner->IsDestroying() ? banner : nullptr;
}

// The index and service are stored even when the offer is unchanged. A null offer empties the
// page, which is how pages beyond the offer count are cleared.
void ScrollOfferBannerPage::Setup(int index, OfferPtr offerData, OfferService* offerService,
                                  ui::LayoutGroup& layoutGroup, const engine::Object& owner) {
    _index = index;
    _offerService = offerService;
    if (!offerData) {
        Clean();
        return;
    }
    if (OfferDataExtension::IsEqual(offerData.get(), _offerData.get())) return;
    auto tlo = std::dynamic_pointer_cast<const TLOData>(offerData);
    // Only a time-limited offer has a banner; its page stays empty.
    if (!tlo || !tlo->OfferTLO().BannerUI()) return;
    _offerData = std::move(offerData);
    RemoveBanner();
    _loadHandler.Cancel();
    // The page is not an engine object itself, so the load is tied to `owner`, and this serial
    // tells the callback whether its request is still the current one.
    const int serial = ++_loadSerial;
    // Held as a Ref because the row may be gone by the time the template arrives.
    engine::Ref<ui::LayoutGroup> group(layoutGroup);
    _loadHandler = sdk::backend::Get().LoadAsset(
        tlo->OfferTLO().BannerUI()->Asset.Name, owner, [this, serial, tlo, group](const engine::Json* asset) {
            if (serial != _loadSerial) return;
            _loadHandler = {};
            ui::LayoutGroup* parent = group.Get();
            if (!asset || !parent || parent->IsDestroying()) return;
            std::unique_ptr<OfferBanner> made = MakeOfferBannerTemplate(*asset);
            if (!made) return;
            RemoveBanner();
            // A page is as wide as the view, so each snaps into it whole.
            engine::Node* viewport = parent->GetParent();
            while (viewport && !dynamic_cast<ui::ScrollView*>(viewport)) viewport = viewport->GetParent();
            // Falls back to the banner's own size when no scroll view is found above the row.
            const engine::Vec2 size = viewport ? viewport->GetSize() : OfferBanner::Size;
            made->SetLayout(engine::Center({size.x, size.y}));
            auto& banner = static_cast<OfferBanner&>(parent->Adopt(std::move(made)));
            // Pages keep their order whatever order their templates arrive in.
            banner.SetSiblingIndex(std::min(_index, parent->ChildCount() - 1));
            banner.Init(tlo);
            _offerBanner.Reset(&banner);
        });
}

void ScrollOfferBannerPage::UpdatePage(const std::vector<OfferPtr>& offers) {
    if (!_offerData) return;
    const bool listed = std::any_of(offers.begin(), offers.end(), [this](const OfferPtr& o) {
        return OfferDataExtension::IsEqual(o.get(), _offerData.get());
    });
    // A missing service counts as an ended offer, and a cleaned page stays empty until the next
    // Setup.
    if (!listed || !_offerService || !_offerService->IsOfferActive(*_offerData)) Clean();
}

// Forgetting the offer lets a later Setup load the same one again instead of returning early as
// unchanged.
void ScrollOfferBannerPage::Clean() {
    ++_loadSerial;
    _loadHandler.Cancel();
    _loadHandler = {};
    RemoveBanner();
    _offerData.reset();
}

void ScrollOfferBannerPage::RemoveBanner() {
    if (OfferBanner* banner = _offerBanner.Get()) {
        // Hidden first, because the node lives on until its destruction takes effect.
        banner->SetActive(false);
        banner->Destroy();
    }
    _offerBanner.Reset();
}

// ---- ScrollOfferBannerHolder ----------------------------------------------------

ScrollOfferBannerHolder::ScrollOfferBannerHolder(std::string name, const engine::Layout& layout,
                                                 std::string placementName)
    : BaseOfferBannerHolder(std::move(name), layout, std::move(placementName)),
      _scrollRect(Content().Add<ui::ScrollView>("Scroll", engine::Fill(), ui::ScrollView::Axis::Horizontal)),
      // Hangs from the content's left edge, as wide as its pages.
      _layoutGroup(_scrollRect.Content().Add<ui::LayoutGroup>(
          "Pages", ui::LayoutGroup::Kind::Row, engine::Layout{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}})),
      _scrollSnap(_scrollRect.Add<ScrollSnap>(_scrollRect)),
      // The dots hang under the banners.
      _pagination(Parent().Add<ScrollOfferBannerPagination>(
          "Pagination", engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -12}, {260, 40}})) {
    _scrollRect.SetFitContent(true);
    _scrollRect.SetClipChildren(true);
    _layoutGroup.SetFitToContent(true, false);
    _layoutGroup.SetAlignment({0.f, 0.5f});
    // The page objects are made once and reused; only their banners come and go.
    for (auto& page : _pages) page = std::make_unique<ScrollOfferBannerPage>();
    _pagination.SetActive(false);
}

ScrollOfferBannerHolder::~ScrollOfferBannerHolder() {
    _itemSelected.Disconnect();
    // The pages' loads end before the holder they report to.
    for (auto& page : _pages) page->Clean();
}

bool ScrollOfferBannerHolder::IsScrollable() const { return _scrollRect.IsTouchable(); }

void ScrollOfferBannerHolder::OnEnable() {
    // The base call fills the pages through SetupBanners; the scroll then goes back to the first
    // page, so each showing starts there.
    BaseOfferBannerHolder::OnEnable();
    _scrollRect.StopMovement();
    _scrollRect.SetNormalizedPosition(0);
    // The connection is kept so that OnDisable and the destructor can cut it.
    _itemSelected = _scrollSnap.ItemSelected.Connect(*this, [this](int index) { OnItemSelected(index); });
}

void ScrollOfferBannerHolder::OnDisable() {
    BaseOfferBannerHolder::OnDisable();
    _itemSelected.Disconnect();
}

void ScrollOfferBannerHolder::SetupBanners(const std::vector<OfferPtr>& offers) {
    std::vector<OfferPtr> ordered = OfferDataExtension::RandomizeOrderByPriority(offers);
    // Of seven offers the first five in the drawn order get pages; the other two are left out of
    // this setup.
    const int count = std::min(static_cast<int>(ordered.size()), PageCount);
    // A single page does not move.
    _scrollRect.SetTouchable(count >= 2);
    // Every page is called, not just the used ones: with three offers, pages 3 and 4 get null and
    // drop what they held.
    for (int i = 0; i < PageCount; ++i)
        _pages[static_cast<size_t>(i)]->Setup(i, i < count ? ordered[static_cast<size_t>(i)] : nullptr,
                                              GetOfferService(), _layoutGroup, *this);
    UpdatePagination(count);
}

// Pages only lose offers here and none is refilled. A page whose template is still loading already
// holds its offer, so it counts.
void ScrollOfferBannerHolder::UpdateBanners(const std::vector<OfferPtr>& offers) {
    int held = 0;
    for (auto& page : _pages) {
        page->UpdatePage(offers);
        if (page->GetOfferData()) ++held;
    }
    UpdatePagination(held);
}

void ScrollOfferBannerHolder::Clean() {
    for (auto& page : _pages) page->Clean();
}

void ScrollOfferBannerHolder::OnItemSelected(int index) { _pagination.SetSelected(index); }

// The dots and the snap node must get the same count, since the index one reports is the dot the
// other lights. A count of 1 hides the row and leaves the snap nothing to ease; 0 stops it
// altogether.
void ScrollOfferBannerHolder::UpdatePagination(int count) {
    _pagination.SetActive(count > 1);
    _pagination.SetChildCount(count);
    _scrollSnap.SetPageCount(count);
}

}  // namespace game
