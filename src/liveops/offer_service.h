#pragma once
// The active offers, sorted by priority and filed by how they can be shown:
// popups, buttons and banners at named placements, and shop slots. Rebuilt on
// every change the back end announces. `OffersTracking` counts impressions per
// offer event and reports the offers' life as analytics missions.
#include <map>
#include <string>
#include <vector>

#include "liveops/live_ops_system.h"
#include "liveops/offer_data.h"

namespace game {

class BalancyService;
class EventService;
class OfferService;
class PurchaseService;

struct OfferTrackingInfo {
    int UnnyId = 0;
    int MissionCounter = 1;
    int AttemptCounter = 0;
    std::string InstanceId;
};

struct OffersTrackingData {
    static constexpr const char* PREF_OFFERS_TRACKING_DATA = "PREF_OFFERS_TRACKING_DATA";
    std::vector<OfferTrackingInfo> OfferTrackingDataList;
    std::vector<int> UnnyIdList;  ///< not stored: rebuilt on load
};

class OffersTracking {
public:
    OffersTracking(EventService& events, OfferService& offers);
    void TrackOfferImpression(const OfferData& offer, const std::string& source);
    void TrackOfferAbandoned(const OfferData& offer);
    void TrackOfferMissionCompleted(const OfferData& offer, const std::string& transactionId);
    void TrackOfferMissionStep(const OfferData& offer, const std::string& transactionId);
    void TrackOfferMissionFailed(const OfferData& offer);
    void TrackShopOffersImpressions();
    void TrackShopOffersAbandoned();
    OfferTrackingInfo& GetOfferTrackingInfo(const OfferData& offer);
    const OffersTrackingData& Data() const { return _data; }

private:
    void Load();
    void Save() const;
    OffersTrackingData _data;
    EventService& _events;
    OfferService& _offers;
    std::string _lastSource;
};

class OfferService : public LiveOpsService {
public:
    using OfferList = std::vector<OfferPtr>;
    using PlacementMap = std::map<std::string, OfferList>;
    OfferService(BalancyService& balancy, EventService& events);

    engine::Signal<> OnOffersUpdated;
    void UpdateOffers();
    /// Rebuilds the lists as soon as a purchase has ended one of the listed
    /// offers, so that a bought offer leaves every list (the shop, buttons,
    /// banners) on the purchase itself, whenever the back end announces it.
    void FollowPurchases(PurchaseService& purchases);

    const PlacementMap& PopupPlacements() const { return _popupPlacements; }
    const PlacementMap& ButtonPlacements() const { return _buttonPlacements; }
    const PlacementMap& BannerPlacements() const { return _bannerPlacements; }
    const OfferList& AllOffers() const { return _all; }
    const OfferList& ButtonOffers() const { return _buttons; }
    const OfferList& PopupOffers() const { return _popups; }
    const OfferList& ShopSlotOffers() const { return _shopSlots; }
    const OfferList& BannerOffers() const { return _banners; }
    OffersTracking& Tracking() { return _tracking; }

    OfferList GetButtonOffers(const std::string& placement) const;
    OfferList GetBannerOffers(const std::string& placement) const;
    bool IsOfferActive(const OfferData& offer) const;
    bool IsOfferActive(const std::string& offerUnnyId) const;
    bool IsEventActive(const std::string& eventUnnyId) const;

private:
    BalancyService& _balancy;
    PlacementMap _popupPlacements, _buttonPlacements, _bannerPlacements;
    OfferList _all, _buttons, _popups, _shopSlots, _banners;
    OffersTracking _tracking;
};

}  // namespace game
