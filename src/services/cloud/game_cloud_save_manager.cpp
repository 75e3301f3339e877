/*
 * Moves texts between the registered clients and the platform's cloud store. Saving asks a client
 * for its text and writes it under the client's key; loading reads that entry and hands it to the
 * same client, which decides what to do with it. The store is fetched anew for each access and
 * tested for null. The summary calls pass one record through the clients, so that two copies of
 * the progress can be compared.
 */
#include "services/cloud/game_cloud_save_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "hub/foundation/string_extension.h"
#include "sdk/cloud_store.h"

namespace game {

std::string CloudSaveSummary::ToLogMessage() const {
    return StringExtension::FormatArgs("Level: {0} | Coin: {1}", Level, Coin);
}

// Duplicates are found by address, not by key: two clients sharing a key would both stay, and
// GetClient would return the one registered first.
void GameCloudSaveManager::AddClient(ICloudSaveClient& client) {
    if (std::find(_clients.begin(), _clients.end(), &client) == _clients.end()) _clients.push_back(&client);
}

bool GameCloudSaveManager::RemoveClient(ICloudSaveClient& client) {
    auto it = std::find(_clients.begin(), _clients.end(), &client);
    if (it == _clients.end()) return false;
    _clients.erase(it);
    return true;
}

ICloudSaveClient* GameCloudSaveManager::GetClient(const std::string& key) const {
    for (auto* c : _clients)
        if (c->CloudClientkey() == key) return c;
    return nullptr;
}

bool GameCloudSaveManager::IsICloudAvailable() const { return sdk::cloud::Get() != nullptr; }

void GameCloudSaveManager::Save(const std::string& key) { Save(GetClient(key)); }

// Null does nothing, which is also how a save by an unknown key ends.
void GameCloudSaveManager::Save(ICloudSaveClient* client) {
    if (client) SetCloudString(client->CloudClientkey(), client->GetCloudClientData());
}

void GameCloudSaveManager::SetCloudString(const std::string& key, const std::string& value) {
    if (auto* store = sdk::cloud::Get()) store->SetString(key, value);
}

// The two lists are matched by position, so a key and its value must be added in the same pass.
void GameCloudSaveManager::SaveAll() {
    std::vector<std::string> keys, values;
    for (auto* c : _clients) {
        keys.push_back(c->CloudClientkey());
        values.push_back(c->GetCloudClientData());
    }
    BatchSetCloudStrings(keys, values);
}

void GameCloudSaveManager::BatchSetCloudStrings(const std::vector<std::string>& keys,
                                                const std::vector<std::string>& values) {
    if (keys.empty()) return;
    if (auto* store = sdk::cloud::Get()) store->BatchSetStrings(keys, values);
}

// Empties the cloud side only; the clients' live state is not touched. A later load hands them an
// empty text, which by their contract changes nothing.
void GameCloudSaveManager::SetAllEmpty() {
    std::vector<std::string> keys;
    for (auto* c : _clients) keys.push_back(c->CloudClientkey());
    BatchSetCloudStrings(keys, std::vector<std::string>(keys.size()));
}

bool GameCloudSaveManager::ForceSync() {
    auto* store = sdk::cloud::Get();
    return store && store->Synchronize();
}

void GameCloudSaveManager::Load(const std::string& key) { Load(GetClient(key)); }

// Without a store the client is given an empty text as well, so its progress stays as it is.
void GameCloudSaveManager::Load(ICloudSaveClient* client) {
    if (client) client->ParseCloudClientData(GetCloudString(client->CloudClientkey()));
}

std::string GameCloudSaveManager::GetCloudString(const std::string& key) const {
    auto* store = sdk::cloud::Get();
    return store ? store->GetString(key) : std::string();
}

void GameCloudSaveManager::LoadAll() {
    // A copy: a client may register or leave while it loads.
    auto clients = _clients;
    for (auto* c : clients) Load(c);
}

void GameCloudSaveManager::LogAllLocal() {
    for (auto* c : _clients) {
        std::string data = c->GetCloudClientData();
        engine::log::Info(c->CloudClientkey() + ": " + (data.empty() ? "-" : data));
    }
}

void GameCloudSaveManager::LogAllServer() {
    for (auto* c : _clients) {
        std::string data = GetCloudString(c->CloudClientkey());
        engine::log::Info(c->CloudClientkey() + ": " + (data.empty() ? "-" : data));
    }
}

CloudSaveSummary GameCloudSaveManager::GetLocalCloudSaveSummary() {
    CloudSaveSummary summary;
    for (auto* c : _clients) c->UpdateLocalCloudSummary(summary);
    return summary;
}

// Without a store the clients add nothing, so the result stays at level 0 and coin 0, which
// IsGreater never ranks above a local level of 0 or more.
CloudSaveSummary GameCloudSaveManager::GetServerCloudSaveSummary() {
    CloudSaveSummary summary;
    for (auto* c : _clients) c->UpdateServerCloudSummary(summary, GetCloudString(c->CloudClientkey()));
    return summary;
}

}  // namespace game
