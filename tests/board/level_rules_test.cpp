/*
 * Checks the rules of a level in play: lives, winning and losing, progress, hints, clearing,
 * neighbours, clue tiers, timer and rewards. Each test sets up a small board from card texts,
 * changes it through Open or the level's setters, and then asks the level what follows. Answers
 * such as CheckWin are worked out from the current state when asked, so changing a rule or a life
 * count shows in the next call without a move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "board_fixture.h"
#include "hub/game_manager.h"

namespace board {
namespace {

using Rules = testing::BoardTest;

TEST_F(Rules, LivesNeverGoBelowZeroAndReport) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisCriminal: true"});
    engine::Object owner;
    std::vector<int> reported;
    lv.LifeChangedCallback.Connect(owner, [&](int n) { reported.push_back(n); });
    EXPECT_EQ(lv.MaxLife(), 3);
    EXPECT_EQ(lv.AddLife(-2), 1);
    // 1 - 5 would be -4 and is held at 0. The used chances are then 3 - 0 = 3, not the 7 that were
    // taken away in total.
    EXPECT_EQ(lv.AddLife(-5), 0);
    EXPECT_EQ(lv.GetUsedChanceCount(), 3);
    EXPECT_EQ(lv.SetLife(-1), 0);
    // The last 0 comes from SetLife(-1), which changed nothing: each call reports, even when the
    // number stays the same.
    EXPECT_EQ(reported, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(lv.CheckLose());
    EXPECT_TRUE(lv.IsEnded());
    // Lives may go above MaxLife, here 3, so the upper limit that matters is that of int.
    lv.SetLife(std::numeric_limits<int>::max());
    EXPECT_EQ(lv.AddLife(1), std::numeric_limits<int>::max());  // saturates, never wraps to a loss
}

TEST_F(Rules, LivesAtStartFollowTheHubsTuning) {
    // Not passed to Build: the level finds the hub by itself, so the hub must exist and be tuned
    // before the level is built.
    game::GameManager hub;
    hub.SetLevelDefLife(5);
    EXPECT_EQ(Build({"id: S0-0"}).Life(), 5);
    hub.SetLevelDefLife(0);  // nonsense tuning still leaves the level its lives
    EXPECT_EQ(Build({"id: S0-0"}).MaxLife(), 3);
}

TEST_F(Rules, WinWhenNothingIsClosedOrWhenEveryCriminalIsFound) {
    auto& lv = Build({"id: S0-0", "id: S0-1\nisCriminal: true", "id: S1-0"});
    EXPECT_FALSE(lv.CheckWin());
    Open("S0-1");
    EXPECT_FALSE(lv.CheckWin());
    // Switches from needing every card open to needing every criminal open, which the board
    // already satisfies.
    lv.SetIsWinWhenCriminalsFound(true);
    EXPECT_TRUE(lv.CheckWin());
    // Progress follows the rule in force: it counts criminals here, so 1 of 1, although two of the
    // three cards are still closed.
    EXPECT_EQ(lv.GetCurrProgressCount(), 1);
    EXPECT_EQ(lv.GetMaxProgressCount(), 1);
    lv.SetIsWinWhenCriminalsFound(false);
    Open("S0-0");
    Open("S1-0");
    EXPECT_TRUE(lv.CheckWin());
    lv.SetLife(0);
    EXPECT_FALSE(lv.CheckLose());  // a won level is not lost
}

TEST_F(Rules, LevelWithoutCriminalsShowsFullProgressUnderTheCriminalsRule) {
    auto& lv = Build({"id: S0-0", "id: S0-1"});
    lv.SetIsWinWhenCriminalsFound(true);
    EXPECT_TRUE(lv.CheckWin());
    // There are 0 criminals to find out of 0, which must show as full and not end in a division by
    // zero. The level counts as won with both cards closed.
    EXPECT_FLOAT_EQ(lv.GetProgressPct(), 1.f);
}

TEST_F(Rules, EscapeRoomLevelIsWonByItsWinCard) {
    auto& lv = Build({"id: S0-0\nscoutNumber: 1", "id: S0-1\nscoutNumber: 2\nisScoutWinCard: true", "id: S0-2"});
    EXPECT_FALSE(lv.CheckWin());
    // Opening the win card is enough; the other two may stay closed.
    Open("S0-1");
    EXPECT_TRUE(lv.CheckWin());
}

TEST_F(Rules, EscapeRoomHintIsTheFirstWhoseCardsAreOpenAndWhoseAnswerIsNot) {
    auto& lv = Build({"id: S0-0\nscoutNumber: 1", "id: S0-1\nscoutNumber: 2", "id: S0-2\nscoutNumber: 3"});
    lv.ScoutHints = {{{}, {}, {9}},   // names no card: never offered
                     {{1}, {}, {3}},  // waits for card 1
                     {{}, {}, {2}},
                     {{}, {}, {3}}};
    // The list is searched from the top on each call, so the offer can move back up. With nothing
    // open it is hint 2; opening card 2 uses that up and gives hint 3; opening card 1 frees hint
    // 1, which comes earlier; opening card 3 answers the rest. The result points into ScoutHints
    // and is valid only while that list is unchanged.
    EXPECT_EQ(lv.GetPossibleScoutHintData(), &lv.ScoutHints[2]);
    Open("S0-1");
    EXPECT_EQ(lv.GetPossibleScoutHintData(), &lv.ScoutHints[3]);
    Open("S0-0");
    EXPECT_EQ(lv.GetPossibleScoutHintData(), &lv.ScoutHints[1]);
    Open("S0-2");
    EXPECT_EQ(lv.GetPossibleScoutHintData(), nullptr);
}

TEST_F(Rules, CompletesOnceAndResets) {
    auto& lv = Build({"id: S0-0"});
    engine::Object owner;
    int calls = 0;
    // A win adds 1 and a loss 10, so a total of 1 means exactly one call, and that for the win.
    lv.CompletedCallback.Connect(owner, [&](bool win) { calls += win ? 1 : 10; });
    lv.CompleteLevel(true);
    lv.CompleteLevel(false);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lv.IsWin());
    lv.ResetCompletion();
    EXPECT_EQ(lv.CompleteStatus, game::LevelCompleteStatus::None);
}

TEST_F(Rules, ProgressCountsOnlyCardsOpenedInPlay) {
    auto& lv = Build({"id: S0-0\nisOpened: true", "id: S0-1", "id: S0-2", "id: S1-0"});
    // The card open from the start is left out of both counts: 4 - 1 = 3 to open, and one move
    // makes 1 of 3.
    EXPECT_EQ(lv.InitOpenedSlotCount, 1);
    EXPECT_EQ(lv.GetMaxProgressCount(), 3);
    Open("S0-1");
    EXPECT_EQ(lv.GetCurrProgressCount(), 1);
    EXPECT_FLOAT_EQ(lv.GetProgressPct(), 1.f / 3.f);
}

TEST_F(Rules, SettledCardsClearAndClosedNeighboursBlockThem) {
    Build({"id: S0-0\nanswer: S0-1", "id: S0-1", "id: S0-2\ntext: hi"});
    Open("S0-2");
    EXPECT_EQ(At("S0-2").GetState(), SlotState::Cleared);  // about itself only
    Open("S0-0");
    EXPECT_EQ(At("S0-0").GetState(), SlotState::Opened);
    EXPECT_FALSE(At("S0-0").IsCompleted());
    // Opened in single steps instead of through Open, so that clearing is left to
    // AnimateClearSlots and its list can be checked.
    At("S0-1").SetState(level->PrepareOpenSlot(At("S0-1"), SlotOpenType::Manual, true));
    const auto [anim, cleared] = level->AnimateClearSlots(&At("S0-1"));
    EXPECT_EQ(Ids(cleared), std::vector<std::string>{"S0-0"});
    EXPECT_EQ(At("S0-0").GetState(), SlotState::Cleared);  // the state changes at once
    // A cleared card cannot be cleared a second time.
    EXPECT_FALSE(At("S0-0").IsClearable());
}

TEST_F(Rules, NeighboursAndTiersFollowTheGridAndTheClues) {
    auto& lv = Build({"id: S0-0\nisOpened: true\nanswer: S0-1", "id: S0-1\nanswer: S1-1", "id: S0-2",
                      "id: S1-0\nisOpened: true\nanswer: *-*", "id: S1-1"});
    // The hole at S1-2 is filled with an Empty card, which still counts as a neighbour.
    std::vector<std::string> around = Ids(lv.GetNeighborSlots(At("S0-1")));
    std::sort(around.begin(), around.end());
    EXPECT_EQ(around, (std::vector<std::string>{"S0-0", "S0-2", "S1-0", "S1-1", "S1-2"}));
    EXPECT_EQ(Ids(lv.GetNeighborSlots(At("S0-0"))), (std::vector<std::string>{"S0-1", "S1-0", "S1-1"}));

    // S1-0's clue names the whole board, so it leads nowhere; S0-2 is never named.
    const auto tiers = lv.GetTieredSlots();
    ASSERT_EQ(tiers.size(), 4u);
    EXPECT_EQ(Ids(tiers[0]), (std::vector<std::string>{"S0-0", "S1-0"}));
    EXPECT_EQ(Ids(tiers[1]), std::vector<std::string>{"S0-1"});
    EXPECT_EQ(Ids(tiers[2]), std::vector<std::string>{"S1-1"});
    EXPECT_EQ(Ids(tiers[3]), std::vector<std::string>{"S0-2"});
}

TEST_F(Rules, JudgesMovesAgainstTheToggle) {
    Build({"id: S0-0", "id: S0-1\nisCriminal: true"});
    // True is a move with the toggle on the innocent side, false one on the criminal side.
    EXPECT_TRUE(At("S0-0").IsOpenCorrect(true));
    EXPECT_FALSE(At("S0-0").IsOpenCorrect(false));
    EXPECT_TRUE(At("S0-1").IsOpenCorrect(false));
    EXPECT_FALSE(At("S0-1").IsOpenCorrect(true));
}

TEST_F(Rules, TimerWitnessAndRewardBookkeeping) {
    auto& lv = Build({"id: S0-0", "id: S0-1"});
    EXPECT_FALSE(lv.IsUseTimer());
    lv.SetTimerData(300);
    // The tick is the time left: 300 - 150 = 150, half of the duration.
    lv.AddTimerTick(-150);
    EXPECT_FLOAT_EQ(lv.TimerTickPct(), 0.5f);
    // No limit has been set yet, and until then no witness may be shown.
    EXPECT_FALSE(lv.CanShowMoreWitness());
    lv.SetWitnessLimitCount(1);
    EXPECT_TRUE(lv.CanShowMoreWitness());
    lv.AddWinReward({game::GameItemType::Coin, 5});
    lv.AddWinReward({game::GameItemType::Hammer, 1});
    lv.AddWinReward({game::GameItemType::Coin, 7});
    ASSERT_EQ(lv.WinReward().size(), 2u);
    // Rewards of one kind are added up in the first entry of that kind: 5 + 7 = 12, with the
    // hammer kept apart.
    EXPECT_EQ(lv.WinReward()[0].IntValue, 12);
    At("S0-0").SetCorrectReward({game::GameItemType::Coin, 2});
    At("S0-1").SetCorrectReward({game::GameItemType::Coin, 3});
    At("S0-0").SetIsCorrectRewardClaimed(true);
    At("S0-1").SetIsCorrectRewardClaimed(true);
    ASSERT_EQ(lv.GetClaimedCorrectRewards().size(), 1u);
    // The two claimed coin rewards are merged in the same way, 2 + 3.
    EXPECT_EQ(lv.GetClaimedCorrectRewards()[0].IntValue, 5);
}

TEST_F(Rules, WinAnimationSkipsCriminalsButNotHoleFillers) {
    // Notes its id and then runs the normal animation, so the order of the calls can be read from
    // the list.
    struct CountingCard : SlotCard {
        std::vector<std::string>* won;
        explicit CountingCard(std::vector<std::string>* w) : won(w) {}
        engine::Tween AnimateWin() override {
            won->push_back(SlotId());
            return SlotCard::AnimateWin();
        }
    };
    std::vector<std::string> won;
    level = std::make_unique<LevelCard>("Level12", Content());
    // Has to come before Initialize, which makes the cards with it.
    level->SetSlotPrefab([&won] { return std::make_unique<CountingCard>(&won); });
    for (const char* data : {"id: S0-0", "id: S0-1\nisCriminal: true", "id: S1-1"})
        level->SlotCardsData.emplace_back("", data, "", "", "man_a", "");
    level->Initialize();
    level->StartSlotsWinAnimation();
    // Cards from the data come first, in their order, and the filler comes after them, which puts
    // S1-1 ahead of S1-0.
    EXPECT_EQ(won, (std::vector<std::string>{"S0-0", "S1-1", "S1-0"}));  // S1-0 is a hole filler
}

}  // namespace
}  // namespace board
