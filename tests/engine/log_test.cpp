/*
 * Writes lines through the engine log and reads the files back from the current file system to
 * check what landed where. The log keeps its error count and hook globally, so lines written by
 * one call show up in whatever is read later. One test swaps in a file system that refuses each
 * operation, to show that logging goes on without a disk.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/log.h"

using namespace engine;

TEST(Log, WritesGameAndCrashLogsAndCountsErrors) {
    log::Open();
    log::Info("hello");
    log::Error("broken");
    log::Crash("UpdateBalancyConfigs: done");
    std::string game, crash;
    ASSERT_TRUE(files::Get().Read("logs/game.log", game));
    ASSERT_TRUE(files::Get().Read("logs/crash.log", crash));
    EXPECT_NE(game.find("[I] hello\n"), std::string::npos);
    EXPECT_NE(game.find("[E] broken\n"), std::string::npos);
    EXPECT_NE(game.find("UpdateBalancyConfigs: done"), std::string::npos);
    EXPECT_EQ(crash.find("hello"), std::string::npos);
    EXPECT_NE(crash.find("UpdateBalancyConfigs: done"), std::string::npos);
    // The count covers Error lines but not Info or Crash, and taking it sets it back to zero,
    // hence 1 and then 0.
    EXPECT_EQ(log::TakeErrorCount(), 1);
    EXPECT_EQ(log::TakeErrorCount(), 0);
}

TEST(Log, FilesStayBoundedByRotating) {
    log::Open();
    std::string line(1000, 'x');
    // At least 3,000,000 bytes go in, enough to force rotation.
    for (int i = 0; i < 3000; ++i) log::Info(line);
    long long size = files::Get().Size("logs/game.log");
    long long older = files::Get().Size("logs/game.log.1");
    EXPECT_LE(size, log::MaxFileBytes);
    EXPECT_GT(older, log::MaxFileBytes / 2);
    EXPECT_LE(older, log::MaxFileBytes);
    EXPECT_FALSE(files::Get().Exists("logs/game.log.1.1"));
}

TEST(Log, AFailingDiskLosesLinesOnly) {
    auto memory = MakeMemoryFileSystem();
    files::Set(MakeFailingFileSystem(*memory, [](int, std::string_view) { return true; }));
    log::Open();
    log::Error("still fine");
    EXPECT_EQ(log::TakeErrorCount(), 1);
    files::Set(nullptr);
}

TEST(Log, HookSeesLinesButNotItsOwn) {
    std::vector<std::string> seen;
    log::SetHook([&](log::Level, std::string_view line) {
        seen.emplace_back(line);
        // Logging inside the hook must not call the hook again, or this would recurse without end.
        log::Warning("from the hook");
    });
    log::Warning("one");
    log::Warning("two");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}
