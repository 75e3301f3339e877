/*
 * Checks the player's energy: spending it, its timed refill, spells of eternal energy, the coin
 * refill, and the save and cloud text. The manager's Data holds the count, the cap and start times
 * in epoch seconds, and works out the present count from the clock; the manager adds the on/off
 * switch and the saving to Energy.dat. Most tests call Initialize first, then set fields of Data
 * directly and move the clock. With the defaults the cap is 5 and one unit comes back per 1800
 * seconds.
 */
#include "menu/energy/game_energy_manager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/log.h"
#include "hub/foundation/date_time_extension.h"
#include "meta_fixture.h"

namespace {

using game::GameEnergyManager;

class EnergyTest : public meta_test::MetaTest {
protected:
    int32_t Now() { return game::EnergyData::Now(); }
    GameEnergyManager energy;
};

TEST_F(EnergyTest, NewPlayerStartsFullAndTheRecordIsWrittenAtOnce) {
    energy.Initialize();
    EXPECT_EQ(energy.Data.CurrEnergy, 5);
    EXPECT_EQ(File("Energy.dat"),
              R"({"curr_energy":5,"refill_start_epoch":0,"eternal_start_epoch":0,"eternal_duration":0})");
    // The shared record is dropped before the file is written, so the second manager has to read
    // the new text and not values kept in memory.
    game::PersonalDataManager::ResetInstance();
    engine::files::Get().Write("Energy.dat", R"({"curr_energy":9,"refill_start_epoch":7})");
    GameEnergyManager again;
    again.Initialize();
    EXPECT_EQ(again.Data.CurrEnergy, 5);  // clamped to the cap
    EXPECT_EQ(again.Data.RefillStartEpoch, 7);
}

// A store of no energy, or one that never refills, would leave no level to
// play: the designer data's value is named and the default kept.
TEST_F(EnergyTest, DesignerDataBelowOneKeepsTheDefaults) {
    // The process id in the folder name keeps test runs going on at the same time from sharing
    // files.
    const auto root = std::filesystem::temp_directory_path() / ("energy-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "meta");
    std::vector<std::string> lines;
    // The hook writes into a local vector by reference, so it must be removed before this test
    // returns.
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    // The first text holds a value one below the smallest 32-bit integer and an interval of zero;
    // the second is valid and must be taken over as it is.
    for (const char* text :
         {R"({"max_energy":-2147483649,"refill_interval":0})", R"({"max_energy":3,"refill_interval":60})"}) {
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk before the index is built.
        std::ofstream(root / "meta" / "energy.json") << text;
        engine::assets::SetContentRoot(root.string());
        ASSERT_TRUE(engine::assets::BuildIndex());
        GameEnergyManager loaded;
        // Cleared after the index is built, so any line found below comes from LoadEditorData.
        lines.clear();
        ASSERT_TRUE(loaded.LoadEditorData());
        if (lines.empty()) {
            EXPECT_EQ(loaded.Data.MaxEnergy, 3);
            EXPECT_EQ(loaded.Data.RefillInterval, 60);
            continue;
        }
        // The fixture's own manager has loaded nothing in this test and so still carries the
        // built-in defaults to compare with.
        EXPECT_EQ(loaded.Data.MaxEnergy, energy.Data.MaxEnergy);
        EXPECT_EQ(loaded.Data.RefillInterval, energy.Data.RefillInterval);
        EXPECT_NE(lines.back().find("meta/energy.json error: refill_interval is 0, below 1"), std::string::npos)
            << lines.back();
    }
    engine::log::SetHook(nullptr);
    std::filesystem::remove_all(root);
}

TEST_F(EnergyTest, RefillsKeepThePartlyElapsedInterval) {
    energy.Initialize();
    energy.Data.CurrEnergy = 3;
    // 3700 seconds hold two intervals of 1800 and 100 over: 3 + 2 gives 5, and the start moves to
    // 100 seconds ago so the remainder is not lost.
    energy.Data.RefillStartEpoch = Now() - 3700;
    auto [e, s] = energy.Data.Recalc();
    EXPECT_EQ(e, 5);
    EXPECT_EQ(s, Now() - 100);
    energy.Data.CurrEnergy = 4;
    energy.Data.RefillStartEpoch = Now() - 1000;
    // 1800 - 1000 leaves 800 seconds to the next unit; at the cap nothing is due and the answer is
    // -1.
    EXPECT_EQ(energy.Data.GetRefillSecondsRemaining(), 800);
    EXPECT_EQ(energy.Data.GetRefillSecondsRemaining(5, 0), -1);
    energy.Data.RefillInterval = -30;  // counts as no refill at all
    EXPECT_EQ(energy.Data.Recalc(), std::make_pair(4, Now() - 1000));
}

TEST_F(EnergyTest, FailingAtFullEnergyStartsTheIntervalAndAClockSetBackRestartsIt) {
    energy.Initialize();
    auto used = energy.UseEnergy(1);
    // The pair is the units used and the units left.
    EXPECT_EQ(used, std::make_pair(1, 4));
    EXPECT_EQ(energy.Data.RefillStartEpoch, Now());
    int32_t start = Now();
    Advance(600);
    EXPECT_EQ(energy.UseEnergy(1), std::make_pair(1, 3));
    EXPECT_EQ(energy.Data.RefillStartEpoch, start);  // not full before: the running interval stays
    // Across midnight the arithmetic goes on: 2 intervals later 2 units are back.
    SetNow(2027, 3, 16, 0, 0, 0);
    // Two intervals and 10 seconds back from now: 3 + 2 fills the store. Asking whether there is
    // enough energy applies the refill to Data by itself.
    energy.Data.RefillStartEpoch = Now() - 2 * 1800 - 10;
    EXPECT_TRUE(energy.IsPlayEnergyEnough());
    EXPECT_EQ(energy.Data.CurrEnergy, 5);
    energy.Data.CurrEnergy = 2;
    // A start in the future must neither give units nor block the refill until the clock catches
    // up, so it is pulled back to now.
    energy.Data.RefillStartEpoch = Now() + 5000;  // the clock went back
    energy.Data.RecalcThenApply();
    EXPECT_EQ(energy.Data.CurrEnergy, 2);
    EXPECT_EQ(energy.Data.RefillStartEpoch, Now());
}

TEST_F(EnergyTest, EmptySwitchedOffAndEternal) {
    energy.Initialize();
    energy.SetCurrEnergy(0);
    energy.Data.RefillStartEpoch = Now();
    auto saved = File("Energy.dat");
    // With nothing to spend the pair is (0, 0) and the save file stays untouched.
    EXPECT_EQ(energy.UseEnergy(1), std::make_pair(0, 0));
    EXPECT_FALSE(energy.IsPlayEnergyEnough());
    EXPECT_EQ(File("Energy.dat"), saved);
    // While the system is off an empty store does not stop play, and failing a level takes
    // nothing.
    energy.SetIsSystemActive(false);
    EXPECT_TRUE(energy.IsPlayEnergyEnough());
    EXPECT_FALSE(energy.IsFailWillUseEnergy());
    energy.SetIsSystemActive(true);
    energy.AddEternalDuration(60);
    Advance(60);
    EXPECT_TRUE(energy.Data.IsEternal());  // until now inclusive
    EXPECT_EQ(energy.Data.GetEternalSecondsRemaining(), 0);
    Advance(1);
    EXPECT_EQ(energy.Data.GetEternalSecondsRemaining(), -1);
}

// A damaged save may hold any duration and refill start: adding stops at int's end.
TEST_F(EnergyTest, EternalTimeAddsUpToTheLargestDuration) {
    energy.Initialize();
    energy.AddEternalDuration(60);
    energy.Data.EternalDuration = INT32_MAX;
    energy.Data.RefillStartEpoch = INT32_MAX - 10;
    // Adding eternal time also moves the refill start later. Both sums would pass the largest
    // 32-bit value here, so each stops there and does not wrap to a negative.
    energy.AddEternalDuration(600);
    EXPECT_EQ(energy.Data.EternalDuration, INT32_MAX);
    EXPECT_EQ(energy.Data.RefillStartEpoch, INT32_MAX);
    EXPECT_TRUE(energy.Data.IsEternal());
}

TEST_F(EnergyTest, CoinRefillCostsEveryMissingUnit) {
    energy.Initialize();
    energy.RefillPayOption.SetCoinCost(40);
    energy.SetCurrEnergy(2);
    energy.Data.RefillStartEpoch = Now();
    // Three units are missing from the cap of 5, at 40 coins each: 120.
    EXPECT_EQ(energy.GetCoinRefillCountAndCost(), std::make_pair(3, 120));
    // This pair is the count before and after, unlike UseEnergy, whose first number is the amount
    // taken.
    EXPECT_EQ(energy.AddCurrEnergy(3), std::make_pair(2, 5));
    EXPECT_EQ(energy.GetCoinRefillCountAndCost(), std::make_pair(0, 0));
}

TEST_F(EnergyTest, CloudImportReachesTheLiveEnergy) {
    energy.Initialize();
    energy.ParseCloudClientData(R"({"curr_energy":1,"refill_start_epoch":)" + std::to_string(Now()) + "}");
    EXPECT_EQ(energy.Data.CurrEnergy, 1);
    EXPECT_EQ(energy.Data.RefillStartEpoch, Now());
    // The save must write the imported count; had the import reached only the stored record, the
    // old live value would overwrite it here.
    energy.SaveCurrentValues();
    EXPECT_NE(File("Energy.dat").find("\"curr_energy\":1"), std::string::npos);
    EXPECT_EQ(energy.GetCloudClientData(), File("Energy.dat"));
}

}  // namespace
