// Scenes: the canvas fit, loading with held activation, persistent objects.
#include "engine/scene.h"

#include "engine/input.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Vec2;

/// Notes only births, switches and deaths.
struct LifeJournal : Journal {
    using Journal::Journal;
    // Emptied so that an exact comparison of the whole log holds however many frames a test steps
    // through.
    void OnFirstEnable() override {}
    void Update(float) override {}
    void LateUpdate() override {}
};

// scaleFactor is canvas units per screen pixel: 1080 / 540 = 2 in the first case. At 900 x 1400
// the height holds at 1920, so the factor is 1920 / 1400 and the width 900 * 1920 / 1400 =
// 1234.29.
struct FitCase {
    Vec2 screen;
    Vec2 canvas;
    float scaleFactor;
};

TEST_F(EngineTest, CanvasFitsTheReferenceShape) {
    const FitCase cases[] = {
        {{540, 960}, {1080, 1920}, 2},                // 9:16
        {{1080, 2400}, {1080, 2400}, 1},              // narrower: the width holds, the height grows
        {{1200, 1600}, {1440, 1920}, 1.2f},           // 3:4, the widest shape
        {{1920, 1080}, {1440, 1920}, 1920.f / 1080},  // wider still: bars beside it
        {{900, 1400}, {1234.2857f, 1920}, 1920.f / 1400},
    };
    engine::Scene& scene = OpenScene();
    for (const auto& c : cases) {
        engine::input::SetScreenSize(c.screen);
        Step();
        const auto& canvas = scene.GetCanvas();
        EXPECT_NEAR(canvas.GetSize().x, c.canvas.x, 0.01) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas.GetSize().y, c.canvas.y, 0.01);
        EXPECT_NEAR(canvas.GetScaleFactor(), c.scaleFactor, 1e-4);
        // The canvas fills the view: its top edge is the screen's top edge.
        const Vec2 top = scene.GetCamera().WorldToScreen(canvas.LocalToWorld({0, c.canvas.y / 2}));
        // The canvas has its origin in the middle and screen y grows upwards, so in the first case
        // canvas y 960 lands on pixel row 960.
        EXPECT_NEAR(top.y, c.screen.y, 0.01);
        EXPECT_NEAR(canvas.ScreenToCanvas(canvas.CanvasToScreen({100, -50})).x, 100, 1e-3);
    }
}

TEST_F(EngineTest, SafeAreaAndResizeSignal) {
    engine::Scene& scene = OpenScene();
    int resized = 0;
    scene.ResizedCallback.Connect(scene, [&] { ++resized; });
    engine::scenes::SetSafeArea({0, 40, 0, 20});  // 40 px notch, 20 px home bar
    Step();
    // Insets come back in canvas units: 40 px and 20 px double at the factor of 2 that a 540 x 960
    // screen gives.
    EXPECT_EQ(scene.GetCanvas().GetSafeInsets(), (engine::Rect{0, 80, 0, 40}));
    // A new safe area alone raises no resize signal; below, a change of width alone raises exactly
    // one.
    EXPECT_EQ(resized, 0);
    engine::input::SetScreenSize({600, 960});
    Step();
    EXPECT_EQ(resized, 1);
}

TEST_F(EngineTest, CameraMapsTheWorldAtAHundredCanvasPixelsAUnit) {
    engine::Scene& scene = OpenScene();
    auto& cam = scene.GetCamera();
    EXPECT_NEAR(cam.WorldPerPixel(), 0.02f, 1e-6);  // 19.2 units over 960 px
    cam.SetPosition({3, 1});
    // The camera's position shows at the middle of the screen, 270 of 540 px across.
    EXPECT_NEAR(cam.WorldToScreen({3, 1}).x, 270, 1e-3);
    // Ten pixels right of the middle, at 0.02 units each, add 0.2 to the camera's x of 3.
    EXPECT_NEAR(cam.ScreenToWorld({280, 480}).x, 3.2f, 1e-4);
    // The ortho size is half the height of the view, so 19.2 gives 38.4 units.
    cam.SetOrthoSize(19.2f);
    EXPECT_NEAR(cam.ViewRect().h, 38.4f, 1e-4);
    // The canvas still fills the (zoomed out) view, at once.
    EXPECT_NEAR(scene.GetCanvas().GetWorldRect().h, 38.4f, 1e-3);
}

class SceneTest : public EngineTest {
protected:
    std::vector<std::string> log;  // outlives the scenes that write to it
};

TEST_F(SceneTest, LoadAsyncHoldsAtNineTenthsUntilAllowed) {
    engine::scenes::Register("First", [] { return std::make_unique<engine::Scene>("First"); });
    engine::scenes::Register("Second", [this] {
        auto s = std::make_unique<engine::Scene>("Second");
        s->GetWorld().Add<LifeJournal>("fresh", log);
        return s;
    });
    engine::scenes::Load("First");
    Step();
    auto& old = engine::scenes::Current()->GetWorld().Add<LifeJournal>("old", log);
    auto& kept = engine::scenes::Current()->GetWorld().Add<LifeJournal>("kept", log, engine::At({2, 3}));
    engine::scenes::KeepAcrossScenes(kept);
    // Drops the entries made while setting up, leaving only what the switch itself causes.
    log.clear();
    (void)old;
    auto load = engine::scenes::LoadAsync("Second", false);
    int completed = 0;
    // Tied to the kept object, which lives through the switch, and not to one that goes with the
    // first scene.
    load->Completed.Connect(kept, [&] { ++completed; });
    Step(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(engine::scenes::Current()->GetName(), "First");
    EXPECT_TRUE(log.empty());  // built but not live
    load->AllowActivation();
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::scenes::Current()->GetName(), "Second");
    // The old scene's objects go before the new scene's are born. No entry for "kept" means it was
    // neither disabled nor destroyed on the way.
    EXPECT_EQ(log, (std::vector<std::string>{"old:disable", "old:destroyed", "fresh:created", "fresh:enable"}));
    EXPECT_EQ(kept.GetParent(), &engine::scenes::Persistent());
    // Moving under the persistent root leaves the world position as it was.
    EXPECT_NEAR(kept.GetWorldPosition().x, 2, 1e-5);
}

TEST_F(EngineTest, LoadingAnUnknownSceneKeepsTheCurrentOne) {
    engine::Scene& scene = OpenScene();
    engine::scenes::Load("Nowhere");
    Step();
    // Compares addresses, so a reloaded scene of the same name would not pass.
    EXPECT_EQ(engine::scenes::Current(), &scene);
    EXPECT_FALSE(engine::scenes::IsRegistered("Nowhere"));
}

}  // namespace
}  // namespace enginetest
