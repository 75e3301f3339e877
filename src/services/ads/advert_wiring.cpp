/*
 * Connects the advert managers' signals to the analytics, the watch caps and the interstitial
 * cooldown, then initialises everything. Handlers read placement, rewards and counts from the
 * manager that emits, so those must be up to date before it signals.
 */
#include "services/ads/advert_wiring.h"

#include "services/ads/advert_managers.h"
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/rv_cap_manager.h"
#include "services/analytics/analytic_manager.h"

namespace game {

void WireAdverts(const engine::Object& owner, AdvertManagers m, AnalyticManager& analytics) {
    // Manager and analytics are held by references that each handler tests before use; the caps
    // are a plain pointer and rely on outliving the owner.
    engine::Ref<IntAdManager> interstitial = &m.interstitial;
    engine::Ref<AnalyticManager> anl = &analytics;
    RVCapManager* caps = &m.caps;

    m.rewarded.GlobalShowCallback.Connect(owner, [interstitial, anl](RVAdManager& rv) {
        // Disabling pauses the countdown without clearing it: with 80 seconds left here, the end
        // handler lets it resume from 80.
        if (auto* i = interstitial.Get()) i->SetEnabled(false);
        if (auto* a = anl.Get()) {
            a->WatchRV(rv.CurrentPlacement, rv.CurrentAddiData);
            a->TrackRVWatchCount(rv.ShowCount());
        }
    });
    m.rewarded.GlobalReceiveRewardEvent.Connect(owner, [anl, caps](RVAdManager& rv) {
        if (auto* a = anl.Get()) a->ReceiveRVReward(rv.CurrentPlacement, rv.CurrentRewards, rv.CurrentAddiData);
        // Outside the analytics test, so a reward counts towards the caps even when the analytics
        // object is gone.
        caps->AddWatchData(rv.CurrentPlacement);
    });
    m.rewarded.GlobalEndCallback.Connect(owner, [interstitial](RVAdManager&) {
        if (auto* i = interstitial.Get()) i->SetEnabled(true);
    });
    m.interstitial.GlobalShowCallback.Connect(owner, [anl](IntAdManager& in) {
        if (auto* a = anl.Get()) {
            a->WatchInt(in.CurrentPlacement, in.CurrentAddiData);
            a->TrackIntWatchCount(in.ShowCount());
        }
    });
    // One handler serves all four managers; a report without advert information is dropped.
    auto revenue = [anl](const sdk::AdInfo* info) {
        if (auto* a = anl.Get(); a && info) a->TrackMAXAdRevenue(*info);
    };
    m.rewarded.GlobalRevenuePaidCallback.Connect(owner, [revenue](RVAdManager&, const sdk::AdInfo* i) { revenue(i); });
    m.interstitial.GlobalRevenuePaidCallback.Connect(owner,
                                                     [revenue](IntAdManager&, const sdk::AdInfo* i) { revenue(i); });
    m.appOpen.GlobalRevenuePaidCallback.Connect(owner,
                                                [revenue](AppOpenAdManager&, const sdk::AdInfo* i) { revenue(i); });
    m.banner.GlobalRevenuePaidCallback.Connect(owner,
                                               [revenue](BannerAdManager&, const sdk::AdInfo* i) { revenue(i); });

    // Runs after the connections, so a signal raised during initialisation already finds its
    // handlers.
    m.extender.Initialize(&m.interstitial, &m.rewarded, &m.appOpen);
    m.rewarded.Initialize();
    m.caps.Initialize();
    m.interstitial.Initialize();
    m.banner.Initialize();
    m.appOpen.Initialize();
}

}  // namespace game
