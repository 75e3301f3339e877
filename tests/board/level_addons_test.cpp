/*
 * Drives level add-ons through a LevelCard and checks both what they answer and what they ask of
 * the play screen. A typical test builds a small board from card texts, attaches add-ons, hands
 * the level its screen, initializes them, and then calls the level's hooks in play order: intro
 * start, intro end, selection, switch, open. The screen is a recorder, so results are read back
 * from its maps, flags and node tree. Time is moved by hand, either through the fixture's clock
 * value or by stepping the app frame by frame.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/level_play_screen.h"
#include "board/level_template.h"
#include "board/views/level_addons.h"
#include "board/views/tutorial_overlays.h"
#include "board_fixture.h"
#include "engine/app.h"
#include "engine/input.h"

namespace board {
namespace {

/// A level-play screen that records what the add-ons ask of it.
class FakeScreen : public LevelPlayScreen {
public:
    // Must stay declared before the members below: they are initialized in declaration order, and
    // each one adds itself under a node declared above it.
    engine::Node root;
    GameplayIrisBlocker& blocker = root.Add<GameplayIrisBlocker>();
    engine::Node& layer = root.Add<engine::Node>("Layer");
    engine::Node& toggle = root.Add<engine::Node>("Toggle");
    engine::Node& innocent = toggle.Add<engine::Node>("Innocent");
    engine::Node& criminal = toggle.Add<engine::Node>("Criminal");
    // Borrowed pointers to masks added under root, keyed by the same name GetSpotlight is asked
    // for.
    std::map<std::string, GameplayIrisMask*> spots;
    std::map<HudPart, bool> hud;
    bool tall = false, quests = true, running = false;

    FakeScreen() {
        // Only these three names have a spotlight; GetSpotlight answers null for any other.
        for (const char* t : {"toggle", "criminalCount", "lives"})
            spots[t] = &root.Add<GameplayIrisMask>(t, engine::Center({100, 100}));
    }
    void SetHudVisible(HudPart part, bool visible) override { hud[part] = visible; }
    engine::Node* GetToggleView() override { return &toggle; }
    // True is the innocent side and false the criminal one, the same sense as the flag passed to
    // CanSwitchToggle and OnOpenModeSwitched.
    engine::Node* GetToggleSide(bool isOpenMode) override { return isOpenMode ? &innocent : &criminal; }
    GameplayIrisBlocker* GetIrisBlocker() override { return &blocker; }
    GameplayIrisMask* GetSpotlight(std::string_view t) override {
        auto it = spots.find(std::string(t));
        return it == spots.end() ? nullptr : it->second;
    }
    engine::Node* GetTutorialLayer() override { return &layer; }
    bool IsUseTallCard() const override { return tall; }
    void SetTutorialRunning(bool r) override { running = r; }
    bool IsQuestFeatureEnabled() const override { return quests; }
};

/// Answers a fixed value and counts how often it was asked.
struct Gate : BaseLevelAddon {
    bool answer;
    int* asked;
    Gate(bool a, int* n) : answer(a), asked(n) {}
    // The count goes up before the answer is given, so a refusal is counted too. The counter
    // belongs to the test and has to outlive the add-on.
    bool CanSelectSlot(Slot&) override { return ++*asked, answer; }
};

class Addons : public testing::BoardTest {
protected:
    FakeScreen screen;
    // What the tutorial's clock returns; a test moves time by assigning to it.
    double now = 0;

    // Adds a tutorial to the level and starts it up. Steps, clock and screen are all in place
    // before InitializeAddon runs. The level owns the add-on; the returned reference is only for
    // looking at it.
    TutorialCardLevelAddon& Tutorial(LevelCard& lv, std::vector<TutorialStep> steps) {
        auto& t = static_cast<TutorialCardLevelAddon&>(lv.AddAddon(std::make_unique<TutorialCardLevelAddon>()));
        t.Steps = std::move(steps);
        // Reads now at each call rather than copying it, so a later assignment reaches the
        // tutorial at once.
        t.Clock = [this] { return now; };
        lv.SetPlayScreen(&screen);
        lv.InitializeAddon(nullptr);
        return t;
    }
};

TEST_F(Addons, VetoesStopAtTheFirstNo) {
    auto& lv = Build({"id: S0-0"});
    // With no add-ons there is nobody to refuse, so both questions get a yes.
    EXPECT_TRUE(lv.CanSelectSlot(At("S0-0")));
    EXPECT_TRUE(lv.CanSwitchToggle(false));
    int first = 0, second = 0;
    lv.AddAddon(std::make_unique<Gate>(false, &first));
    lv.AddAddon(std::make_unique<Gate>(true, &second));
    EXPECT_FALSE(lv.CanSelectSlot(At("S0-0")));
    EXPECT_EQ(first, 1);
    // The first gate has already said no, so the second is not asked: one question leaves the
    // counts at 1 and 0.
    EXPECT_EQ(second, 0);
    // Takes out both gates, not just the first one found, which is why the list ends up empty.
    lv.RemoveAddon<Gate>();
    EXPECT_TRUE(lv.GetAddons().empty());
}

TEST_F(Addons, TutorialStepsAllowOnlyTheirTargetsOnTheirSide) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisCriminal: true", "id: S1-0", "id: S1-1"});
    auto& t = Tutorial(lv, {{"innocent", {"", "Open me"}, {}, "bottom", "bottom", {"S0-0"}, true},
                            {"criminal", {"", "Catch them"}, {}, "top", "top", {"S0-1"}, false},
                            {"message", {"", "Well done"}, {}, "center", "center", {}, false}});
    lv.OnLevelIntroStart(false);
    EXPECT_FALSE(screen.hud[HudPart::Toggle]);
    lv.OnLevelIntroEnd(false);
    EXPECT_EQ(t.ActiveStepIndex(), 0);
    EXPECT_TRUE(screen.running);
    EXPECT_FALSE(lv.CanSelectSlot(At("S0-1")));  // a criminal
    EXPECT_FALSE(lv.CanSelectSlot(At("S1-0")));  // not a target
    EXPECT_TRUE(lv.CanSelectSlot(At("S0-0")));
    // The current step wants the innocent side, so leaving it is refused.
    EXPECT_FALSE(lv.CanSwitchToggle(false));
    Open("S0-0", true, SlotOpenType::LevelIntro);  // not by hand: the step stays
    EXPECT_EQ(t.ActiveStepIndex(), 0);
    lv.OnFocusSlotViewStart(At("S0-0"));  // zooming on it once its targets are open finishes it
    EXPECT_EQ(t.ActiveStepIndex(), 1);

    // Step 1 wants the criminal side, so the two answers swap.
    EXPECT_FALSE(lv.CanSwitchToggle(true));
    EXPECT_TRUE(lv.CanSwitchToggle(false));
    EXPECT_FALSE(lv.CanSelectSlot(At("S0-1")));  // the toggle is still innocent
    // CanSwitchToggle only asks for permission; this hook is what tells the tutorial that the side
    // has changed. The card refused just above is then allowed.
    lv.OnOpenModeSwitched(false);
    EXPECT_TRUE(lv.CanSelectSlot(At("S0-1")));
    // Opened with Open's defaults, unlike the LevelIntro opening above, so the step finishes
    // without a zoom.
    Open("S0-1");
    EXPECT_EQ(t.ActiveStepIndex(), 2);

    // A message step: a release before its wait is ignored, after it moves on.
    auto release = [&t] {
        engine::input::PushTouchDown(0, {10, 10});
        engine::input::BeginFrame();
        t.Update(0);
        engine::input::PushTouchUp(0, {10, 10});
        engine::input::BeginFrame();
        t.Update(0);
    };
    // The message step began while now was 0, so 1.5 still falls inside its wait and 2.0 does not.
    now = 1.5;
    release();
    EXPECT_EQ(t.ActiveStepIndex(), 2);
    now = 2.0;
    release();
    EXPECT_TRUE(t.IsFinished());
    EXPECT_FALSE(screen.running);
    // S1-1 was no step's target; it can be selected now because a finished tutorial stops vetoing.
    EXPECT_TRUE(lv.CanSelectSlot(At("S1-1")));
    EXPECT_TRUE(lv.CanSwitchToggle(true));
}

TEST_F(Addons, ACriminalStepPointsAtTheToggleFirstAndAnswersAnEarlyTap) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisCriminal: true", "id: S1-0"});
    auto& t = Tutorial(lv, {{"toggle", {"", "Tap Bad, then tap the card."}, {}, "bottom", "bottom", {"S0-1"}, true},
                            {"back", {"", "Tap Good, then open it."}, {}, "bottom", "bottom", {"S1-0"}, true}});
    // Steps whole frames at 60 a second: run(1) is 60 frames and run(0.1f) is 6. This moves the
    // app's animations, not the tutorial's clock, which stays at 0 here.
    auto run = [](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::app::Get().Step(1.f / 60);
    };
    // Looks the focus up afresh on every call, so it follows whichever one is in the layer. No
    // focus gives an empty string.
    auto focusText = [this] {
        auto* focus = dynamic_cast<TutorialFocus*>(screen.layer.Find("TutorialFocus"));
        return focus ? focus->GetText() : std::string();
    };
    lv.OnLevelIntroStart(false);
    lv.OnLevelIntroEnd(false);
    run(1);
    // The text and the finger wait on the toggle's criminal side, not on the
    // card; the step's own words come with the switch.
    EXPECT_EQ(focusText().rfind("To catch a criminal, first tap ", 0), 0u);
    EXPECT_GT(screen.toggle.GetDrawOrder(), screen.blocker.GetDrawOrder());  // bright above the shade
    EXPECT_NE(screen.criminal.Find("ToggleFinger"), nullptr);
    EXPECT_EQ(At("S0-1").Find("Finger"), nullptr);

    // A tap on the card before the switch opens nothing, and says so: the card
    // shakes and the side to tap jumps.
    EXPECT_FALSE(lv.CanSelectSlot(At("S0-1")));
    EXPECT_EQ(t.RefusedTaps(), 1);
    // Six frames in, both animations are under way; after 30 more they must have ended with
    // rotation and scale back at rest.
    run(0.1f);
    EXPECT_NE(At("S0-1").GetRotation(), 0.f);
    EXPECT_NE(screen.criminal.GetScale().x, 1.f);
    run(0.5f);
    EXPECT_FLOAT_EQ(At("S0-1").GetRotation(), 0.f);
    EXPECT_FLOAT_EQ(screen.criminal.GetScale().x, 1.f);

    // Switched: the step's own words take the note, and the finger moves to the card.
    lv.OnOpenModeSwitched(false);
    run(0.1f);
    EXPECT_EQ(focusText(), "Tap Bad, then tap the card.");
    EXPECT_EQ(screen.criminal.Find("ToggleFinger"), nullptr);
    EXPECT_NE(At("S0-1").Find("Finger"), nullptr);
    EXPECT_TRUE(lv.CanSelectSlot(At("S0-1")));
    Open("S0-1");

    // The next step wants the innocent side back: the finger shows it first.
    run(2);
    // Here the step's own words show before the switch, unlike the first step, whose words waited
    // for it.
    EXPECT_EQ(focusText(), "Tap Good, then open it.");
    EXPECT_NE(screen.innocent.Find("ToggleFinger"), nullptr);
    EXPECT_EQ(At("S1-0").Find("Finger"), nullptr);
    lv.OnOpenModeSwitched(true);
    // No frame is stepped after the switch, so the finger has to move within the hook itself.
    EXPECT_NE(At("S1-0").Find("Finger"), nullptr);
}

TEST_F(Addons, ASpotlightLightsItsPartAndKeepsItsNoteOnScreen) {
    engine::Node root("Screen", engine::Center({1080, 1920}));
    GameplayIrisBlocker& blocker = root.Add<GameplayIrisBlocker>();
    // Close to the left edge on purpose of the check: the part's centre is at 30 + 110 = 140, so a
    // note centred on it and wider than 280 would leave the screen.
    const engine::Layout atLeftEdge = engine::TopLeft({30, 150}, {220, 88});
    engine::Node& lives = root.Add<engine::Node>("Lives", atLeftEdge);
    GameplayIrisMask& light = root.Add<GameplayIrisMask>("livesSpotlight", atLeftEdge);
    light.SetTarget(lives, false);
    light.SetText("Don't make 3 mistakes or you'll fail the level!");
    light.AnimateShow(0.3f);
    EXPECT_GT(lives.GetDrawOrder(), blocker.GetDrawOrder());
    EXPECT_FALSE(lives.GetBlocksTouches());  // a touch on it reaches the blocker
    const engine::Rect note = light.Find("Note")->GetWorldRect(), screenRect = root.GetWorldRect();
    const engine::Rect plate = light.Find("NotePlate")->GetWorldRect();
    EXPECT_GE(plate.x, screenRect.x);
    EXPECT_LE(plate.x + plate.w, screenRect.x + screenRect.w);
    // The centred lines fill the note's width: the plate leaves room beside them.
    const float room = 20 * screenRect.w / 1080;
    EXPECT_GE(note.x - plate.x, room);
    EXPECT_GE(plate.x + plate.w - (note.x + note.w), room);
    light.ImmediateHide();
    // The draw order is removed, not just lowered, and touches are blocked again: hiding must undo
    // both changes made by showing.
    EXPECT_FALSE(lives.HasDrawOrder());
    EXPECT_TRUE(lives.GetBlocksTouches());
}

TEST_F(Addons, RestoredLevelsSkipTutorialsButStillHideViews) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisQuest: true"});
    LevelAddonRegistry registry;
    RegisterBoardLevelAddons(registry);
    for (const char* type : {"HideChancesLevelAddon", "HideCoinLevelAddon", "TutorialCountLifeLevelAddon"}) {
        auto json = engine::Json::Object();
        json.Set("type", type);
        lv.AddAddon(registry.Make(json));
    }
    lv.SetPlayScreen(&screen);
    lv.InitializeAddon(nullptr);
    // True means the level was restored. Hiding views ignores the flag, while the life count
    // appears only when the intro ends with false.
    lv.OnLevelIntroStart(true);
    lv.OnLevelIntroEnd(true);
    EXPECT_FALSE(screen.hud[HudPart::Chances]);
    EXPECT_FALSE(screen.hud[HudPart::Coin]);
    EXPECT_FALSE(screen.blocker.IsShow());
    lv.OnLevelIntroEnd(false);
    EXPECT_TRUE(screen.blocker.IsShow());
    screen.blocker.TriggerOnHide();  // dismissing the count shows the lives warning
    EXPECT_EQ(screen.spots["lives"]->GetText(), "Don't make 3 mistakes or you'll fail the level!");
}

TEST_F(Addons, QuestTutorialUnmarksGiversWhenQuestsAreOff) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisQuest: true"});
    // Has to be set before the add-on is initialized: no intro hook runs in this test, so the
    // quest giver is unmarked during set-up.
    screen.quests = false;
    auto& a = static_cast<TutorialQuestIrisLevelAddon&>(lv.AddAddon(std::make_unique<TutorialQuestIrisLevelAddon>()));
    a.DefIrisMask = {"board", {"", "Quests!"}};
    lv.SetPlayScreen(&screen);
    lv.InitializeAddon(nullptr);
    EXPECT_FALSE(At("S0-1").IsGivingQuest());
    EXPECT_FALSE(a.IsQuestEnabled());
}

}  // namespace
}  // namespace board
