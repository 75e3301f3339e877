#include "sdk/event_log.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/files.h"

namespace {

/// A memory file system whose disk fills up on demand: an append then writes
/// only the first half of its data and fails, as a full disk cuts a line.
class FillingFileSystem final : public engine::FileSystem {
public:
    bool full = false;
    bool Read(const std::string& p, std::string& out) override { return _inner->Read(p, out); }
    bool Write(const std::string& p, std::string_view d) override { return _inner->Write(p, d); }
    bool Sync(const std::string& p) override { return _inner->Sync(p); }
    bool Rename(const std::string& a, const std::string& b) override { return _inner->Rename(a, b); }
    bool Remove(const std::string& p) override { return _inner->Remove(p); }
    bool Exists(const std::string& p) override { return _inner->Exists(p); }
    bool MakeDirs(const std::string& p) override { return _inner->MakeDirs(p); }
    std::vector<std::string> List(const std::string& f) override { return _inner->List(f); }
    long long Size(const std::string& p) override { return _inner->Size(p); }
    bool Append(const std::string& p, std::string_view d) override {
        if (!full) return _inner->Append(p, d);
        _inner->Append(p, d.substr(0, d.size() / 2));
        return false;
    }

private:
    std::unique_ptr<engine::FileSystem> _inner = engine::MakeMemoryFileSystem();
};

engine::Json Record(int n) { return engine::Json::Object().Set("n", n); }

/// The records a line reader recovers from the file: each line that parses.
std::vector<long long> Recovered(const std::string& path) {
    std::string text;
    engine::files::Get().Read(path, text);
    std::vector<long long> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        engine::Json record = engine::Json::Parse(line);
        if (record["n"].IsNumber()) out.push_back(record["n"].AsInt());
    }
    return out;
}

TEST(EventLogTest, ARecordAfterALineCutShortStaysReadable) {
    // Cut short on a past run (a kill or a full disk), and during this one.
    for (bool thisRun : {false, true}) {
        SCOPED_TRACE(thisRun ? "cut during this run" : "cut on a past run");
        auto owned = std::make_unique<FillingFileSystem>();
        FillingFileSystem& fs = *owned;
        engine::files::Set(std::move(owned));
        sdk::EventLog log("publisher");
        if (thisRun) {
            log.Append(Record(1));
            fs.full = true;
            log.Append(Record(99));
            fs.full = false;
        } else {
            fs.MakeDirs("analytics");
            fs.Append(log.Path(), "{\"n\":1}\n{\"n\":9");
        }
        log.Append(Record(2));
        log.Append(Record(3));
        EXPECT_EQ(Recovered(log.Path()), (std::vector<long long>{1, 2, 3}));
        std::string text;
        fs.Read(log.Path(), text);
        EXPECT_EQ(text.back(), '\n');
    }
}

TEST(EventLogTest, WholeLinesGetNoBlankLineBetweenThem) {
    engine::files::Set(engine::MakeMemoryFileSystem());
    sdk::EventLog first("publisher");
    first.Append(Record(1));
    // A later run's log finds the file whole.
    sdk::EventLog second("publisher");
    second.Append(Record(2));
    std::string text;
    engine::files::Get().Read(second.Path(), text);
    EXPECT_EQ(text, "{\"n\":1}\n{\"n\":2}\n");
}

}  // namespace
