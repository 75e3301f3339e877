// Panning the level camera to a card: the card comes to stand where the board
// is framed, and the camera takes the size asked for on the way.
#include <gtest/gtest.h>

#include "board/level_card.h"
#include "engine/scene.h"
#include "gameplay_fixture.h"

namespace {

// Adds no setup of its own; the named fixture just groups the test under its own suite.
class PanToCardTest : public gameplaytest::GameplayTest {};

TEST_F(PanToCardTest, TheCameraFollowsTheCardsAndTakesTheSizeAsked) {
    play::GameplayManager& play = Start(12);
    board::LevelCard* level = play.CurrentLevel();
    ASSERT_TRUE(level);
    // The slots at the two ends of this list are used because they differ in height, which the
    // check on y further down needs.
    const auto cards = level->GetNonEmptySlots();
    board::Slot& first = *cards.front();
    board::Slot& last = *cards.back();
    ASSERT_NE(first.GetWorldPosition().y, last.GetWorldPosition().y) << "two rows apart";
    engine::Camera& camera = engine::scenes::Current()->GetCamera();
    const float size = camera.GetOrthoSize();

    // The empty second argument asks for no size, so the camera must keep the one it has. Half a
    // second is more than the 0.3 s move takes.
    play.AnimatePanToSlot(first, {}, 0.3f);
    Seconds(0.5f);
    const engine::Vec2 atFirst = camera.GetPosition();
    EXPECT_NEAR(atFirst.x, first.GetWorldPosition().x, 1e-3f);
    EXPECT_FLOAT_EQ(camera.GetOrthoSize(), size);

    play.AnimatePanToSlot(last, {}, 0.3f);
    Seconds(0.5f);
    EXPECT_NEAR(camera.GetPosition().x, last.GetWorldPosition().x, 1e-3f);
    // Only the distance between the two stops is compared for y, so a constant vertical offset in
    // the framing cancels out.
    EXPECT_NEAR(camera.GetPosition().y - atFirst.y, last.GetWorldPosition().y - first.GetWorldPosition().y, 1e-3f);

    play.AnimatePanToSlot(first, size + 2, 0.3f);
    // Half of the 0.3 s move: the size must already be on its way here and not jump at the end.
    Seconds(0.15f);
    EXPECT_GT(camera.GetOrthoSize(), size) << "the size changes with the move";
    Seconds(0.35f);
    EXPECT_NEAR(camera.GetOrthoSize(), size + 2, 1e-3f);
    EXPECT_NEAR(camera.GetPosition().x, first.GetWorldPosition().x, 1e-3f);
}

}  // namespace
