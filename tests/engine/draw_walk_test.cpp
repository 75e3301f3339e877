// The draw list the tree walk builds: order, group opacity, clipping, culling.
#include "engine/draw.h"

#include "engine/node.h"
#include "engine/raster_budget.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

/// A square that draws itself in one flat quad whose red channel names it.
class Swatch : public engine::Node {
public:
    Swatch(float id, const engine::Layout& layout) : Node("swatch", layout), _id(id) {}
    void Draw(engine::DrawList& list) const override { list.Image(0, GetLocalRect(), {_id, 0, 0, 1}); }

private:
    float _id;
};

/// A swatch that costs `cost` ms of the frame's picture budget the first time
/// it is drawn, and that is left out, as a sprite with no picture yet is,
/// while it waits.
class PictureSwatch : public engine::Node {
public:
    PictureSwatch(float id, double cost) : Node("picture", engine::Center({100, 100})), _id(id), _cost(cost) {}
    void Draw(engine::DrawList& list) const override {
        if (!_made) {
            if (engine::raster_budget::Waits()) return;
            engine::raster_budget::Spend(_cost);
            _made = true;
        }
        list.Image(0, GetLocalRect(), {_id, 0, 0, 1});
    }

private:
    float _id;
    double _cost;
    mutable bool _made = false;
};

class DrawWalkTest : public EngineTest {
protected:
    void SetUp() override { OpenScene(); }
    engine::DrawList list;
    /// The swatches drawn, in order, as (id, alpha).
    std::vector<std::pair<float, float>> Drawn() {
        engine::BuildDrawList(list);
        std::vector<std::pair<float, float>> out;
        const auto& v = list.Vertices();
        for (size_t i = 0; i + 3 < v.size(); i += 4) out.emplace_back(v[i].color.r, v[i].color.a);
        return out;
    }
    std::vector<float> Ids() {
        std::vector<float> ids;
        for (auto [id, alpha] : Drawn()) ids.push_back(id);
        return ids;
    }
};

TEST_F(DrawWalkTest, TreeOrderThenDrawOrderOverrides) {
    auto& world = engine::scenes::Current()->GetWorld();
    world.Add<Swatch>(0.1f, engine::At({0, 0}, {1, 1}));
    auto& a = Canvas().Add<Swatch>(0.2f, engine::Center({100, 100}));
    a.Add<Swatch>(0.3f, engine::Center({50, 50}));
    auto& b = Canvas().Add<Swatch>(0.4f, engine::Center({100, 100}));
    EXPECT_EQ(Ids(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));  // the world first, the canvas over it
    a.SetDrawOrder(2);
    b.SetDrawOrder(1);
    EXPECT_EQ(Ids(), (std::vector<float>{0.1f, 0.4f, 0.2f, 0.3f}));
    b.SetDrawOrder(-1);
    EXPECT_EQ(Ids(), (std::vector<float>{0.4f, 0.1f, 0.2f, 0.3f}));
}

TEST_F(DrawWalkTest, GroupOpacityMultipliesDownUnlessIgnored) {
    auto& group = Canvas().Add<Swatch>(0.1f, engine::Center({100, 100}));
    auto& child = group.Add<Swatch>(0.2f, engine::Center({50, 50}));
    auto& free = group.Add<Swatch>(0.3f, engine::Center({50, 50}));
    group.SetOpacity(0.5f);
    child.SetOpacity(0.5f);
    free.SetIgnoreParentGroups(true);
    EXPECT_EQ(Drawn(), (std::vector<std::pair<float, float>>{{0.1f, 0.5f}, {0.2f, 0.25f}, {0.3f, 1}}));
}

TEST_F(DrawWalkTest, HiddenScaledAwayDisabledAndClipped) {
    auto& hidden = Canvas().Add<Swatch>(0.1f, engine::Center({100, 100}));
    hidden.SetActive(false);
    auto& flat = Canvas().Add<Swatch>(0.2f, engine::Center({100, 100}));
    flat.SetScale({1, 0});
    flat.Add<Swatch>(0.25f, engine::Center({10, 10}));
    auto& faded = Canvas().Add<Swatch>(0.3f, engine::Center({100, 100}));
    faded.SetOpacity(0);
    auto& off = Canvas().Add<Swatch>(0.4f, engine::Center({100, 100}));
    off.SetEnabled(false);  // its own drawing goes, its children stay
    off.Add<Swatch>(0.5f, engine::Center({10, 10}));
    auto& clip = Canvas().Add<engine::Node>("clip", engine::Center({100, 100}));
    clip.SetClipChildren(true);
    clip.Add<Swatch>(0.6f, engine::Center({10, 10}));
    EXPECT_EQ(Ids(), (std::vector<float>{0.5f, 0.6f}));
    const auto& commands = list.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_LT(commands[0].clip.w, 0);
    // The clip is the 100 x 100 canvas square: 50 x 50 screen pixels about the centre.
    EXPECT_EQ(commands[1].clip, (engine::Rect{245, 455, 50, 50}));
}

TEST_F(DrawWalkTest, ASubtreeDrawnAsAPictureIsAGroupOfItsCommands) {
    Canvas().Add<Swatch>(0.1f, engine::Center({100, 100}));
    auto& card = Canvas().Add<Swatch>(0.2f, engine::Center({100, 100}));
    card.Add<Swatch>(0.3f, engine::Center({50, 50}));
    card.SetDrawnAsPicture(true);
    Canvas().Add<Swatch>(0.4f, engine::Center({100, 100}));
    EXPECT_EQ(Ids(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    ASSERT_EQ(list.Groups().size(), 1u);
    EXPECT_EQ(list.Groups()[0], (engine::DrawGroup{1, 1}));
    EXPECT_EQ(list.Commands()[1].indexCount, 12u) << "the card and its child, apart from their neighbours";
}

TEST_F(DrawWalkTest, AnUnchangedTreeGivesAnEqualList) {
    auto& a = Canvas().Add<Swatch>(0.1f, engine::Center({100, 100}));
    engine::DrawList first, second;
    engine::BuildDrawList(first);
    engine::BuildDrawList(second);
    EXPECT_TRUE(first == second);
    a.SetPosition({1, 0});
    engine::BuildDrawList(second);
    EXPECT_FALSE(first == second);
}

// A new scene's first frames leave out what is past their picture budget,
// beneath the loading cover; the cover and what lies over it come first.
TEST_F(DrawWalkTest, AHiddenFramesBudgetGoesToTheTopLayersFirst) {
    Canvas().Add<PictureSwatch>(0.1f, 5.0);                   // the new scene's board
    Canvas().Add<PictureSwatch>(0.2f, 1.0).SetDrawOrder(10);  // the cover
    engine::raster_budget::Open(3, true);
    EXPECT_EQ(Ids(), (std::vector<float>{0.1f, 0.2f}));
    engine::raster_budget::Close();

    Canvas().Add<PictureSwatch>(0.3f, 5.0).SetDrawOrder(5);   // a new dialog, under the cover
    Canvas().Add<PictureSwatch>(0.4f, 1.0).SetDrawOrder(20);  // a banner over it
    engine::raster_budget::Open(3, true);
    EXPECT_EQ(Ids(), (std::vector<float>{0.1f, 0.3f, 0.2f, 0.4f})) << "made within the first walk";
    Canvas().Add<PictureSwatch>(0.5f, 1.0).SetDrawOrder(1);  // past the budget and beneath: waits
    EXPECT_EQ(Ids(), (std::vector<float>{0.1f, 0.3f, 0.2f, 0.4f}));
    engine::raster_budget::Close();
}

// Within one layer, later children lie on top: a scene's own cover, over its board.
TEST_F(DrawWalkTest, AHiddenFramesBudgetGoesToLaterChildrenFirst) {
    auto& board = Canvas().Add<engine::Node>("board", engine::Fill());
    board.Add<PictureSwatch>(0.1f, 2.0);
    board.Add<PictureSwatch>(0.2f, 2.0);
    Canvas().Add<PictureSwatch>(0.3f, 1.0);  // the cover
    engine::raster_budget::Open(3, true);
    EXPECT_EQ(Ids(), (std::vector<float>{0.2f, 0.3f}));
    engine::raster_budget::Close();
}

}  // namespace
}  // namespace enginetest
