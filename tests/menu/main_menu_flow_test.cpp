// The menu scene from the hub's side: start-up, first content, offers, play.
#include "engine/prefs.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/popup.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/home/home_manager.h"
#include "menu/home/home_play_button.h"
#include "menu/home/level_progress_view.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu_fixture.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/base_analytic_client.h"

using namespace menutest;

TEST_F(MenuTest, FreshStartShowsHomeWithTheNextLevel) {
    OpenMenu();
    EXPECT_EQ(menu->ContentManager().GetActiveContentType(), game::MainMenuContentType::Home);
    EXPECT_EQ(menu->LastOfferPlacement(), "session_start");
    // Opening the menu clears this static flag, so it outlasts the scene and later openings count
    // as returns.
    EXPECT_FALSE(game::GameManager::MenuIsFirstTime);
    EXPECT_EQ(menu->Home().PlayButton().GetButton().GetLabel().GetText(), "Lv. 1");
    Seconds(1);
    Shot("menu_home.png");
}

TEST_F(MenuTest, LaterStartsAskForTheOffersOfTheModeJustPlayed) {
    // This first opening uses up the session_start offers, so that the openings in the loop ask
    // for those of a return.
    OpenMenu();
    struct Case {
        game::GameplayMode mode;
        game::LevelCompleteStatus result;
        const char* placement;
    };
    using M = game::GameplayMode;
    using R = game::LevelCompleteStatus;
    // A main level left without any result is treated like a failed one.
    for (Case c : {Case{M::Main, R::Win, "return_level_complete"}, Case{M::Main, R::Fail, "return_level_fail"},
                   Case{M::Main, R::None, "return_level_fail"}, Case{M::Story, R::Win, "return_story_complete"},
                   Case{M::Story, R::Fail, "return_story_fail"}, Case{M::StoryXmas, R::Win, ""}}) {
        SCOPED_TRACE(c.placement);
        if (c.mode == M::Main)
            hub->SwitchGameplayToMain();
        else
            hub->SwitchGameplayToStory("story_1", c.mode);
        // The result is used up by the next opening of the menu, so it has to be set again in each
        // round.
        hub->SetPendingGameplayCompleteStatus(c.result);
        OpenMenu();
        EXPECT_EQ(menu->LastOfferPlacement(), c.placement);
        // Back from a town story the story list opens; from anything else, Home.
        EXPECT_EQ(menu->ContentManager().GetActiveContentType(),
                  c.mode == M::Story ? game::MainMenuContentType::Story : game::MainMenuContentType::Home);
        EXPECT_EQ(hub->PendingGameplayCompleteStatus(), R::None) << "the result is reported once";
        EXPECT_EQ(hub->GetGameplayMode(), c.mode);
    }
}

TEST_F(MenuTest, OnlyAWonMainLevelPlaysThePathEntrance) {
    StartHub();
    // With 6 as the current level, the one just won is 5. After a failure the path simply starts
    // at 6; after a win it starts at 5 and moves on.
    hub->MainLevelManager().SetLevelNumber(6);
    hub->SwitchGameplayToMain();
    hub->SetPendingGameplayCompleteStatus(game::LevelCompleteStatus::Fail);
    OpenMenu();
    EXPECT_FALSE(menu->Home().LevelPath().IsNeedEntrance);
    EXPECT_EQ(menu->Home().LevelPath().Nodes()[0]->GetLevelText(), "6");

    hub->SetPendingGameplayCompleteStatus(game::LevelCompleteStatus::Win);
    OpenMenu();
    auto& path = menu->Home().LevelPath();
    EXPECT_EQ(path.Nodes()[0]->GetLevelText(), "5");
    EXPECT_TRUE(path.IsNeedEntrance) << "the entrance waits 0.6 s after the queue";
    // The flag drops once the entrance has started, and asking for the animation again then gives
    // one of zero length.
    Seconds(0.3f);
    EXPECT_FALSE(path.IsNeedEntrance);
    EXPECT_EQ(path.AnimateNodeEntrance().Duration(), 0.f) << "it plays once";
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(path.Nodes()[0]->GetBarFill(), 1.f) << "the won level's bar fills on to the next";
    // By now 0.3 + 0.8 + 1.2 = 2.3 seconds have passed since the opening, time enough for the bar
    // to fill and the path to move on to level 6.
    Seconds(1.2f);
    EXPECT_EQ(path.Nodes()[0]->GetLevelText(), "6") << "then it lies behind, shown as done";
    EXPECT_FLOAT_EQ(path.Nodes()[0]->GetBarFill(), 0.f);
}

TEST_F(MenuTest, NoDialogShowsBeforeOrAfterTheStartUp) {
    auto check = [](engine::Node& root) {
        std::vector<game::Popup*> popups;
        root.CollectAll(popups);
        // Without a lower bound the loop would pass on a tree that holds no popups at all.
        EXPECT_GE(popups.size(), 4u);
        for (auto* p : popups) {
            SCOPED_TRACE(p->GetName());
            EXPECT_FALSE(p->IsShow());
            // Opacity is checked beside the flag, because a dialog that counts as hidden could
            // still be drawn.
            EXPECT_EQ(p->GetOpacity(), 0.f);
        }
    };
    // This scene is created but not opened, so the check sees the popups as they are built; the
    // second check sees them after the start-up has run.
    auto scene = game::CreateMainMenuScene();
    check(*scene);
    OpenMenu();
    check(*menu);
}

namespace {
/// Counts the depleted-energy quit reports that reach the analytics.
struct QuitProbe : game::BaseAnalyticClient {
    // Points at the test's own counter, which lets the test put it back to 0 between cases while
    // the client stays registered.
    int* count;
    explicit QuitProbe(int* c) : count(c) {}
    void QuitWithDepletedEnergy(const game::AddiData&) override { ++*count; }
};
}  // namespace

TEST_F(MenuTest, QuittingWithNoEnergyLeftIsReportedOnce) {
    OpenMenu();
    int reports = 0;
    hub->GetAnalyticManager().AddClient<QuitProbe>(&reports);
    auto& energy = hub->EnergyManager();
    const int32_t now = game::EnergyData::Now();
    struct Case {
        const char* what;
        bool systemOn;
        int32_t energy, refillStart;
        int reports;
    };
    // In the second case the stored count is 0, but two intervals have passed and 2 units are due.
    // The quit has to count the refill before it decides that the energy is gone.
    const Case cases[] = {
        {"empty", true, 0, now, 1},
        {"refilled since, counted at the quit", true, 0, now - 2 * energy.Data.RefillInterval, 0},
        {"some left", true, 2, now, 0},
        {"energy system off", false, 0, now, 0},
    };
    for (const Case& c : cases) {
        reports = 0;
        energy.SetIsSystemActive(c.systemOn);
        energy.Data.CurrEnergy = c.energy;
        energy.Data.RefillStartEpoch = c.refillStart;
        // Called on the menu directly, so that each case tests the decision alone, without the
        // application's own quit.
        menu->OnApplicationQuit();
        EXPECT_EQ(reports, c.reports) << c.what;
    }
    // The last case left the system off, so the reporting state, on and empty with a refill just
    // begun, is set up again.
    energy.SetIsSystemActive(true);
    energy.Data.CurrEnergy = 0;
    energy.Data.RefillStartEpoch = now;
    reports = 0;
    // This time the quit comes through the application. A menu that was not connected would give
    // 0, and one connected twice would give 2.
    app.Quit();
    EXPECT_EQ(reports, 1) << "the menu hears the application's quit";
}
