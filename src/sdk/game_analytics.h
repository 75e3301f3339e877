#pragma once
// The GameAnalytics SDK as the game uses it, and a local implementation that
// records every call in analytics/gameanalytics.jsonl.
#include <memory>
#include <optional>
#include <string>

namespace sdk {

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAAdAction { Show, RewardReceived };
enum class GAAdType { Interstitial, RewardedVideo };

/// What the GameAnalytics client needs of its SDK. Main thread only.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    /// Asks the SDK to start; `IsStartRequested` is true from then on.
    virtual void Initialize() = 0;
    virtual bool IsStartRequested() const = 0;
    /// `score` is sent with complete and fail only.
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression1,
                                     const std::string& progression2, std::optional<int> score = {}) = 0;
    virtual void NewDesignEvent(const std::string& eventId, std::optional<float> value = {}) = 0;
    virtual void NewAdEvent(GAAdAction action, GAAdType type, const std::string& adSdkName,
                            const std::string& placement) = 0;
};

namespace gameanalytics {
GameAnalytics& Get();
void Set(std::unique_ptr<GameAnalytics> sdk);
std::unique_ptr<GameAnalytics> MakeLocal();
}  // namespace gameanalytics

}  // namespace sdk
