/*
 * Checks small scene behaviours in two ways. Those that animate nodes run on the view fixture's
 * canvas, where Seconds advances the time between a start and a check; the trigger, drag, camera
 * and physics helpers are plain objects called directly with made-up input. The expected numbers
 * follow from each behaviour's own rule for duration, threshold or blending.
 */
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "hub/foundation/motion_behaviours.h"
#include "hub/foundation/scene_behaviours.h"
#include "view_fixture.h"

namespace {

class BehavioursTest : public viewtest::ViewTest {};

TEST_F(BehavioursTest, ShakerStepsFollowTheShorterListAndEndWhereTheyBegan) {
    auto& target = Canvas().Add<engine::Node>("Label", engine::Center({20, 0}, {200, 60}));
    auto& shaker = target.Add<game::HorizontalPosShaker>();
    shaker.Distances = {12, 9};
    auto tween = shaker.AnimateShake();
    // Each distance gives four steps, the first four of 0.06 s and the next four of 0.05 s, 0.44 s
    // in all. Waiting half a second more therefore passes the end.
    EXPECT_NEAR(tween.Duration(), 4 * 0.06f + 4 * 0.05f, 1e-4);
    Seconds(1 / 64.f);
    EXPECT_NE(target.GetPosition().x, 20);
    Seconds(0.5f);
    EXPECT_NEAR(target.GetPosition().x, 20, 1e-3);
}

TEST_F(BehavioursTest, BarFillTimeIsTheClampedDistanceOverTheSpeed) {
    auto& bar = Canvas().Add<engine::Node>("Bar", engine::Center({0, 60}));
    auto& view = Canvas().Add<game::HorizontalSizeBarView>("BarView", engine::Fill(), bar);
    view.EmptyBarX = 0;
    view.FullBarX = 600;
    view.ImmediateFill(0.5f);
    // The bar already stands at the target, so there is no distance and no time.
    EXPECT_FLOAT_EQ(view.AnimateBarFill(0.5f).Duration(), 0);
    view.ImmediateFill(0);
    EXPECT_NEAR(view.AnimateBarFill(1).Duration(), 1 / 1.2f, 1e-4);
    view.ImmediateFill(0);
    // The time uses the clamped distance, 1 / 1.2 or about 0.83 s, but the width does not clamp:
    // 1.5 times 600 gives the 900 seen below.
    EXPECT_NEAR(view.AnimateBarFill(1.5f).Duration(), 1 / 1.2f, 1e-4);
    Seconds(1);
    EXPECT_FLOAT_EQ(bar.GetSizeDelta().x, 900);  // wider than full
    view.FullBarX = view.EmptyBarX;              // ends that coincide: no division by zero
    EXPECT_FLOAT_EQ(view.SizeToPct(10), 0);
}

TEST_F(BehavioursTest, PulsesStartOnceAndStopAtRestScale) {
    auto& button = Canvas().Add<engine::Node>("Button", engine::Center({200, 100}));
    auto& tweener = button.Add<game::ScaleTweener>();
    // Must be set before any time passes, or the pulse would start by itself and the explicit
    // start would not be the first.
    tweener.TweenOnStart = false;
    auto first = tweener.StartTween();
    Seconds(0.25f);
    const float mid = button.GetScale().x;
    EXPECT_GT(mid, 1);
    // A second start returns the running tween and leaves the scale where it was, so repeated
    // calls cause no jump.
    EXPECT_TRUE(tweener.StartTween() == first);
    EXPECT_FLOAT_EQ(button.GetScale().x, mid);
    tweener.StopTween();
    EXPECT_FLOAT_EQ(button.GetScale().x, 1);

    auto& other = Canvas().Add<engine::Node>("Other", engine::Center({200, 100}));
    auto& twitcher = other.Add<game::Twitcher>();  // starts itself
    Seconds(0.0625f);
    EXPECT_TRUE(twitcher.IsTwitching());
    EXPECT_GT(other.GetScale().x, 1);
    twitcher.StopTween();
    // The scale is read a little after the stop, not at once as for the tweener above.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(other.GetScale().x, 1);
}

TEST(SceneBehavioursTest, TriggerFiltersAndDragThreshold) {
    engine::Object owner;
    game::TriggerEmitter trigger;
    int entered = 0;
    trigger.EnterCallback.Connect(owner, [&](game::TriggerEmitter&, const game::Collider&) { ++entered; });
    trigger.OnTriggerEnter({"Player"});
    // Without a filter the first Player counted; from here just the Coin does, which makes two.
    trigger.TagFilter = "Coin";
    trigger.OnTriggerEnter({"Player"});
    trigger.OnTriggerEnter({"Coin"});
    EXPECT_EQ(entered, 2);

    game::DragEmitter drag;
    drag.DragDistanceThreshold = 0.5f;
    std::vector<engine::Vec2> moves;
    drag.DraggingCallback.Connect(owner, [&](engine::Vec2, engine::Vec2 to) { moves.push_back(to); });
    // The last flag says the pointer is over the interface. It blocks the start of a drag but not
    // its end, as the final tick shows.
    drag.Tick({true, true, false, {0, 0}, true});  // over the interface: ignored
    EXPECT_FALSE(drag.IsDragging());
    drag.Tick({true, true, false, {0, 0}, false});
    drag.Tick({false, true, false, {0.3f, 0}, false});
    drag.Tick({false, true, false, {0.6f, 0}, false});
    // Distance is measured from the last reported point: 0.3 is short of the 0.5 threshold, 0.6 is
    // reported, and 0.9 is just 0.3 further on.
    drag.Tick({false, true, false, {0.9f, 0}, false});
    EXPECT_EQ(moves, (std::vector<engine::Vec2>{{0.6f, 0}}));
    drag.Tick({false, false, true, {1, 0}, true});
    EXPECT_FALSE(drag.IsDragging());
}

TEST(SceneBehavioursTest, CameraBlendAndRagdoll) {
    game::Camera3D camera;
    game::CamAspectConfigurator::Config wide{"wide", 0.75f, {0, 0, -10}, {30, 0, 0}, 50};
    game::CamAspectConfigurator::Config tall{"tall", 0.45f, {0, 2, -14}, {40, 0, 0}, 70};
    game::CamAspectConfigurator configurator(camera, wide, tall);
    EXPECT_FLOAT_EQ(configurator.GetConfig(0.3f).FOV, 70);
    EXPECT_FLOAT_EQ(configurator.GetConfig(1.2f).FOV, 50);
    // 0.6 is halfway between the ratios 0.45 and 0.75, so the view angle is halfway between 70 and
    // 50 and the depth between -14 and -10. Beyond either ratio the nearer configuration holds.
    EXPECT_FLOAT_EQ(configurator.GetConfig(0.6f).FOV, 60);
    configurator.Configure(0.6f);
    EXPECT_FLOAT_EQ(camera.transform.position.z, -12);
    // The blend divides by the difference of the ratios, which is zero here; the result must still
    // be a usable configuration.
    game::CamAspectConfigurator same(camera, tall, tall);  // equal ratios from data
    EXPECT_FLOAT_EQ(same.GetConfig(0.6f).FOV, 70);

    game::Rigidbody a, b;
    game::Collider ca, cb;
    game::Ragdoll ragdoll;
    ragdoll.Rigidbodies = {&a, &b};
    ragdoll.Colliders = {&ca, &cb};
    ragdoll.SetRagdollActive(false);
    EXPECT_TRUE(a.isKinematic);
    EXPECT_FALSE(cb.enabled);
    EXPECT_EQ(ragdoll.RootRigidbody(), &a);
    game::Gravitor gravitor(a);
    gravitor.SetGravityMultiplier(2);
    // Gravity of -10 times 2 over half a second gives -10, so the multiplier scales the full pull.
    gravitor.OnPhysicsStep({0, -10, 0}, 0.5f);
    EXPECT_FLOAT_EQ(a.velocity.y, -10);
}

TEST_F(BehavioursTest, TheViewCentreMapsToTheMiddleOfTheInterface) {
    auto& scene = *engine::scenes::Current();
    game::WorldToViewportTransformer transformer(scene.GetCamera(), scene.GetCanvas());
    const engine::Rect view = scene.GetCamera().ViewRect();
    const engine::Vec2 centre = transformer.GetViewportPos(view.Center());
    // Interface positions are measured from the middle of the canvas, so the view's corner lands
    // at half the canvas width.
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const engine::Vec2 corner = transformer.GetViewportPos({view.x + view.w, view.y + view.h});
    EXPECT_NEAR(corner.x, scene.GetCanvas().GetSize().x / 2, 1e-2);
}

}  // namespace
