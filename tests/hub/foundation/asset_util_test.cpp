/*
 * Runs the file helpers against a scratch directory while a log hook collects their messages, then
 * checks results, messages and exceptions. The hook and the logging switch are global, so the test
 * restores both.
 */
#include "hub/foundation/asset_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/log.h"

namespace {

TEST(AssetUtilTest, OperationsLogFirstAndFailLoudly) {
    namespace fs = std::filesystem;
    const std::string dir = (fs::temp_directory_path() / "casebook_asset_util_test").string();
    // Clears what an interrupted earlier run may have left behind.
    fs::remove_all(dir);
    std::vector<std::string> lines;
    // The hook writes into a local vector, so it must be removed before the test returns.
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    game::AssetUtil::DirectoryCreate(dir);
    game::AssetUtil::FileWriteText(dir + "/a.txt", "hello");
    game::AssetUtil::FileWriteBytes(dir + "/b.bin", {1, 2, 3});
    EXPECT_EQ(game::AssetUtil::FileReadText(dir + "/a.txt"), "hello");
    EXPECT_EQ(game::AssetUtil::FileReadBytes(dir + "/b.bin"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(game::AssetUtil::DirectoryGetFiles(dir, "*.txt"), (std::vector<std::string>{dir + "/a.txt"}));
    EXPECT_TRUE(game::AssetUtil::FileExists(dir + "/a.txt"));
    game::AssetUtil::FileMove(dir + "/a.txt", dir + "/c.txt");
    // After the move the old path is gone, and reading or deleting it throws.
    EXPECT_THROW(game::AssetUtil::FileReadText(dir + "/a.txt"), std::exception);
    EXPECT_THROW(game::AssetUtil::FileDelete(dir + "/a.txt"), std::exception);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "AssetUtil Moving file from " + dir + "/a.txt to " + dir + "/c.txt"),
        lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AssetUtil File Exists " + dir + "/a.txt val True"), lines.end());
    // Emptied so that the final check sees just the call made with logging off.
    lines.clear();
    game::AssetUtil::enableLog = false;
    EXPECT_FALSE(game::AssetUtil::DirectoryExists(dir + "/none"));
    game::AssetUtil::enableLog = true;
    EXPECT_TRUE(lines.empty());
    game::AssetUtil::DeleteDirectory(dir);
    EXPECT_FALSE(fs::exists(dir));
    engine::log::SetHook({});
}

}  // namespace
