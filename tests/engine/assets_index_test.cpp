/*
 * Writes small content trees into a temporary folder, points the asset index at them and checks
 * what can be found and read back. SetContentRoot comes first and BuildIndex after it, since
 * lookups go by the index and not by the folder as it stands. The index keys a file by kind, the
 * first folder under the root, and by its name without extension. JSON reading and the memo of
 * derived values build on that index, so their tests prepare it the same way. Log lines are caught
 * through a hook that is removed before the list it fills goes away.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/content_memo.h"
#include "engine/json.h"
#include "engine/log.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {
// Makes the folders on the way and replaces a file that is already there, which the memo test uses
// to change its content.
void Put(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}
}  // namespace

TEST(AssetsIndex, FindsByKindAndStemAndLogsDuplicates) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    fs::path root = fs::temp_directory_path() / ("casebook_content_" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Folders below the kind are searched but are no part of the key: this file and the one under
    // zz both become "level1" of "levels", which makes the duplicate.
    Put(root / "levels/main/level1.json", "one");
    Put(root / "levels/zz/level1.json", "other");
    Put(root / "levels/level2.json", "two");
    Put(root / "art/card_frame.svg", "<svg/>");
    Put(root / "art/.hidden/secret.svg", "x");
    Put(root / "fonts.json", "{}");
    std::vector<std::string> errors;
    log::SetHook([&](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors.emplace_back(line);
    });
    assets::SetContentRoot(root.string());
    ASSERT_TRUE(assets::BuildIndex());
    log::SetHook(nullptr);

    std::string text;
    ASSERT_TRUE(assets::ReadText("levels", "level1", text));
    EXPECT_EQ(text, "one");  // the first in path order wins
    ASSERT_EQ(errors.size(), 1u);
    // The error names the file that was passed over, not the one in use.
    EXPECT_NE(errors[0].find("zz"), std::string::npos);
    EXPECT_EQ(assets::Names("levels"), (std::vector<std::string>{"level1", "level2"}));
    EXPECT_EQ(assets::Find("art", "card_frame"), (root / "art/card_frame.svg").string());
    // A folder whose name starts with a dot is skipped, so its file is unknown to the index.
    EXPECT_EQ(assets::Find("art", "secret"), "");
    EXPECT_EQ(assets::Find("art", "card_frame.svg"), "");
    EXPECT_EQ(assets::Find("sounds", "card_frame"), "");
    // A file directly under the root has the empty kind.
    EXPECT_EQ(assets::Find("", "fonts"), (root / "fonts.json").string());
    EXPECT_FALSE(assets::ReadText("levels", "missing", text));
    fs::remove_all(root);

    assets::SetContentRoot((root / "gone").string());
    EXPECT_FALSE(assets::BuildIndex());
    // A failed build leaves no entries from the previous root behind.
    EXPECT_EQ(assets::Find("levels", "level2"), "");
}

TEST(AssetsIndex, ReadJsonParsesGivesNullWithTheReasonForBadTextAndFalseWhenMissing) {
    fs::path root = fs::temp_directory_path() / ("casebook_json_" + std::to_string(::getpid()));
    fs::remove_all(root);
    Put(root / "meta/good.json", R"({"a": 2})");
    Put(root / "meta/bad.json", R"({"a": )");
    assets::SetContentRoot(root.string());
    ASSERT_TRUE(assets::BuildIndex());

    std::vector<std::string> warnings;
    log::SetHook([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    Json json;
    std::string error;
    ASSERT_TRUE(assets::ReadJson("meta", "good", json, &error));
    EXPECT_EQ(json["a"].AsInt(), 2);
    // True means that the file was found and read. That its text is damaged shows only in the null
    // value and the reason.
    ASSERT_TRUE(assets::ReadJson("meta", "bad", json, &error));
    // The value still held {"a": 2} from the good file, so a failed parse has to overwrite it.
    EXPECT_TRUE(json.IsNull());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(warnings.empty());  // a reader that takes the reason reports it itself
    // Without one, the damaged file is named in the log rather than passing unseen.
    EXPECT_TRUE(assets::ReadJson("meta", "bad", json));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("meta/bad.json"), std::string::npos);
    log::SetHook(nullptr);
    EXPECT_FALSE(assets::ReadJson("meta", "missing", json));
    fs::remove_all(root);
}

TEST(AssetsIndex, AKeptReadingIsMadeAgainOnceItsFileOrTheIndexChanges) {
    fs::path root = fs::temp_directory_path() / ("casebook_memo_" + std::to_string(::getpid()));
    fs::remove_all(root);
    Put(root / "meta/towns.json", "1");
    Put(root / "portraits/portraits.json", "10");
    assets::SetContentRoot(root.string());
    ASSERT_TRUE(assets::BuildIndex());

    int made = 0;
    assets::ContentMemo<int> memo;
    auto read = [&] {
        // The memo is given the files that the reading depends on, and calls the function only
        // when it has no current result for them. The first sum is 1 + 10 = 11.
        return memo.Get({{"meta", "towns"}, {"portraits", "portraits"}}, [&] {
            ++made;
            std::string a, b;
            assets::ReadText("meta", "towns", a);
            assets::ReadText("portraits", "portraits", b);
            return std::stoi(a) + std::stoi(b);
        });
    };
    EXPECT_EQ(read(), 11);
    EXPECT_EQ(read(), 11);
    EXPECT_EQ(made, 1);
    // Either file rewritten (a new size), the index rebuilt, or a new run of tests.
    Put(root / "portraits/portraits.json", "200");
    EXPECT_EQ(read(), 201);
    EXPECT_EQ(made, 2);
    ASSERT_TRUE(assets::BuildIndex());
    EXPECT_EQ(read(), 201);
    assets::ForgetReadings();
    EXPECT_EQ(read(), 201);
    // Rebuilding the index and forgetting the readings leave the sum at 201, so only the counter
    // shows the new work: first reading, rewritten file, rebuilt index, forgotten readings.
    EXPECT_EQ(made, 4);
    // A file gone is a change too.
    fs::remove(root / "meta/towns.json");
    // The comma expression counts the call and returns -1, a value that no earlier reading gave,
    // so a stale result could not pass for it.
    EXPECT_EQ(memo.Get({{"meta", "towns"}}, [&] { return ++made, -1; }), -1);
    fs::remove_all(root);
}
