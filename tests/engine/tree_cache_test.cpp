// What the tree keeps from one frame to the next (rectangles, the list of live
// nodes, the sizes the rectangle pass saw) must follow every change.
#include <algorithm>
#include <map>
#include <utility>

#include "engine/layout.h"
#include "engine/node.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Vec2;
using Log = std::vector<std::string>;

/// Counts its OnRectChanged calls by name.
class Sized : public Node {
public:
    Sized(std::string name, std::map<std::string, int>& calls, const engine::Layout& layout)
        : Node(std::move(name), layout), _calls(calls) {}
    void OnRectChanged() override { ++_calls[GetName()]; }

private:
    std::map<std::string, int>& _calls;
};

class TreeCacheTest : public EngineTest {
protected:
    std::map<std::string, int> calls;
    Log log;
    /// The calls since the last look.
    std::map<std::string, int> Take() { return std::exchange(calls, {}); }
};

TEST_F(TreeCacheTest, TheRectanglePassReachesEveryNodeWhoseSizeChanged) {
    Node& world = OpenScene().GetWorld();
    auto& outer = world.Add<Sized>("outer", calls, engine::At({0, 0}, {4, 4}));
    auto& inner = outer.Add<Sized>("inner", calls, engine::Fill());
    auto& leaf = inner.Add<Sized>("leaf", calls, engine::Fill());
    auto& fixed = inner.Add<Sized>("fixed", calls, engine::At({0, 0}, {1, 1}));
    auto& hidden = outer.Add<Sized>("hidden", calls, engine::Fill());
    hidden.SetActive(false);
    auto& other = world.Add<Sized>("other", calls, engine::At({0, 0}, {2, 2}));
    Step();
    using Calls = std::map<std::string, int>;
    EXPECT_EQ(Take(), (Calls{{"outer", 1}, {"inner", 1}, {"leaf", 1}, {"fixed", 1}, {"other", 1}}));
    Step();
    EXPECT_TRUE(Take().empty());

    // Moving something, or resizing an unrelated node, reaches only that node.
    outer.SetPosition({3, 3});
    other.SetSizeDelta({5, 5});
    Step();
    EXPECT_EQ(Take(), (Calls{{"other", 1}}));

    // A size flows down through stretched children, not into fixed ones, nor
    // into a subtree that is not live, which hears of it when it comes back.
    outer.SetSizeDelta({6, 6});
    Step();
    EXPECT_EQ(Take(), (Calls{{"outer", 1}, {"inner", 1}, {"leaf", 1}}));
    hidden.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Calls{{"hidden", 1}}));
    EXPECT_EQ(hidden.GetSize(), Vec2(6, 6));

    // A node moved under a parent of another size, kept in place or not.
    leaf.SetParent(other, false);
    fixed.SetParent(other);
    Step();
    EXPECT_EQ(Take(), (Calls{{"leaf", 1}}));
    EXPECT_EQ(leaf.GetSize(), Vec2(5, 5));

    // A hook that resizes a node later in the tree is heard in the same pass.
    struct Resizer : Sized {
        using Sized::Sized;
        Node* target = nullptr;
        void OnRectChanged() override {
            Sized::OnRectChanged();
            target->SetSizeDelta({9, 9});
        }
    };
    auto& resizer = world.Add<Resizer>("resizer", calls, engine::At({0, 0}, {1, 1}));
    resizer.SetAsFirstSibling();
    resizer.target = &other;
    Step();
    EXPECT_EQ(Take(), (Calls{{"resizer", 1}, {"other", 1}, {"leaf", 1}}));
}

TEST_F(TreeCacheTest, WorldPlacementFollowsEveryAncestor) {
    Node& world = OpenScene().GetWorld();
    Node& top = world.Add<Node>("top", engine::At({1, 0}, {4, 4}));
    Node& mid = top.Add<Node>("mid", engine::TopLeft({0, 0}, {2, 2}));
    Node& low = mid.Add<Node>("low", engine::At({1, 1}, {1, 1}));
    Node& aside = world.Add<Node>("aside", engine::At({-5, -5}, {1, 1}));
    EXPECT_EQ(low.GetWorldPosition(), Vec2(1, 2));
    aside.SetPosition({7, 7});  // elsewhere in the tree: nothing here moves
    EXPECT_EQ(low.GetWorldPosition(), Vec2(1, 2));
    top.SetPosition({3, 0});
    EXPECT_EQ(low.GetWorldPosition(), Vec2(3, 2));
    top.SetSizeDelta({6, 6});  // mid hangs from top's top-left corner
    EXPECT_EQ(low.GetWorldPosition(), Vec2(2, 3));
    top.SetPivot({0, 0});
    EXPECT_EQ(low.GetWorldPosition(), Vec2(5, 6));
    top.SetScale(2);
    EXPECT_EQ(low.GetWorldPosition(), Vec2(7, 12));
    low.SetParent(aside, false);
    EXPECT_EQ(low.GetWorldPosition(), Vec2(8, 8));
}

TEST_F(TreeCacheTest, FramePhasesFollowChangesToTheTree) {
    Node& world = OpenScene().GetWorld();
    struct Killer : Journal {
        using Journal::Journal;
        Node* victim = nullptr;
        void Update(float dt) override {
            Journal::Update(dt);
            if (victim) victim->DestroyImmediate(), victim = nullptr;
        }
    };
    auto& a = world.Add<Journal>("a", log);
    auto& b = world.Add<Journal>("b", log);
    auto& killer = world.Add<Killer>("k", log);
    auto& victim = world.Add<Journal>("v", log);
    Step();
    log.clear();

    // Reordered, disabled, enabled again: the next frame walks the tree as it is.
    b.SetAsFirstSibling();
    Step();
    EXPECT_EQ(log, (Log{"b:update", "a:update", "k:update", "v:update", "b:late", "a:late", "k:late", "v:late"}));
    log.clear();
    a.SetEnabled(false);
    Step();
    EXPECT_EQ(log, (Log{"a:disable", "b:update", "k:update", "v:update", "b:late", "k:late", "v:late"}));
    log.clear();
    a.SetEnabled(true);
    Step();
    EXPECT_EQ(
        log, (Log{"a:enable", "b:update", "a:update", "k:update", "v:update", "b:late", "a:late", "k:late", "v:late"}));
    log.clear();

    // A node deleted by an earlier node's hook is not reached in that frame.
    killer.victim = &victim;
    Step();
    EXPECT_EQ(log, (Log{"b:update", "a:update", "k:update", "v:disable", "v:destroyed", "b:late", "a:late", "k:late"}));
    EXPECT_EQ(world.ChildCount(), 3);
}

TEST_F(TreeCacheTest, OnlyTheEmptyFrameHooksArePassedOver) {
    Node& world = OpenScene().GetWorld();
    struct Hidden : Node {
        int updates = 0;

    private:
        void Update(float) override { ++updates; }
    };
    struct Inherited : Journal {
        using Journal::Journal;
    };
    auto& plain = world.Add<Node>("plain");
    auto& sized = world.Add<Sized>("sized", calls, engine::Fill());
    auto& hidden = world.Add<Hidden>();
    auto& inherited = world.Add<Inherited>("i", log);
    auto& adopted = static_cast<Journal&>(world.Adopt(std::make_unique<Journal>("adopted", log)));
    EXPECT_FALSE(plain.HasUpdateHook() || plain.HasLateUpdateHook());
    EXPECT_FALSE(sized.HasUpdateHook() || sized.HasLateUpdateHook());
    EXPECT_TRUE(hidden.HasUpdateHook());
    EXPECT_FALSE(hidden.HasLateUpdateHook());
    EXPECT_TRUE(inherited.HasUpdateHook() && inherited.HasLateUpdateHook());
    EXPECT_TRUE(adopted.HasUpdateHook() && adopted.HasLateUpdateHook());  // its type is not known
    Step(2);
    EXPECT_EQ(hidden.updates, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "i:update"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "adopted:late"), 2);
}

}  // namespace
}  // namespace enginetest
