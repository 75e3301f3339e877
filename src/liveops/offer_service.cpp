/*
 * Keeps the lists of active offers and the counters behind their analytics. UpdateOffers wraps
 * what the back end reports as active in new OfferData objects, sorts them, files them by kind of
 * UI and by placement, and emits OnOffersUpdated last, so that listeners read finished lists. A
 * rebuild replaces the wrappers, so an offer is recognised across rebuilds by its instance id and
 * not by its pointer. OffersTracking loads its counters once, at construction, and writes them all
 * back on each impression.
 */
#include "liveops/offer_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/prefs.h"
#include "liveops/balancy_service.h"
#include "liveops/event_service.h"
#include "liveops/models/data_editor.h"
#include "liveops/purchase_service.h"

namespace game {

namespace {
template <class Placement>
bool Covers(const Placement& placement, const sdk::backend::GameEvent* event) {
    // An offer without an event, or a placement without an event list, matches nothing; such an
    // offer is found only through the lists that are not tied to a named placement.
    if (!event || !placement.unnyIdEvents) return false;
    auto& ids = *placement.unnyIdEvents;
    return std::find(ids.begin(), ids.end(), event->unnyId) != ids.end();
}
}  // namespace

OfferService::OfferService(BalancyService& balancy, EventService& events)
    : _balancy(balancy), _tracking(events, *this) {
    balancy.Listener().OnOffersUpdated.Connect(*this, [this] { UpdateOffers(); });
    if (balancy.IsSmartObjectsReady()) UpdateOffers();
    balancy.OnSmartObjectsInitialized.Connect(*this, [this] { UpdateOffers(); });
}

void OfferService::FollowPurchases(PurchaseService& purchases) {
    purchases.OnStoreItemPurchased.Connect(*this, [this](const sdk::backend::StoreItem&) {
        // IsOfferActive asks the back end while _all still holds the state of the last rebuild,
        // and that difference reveals an ended offer. The return is essential, since UpdateOffers
        // clears the very list this loop walks; one rebuild covers any further ended offers.
        for (auto& offer : _all)
            if (!IsOfferActive(*offer)) return UpdateOffers();
    });
}

void OfferService::UpdateOffers() {
    _all.clear();
    auto& backend = _balancy.Backend();
    // The cast doubles as a filter: an active offer of another type, or one without a game offer,
    // is left out. The groups below are filtered the same way.
    for (auto& info : backend.ActiveOffers())
        if (auto* tlo = dynamic_cast<const QIV::Offers::OfferTLO*>(info.GetGameOffer()))
            _all.push_back(std::make_shared<TLOData>(*tlo, info));
    for (auto& info : backend.ActiveOfferGroups()) {
        const sdk::backend::GameOfferGroup* group = info.GetGameOfferGroup();
        if (auto* co = dynamic_cast<const QIV::Offers::OfferCO*>(group))
            _all.push_back(std::make_shared<COData>(*co, info));
        else if (auto* one = dynamic_cast<const QIV::Offers::OfferChooseOne*>(group))
            _all.push_back(std::make_shared<ChooseOneOfferData>(*one, info));
    }
    // A stable sort keeps offers that compare equal in the order built above, single offers ahead
    // of groups, so ties do not shuffle between rebuilds. The filed lists inherit this order.
    std::stable_sort(_all.begin(), _all.end(), [](const OfferPtr& a, const OfferPtr& b) { return a->CompareTo(*b); });

    _popups.clear();
    _buttons.clear();
    _shopSlots.clear();
    _banners.clear();
    _popupPlacements.clear();
    _buttonPlacements.clear();
    _bannerPlacements.clear();
    auto* popupSettings = DataEditor::Get<QIV::Offers::OfferPopupSettings>();
    auto* buttonSettings = DataEditor::Get<QIV::Offers::OfferButtonSettings>();
    auto* bannerSettings = DataEditor::Get<QIV::Offers::OfferBannerSettings>();
    for (auto& offer : _all) {
        const sdk::backend::GameEvent* event = offer->GetGameEvent();
        if (offer->HasPopupUI()) {
            _popups.push_back(offer);
            if (popupSettings)
                for (auto* p : popupSettings->EventPlacements())
                    if (p && Covers(*p, event)) _popupPlacements[p->PlacementName].push_back(offer);
            // The empty name collects every popup offer, with or without an event, so a lookup in
            // PopupPlacements with "" finds them all. Buttons and banners get the same effect in
            // their getters instead.
            _popupPlacements[""].push_back(offer);
        }
        if (offer->HasButtonUI()) {
            _buttons.push_back(offer);
            if (buttonSettings)
                for (auto* p : buttonSettings->EventPlacements())
                    if (p && Covers(*p, event)) _buttonPlacements[p->PlacementName].push_back(offer);
        }
        if (offer->HasShopSlotUI()) _shopSlots.push_back(offer);
        if (offer->HasBannerUI()) {
            _banners.push_back(offer);
            if (bannerSettings)
                for (auto* p : bannerSettings->EventPlacements())
                    if (p && Covers(*p, event)) _bannerPlacements[p->PlacementName].push_back(offer);
        }
    }
    OnOffersUpdated.Emit();
}

OfferService::OfferList OfferService::GetButtonOffers(const std::string& placement) const {
    // An empty name means every button offer, and an unknown one gives an empty list. The result
    // is a copy, so a rebuild does not disturb a caller that is walking it.
    if (placement.empty()) return _buttons;
    auto it = _buttonPlacements.find(placement);
    return it == _buttonPlacements.end() ? OfferList{} : it->second;
}

OfferService::OfferList OfferService::GetBannerOffers(const std::string& placement) const {
    if (placement.empty()) return _banners;
    auto it = _bannerPlacements.find(placement);
    return it == _bannerPlacements.end() ? OfferList{} : it->second;
}

// Asks the back end directly, so the answer can be newer than the lists. Single offers and groups
// are both searched, because an OfferData may wrap either.
bool OfferService::IsOfferActive(const OfferData& offer) const {
    auto& backend = _balancy.Backend();
    for (auto& o : backend.ActiveOffers())
        if (o.InstanceId == offer.GetInstanceID()) return true;
    for (auto& g : backend.ActiveOfferGroups())
        if (g.InstanceId == offer.GetInstanceID()) return true;
    return false;
}

// Unlike the overload above, this looks at the lists as of the last UpdateOffers, so the two can
// disagree until the next rebuild.
bool OfferService::IsOfferActive(const std::string& offerUnnyId) const {
    return std::any_of(_all.begin(), _all.end(), [&](auto& o) { return o->GetOfferUnnyId() == offerUnnyId; });
}

bool OfferService::IsEventActive(const std::string& eventUnnyId) const {
    return std::any_of(_all.begin(), _all.end(),
                       [&](auto& o) { return o->GetGameEvent() && o->GetGameEvent()->unnyId == eventUnnyId; });
}

// --- tracking ---

OffersTracking::OffersTracking(EventService& events, OfferService& offers) : _events(events), _offers(offers) {
    Load();
}

void OffersTracking::Load() {
    const char* key = OffersTrackingData::PREF_OFFERS_TRACKING_DATA;
    if (!engine::prefs::HasKey(key)) return;
    const std::string text = engine::prefs::GetString(key);
    // Named after its preference, so a member of another kind says where it was.
    engine::Json root = engine::Json::Parse(text, nullptr, key);
    // A root that is not an object yields an empty value here, so both a bad root and a bad list
    // end in the one error branch below.
    engine::Json list = root.IsObject() ? root["OfferTrackingDataList"] : engine::Json();
    if (!list.IsArray()) {
        // Unreadable counters start again from nothing; the next impression writes them afresh.
        engine::log::Error(
            fmt::format("Live-ops: the offer tracking preference {} is unreadable; it starts empty", key));
        return;
    }
    for (size_t i = 0; i < list.Size(); ++i) {
        OfferTrackingInfo info{list[i]["UnnyId"].AsInt(), list[i]["MissionCounter"].AsInt(),
                               list[i]["AttemptCounter"].AsInt(), list[i]["InstanceId"].AsString()};
        _data.OfferTrackingDataList.push_back(info);
        // UnnyIdList runs parallel to OfferTrackingDataList: the same index must mean the same
        // record, because GetOfferTrackingInfo searches one and returns from the other.
        _data.UnnyIdList.push_back(info.UnnyId);
    }
}

// The member names must match those Load reads, or saved counters would not be found again.
void OffersTracking::Save() const {
    engine::Json list = engine::Json::Array();
    for (auto& info : _data.OfferTrackingDataList) {
        engine::Json j = engine::Json::Object();
        j.Set("UnnyId", info.UnnyId);
        j.Set("MissionCounter", info.MissionCounter);
        j.Set("AttemptCounter", info.AttemptCounter);
        j.Set("InstanceId", info.InstanceId);
        list.Push(j);
    }
    engine::Json root = engine::Json::Object();
    root.Set("OfferTrackingDataList", list);
    engine::prefs::SetString(OffersTrackingData::PREF_OFFERS_TRACKING_DATA, root.Dump());
}

// Finds or creates the record for the offer's event, so offers of one event share their counters.
// The reference points into a vector and may dangle once another record is added, so it should not
// be kept.
OfferTrackingInfo& OffersTracking::GetOfferTrackingInfo(const OfferData& offer) {
    // An offer without an event is counted under 0.
    const int key = offer.GetGameEvent() ? offer.GetGameEvent()->IntUnnyId() : 0;
    auto it = std::find(_data.UnnyIdList.begin(), _data.UnnyIdList.end(), key);
    if (it != _data.UnnyIdList.end()) return _data.OfferTrackingDataList[it - _data.UnnyIdList.begin()];
    _data.UnnyIdList.push_back(key);
    // A new record already carries this instance id with 0 attempts, so the first impression takes
    // the same-instance branch and reports mission 1, attempt 1.
    _data.OfferTrackingDataList.push_back({key, 1, 0, offer.GetInstanceID()});
    return _data.OfferTrackingDataList.back();
}

void OffersTracking::TrackOfferImpression(const OfferData& offer, const std::string& source) {
    _lastSource = source;
    OfferTrackingInfo& info = GetOfferTrackingInfo(offer);
    // Repeats of one instance are attempts, and a changed instance starts a new mission. Showing
    // "a" twice and then "b" gives mission 1 attempt 1, mission 1 attempt 2, then mission 2
    // attempt 1.
    if (info.InstanceId == offer.GetInstanceID()) {
        ++info.AttemptCounter;
    } else {
        info.InstanceId = offer.GetInstanceID();
        ++info.MissionCounter;
        info.AttemptCounter = 1;
    }
    Save();
    _events.OfferMissionStarted(offer, info, _lastSource);
}

// This and the next three reports leave existing counters as they are and do not save. Their
// source is the one given with the latest impression, and it is empty until there has been one.
void OffersTracking::TrackOfferAbandoned(const OfferData& offer) {
    _events.OfferMissionAbandoned(offer, GetOfferTrackingInfo(offer), _lastSource);
}
void OffersTracking::TrackOfferMissionCompleted(const OfferData& offer, const std::string& tx) {
    _events.OfferMissionCompleted(offer, GetOfferTrackingInfo(offer), _lastSource, tx);
}
void OffersTracking::TrackOfferMissionStep(const OfferData& offer, const std::string& tx) {
    _events.OfferMissionStep(offer, GetOfferTrackingInfo(offer), _lastSource, tx);
}
void OffersTracking::TrackOfferMissionFailed(const OfferData& offer) {
    _events.OfferMissionFailed(offer, GetOfferTrackingInfo(offer), _lastSource);
}
void OffersTracking::TrackShopOffersImpressions() {
    auto offers = _offers.ShopSlotOffers();  // a copy: a report may rebuild the lists
    // Each offer goes through the normal impression path, so its counters are saved one by one and
    // "shop" becomes the source for later reports.
    for (auto& o : offers) TrackOfferImpression(*o, "shop");
}
void OffersTracking::TrackShopOffersAbandoned() {
    // Copied here too, so the loop keeps its own list and holds the offers alive while it reports
    // them.
    auto offers = _offers.ShopSlotOffers();
    for (auto& o : offers) TrackOfferAbandoned(*o);
}

}  // namespace game
