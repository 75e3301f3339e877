/*
 * Gives feature tests a controlled world and lets them check side effects as plain text. SetUp
 * replaces process-wide services (files, prefs, records, clock, log hook), so a derived fixture
 * with its own SetUp has to call this one before using them. Reports travel from a feature through
 * the links to the analytics manager, then to the Recorder, which appends a line to the events
 * list. Log output takes a parallel path through the hook into logLines.
 */
#pragma once
// A memory data folder, a manual wall clock on local time, a fresh record
// cache and an analytics recorder, for the meta features' tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/manual_clock.h"
#include "hub/foundation/personal_data.h"
#include "menu/feature_links.h"
#include "services/analytics/analytic_manager.h"

namespace meta_test {

/// Writes each event it hears as a short line ("NewSpin 1 0/5").
struct Recorder : game::BaseAnalyticClient {
    explicit Recorder(std::vector<std::string>* out) : lines(out) {}
    // Not owned: the list belongs to whoever made the recorder and has to outlive it.
    std::vector<std::string>* lines;
    void Add(std::string s) { lines->push_back(std::move(s)); }
    void TrackCompleteDailyChallengeCount(int count, const game::AddiData&) override {
        Add("CompleteDaily " + std::to_string(count));
    }
    // Only the chest index and the number of rewards are kept, so two rewards from chest 0 read
    // "Chest 0 x2"; the date is dropped.
    void ClaimDailyChallengeChest(const game::DateTime& date, int index, const std::vector<game::GameItem>& rewards,
                                  const game::AddiData&) override {
        Add("Chest " + std::to_string(index) + " x" + std::to_string(rewards.size()));
    }
    void NewSpin(const game::SpinProgress& p, const game::AddiData&) override { Add("NewSpin " + Cycle(p)); }
    void FillSpinProgress(const game::SpinProgress& p, int from, const game::AddiData&) override {
        Add("FillSpin " + Cycle(p) + " from " + std::to_string(from));
    }
    void StartPiggyBank(const game::PiggyBankProgress& p, const game::AddiData&) override {
        Add("StartPiggy " + Cycle(p));
    }
    void FillPiggyBank(const game::PiggyBankProgress& p, int from, const game::AddiData&) override {
        Add("FillPiggy " + Cycle(p) + " from " + std::to_string(from));
    }
    void TrackCompleteStoryCount(int count, const game::AddiData&) override {
        Add("CompleteStory " + std::to_string(count));
    }
    // Takes the common cycle type, so spin and piggy bank progress share one format: cycle number,
    // then current value over target.
    static std::string Cycle(const game::CycleProgress& p) {
        return std::to_string(p.Number) + " " + std::to_string(p.CurrentValue) + "/" + std::to_string(p.TargetValue);
    }
};

class MetaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::prefs::DeleteAll();
        // Drops records cached by an earlier test, so that none of its values carry over into this
        // one's new file system.
        game::PersonalDataManager::ResetInstance();
        clock = testclock::Install(game::DateTime::From(2027, 3, 15, 12, 0, 0));
        analytics.AddClient<Recorder>(&events);
        links.Analytics = &analytics;
        // Reads the field at each call, so a test can change mainLevel after SetUp and the
        // features see the new number.
        links.MainLevelNumber = [this] { return mainLevel; };
        engine::log::SetHook([this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // The hook captures this fixture; left in place, a later log line would be written into a
        // destroyed vector.
        engine::log::SetHook({});
        game::PersonalDataManager::ResetInstance();
    }
    /// Local wall time (the clock's zone offset is 0).
    void SetNow(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        // The clock takes microseconds while Millis1970 gives milliseconds, hence the factor of
        // 1000. Left-out time parts mean midnight.
        clock->Set(game::DateTime::From(y, mo, d, h, mi, s).Millis1970() * 1000);
    }
    void Advance(double seconds) { clock->Advance(seconds); }
    std::string File(const std::string& name) {
        std::string text;
        // The result of the read is dropped, so a test that cares whether the file is there has to
        // ask HasFile.
        engine::files::Get().Read(name, text);
        return text;
    }
    bool HasFile(const std::string& name) { return engine::files::Get().Exists(name); }
    bool Logged(const std::string& part) const {
        for (auto& l : logLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    engine::ManualClock* clock = nullptr;
    // Declared before the analytics manager and so destroyed after it, which keeps the recorder's
    // pointer valid for the manager's whole life.
    std::vector<std::string> events, logLines;
    game::AnalyticManager analytics;
    game::FeatureLinks links;
    int mainLevel = 30;
};

}  // namespace meta_test
