#pragma once
// Whether live-ops offers show as popups at a named moment (a placement), and
// the queue of popups shown one after another inside the scene's popup
// container. Every request's callback runs exactly once: at once when the
// request is refused, else after its last popup closes (also when a popup
// cannot be shown, or the container goes away meanwhile).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "liveops/live_ops_system.h"
#include "liveops/offer_data.h"

namespace game {

class BalancyService;
class OfferService;
class OfferPopupService;

/// A popup on screen, made by the container from its template.
class IOfferPopup {
public:
    virtual ~IOfferPopup() = default;
    virtual void Refresh() = 0;
    virtual bool IsVisible() const = 0;
    /// Removes the popup's view (the service forgets it first).
    virtual void DestroyView() = 0;
    /// True while the popup has only just come up: its buy buttons take no
    /// press then, so a tap meant for what stood there before buys nothing.
    virtual bool HoldsPresses() const { return false; }
    /// Ends with the popup: the service holds it weakly.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    engine::Lifetime _lifetime;
};

/// The scene's host of offer popups and their dimmed background.
class IOfferPopupContainer {
public:
    virtual ~IOfferPopupContainer() = default;
    virtual void ShowBackground() = 0;
    virtual void HideBackground() = 0;
    /// Builds the popup from the loaded template; null when it cannot.
    virtual IOfferPopup* Instantiate(const engine::Json& asset, const OfferPtr& offer, OfferPopupService& service) = 0;
    /// Ends with the container: the service holds it weakly.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    engine::Lifetime _lifetime;
};

class OfferPlacementFrequencyTracker : public engine::Object {
public:
    explicit OfferPlacementFrequencyTracker(BalancyService& balancy);
    void InitPlacements();
    bool IsPlacementExist(const std::string& name) const;
    bool IsPlacementValid(const std::string& name) const;
    int GetImpressionsCount(const std::string& name) const;
    void TrackPlacementImpression(const std::string& name);
    void TrackPlacementDisplay(const std::string& name);
    static std::string GetPrefsKey(const QIV::PopupEventPlacement& placement);

private:
    /// The two kinds of limit, each for a placement the tracker knows.
    bool IsImpressionCountValid(const QIV::PopupEventPlacement& placement) const;
    bool IsInvervalValid(const QIV::PopupEventPlacement& placement) const;
    void IncreaseImpressionsCount(const QIV::PopupEventPlacement& placement);
    double Now() const;
    BalancyService& _balancy;
    std::map<std::string, const QIV::PopupEventPlacement*> _placements;
    std::map<std::string, int> _impressions;
};

class OfferPlacementSessionLimitTracker {
public:
    explicit OfferPlacementSessionLimitTracker(OfferPopupService& service) : _service(service) {}
    std::map<std::string, int> ImpressionsPerSession;
    void TrackImpression(const std::string& name) { ++ImpressionsPerSession[name]; }
    bool IsPlacementValid(const std::string& name) const;

private:
    OfferPopupService& _service;
};

namespace SourceTypes {
inline constexpr const char* POPUP = "popup";
inline constexpr const char* SHOP = "shop";
}  // namespace SourceTypes

class OfferPopupService : public LiveOpsService {
public:
    OfferPopupService(BalancyService& balancy, OfferService& offers);
    void Init();
    void RefreshCurrentPopup();
    bool ShowOffers(const std::string& placement, std::function<void()> onPopupsClosed);
    bool ShowOffer(const OfferPtr& offer, std::function<void()> onPopupClosed);
    bool ShowOfferByUnnyId(const std::string& offerUnnyId, std::function<void()> onPopupClosed);
    bool ShowEventByUnnyId(const std::string& eventUnnyId, std::function<void()> onPopupClosed);
    void CloseAllOffers();
    /// Popups call it to close themselves.
    void DestroyCurrentPopup();
    bool IsOfferPopupAvailable() const;
    int GetMaxPopupsAmount(const std::string& placement) const;

    /// Registers the scene's container, held weakly: one that dies without
    /// telling the service is simply gone.
    void SetOfferPopupContainer(IOfferPopupContainer* container) { _container.Reset(container); }
    /// A dying container clears the registration only while it still holds it,
    /// and ends a sequence it was hosting.
    void ContainerDestroyed(IOfferPopupContainer* container);
    IOfferPopupContainer* OfferPopupContainer() const { return _container.Get(); }
    const std::map<std::string, const QIV::PopupEventPlacement*>& PopupPlacements() const { return _placements; }
    IOfferPopup* CurrentPopup() const { return _current.Get(); }
    bool IsPopupVisible() const { return _current && _current->IsVisible(); }
    bool IsBusy() const { return _current || _loading; }

private:
    void SetupOffersSequence(const std::vector<OfferPtr>& ordered, int maxPopups);
    void ShowOfferPopup(const OfferPtr& offer);
    void ShowNextInSequence();
    void FinishPopupSequence();
    BalancyService& _balancy;
    OfferService& _offers;
    std::map<std::string, const QIV::PopupEventPlacement*> _placements;
    OfferPlacementFrequencyTracker _frequency;
    OfferPlacementSessionLimitTracker _sessionLimit;
    std::vector<OfferPtr> _sequence;
    std::function<void()> _onPopupsClosed;
    engine::WeakRef<IOfferPopupContainer> _container;
    engine::WeakRef<IOfferPopup> _current;
    bool _loading = false;
    int _loadSerial = 0;
};

}  // namespace game
