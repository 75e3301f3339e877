/*
 * Tests how personal records are loaded, cached, saved and cleared, using an in-memory file system
 * in place of the disk. The manager creates a record on its first request, fills it from the file
 * its FileName gives, and hands out the same object until ResetInstance, which stands for a new
 * run of the program. Saving goes through a temporary file, so a failure midway must leave a whole
 * record behind. Damaged input leads to defaults or partly read values plus a log line, which the
 * tests read from the fixture's `lines`.
 */
#include "hub/foundation/personal_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "engine/engine_fixture.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace {

using game::PersonalDataManager;

// A small record: a counter and a name, as JSON.
struct CounterData : game::BasePersonalData {
    // The defaults differ from 0 and from the values in the test files, so a test can tell a kept
    // default from a value that was read.
    int count = 7;
    std::string name = "default";
    std::string FileName() const override { return "Counter.dat"; }
    std::string Serialize() const override {
        auto j = engine::Json::Object();
        j.Set("count", count);
        j.Set("name", name);
        return j.Dump();
    }
    // Members are filled one after another straight into the record, with the current value as
    // fallback, so whatever was read before a throw stays. The "boom" check comes last for that
    // reason: it fails a load whose count and name are already set.
    void Deserialize(const std::string& text) override {
        auto j = engine::Json::Parse(text);
        if (!j.IsObject()) throw std::runtime_error("not an object");
        count = j["count"].AsInt(count);
        name = j["name"].AsString(name);
        if (j.Has("boom")) throw std::runtime_error("boom after count");
    }
};

// Its text is a bare number and not JSON; std::stoi throws on text without one, before `value` is
// assigned.
struct OtherData : game::BasePersonalData {
    int value = 1;
    std::string FileName() const override { return "Other.dat"; }
    std::string Serialize() const override { return std::to_string(value); }
    void Deserialize(const std::string& text) override { value = std::stoi(text); }
};

class PersonalDataTest : public enginetest::LogTest {
protected:
    void SetUp() override {
        // The file system is replaced before the manager is reset, so no record of an earlier test
        // can be loaded, either from a cache or from a file.
        engine::files::Set(engine::MakeMemoryFileSystem());
        PersonalDataManager::ResetInstance();
        LogTest::SetUp();
    }
    void TearDown() override {
        LogTest::TearDown();
        PersonalDataManager::ResetInstance();
    }
    // The result of the read is not looked at, so compare the content where a missing file would
    // matter.
    std::string Read(const std::string& path) {
        std::string text;
        engine::files::Get().Read(path, text);
        return text;
    }
};

TEST_F(PersonalDataTest, MissingFileGivesDefaultsAndCreatesNothing) {
    auto& m = PersonalDataManager::Instance();
    auto& record = m.GetPersonalData<CounterData>();
    EXPECT_EQ(record.count, 7);
    EXPECT_FALSE(engine::files::Get().Exists("Counter.dat"));
    // The second request gives the same object, so changes made through one reference are seen
    // through the other.
    EXPECT_EQ(&record, &m.GetPersonalData<CounterData>());
    EXPECT_FALSE(m.IsPersonalDataSaved<CounterData>());
    EXPECT_TRUE(lines.empty());
}

TEST_F(PersonalDataTest, SaveWritesOnlyRequestedTypesAndReloadsInANewRun) {
    auto& m = PersonalDataManager::Instance();
    // OtherData was never requested, so there is no record to write: the save returns false and
    // creates no file.
    EXPECT_FALSE(m.SavePersonalData<OtherData>());
    EXPECT_FALSE(engine::files::Get().Exists("Other.dat"));

    auto& record = m.GetPersonalData<CounterData>();
    EXPECT_TRUE(m.SavePersonalData<CounterData>());  // written even when unchanged
    record.count = 42;
    record.name = "saved";
    EXPECT_TRUE(m.SavePersonalData<CounterData>());
    EXPECT_TRUE(m.IsPersonalDataSaved<CounterData>());
    // The temporary file must not be left over after a save that went through.
    EXPECT_FALSE(engine::files::Get().Exists("tmp_Counter.dat"));

    PersonalDataManager::ResetInstance();  // a new run
    auto& again = PersonalDataManager::Instance().GetPersonalData<CounterData>();
    EXPECT_EQ(again.count, 42);
    EXPECT_EQ(again.name, "saved");
}

TEST_F(PersonalDataTest, ClearDeletesTheFileButKeepsTheCachedValues) {
    auto& m = PersonalDataManager::Instance();
    m.GetPersonalData<CounterData>().count = 3;
    m.SavePersonalData<CounterData>();
    m.ClearPersonalData<CounterData>();
    EXPECT_FALSE(m.IsPersonalDataSaved<CounterData>());
    // The cached record outlives its file, so a later save would write count 3 again. Clearing is
    // not a reset to the defaults.
    EXPECT_EQ(m.GetPersonalData<CounterData>().count, 3);
    m.ClearPersonalData<CounterData>();  // nothing to delete: silent
    EXPECT_TRUE(lines.empty());
}

TEST_F(PersonalDataTest, LeftoverTemporaryFileIsIgnoredAndOverwritten) {
    engine::files::Get().Write("Counter.dat", R"({"count":5})");
    // This stands for a save cut off before its temporary file took the real name. The load must
    // give 5 from the real file and not 99.
    engine::files::Get().Write("tmp_Counter.dat", R"({"count":99})");
    auto& m = PersonalDataManager::Instance();
    EXPECT_EQ(m.GetPersonalData<CounterData>().count, 5);
    m.SavePersonalData<CounterData>();
    EXPECT_EQ(engine::Json::Parse(Read("Counter.dat"))["count"].AsInt(), 5);
}

TEST_F(PersonalDataTest, ByteOrderMarkIsSkipped) {
    // EF BB BF is the UTF-8 byte order mark, which would not be valid JSON if it reached the
    // parser.
    engine::files::Get().Write("Counter.dat", "\xEF\xBB\xBF{\"count\":12}");
    EXPECT_EQ(PersonalDataManager::Instance().GetPersonalData<CounterData>().count, 12);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PersonalDataTest, DamagedFileIsLoggedWithTheBaseTypeAndKeepsWhatWasRead) {
    engine::files::Get().Write("Counter.dat", R"({"count":9,"boom":1})");
    auto& record = PersonalDataManager::Instance().GetPersonalData<CounterData>();
    EXPECT_EQ(record.count, 9);  // filled before the failure
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Load Velmora.PersonalDataManagement.BasePersonalData error: boom after count");

    // The number parser throws before assigning, so here the default 1 stays, unlike the
    // half-filled record above.
    engine::files::Get().Write("Other.dat", "not a number");
    EXPECT_EQ(PersonalDataManager::Instance().GetPersonalData<OtherData>().value, 1);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(PersonalDataTest, UnreadableFileIsSetAsideAndWrongKindsAreNamed) {
    // Three kinds of unreadable text: an empty file, JSON cut off in the middle of a member, and
    // bytes that are not JSON at all.
    for (std::string text : {std::string(), std::string(R"({"count":5,"na)"), std::string("\x93\x01zz{")}) {
        PersonalDataManager::ResetInstance();
        // A fresh file system in each round leaves no earlier copy behind, so the name set aside
        // ends in 1 each time.
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::files::Get().Write("Counter.dat", text);
        lines.clear();
        EXPECT_EQ(PersonalDataManager::Instance().GetPersonalData<CounterData>().count, 7);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("Counter.dat is unreadable"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("kept as Counter.dat.bad-1"), std::string::npos) << lines[0];
        EXPECT_EQ(Read("Counter.dat.bad-1"), text);
        // The file was moved and not copied, so a later save can't overwrite the player's only
        // copy of the damaged text.
        EXPECT_FALSE(engine::files::Get().Exists("Counter.dat"));
    }

    PersonalDataManager::ResetInstance();
    lines.clear();
    // This is valid JSON with one member of the wrong kind. The file is not set aside: count falls
    // back to 7 while name is still read.
    engine::files::Get().Write("Counter.dat", R"({"count":["9"],"name":"kept"})");
    auto& record = PersonalDataManager::Instance().GetPersonalData<CounterData>();
    EXPECT_EQ(record.count, 7);
    EXPECT_EQ(record.name, "kept");
    // The record names what differs from its defaults; the reader, each member it fell back on.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Counter.dat: count is a list, not a number"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "Load Counter.dat error: count holds a list where a number belongs; the default is used");
}

TEST_F(PersonalDataTest, AHugeNumberIsCappedAndNamedWithTheFile) {
    engine::files::Get().Write("Counter.dat", R"({"count":9223372036854775807,"name":"kept"})");
    auto& record = PersonalDataManager::Instance().GetPersonalData<CounterData>();
    // The number is 2^63 - 1, far above what an int holds; it is capped at 2147483647 and not
    // wrapped round or replaced by the default.
    EXPECT_EQ(record.count, INT_MAX);
    EXPECT_EQ(record.name, "kept");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Load Counter.dat error: count holds 9223372036854775807, out of range; 2147483647 is used"}));
    // A document parsed after the load is nameless again.
    EXPECT_EQ(engine::Json::Parse("{}").Source(), "");
}

// Fails the n-th file operation of a save for every n until the save goes
// through: the record on disk is always the old one or the new one.
TEST_F(PersonalDataTest, SaveFailingAtAnyStepLeavesTheOldRecordOrTheNew) {
    int failures = 0;
    // There is no upper bound in the loop head; the round whose failure is never reached ends it,
    // so the test follows the save when its number of steps changes.
    for (int failAt = 0;; ++failAt) {
        auto disk = engine::MakeMemoryFileSystem();
        disk->Write("Counter.dat", R"({"count":1,"name":"old"})");
        // Loading goes through a wrapper that never fails, so the injected failure can hit nothing
        // but the save.
        engine::files::Set(engine::MakeFailingFileSystem(*disk, [](int, std::string_view) { return false; }));
        PersonalDataManager::ResetInstance();
        auto& m = PersonalDataManager::Instance();
        auto& record = m.GetPersonalData<CounterData>();
        ASSERT_EQ(record.name, "old");
        record.name = "new";

        int operations = 0;
        engine::files::Set(engine::MakeFailingFileSystem(*disk, [&](int op, std::string_view) {
            // Operations count from 0, so this holds the number begun so far. If a save takes 4 (0
            // to 3), failAt 4 is the first round with failAt >= operations.
            operations = op + 1;
            return op == failAt;
        }));
        const bool saved = m.SavePersonalData<CounterData>();
        // The failing file system refers to `disk` and to this round's locals, so it is replaced
        // before they go out of scope.
        engine::files::Set(engine::MakeMemoryFileSystem());  // before `disk` goes

        std::string text;
        ASSERT_TRUE(disk->Read("Counter.dat", text)) << "record lost when operation " << failAt << " failed";
        const std::string name = engine::Json::Parse(text)["name"].AsString();
        ASSERT_TRUE(name == "old" || name == "new") << "damaged record when operation " << failAt << " failed";
        // A save may report success although one step failed, but then the new record must be on
        // disk. After a reported failure either record is accepted.
        if (saved) {
            EXPECT_EQ(name, "new");
        } else {
            ++failures;
        }
        if (failAt >= operations) {  // the save ran without reaching the failure
            EXPECT_TRUE(saved);
            break;
        }
    }
    EXPECT_GE(failures, 3);  // write, sync and rename at least
}

}  // namespace
