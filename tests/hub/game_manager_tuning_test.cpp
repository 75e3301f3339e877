// The hub once the back end has answered: the shipped remote tuning reaches
// the managers, pay options keep their place, and shop windows are wired once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub_fixture.h"
#include "liveops/live_ops_system.h"
#include "liveops/models/config_models.h"
#include "liveops/models/data_editor.h"
#include "liveops/remote_shop_service.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "play/combo/game_combo_manager.h"
#include "services/ads/coin_rv_pay_option.h"

namespace {

using game::GameItemType;

class GameManagerTuningTest : public hubtest::HubTest {};

// Two getters are read before the start-up frames and again after them, so the built-in defaults
// are told apart from the values taken from the remote models.
TEST_F(GameManagerTuningTest, ShippedTuningReachesTheManagersInPlace) {
    std::vector<std::string> crashLines;
    engine::log::SetHook([&](engine::log::Level, std::string_view line) {
        if (line.starts_with("UpdateBalancyConfigs: ")) crashLines.emplace_back(line);
    });
    game::GameManager& hub = Hub();
    game::GameMainLevelManager& levels = hub.MainLevelManager();
    // The address is taken before the tuning arrives. A screen may keep such a pointer, so an
    // update has to write into this option and not replace it.
    const game::CoinRVPayOption* revive = &levels.RevivePayOption;
    EXPECT_FALSE(hub.IsIntAdAfterEnd());
    EXPECT_FALSE(hub.IsAnyLevelUseTimer());
    // Twenty frames of 0.125 s give 2.5 s of engine time for the back end to answer.
    Step(20);
    // The hook refers to a local vector, and a failing ASSERT below returns at once, so the hook
    // has to go first.
    engine::log::SetHook(nullptr);
    ASSERT_TRUE(hub.IsReady());
    // The streamed part runs only when the check fails, so front() is not reached with an empty
    // vector.
    EXPECT_TRUE(crashLines.empty()) << crashLines.front();

    const auto* game = game::DataEditor::Get<game::Config::Game>();
    const auto* main = game::DataEditor::Get<game::Config::MainLevel>();
    const auto* escape = game::DataEditor::Get<game::Config::EscapeRoom>();
    ASSERT_TRUE(game && main && escape);
    EXPECT_EQ(hub.IsIntAdAfterEnd(), game->IsIntAdAfterEnd);
    EXPECT_EQ(hub.LevelDefLife(), game->LevelLife);
    // The hub and the model use separate enum types, so the two are compared by number.
    EXPECT_EQ(static_cast<int>(levels.TimerMode()), static_cast<int>(main->TimerMode));
    EXPECT_EQ(hub.IsAnyLevelUseTimer(), levels.TimerMode() != game::GameplayTimerMode::None);
    EXPECT_EQ(levels.ReturnMenuMinLevel(), main->ReturnMenuLevel);
    EXPECT_EQ(levels.WinRewardHammers(), std::vector<int>(main->Hammer.begin(), main->Hammer.end()));
    auto reward = levels.GetLevelReward(game::LevelDifficulty::Normal, 1);
    ASSERT_FALSE(reward.empty());
    EXPECT_EQ(reward[0].IntValue, main->CoinNonHard);
    // The pay option a screen already holds sees the remote price.
    EXPECT_EQ(&levels.RevivePayOption, revive);
    EXPECT_EQ(revive->CoinCost(), main->RevivePayOption()->CoinCost);
    EXPECT_EQ(revive->IsRVActive(), main->RevivePayOption()->IsRVActive);

    // The combo rules the controllers share are made at start-up and tuned here.
    const auto* comboModel = game::DataEditor::Get<game::Config::Combo>();
    play::GameComboManager* combo = hub.GameComboManager();
    ASSERT_TRUE(comboModel && combo);
    EXPECT_EQ(combo->IsUsingTimer, comboModel->IsUsingTimer);
    // Moving to the unlock level opens the level gate, which leaves IsEnabled to decide the
    // result.
    combo->SetMainLevelNumber(comboModel->UnlockLevel);
    EXPECT_EQ(combo->IsFeatureEnabled(), comboModel->IsEnabled);

    game::GameScoutCaseManager& escapes = hub.ScoutCaseManager();
    EXPECT_EQ(escapes.UnlockLevelNumber(), escape->UnlockLevelNumber);
    EXPECT_EQ(escapes.IsFeatureActive(), escape->IsFeatureActive);
    EXPECT_EQ(escapes.GetLevelReward().at(0).IntValue, escape->WinCoin);
    EXPECT_EQ(escapes.PlayPayOption.CoinCost(), escape->PlayPayOption()->CoinCost);
}

TEST_F(GameManagerTuningTest, LevelLivesOutOfRangeAreRefusedWithALine) {
    game::GameManager& hub = Hub();
    Step(20);
    ASSERT_TRUE(hub.IsReady());
    // The cast lets the test edit the loaded model in place; UpdateBalancyConfigs then reads it
    // again as if new tuning had come.
    auto* game = const_cast<game::Config::Game*>(game::DataEditor::Get<game::Config::Game>());
    ASSERT_TRUE(game);
    const int shipped = hub.LevelDefLife();
    std::vector<std::string> lines;
    engine::log::SetHook([&](engine::log::Level, std::string_view line) {
        if (line.find("LevelLife") != std::string_view::npos) lines.emplace_back(line);
    });
    // Each bad value must leave the last good one in force: for 0, -5 and 2147483647 the hub keeps
    // the shipped lives and logs one line per update.
    for (int bad : {0, -5, 2147483647}) {
        game->LevelLife = bad;
        hub.UpdateBalancyConfigs();
        EXPECT_EQ(hub.LevelDefLife(), shipped) << bad;
    }
    engine::log::SetHook(nullptr);
    // ASSERT, because lines[2], the line for the third value, is read next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find("LevelLife 2147483647 is out of range"), std::string::npos) << lines[2];
    // A refusal does not block later updates: 4 is in range and is taken.
    game->LevelLife = 4;
    hub.UpdateBalancyConfigs();
    EXPECT_EQ(hub.LevelDefLife(), 4);
}

TEST_F(GameManagerTuningTest, AnUnknownWitnessViewTypeFallsBackToTheInterfaceWitness) {
    game::GameManager& hub = Hub();
    Step(20);
    ASSERT_TRUE(hub.IsReady());
    auto* witness = const_cast<game::Config::Witness*>(game::DataEditor::Get<game::Config::Witness>());
    ASSERT_TRUE(witness);
    // 200 comes first, so the next case must switch back from Card. An update that merely ignored
    // 150 would leave Card in place and fail.
    for (auto [remote, expected] :
         {std::pair{200, game::WitnessViewType::Card}, std::pair{150, game::WitnessViewType::UI},
          std::pair{100, game::WitnessViewType::UI}, std::pair{-1, game::WitnessViewType::UI}}) {
        witness->ViewType = static_cast<game::Schema::WitnessViewType>(remote);
        hub.UpdateBalancyConfigs();
        EXPECT_EQ(hub.MainLevelManager().WitnessViewType(), expected) << remote;
    }
}

// A shop without a window: opening and closing emit their signals inside the call, and scroll
// requests are only counted.
class TestShop : public game::IRemoteShop {
public:
    void OpenShop(const std::string&, const std::string&) override { OnShopOpened.Emit(); }
    void CloseShop() override { OnShopClosed.Emit(); }
    void ScrollToCoinPacks() override { ++scrolls; }
    int scrolls = 0;
};

TEST_F(GameManagerTuningTest, AShopWindowIsWiredOnceWhateverTheStatusChanges) {
    game::GameManager& hub = Hub();
    Step(20);
    int opened = 0, closed = 0;
    hub.ShopOpenedCallback.Connect(hub, [&] { ++opened; });
    hub.ShopClosedCallback.Connect(hub, [&] { ++closed; });
    auto& service = game::LiveOpsSystem::Get<game::RemoteShopService>();
    TestShop shop;
    service.SetRemoteShop(&shop);
    // Each emit announces the same shop again. If the hub connected anew every time, one OpenShop
    // would be counted more than once.
    service.OnRemoteShopStatusChanged.Emit();
    service.OnRemoteShopStatusChanged.Emit();

    shop.OpenShop("main_shop", "test");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(hub.IsShopOpened);
    EXPECT_FALSE(hub.TryShowBanner());  // no banner while the shop is open
    shop.CloseShop();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(hub.IsShopOpened);
    // The shop is a local object, so the service must let go of its pointer before the test
    // returns.
    service.SetRemoteShop(nullptr);
}

TEST_F(GameManagerTuningTest, ScrollingToTheCoinPacksWaitsForTheShopAndAsksItOnce) {
    engine::scenes::Register("Shop", [] { return std::make_unique<engine::Scene>("Shop"); });
    engine::scenes::Load("Shop");
    game::GameManager& hub = Hub();
    Step(20);
    auto& service = game::LiveOpsSystem::Get<game::RemoteShopService>();
    TestShop shop;
    // The request is made 2 frames before the test shop is set, then 8 more frames (1 s) pass with
    // it. A count of 1 shows that the request was neither lost nor repeated on each frame.
    hub.ScrollRemoteShopToBottom();
    Step(2);
    service.SetRemoteShop(&shop);  // the shop opens a moment after it was asked for
    Step(8);
    EXPECT_EQ(shop.scrolls, 1);
    service.SetRemoteShop(nullptr);
}

}  // namespace
