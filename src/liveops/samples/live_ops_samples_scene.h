#pragma once
// The live-ops samples of a debug run: a scene that shows the back end's
// clock and the ad-free state, moves the clock on, resets the live-ops
// profile, and shows the offers of any popup placement on demand, so that a
// developer sees an offer's popup without playing to its moment.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"

namespace game {

class OfferPopupService;
class OfferService;

/// The scene's name; it exists in debug runs only.
inline constexpr const char* SceneNameLiveOpsSamples = "LiveOpsSamples";

/// Registers the samples scene in a debug run; does nothing in a release run.
void RegisterLiveOpsSamplesScene();

/// Shows the offers of one popup placement. Live exactly while there are
/// popup offers, looked at when shown and at every change of the offers.
class ShowOffersButton : public engine::Node {
public:
    ShowOffersButton(std::string placementName, const engine::Layout& layout);
    ui::Button& GetButton() { return _button; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    std::string _placementName;
    ui::Button& _button;
    OfferService* _offerService = nullptr;
    engine::Connection _offersUpdated;
};

/// The back end's clock ("short date, a blank, long time"), the ad-free
/// state ("Is Active: {0}; Time Left: {1}"), the player's id and running
/// experiments, and the buttons that move the clock or reset the profile.
class DemoDebugPage : public engine::Node {
public:
    DemoDebugPage(std::string name, const engine::Layout& layout);
    void Update(float dt) override;
    void OnEnable() override;

private:
    void ShowProfile();
    ui::Label& _currentDate;
    ui::Label& _temporaryNoAdsText;
    ui::Label& _userId;
    ui::Label& _experimentsText;
};

}  // namespace game
