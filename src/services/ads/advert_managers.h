#pragma once
// The four advert managers between the game and the advert layer: rewarded
// videos, interstitials, the app-open (resume) advert and the banner. The
// bases keep what the game reads (placement, show counters, pause flags,
// banner visibility); the mediation subclasses in max_advert_managers.h talk
// to the publisher advert facade. Caps and cooldowns: rv_cap_manager.h and
// int_cooldown_extender.h.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "hub/foundation/game_item.h"
#include "sdk/ad_info.h"
#include "services/ads/app_open_pause_ignorer.h"
#include "services/analytics/analytic_types.h"

namespace game {

/// The revenue callbacks pass the mediation's advert information, or null when
/// what arrived was something else.
using AdClose = std::function<void()>;

/// The resume advert. Base: never ready; `Show` only records the placement.
class AppOpenAdManager : public engine::Object, public IAppOpenPauseIgnorer {
public:
    engine::Signal<AppOpenAdManager&> GlobalLoadCallback, GlobalLoadFailCallback, GlobalShowCallback,
        GlobalShowFailCallback, GlobalEndCallback, GlobalClickCallback;
    engine::Signal<AppOpenAdManager&, const sdk::AdInfo*> GlobalRevenuePaidCallback;
    std::string CurrentPlacement;

    bool IsAppOpenPausing() const override { return _isAppOpenPausing; }
    void SetIsAppOpenPausing(bool value) override { _isAppOpenPausing = value; }
    virtual void Initialize() {}
    virtual void Load() {}
    virtual bool Show(const std::string& placement, AdClose closeCallback);
    virtual bool IsReady() const { return false; }

    /// The shortest stay in the background after which the resume advert may show.
    float MinPauseDuration() const { return _minPauseDuration; }
    void SetMinPauseDuration(float seconds) { _minPauseDuration = seconds; }

private:
    float _minPauseDuration = 90;
    bool _isAppOpenPausing = false;
};

/// The banner strip. Base: never ready; show and hide only track `IsShow`.
class BannerAdManager : public engine::Object {
public:
    engine::Signal<BannerAdManager&> GlobalLoadCallback, GlobalLoadFailCallback, GlobalShowCallback;
    engine::Signal<BannerAdManager&, const sdk::AdInfo*> GlobalRevenuePaidCallback;
    std::string CurrentPlacement;
    engine::Signal<bool> IsShowChangedCallback;
    bool IsShow() const { return _isShow; }

    virtual void Initialize() {}
    virtual bool IsReady() const { return false; }
    virtual void Show(const std::string& placement);
    virtual void Hide();
    virtual std::string GetAdUnitId() const { return {}; }
    /// The shown banner's height in pixels of the 1080 x 1920 reference canvas.
    virtual float GetBannerCanvasHeight() const { return 0; }
    void SetIsShow(bool value);
    /// Screen pixels to reference-canvas pixels.
    static float GetHeightInCanvas(float heightInScreenPixels);

private:
    bool _isShow = false;
};

/// Interstitials, with the cooldown that blocks the next one for a while after
/// one closes and the show counter kept across runs. A node so that its
/// cooldown counts down each frame while it is enabled: the hub disables it
/// while a rewarded video shows.
class IntAdManager : public engine::Node, public IAppOpenPauseIgnorer {
public:
    IntAdManager();
    engine::Signal<IntAdManager&> GlobalLoadCallback, GlobalLoadFailCallback, GlobalShowCallback,
        GlobalShowFailCallback, GlobalEndCallback, GlobalClickCallback;
    engine::Signal<IntAdManager&, const sdk::AdInfo*> GlobalRevenuePaidCallback;
    std::string CurrentPlacement;
    AddiData CurrentAddiData;

    static constexpr const char* PrefKeyShowCount = "IntAdManager_ShowCount";

    bool IsAppOpenPausing() const override { return _isAppOpenPausing; }
    void SetIsAppOpenPausing(bool value) override { _isAppOpenPausing = value; }
    void Update(float dt) override;
    /// Reads the show counter.
    virtual void Initialize();
    virtual void Load() {}
    virtual bool Show(const std::string& placement, AdClose closeCallback, const AddiData& addiData = {});
    virtual bool IsReady() const { return false; }
    /// A cooldown is running (more than a thousandth of a second left).
    virtual bool IsCooldown() const { return _cooldownTick > 0.001f; }

    float CooldownInterval() const { return _cooldownInterval; }
    void SetCooldownInterval(float seconds) { _cooldownInterval = seconds; }
    float CooldownTick() const { return _cooldownTick; }
    void ResetCooldown() { _cooldownTick = _cooldownInterval; }
    /// Lengthens (or, with a negative value, shortens) the running cooldown,
    /// never beyond the interval.
    void AddCooldown(float seconds);
    int ShowCount() const { return _showCount; }
    int AddWatchCounter(int value);
    int SetWatchCounter(int value);

protected:
    float _cooldownInterval = 120;
    float _cooldownTick = 0;
    int _showCount = 0;

private:
    bool _isAppOpenPausing = false;
};

/// Rewarded videos, with the show counter kept across runs.
class RVAdManager : public engine::Object, public IAppOpenPauseIgnorer {
public:
    engine::Signal<RVAdManager&> GlobalLoadCallback, GlobalLoadFailCallback, GlobalShowCallback, GlobalShowFailCallback,
        GlobalEndCallback, GlobalClickCallback, GlobalReceiveRewardEvent;
    engine::Signal<RVAdManager&, const sdk::AdInfo*> GlobalRevenuePaidCallback;
    std::string CurrentPlacement;
    std::vector<GameItem> CurrentRewards;
    AddiData CurrentAddiData;

    static constexpr const char* PrefKeyShowCount = "RVAdManager_ShowCount";

    bool IsAppOpenPausing() const override { return _isAppOpenPausing; }
    void SetIsAppOpenPausing(bool value) override { _isAppOpenPausing = value; }
    virtual void Initialize();
    virtual void Load() {}
    /// `rewardCallback` runs only when the reward is earned, before `closeCallback`.
    virtual bool Show(const std::string& placement, const std::vector<GameItem>& rewards, AdClose rewardCallback,
                      AdClose closeCallback, const AddiData& addiData = {});
    virtual bool IsReady() const { return false; }

    int ShowCount() const { return _showCount; }
    int AddWatchCounter(int value);
    int SetWatchCounter(int value);

protected:
    int _showCount = 0;

private:
    bool _isAppOpenPausing = false;
};

}  // namespace game
