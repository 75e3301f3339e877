/*
 * Builds the shop's scrolling list and hides it until it is complete. Activating the window
 * rebuilds everything from the default store: one section per page, plus the offers section in
 * front. Each section's provider loads its own cards and reports back, and a shared counter tells
 * when the last one is done. A routine then waits a frame, lays the content out and swaps the
 * loading text for the list. Deactivating tears the sections down and stops following the store.
 */
#include "liveops/shop/shop_window.h"

#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"
#include "liveops/models/data_editor.h"
#include "liveops/offer_service.h"
#include "liveops/shop/shop_section_providers.h"
#include "liveops/shop/slot_view.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

namespace {
constexpr float RibbonHeight = 124, Columns = 3, CellGap = 22, RowGap = 64;

// May be null, so callers test it and fall back to empty titles and the built-in pictures.
const QIV::Shop::ShopUISettings* UISettings() { return DataEditor::Get<QIV::Shop::ShopUISettings>(); }

}  // namespace

// ---- header and section ---------------------------------------------------------

ShopSectionHeader::ShopSectionHeader()
    : Node("ShopSectionHeader", engine::Center({1000, 96})),
      _background(
          Add<ui::Image>("Background", theme::Flat(theme::NightDeep.WithAlpha(0.55f), 30), engine::Center({720, 80}))),
      _headerTitle(Add<ui::Label>("Title", theme::Sized(theme::Heading, theme::TextTitle), engine::Center({700, 80}))) {
    _background.SetRaycastTarget(false);
}

const std::string& ShopSectionHeader::GetTitle() const { return _headerTitle.GetText(); }

void ShopSectionHeader::Init(const std::string& title) {
    _headerTitle.SetText(title);
    // Without a configured picture the flat panel from the constructor stays.
    if (auto* settings = UISettings(); settings && !settings->SectionBackground.Empty())
        UnnyObjectExtensions::LoadAndSetSprite(settings->SectionBackground, &_background);
}

// A grid three cards wide whose height follows its rows; the 10 given as height is just a start.
// The gap between rows is far larger than the one between columns, 64 against 22, which leaves
// badges space in the lower rows, while the top padding serves the first row.
ShopSection::ShopSection()
    : LayoutGroup("ShopSection", ui::LayoutGroup::Kind::Grid, engine::Center({1000, 10}), CellGap) {
    SetCell(SlotView::CardSize, static_cast<int>(Columns));
    SetSpacing({CellGap, RowGap});
    // Room above each row for the badges that stand out of the cards.
    SetPadding(0, 40, 0, 10);
    SetAlignment({0.5f, 0.f});
    SetFitToContent(false, true);
}

// Covers a section that is deleted without having been told; after an earlier OnDestroyed this
// does nothing.
ShopSection::~ShopSection() { OnDestroyed(); }

void ShopSection::Init(std::unique_ptr<BaseShopSectionProvider> provider) {
    // Stored before Init runs, because Init may load, report and show the section straight away.
    _shopSectionProvider = std::move(provider);
    if (_shopSectionProvider) _shopSectionProvider->Init();
}

// Can be called by ClearContent, by the engine and by the destructor; the provider hears of it
// once.
void ShopSection::OnDestroyed() {
    if (_told || !_shopSectionProvider) return;
    _told = true;
    _shopSectionProvider->OnSectionDestroyed();
}

// ---- window ---------------------------------------------------------------------

ShopWindow::ShopWindow(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _headerBackground(Add<ui::Image>("HeaderBackground", theme::Ribbon, engine::Top(8, {640, RibbonHeight}))),
      _header(_headerBackground.Add<ui::Label>("Header", theme::Title, engine::Fill(20, 0, 20, theme::ButtonLip))),
      _scroll(Add<ui::ScrollView>("ShopScroll", engine::Fill(0, RibbonHeight + 20, 0, 0))),
      _content(_scroll.Content().Add<ui::LayoutGroup>("ShopContent", ui::LayoutGroup::Kind::Column,
                                                      engine::TopStrip(0, 10), 12)),
      _contentLoadingContainer(
          Add<ui::Label>("ShopLoading", theme::Sized(theme::OnDark, theme::TextBody), engine::Center({800, 120}))) {
    // The night behind the list, which also keeps touches from what lies under the shop.
    auto& backdrop = Add<ui::Image>("Backdrop", theme::Flat(theme::NightBottom), engine::Fill());
    backdrop.Add<ui::Gradient>("Night", theme::NightTop, theme::NightBottom);
    // Added last but moved to the first place among the children, so it is drawn behind the ribbon
    // and the list.
    backdrop.SetSiblingIndex(0);
    _headerBackground.SetRaycastTarget(false);
    _scroll.SetFitContent(true);
    _content.SetFitToContent(false, true);
    _content.SetPadding(0, 20, 0, 60);
    _content.SetAlignment({0.5f, 0.f});
    _contentLoadingContainer.SetText("...");
    SetContentVisible(false);
    // The base call on purpose: the window's own SetActive would run the teardown for content that
    // was never built.
    Node::SetActive(false);
}

engine::Node& ShopWindow::Content() { return _content; }

std::vector<engine::Node*> ShopWindow::ContentChildren() const {
    std::vector<engine::Node*> out;
    // Destroyed children can stay in the tree for a while after a refresh, so they are filtered
    // out here.
    for (auto& child : _content.Children())
        if (!child->IsDestroying()) out.push_back(child.get());
    return out;
}

// Hides the list by opacity and input rather than by deactivating it, so its nodes stay active and
// can be laid out before they are revealed.
void ShopWindow::SetContentVisible(bool visible) {
    _contentVisible = visible;
    _contentLoadingContainer.SetActive(!visible);
    if (!visible && sdk::backend::Exists()) {
        std::string loading = sdk::backend::Get().Localize("DEFAULT/Loading...");
        // A missing translation can come back as the key itself. The eight characters of
        // "DEFAULT/" are then cut, so "DEFAULT/Loading..." shows as "Loading...".
        if (loading.rfind("DEFAULT/", 0) == 0) loading.erase(0, 8);
        _contentLoadingContainer.SetText(loading);
    }
    _content.SetOpacity(visible ? 1.f : 0.f);
    _content.SetInteractable(visible);
}

void ShopWindow::ClearContent() {
    // From the last to the first, as a list empties.
    for (int i = _content.ChildCount() - 1; i >= 0; --i) {
        engine::Node& child = _content.GetChild(i);
        // Told directly instead of waiting for the node to go, so its load is cancelled before
        // Refresh starts new ones.
        if (auto* section = dynamic_cast<ShopSection*>(&child)) section->OnDestroyed();
        child.Destroy();
    }
}

// Each activation rebuilds the list and returns it to the top, even if the window was already
// open. Without a store the loading text stays.
void ShopWindow::SetActive(bool isActive) {
    Node::SetActive(isActive);
    if (isActive) {
        const sdk::backend::GameStoreBase* store =
            sdk::backend::Exists() ? sdk::backend::Get().DefaultStore() : nullptr;
        if (store) {
            _scroll.StopMovement();
            _scroll.SetNormalizedPosition(0);  // the top
            Refresh(*store);
        } else {
            SetContentVisible(false);
        }
        // The flag keeps a second activation from connecting twice. The connection is made even
        // when there is no default store yet, so a later store update can still fill the window.
        if (!_isSubscribed && sdk::backend::Exists()) {
            _isSubscribed = true;
            _storeUpdated = sdk::backend::Get().StoreUpdated.Connect(
                *this, [this](const sdk::backend::GameStoreBase& updated) { Refresh(updated); });
        }
        return;
    }
    // Stopped before the content goes, or the waiting routine would reveal an emptied list.
    _pendingSizeRefresh.Stop();
    ClearContent();
    _storeUpdated.Disconnect();
    _isSubscribed = false;
}

void ShopWindow::Refresh(const sdk::backend::GameStoreBase& store) {
    ClearContent();
    SetContentVisible(false);
    std::vector<const sdk::backend::Page*> pages;
    for (auto* page : store.Pages())
        if (page) pages.push_back(page);
    // One report per page and one for the offers: three pages give 4. Set before any provider is
    // started, because an empty page reports from inside Init. Null pages are left out above, as
    // nothing would ever report for them.
    _requiredRefreshCallbacks = static_cast<int>(pages.size()) + 1;
    // Providers hold this callback while they load, so it carries a weak reference and does
    // nothing once the window is gone.
    auto refreshed = [self = engine::Ref<ShopWindow>(this)] {
        if (self) self->OnSlotsRefreshed();
    };
    for (auto* page : pages) {
        ShopSectionHeader* header = nullptr;
        auto* mine = dynamic_cast<const QIV::Shop::MyShopSection*>(page);
        const std::string title = page->Name.Value();
        // HideSection leaves out the title only; the page's cards are still listed. A page without
        // a name gets no header either.
        if (!(mine && mine->HideSection) && !title.empty()) {
            header = &_content.Add<ShopSectionHeader>();
            header->Init(title);
        }
        auto& section = _content.Add<ShopSection>();
        // Stays hidden until its provider has something to show, so an empty page leaves no gap.
        section.SetActive(false);
        section.Init(std::make_unique<ShopSectionProvider>(*page, section, header, refreshed));
    }
    // The offers come first, whatever the pages are.
    auto* settings = UISettings();
    const std::string offersTitle = settings ? settings->OffersSectionTitle.Value() : std::string();
    ShopSectionHeader* offersHeader = nullptr;
    if (!offersTitle.empty()) {
        offersHeader = &_content.Add<ShopSectionHeader>();
        offersHeader->Init(offersTitle);
        offersHeader->SetSiblingIndex(0);
    }
    auto& offers = _content.Add<ShopSection>();
    offers.SetName("OffersSection");
    offers.SetActive(false);
    // Directly after its header, or first when there is none; the pages were added earlier and
    // move down.
    offers.SetSiblingIndex(offersHeader ? 1 : 0);
    if (LiveOpsSystem::IsInitialized())
        if (auto* offerService = LiveOpsSystem::Find<OfferService>())
            offers.Init(std::make_unique<OfferShopSectionProvider>(*offerService, offers, offersHeader, refreshed));
    if (!offers.Provider()) {
        // No offers to list: the section still counts as done.
        if (offersHeader) offersHeader->SetActive(false);
        // Without this the counter would stop at 1 and the loading text would never go away.
        OnSlotsRefreshed();
    }
    _header.SetText(settings ? settings->ShopTitle.Value() : std::string());
    if (settings && !settings->HeaderBackground.Empty())
        UnnyObjectExtensions::LoadAndSetSprite(settings->HeaderBackground, &_headerBackground);
}

// Reports beyond the expected number pass as well: an offers update in an open shop takes the
// counter from 0 to -1 and so lays the list out again. Stopping the earlier routine leaves one
// layout pass when several reports come close together.
void ShopWindow::OnSlotsRefreshed() {
    if (--_requiredRefreshCallbacks > 0) return;
    _pendingSizeRefresh.Stop();
    _pendingSizeRefresh = engine::Start(*this, RefreshSize());
}

engine::Routine ShopWindow::RefreshSize() {
    // A page's section is activated just after its provider reports, and cards were added in the
    // same frame. Waiting one frame lets the layout include them, so the list appears at its final
    // size.
    co_await engine::NextFrame{};
    _content.Rebuild();
    SetContentVisible(true);
}

}  // namespace game
