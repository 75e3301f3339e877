#pragma once
// Offer buttons: a small icon with the offer's countdown that opens the
// offer's popup. A holder names a placement and fills its button slots
// (containers) with that placement's button offers while it is enabled; a
// container loads its button's template by name. An offer that ends or is
// bought leaves its slot at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "liveops/offer_data.h"
#include "liveops/offers/offer_watch.h"
#include "sdk/liveops_backend.h"

namespace game {

class OfferPopupService;
class OfferService;
class TimerView;

/// The button made from the back end's "OfferButton" template: background,
/// icon and a countdown on its own plate (or the look's timer title in its
/// place). A press opens the offer's popup.
class OfferButton : public engine::Node {
public:
    static constexpr engine::Vec2 Size{200, 200};
    OfferButton();
    void Init(OfferPtr offerData, OfferPopupService* popupService);
    /// A pill for a bar of counters: the icon on the left, the countdown or
    /// title beside it, filling the button's slot.
    void UseCompactLayout();
    /// Moves the countdown's plate sideways (inwards, for a button that
    /// tucks behind a screen edge).
    void SetTimerShift(float x);
    const OfferPtr& GetOfferData() const { return _offerData; }
    ui::Button& GetButton() { return _button; }
    TimerView& Timer() { return _timer; }
    ui::Label& TimerTitle() { return _timerTitle; }

    /// Where the button stands, named in the popup request.
    void SetPlacementName(std::string placement) { _placementName = std::move(placement); }

    /// Raised on every press, before the popup is asked for.
    engine::Signal<> PressedCallback;

private:
    void UpdateTimer();
    ui::Image& _background;
    ui::Button& _button;
    ui::Image& _icon;
    ui::Image& _timerBackground;
    TimerView& _timer;
    ui::Label& _timerTitle;
    OfferPtr _offerData;
    const QIV::Offers::OfferButtonUI* _buttonUI = nullptr;
    engine::Ref<engine::Object> _popupOwner;
    OfferPopupService* _popupService = nullptr;
    std::string _placementName;
    bool _compactLayout = false;
};

/// One button slot: shown exactly while it holds an offer.
class OfferButtonContainer : public engine::Node {
public:
    OfferButtonContainer(std::string name, const engine::Layout& layout);
    ~OfferButtonContainer() override;
    void SetOfferData(OfferPtr offerData);
    const OfferPtr& GetOfferData() const { return _offerData; }
    /// The button on show, or null (none yet, or its template failed).
    OfferButton* Button() const;
    void CancelLoad();
    /// Buttons made in this slot from now on take the compact look.
    void SetCompact(bool compact) { _compact = compact; }
    /// The placement whose offers the slot shows (its holder's).
    void SetPlacementName(std::string placement) { _placementName = std::move(placement); }
    /// Buttons made in this slot from now on move their countdown sideways.
    void SetTimerShift(float x) { _timerShift = x; }

    /// Raised when the slot's button is pressed.
    engine::Signal<> ButtonPressedCallback;

private:
    void TryInstantiateButton(OfferPtr offerData);
    void InstantiateButton();
    void DestroyButton();
    OfferPtr _offerData;
    engine::Ref<OfferButton> _offerButton;
    sdk::backend::LoadHandle _asyncLoadHandler;
    int _loadSerial = 0;
    bool _compact = false;
    float _timerShift = 0;
    std::string _placementName;
};

/// Fills its containers, in display order, with the button offers of its
/// placement (all button offers for an empty name) while it is enabled. The
/// containers may stand anywhere on the screen (a side rail's slots).
class OfferButtonHolder : public engine::Node {
public:
    OfferButtonHolder(std::string name, std::string placementName);
    ~OfferButtonHolder() override;
    void AddContainer(OfferButtonContainer& container);
    const std::string& PlacementName() const { return _placementName; }
    void UpdateButtonContainers();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _placementName;
    std::vector<engine::Ref<OfferButtonContainer>> _buttonContainers;
    OfferService* _offerService = nullptr;
    OfferWatch _offerWatch;
};

/// The button view a template names ({"Template": "OfferButton"}), or null.
std::unique_ptr<OfferButton> MakeOfferButtonTemplate(const engine::Json& asset);

}  // namespace game
