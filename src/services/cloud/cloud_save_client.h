#pragma once
// What a feature hands to cloud save: its progress as one text under a fixed
// key, and its share of the small summary that compares two devices.
#include <cstdint>
#include <string>

namespace game {

/// Main level and coins of one copy of the progress. Only the main-level client
/// fills `Level` and only the inventory client `Coin`.
struct CloudSaveSummary {
    int32_t Level = 0;
    int32_t Coin = 0;
    /// A conflict is decided by level alone: true when this one is strictly higher.
    bool IsGreater(const CloudSaveSummary& other) const { return Level > other.Level; }
    /// "Level: {0} | Coin: {1}".
    std::string ToLogMessage() const;
};

/// A feature state that cloud save exports, imports and summarises.
/// `ParseCloudClientData` takes a text made by `GetCloudClientData` (on this or
/// another device), replaces the live state with it and saves it; an empty or
/// unusable text changes nothing. The summary operations write only this
/// client's share, and a cloud text without it leaves the summary as it was.
class ICloudSaveClient {
public:
    virtual ~ICloudSaveClient() = default;
    virtual std::string CloudClientkey() const = 0;
    virtual std::string GetCloudClientData() = 0;
    virtual void ParseCloudClientData(const std::string& data) = 0;
    virtual void UpdateLocalCloudSummary(CloudSaveSummary& summary) {}
    virtual void UpdateServerCloudSummary(CloudSaveSummary& summary, const std::string& data) {}
};

}  // namespace game
