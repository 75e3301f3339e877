#pragma once
// The advert managers over the publisher advert facade and the mediation's
// per-format events. Each knows its advert unit by a platform token equal to
// the facade's unit id of its format, so that the interstitial and the
// app-open manager, which share the interstitial-format events, each act only
// on their own unit.
//
// A facade error (advert module off, unit id missing) never leaves a manager:
// it is logged and the advert counts as not ready, so a show calls its close
// callback at once and returns false.
#include "engine/math.h"
#include "services/ads/advert_managers.h"
#include "services/ads/platform_token.h"

namespace game {

/// The four unit tokens the facade's current settings use.
PlatformToken RewardedUnitToken();
PlatformToken InterstitialUnitToken();
PlatformToken InterOpenUnitToken();
PlatformToken BannerUnitToken();

class MAXAppOpenAdManager : public AppOpenAdManager {
public:
    explicit MAXAppOpenAdManager(PlatformToken adUnit = InterOpenUnitToken());
    void Initialize() override;
    bool Show(const std::string& placement, AdClose closeCallback) override;
    bool IsReady() const override;
    const PlatformToken& AdUnit() const { return _adUnitPlatformToken; }

private:
    PlatformToken _adUnitPlatformToken;
};

class MaxIntAdManager : public IntAdManager {
public:
    explicit MaxIntAdManager(PlatformToken adUnit = InterstitialUnitToken());
    void Initialize() override;
    bool Show(const std::string& placement, AdClose closeCallback, const AddiData& addiData = {}) override;
    bool IsReady() const override;
    const PlatformToken& AdUnit() const { return _adUnitPlatformToken; }

private:
    PlatformToken _adUnitPlatformToken;
};

class MaxRVAdManager : public RVAdManager {
public:
    explicit MaxRVAdManager(PlatformToken adUnit = RewardedUnitToken());
    void Initialize() override;
    bool Show(const std::string& placement, const std::vector<GameItem>& rewards, AdClose rewardCallback,
              AdClose closeCallback, const AddiData& addiData = {}) override;
    bool IsReady() const override;
    const PlatformToken& AdUnit() const { return _adUnitPlatformToken; }

private:
    /// The rewarded format carries one unit: its events keep the placement the
    /// advert reports, or the one given to `Show` when it reports none.
    void TakePlacement(const sdk::AdInfo& info);
    PlatformToken _adUnitPlatformToken;
};

class MaxBannerAdManager : public BannerAdManager {
public:
    explicit MaxBannerAdManager(PlatformToken adUnit = BannerUnitToken(), engine::Color background = {1, 1, 1, 1});
    void Initialize() override;
    bool IsReady() const override;
    void Show(const std::string& placement) override;
    void Hide() override;
    std::string GetAdUnitId() const override;
    float GetBannerCanvasHeight() const override;

private:
    PlatformToken _adUnitPlatformToken;
    engine::Color _backgroundColor;
};

}  // namespace game
