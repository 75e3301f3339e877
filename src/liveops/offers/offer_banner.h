#pragma once
// Banners: an inline card of a time-limited offer, with its own buy button,
// placed on a screen at a named placement (under the revive dialog, the
// booster purchase, the town's choice views). A holder asks the offer service
// for its placement's banner offers while it is enabled, loads the banner's
// template by name and shows it; an offer that ends or is bought leaves at once.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "liveops/offer_data.h"
#include "liveops/offers/offer_watch.h"
#include "sdk/liveops_backend.h"

namespace game {

class BannerOfferActivator;
class OfferService;
class SlotView;

/// The banner made from the back end's "OfferBanner" template: a slot card
/// laid out as a wide strip (picture, name, rewards, countdown, buy button).
class OfferBanner : public engine::Node {
public:
    static constexpr engine::Vec2 Size{820, 250};
    OfferBanner();
    void Init(std::shared_ptr<const TLOData> tloData);
    const std::shared_ptr<const TLOData>& GetTLOData() const { return _tloData; }
    SlotView& GetSlotView() { return _slotView; }

private:
    SlotView& _slotView;
    std::shared_ptr<const TLOData> _tloData;
};

/// Shows the banner offers of one placement while it is enabled. `Parent`
/// shows only while the placement has offers; the banner goes into `Content`.
/// Subclasses decide how many banners show and how.
class BaseOfferBannerHolder : public engine::Node {
public:
    BaseOfferBannerHolder(std::string name, const engine::Layout& layout, std::string placementName);
    ~BaseOfferBannerHolder() override;
    const std::string& PlacementName() const { return _placementName; }
    /// Whether the placement has banner offers now.
    bool HasOffersToDisplay() const;
    engine::Node& Parent() { return _parent; }
    engine::Node& Content() { return _content; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void SetupBanners(const std::vector<OfferPtr>& offers) = 0;
    virtual void UpdateBanners(const std::vector<OfferPtr>& offers) = 0;
    virtual void Clean() = 0;
    OfferService* GetOfferService() const { return _offerService; }
    /// The placement's banner offers that the back end still runs: a bought
    /// offer leaves before the offer lists are rebuilt.
    std::vector<OfferPtr> CurrentOffers() const;

private:
    void SetupBanners();
    void UpdateBanners();
    std::string _placementName;
    engine::Node& _parent;
    engine::Node& _content;
    OfferService* _offerService = nullptr;
    OfferWatch _offerWatch;
};

/// One banner: one offer of the placement's first priority group, kept while
/// it runs. A new offer is picked only when the holder is enabled again.
class SingleOfferBannerHolder : public BaseOfferBannerHolder {
public:
    using BaseOfferBannerHolder::BaseOfferBannerHolder;
    /// The banner on show, or null.
    OfferBanner* Banner() const;
    const OfferPtr& ShownOffer() const { return _offerData; }

protected:
    void SetupBanners(const std::vector<OfferPtr>& offers) override;
    void UpdateBanners(const std::vector<OfferPtr>& offers) override;
    void Clean() override;

private:
    void CancelLoad();
    void DestroyBanner();
    OfferPtr _offerData;
    engine::Ref<OfferBanner> _offerBanner;
    sdk::backend::LoadHandle _loadHandle;
    int _loadSerial = 0;
};

/// The banner view a template names ({"Template": "OfferBanner"}), or null.
std::unique_ptr<OfferBanner> MakeOfferBannerTemplate(const engine::Json& asset);

namespace OfferBanners {
/// Puts a single-banner holder of `placement` under `parent`, laid out as
/// `layout`. It shows its banner whenever it is active in the scene: a screen
/// with several placements hands the holders to a `BannerOfferActivator`.
SingleOfferBannerHolder& Place(engine::Node& parent, const std::string& placement,
                               const engine::Layout& layout = engine::Fill());
/// A dialog's banner slot: one holder per placement it can serve, hanging
/// under `frame`'s bottom edge (so it follows the frame as it sizes and
/// moves), handed to `activator` and all off until the activator picks one.
void PlaceUnder(engine::Node& frame, BannerOfferActivator& activator, std::span<const char* const> placements);
}  // namespace OfferBanners

}  // namespace game
