#pragma once
// The registry of cloud-save clients and the way to the cloud store.
#include <string>
#include <vector>

#include "services/cloud/cloud_save_client.h"

namespace game {

/// Holds the clients in registration order (each once) and moves their texts
/// to and from the platform's cloud store. Without a store, as on Android,
/// writes do nothing, reads give "", and `ForceSync` and `IsICloudAvailable`
/// are false. The clients are not owned: each stays registered until removed
/// and must outlive its registration. Lives with the hub. Main thread only.
class GameCloudSaveManager {
public:
    void AddClient(ICloudSaveClient& client);
    bool RemoveClient(ICloudSaveClient& client);
    /// The first client with that key, or null.
    ICloudSaveClient* GetClient(const std::string& key) const;
    const std::vector<ICloudSaveClient*>& Clients() const { return _clients; }

    bool IsICloudAvailable() const;
    void Save(const std::string& key);
    void Save(ICloudSaveClient* client);
    void SetCloudString(const std::string& key, const std::string& value);
    /// Every client's text, in one store operation.
    void SaveAll();
    void BatchSetCloudStrings(const std::vector<std::string>& keys, const std::vector<std::string>& values);
    /// Every client's entry emptied, in one store operation.
    void SetAllEmpty();
    bool ForceSync();
    void Load(const std::string& key);
    void Load(ICloudSaveClient* client);
    std::string GetCloudString(const std::string& key) const;
    /// Every client, in order, reads its own entry.
    void LoadAll();
    void LogAllLocal();
    void LogAllServer();
    CloudSaveSummary GetLocalCloudSaveSummary();
    CloudSaveSummary GetServerCloudSaveSummary();

private:
    std::vector<ICloudSaveClient*> _clients;
};

}  // namespace game
