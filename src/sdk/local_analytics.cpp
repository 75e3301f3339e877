// Local stand-ins of the four outside analytics SDKs: each records what it is
// asked in its own analytics/<service>.jsonl and sends nothing anywhere.
#include "engine/app.h"
#include "engine/enum_names.h"
#include "engine/global_slot.h"
#include "engine/json.h"
#include "engine/object.h"
#include "sdk/adjust.h"
#include "sdk/bytebrew.h"
#include "sdk/event_log.h"
#include "sdk/firebase_analytics.h"
#include "sdk/game_analytics.h"

namespace sdk {

namespace {

constexpr engine::EnumName<ByteBrewProgressionType> kByteBrewProgressions[] = {
    {ByteBrewProgressionType::Started, "started"},
    {ByteBrewProgressionType::Completed, "completed"},
    {ByteBrewProgressionType::Failed, "failed"}};

class LocalByteBrew final : public ByteBrew, public engine::Object {
public:
    void InitializeByteBrew() override {
        if (_started) return;
        _started = true;
        engine::app::Later(*this, [this] { _initialized = true; });
    }
    bool IsByteBrewInitialized() const override { return _initialized; }
    void NewProgressionEvent(ByteBrewProgressionType type, const std::string& environment, const std::string& stage,
                             float value) override {
        auto r = Record("progression");
        r.Set("type", engine::NameOf(kByteBrewProgressions, type)).Set("environment", environment).Set("stage", stage);
        if (type != ByteBrewProgressionType::Started) r.Set("value", value);
        _log.Append(r);
    }
    void NewCustomEvent(const std::string& name) override { _log.Append(Record("custom").Set("name", name)); }
    void NewCustomEvent(const std::string& name, const ByteBrewParams& params) override {
        auto p = engine::Json::Object();
        for (auto& [k, v] : params) p.Set(k, v);
        _log.Append(Record("custom").Set("name", name).Set("params", p));
    }
    void TrackAdEvent(ByteBrewAdType type, const std::string& placement) override {
        _log.Append(Record("ad")
                        .Set("type", type == ByteBrewAdType::Interstitial ? "interstitial" : "reward")
                        .Set("placement", placement));
    }
    void TrackInAppPurchaseEvent(const std::string& store, const std::string& currency, float amount,
                                 const std::string& itemId, const std::string& category) override {
        _log.Append(Record("iap")
                        .Set("store", store)
                        .Set("currency", currency)
                        .Set("amount", amount)
                        .Set("item_id", itemId)
                        .Set("category", category));
    }

private:
    static engine::Json Record(const char* kind) { return engine::Json::Object().Set("kind", kind); }
    EventLog _log{"bytebrew"};
    bool _started = false, _initialized = false;
};

constexpr engine::EnumName<GAProgressionStatus> kGAProgressions[] = {{GAProgressionStatus::Start, "start"},
                                                                     {GAProgressionStatus::Complete, "complete"},
                                                                     {GAProgressionStatus::Fail, "fail"}};

class LocalGameAnalytics final : public GameAnalytics {
public:
    void Initialize() override { _requested = true; }
    bool IsStartRequested() const override { return _requested; }
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression1,
                             const std::string& progression2, std::optional<int> score) override {
        auto r = engine::Json::Object()
                     .Set("kind", "progression")
                     .Set("status", engine::NameOf(kGAProgressions, status))
                     .Set("progression1", progression1)
                     .Set("progression2", progression2);
        if (score) r.Set("score", *score);
        _log.Append(r);
    }
    void NewDesignEvent(const std::string& eventId, std::optional<float> value) override {
        auto r = engine::Json::Object().Set("kind", "design").Set("event_id", eventId);
        if (value) r.Set("value", *value);
        _log.Append(r);
    }
    void NewAdEvent(GAAdAction action, GAAdType type, const std::string& adSdkName,
                    const std::string& placement) override {
        _log.Append(engine::Json::Object()
                        .Set("kind", "ad")
                        .Set("action", action == GAAdAction::Show ? "show" : "reward_received")
                        .Set("type", type == GAAdType::Interstitial ? "interstitial" : "rewarded_video")
                        .Set("ad_sdk", adSdkName)
                        .Set("placement", placement));
    }

private:
    EventLog _log{"gameanalytics"};
    bool _requested = false;
};

class LocalFirebase final : public FirebaseAnalytics {
public:
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override {
        auto p = engine::Json::Object();
        for (auto& param : parameters)
            std::visit([&](const auto& v) { p.Set(param.name, engine::Json(v)); }, param.value);
        _log.Append(engine::Json::Object().Set("name", name).Set("params", p));
    }

private:
    EventLog _log{"firebase"};
};

class LocalAdjust final : public Adjust {
public:
    void TrackEvent(const AdjustEvent& event) override {
        _log.Append(engine::Json::Object().Set("kind", "event").Set("event", event.token));
    }
    void TrackAdRevenue(const AdjustAdRevenue& r) override {
        _log.Append(engine::Json::Object()
                        .Set("kind", "ad_revenue")
                        .Set("source", r.source)
                        .Set("revenue", r.revenue)
                        .Set("currency", r.currency)
                        .Set("network", r.network)
                        .Set("ad_unit", r.adUnit)
                        .Set("placement", r.placement));
    }

private:
    EventLog _log{"adjust"};
};

}  // namespace

namespace bytebrew {
ByteBrew& Get() { return engine::GlobalInstance<ByteBrew, LocalByteBrew>(); }
void Set(std::unique_ptr<ByteBrew> sdk) { engine::GlobalSlot<ByteBrew>() = std::move(sdk); }
std::unique_ptr<ByteBrew> MakeLocal() { return std::make_unique<LocalByteBrew>(); }
}  // namespace bytebrew

namespace gameanalytics {
GameAnalytics& Get() { return engine::GlobalInstance<GameAnalytics, LocalGameAnalytics>(); }
void Set(std::unique_ptr<GameAnalytics> sdk) { engine::GlobalSlot<GameAnalytics>() = std::move(sdk); }
std::unique_ptr<GameAnalytics> MakeLocal() { return std::make_unique<LocalGameAnalytics>(); }
}  // namespace gameanalytics

namespace firebase {
FirebaseAnalytics& Get() { return engine::GlobalInstance<FirebaseAnalytics, LocalFirebase>(); }
void Set(std::unique_ptr<FirebaseAnalytics> sdk) { engine::GlobalSlot<FirebaseAnalytics>() = std::move(sdk); }
std::unique_ptr<FirebaseAnalytics> MakeLocal() { return std::make_unique<LocalFirebase>(); }
}  // namespace firebase

namespace adjust {
Adjust& Get() { return engine::GlobalInstance<Adjust, LocalAdjust>(); }
void Set(std::unique_ptr<Adjust> sdk) { engine::GlobalSlot<Adjust>() = std::move(sdk); }
std::unique_ptr<Adjust> MakeLocal() { return std::make_unique<LocalAdjust>(); }
}  // namespace adjust

namespace {
// Fresh local back ends: not started, nothing pending.
void ResetAnalyticsSdks() {
    engine::GlobalSlot<ByteBrew>().reset();
    engine::GlobalSlot<GameAnalytics>().reset();
    engine::GlobalSlot<FirebaseAnalytics>().reset();
    engine::GlobalSlot<Adjust>().reset();
}
const engine::app::ResetHook resetAnalyticsSdks(&ResetAnalyticsSdks);
}  // namespace

}  // namespace sdk
