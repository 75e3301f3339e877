#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/playtest.h"
#include "engine/app.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

using namespace casebook;
using engine::Json;

namespace {

/// A screen with a counting button, a covered button, and a text that shows up late.
class Board : public engine::Node {
public:
    Board() : Node("Board", engine::Fill()) {
        _open.Clicked.Connect(*this, [this] { _count.SetText(std::to_string(++_clicks)); });
        _covered.Clicked.Connect(*this, [this] { _count.SetText("covered was pressed"); });
        _cover.SetTouchable(true);
        _ready.SetActive(false);
    }
    void Update(float) override {
        if (++_frames == 30) _ready.SetActive(true);
    }

private:
    int _clicks = 0, _frames = 0;
    ui::Label& _count = Add<ui::Label>("Count", engine::TextStyle{}, engine::TopStrip(100, 100), "0");
    ui::Label& _ready = Add<ui::Label>("Ready", engine::TextStyle{}, engine::TopStrip(300, 100), "Ready now");
    ui::Button& _open = Add<ui::Button>("Open", ui::ButtonStyle{}, engine::Bottom(100, {500, 150}), "Open it");
    ui::Button& _covered = Add<ui::Button>("Covered", ui::ButtonStyle{}, engine::Bottom(600, {500, 150}), "Hidden");
    engine::Node& _cover = Add<engine::Node>("Cover", engine::Bottom(550, {900, 300}));
};

class PlaytestDriver : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        engine::scenes::Register("Test", [] {
            auto scene = std::make_unique<engine::Scene>("Test");
            scene->GetCanvas().Add<Board>();
            return scene;
        });
        engine::scenes::Load("Test");
        engine::app::Get().Step(0);
    }
    void TearDown() override { engine::app::ResetGlobals(); }
    ~PlaytestDriver() override { std::fclose(out); }

    Json Run(const std::string& line) { return driver.Run(line); }
    std::string Count() { return engine::scenes::Current()->Find("Count") ? Text("Count") : ""; }
    std::string Text(const char* name) {
        return static_cast<ui::Label*>(engine::scenes::Current()->Find(name))->GetText();
    }

    std::FILE* out = std::tmpfile();
    Playtest driver{engine::app::Get(), out};
};

}  // namespace

TEST_F(PlaytestDriver, TouchesTakeThePlayersPath) {
    EXPECT_EQ(Run("tap Open")["hit"].AsString(), "Open");
    EXPECT_EQ(Count(), "1");
    EXPECT_TRUE(Run("tap \"Open it\"")["ok"].AsBool());
    EXPECT_EQ(Count(), "2");
    // A covered button is not pressed, and is not listed as reachable.
    EXPECT_EQ(Run("tap Covered")["hit"].AsString(), "Cover");
    EXPECT_EQ(Count(), "2");
    Json screen = Run("screen");
    EXPECT_EQ(screen["scene"].AsString(), "Test");
    ASSERT_EQ(screen["buttons"].Size(), 1u);
    EXPECT_EQ(screen["buttons"][0]["name"].AsString(), "Open");
    EXPECT_TRUE(screen["buttons"][0]["enabled"].AsBool());
    // 540 x 960 pixels show the 1080 x 1920 canvas: rectangles are halved, from the top left.
    Json rect = screen["buttons"][0]["rect"];
    EXPECT_NEAR(rect[0].AsInt(), 145, 2);
    EXPECT_NEAR(rect[1].AsInt(), 960 - 50 - 75, 2);
    EXPECT_NEAR(rect[2].AsInt(), 250, 2);
    // The point form taps whatever is there.
    EXPECT_TRUE(Run("tap 270,860")["ok"].AsBool());
    EXPECT_EQ(Count(), "3");
    EXPECT_TRUE(Run("tap 5,5")["ok"].AsBool());
    EXPECT_EQ(Count(), "3");
}

TEST_F(PlaytestDriver, WaitsExpectationsAndFailures) {
    EXPECT_FALSE(Run("tap \"Ready now\"")["ok"].AsBool());  // not shown yet
    Json until = Run("until \"Ready now\" 2");
    EXPECT_TRUE(until["ok"].AsBool()) << until.Dump();
    EXPECT_GT(until["seconds"].AsDouble(), 0.3);
    EXPECT_FALSE(Run("until Nothing 0.2")["ok"].AsBool());
    EXPECT_TRUE(Run("expect screen /scene Test")["ok"].AsBool());
    Json wrong = Run("expect screen /scene \"Other\"");
    EXPECT_FALSE(wrong["ok"].AsBool());
    EXPECT_NE(wrong["error"].AsString().find("Other"), std::string::npos);
    for (const char* bad : {"wait soon", "tap", "hold Open", "key nosuchkey", "fly away", "expect screen"})
        EXPECT_FALSE(Run(bad)["ok"].AsBool()) << bad;
    EXPECT_TRUE(Run("# just a comment").IsNull());
    EXPECT_TRUE(Run("   ").IsNull());
}

TEST_F(PlaytestDriver, FeaturesAddCommandsAndTargets) {
    engine::Object owner;
    engine::playtest::RegisterCommand(owner, "echo", [](const std::string& args) {
        Json a = Json::Object();
        a.Set("said", args);
        return a;
    });
    engine::playtest::AddResolver(owner, [](std::string_view target) -> engine::Node* {
        return target == "B2" ? engine::scenes::Current()->Find("Open") : nullptr;
    });
    Json echo = Run("echo hello  there");
    EXPECT_EQ(echo.Dump(), R"({"ok":true,"said":"hello  there"})");
    EXPECT_FALSE(Run("expect echo /said hi")["ok"].AsBool());
    EXPECT_TRUE(Run("tap B2")["ok"].AsBool());
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(engine::playtest::GetDriver(), &driver);
}

TEST_F(PlaytestDriver, ScriptsAnswerEveryLineAndReportFailure) {
    std::istringstream script("# a script\nwait 0.1\n\ntap Open\nstats\nfly\n");
    EXPECT_EQ(driver.RunScript(script), 1);
    std::rewind(out);
    std::vector<Json> lines;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out)) lines.push_back(Json::Parse(buffer));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1]["ok"].AsBool());
    EXPECT_GE(lines[2]["frames"].AsInt(), 8);
    EXPECT_EQ(lines[2]["errors"].AsInt(-1), 0);
    EXPECT_GT(lines[2]["nodes"].AsInt(), 5);
    // Memory as the kernel counts it; no drawing times without a window.
    EXPECT_GT(lines[2]["rss_mib"].AsDouble(), 1);
    EXPECT_GE(lines[2]["peak_rss_mib"].AsDouble(), lines[2]["rss_mib"].AsDouble());
    EXPECT_FALSE(lines[2].Has("draw_ms_p99"));
    EXPECT_FALSE(lines[3]["ok"].AsBool());
    // The end of input closes the game as closing its window does.
    EXPECT_TRUE(engine::app::Get().IsQuitting());
}
