#pragma once
// The platform's cloud key-value store of strings. Android has none, and
// neither has this build by default: `sdk::cloud::Get()` is null and the game
// behaves as on Android. An in-memory store stands in for a platform that has
// one (tests, and a future port); it keeps its cloud copy in memory only.
#include <memory>
#include <string>
#include <vector>

namespace sdk {

class CloudStore {
public:
    virtual ~CloudStore() = default;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Writes the pairs in one operation; the two lists have the same length.
    virtual void BatchSetStrings(const std::vector<std::string>& keys, const std::vector<std::string>& values) = 0;
    /// The stored text, "" when none.
    virtual std::string GetString(const std::string& key) const = 0;
    /// Exchanges with the cloud now; whether it could.
    virtual bool Synchronize() = 0;
};

/// A store whose device copy and cloud copy both live in memory. Writes go to
/// the device copy and reach the cloud copy on `Synchronize`, which also takes
/// in what another device (`SetCloudValue`) put there; it fails while offline.
class InMemoryCloudStore : public CloudStore {
public:
    void SetString(const std::string& key, const std::string& value) override;
    void BatchSetStrings(const std::vector<std::string>& keys, const std::vector<std::string>& values) override;
    std::string GetString(const std::string& key) const override;
    bool Synchronize() override;

    /// What another device wrote to the cloud (seen after the next sync).
    void SetCloudValue(const std::string& key, const std::string& value);
    std::string GetCloudValue(const std::string& key) const;
    int SyncCount() const { return _syncs; }

private:
    struct Entry {
        std::string key, value;
    };
    static std::string* Find(std::vector<Entry>& list, const std::string& key);
    static const std::string* Find(const std::vector<Entry>& list, const std::string& key);
    std::vector<Entry> _device, _cloud, _pending;
    int _syncs = 0;
};

namespace cloud {
/// The installed store, or null (no cloud on this platform).
CloudStore* Get();
void Set(std::unique_ptr<CloudStore> store);
}  // namespace cloud

}  // namespace sdk
