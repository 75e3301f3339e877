// The town's objects on screen: decorations that follow their buildings,
// the models' upgrade marks, finding what a tap picked, the interface over
// the towns, the backdrop's pictures and the lot button.
#include <set>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/view_fixture.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/views/people/town_person.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_hud.h"
#include "town/views/town_lot_button.h"
#include "town/views/town_view.h"

namespace {

using viewtest::ViewTest;

// Makes a building with four looks whose ratings the tests rely on: "default" 0, the exclusive
// "gold" 3, "fine" 2 and "plain" 1. Gold is therefore the best, and each other look has something
// above it.
game::BuildingTemplate Building(std::string id, int step = 0) {
    game::BuildingTemplate b;
    b.BuildingId = std::move(id);
    b.BuildStep = step;
    // The name is built from the field because id has already been moved from.
    b.BuildingNameL10N = {"", "House " + b.BuildingId};
    b.Models = {{"default", "emoji:\U0001F6D6", false, 0},
                {"gold", "emoji:\U0001F3E1", true, 3},
                {"fine", "emoji:\U0001F3E0", false, 2},
                {"plain", "emoji:\U0001F6D6", false, 1}};
    return b;
}

// Two buildings; a fountain waits for both, a flower for the first, a tree for none.
game::TownTemplate TwoBuildings() {
    game::TownTemplate t;
    t.TownId = "t";
    // Both buildings take step 0, so neither has to wait for the other.
    t.Buildings = {Building("a"), Building("b")};
    // The last list of a decoration names the buildings it waits for. All of them must be built,
    // and an empty list is fulfilled from the start.
    t.Props = {{"emoji:\u26F2", {0, 2}, 120, {"a", "b"}},
               {"emoji:\U0001F337", {0, 0}, 90, {"a"}},
               {"emoji:\U0001F333", {300, 0}, 130, {}}};
    return t;
}

// What the build flow does: mark it built, show it, then make its animation.
engine::Tween Build(game::TownView& town, int index, const std::string& model) {
    game::Building& b = town.GetTown().Buildings()[static_cast<size_t>(index)];
    // The built state is set before the view is touched, because decorations go by that state when
    // they decide whether to appear.
    b.SetIsBuilt(true);
    b.SetBuiltModelName(model);
    game::BuildingView* view = town.GetBuildingView(b);
    view->SetBuildingActive(true);
    view->ActivateModelExclusive(model);
    // The caller gets the running animation and can wait out its FullDuration. The model and any
    // new decoration start from scale 0, so sizes mean little until then.
    return view->AnimateBuild();
}

TEST_F(ViewTest, ADecorationPopsInWithTheBuildingThatCompletesIt) {
    const game::TownTemplate data = TwoBuildings();
    auto& town = Canvas().Add<game::TownView>(data);
    // Initialize settles which decorations show at the start: with nothing built, only the tree,
    // which waits for no building.
    town.Initialize();
    game::BuildingExtraProp& fountain = *town.Props()[0];
    game::BuildingExtraProp& flower = *town.Props()[1];
    game::BuildingExtraProp& tree = *town.Props()[2];
    EXPECT_TRUE(tree.IsPropActive());
    EXPECT_FALSE(fountain.IsPropActive());
    // This asks whether the building is on the decoration's list, not whether it has been built:
    // the fountain lists "b" and the flower does not.
    EXPECT_TRUE(fountain.IsAffectedByBuilding(town.GetTown().Buildings()[1]));
    EXPECT_FALSE(flower.IsAffectedByBuilding(town.GetTown().Buildings()[1]));

    // The first building brings its flower, growing with it; the fountain waits.
    const engine::Vec2 flowerScale = flower.GetScale();
    engine::Tween first = Build(town, 0, "plain");
    EXPECT_TRUE(flower.IsPropActive());
    EXPECT_FALSE(fountain.IsPropActive());
    // The flower is active at once but has no size yet; it grows during the build.
    EXPECT_FLOAT_EQ(flower.GetScale().x, 0.f);
    // The extra tenth of a second carries the clock past the end of the animation, so the final
    // scale is the one compared.
    Seconds(first.FullDuration() + 0.1f);
    EXPECT_FLOAT_EQ(flower.GetScale().x, flowerScale.x);

    // The second completes the fountain, which grows over the whole build.
    const engine::Vec2 fountainScale = fountain.GetScale();
    engine::Tween second = Build(town, 1, "fine");
    EXPECT_TRUE(fountain.IsPropActive());
    EXPECT_FLOAT_EQ(fountain.GetScale().x, 0.f);
    Seconds(second.FullDuration() * 0.5f);
    // Strictly between nothing and full size at half time means that the fountain really grows
    // along with the build and does not jump to its size at either end.
    EXPECT_GT(fountain.GetScale().x, 0.f);
    EXPECT_LT(fountain.GetScale().x, fountainScale.x);
    Seconds(second.FullDuration());
    EXPECT_FLOAT_EQ(fountain.GetScale().x, fountainScale.x);
    // The flower was already standing, so the second build must not shrink it and grow it again.
    EXPECT_FLOAT_EQ(flower.GetScale().x, flowerScale.x);

    // Hiding a building takes no decoration away; a town set up again from a
    // saved state shows what is fulfilled, and listens only once.
    town.GetBuildingView(town.GetTown().Buildings()[1])->SetBuildingActive(false);
    EXPECT_TRUE(fountain.IsPropActive());
    town.GetTown().Buildings()[1].SetIsBuilt(false);
    // Setting up again works from the built flags: "b" is no longer built, so the fountain goes,
    // while "a" still is and the flower stays.
    town.Initialize();
    EXPECT_FALSE(fountain.IsPropActive());
    EXPECT_TRUE(flower.IsPropActive());
    int told = 0;
    town.GetBuildingView(town.GetTown().Buildings()[1])->AnimateBuildCallback.Connect(town, [&](auto&, auto&) {
        ++told;
    });
    Build(town, 1, "gold");
    // One build must raise the callback once, even though the town has been set up twice.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(fountain.IsPropActive());
}

TEST_F(ViewTest, ModelsBelowTheBestWearTheUpgradeMark) {
    const game::TownTemplate data = TwoBuildings();
    auto& town = Canvas().Add<game::TownView>(data);
    Build(town, 0, "fine");
    Build(town, 1, "gold");
    game::BuildingView& fine = *town.GetBuildingView(town.GetTown().Buildings()[0]);
    game::BuildingView& gold = *town.GetBuildingView(town.GetTown().Buildings()[1]);
    EXPECT_EQ(fine.ActiveModelName(), "fine");
    // "fine" is worth 2 and the best look 3, so it carries a mark. "gold" is the best and has no
    // mark node at all, which is why the next check is for null and not for a hidden icon.
    ASSERT_NE(fine.GetModel("fine")->UpgradeIcon(), nullptr);
    EXPECT_TRUE(fine.GetModel("fine")->UpgradeIcon()->IsRendererEnabled());
    EXPECT_EQ(gold.GetModel("gold")->UpgradeIcon(), nullptr);
    // A name no model carries falls back as the rules say: "default".
    EXPECT_EQ(fine.GetModel("nothing")->ModelName(), "default");
    // Asking for a model by name is a lookup only; the look on show is still "fine" after the
    // calls above.
    EXPECT_TRUE(fine.GetModel("fine")->IsModelActive());
    EXPECT_FALSE(fine.GetModel("gold")->IsModelActive());

    // The switch reaches the marks of every look, including those not on show, so the loop goes
    // through all models.
    town.SetUpgradeIconsEnabled(false);
    for (game::BuildingModel* m : fine.Models())
        if (m->UpgradeIcon()) {
            EXPECT_FALSE(m->UpgradeIcon()->IsRendererEnabled());
        }
    town.SetUpgradeIconsEnabled(true);
    // "plain" is not the look on show, so its mark follows the town's switch and not the choice of
    // model.
    EXPECT_TRUE(fine.GetModel("plain")->UpgradeIcon()->IsRendererEnabled());

    // The build grows the model's own picture, not the building's node.
    engine::Tween seq = fine.AnimateBuild();
    EXPECT_FLOAT_EQ(fine.GetModel("fine")->ModelTransform().GetScale().x, 0.f);
    // The building's own node keeps its scale of 1 during the build, so whatever else hangs on
    // that node is not squeezed to nothing.
    EXPECT_FLOAT_EQ(fine.GetScale().x, 1.f);
    Seconds(seq.FullDuration() + 0.1f);
    EXPECT_FLOAT_EQ(fine.GetModel("fine")->ModelTransform().GetScale().x, 1.f);

    game::BuildingModel& model = *fine.GetModel("plain");
    model.SetModelName("renamed");
    // The node's name follows the model's name, with "Model_" in front.
    EXPECT_EQ(model.GetName(), "Model_renamed");
}

TEST_F(ViewTest, TheTownAnswersForItsOwnLotsAndBuildings) {
    const game::TownTemplate data = TwoBuildings();
    auto& town = Canvas().Add<game::TownView>(data);
    // The second town is made from the same data and has the same ids, so the checks below pass
    // only if lots and buildings are told apart as objects and not by id.
    auto& other = Canvas().Add<game::TownView>(data);
    town.Initialize();
    EXPECT_TRUE(town.HasLot(*town.Lots()[0]));
    EXPECT_FALSE(town.HasLot(*other.Lots()[0]));
    EXPECT_TRUE(town.HasBuilding(town.GetTown().Buildings()[1]));
    EXPECT_EQ(town.GetTown().Buildings()[1].BuildingName(), "House b");
    EXPECT_FALSE(town.HasBuilding(other.GetTown().Buildings()[1]));
    Build(town, 0, "plain");
    ASSERT_EQ(town.GetBuildableTownLots().size(), 1u);
    // The addresses are compared: a lot must refer to the town's own building, as a copy would
    // miss later changes to its state.
    EXPECT_EQ(&town.GetBuildableTownLots()[0]->GetBuilding(), &town.GetTown().Buildings()[1]);

    // A tagged node finds its object through at most nine ancestors.
    game::TownLotView& lot = *town.Lots()[1];
    engine::Node* deep = &lot;
    // Each turn goes one level deeper, so after nine the lot is the ninth ancestor and is still
    // found. The node added in the next check puts it tenth, one step too far.
    for (int i = 0; i < 9; ++i) deep = &deep->Add<engine::Node>("Deep");
    EXPECT_EQ(game::TownLotView::GetFromCollider(deep), &lot);
    EXPECT_EQ(game::TownLotView::GetFromCollider(&deep->Add<engine::Node>("TooDeep")), nullptr);
    // The search goes by type: a lot is neither a building nor placed under one, while the town
    // above it is found.
    EXPECT_EQ(game::BuildingView::GetFromCollider(&lot), nullptr);
    EXPECT_EQ(game::TownView::GetFromCollider(&lot), &town);
    // The build icon's place is where the lock of a closed lot stands.
    EXPECT_EQ(lot.BuildIconPos().x, lot.BuildIcon().GetWorldRect().Center().x);
}

TEST_F(ViewTest, ATouchOnTheInterfaceOverTheTownsSelectsNothing) {
    const game::TownTemplate data = TwoBuildings();
    auto& camera = Canvas().Add<game::TownCameraManager>();
    auto& town = camera.World().Add<game::TownView>(data);
    town.Initialize();
    // The pose is set before any point is measured, since the conversion from world to screen
    // depends on where the camera stands.
    camera.SetPose(camera.ActiveRefTransform());
    game::TownLotView& lot = *town.Lots()[0];
    auto& cover = Canvas().Add<ui::Button>("Cover", theme::RoundButton, engine::Center({0, 0}, {60, 60}));
    app.Step(0);
    // The button is laid out first and then moved over the lot's centre, so that one lot has a
    // covered part and an open part.
    cover.SetWorldPosition(lot.GetWorldRect().Center());
    app.Step(0);
    // Two counters tell a tap that was swallowed from one that hit empty ground: the first raises
    // neither callback, the second raises SelectNothing.
    int lots = 0, nothing = 0;
    camera.SelectTownLotCallback.Connect(camera, [&](game::TownLotView*) { ++lots; });
    camera.SelectNothingCallback.Connect(camera, [&] { ++nothing; });
    const engine::Camera& view = engine::scenes::Current()->GetCamera();
    const engine::Vec2 overCover = view.WorldToScreen(cover.GetWorldRect().Center());
    const engine::Rect lotRect = lot.GetWorldRect();
    // A tenth of the way in from the lot's left edge, at half its height, is still on the lot but
    // clear of the 60 by 60 button.
    const engine::Vec2 openLot = view.WorldToScreen({lotRect.x + lotRect.w * 0.1f, lotRect.Center().y});
    EXPECT_TRUE(camera.IsMouseOverUI(overCover));
    EXPECT_FALSE(camera.IsMouseOverUI(openLot));
    auto tap = [&](engine::Vec2 at) {
        engine::input::PushTouchDown(0, at);
        app.Step(1.f / 64);
        engine::input::PushTouchUp(0, at);
        app.Step(1.f / 64);
    };
    tap(overCover);
    // A sum of 0 means that the covered tap did not even clear a selection.
    EXPECT_EQ(lots + nothing, 0);
    tap(openLot);
    EXPECT_EQ(lots, 1);
    camera.SetSelectEnabled(false);
    tap(openLot);
    // The sum stays at the 1 from the earlier tap, so with selecting switched off neither callback
    // is raised.
    EXPECT_EQ(lots + nothing, 1);
}

TEST_F(ViewTest, TheBackdropShowsAndHandsOnItsTownsPictures) {
    // The texture names are filled in before the view is made from the data, as the view offers
    // the pictures for them.
    game::TownTemplate data = TwoBuildings();
    data.BackgroundTexture = "town_far_meadow";
    data.RayTexture = "town_rays";
    auto& town = Canvas().Add<game::TownView>(data);
    auto& real = Canvas().Add<game::TownBackground>("Real");
    auto& dummy = Canvas().Add<game::TownBackground>("Dummy");
    // A new backdrop has no picture and keeps its landscape node hidden until it is given one.
    EXPECT_TRUE(real.BackgroundTexture().IsEmpty());
    EXPECT_FALSE(real.Find("Landscape")->IsActiveSelf());
    real.SetBackgroundTexture(town.BackgroundTexture());
    real.SetRayTexture(town.RayTexture());
    EXPECT_EQ(real.BackgroundTexture().GetName(), "town_far_meadow");
    EXPECT_TRUE(real.Find("Landscape")->IsActiveSelf());
    EXPECT_TRUE(real.Find("Rays")->IsActiveSelf());
    // A single call must carry over both pictures, the landscape and the rays.
    dummy.CopyBackgroundTextures(real);
    EXPECT_EQ(dummy.BackgroundTexture().GetName(), "town_far_meadow");
    EXPECT_EQ(dummy.RayTexture().GetName(), "town_rays");
    // Handing in an empty sprite is the way to take the rays away; their node is hidden and not
    // drawn blank.
    real.SetRayTexture(engine::Sprite{});
    EXPECT_FALSE(real.Find("Rays")->IsActiveSelf());
}

TEST_F(ViewTest, ALotButtonReportsItsClicksOnceShown) {
    const game::TownTemplate data = TwoBuildings();
    auto& town = Canvas().Add<game::TownView>(data);
    auto& button = Canvas().Add<game::TownLotButton>("LotButton", engine::Center({0, 0}, {150, 150}));
    EXPECT_EQ(button.LinkedLot(), nullptr);
    // The button refers to the lot without owning it; the end of this test shows what happens when
    // the lot goes first.
    button.LinkLot(*town.Lots()[1]);
    EXPECT_EQ(button.LinkedLot(), town.Lots()[1]);
    button.SetIconSprite(engine::Sprite::Emoji("\U0001F3E0"));
    button.SeAnchoredPosition({120, -40});
    EXPECT_EQ(button.GetPosition().x, 120.f);
    EXPECT_FALSE(button.IsNotifEnabled());
    button.SetNotifEnabled(true);
    EXPECT_TRUE(button.IsNotifEnabled());
    game::TownLotButton* clicked = nullptr;
    // The button passes itself to the listener, so one handler can serve several buttons and still
    // know which was clicked.
    button.ClickedCallback.Connect(button, [&](game::TownLotButton& b) { clicked = &b; });
    app.Step(0);
    // The inner button's signal is raised directly, so this checks the passing on of the click and
    // not the hit test.
    button.GetButton().Clicked.Emit();
    EXPECT_EQ(clicked, &button);
    // A lot gone with its town leaves the button linked to none.
    town.Destroy();
    // Destroy is followed by a frame before the link is read, and the town takes its lots with it.
    app.Step(0);
    EXPECT_EQ(button.LinkedLot(), nullptr);
}

TEST_F(ViewTest, TheFactoryMakesCardsOnlyForPersonsItCanDraw) {
    engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
    // The order counts: the index is built for the root just set, and the factory then loads
    // through it.
    engine::assets::BuildIndex();
    game::TownPersonFactory factory = game::TownPersonFactory::LoadFromContent();
    ASSERT_FALSE(factory.Drawable().empty());
    engine::Node& bar = Canvas().Add<engine::Node>("Bar");
    // The portrait is taken from the drawable ones, so the record names one that the factory can
    // show.
    game::TownPersonData record("abc", factory.Drawable().front()->ConfigName(), "Mia");
    factory.CompleteData(record);
    // A card made from a record comes back as a reference, while the calls that make one from a
    // requirement or at random return a pointer, which is null when nobody fits.
    game::TownPerson& card = factory.CreatePerson(record, bar);
    EXPECT_EQ(card.GetParent(), &bar);
    EXPECT_EQ(card.ToData().PersonName(), "Mia");

    const game::BuildingPersonReq chef({}, board::Gender::Female, board::Occupation::Chef);
    game::TownPerson* cook = factory.CreatePerson(chef, bar);
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(cook->Gender(), board::Gender::Female);
    EXPECT_EQ(cook->Occupation(), board::Occupation::Chef);
    // Random persons: no trade, and men and women alike.
    std::set<board::Gender> genders;
    // If men and women are equally likely, forty draws all of one gender have a chance of 2 in
    // 2^40, about one in 550 billion, so the check for both genders does not fail by bad luck.
    for (int i = 0; i < 40; ++i) {
        game::TownPerson* p = factory.CreateRandomPerson(bar);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Occupation(), board::Occupation::None);
        EXPECT_FALSE(p->PortraitSpriteName().empty());
        genders.insert(p->Gender());
    }
    EXPECT_EQ(genders.size(), 2u);

    // With no woman to draw, asking for one makes no card at all.
    game::TownPersonFactory menOnly(board::PortraitRepo::LoadFromContent(), board::PersonNameRepo({"Al"}, {}));
    // The count of children is noted first to show that a refused request leaves no half-made card
    // in the bar.
    const size_t before = bar.Children().size();
    EXPECT_EQ(menOnly.CreatePerson(game::BuildingPersonReq({}, board::Gender::Female, board::Occupation::None), bar),
              nullptr);
    EXPECT_EQ(bar.Children().size(), before);
}

}  // namespace
