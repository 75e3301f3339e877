#pragma once
// The advert mediation SDK as the game's advert layer uses it, with a local
// implementation: test adverts that load and show on later frames, never
// leave the machine, and answer as the `advert` switch says.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "sdk/ad_info.h"

namespace sdk {

/// How the local adverts answer from now on (playtest `advert reward|skip|fail|none`).
enum class AdBehaviour {
    Reward,  ///< shown and watched to the end: a rewarded advert grants its reward
    Skip,    ///< shown and closed at once: no reward
    Fail,    ///< loads, but fails to display
    None,    ///< nothing loads: no advert is ever ready
};
std::string_view AdBehaviourName(AdBehaviour behaviour);
/// "reward", "skip", "fail", "none"; false for anything else.
bool ParseAdBehaviour(std::string_view text, AdBehaviour& out);

/// Draws the test adverts. Without one, adverts run unseen and end as the
/// behaviour says. `finished` must be called exactly once per full-screen
/// advert, with whether it was watched to the end; it may be called later.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void ShowFullScreen(const AdInfo& ad, bool rewarded, std::function<void(bool watched)> finished) = 0;
    virtual void ShowBanner(const AdInfo& ad, engine::Color background) = 0;
    virtual void HideBanner() = 0;
};

/// The local mediation. Every answer comes on a later frame, never inside the
/// call. Around a full-screen advert the application is paused and resumed as
/// on a phone (when an engine App exists); a rewarded advert's reward comes
/// before its hidden event. Main thread only.
class AdMediation : public engine::Object {
public:
    using UnitSignal = engine::Signal<const std::string&, const AdInfo&>;
    using ErrorSignal = engine::Signal<const std::string&, const AdError&>;
    using DisplayErrorSignal = engine::Signal<const std::string&, const AdError&, const AdInfo&>;

    /// The events of one advert format; each carries the advert-unit id.
    struct FormatEvents {
        UnitSignal Loaded;
        ErrorSignal LoadFailed;
        UnitSignal Displayed;
        DisplayErrorSignal DisplayFailed;
        UnitSignal Clicked;
        UnitSignal Hidden;
        UnitSignal RevenuePaid;
        UnitSignal ReceivedReward;  ///< rewarded format only
    };

    static AdMediation& Get();
    /// A fresh mediation (tests): drops loaded adverts, listeners and the presenter.
    static void Reset();

    FormatEvents Rewarded, Interstitial, Banner;
    /// Raised when the behaviour changes, so loaders can try again at once.
    engine::Signal<> AvailabilityChanged;

    void LoadRewardedAd(const std::string& unitId);
    void LoadInterstitial(const std::string& unitId);
    void LoadBanner(const std::string& unitId);
    bool IsLoaded(const std::string& unitId) const { return _loaded.count(unitId) > 0; }
    void ShowRewardedAd(const std::string& unitId, const std::string& placement);
    void ShowInterstitial(const std::string& unitId, const std::string& placement);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    void SetBannerPlacement(const std::string& unitId, const std::string& placement);
    void SetBannerBackgroundColor(const std::string& unitId, engine::Color color);
    bool IsBannerShown() const { return _bannerShown; }
    const std::string& GetBannerPlacement() const { return _bannerPlacement; }
    /// The adaptive banner height in density-independent points for a width
    /// (-1: the full screen width), and the screen's pixels per point.
    float GetAdaptiveBannerHeight(float width = -1) const;
    float GetScreenDensity() const;

    void SetBehaviour(AdBehaviour behaviour);
    AdBehaviour GetBehaviour() const { return _behaviour; }
    void SetPresenter(std::shared_ptr<AdPresenter> presenter) { _presenter = std::move(presenter); }
    /// Whether a full-screen advert is up now.
    bool IsShowing() const { return _showing; }
    /// Full-screen adverts displayed so far.
    int DisplayedCount() const { return _displayed; }
    /// The mediation debugger of the local layer: logs the network, how it
    /// answers, the loaded units and what has been displayed. Debug runs only.
    void ShowMediationDebugger() const;

    static constexpr const char* NetworkName = "Local test adverts";
    static constexpr double TestRevenue = 0.001;

private:
    void Load(FormatEvents& events, const std::string& unitId, const char* format);
    void ShowFullScreen(FormatEvents& events, const std::string& unitId, const std::string& placement,
                        const char* format, bool rewarded);
    void Finish(FormatEvents& events, const AdInfo& info, bool rewarded);
    static AdInfo Info(const std::string& unitId, const char* format, const std::string& placement);

    std::map<std::string, FormatEvents*> _loaded;
    AdBehaviour _behaviour = AdBehaviour::Reward;
    std::shared_ptr<AdPresenter> _presenter;
    bool _showing = false, _bannerShown = false;
    int _displayed = 0;
    std::string _bannerUnit, _bannerPlacement;
    engine::Color _bannerColor{1, 1, 1, 1};
};

}  // namespace sdk
