/*
 * Runs the node helpers on a small tree of top, middle and leaf: searching parents, getting or
 * removing a node by type, switching nodes on and off, copying or animating a rectangle, and
 * destroying children. Several calls are given null on purpose, since the helpers have to pass
 * over it. The steps share one tree, so later checks depend on the states left by earlier ones.
 */
#include "hub/foundation/node_extension.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {

namespace nx = game::NodeExtension;

class Marker : public engine::Node {
public:
    Marker() : engine::Node("Marker") {}
};

class NodeExtensionTest : public viewtest::ViewTest {};

TEST_F(NodeExtensionTest, HierarchyHelpers) {
    auto& top = Canvas().Add<Marker>();
    auto& middle = top.Add<engine::Node>("Middle");
    auto& leaf = middle.Add<engine::Node>("Leaf");
    // The depth counts the starting node: leaf, middle, top makes 3.
    EXPECT_EQ(nx::GetInParentRecursive<Marker>(&leaf, 3), &top);
    EXPECT_EQ(nx::GetInParentRecursive<Marker>(&leaf, 2), nullptr);  // looks at two nodes only
    EXPECT_EQ(nx::GetInParentRecursive<Marker>(nullptr, 5), nullptr);

    auto& found = nx::GetOrAddComponent<Marker>(middle);
    EXPECT_EQ(&nx::GetOrAddComponent<Marker>(middle), &found);
    EXPECT_TRUE(nx::SafeRemoveComponent<Marker>(middle));
    // The first call removed the one Marker under test, so the second finds none and says so.
    EXPECT_FALSE(nx::SafeRemoveComponent<Marker>(middle));

    nx::SetActives({&middle, nullptr, &leaf}, false);
    EXPECT_FALSE(middle.IsActiveSelf());
    EXPECT_FALSE(leaf.IsActiveSelf());
    EXPECT_FALSE(nx::AnyActiveSelf({&middle, nullptr, &leaf}));
    leaf.SetActive(true);  // on itself, though its parent is off
    EXPECT_TRUE(nx::AnyActiveSelf({&middle, nullptr, &leaf}));

    auto& a = Canvas().Add<engine::Node>("A", engine::Center({10, 20}, {300, 100}));
    auto& b = Canvas().Add<engine::Node>("B", engine::Center({0, 0}, {50, 50}));
    a.SetScale(2.f);
    // With false the size is left out: B takes position and scale from A but stays 50 by 50.
    nx::CopyRectProperties(b, &a, false);
    EXPECT_EQ(b.GetPosition(), (engine::Vec2{10, 20}));
    EXPECT_EQ(b.GetSizeDelta(), (engine::Vec2{50, 50}));
    EXPECT_EQ(b.GetScale(), (engine::Vec2{2, 2}));
    // A null source must be accepted; there is nothing to copy.
    nx::CopyRectProperties(b, nullptr, true);
    auto& c = Canvas().Add<engine::Node>("C", engine::Center({0, 0}, {50, 50}));
    nx::AnimateRectProperties(c, a, 0.25f, true);
    // Twice the 0.25 s duration, so the animation has surely ended.
    Seconds(0.5f);
    EXPECT_EQ(c.GetSizeDelta(), (engine::Vec2{300, 100}));

    nx::DestroyAllChilds(top);
    // The count is read after a frame of zero length, so the test does not promise an empty list
    // straight after the call.
    app.Step(0);
    EXPECT_EQ(top.ChildCount(), 0);
}

}  // namespace
