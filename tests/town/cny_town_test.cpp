// The New-Year event town: its shipped content held to its checks, the
// event's rules (birth prices, chests, reclaim), and its screen in the menu:
// the way in, immediate builds, chests paid once, the reclaim by advert and
// the analytics adapter let go with the screen.
#include <gtest/gtest.h>

#include <climits>

#include "board/portrait_data.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/reward_popup.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/home/home_manager.h"
#include "menu/menu_fixture.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_tab.h"
#include "menu/shell/screen_host.h"
#include "services/liveops_event_adapter_override.h"
#include "town/new_year/cny_town_data.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/new_year/views/cny_event_widgets.h"
#include "town/new_year/views/cny_town_home_entry.h"
#include "town/new_year/views/cny_town_manager.h"
#include "town/new_year/views/cny_town_progress_bar.h"
#include "town/new_year/views/reclaim_ingot_views.h"
#include "town/objects/town.h"
#include "town/views/town_view.h"

namespace {

using game::CNYTownSettings;
using game::GameItemType;

// 2027-02-10 10:00 UTC, inside "cny25_calendar" (6 to 19 February 2027).
constexpr int64_t InsideEvent = 1802253600LL;

// Three stages: the load itself must log nothing, the checks must find nothing wrong in the
// shipped settings, and then each rule is broken on purpose to show that its check speaks up.
TEST(CNYTownContent, TheShippedEventTownPassesEveryCheckInBothLanguages) {
    engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
    engine::assets::BuildIndex();
    std::vector<std::string> logLines;
    // The hook keeps each line logged during the load, so a load that complains fails the test
    // even when it still returns settings.
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    const CNYTownSettings s = game::LoadCNYTownSettings();
    // The hook holds a reference to logLines, so it is taken off as soon as the load is done and
    // the later steps log without it.
    engine::log::SetHook({});
    // The streamed message is evaluated only when the expectation fails, which means at least one
    // line exists, so front() is not called on an empty vector.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    ASSERT_EQ(s.Town.Buildings.size(), 9u);
    EXPECT_EQ(s.BirthCost.front(), 3);
    EXPECT_EQ(s.Milestones[2].Milestone, 9);
    const board::PortraitRepo portraits = board::PortraitRepo::LoadFromContent();
    EXPECT_EQ(game::CheckCNYTownSettings(s, portraits), std::vector<std::string>{});
    for (const char* lang : {"en", "es"}) {
        engine::Json texts;
        ASSERT_TRUE(engine::assets::ReadJson("texts", lang, texts));
        EXPECT_TRUE(texts.Has(s.Town.TownNameL10N.Key)) << lang;
        for (const auto& b : s.Town.Buildings) EXPECT_TRUE(texts.Has(b.BuildingNameL10N.Key)) << lang << b.BuildingId;
        for (const char* key : {"UI/reclaim_ingot_popup.reclaim_button", "UI/cny_tutorial.title", "UI/cny_town.button"})
            EXPECT_TRUE(texts.Has(key)) << lang << " " << key;
    }
    // Each check catches its fault.
    struct Fault {
        // A fragment to be found inside a reported problem, not the whole message, so the wording
        // around it may change freely.
        const char* problem;
        std::function<void(CNYTownSettings&)> spoil;
    };
    // Each entry breaks one rule at its edge: a second milestone equal to the first already counts
    // as not rising, and a last milestone of 10 is one more than the nine buildings can reach.
    const std::vector<Fault> faults{
        {"not nine", [](CNYTownSettings& c) { c.Town.Buildings.pop_back(); }},
        {"no model rated above 0", [](CNYTownSettings& c) { c.Town.Buildings[4].Models[0].TownRating = 0; }},
        {"no portrait",
         [](CNYTownSettings& c) {
             // The requirement asks for a pair of gender and occupation that the loaded portraits
             // are expected not to cover, so adding a female butler to the portraits would make
             // this entry fail.
             c.Town.Buildings[0].PersonReqs[0] =
                 game::BuildingPersonReq({}, board::Gender::Female, board::Occupation::Butler);
         }},
        {"no birth cost", [](CNYTownSettings& c) { c.BirthCost.clear(); }},
        {"does not rise", [](CNYTownSettings& c) { c.Milestones[1].Milestone = c.Milestones[0].Milestone; }},
        {"past the town", [](CNYTownSettings& c) { c.Milestones[2].Milestone = 10; }},
        {"no rewards", [](CNYTownSettings& c) { c.Milestones[0].Rewards.clear(); }},
    };
    for (const Fault& f : faults) {
        // Every fault starts from a fresh copy of the good settings, so one fault cannot hide or
        // cause the next one's message.
        CNYTownSettings spoilt = s;
        f.spoil(spoilt);
        const auto problems = game::CheckCNYTownSettings(spoilt, portraits);
        // One fault may raise more than one problem, so it is enough that any of them contains the
        // expected fragment.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(f.problem) != std::string::npos;
        })) << f.problem;
    }
    // This test has no fixture to clean up after it, so it resets the engine's globals itself.
    engine::app::ResetGlobals();
}

TEST(CNYTownRules, BirthPricesFollowTheListAndKeepItsLast) {
    const std::vector<int> costs{3, 5, 8};
    // The number of births is the index into the list, held to its ends: 2 births give costs[2] =
    // 8, 3 and 40 stay at that last price, and -1 falls back to the first price, 3.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 5}, {2, 8}, {3, 8}, {40, 8}, {-1, 3}};
    for (auto [births, cost] : cases) EXPECT_EQ(game::cny_rules::BirthCost(costs, births), cost) << births;
}

TEST(CNYTownRules, TheLowestReachedChestComesFirstAndAPaidOneNeverAgain) {
    std::array<game::CNYMilestone, 3> milestones{};
    milestones[0].Milestone = 3;
    milestones[1].Milestone = 6;
    milestones[2].Milestone = 9;
    game::CNYTownPersonalData record;
    // Two buildings are fewer than the first milestone of 3, and -1 is the answer for no chest to
    // claim.
    EXPECT_EQ(game::cny_rules::GetClaimableChestIndex(milestones, 2, record), -1);
    // Seven buildings reach both 3 and 6, yet index 0 is returned, so chests are handed out in
    // order, one per call.
    EXPECT_EQ(game::cny_rules::GetClaimableChestIndex(milestones, 7, record), 0);
    record.SetIsChestClaimed(0, true);
    EXPECT_FALSE(game::cny_rules::CanClaimChest(milestones, 0, 7, record));
    EXPECT_EQ(game::cny_rules::GetClaimableChestIndex(milestones, 7, record), 1);
    // Eight buildings are one short of the last milestone, 9.
    EXPECT_FALSE(game::cny_rules::CanClaimChest(milestones, 2, 8, record));
    // Index 3 lies past the three milestones. It must be refused before the array is read, however
    // many buildings there are.
    EXPECT_FALSE(game::cny_rules::CanClaimChest(milestones, 3, 99, record));
}

// What is left is last + cooldown - now, never below 0. With the third row: 1802253000 + 3600 -
// 1802253600 = 3000. In the second row the sum equals now exactly, so the wait is over on that
// very second.
TEST(CNYTownRules, TheReclaimCooldownIsSummedIn64Bits) {
    struct Case {
        // The last reclaim is a 32-bit count of seconds while now has 64 bits, so it has to be
        // widened before the cooldown is added.
        int32_t last;
        int cooldown;
        int64_t now;
        int64_t left;
    };
    const Case cases[] = {
        {0, 3600, InsideEvent, 0},                      // never reclaimed
        {1802250000, 3600, InsideEvent, 0},             // an hour ago
        {1802253000, 3600, InsideEvent, 3000},          // ten minutes ago
        {INT32_MAX - 100, 3600, INT32_MAX - 50, 3550},  // a 32-bit sum would wrap to a past time
        {INT32_MAX, INT32_MAX, 0, int64_t{INT32_MAX} * 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::cny_rules::ReclaimCooldown(c.last, c.cooldown, c.now), c.left) << c.last;
    // The count is the smaller of the broken ingots held and the limit per reclaim, and a negative
    // stock gives 0 rather than a negative reward.
    EXPECT_EQ(game::cny_rules::ReclaimCount(5, 3), 3);
    EXPECT_EQ(game::cny_rules::ReclaimCount(1, 3), 1);
    EXPECT_EQ(game::cny_rules::ReclaimCount(-2, 3), 0);
}

// Runs the event inside the real menu with a clock fixed within the event's dates. A test that
// needs another date or a seen tutorial must arrange it before Open.
class CNYTownMenuTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // ManualClock is given microseconds here, hence the factor of a million. InsideEvent is
        // already 64 bits wide, so the product does not overflow.
        engine::clock::Set(std::make_unique<engine::ManualClock>(InsideEvent * 1000000));
    }
    // The level is set between the hub and the menu, so the menu already finds level 10 when it
    // opens.
    void Open() {
        StartHub();
        hub->MainLevelManager().SetLevelNumber(10);
        OpenMenu();
    }
    game::CNYTownManager& Event() { return menu->CNYTown(); }
    game::CNYTownPersonalData& Record() {
        return game::PersonalDataManager::Instance().GetPersonalData<game::CNYTownPersonalData>();
    }
    int Items(GameItemType type) { return hub->InventoryManager().GetItemQuantity(type); }
    // Goes straight to the manager with the building's first model, past the filling of slots and
    // the payment. An unknown id fails the assertion, which leaves this helper but not the test
    // that called it.
    void Build(const std::string& id) {
        game::Building* b = Event().GetTown()->GetTown().GetBuilding(id);
        ASSERT_TRUE(b);
        Event().BuildBuilding(*b, b->Models().front());
    }
    // Switches to the event directly instead of through the lantern button, then lets a second
    // pass for the screen to settle.
    void ShowEvent() {
        menu->ContentManager().SetActiveContent(game::MainMenuContentType::CNYTown);
        Seconds(1);
    }
};

TEST_F(CNYTownMenuTest, TheLanternButtonOpensTheEventTownBehindItsDoorsWithItsTutorialOnce) {
    Open();
    EXPECT_TRUE(menu->ContentManager().IsRegistered(game::MainMenuContentType::CNYTown));
    auto* entry = menu->Home().FindEntry<game::CNYTownHomeEntry>();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->Button().IsActiveSelf());
    Click(entry->Button().GetButton());
    // Checked before any time passes, while the doors are still in use: the switch must run behind
    // the event's own loading view, not another one.
    EXPECT_TRUE(dynamic_cast<game::CNYLoadingView*>(Event().LoadingViewHolder().GetView()));
    Seconds(2);
    EXPECT_TRUE(Event().IsContentActive());
    EXPECT_TRUE(menu->Host().Get<game::AnimTutorialPopup>().IsShow());
    // This stored mark is what keeps the tutorial from a second showing, and the tests below set
    // it beforehand to keep the popup out of their way.
    EXPECT_EQ(engine::prefs::GetInt(game::CNYTownManager::PrefKeyIsTutorialShown), 1);
    EXPECT_EQ(Event().GetTown()->GetTown().Buildings().size(), 9u);
    // Back home behind the doors; the second visit has no tutorial.
    menu->Host().Get<game::AnimTutorialPopup>().ImmediateHide();
    Event().TryCloseTownMenu();
    Seconds(2);
    EXPECT_FALSE(Event().IsContentActive());
    ShowEvent();
    EXPECT_FALSE(menu->Host().Get<game::AnimTutorialPopup>().IsShow());
}

TEST_F(CNYTownMenuTest, OutsideTheEventTheButtonTakesItselfAway) {
    // Thirty days are added in seconds before the change to microseconds, which moves the date
    // from 10 February to 12 March, well past the event's last day.
    engine::clock::Set(std::make_unique<engine::ManualClock>((InsideEvent + 30 * 86400) * 1000000));
    Open();
    auto* entry = menu->Home().FindEntry<game::CNYTownHomeEntry>();
    // The entry itself is still found in the home screen; only its button is inactive.
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->Button().IsActiveSelf());
}

TEST_F(CNYTownMenuTest, AChestIsPaidOnceEvenAfterTwoQuickBuildsAndTheLastAfterTheCompletionTap) {
    engine::prefs::SetInt(game::CNYTownManager::PrefKeyIsTutorialShown, 1);
    Open();
    ShowEvent();
    // Taken before the first build, so each later coin count can be compared with this one
    // whatever the player starts with.
    const int coins = Items(GameItemType::Coin);
    const int chest0 = Event().Settings().Milestones[0].Rewards.front().IntValue;
    Build("cny_gate");
    Build("cny_dumplings");
    Seconds(2);
    // Two buildings do not reach the first chest, so no coins may have come in.
    EXPECT_EQ(Items(GameItemType::Coin), coins);
    // The third and fourth in quick succession: the chest of three opens once.
    Build("cny_lanterns");
    // A tenth of a second is too short for the third build to play out, so the fourth lands while
    // the first chest is still on its way.
    Seconds(0.1f);
    Build("cny_tea");
    Seconds(3);
    EXPECT_TRUE(menu->Host().Get<game::RewardPopup>().IsShow());
    EXPECT_EQ(Items(GameItemType::Coin), coins + chest0);
    EXPECT_TRUE(Record().IsChestClaimed(0));
    // The popup is put away and time runs on, to show that the fourth build has not queued a
    // second payment of the same chest.
    menu->Host().Get<game::RewardPopup>().AnimateHide();
    Seconds(2);
    EXPECT_EQ(Items(GameItemType::Coin), coins + chest0);
    // These two bring the town to six buildings, which reaches the second chest.
    for (const char* id : {"cny_pagoda", "cny_envelopes"}) Build(id);
    Seconds(3);
    EXPECT_TRUE(Record().IsChestClaimed(1));
    menu->Host().Get<game::RewardPopup>().AnimateHide();
    Seconds(1);
    for (const char* id : {"cny_dragon", "cny_fireworks", "cny_puppets"}) {
        Build(id);
        Seconds(0.6f);
    }
    // The completion overlay takes its tap once its celebration has run.
    Seconds(8);
    EXPECT_TRUE(Event().GetTown()->GetTown().IsCompleted());
    EXPECT_TRUE(Event().IsCompletionShown());
    // Nine buildings have reached the last chest, but it waits for the completion overlay to be
    // tapped away before it is paid.
    EXPECT_FALSE(Record().IsChestClaimed(2));
    Event().ContinueAfterCompletion();
    Seconds(3);
    EXPECT_TRUE(Record().IsChestClaimed(2));
    // The whole town and its chests are in the event's own record.
    auto saved = Record().GetTownData("cny_town");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsCompleted());
}

TEST_F(CNYTownMenuTest, BrokenIngotsAreReclaimedByAdvertThenTheCooldownRuns) {
    engine::prefs::SetInt(game::CNYTownManager::PrefKeyIsTutorialShown, 1);
    Open();
    // Five broken ingots against a limit of 3 per reclaim: the popup offers 3, leaving 5 - 3 = 2
    // broken and 2 + 3 = 5 whole ones.
    hub->InventoryManager().AddItem(GameItemType::BrokenIngot, 5);
    hub->InventoryManager().AddItem(GameItemType::Ingot, 2);
    ShowEvent();
    game::ReclaimIngotButton& button = Event().ReclaimButton();
    EXPECT_TRUE(button.IsActiveInTree());
    EXPECT_TRUE(button.IsNotifShown());
    EXPECT_TRUE(button.IsBalloonShown());
    Event().OnReclaimIngotButtonClicked();
    auto& popup = menu->Host().Get<game::ReclaimIngotPopup>();
    Seconds(1);
    ASSERT_TRUE(popup.IsShow());
    EXPECT_EQ(popup.ReclaimText(), "Reclaim 3");
    // Only starts the reclaim. The eight seconds after it leave room for the advert and the
    // payout, so the items are counted after that.
    Event().OnReclaimIngotPopupReclaim();
    Seconds(8);
    EXPECT_EQ(Items(GameItemType::Ingot), 5);
    EXPECT_EQ(Items(GameItemType::BrokenIngot), 2);
    EXPECT_FALSE(popup.IsShow());
    // The stamp must equal the clock's starting value, so this line relies on Seconds not moving
    // the manual clock.
    EXPECT_EQ(Record().ClaimBrokenIngotEpoch(), InsideEvent);
    EXPECT_TRUE(button.IsCoolingDown());
    EXPECT_FALSE(button.IsBalloonShown());
    // During the cooldown the button opens nothing.
    Event().OnReclaimIngotButtonClicked();
    Seconds(1);
    EXPECT_FALSE(popup.IsShow());
}

// The adapter hangs on the hub, which is still there after the gameplay scene loads, while the
// event manager goes with the menu. Its pointer must be taken back, or the adapter would keep one
// to a destroyed object.
TEST_F(CNYTownMenuTest, TheEventTownLetsGoOfTheAnalyticsAdapterWithTheMenu) {
    Open();
    ShowEvent();
    ASSERT_EQ(hub->LOEventAdapter()->AddiProvider(), &Event());
    engine::scenes::Load("GameplayScene");
    Seconds(0.5f);
    EXPECT_EQ(hub->LOEventAdapter()->AddiProvider(), nullptr);
}

}  // namespace
