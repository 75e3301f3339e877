#pragma once
// Watch caps of rewarded placements: "at most N watches of this placement in
// the last S seconds", over a history of watches kept in the preferences.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "hub/foundation/date_time.h"

namespace game {

/// One cap of the remote tuning.
class WatchCap {
public:
    static constexpr const char* KeyPlacement = "placement";
    static constexpr const char* KeyWatchLimit = "watch_limit";
    static constexpr const char* KeySecondLimit = "second_limit";

    WatchCap() = default;
    WatchCap(std::string placement, int watchLimit, int secondLimit)
        : _placement(std::move(placement)), _watchLimit(watchLimit), _secondLimit(secondLimit) {}
    explicit WatchCap(const engine::Json& json);

    const std::string& Placement() const { return _placement; }
    int WatchLimit() const { return _watchLimit; }
    int SecondLimit() const { return _secondLimit; }
    void SetPlacement(std::string value) { _placement = std::move(value); }
    void SetWatchLimit(int value) { _watchLimit = value; }
    void SetSecondLimit(int value) { _secondLimit = value; }
    engine::Json Serialize() const;

private:
    std::string _placement;
    int _watchLimit = 0, _secondLimit = 0;
};

/// One watched rewarded video: its placement and game-clock epoch second.
class WatchData {
public:
    static constexpr const char* KeyPlacement = "placement";
    static constexpr const char* KeyEpoch = "epoch";

    WatchData() = default;
    WatchData(std::string placement, int64_t epoch) : _placement(std::move(placement)), _epoch(epoch) {}
    explicit WatchData(const engine::Json& json);

    const std::string& Placement() const { return _placement; }
    int64_t Epoch() const { return _epoch; }
    void SetPlacement(std::string value) { _placement = std::move(value); }
    void SetEpoch(int64_t value) { _epoch = value; }
    void SetEpoch(const DateTime& date);
    engine::Json Serialize() const;

private:
    std::string _placement;
    int64_t _epoch = 0;
};

/// Keeps the watch history (preference "RVCap_WatchData", a JSON array in watch
/// order) and the caps of the remote tuning. Watches older than the history
/// duration are dropped whenever one is added; the duration is never shorter
/// than the longest cap, so no watch leaves the history while a cap still
/// counts it. Main thread only.
class RVCapManager {
public:
    static constexpr const char* PrefKeyWatchData = "RVCap_WatchData";
    /// A week: longer than any cap the tuning has used.
    static constexpr int DefaultHistoryMaxDuration = 7 * 24 * 3600;

    explicit RVCapManager(int historyMaxDuration = DefaultHistoryMaxDuration)
        : _historyMaxDuration(historyMaxDuration) {}

    void Initialize() { LoadWatchData(); }
    /// Replaces the caps with a JSON array of {"placement", "watch_limit",
    /// "second_limit"}; text that is not an array gives none, and elements that
    /// are not objects are skipped.
    void SetWatchCapConfigs(const std::string& text);
    /// Records a watch at `date` (the game clock's now when absent), drops
    /// expired watches and saves.
    void AddWatchData(const std::string& placement, std::optional<DateTime> date = std::nullopt);
    bool IsCapReached(const std::string& placement) const;
    /// The first cap of the placement, or null.
    const WatchCap* GetCapConfig(const std::string& placement) const;
    /// Watches of the placement within the last `seconds`.
    int GetWatchDataCount(const std::string& placement, int seconds) const;
    void ClearExpiredWatchData(bool save);
    void SaveWatchData();
    void LoadWatchData();

    /// The seconds a watch stays in the history.
    int HistoryMaxDuration() const;
    const std::vector<WatchData>& WatchHistory() const { return _watchDataList; }
    const std::vector<WatchCap>& Caps() const { return _watchCapConfigs; }

private:
    int _historyMaxDuration;
    std::vector<WatchCap> _watchCapConfigs;
    std::vector<WatchData> _watchDataList;
};

}  // namespace game
