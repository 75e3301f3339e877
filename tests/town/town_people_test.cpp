// Where the town's people go, without a screen: what new candidates are drawn
// for, and which slot auto-fill picks; and the person views: the drag
// gesture's thresholds, the balloon's placement and the bar's filters.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/scene.h"
#include "hub/foundation/view_fixture.h"
#include "town/objects/town.h"
#include "town/rules/town_people_rules.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/people/town_person_dragger.h"
#include "town_fixture.h"

namespace {

using board::Gender;
using board::Occupation;
using game::BuildingPersonReq;
using game::BuildingTemplate;
using game::TownPersonData;

using town_test::Person;
using town_test::Req;

/// A building with one look, "default".
BuildingTemplate MakeBuilding(std::string id, int step, std::vector<BuildingPersonReq> reqs) {
    return town_test::MakeBuilding(std::move(id), step, std::move(reqs), {1});
}

// The result is compared element by element, so its order matters as well as its content. The
// second row shows that order: Male and None go in, and None and Male come out, so the loosest
// requirement left is listed first.
TEST(TownPeopleRules, CandidatesAreDrawnForWhatTheWaitingPersonsCannotMeet) {
    struct Case {
        const char* what;
        std::vector<BuildingPersonReq> reqs;
        std::vector<TownPersonData> persons;
        std::vector<Gender> left;  // genders of the requirements left, in order
    };
    // In the first row the female chef could meet all three requirements. If she took the plain
    // female or the open one, nobody could meet the chef's, so the Female left at the end proves
    // that the chef slot was served before the others.
    const Case cases[] = {
        // The chef goes to the chef slot first, the man then takes "any".
        {"most demanding first",
         {Req(Gender::Female), Req(Gender::None), Req(Gender::None, Occupation::Chef)},
         {Person(Gender::Female, Occupation::Chef), Person(Gender::Male)},
         {Gender::Female}},
        {"nobody waits", {Req(Gender::Male), Req(Gender::None)}, {}, {Gender::None, Gender::Male}},
        {"everyone served", {Req(Gender::Male)}, {Person(Gender::Male), Person(Gender::Female)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto left = game::town_people::GetUnfulfilledReqs(c.reqs, c.persons);
        // The sizes must match before the loop runs, since it indexes c.left by the length of the
        // result. A longer result would read past the end of the expected list.
        ASSERT_EQ(left.size(), c.left.size());
        for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(left[i].Gender, c.left[i]);
    }
}

// The three rules are tried by rank: each block makes the higher ones tie, or switches the step
// rule off with the last argument, so that the next rule decides.
TEST(TownPeopleRules, AutoFillPicksTheLowestStepThenTheTightestSlotThenTheNearestToDone) {
    const TownPersonData chef = Person(Gender::Female, Occupation::Chef);
    {
        // A: any, female (step 0); B: female chef on step 0, then on step 1.
        BuildingTemplate a = MakeBuilding("A", 0, {Req(Gender::None), Req(Gender::Female)});
        BuildingTemplate b = MakeBuilding("B", 0, {Req(Gender::Female, Occupation::Chef)});
        std::vector<game::Building> town{game::Building(a), game::Building(b)};
        auto fill = game::town_people::GetBuildingFillIndex(chef, town, true);
        // Both buildings are on step 0, so tightness decides: the slot asking for gender and trade
        // beats A's slots, which ask for less.
        EXPECT_EQ(fill.building, &town[1]);
        b.BuildStep = 1;
        // The buildings are made again from the changed template, so that the new step is sure to
        // be in them. A is now alone on the lowest step and wins, although B's slot is the closer
        // match.
        std::vector<game::Building> stepped{game::Building(a), game::Building(b)};
        fill = game::town_people::GetBuildingFillIndex(chef, stepped, true);
        EXPECT_EQ(fill.building, &stepped[0]);
        // Within A the chef fits both slots. Slot 1 asks for a woman and slot 0 for anybody, so
        // the tighter slot 1 is taken.
        EXPECT_EQ(fill.slot, 1);
        fill = game::town_people::GetBuildingFillIndex(chef, stepped, false);
        EXPECT_EQ(fill.building, &stepped[1]) << "without steps the chef slot wins again";
    }
    {
        // Two female slots: the second building has fewer requirements left.
        BuildingTemplate a = MakeBuilding("A", 0, {Req(Gender::Female), Req(Gender::Male), Req(Gender::Male)});
        BuildingTemplate b = MakeBuilding("B", 0, {Req(Gender::Female)});
        std::vector<game::Building> town{game::Building(a), game::Building(b)};
        // The chef fits one equally tight female slot in each building. A has three requirements
        // open and B only one, so B is nearer to done.
        EXPECT_EQ(game::town_people::GetBuildingFillIndex(chef, town, false).building, &town[1]);
        // A building already built is passed over even though its slot is still empty, which
        // leaves A.
        town[1].SetIsBuilt(true);
        EXPECT_EQ(game::town_people::GetBuildingFillIndex(chef, town, false).building, &town[0]);
    }
    {
        // A man where only a woman's slot is empty: no fit, then the loosest empty slot.
        BuildingTemplate a = MakeBuilding("A", 0, {Req(Gender::Female, Occupation::Chef), Req(Gender::Female)});
        std::vector<game::Building> town{game::Building(a)};
        const TownPersonData man = Person(Gender::Male);
        EXPECT_FALSE(game::town_people::GetBuildingFillIndex(man, town, false));
        auto fallback = game::town_people::GetLowestPriorityFillableSlot(town, false);
        EXPECT_EQ(fallback.building, &town[0]);
        // Slot 0 asks for a woman who is a chef and slot 1 only for a woman, so slot 1 is the
        // looser of the two. The person's own gender plays no part in this fallback.
        EXPECT_EQ(fallback.slot, 1);
        town[0].SetPersonData(1, std::make_shared<TownPersonData>(chef));
        town[0].SetPersonData(0, std::make_shared<TownPersonData>(chef));
        EXPECT_FALSE(game::town_people::GetLowestPriorityFillableSlot(town, false)) << "nothing empty is left";
    }
}

using viewtest::ViewTest;

/// The drag gesture under real touches on a shown canvas.
class DraggerTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        card = &Canvas().Add<game::TownPerson>("Card", engine::Center({-300, -600}, {170, 230}));
        slot = &Canvas().Add<game::TownPersonSlot>("Slot", engine::Center({200, 300}, {170, 286}));
        dragger = &Canvas().Add<game::TownPersonDragger>();
        dragger->Initialize(Canvas());
        // Each callback appends one word and a space to the same log, so a single string
        // comparison checks which callbacks ran, how often and in what order.
        dragger->IdleCallback = [this] { log += "idle "; };
        dragger->TapCallback = [this](game::TownPerson&) { log += "tap "; };
        dragger->StartDragCallback = [this](game::TownPerson&, engine::Vec2) { log += "start "; };
        dragger->EnterSlotCallback = [this](game::TownPersonSlot&) { log += "enter "; };
        dragger->ExitSlotCallback = [this](game::TownPersonSlot&) { log += "exit "; };
        // Both pointers may be null: the card when it was destroyed during the drag, the slot when
        // the finger was over none. The log spells out each case.
        dragger->EndDragCallback = [this](game::TownPerson* p, game::TownPersonSlot* s) {
            log += std::string("end:") + (p ? "card" : "none") + ":" + (s ? "slot " : "none ");
        };
        // A frame runs before the card's place is read, so the touches start from where the card
        // stands on the shown canvas.
        app.Step(1.f / 64);
        from = Screen(*card);
    }
    engine::Vec2 Screen(engine::Node& n) {
        return engine::scenes::Current()->GetCamera().WorldToScreen(n.GetWorldRect().Center());
    }
    /// Canvas units to screen pixels (the canvas is 1080 wide on a 1080 screen).
    void Press() {
        // The press lands on the card's centre whatever is in at, so a test that presses again
        // must first set at back to zero. Otherwise the next move would jump by the old offset.
        engine::input::PushTouchDown(0, from);
        app.Step(1.f / 64);
    }
    void MoveBy(engine::Vec2 d) {
        // Moves add up: at holds the whole offset from the press. After {0, -60} and {20, 0} the
        // finger is at {20, -60} from where it started.
        at = at + d;
        engine::input::PushTouchMove(0, from + at);
        app.Step(1.f / 64);
    }
    void MoveTo(engine::Vec2 screen) {
        // The offset is worked out again from the screen point, so a later MoveBy or Release
        // carries on from this place.
        at = screen - from;
        engine::input::PushTouchMove(0, screen);
        app.Step(1.f / 64);
    }
    void Release() {
        engine::input::PushTouchUp(0, from + at);
        // Two frames pass after the finger goes up, so that a callback coming one frame later is
        // also in the log when it is compared.
        app.Step(1.f / 64);
        app.Step(1.f / 64);
    }
    game::TownPerson* card = nullptr;
    game::TownPersonSlot* slot = nullptr;
    game::TownPersonDragger* dragger = nullptr;
    engine::Vec2 from, at;
    std::string log;
};

TEST_F(DraggerTest, ARiseLiftsTheCardASidewaysMoveLeavesItToTheBar) {
    using State = game::TownPersonDragger::State;
    Press();
    EXPECT_EQ(dragger->CurrentState(), State::Selected);
    MoveBy({0, -60});  // the engine's screen points grow upwards: this is a move down
    MoveBy({20, 0});
    EXPECT_EQ(dragger->CurrentState(), State::Selected) << "down and a little sideways keeps it selected";
    Release();
    EXPECT_EQ(log, "idle ");

    log.clear();
    at = {};
    Press();
    // 40 is beyond the sideways limit of 30, while the 20 of the first gesture stayed within it.
    MoveBy({40, 0});
    EXPECT_EQ(dragger->CurrentState(), State::Idle) << "30 sideways hands the touch to the scrolling";
    Release();
    EXPECT_EQ(log, "idle ");

    // Both lines crossed in one frame: the rise wins.
    log.clear();
    at = {};
    Press();
    MoveBy({40, 30});
    // This brings the finger to {40, -30}, below where it was pressed. The card is already lifted,
    // and going back down does not put it back.
    MoveBy({0, -60});
    EXPECT_EQ(dragger->CurrentState(), State::Dragging);
    Release();
    EXPECT_EQ(log, "start end:card:none idle ");
}

TEST_F(DraggerTest, ACardLetGoWhereItWasPressedWasTapped) {
    // Small moves that neither lift nor scroll still make a tap; a pull down
    // of the lift's distance, a scroll or a drag do not.
    struct Case {
        const char* what;
        std::vector<engine::Vec2> moves;
        const char* log;
    };
    // The rows stand on both sides of the limits: 20 sideways, 10 up and 15 down still count as a
    // tap, while 60 down gives neither a tap nor a drag, only the closing idle.
    const Case cases[] = {
        {"in place", {}, "tap idle "},
        {"a little sideways and up", {{20, 0}, {0, 10}}, "tap idle "},
        {"a little down", {{0, -15}}, "tap idle "},
        {"pulled down", {{0, -60}}, "idle "},
        {"scrolled", {{40, 0}}, "idle "},
        {"lifted", {{0, 60}}, "start end:card:none idle "},
    };
    for (const Case& c : cases) {
        log.clear();
        at = {};
        Press();
        for (engine::Vec2 d : c.moves) MoveBy(d);  // the engine's screen points grow upwards
        Release();
        EXPECT_EQ(log, c.log) << c.what;
    }
}

TEST_F(DraggerTest, SlotsAreEnteredAndLeftOnce) {
    Press();
    // A pull down leaves the card selected. The jump to the slot then rises far above the press
    // point and goes far sideways in the same frame, so it lifts the card, as the rise has
    // precedence.
    MoveBy({0, -100});
    MoveTo(Screen(*slot));
    // The slot is 170 by 286, so 10 off its centre is still inside and must not log a second
    // enter. The next move, 400 to the side, is outside and logs the exit.
    MoveTo(Screen(*slot) + engine::Vec2{10, 10});
    MoveTo(Screen(*slot) + engine::Vec2{400, 0});
    MoveTo(Screen(*slot));
    Release();
    EXPECT_EQ(log, "start enter exit enter end:card:slot idle ");
}

TEST_F(DraggerTest, ACardLostMidDragEndsTheDrag) {
    Press();
    MoveBy({0, -100});
    MoveTo(Screen(*slot));
    MoveTo(Screen(*slot) + engine::Vec2{5, 5});
    card->DestroyImmediate();
    // The fixture's pointer is cleared because the card is gone. The dragger has to notice the
    // loss by itself in the next frame, with no touch event to prompt it.
    card = nullptr;
    app.Step(1.f / 64);
    // The slot is left before the drag ends, so whoever listens gets an exit for every enter. The
    // end then reports neither card nor slot.
    EXPECT_EQ(log, "start enter exit end:none:none idle ");
    Release();
}

TEST_F(DraggerTest, AButtonOverTheCardTakesThePress) {
    // The cover is larger than the card on every side, shares its centre and is added later, so it
    // lies on top and receives the press.
    Canvas().Add<ui::Image>("Cover", theme::Panel, engine::Center({-300, -600}, {200, 260}));
    app.Step(1.f / 64);
    Press();
    EXPECT_EQ(dragger->CurrentState(), game::TownPersonDragger::State::Idle);
    Release();
    // Not even idle is logged, because a press that never selected the card has nothing to finish.
    EXPECT_EQ(log, "");
}

TEST_F(ViewTest, TheBalloonTakesItsLayoutFromTheAnchorsHeightAndSizesItsBoxToTheSlots) {
    auto& balloon = Canvas().Add<game::TownBalloon>("Balloon");
    // The widths go by the number of requirements: one gives 300, two 450, three 600. Five,
    // further down, are more than the list holds and get the last width.
    balloon.BoxWidths = {300, 450, 600};
    const std::vector<BuildingPersonReq> three{Req(Gender::Male), Req(Gender::Female), Req(Gender::None)};
    const std::vector<game::TownPersonRef> empty{TownPersonData::NewEmpty(), TownPersonData::NewEmpty(),
                                                 TownPersonData::NewEmpty()};
    balloon.SetAsLotView(0, 0, three, empty, true, false);  // exactly at the split: the top layout
    EXPECT_TRUE(balloon.IsTopPlacement());
    EXPECT_FLOAT_EQ(balloon.Container().GetPivot().x, 0.5f);
    EXPECT_FLOAT_EQ(balloon.Box().GetSizeDelta().x, 600);
    EXPECT_FLOAT_EQ(balloon.Box().GetPosition().x, 0) << "the widest box stays centred";
    EXPECT_FALSE(balloon.Slots()[3]->IsActiveSelf());
    EXPECT_FALSE(balloon.Persons()[3]->IsActiveSelf());
    EXPECT_FALSE(balloon.IsButtonInteractable());

    // The anchor is at the left edge of the 1080 wide canvas, so the pivot moves to 0. It is also
    // one unit below the split, which is enough for the other layout.
    balloon.SetAsLotView(-540, -1, {Req(Gender::Male)}, empty, true, true);
    EXPECT_FALSE(balloon.IsTopPlacement());
    EXPECT_FLOAT_EQ(balloon.Container().GetPivot().x, 0);
    EXPECT_FLOAT_EQ(balloon.Box().GetSizeDelta().x, 300);
    // The widest box reaches from -300 to 300. A box of 300 centred at -150 covers -300 to 0, so
    // it ends flush with that span on the left.
    EXPECT_FLOAT_EQ(balloon.Box().GetPosition().x, -150) << "held within the widest box's span";
    EXPECT_TRUE(balloon.IsButtonInteractable());

    std::vector<BuildingPersonReq> five(5, Req(Gender::None));
    std::vector<game::TownPersonRef> slots(5, TownPersonData::NewEmpty());
    balloon.SetAsLotView(100, 0, five, slots, true, false);
    EXPECT_FLOAT_EQ(balloon.Box().GetSizeDelta().x, 600);

    // A filled building shown without clearing: no clear buttons, the build usable.
    std::vector<game::TownPersonRef> full{
        std::make_shared<TownPersonData>(Person(Gender::Male, Occupation::None, "a"))};
    balloon.SetAsLotView(0, 0, {Req(Gender::Male)}, full, false, true);
    EXPECT_FALSE(balloon.Persons()[0]->ClearButton().IsActiveSelf());
    EXPECT_EQ(balloon.Persons()[0]->ID(), "a");
    EXPECT_TRUE(balloon.IsButtonInteractable());

    // A show while a hide runs finishes the hide first, then pops from nothing.
    balloon.AnimateShow();
    Seconds(0.5f);
    balloon.AnimateHide();
    // This is short enough to leave the hide unfinished, so the show below has to deal with a
    // running animation.
    Seconds(0.05f);
    balloon.AnimateShow();
    // The scale is read before any frame has run, so the show itself must set it to zero at once.
    EXPECT_FLOAT_EQ(balloon.Container().GetScale().x, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(balloon.Container().GetScale().x, 1);
    EXPECT_TRUE(balloon.IsShow());
}

TEST_F(ViewTest, ACardKeepsItsRecordAndTheBarFiltersByGenderOrAnyTrade) {
    TownPersonData record = Person(Gender::Female, Occupation::Chef, "id1");
    // The portrait's name and its picture are set to different values, so the check below can tell
    // which of them ToData returns.
    record.SetPortraitName("woman_chef_03");
    record.PortraitSprite = "emoji:👩 🍳";
    auto& bar = Canvas().Add<game::TownPersonBar>("Bar", engine::BottomStrip(200, 270));
    game::TownPerson& card = game::CreatePersonCard(bar.PersonParent(), record);
    bar.AddPerson(card);
    const TownPersonData back = card.ToData();
    EXPECT_EQ(back.PortraitName(), "woman_chef_03") << "the saved name, not the picture's";
    EXPECT_EQ(back.Gender(), Gender::Female);
    EXPECT_EQ(back.Occupation(), Occupation::Chef);
    const auto& tabs = bar.Tabs();
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_TRUE(tabs[0]->IsPersonValid(card));
    EXPECT_FALSE(tabs[1]->IsPersonValid(card));
    EXPECT_TRUE(tabs[2]->IsPersonValid(card));
    EXPECT_TRUE(tabs[3]->IsPersonValid(card)) << "the trade tab takes any occupation";
    // The same card takes new data in place, and the tab judges it by what it holds now, not by
    // what it held when it was added.
    card.SetFromData(Person(Gender::Male, Occupation::Police));
    EXPECT_TRUE(tabs[3]->IsPersonValid(card));

    // A refused filter click changes nothing and reports nothing.
    int clicks = 0;
    bar.TabClickedCallback.Connect(bar, [&](game::TownPersonBarTab&) { ++clicks; });
    bar.CanFilter = [] { return false; };
    // Emitting the tab's callback stands for a click, so the bar's own handler runs without any
    // touch.
    tabs[2]->ClickedCallback.Emit(*tabs[2]);
    EXPECT_TRUE(tabs[0]->IsTabActive());
    EXPECT_EQ(clicks, 0);
    // With no CanFilter set, filtering is allowed. The same click now moves the active tab and is
    // reported once.
    bar.CanFilter = nullptr;
    tabs[2]->ClickedCallback.Emit(*tabs[2]);
    EXPECT_TRUE(tabs[2]->IsTabActive());
    EXPECT_FALSE(tabs[0]->IsTabActive());
    EXPECT_EQ(clicks, 1);
    bar.DisableFilter();
    EXPECT_TRUE(tabs[0]->IsTabActive());
}

}  // namespace
