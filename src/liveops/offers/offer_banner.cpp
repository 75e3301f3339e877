/*
 * Fills a named placement with one banner for a time-limited offer and takes it away when that
 * offer goes. Enabling the base holder starts a watch, keeps the service it returns and hands the
 * placement's running offers to the subclass; the watch's later calls go through the update path,
 * which here can only remove. The single holder picks an offer, loads its template by name, and
 * the load's callback builds the banner under the content node. A load serial ties each callback
 * to the pick that asked for it.
 */
#include "liveops/offers/offer_banner.h"

#include <algorithm>

#include "hub/foundation/game_item_view.h"
#include "liveops/live_ops_system.h"
#include "liveops/offer_service.h"
#include "liveops/shop/slot_view.h"

namespace game {

// ---- OfferBanner ----------------------------------------------------------------

OfferBanner::OfferBanner()
    : Node("OfferBanner", engine::Center(Size)), _slotView(Add<SlotView>("BannerSlot", engine::Fill())) {
    _slotView.UseStripLayout();
}

// Null data is accepted: the slot view then gets null for both arguments and the node keeps the
// name it had.
void OfferBanner::Init(std::shared_ptr<const TLOData> tloData) {
    _tloData = std::move(tloData);
    // Reads the member, because the parameter was emptied by the move above.
    _slotView.InitTLOView(_tloData, _tloData ? _tloData->OfferTLO().BannerUI() : nullptr);
    // Found by scripts by the offer it sells, in every language.
    if (_tloData) SetName("Banner_" + _tloData->GetOfferUnnyId());
}

// Any other template name gives null, which the holders take as nothing to show.
std::unique_ptr<OfferBanner> MakeOfferBannerTemplate(const engine::Json& asset) {
    if (asset["Template"].AsString() != "OfferBanner") return nullptr;
    return std::make_unique<OfferBanner>();
}

// ---- BaseOfferBannerHolder ------------------------------------------------------

BaseOfferBannerHolder::BaseOfferBannerHolder(std::string name, const engine::Layout& layout, std::string placementName)
    : Node(std::move(name), layout),
      _placementName(std::move(placementName)),
      _parent(Add<engine::Node>("Parent", engine::Fill())),
      _content(_parent.Add<engine::Node>("Content", engine::Fill())) {
    _parent.SetActive(false);
}

BaseOfferBannerHolder::~BaseOfferBannerHolder() = default;

// Looks the service up afresh, so it also answers while the holder is disabled and `_offerService`
// is null.
bool BaseOfferBannerHolder::HasOffersToDisplay() const {
    auto* offers = LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<OfferService>() : nullptr;
    return offers && !offers->GetBannerOffers(_placementName).empty();
}

std::vector<OfferPtr> BaseOfferBannerHolder::CurrentOffers() const {
    if (!_offerService) return {};
    return ActiveOffers(*_offerService, _offerService->GetBannerOffers(_placementName));
}

void BaseOfferBannerHolder::OnEnable() {
    // The pointer must be set before the setup below, since CurrentOffers returns an empty list
    // without it.
    _offerService = _offerWatch.Start(*this, [this] { UpdateBanners(); });
    SetupBanners();
}

void BaseOfferBannerHolder::OnDisable() {
    _offerWatch.Stop();
    _offerService = nullptr;
    Clean();
}

void BaseOfferBannerHolder::SetupBanners() {
    std::vector<OfferPtr> offers = CurrentOffers();
    _parent.SetActive(!offers.empty());
    if (!offers.empty()) SetupBanners(offers);
}

void BaseOfferBannerHolder::UpdateBanners() {
    std::vector<OfferPtr> offers = CurrentOffers();
    _parent.SetActive(!offers.empty());
    // An empty placement still lets the shown banner go.
    UpdateBanners(offers);
}

// ---- SingleOfferBannerHolder ----------------------------------------------------

OfferBanner* SingleOfferBannerHolder::Banner() const {
    OfferBanner* banner = _offerBanner.Get();
    return banner && !banner->IsDestroying() ? banner : nullptr;
}

void SingleOfferBannerHolder::SetupBanners(const std::vector<OfferPtr>& offers) {
    if (offers.empty()) return;
    // The first priority group is drawn from; a group of one needs no draw,
    // so showing a banner leaves the game's random stream as it was.
    const int first = offers.front()->GetPriority();
    // Priorities 5, 5, 3 count 2 and lead to a draw; 5, 3, 3 count 1 and the front offer is taken
    // as it is.
    const bool choice = std::count_if(offers.begin(), offers.end(),
                                      [first](const OfferPtr& o) { return o->GetPriority() == first; }) > 1;
    const OfferPtr candidate = choice ? OfferDataExtension::RandomizeOrderByPriority(offers).front() : offers.front();
    // The same offer picked again keeps its banner, or its load if that is still under way.
    if (OfferDataExtension::IsEqual(candidate.get(), _offerData.get())) return;
    auto tlo = std::dynamic_pointer_cast<const TLOData>(candidate);
    // Only a time-limited offer has a banner.
    if (!tlo || !tlo->OfferTLO().BannerUI()) return;
    CancelLoad();
    DestroyBanner();
    _offerData = candidate;
    const int serial = ++_loadSerial;
    _loadHandle = sdk::backend::Get().LoadAsset(
        tlo->OfferTLO().BannerUI()->Asset.Name, *this, [this, serial, tlo](const engine::Json* asset) {
            // A first pick loads as serial 2; if Clean then raises the serial to 3, a late result
            // for 2 stops here.
            if (serial != _loadSerial || IsDestroying()) return;
            _loadHandle = {};
            // A template that cannot be had leaves the place empty.
            if (!asset) return;
            std::unique_ptr<OfferBanner> made = MakeOfferBannerTemplate(*asset);
            if (!made) return;
            DestroyBanner();
            // Content owns the banner from here on; `_offerBanner` only refers to it.
            auto& banner = static_cast<OfferBanner&>(Content().Adopt(std::move(made)));
            banner.Init(tlo);
            _offerBanner.Reset(&banner);
        });
}

void SingleOfferBannerHolder::UpdateBanners(const std::vector<OfferPtr>& offers) {
    // Compared with IsEqual, not by pointer, so an equal offer held in another object still counts
    // as shown.
    const bool stillShown = _offerData && std::any_of(offers.begin(), offers.end(), [this](const OfferPtr& o) {
                                return OfferDataExtension::IsEqual(o.get(), _offerData.get());
                            });
    if (!stillShown) Clean();
}

// The offer is forgotten too; otherwise the next setup would find it equal to its pick and return
// without making a banner.
void SingleOfferBannerHolder::Clean() {
    CancelLoad();
    DestroyBanner();
    _offerData.reset();
}

void SingleOfferBannerHolder::CancelLoad() {
    // Raised besides cancelling the handle, so a callback that still arrives is ignored.
    ++_loadSerial;
    _loadHandle.Cancel();
    _loadHandle = {};
}

void SingleOfferBannerHolder::DestroyBanner() {
    if (OfferBanner* banner = _offerBanner.Get()) {
        // Out of sight at once: the node itself goes at the end of the frame.
        banner->SetActive(false);
        banner->Destroy();
    }
    _offerBanner.Reset();
}

// ---- placements -----------------------------------------------------------------

SingleOfferBannerHolder& OfferBanners::Place(engine::Node& parent, const std::string& placement,
                                             const engine::Layout& layout) {
    return parent.Add<SingleOfferBannerHolder>("BannerHolder_" + placement, layout, placement);
}

void OfferBanners::PlaceUnder(engine::Node& frame, BannerOfferActivator& activator,
                              std::span<const char* const> placements) {
    const engine::Layout underFrame{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -24}, OfferBanner::Size};
    for (const char* placement : placements) {
        auto& holder = Place(frame, placement, underFrame);
        // All these holders share one spot under the frame, so each is off before the activator
        // takes over.
        holder.SetActive(false);
        activator.AddHolder(holder, placement);
    }
}

}  // namespace game
