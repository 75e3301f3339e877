// Durations as the player reads them: every format takes its unit words from
// the text catalogue, in each language, and the kit's countdown label
// refreshes itself on real time while shown and stops with its owner.
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/view_fixture.h"
#include "leagues/engine/leaderboard_time.h"
#include "liveops/live_ops_system.h"
#include "liveops/shop/items_extensions.h"

namespace {

using game::SystemLanguage;

// Gives each test an indexed text catalogue and an active English language manager, which the
// formatting functions reach through a global pointer.
class TimeText : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
        // Clears saved preferences so that values stored by an earlier test cannot carry over into
        // this one.
        engine::prefs::Reset();
        l10n.SetSupportedLanguages({SystemLanguage::English, SystemLanguage::Spanish});
        game::BaseL10NManager::SetActive(&l10n);
        ASSERT_TRUE(l10n.SetActiveLanguage(SystemLanguage::English));
    }
    void TearDown() override {
        // The manager is a member and dies with the fixture, so the global pointer is cleared
        // before that.
        game::BaseL10NManager::SetActive(nullptr);
        ViewTest::TearDown();
    }
    game::VEKL10NManager l10n;
};

// The rules differ on purpose: 3600 s reads 1h in one format and 1h 0m in the live-ops one. 90061
// s is a day, an hour, a minute and a second, and the short form keeps the two largest units.
TEST_F(TimeText, EveryFormatReadsItsUnitWordsFromTheTexts) {
    // Each format keeps its own rule; only the words come from the catalogue.
    struct Case {
        const char* format;
        // A function and not a finished string, because the text must be made after the language
        // has been switched.
        std::function<std::string()> text;
        const char* en;
        const char* es;
    } cases[] = {
        {"FormatTime 3661", [] { return game::IntExtension::FormatTime(3661); }, "1h 1m", "1h 1min"},
        {"FormatTime 3600", [] { return game::IntExtension::FormatTime(3600); }, "1h", "1h"},
        {"FormatTime 0", [] { return game::IntExtension::FormatTime(0); }, "0s", "0s"},
        {"ToPrettyShortTimeString 90061",
         [] { return game::IntExtension::ToPrettyShortTimeString(game::TimeSpan::FromSeconds(90061)); }, "1d 1h",
         "1d 1h"},
        {"ToPrettyShortTimeString 61",
         [] { return game::IntExtension::ToPrettyShortTimeString(game::TimeSpan::FromSeconds(61)); }, "1m 1s",
         "1min 1s"},
        {"live-ops FormatTime 3600", [] { return game::TimeUtils::FormatTime(3600); }, "1h 0m", "1h 0min"},
        {"live-ops FormatTime 59", [] { return game::TimeUtils::FormatTime(59); }, "59s", "59s"},
        {"leagues DynamicFormat 125",
         [] { return game::leagues::TimeUtils::DynamicFormat(game::TimeSpan::FromSeconds(125)); }, "2m 5s", "2min 5s"},
    };
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Spanish}) {
        // The whole table runs once per language, and a failed switch stops the test before it
        // compares against the wrong words.
        ASSERT_TRUE(l10n.SetActiveLanguage(language));
        for (const Case& c : cases) EXPECT_EQ(c.text(), language == SystemLanguage::English ? c.en : c.es) << c.format;
    }
}

// Anything under a minute, even a negative time, reads as one minute, and remainders are dropped:
// 3599 s is 59 minutes. Exactly 72 hours still reads in hours, while 73 hours (262800 s) reads as
// 3 days. The last row is close to the largest 32-bit int.
TEST_F(TimeText, ItemDurationsSpellTheirUnitInBothLanguagesAndNeverReadZero) {
    struct Case {
        int seconds;
        const char *en, *es;
    } cases[] = {
        {-30, "1 Minute", "1 minuto"},
        {0, "1 Minute", "1 minuto"},
        {59, "1 Minute", "1 minuto"},
        {60, "1 Minute", "1 minuto"},
        {120, "2 Minutes", "2 minutos"},
        {3599, "59 Minutes", "59 minutos"},
        {3600, "1 Hour", "1 hora"},
        {7200, "2 Hours", "2 horas"},
        {259200, "72 Hours", "72 horas"},
        {262800, "3 Days", "3 días"},
        {2000000000, "23148 Days", "23148 días"},
    };
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Spanish}) {
        ASSERT_TRUE(l10n.SetActiveLanguage(language));
        for (const Case& c : cases)
            EXPECT_EQ(game::ItemsExtensions::FormatHoursDays(c.seconds),
                      language == SystemLanguage::English ? c.en : c.es)
                << c.seconds;
    }
}

// The source reads a local variable by reference, so the test changes the time left simply by
// assigning to it. The owner is held by pointer so that it can be destroyed while the label lives
// on.
TEST_F(TimeText, LabelTicksOnRealTimeWhileShownAndStopsWithItsOwner) {
    auto owner = std::make_unique<engine::Object>();
    int64_t left = 65;
    auto& label = Canvas().Add<game::CountdownLabel>("Left", theme::Body, engine::Center({}, {400, 100}));
    int expired = 0;
    label.Expired.Connect(label, [&expired] { ++expired; });
    label.SetSource(*owner, [&left] { return left; });
    // Setting the source fills the text at once, before any time has passed.
    EXPECT_EQ(label.GetText(), "1m 5s");

    // A paused game still counts down.
    engine::time::SetTimeScale(0);
    left = 3;
    // Slightly more than a second, enough for a refresh to fall due even with the time scale at
    // zero.
    Seconds(1.05f);
    EXPECT_EQ(label.GetText(), "3s");
    engine::time::SetTimeScale(1);

    // Hidden, it does no work; shown again, it reads at once.
    label.SetActive(false);
    left = 2;
    Seconds(2);
    // The source already says 2, so the old text proves that the hidden label did not ask.
    EXPECT_EQ(label.GetText(), "3s");
    EXPECT_FALSE(label.IsTicking());
    label.SetActive(true);
    // No time passes between showing the label and this check, so the refresh belongs to the
    // activation itself.
    EXPECT_EQ(label.GetText(), "2s");

    left = 0;
    Seconds(1.05f);
    EXPECT_EQ(label.GetText(), "0s");
    // Reaching zero raises Expired a single time.
    EXPECT_EQ(expired, 1);

    // The owner gone, the label keeps its last text and stops.
    owner.reset();
    // A label still asking its source would now show more than a minute.
    left = 99;
    Seconds(2);
    EXPECT_EQ(label.GetText(), "0s");
    EXPECT_FALSE(label.IsTicking());
}

}  // namespace
