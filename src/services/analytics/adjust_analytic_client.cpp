/*
 * Turns completed levels and advert counts into Adjust token events, and advert impressions into
 * revenue reports. A token event passes through SendOrQueueEvent, which sends it at once when the
 * publisher core is up and otherwise appends it to a queue. Initialize arranges for that queue to
 * be sent once the core has started. Revenue reports bypass the queue.
 */
#include "services/analytics/adjust_analytic_client.h"

#include "hub/foundation/string_extension.h"
#include "sdk/tavo_core.h"

namespace game {

AdjustAnalyticClient::AdjustAnalyticClient(Tokens tokens)
    : _levelCompleteToken(std::move(tokens.levelComplete)),
      _counterLevelCompleteTokens(std::move(tokens.counterLevelComplete)),
      _counterWatchIntTokens(std::move(tokens.counterWatchInt)),
      _counterWatchRewardedTokens(std::move(tokens.counterWatchRewarded)) {}

AdjustAnalyticClient::Tokens AdjustAnalyticClient::DefaultTokens() {
    // Index 0 is a placeholder: entry n belongs to count n. Counts without a
    // campaign keep an empty token and send nothing.
    Tokens t;
    t.levelComplete = {"lc0a1b", "lc0a1i"};
    // A list indexed by count needs one entry more than its highest count: 51 entries make 50 the
    // last valid index. A higher count added to the loop needs a larger size here first.
    t.counterLevelComplete.resize(51);
    for (int level : {1, 3, 5, 10, 20, 30, 50})
        t.counterLevelComplete[level] = {"lv" + std::to_string(level) + "a", "lv" + std::to_string(level) + "i"};
    t.counterWatchInt.resize(31);
    for (int count : {5, 10, 20, 30})
        t.counterWatchInt[count] = {"in" + std::to_string(count) + "a", "in" + std::to_string(count) + "i"};
    t.counterWatchRewarded.resize(21);
    for (int count : {3, 5, 10, 20})
        t.counterWatchRewarded[count] = {"rv" + std::to_string(count) + "a", "rv" + std::to_string(count) + "i"};
    return t;
}

void AdjustAnalyticClient::Initialize() {
    // Calling Initialize more than once does not repeat events, since a flush empties the queue
    // and a later one finds only what was added since.
    WaitForInitializedThen([this] { SendQueuedEvents(); });
}

bool AdjustAnalyticClient::IsInitialized() const { return sdk::TavoCore::IsInitialized(); }

void AdjustAnalyticClient::LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                                         const std::vector<GameItem>& rewards, std::optional<int> score,
                                         const AddiData& addiData) {
    if (mode != GameplayMode::Main) return;
    // An event without a token would reach nobody's campaign: it is not sent.
    if (auto token = _levelCompleteToken.GetToken(); !token.empty()) SendOrQueueEvent(sdk::AdjustEvent(token));
    // One completion can send two events, the general one above and one for the level number.
    // Level 10 has its own token; level 4 is inside the list but has an empty token, so only the
    // general event goes out.
    SendOrQueueCounterEvent(_counterLevelCompleteTokens, StringExtension::ParseInt(levelName));
}

void AdjustAnalyticClient::TrackIntWatchCount(int watchCount, const AddiData& addiData) {
    SendOrQueueCounterEvent(_counterWatchIntTokens, watchCount);
}

void AdjustAnalyticClient::TrackRVWatchCount(int watchCount, const AddiData& addiData) {
    SendOrQueueCounterEvent(_counterWatchRewardedTokens, watchCount);
}

void AdjustAnalyticClient::TrackMAXAdRevenue(const sdk::AdInfo& adInfo, const AddiData& addiData) {
    sdk::AdjustAdRevenue revenue("applovin_max_sdk");
    revenue.SetRevenue(adInfo.Revenue, "USD");
    revenue.network = adInfo.NetworkName;
    revenue.adUnit = adInfo.AdUnitIdentifier;
    revenue.placement = adInfo.Placement;
    sdk::adjust::Get().TrackAdRevenue(revenue);
}

void AdjustAnalyticClient::SendOrQueueEvent(const sdk::AdjustEvent& event) {
    if (IsInitialized())
        sdk::adjust::Get().TrackEvent(event);
    else
        _queuedEvents.push_back(event);
}

void AdjustAnalyticClient::SendOrQueueCounterEvent(const std::vector<PlatformToken>& counterTokens, int counter) {
    // Keeps the index below in range and shuts out index 0. With 51 entries, 50 passes and 51 is
    // dropped; an empty list, as in default-made Tokens, drops every counter.
    if (counter < 1 || counter >= static_cast<int>(counterTokens.size())) return;
    std::string token = counterTokens[counter].GetToken();
    if (token.empty()) return;
    SendOrQueueEvent(sdk::AdjustEvent(token));
}

void AdjustAnalyticClient::SendQueuedEvents() {
    // Sends the oldest event first and takes each one off the queue before tracking it. There is
    // no check here that the core has started, so the caller must make sure of it.
    while (!_queuedEvents.empty()) {
        sdk::AdjustEvent event = _queuedEvents.front();
        _queuedEvents.pop_front();
        sdk::adjust::Get().TrackEvent(event);
    }
}

void AdjustAnalyticClient::SendEvent(const sdk::AdjustEvent& event) { sdk::adjust::Get().TrackEvent(event); }

}  // namespace game
