/*
 * Checks saving, setting aside and listing through the file system that files::Set installs and
 * files::Get returns. The failure sweep works on memory, the replacement check on a real temporary
 * folder, and both put files::Set back to nullptr when a round is done. The last two tests install
 * nothing and use what files::Get gives them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/files.h"

using namespace engine;

namespace {
// The fallback keeps a missing file apart from an empty one.
std::string ReadOr(FileSystem& fs, const std::string& path, std::string fallback = "<missing>") {
    std::string out;
    return fs.Read(path, out) ? out : fallback;
}
}  // namespace

// For every n, fail the n-th operation of a save: the target always holds
// either the old text or the new one, and the result says which.
TEST(Files, SaveAtomicKeepsOldOrNewWhateverOperationFails) {
    for (const char* path : {"save.dat", "records/save.dat"}) {
        bool reachedEnd = false;
        // The failure point moves one operation later each round until the save finishes before
        // reaching it. The bound of 50 ends the loop if that never happens, and the check after
        // the loop then reports it.
        for (int failAt = 0; !reachedEnd && failAt < 50; ++failAt) {
            auto memory = MakeMemoryFileSystem();
            memory->MakeDirs("records");
            memory->Write(path, "old contents");
            FileSystem& inner = *memory;
            int ops = 0;
            // The callback's index counts operations from 0, so `ops` ends as the number the save
            // attempted.
            files::Set(MakeFailingFileSystem(inner, [&](int index, std::string_view) {
                ops = index + 1;
                return index == failAt;
            }));
            bool ok = files::SaveAtomic(path, "new contents, longer than the old");
            // Read from `inner`, past the failing wrapper, so this read is neither counted nor
            // failed.
            std::string now = ReadOr(inner, path);
            if (ok) {
                EXPECT_EQ(now, "new contents, longer than the old") << "fail at " << failAt;
            } else {
                EXPECT_TRUE(now == "old contents" || now == "new contents, longer than the old") << failAt;
            }
            // With a save of 5 operations (0 to 4), failAt 4 still hits the last one; failAt 5
            // gives ops 5 <= 5 and ends the sweep.
            reachedEnd = ops <= failAt;  // the save finished before the failure point
            if (reachedEnd) {
                EXPECT_TRUE(ok);
            }
            // The installed wrapper stands on `memory`, so it is taken out first.
            files::Set(nullptr);
            memory.reset();
        }
        EXPECT_TRUE(reachedEnd);
    }
}

TEST(Files, SaveAtomicOnDiskReplacesAndLeavesNoTemporary) {
    // The same with or without waiting for the disk (the playtest driver's).
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "synced" : "not synced");
        // The process id keeps runs at the same time out of each other's folder.
        auto dir = std::filesystem::temp_directory_path() / ("casebook_files_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        files::Set(MakeDiskFileSystem(dir.string(), sync));
        ASSERT_TRUE(files::SaveAtomic("p.json", "one"));
        ASSERT_TRUE(files::SaveAtomic("p.json", "two"));
        EXPECT_EQ(ReadOr(files::Get(), "p.json"), "two");
        // The exact list also proves that no temporary file stayed beside the target.
        EXPECT_EQ(files::Get().List(""), (std::vector<std::string>{"p.json"}));
        // A folder that does not exist cannot be written: reported, nothing left behind.
        EXPECT_FALSE(files::SaveAtomic("nowhere/p.json", "x"));
        EXPECT_FALSE(files::Get().Exists("nowhere"));
        // Absolute paths bypass the root.
        EXPECT_TRUE(files::Get().Write((dir / "abs.txt").string(), "a"));
        // Found by its relative name, so the absolute path led to the same folder.
        EXPECT_EQ(files::Get().Size("abs.txt"), 1);
        EXPECT_EQ(files::Get().Size("absent"), -1);
        files::Set(nullptr);
        std::filesystem::remove_all(dir);
    }
}

TEST(Files, SetAsidePicksAFreeNameAndNeverOverwrites) {
    FileSystem& fs = files::Get();
    fs.Write("prefs.json", "first bad");
    EXPECT_EQ(files::SetAside("prefs.json"), "prefs.json.bad-1");
    fs.Write("prefs.json", "second bad");
    // The name ending in 1 is taken by now, so the number goes up.
    EXPECT_EQ(files::SetAside("prefs.json"), "prefs.json.bad-2");
    EXPECT_EQ(ReadOr(fs, "prefs.json.bad-1"), "first bad");
    EXPECT_EQ(ReadOr(fs, "prefs.json.bad-2"), "second bad");
    EXPECT_FALSE(fs.Exists("prefs.json"));
    EXPECT_EQ(files::SetAside("prefs.json"), "");  // nothing to move
}

TEST(Files, MemoryFileSystemListsFoldersAndFiles) {
    FileSystem& fs = files::Get();
    fs.MakeDirs("logs/old");
    fs.Write("logs/game.log", "x");
    fs.Append("logs/game.log", "yz");
    fs.Write("top.txt", "t");
    EXPECT_EQ(fs.List("logs"), (std::vector<std::string>{"game.log", "old"}));
    // A listing holds direct children, folders and files together: game.log does not show up here.
    EXPECT_EQ(fs.List(""), (std::vector<std::string>{"logs", "top.txt"}));
    EXPECT_EQ(fs.Size("logs/game.log"), 3);
    EXPECT_TRUE(fs.Rename("top.txt", "logs/game.log"));  // replaces, as rename(2) does
    EXPECT_EQ(ReadOr(fs, "logs/game.log"), "t");
    EXPECT_FALSE(fs.Rename("top.txt", "x"));
}
