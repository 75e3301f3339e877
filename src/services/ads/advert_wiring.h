#pragma once
// The connections the hub makes between the advert managers, the analytics,
// the watch caps and the cooldown extender when it starts.
#include "engine/object.h"

namespace game {

class AnalyticManager;
class AppOpenAdManager;
class BannerAdManager;
class IntAdManager;
class IntCooldownExtender;
class RVAdManager;
class RVCapManager;

/// What the hub holds of the adverts. Every member outlives `owner` below.
struct AdvertManagers {
    RVAdManager& rewarded;
    IntAdManager& interstitial;
    AppOpenAdManager& appOpen;
    BannerAdManager& banner;
    RVCapManager& caps;
    IntCooldownExtender& extender;
};

/// Subscribes, for as long as `owner` lives: a rewarded video's show stops the
/// interstitial cooldown (the interstitial manager is disabled) and is reported
/// with the show count, its reward is reported and recorded for the caps, its
/// end lets the cooldown run again; an interstitial's show is reported with its
/// count; every revenue report reaches the analytics. Then initialises the
/// extender and the managers in the order rewarded, caps, interstitial, banner,
/// app-open.
void WireAdverts(const engine::Object& owner, AdvertManagers managers, AnalyticManager& analytics);

}  // namespace game
