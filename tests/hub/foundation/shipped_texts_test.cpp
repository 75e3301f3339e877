// The shipped language files: one line per key, each key once, and the same
// keys in every language. A key written twice keeps only one of its texts
// (which one depends on the reader), and a key one language lacks shows the
// English default to that language's players.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Key -> how many times it stands in the file.
std::map<std::string, int> KeyCounts(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    const std::regex keyLine(R"re(^\s*"((?:[^"\\]|\\.)*)"\s*:)re");
    std::map<std::string, int> counts;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, keyLine)) ++counts[m[1]];
    return counts;
}

TEST(ShippedTexts, EachKeyStandsOnceAndEveryLanguageHasTheSameKeys) {
    const fs::path texts = fs::path(CASEBOOK_TEST_CONTENT) / "texts";
    const auto en = KeyCounts(texts / "en.json");
    const auto es = KeyCounts(texts / "es.json");
    ASSERT_GT(en.size(), 1000u);
    for (const auto* counts : {&en, &es})
        for (const auto& [key, n] : *counts) EXPECT_EQ(n, 1) << key << " stands " << n << " times";
    for (const auto& [key, n] : en) EXPECT_TRUE(es.count(key)) << key << " is in en.json only";
    for (const auto& [key, n] : es) EXPECT_TRUE(en.count(key)) << key << " is in es.json only";
}

}  // namespace
