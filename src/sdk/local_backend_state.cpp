// The player's side of the local back end, kept in its own state file: the
// user, the serials, running offers and groups, and their resets.
#include "sdk/local_liveops_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/random.h"
#include "sdk/state_file.h"

namespace sdk::backend {

namespace {

constexpr int64_t MaxSerial = int64_t{1} << 53;  // far beyond any real count, and still able to count up

// Serves sets and vectors alike: from a set the strings come out sorted and without repeats, from
// a vector they keep their order.
template <class Strings>
engine::Json StringArray(const Strings& strings) {
    engine::Json a = engine::Json::Array();
    for (auto& text : strings) a.Push(text);
    return a;
}

// The fields an offer's and a group's activation share, in their file order.
engine::Json ActivationJson(const std::string& instanceId, const char* idKey, const std::string& id,
                            const std::string& eventId, int64_t start, int64_t end) {
    // The two kinds differ here only in idKey, "OfferId" or "GroupId"; the caller chains its own
    // last field on. LoadState reads these same key names back, so a key renamed here must be
    // renamed there too.
    engine::Json j = engine::Json::Object();
    j.Set("InstanceId", instanceId);
    j.Set(idKey, id);
    j.Set("EventId", eventId);
    j.Set("StartTime", static_cast<long long>(start));
    j.Set("EndTime", static_cast<long long>(end));
    return j;
}
}  // namespace

// Fills the containers without emptying them first, so it has to start from an empty state: a
// second run would list each stored offer and group twice. Init guards it with _initialized for
// that reason.
void LocalLiveOpsBackend::LoadState() {
    engine::Json root;
    if (!ReadStateFile(FileName, "Live-ops", root)) {
        // With no state read, only the user id is made; level, serial and containers keep what
        // they have. The id is padded to 16 hex digits, so 255 gives 00000000000000ff, and
        // NextInstanceId has its eight leading characters to take.
        _userId = fmt::format("{:016x}", engine::random::Get().Next());
        return;
    }
    // Members of another kind than written are read as empty: say which.
    std::string wrong;
    auto expect = [&](const char* key, bool (engine::Json::*is)() const) {
        // A missing member is null and passes without a word; only one that is present with the
        // wrong kind is named. A text under "level" and an array under "slots" give "level,
        // slots". The check covers the top-level members, not what lies inside them, and loading
        // goes on after it.
        engine::Json value = root[key];
        if (!value.IsNull() && !(value.*is)()) wrong += (wrong.empty() ? "" : ", ") + std::string(key);
    };
    expect("userId", &engine::Json::IsString);
    for (const char* key : {"level", "serial"}) expect(key, &engine::Json::IsNumber);
    for (const char* key : {"profiles", "watchedAds", "purchases", "endedAt", "slots"})
        expect(key, &engine::Json::IsObject);
    for (const char* key : {"boughtOut", "events", "offers", "groups"}) expect(key, &engine::Json::IsArray);
    if (!wrong.empty())
        engine::log::Error(
            fmt::format("Live-ops: {} holds values of the wrong kind ({}); they start empty", FileName, wrong));
    _userId = root["userId"].AsString();
    // An empty id is replaced by a fresh one, which reaches the file with the next successful
    // Save.
    if (_userId.empty()) _userId = fmt::format("{:016x}", engine::random::Get().Next());
    // A negative level is raised to 0, the level of a fresh profile.
    _level = std::max(root["level"].AsInt(0), 0);
    _serial = root["serial"].AsInt64();
    // Instance ids count up from the serial: one that cannot count up is broken.
    if (_serial < 0 || _serial > MaxSerial) {
        engine::log::Error(fmt::format("Live-ops: {} holds a serial out of range ({})", FileName, _serial));
        // A serial of -5 becomes 0, so the next instance id ends in "-1". One above the limit is
        // held at 2^53, which leaves int64_t ample room for further increments.
        _serial = std::clamp<int64_t>(_serial, 0, MaxSerial);
    }
    // Each profile gets a cloned tree of its own, held apart from the file's root, because its
    // users go on changing it through Data().
    root["profiles"].ForEach([&](const std::string& name, const engine::Json& data) {
        auto profile = std::make_unique<StoredProfile>(name);
        profile->Data() = data.Clone();
        _profiles[name] = std::move(profile);
    });
    auto readCounts = [](const engine::Json& j, std::map<std::string, int>& out) {
        j.ForEach([&](const std::string& k, const engine::Json& v) { out[k] = v.AsInt(); });
    };
    readCounts(root["watchedAds"], _watchedAds);
    readCounts(root["purchases"], _purchases);
    root["endedAt"].ForEach([&](const std::string& k, const engine::Json& v) { _endedAt[k] = v.AsInt64(); });
    for (size_t i = 0; i < root["boughtOut"].Size(); ++i) _boughtOut.insert(root["boughtOut"][i].AsString());
    root["slots"].ForEach([&](const std::string& k, const engine::Json& v) {
        // Start and Count fill SlotCycle by position, so this order must follow the order of the
        // fields in the struct.
        _slotCycles[k] = {v["Start"].AsInt64(), v["Count"].AsInt()};
    });
    for (size_t i = 0; i < root["events"].Size(); ++i) _runningEvents.insert(root["events"][i].AsString());
    engine::Json offers = root["offers"];
    for (size_t i = 0; i < offers.Size(); ++i) {
        engine::Json o = offers[i];
        // Filled by position as well: the order here is that of OfferInfo's fields, whatever the
        // order of the keys in the file.
        _offers.push_back({o["InstanceId"].AsString(), o["OfferId"].AsString(), o["EventId"].AsString(),
                           o["StartTime"].AsInt64(), o["EndTime"].AsInt64(), o["Purchases"].AsInt()});
    }
    engine::Json groups = root["groups"];
    for (size_t i = 0; i < groups.Size(); ++i) {
        engine::Json g = groups[i];
        // Bought starts empty and is filled from its own array just below, before the finished
        // group is moved into _groups.
        OfferGroupInfo info{g["InstanceId"].AsString(), g["GroupId"].AsString(), g["EventId"].AsString(),
                            g["StartTime"].AsInt64(),   g["EndTime"].AsInt64(),  {}};
        for (size_t k = 0; k < g["Bought"].Size(); ++k) info.Bought.push_back(g["Bought"][k].AsString());
        _groups.push_back(std::move(info));
    }
}

// The counterpart of LoadState: a new piece of player state needs a line in both, or it is lost at
// the next start. The stored user id is _userId itself, not what a device id provider answers
// through UserId().
engine::Json LocalLiveOpsBackend::StateJson() const {
    engine::Json root = engine::Json::Object();
    root.Set("version", 1);
    root.Set("userId", _userId);
    root.Set("level", _level);
    root.Set("serial", static_cast<long long>(_serial));
    engine::Json profiles = engine::Json::Object();
    // Profiles that were created but never filled are written too, since the whole map is walked.
    for (auto& [name, profile] : _profiles) profiles.Set(name, profile->Data());
    root.Set("profiles", profiles);
    auto counts = [](const std::map<std::string, int>& in) {
        engine::Json j = engine::Json::Object();
        for (auto& [k, v] : in) j.Set(k, v);
        return j;
    };
    root.Set("watchedAds", counts(_watchedAds));
    root.Set("purchases", counts(_purchases));
    engine::Json ended = engine::Json::Object();
    // Keeps the end time of the last activation for each offer or group id, so that knowledge of
    // past activations outlives the running ones in _offers and _groups.
    for (auto& [k, v] : _endedAt) ended.Set(k, static_cast<long long>(v));
    root.Set("endedAt", ended);
    root.Set("boughtOut", StringArray(_boughtOut));
    engine::Json slots = engine::Json::Object();
    for (auto& [k, v] : _slotCycles) {
        engine::Json s = engine::Json::Object();
        s.Set("Start", static_cast<long long>(v.Start));
        s.Set("Count", v.Count);
        slots.Set(k, s);
    }
    root.Set("slots", slots);
    root.Set("events", StringArray(_runningEvents));
    engine::Json offers = engine::Json::Array();
    // The running offers are written with their instance ids and times, so after a restart they
    // carry on as the same activations with the same end.
    for (auto& o : _offers)
        offers.Push(ActivationJson(o.InstanceId, "OfferId", o.OfferId, o.EventId, o.StartTime, o.EndTime)
                        .Set("Purchases", o.Purchases));
    root.Set("offers", offers);
    engine::Json groups = engine::Json::Array();
    for (auto& g : _groups)
        groups.Push(ActivationJson(g.InstanceId, "GroupId", g.GroupId, g.EventId, g.StartTime, g.EndTime)
                        .Set("Bought", StringArray(g.Bought)));
    root.Set("groups", groups);
    return root;
}

// Refuses to write until Init's deferred step has loaded the state. A pause or quit before that
// would otherwise replace the player's file with empty defaults.
bool LocalLiveOpsBackend::Save() {
    if (!_initialized) return false;
    // The profiles are marked as saved only once the write has succeeded; after a failed write
    // they keep their mark as it was.
    const bool ok = SaveStateFile(FileName, "Live-ops", FileName, StateJson());
    if (ok)
        for (auto& [name, profile] : _profiles) profile->MarkSaved();
    return ok;
}

// Clears memory only; the caller has to save. _userId and _serial are left alone on purpose of
// identity: the player stays the same user, and instance ids go on from the old count instead of
// repeating ones already given out.
void LocalLiveOpsBackend::ClearPlayerState() {
    // The profile objects stay (their users hold them) but hold nothing.
    for (auto& [name, profile] : _profiles) profile->Data() = engine::Json::Object();
    _level = 0;
    _offers.clear();
    _groups.clear();
    _runningEvents.clear();
    _endedAt.clear();
    _boughtOut.clear();
    _watchedAds.clear();
    _purchases.clear();
    _slotCycles.clear();
}

void LocalLiveOpsBackend::RestartProfile() {
    ClearPlayerState();
    Save();  // the reset reaches the file at once
    // The caller gets control back before the listener hears of the reset. Refresh runs ahead of
    // the notice, as it does in Init, and the listener is looked up when the call runs, so one
    // removed in the meantime is not called.
    engine::app::Later(*this, [this] {
        Refresh();
        if (_listener) _listener->OnUserProfilesLoaded();
    });
}

}  // namespace sdk::backend
