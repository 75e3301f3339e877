/*
 * Exercises the preference store through its JSON file: setters change values in memory, Flush or
 * Tick puts them on disk, and Load reads them back. The store is global, so Reset followed by Load
 * plays the part of a restart. Several tests install a file system that counts or refuses
 * operations; it wraps a local one, so they call files::Set(nullptr) before that one goes away.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"

using namespace engine;

namespace {
std::string Stored() {
    std::string out;
    // The marker is not valid JSON, so a file that was never written cannot be mistaken for one
    // that holds no keys.
    return files::Get().Read("preferences.json", out) ? out : "<missing>";
}
// Runs body over a wrapper that refuses nothing and returns how many "Write" operations reached
// it. The data stays in inner, so successive calls see the file the previous one left.
int CountWrites(FileSystem& inner, std::function<void()> body) {
    int writes = 0;
    files::Set(MakeFailingFileSystem(inner, [&](int, std::string_view op) {
        writes += op == "Write";
        return false;
    }));
    body();
    return writes;
}
}  // namespace

TEST(Prefs, RoundTripsTypesThroughTheFile) {
    prefs::SetInt("PrefKey_LevelNumber", 12);
    prefs::SetFloat("volume", 0.1f);
    prefs::SetString("PrefKey_ActiveLanguage", "fr");
    ASSERT_TRUE(prefs::Flush());
    Json stored = Json::Parse(Stored());
    // Keys keep the order in which they were first set.
    EXPECT_EQ(stored.Keys(), (std::vector<std::string>{"PrefKey_LevelNumber", "volume", "PrefKey_ActiveLanguage"}));
    // Looks at the raw text because parsing would hide the difference: 0.1f must be stored in its
    // short form, not padded with zeros.
    EXPECT_NE(Stored().find("0.1"), std::string::npos);
    EXPECT_EQ(Stored().find("0.100000"), std::string::npos);

    prefs::Reset();
    prefs::Load();
    EXPECT_EQ(prefs::GetInt("PrefKey_LevelNumber"), 12);
    EXPECT_FLOAT_EQ(prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs::GetString("PrefKey_ActiveLanguage"), "fr");
    EXPECT_EQ(prefs::GetInt("PrefKey_ActiveLanguage", -1), -1);  // wrong type: the fallback
    EXPECT_EQ(prefs::GetString("absent", "dflt"), "dflt");
    prefs::DeleteKey("volume");
    EXPECT_FALSE(prefs::HasKey("volume"));
    prefs::DeleteAll();
    ASSERT_TRUE(prefs::Flush());
    EXPECT_EQ(Json::Parse(Stored()).Size(), 0u);
}

TEST(Prefs, UnchangedDataIsNotRewritten) {
    auto memory = MakeMemoryFileSystem();
    FileSystem& inner = *memory;
    EXPECT_EQ(CountWrites(inner,
                          [] {
                              prefs::SetInt("a", 1);
                              prefs::Flush();
                          }),
              1);
    // Setting the same values, or changing and restoring one, writes nothing.
    EXPECT_EQ(CountWrites(inner,
                          [] {
                              prefs::SetInt("a", 1);
                              prefs::Flush();
                              // Going to 2 and back to 1 leaves the data equal to the stored file.
                              // A simple flag raised by each set would cause a needless write
                              // here.
                              prefs::SetInt("a", 2);
                              prefs::SetInt("a", 1);
                              prefs::Flush();
                              prefs::Flush();
                          }),
              0);
    // Nor does a restart that reads the same file.
    EXPECT_EQ(CountWrites(inner,
                          [] {
                              prefs::Reset();
                              // Load has to remember what it read as the stored state, or the
                              // first Flush after a restart would rewrite the same data.
                              prefs::Load();
                              prefs::SetInt("a", 1);
                              prefs::Flush();
                          }),
              0);
    EXPECT_EQ(CountWrites(inner,
                          [] {
                              prefs::SetInt("a", 3);
                              prefs::Flush();
                          }),
              1);
    files::Set(nullptr);
}

TEST(Prefs, TickWritesWithinASecondOfAChange) {
    prefs::SetInt("k", 1);
    // The first Tick to see the change starts the wait; the argument is a time in seconds. Nothing
    // may be written 0.5 s later, and the file must exist by 0.95 s.
    prefs::Tick(10.0);
    prefs::Tick(10.5);
    EXPECT_EQ(Stored(), "<missing>");
    prefs::Tick(10.95);
    EXPECT_EQ(Json::Parse(Stored())["k"].AsInt(), 1);
}

TEST(Prefs, AFailedWriteKeepsTheOldFileAndRetries) {
    auto memory = MakeMemoryFileSystem();
    FileSystem& inner = *memory;
    memory->Write("preferences.json", R"({"k":1})");
    bool failing = true;
    // The predicate holds failing by reference, so clearing the flag later mends the disk without
    // installing another file system.
    files::Set(MakeFailingFileSystem(inner, [&](int, std::string_view op) { return failing && op == "Write"; }));
    prefs::Load();
    prefs::SetInt("k", 2);
    // The change stays pending after the refusal; otherwise the ticks below would have nothing to
    // write.
    EXPECT_FALSE(prefs::Flush());
    std::string out;
    inner.Read("preferences.json", out);
    EXPECT_EQ(out, R"({"k":1})");
    failing = false;
    // This Tick may do no more than start the wait; the next comes a full second later, so the
    // retry must have happened by then.
    prefs::Tick(1);
    prefs::Tick(2);
    inner.Read("preferences.json", out);
    EXPECT_EQ(Json::Parse(out)["k"].AsInt(), 2);
    files::Set(nullptr);
}

TEST(Prefs, AnUnreadableFileIsSetAsideLoggedAndNeverOverwritten) {
    // The first text is not JSON at all; the other two are valid JSON, but their root is not an
    // object and cannot hold keys.
    for (std::string_view bad : {"{not json", "[1,2]", "\"text\""}) {
        prefs::Reset();
        files::Set(nullptr);
        files::Get().Write("preferences.json", bad);
        std::vector<std::string> lines;
        log::SetHook([&](log::Level level, std::string_view line) {
            // Other levels are let through uncounted, so the size check below is about errors
            // alone.
            if (level == log::Level::Error) lines.emplace_back(line);
        });
        prefs::Load();
        // The hook refers to lines, which ends with this round of the loop, so it has to be
        // removed first.
        log::SetHook(nullptr);
        ASSERT_EQ(lines.size(), 1u) << bad;
        EXPECT_NE(lines[0].find("preferences.json"), std::string::npos);
        std::string aside;
        ASSERT_TRUE(files::Get().Read("preferences.json.bad-1", aside)) << bad;
        EXPECT_EQ(aside, bad);
        // With the bad file moved away its name is free again, and saving works as usual.
        prefs::SetInt("fresh", 1);
        EXPECT_TRUE(prefs::Flush());
        EXPECT_EQ(Json::Parse(Stored())["fresh"].AsInt(), 1);
    }
    // When it cannot even be moved aside, it is left alone for good.
    prefs::Reset();
    auto memory = MakeMemoryFileSystem();
    FileSystem& inner = *memory;
    inner.Write("preferences.json", "garbage");
    // Only Rename is refused and a write would succeed. The failing Flush below is therefore the
    // store's own decision to protect the old contents.
    files::Set(MakeFailingFileSystem(inner, [](int, std::string_view op) { return op == "Rename"; }));
    prefs::Load();
    prefs::SetInt("x", 1);
    EXPECT_FALSE(prefs::Flush());
    std::string out;
    inner.Read("preferences.json", out);
    EXPECT_EQ(out, "garbage");
    files::Set(nullptr);
}

TEST(Prefs, AValueOfTheWrongKindIsReportedOnceAndReadAsTheFallback) {
    // The number inside an array is not dug out or converted: ["16"] counts as no number.
    files::Get().Write("preferences.json", R"({"PrefKey_LevelNumber":["16"],"name":3,"ok":4})");
    prefs::Load();
    std::vector<std::string> lines;
    // Set after Load, so the lines it collects come from the getters, in the order the keys are
    // first read.
    log::SetHook([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(prefs::GetInt("PrefKey_LevelNumber", 1), 1);
    EXPECT_EQ(prefs::GetInt("PrefKey_LevelNumber", 1), 1);
    EXPECT_EQ(prefs::GetString("name", "x"), "x");
    EXPECT_EQ(prefs::GetInt("ok"), 4);
    EXPECT_EQ(prefs::GetInt("absent", 2), 2);
    log::SetHook(nullptr);
    // Three reads met a wrong kind, but the repeated key is reported once. The good key and the
    // absent one are silent.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Load preferences.json error: PrefKey_LevelNumber is not a number; its default is used");
    EXPECT_EQ(lines[1], "Load preferences.json error: name is not a text; its default is used");
}

// Counting on from a damaged huge number must not overflow int.
TEST(Prefs, AHugeNumberIsReportedOnceAndHeldWellInsideInt) {
    files::Get().Write("preferences.json", R"({"coins":1e30,"debt":-9223372036854775808,"level":1073741824})");
    prefs::Load();
    std::vector<std::string> lines;
    log::SetHook([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    // Values are held to 1 << 30 = 1073741824 in either direction. That leaves 1073741823 before
    // the largest int, room to keep counting.
    EXPECT_EQ(prefs::GetInt("coins"), 1 << 30);
    EXPECT_EQ(prefs::GetInt("coins"), 1 << 30);
    EXPECT_EQ(prefs::GetInt("debt"), -(1 << 30));
    EXPECT_EQ(prefs::GetInt("level"), 1 << 30) << "the limit itself is a number like any other";
    log::SetHook(nullptr);
    // One line each for coins and debt; level sits exactly on the limit and is not reported.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Load preferences.json error: coins holds"), std::string::npos) << lines[0];
}

TEST(Prefs, FrozenPreferencesAreNeverWritten) {
    prefs::SetInt("k", 1);
    prefs::Freeze();
    // Frozen counts as success, not as a failed write, although the file is untouched.
    EXPECT_TRUE(prefs::Flush());
    prefs::Tick(0);
    prefs::Tick(5);
    EXPECT_EQ(Stored(), "<missing>");
    prefs::Freeze(false);
    // The change made before the freeze was kept, so it can still be written now.
    EXPECT_TRUE(prefs::Flush());
    EXPECT_NE(Stored(), "<missing>");
}

// Changes made under a batch land in one write when the outermost batch ends,
// and none of them before: a flush or a tick inside writes nothing.
TEST(Prefs, ABatchWritesOnceWhenItsOutermostHolderEnds) {
    prefs::SetInt("before", 1);
    // Puts a real file in place first, so the check inside the batch searches stored contents.
    ASSERT_TRUE(prefs::Flush());
    {
        prefs::WriteBatch outer;
        prefs::SetInt("league", 2);
        {
            prefs::WriteBatch inner;
            prefs::SetInt("coins", 500);
            // As with a freeze, holding the write back is reported as success.
            EXPECT_TRUE(prefs::Flush());
            prefs::Tick(0);
            prefs::Tick(5);
        }
        EXPECT_EQ(Stored().find("coins"), std::string::npos) << "the inner end is not the last";
        // Set after the inner batch has ended but still under the outer one, so it belongs to the
        // same write.
        prefs::SetString("scores", "{}");
    }
    // No Flush comes before this read: the end of the outer batch did the writing.
    const Json stored = Json::Parse(Stored());
    EXPECT_EQ(stored["league"].AsInt(), 2);
    EXPECT_EQ(stored["coins"].AsInt(), 500);
    EXPECT_EQ(stored["scores"].AsString(), "{}");
}
