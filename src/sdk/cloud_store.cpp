/*
 * Keeps strings in three lists: the device copy, the cloud copy and the writes not yet sent up. A
 * write lands in the device copy and the pending list at once; a sync moves pending into the
 * cloud, then copies the whole cloud down onto the device. A global slot holds the store in use,
 * and an app reset empties it.
 */
#include "sdk/cloud_store.h"

#include "engine/app.h"
#include "engine/global_slot.h"
#include "sdk/network.h"

namespace sdk {

namespace {
constexpr auto Slot = engine::GlobalSlot<CloudStore>;
}  // namespace

std::string* InMemoryCloudStore::Find(std::vector<Entry>& list, const std::string& key) {
    for (auto& e : list)
        if (e.key == key) return &e.value;
    return nullptr;
}

const std::string* InMemoryCloudStore::Find(const std::vector<Entry>& list, const std::string& key) {
    for (auto& e : list)
        if (e.key == key) return &e.value;
    return nullptr;
}

void InMemoryCloudStore::SetString(const std::string& key, const std::string& value) {
    if (auto* v = Find(_device, key))
        *v = value;
    else
        _device.push_back({key, value});
    // Pending keeps one entry per key: writing 1 and then 2 before a sync sends up only the 2.
    if (auto* v = Find(_pending, key))
        *v = value;
    else
        _pending.push_back({key, value});
}

void InMemoryCloudStore::BatchSetStrings(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    // Stops at the shorter list: three keys with two values write two pairs.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) SetString(keys[i], values[i]);
}

std::string InMemoryCloudStore::GetString(const std::string& key) const {
    auto* v = Find(_device, key);
    return v ? *v : std::string();
}

bool InMemoryCloudStore::Synchronize() {
    // Offline, the pending writes stay queued for the next attempt and the sync count does not
    // move.
    if (!network::IsOnline()) return false;
    ++_syncs;
    // Our writes go up, then the cloud's copy comes down.
    for (auto& e : _pending) {
        // Pushing before pulling lets an unsent local write win: device 2 against cloud 5 ends as
        // 2 on both sides. Without a pending write for the key, the 5 comes down instead.
        if (auto* v = Find(_cloud, e.key))
            *v = e.value;
        else
            _cloud.push_back(e);
    }
    _pending.clear();
    for (auto& e : _cloud) {
        if (auto* v = Find(_device, e.key))
            *v = e.value;
        else
            _device.push_back(e);
    }
    return true;
}

void InMemoryCloudStore::SetCloudValue(const std::string& key, const std::string& value) {
    if (auto* v = Find(_cloud, key))
        *v = value;
    else
        _cloud.push_back({key, value});
}

std::string InMemoryCloudStore::GetCloudValue(const std::string& key) const {
    auto* v = Find(_cloud, key);
    return v ? *v : std::string();
}

CloudStore* cloud::Get() { return Slot().get(); }
void cloud::Set(std::unique_ptr<CloudStore> store) { Slot() = std::move(store); }

namespace {
// No cloud store again, as on Android.
void ResetCloud() { Slot().reset(); }
const engine::app::ResetHook resetCloud(&ResetCloud);
}  // namespace

}  // namespace sdk
