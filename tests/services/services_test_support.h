#pragma once
// A headless app on a virtual clock, an in-memory data folder, and the records
// the local outside services write, for the services tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "sdk/ad_mediation.h"
#include "sdk/event_log.h"
#include "sdk/tavo_ads.h"
#include "sdk/tavo_analytics.h"
#include "sdk/tavo_core.h"
#include "services/analytics/base_analytic_client.h"

namespace services_test {

/// One record in short form: the first member's value, then key=value for the
/// rest, nested objects in braces and arrays in brackets.
inline std::string Brief(const engine::Json& j, bool top = true) {
    if (j.IsString()) return j.AsString();
    if (j.IsBool()) return j.AsBool() ? "true" : "false";
    if (j.IsNull()) return "null";
    if (j.IsArray()) {
        std::string s = "[";
        for (size_t i = 0; i < j.Size(); ++i) s += (i ? "," : "") + Brief(j[i], false);
        return s + "]";
    }
    if (!j.IsObject()) return j.Dump();
    std::string s;
    bool first = true;
    j.ForEach([&](const std::string& key, const engine::Json& value) {
        if (!first) s += ' ';
        s += (first && top) ? Brief(value, false) : key + "=" + Brief(value, false);
        first = false;
    });
    return top ? s : "{" + s + "}";
}

/// One row of an analytics client's table: what the game reports, and the
/// records the client's service gets for it, in order.
struct ClientCase {
    const char* what;
    std::function<void(game::BaseAnalyticClient&)> call;
    std::vector<std::string> sent;
};

/// A feature's cycle record as the analytics see it (a piggy bank, a spin).
struct CycleRecord {
    int Number = 0;
    int CurrentValue = 0;
    int TargetValue = 0;
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::prefs::DeleteAll();
        ResetServices();
        engine::AppConfig config;
        config.headless = true;
        ASSERT_TRUE(app.Init(config));
        sdk::EventLog::SetHook([this](std::string_view service, const engine::Json& record) {
            records.push_back({std::string(service), Brief(record)});
        });
        engine::log::SetHook([this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        sdk::EventLog::SetHook({});
        engine::log::SetHook({});
        ResetServices();
        engine::prefs::DeleteAll();
        app.Shutdown();
    }
    static void ResetServices() {
        sdk::TavoAds::Reset();
        sdk::AdMediation::Reset();
        sdk::TavoAnalytics::Reset();
        sdk::TavoCore::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(1.f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    /// Starts the publisher core and lets it report itself initialised.
    void StartCore() {
        sdk::TavoCore::Start("1.0.0");
        Frames(2);
        ASSERT_TRUE(sdk::TavoCore::IsInitialized());
    }
    /// The records of one service, in order; forgets them.
    std::vector<std::string> Take(std::string_view service) {
        std::vector<std::string> out;
        std::vector<std::pair<std::string, std::string>> kept;
        for (auto& [s, r] : records) {
            if (s == service)
                out.push_back(r);
            else
                kept.push_back({s, r});
        }
        records = std::move(kept);
        return out;
    }
    /// Reports each case to `client` and expects exactly its records of `service`.
    void ExpectEachSent(game::BaseAnalyticClient& client, std::string_view service,
                        const std::vector<ClientCase>& cases) {
        for (auto& c : cases) {
            c.call(client);
            EXPECT_EQ(Take(service), c.sent) << c.what;
        }
    }
    bool Logged(std::string_view text) const {
        for (auto& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    /// The process's app: another suite may already have made the fallback one,
    /// and only the registered app raises pause and resume.
    engine::App& app = engine::app::Get();
    std::vector<std::pair<std::string, std::string>> records;
    std::vector<std::string> logLines;
};

/// The same with a root node standing in for the screen, for views.
class ScreenTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        root.MarkAsRoot(nullptr);
    }
    void TearDown() override {
        root.UnmarkAsRoot();
        ServicesTest::TearDown();
    }
    engine::Node root{"Screen"};
};

}  // namespace services_test
