#pragma once
// The Adjust attribution client.
#include <deque>
#include <string>
#include <vector>

#include "sdk/adjust.h"
#include "services/ads/platform_token.h"
#include "services/analytics/base_analytic_client.h"

namespace game {

/// Sends attribution events identified by event tokens: one per completed main
/// level, one per reached level number, interstitial count and rewarded count
/// that has a token, and the revenue of every advert impression. Token events
/// wait in a queue until the publisher core has started; revenue goes at once.
/// An empty token sends nothing. Index 0 of each counter list is never read:
/// the entry at index n belongs to count n.
class AdjustAnalyticClient : public BaseAnalyticClient {
public:
    struct Tokens {
        PlatformToken levelComplete;
        std::vector<PlatformToken> counterLevelComplete, counterWatchInt, counterWatchRewarded;
    };
    explicit AdjustAnalyticClient(Tokens tokens = {});
    /// The game's attribution tokens.
    static Tokens DefaultTokens();

    void Initialize() override;
    bool IsInitialized() const override;
    void LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                       const std::vector<GameItem>& rewards, std::optional<int> score,
                       const AddiData& addiData) override;
    CASEBOOK_ATTRIBUTION_EVENTS(CASEBOOK_OVERRIDE_EVENT)

    void SendOrQueueEvent(const sdk::AdjustEvent& event);
    void SendOrQueueCounterEvent(const std::vector<PlatformToken>& counterTokens, int counter);
    void SendQueuedEvents();
    void SendEvent(const sdk::AdjustEvent& event);
    int QueuedCount() const { return static_cast<int>(_queuedEvents.size()); }

private:
    PlatformToken _levelCompleteToken;
    std::vector<PlatformToken> _counterLevelCompleteTokens;
    std::vector<PlatformToken> _counterWatchIntTokens;
    std::vector<PlatformToken> _counterWatchRewardedTokens;
    std::deque<sdk::AdjustEvent> _queuedEvents;
};

}  // namespace game
