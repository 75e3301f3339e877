/*
 * Splits reporting into an abstract interface, a default implementation and a service that owns
 * one implementation and forwards each call to it with its arguments unchanged. The service has no
 * queue, so a report reaches the adapter held at the moment of the call and is not repeated to one
 * installed later. That makes the order at start-up matter: reports made before the replacement go
 * to the default adapter.
 */
#pragma once
// Analytics of the live-ops package. Every report passes through the event
// service to an exchangeable adapter; the package's own adapter sends them to
// the publisher analytics, and the game replaces it with its own at start-up.
#include <memory>
#include <string>

#include "engine/json.h"
#include "liveops/live_ops_system.h"
#include "sdk/base_models.h"
#include "sdk/liveops_backend.h"
#include "sdk/purchase_store.h"
#include "sdk/tavo_analytics_records.h"

namespace game {

// Forward declarations are enough because both types appear here by reference; a source file that
// reads their members has to include their definitions.
class OfferData;
struct OfferTrackingInfo;

namespace EventConstants {
// These constants are character pointers, so == between one of them and another const char*
// compares addresses rather than text. Let one side be a std::string when comparing.
inline constexpr const char* PURCHASE_LOCATION = "offer_system";
inline constexpr const char* ERROR_BALANCY_INIT = "error_balancy_init";
inline constexpr const char* SEPARATOR = "__";
}  // namespace EventConstants

// All reports are pure virtual, so a replacement adapter has to implement even those it ignores. A
// new report needs a declaration here, an override in EventAdapter and a forwarder in
// EventService.
class IEventAdapter {
public:
    // The service deletes its adapter through a pointer to this interface, which is defined
    // behaviour only with a virtual destructor.
    virtual ~IEventAdapter() = default;
    // The four durations share one type, so swapped arguments compile without a warning; keep the
    // order total, sdkTime, profile, smartObjects in callers, forwarder and overrides.
    virtual void TrackInitializationData(const std::string& mode, float total, float sdkTime, float profile,
                                         float smartObjects) = 0;
    virtual void SendErrorEvent(const std::string& title, int code, const std::string& message) = 0;
    virtual void TrackABTestData(const sdk::backend::AbTest& test) = 0;
    virtual void ShopEnter(const std::string& shopName, const std::string& source) = 0;
    virtual void FreePurchase(const sdk::backend::StoreItem& item, const std::string& parentId) = 0;
    virtual void SoftPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) = 0;
    virtual void AdsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) = 0;
    // The product is a pointer where its neighbours are references, so the signature admits null,
    // and the service hands it on without a check.
    virtual void IAPsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId,
                              const sdk::StoreProduct* product) = 0;
    virtual void OfferMissionStarted(const OfferData& offer, const OfferTrackingInfo& info,
                                     const std::string& source) = 0;
    virtual void OfferMissionAbandoned(const OfferData& offer, const OfferTrackingInfo& info,
                                       const std::string& source) = 0;
    virtual void OfferMissionCompleted(const OfferData& offer, const OfferTrackingInfo& info, const std::string& source,
                                       const std::string& transactionId) = 0;
    virtual void OfferMissionStep(const OfferData& offer, const OfferTrackingInfo& info, const std::string& source,
                                  const std::string& transactionId) = 0;
    virtual void OfferMissionFailed(const OfferData& offer, const OfferTrackingInfo& info,
                                    const std::string& source) = 0;
};

/// The package's own adapter.
class EventAdapter : public IEventAdapter {
public:
    void TrackInitializationData(const std::string& mode, float total, float sdkTime, float profile,
                                 float smartObjects) override;
    void SendErrorEvent(const std::string& title, int code, const std::string& message) override;
    void TrackABTestData(const sdk::backend::AbTest& test) override;
    void ShopEnter(const std::string& shopName, const std::string& source) override;
    void FreePurchase(const sdk::backend::StoreItem& item, const std::string& parentId) override;
    void SoftPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) override;
    // The empty body satisfies the interface and reports nothing. A game that wants ad purchases
    // counted gets them through an adapter of its own.
    void AdsPurchase(const sdk::backend::StoreItem&, const std::string&) override {}
    void IAPsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId,
                      const sdk::StoreProduct* product) override;
    void OfferMissionStarted(const OfferData& offer, const OfferTrackingInfo& info, const std::string& source) override;
    void OfferMissionAbandoned(const OfferData& offer, const OfferTrackingInfo& info,
                               const std::string& source) override;
    void OfferMissionCompleted(const OfferData& offer, const OfferTrackingInfo& info, const std::string& source,
                               const std::string& transactionId) override;
    void OfferMissionStep(const OfferData& offer, const OfferTrackingInfo& info, const std::string& source,
                          const std::string& transactionId) override;
    void OfferMissionFailed(const OfferData& offer, const OfferTrackingInfo& info, const std::string& source) override;

    /// {"balancy_data": {"store_item_name": ..., "unny_id": ...}}.
    static engine::Json GetPurchaseAdditionalData(const std::string& parentId, const sdk::backend::StoreItem& item);

protected:
    // One value for each of the five OfferMission reports, so that a single helper can serve them
    // all.
    enum class Mission { Started, Abandoned, Completed, Step, Failed };
    // The spent side is passed apart from the item, as a ready product record, so the caller
    // decides what counts as the price.
    void SendEconomy(const sdk::backend::StoreItem& item, const sdk::Product& spent, const engine::Json& extra);
    // The transaction id is a pointer because just two of the five reports, Completed and Step,
    // receive one; null can stand for the other three.
    void SendMission(Mission stage, const OfferData& offer, const OfferTrackingInfo& info, const std::string& source,
                     const std::string* transactionId);
};

class EventService : public LiveOpsService {
public:
    // Creating the default adapter here means the forwarders have a target from the first call,
    // before the game has installed anything.
    EventService() : _adapter(std::make_unique<EventAdapter>()) {}
    // Takes ownership and destroys the previous adapter during the assignment, so pointers to the
    // old one dangle afterwards. The argument must not be empty, because the forwarders
    // dereference it unchecked.
    void OverrideAdapter(std::unique_ptr<IEventAdapter> adapter) { _adapter = std::move(adapter); }

    // Like the other forwarders, this passes references straight through. They are guaranteed only
    // for the duration of the call, so an adapter that reports later has to copy what it needs.
    void TrackInitializationData(const std::string& m, float t, float s, float p, float o) {
        _adapter->TrackInitializationData(m, t, s, p, o);
    }
    void SendErrorEvent(const std::string& title, int code, const std::string& msg) {
        _adapter->SendErrorEvent(title, code, msg);
    }
    void TrackABTestData(const sdk::backend::AbTest& test) { _adapter->TrackABTestData(test); }
    void ShopEnter(const std::string& name, const std::string& source) { _adapter->ShopEnter(name, source); }
    void FreePurchase(const sdk::backend::StoreItem& i, const std::string& p) { _adapter->FreePurchase(i, p); }
    void SoftPurchase(const sdk::backend::StoreItem& i, const std::string& p) { _adapter->SoftPurchase(i, p); }
    void AdsPurchase(const sdk::backend::StoreItem& i, const std::string& p) { _adapter->AdsPurchase(i, p); }
    void IAPsPurchase(const sdk::backend::StoreItem& i, const std::string& p, const sdk::StoreProduct* product) {
        _adapter->IAPsPurchase(i, p, product);
    }
    void OfferMissionStarted(const OfferData& o, const OfferTrackingInfo& t, const std::string& s) {
        _adapter->OfferMissionStarted(o, t, s);
    }
    void OfferMissionAbandoned(const OfferData& o, const OfferTrackingInfo& t, const std::string& s) {
        _adapter->OfferMissionAbandoned(o, t, s);
    }
    void OfferMissionCompleted(const OfferData& o, const OfferTrackingInfo& t, const std::string& s,
                               const std::string& tx) {
        _adapter->OfferMissionCompleted(o, t, s, tx);
    }
    void OfferMissionStep(const OfferData& o, const OfferTrackingInfo& t, const std::string& s, const std::string& tx) {
        _adapter->OfferMissionStep(o, t, s, tx);
    }
    void OfferMissionFailed(const OfferData& o, const OfferTrackingInfo& t, const std::string& s) {
        _adapter->OfferMissionFailed(o, t, s);
    }

private:
    // Invariant: not null. The constructor establishes it and OverrideAdapter relies on its caller
    // to keep it.
    std::unique_ptr<IEventAdapter> _adapter;
};

namespace EventExtensions {
/// The English text of the key without tags, lower case, blanks as underscores.
std::string ToEventParameter(const sdk::backend::LocalizedString& text);
// Folds a whole list of items with amounts into one product record, the type SendEconomy expects
// for its spent side.
sdk::Product ToTavoProduct(const std::vector<sdk::backend::ItemWithAmount>& items);
std::string RemoveHtmlTags(const std::string& text);
}  // namespace EventExtensions

}  // namespace game
