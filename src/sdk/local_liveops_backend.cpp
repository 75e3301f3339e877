#include "sdk/local_liveops_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "sdk/state_file.h"

namespace sdk::backend {

namespace {

constexpr int64_t MaxSerial = int64_t{1} << 53;  // far beyond any real count, and still able to count up
constexpr int MaxProductType = 100;              // the store's kinds of product are a handful

template <class Strings>
engine::Json StringArray(const Strings& strings) {
    engine::Json a = engine::Json::Array();
    for (auto& text : strings) a.Push(text);
    return a;
}

// The fields an offer's and a group's activation share, in their file order.
engine::Json ActivationJson(const std::string& instanceId, const char* idKey, const std::string& id,
                            const std::string& eventId, int64_t start, int64_t end) {
    engine::Json j = engine::Json::Object();
    j.Set("InstanceId", instanceId);
    j.Set(idKey, id);
    j.Set("EventId", eventId);
    j.Set("StartTime", static_cast<long long>(start));
    j.Set("EndTime", static_cast<long long>(end));
    return j;
}

/// Collects reference fields that name no model.
struct DanglingRefs : RefVisitor {
    const ModelTable& table;
    std::vector<std::pair<std::string, std::string>> missing;
    explicit DanglingRefs(const ModelTable& t) : table(t) {}
    void Visit(std::string_view key, const std::string& id) override {
        if (!table.Find(id)) missing.emplace_back(std::string(key), id);
    }
};

std::map<std::string, std::string>& ModelFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

}  // namespace

LocalLiveOpsBackend::LocalLiveOpsBackend() { _types.AddBaseTypes(); }

LocalLiveOpsBackend::~LocalLiveOpsBackend() {
    for (auto& c : _appConnections) c.Disconnect();
}

void LocalLiveOpsBackend::LoadConfiguration() {
    _models.Clear();
    ModelFiles().clear();
    _texts = engine::Json::Object();
    _assets = engine::Json::Object();
    _products.clear();
    _abTests.clear();
    // Every JSON file of the content's "remote" kind, in the order of their paths.
    std::vector<std::pair<std::string, std::string>> found;  // path, name
    for (const std::string& name : engine::assets::Names("remote")) {
        std::string path = engine::assets::Find("remote", name);
        if (std::filesystem::path(path).extension() == ".json") found.emplace_back(std::move(path), name);
    }
    if (found.empty())
        engine::log::Error(
            fmt::format("Live-ops: no remote configuration in {}/remote", engine::assets::ContentRoot()));
    std::sort(found.begin(), found.end());
    for (auto& [path, name] : found) {
        std::string text;
        const bool ok = engine::assets::ReadText("remote", name, text);
        const std::string file = "remote/" + std::filesystem::path(path).filename().string();
        if (!ok) {
            engine::log::Error(fmt::format("Live-ops: {} cannot be read; skipped", file));
            continue;
        }
        LoadFile(file, text);
    }
    CheckReferences();
    _modelsLoaded = true;
}

void LocalLiveOpsBackend::LoadFile(const std::string& file, const std::string& text) {
    std::string error;
    engine::Json root = engine::Json::Parse(text, &error, file);
    if (!root.IsObject()) {
        engine::log::Error(fmt::format("Live-ops: {} is not a configuration object ({}); skipped", file, error));
        return;
    }
    // A part of the file of another kind than this reader knows is skipped, and said.
    auto wrongKind = [&](const char* member, bool (engine::Json::*is)() const, const char* kind) {
        engine::Json value = root[member];
        if (value.IsNull() || (value.*is)()) return false;
        engine::log::Error(fmt::format("Live-ops: {}: {} is not {}; skipped", file, member, kind));
        return true;
    };
    const bool badModels = wrongKind("models", &engine::Json::IsArray, "a list");
    const bool badTexts = wrongKind("texts", &engine::Json::IsObject, "an object");
    const bool badAssets = wrongKind("assets", &engine::Json::IsObject, "an object");
    const bool badProducts = wrongKind("products", &engine::Json::IsArray, "a list");
    const bool badTests = wrongKind("abTests", &engine::Json::IsArray, "a list");
    engine::Json list = badModels ? engine::Json() : root["models"];
    for (size_t i = 0; i < list.Size(); ++i) {
        engine::Json entry = list[i];
        const std::string type = entry["type"].AsString();
        const std::string id = entry["unnyId"].AsString();
        auto model = _types.Make(type);
        if (!model) {
            engine::log::Error(fmt::format("Live-ops: {}: model {} has unknown type '{}'; skipped", file, id, type));
            continue;
        }
        model->Read(entry);
        if (!_models.Add(std::move(model))) {
            engine::log::Error(fmt::format("Live-ops: {}: {} '{}' has no id or a taken one; skipped", file, type, id));
            continue;
        }
        ModelFiles()[id] = file;
    }
    int badText = 0;
    if (!badTexts)
        root["texts"].ForEach([&](const std::string& language, const engine::Json& texts) {
            engine::Json target = _texts.At(language);
            texts.ForEach([&](const std::string& key, const engine::Json& value) {
                if (value.IsString())
                    target.Set(key, value);
                else
                    ++badText;
            });
            if (!texts.IsObject()) ++badText;
        });
    if (badText) engine::log::Error(fmt::format("Live-ops: {}: {} texts are not texts; skipped", file, badText));
    if (!badAssets)
        root["assets"].ForEach([&](const std::string& name, const engine::Json& asset) { _assets.Set(name, asset); });
    engine::Json products = badProducts ? engine::Json() : root["products"];
    for (size_t i = 0; i < products.Size(); ++i) {
        ProductInfo p;
        p.ProductId = products[i]["ProductId"].AsString();
        p.ItemId = products[i]["ItemId"].AsString(p.ProductId);
        p.Type = products[i]["Type"].AsInt(1);
        if (p.ProductId.empty())
            engine::log::Error(fmt::format("Live-ops: {}: a product without id; skipped", file));
        else if (p.Type < 0 || p.Type > MaxProductType)
            engine::log::Error(
                fmt::format("Live-ops: {}: product {} has an unknown type {}; skipped", file, p.ProductId, p.Type));
        else
            _products.push_back(p);
    }
    engine::Json tests = badTests ? engine::Json() : root["abTests"];
    for (size_t i = 0; i < tests.Size(); ++i)
        _abTests.push_back({tests[i]["Name"].AsString(), tests[i]["Variant"].AsString(),
                            static_cast<AbTestStatus>(tests[i]["Status"].AsInt())});
}

void LocalLiveOpsBackend::CheckReferences() {
    for (auto& model : _models.Models()) {
        DanglingRefs refs(_models);
        model->VisitRefs(refs);
        for (auto& [key, id] : refs.missing)
            engine::log::Error(fmt::format("Live-ops: {}: {} {}: {} names unknown model '{}'; read as none",
                                           ModelFiles()[model->unnyId], model->TypeName(), model->unnyId, key, id));
    }
}

void LocalLiveOpsBackend::Init(const Config& config) {
    if (engine::app::Exists() && _appConnections.empty()) {
        _appConnections.push_back(engine::app::Get().PauseCallback.Connect(*this, [this](bool paused) {
            if (paused) Save();
        }));
        _appConnections.push_back(engine::app::Get().QuitCallback.Connect(*this, [this] { Save(); }));
    }
    // Each readiness step on its own later frame: initialised, objects ready, profiles loaded.
    engine::app::Later(*this, [this, config] {
        if (!_modelsLoaded) LoadConfiguration();
        if (!_initialized) LoadState();  // a second start keeps the state it has
        _initialized = true;
        if (config.OnProgress) config.OnProgress(3);
        if (config.OnReady) config.OnReady(true);
        TimeSynchronized.Emit();
        engine::app::Later(*this, [this] {
            const bool ticking = _ticking;
            _ticking = true;
            Refresh();
            if (!ticking) engine::Start(*this, Ticker());
            if (_listener) _listener->OnSmartObjectsInitialized();
            engine::app::Later(*this, [this] {
                if (_listener) _listener->OnUserProfilesLoaded();
            });
        });
    });
}

engine::Routine LocalLiveOpsBackend::Ticker() {
    for (;;) {
        co_await engine::Seconds{1.f, true};
        Tick();
    }
}

void LocalLiveOpsBackend::Tick() { Refresh(); }

std::string LocalLiveOpsBackend::UserId() const { return _deviceId ? _deviceId() : _userId; }

int64_t LocalLiveOpsBackend::AdminNow() const {
    // The administrative clock reads the local wall time, as the game's own clock does.
    if (_adminNow) return _adminNow();
    auto& clock = engine::clock::Get();
    return clock.UtcMicros() / 1000000 + clock.LocalOffsetSeconds();
}
int64_t LocalLiveOpsBackend::ServerNow() const {
    return _serverNow ? _serverNow() : engine::clock::Get().UtcMicros() / 1000000;
}

std::string LocalLiveOpsBackend::Localize(std::string_view key) const {
    std::string text = LocalizeIn(_language, key);
    if (text.empty() && _language != "en") text = LocalizeIn("en", key);
    return text.empty() ? std::string(key) : text;
}

std::string LocalLiveOpsBackend::LocalizeIn(std::string_view language, std::string_view key) const {
    return _texts[language][key].AsString();
}

LoadHandle LocalLiveOpsBackend::LoadAsset(const std::string& name, const engine::Object& owner,
                                          std::function<void(const engine::Json*)> done) {
    auto cancelled = std::make_shared<bool>(false);
    engine::Json asset = _assets[name];
    if (asset.IsNull()) engine::log::Warning(fmt::format("Live-ops: no asset named '{}'", name));
    engine::app::Later(owner, [cancelled, asset, done = std::move(done)] {
        if (*cancelled) return;
        done(asset.IsNull() ? nullptr : &asset);
    });
    return LoadHandle(cancelled);
}

void LocalLiveOpsBackend::LoadProfile(const std::string& name, const engine::Object& owner,
                                      std::function<void(StoredProfile*)> done) {
    engine::app::Later(owner, [this, name, done = std::move(done)] {
        auto& slot = _profiles[name];
        if (!slot) slot = std::make_unique<StoredProfile>(name);
        done(slot.get());
    });
}

void LocalLiveOpsBackend::ForceSave() { Save(); }

// --- the player's side in backend.json ---

void LocalLiveOpsBackend::LoadState() {
    engine::Json root;
    if (!ReadStateFile(FileName, "Live-ops", root)) {
        _userId = fmt::format("{:016x}", engine::random::Get().Next());
        return;
    }
    // Members of another kind than written are read as empty: say which.
    std::string wrong;
    auto expect = [&](const char* key, bool (engine::Json::*is)() const) {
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
    if (_userId.empty()) _userId = fmt::format("{:016x}", engine::random::Get().Next());
    _level = std::max(root["level"].AsInt(0), 0);
    _serial = root["serial"].AsInt64();
    // Instance ids count up from the serial: one that cannot count up is broken.
    if (_serial < 0 || _serial > MaxSerial) {
        engine::log::Error(fmt::format("Live-ops: {} holds a serial out of range ({})", FileName, _serial));
        _serial = std::clamp<int64_t>(_serial, 0, MaxSerial);
    }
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
        _slotCycles[k] = {v["Start"].AsInt64(), v["Count"].AsInt()};
    });
    for (size_t i = 0; i < root["events"].Size(); ++i) _runningEvents.insert(root["events"][i].AsString());
    engine::Json offers = root["offers"];
    for (size_t i = 0; i < offers.Size(); ++i) {
        engine::Json o = offers[i];
        _offers.push_back({o["InstanceId"].AsString(), o["OfferId"].AsString(), o["EventId"].AsString(),
                           o["StartTime"].AsInt64(), o["EndTime"].AsInt64(), o["Purchases"].AsInt()});
    }
    engine::Json groups = root["groups"];
    for (size_t i = 0; i < groups.Size(); ++i) {
        engine::Json g = groups[i];
        OfferGroupInfo info{g["InstanceId"].AsString(), g["GroupId"].AsString(), g["EventId"].AsString(),
                            g["StartTime"].AsInt64(),   g["EndTime"].AsInt64(),  {}};
        for (size_t k = 0; k < g["Bought"].Size(); ++k) info.Bought.push_back(g["Bought"][k].AsString());
        _groups.push_back(std::move(info));
    }
}

engine::Json LocalLiveOpsBackend::StateJson() const {
    engine::Json root = engine::Json::Object();
    root.Set("version", 1);
    root.Set("userId", _userId);
    root.Set("level", _level);
    root.Set("serial", static_cast<long long>(_serial));
    engine::Json profiles = engine::Json::Object();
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

bool LocalLiveOpsBackend::Save() {
    if (!_initialized) return false;
    const bool ok = SaveStateFile(FileName, "Live-ops", FileName, StateJson());
    if (ok)
        for (auto& [name, profile] : _profiles) profile->MarkSaved();
    return ok;
}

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
    engine::app::Later(*this, [this] {
        Refresh();
        if (_listener) _listener->OnUserProfilesLoaded();
    });
}

std::string LocalLiveOpsBackend::NextInstanceId() { return fmt::format("{}-{}", _userId.substr(0, 8), ++_serial); }

}  // namespace sdk::backend
