#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sstream>

#include "app/playtest.h"
#include "engine/app.h"
#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

using namespace casebook;
using engine::Json;

namespace {

/// A screen with a counting button, a covered button, a text that shows up
/// late, and a row of buttons that comes in switched off (as a menu does) and
/// takes presses only half a second later.
class Board : public engine::Node {
public:
    Board() : Node("Board", engine::Fill()) {
        _open.Clicked.Connect(*this, [this] { _count.SetText(std::to_string(++_clicks)); });
        _covered.Clicked.Connect(*this, [this] { _count.SetText("covered was pressed"); });
        _late.Clicked.Connect(*this, [this] { _count.SetText("late was pressed"); });
        _cover.SetTouchable(true);
        _ready.SetActive(false);
        _comingIn.SetInteractable(false);
    }
    void Update(float) override {
        if (++_frames == 30) _ready.SetActive(true), _comingIn.SetInteractable(true);
    }

private:
    int _clicks = 0, _frames = 0;
    ui::Label& _count = Add<ui::Label>("Count", engine::TextStyle{}, engine::TopStrip(100, 100), "0");
    ui::Label& _ready = Add<ui::Label>("Ready", engine::TextStyle{}, engine::TopStrip(300, 100), "Ready now");
    ui::Button& _open = Add<ui::Button>("Open", ui::ButtonStyle{}, engine::Bottom(100, {500, 150}), "Open it");
    ui::Button& _covered = Add<ui::Button>("Covered", ui::ButtonStyle{}, engine::Bottom(600, {500, 150}), "Hidden");
    engine::Node& _cover = Add<engine::Node>("Cover", engine::Bottom(550, {900, 300}));
    engine::Node& _comingIn = Add<engine::Node>("ComingIn", engine::Top(500, {500, 150}));
    ui::Button& _late = _comingIn.Add<ui::Button>("Late", ui::ButtonStyle{}, engine::Fill(), "Late");
};

class PlaytestDriver : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        ShowScene<Board>("Test");
    }
    void TearDown() override { engine::app::ResetGlobals(); }
    /// Shows a scene `name` holding one `View`.
    template <class View>
    static void ShowScene(const char* name) {
        engine::scenes::Register(name, [name] {
            auto scene = std::make_unique<engine::Scene>(name);
            scene->GetCanvas().Add<View>();
            return scene;
        });
        engine::scenes::Load(name);
        engine::app::Get().Step(0);
    }
    /// What `look` finds wrong on the shown scene, one line a fault.
    std::vector<std::string> LookProblems() {
        Json look = driver.Look();
        std::vector<std::string> problems;
        for (size_t i = 0; i < look["problems"].Size(); ++i) problems.push_back(look["problems"][i].AsString());
        return problems;
    }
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
    Json covered = Run("tap Covered 0.2");
    EXPECT_FALSE(covered["ok"].AsBool());
    EXPECT_EQ(covered["error"].AsString(), "Covered is covered by Cover after 0.2 s");
    EXPECT_FALSE(Run("hold Covered 0.1")["ok"].AsBool());
    EXPECT_FALSE(Run("drag Covered Open")["ok"].AsBool());
    EXPECT_EQ(Count(), "2");
    Json screen = Run("screen");
    EXPECT_EQ(screen["scene"].AsString(), "Test");
    ASSERT_EQ(screen["buttons"].Size(), 2u);
    EXPECT_EQ(screen["buttons"][0]["name"].AsString(), "Open");
    EXPECT_TRUE(screen["buttons"][0]["enabled"].AsBool());
    // 540 x 960 pixels show the 1080 x 1920 canvas: rectangles are halved, from the top left.
    Json rect = screen["buttons"][0]["rect"];
    EXPECT_NEAR(rect[0].AsInt(), 145, 2);
    EXPECT_NEAR(rect[1].AsInt(), 960 - 50 - 75, 2);
    EXPECT_NEAR(rect[2].AsInt(), 250, 2);
    // The point form taps whatever is there, the cover included.
    EXPECT_TRUE(Run("tap 270,860")["ok"].AsBool());
    EXPECT_EQ(Count(), "3");
    EXPECT_TRUE(Run("tap 5,5")["ok"].AsBool());
    EXPECT_TRUE(Run("tap 270,610")["ok"].AsBool());
    EXPECT_EQ(Count(), "3");
}

TEST_F(PlaytestDriver, ATapWaitsUntilItsTargetTakesIt) {
    // The row comes in switched off: a tap named for it waits, then presses.
    EXPECT_FALSE(Run("tap Late 0.1")["ok"].AsBool());
    EXPECT_EQ(Count(), "0");
    Json late = Run("tap Late");
    EXPECT_TRUE(late["ok"].AsBool()) << late.Dump();
    EXPECT_EQ(Count(), "late was pressed");
    // A button that stays switched off fails the tap, saying so.
    static_cast<ui::Button*>(engine::scenes::Current()->Find("Open"))->SetInteractable(false);
    Json off = Run("tap Open 0.2");
    EXPECT_FALSE(off["ok"].AsBool());
    EXPECT_NE(off["error"].AsString().find("Open cannot be pressed now"), std::string::npos) << off.Dump();
}

TEST_F(PlaytestDriver, FeaturesJudgeTheTouchesTheyCatch) {
    // An overlay that hands the touches on to a part it lights says so; one
    // that takes none yet holds the tap until it does.
    engine::Object owner;
    engine::Node& cover = *engine::scenes::Current()->Find("Cover");
    bool open = false;
    engine::playtest::AddTouchRule(owner, [&](const engine::Node& hit, const engine::Node& target) {
        using engine::playtest::TouchVerdict;
        if (&hit != &cover) return TouchVerdict::NoSay;
        return open && target.GetName() == "Covered" ? TouchVerdict::Taken : TouchVerdict::Refused;
    });
    Json held = Run("tap Covered 0.1");
    EXPECT_NE(held["error"].AsString().find("Cover takes no touch yet"), std::string::npos) << held.Dump();
    open = true;
    EXPECT_TRUE(Run("tap Covered 0")["ok"].AsBool());
}

TEST_F(PlaytestDriver, WaitsExpectationsAndFailures) {
    EXPECT_FALSE(Run("tap \"Ready now\" 0")["ok"].AsBool());  // not shown yet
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

TEST_F(PlaytestDriver, SigtermClosesTheScriptAsTheEndOfInputDoes) {
    engine::App::ListenForSignals();
    long framesAtSignal = 0;
    engine::playtest::RegisterCommand("term", [&](const std::string&) {
        std::raise(SIGTERM);
        framesAtSignal = engine::time::FrameCount();
        engine::playtest::GetDriver()->RunFrames(600);  // cut short: not a frame more
        return Json::Object();
    });
    std::istringstream script("wait 0.1\nterm\nwait 0.1\nfly\n");
    EXPECT_EQ(driver.RunScript(script), 0) << "what came after the signal is not run";
    std::rewind(out);
    int lines = 0;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out)) ++lines;
    EXPECT_EQ(lines, 1) << "the command the signal cut short is not answered";
    EXPECT_EQ(engine::time::FrameCount(), framesAtSignal + 1) << "only the closing frame ran";
    EXPECT_TRUE(engine::app::Get().IsQuitting());
}

namespace {

/// A screen with one fault of each kind `look` knows, beside things that are not faults.
class Faults : public engine::Node {
public:
    Faults() : Node("Faults", engine::Fill()) {
        engine::TextStyle plain;
        plain.wrap = false;
        plain.color = engine::Color::White();  // reads on the night backdrop: no contrast fault
        // Under a dialog's full-screen shade a text is not on show: its overlaps are no fault.
        Add<ui::Label>("Shaded", plain, engine::TopLeft({40, 1400}, {400, 60}), "Shaded");
        Add<ui::Label>("ShadedToo", plain, engine::TopLeft({60, 1410}, {400, 60}), "Also shaded");
        Add<engine::Node>("Shade", engine::Fill()).SetTouchable(true);
        // Over the shade, as a dialog's own content.
        Add<ui::Label>("Clipped", plain, engine::TopLeft({400, 40}, {120, 60}), "Far too long for its box");
        engine::TextStyle tiny = plain;
        tiny.size = 20;
        Add<ui::Label>("Tiny", tiny, engine::TopLeft({40, 200}, {400, 60}), "Tiny");
        Add<ui::Label>("First", plain, engine::TopLeft({40, 400}, {400, 60}), "First");
        Add<ui::Label>("Second", plain, engine::TopLeft({60, 420}, {400, 60}), "Second");
        Add<ui::Button>("Edge", ui::ButtonStyle{}, engine::TopRight({-100, 600}, {300, 120}), "Edge");
        Add<ui::Label>("Behind", plain, engine::TopLeft({40, 800}, {400, 60}), "Behind");
        Add<ui::Button>("Over", ui::ButtonStyle{}, engine::TopLeft({20, 780}, {300, 120}));
        // A one-button widget whose count badge lies over its corner: by design.
        auto& widget = Add<engine::Node>("Widget", engine::TopLeft({600, 1000}, {200, 200}));
        widget.Add<ui::Button>("Icon", ui::ButtonStyle{}, engine::Fill());
        engine::TextStyle count = plain;
        count.color = theme::Ink;  // ink on the button's white face
        widget.Add<ui::Label>("Count", count, engine::TopRight({-20, -20}, {60, 60}), "3");
        // A button out of reach under a strip that is no dialog's shade (a banner).
        Add<ui::Button>("Hidden", ui::ButtonStyle{}, engine::TopLeft({600, 1500}, {300, 120}), "Hidden");
        Add<engine::Node>("Banner", engine::TopLeft({560, 1480}, {400, 200})).SetTouchable(true);
    }
};

}  // namespace

TEST_F(PlaytestDriver, LookNamesEachFaultOnce) {
    ShowScene<Faults>("Faults");
    const std::vector<std::string> problems = LookProblems();
    auto has = [&](const std::string& part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    SCOPED_TRACE(::testing::PrintToString(problems));
    EXPECT_TRUE(has("\"Far too long for its box\" is clipped"));
    // 20 canvas pixels shown at half size are still 20 canvas pixels.
    EXPECT_TRUE(has("\"Tiny\" is 20.0 px"));
    EXPECT_TRUE(has("\"First\" overlaps \"Second\""));
    EXPECT_TRUE(has("button Edge \"Edge\" lies off screen"));
    EXPECT_TRUE(has("\"Behind\" lies under button Faults/Over"));
    EXPECT_FALSE(has("\"3\""));
    EXPECT_FALSE(has("haded"));
    EXPECT_TRUE(has("button Hidden \"Hidden\" lies under Faults/Banner"));
    EXPECT_EQ(problems.size(), 6u);
    // The command fails with the same list.
    Json answer = Run("look");
    EXPECT_FALSE(answer["ok"].AsBool());
    EXPECT_NE(answer["error"].AsString().find("is clipped"), std::string::npos);
}

namespace {

/// Texts on panels, each case a colour pair near the contrast bounds.
class Contrast : public engine::Node {
public:
    Contrast() : Node("Contrast", engine::Fill()) {
        struct Case {
            const char* text;
            uint32_t ink, panel;
            float size, opacity;
        };
        const Case cases[] = {
            {"Grey on grey", 0x8a8a8a, 0x6a6a6a, 40, 1},    // 1.6:1: a fault at any size
            {"Small at three", 0x767676, 0xffffff, 30, 1},  // 4.5:1 just: no fault
            {"Small under", 0x8c8c8c, 0xffffff, 30, 1},     // 3.4:1 small: a fault
            {"Large at three", 0x8c8c8c, 0xffffff, 40, 1},  // 3.4:1 large: no fault
            {"Faded ink", 0x2a2138, 0xfff3d4, 30, 0.3f},    // strong ink drawn faint: a fault
            {"Covered", 0x8a8a8a, 0x6a6a6a, 40, 1},         // under a picture: not measured
        };
        float y = 100;
        for (const Case& c : cases) {
            auto& panel = Add<ui::Image>(std::string("Panel ") + c.text, ui::ShapeStyle{theme::Rgb(c.panel)},
                                         engine::TopLeft({40, y}, {900, 120}));
            engine::TextStyle style;
            style.wrap = false;
            style.size = c.size;
            style.color = theme::Rgb(c.ink);
            panel.Add<ui::Label>("Text", style, engine::Fill(), c.text).SetOpacity(c.opacity);
            y += 200;
        }
        Add<ui::Image>("Stamp", ui::ShapeStyle{theme::Rgb(0x2a2138)}, engine::TopLeft({40, 1100}, {900, 120}));
    }
};

}  // namespace

TEST_F(PlaytestDriver, LookMeasuresEachTextAgainstWhatLiesBehindIt) {
    ShowScene<Contrast>("Contrast");
    std::string all;
    for (const std::string& problem : LookProblems()) all += problem + "\n";
    SCOPED_TRACE(all);
    for (const char* fault :
         {"\"Grey on grey\" reads at 1.6:1", "\"Small under\" reads at 3.", "\"Faded ink\" reads at"})
        EXPECT_NE(all.find(fault), std::string::npos) << fault;
    for (const char* fine : {"Small at three", "Large at three", "Covered"})
        EXPECT_EQ(all.find(fine), std::string::npos) << fine;
}
