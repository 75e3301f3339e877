#include "sdk/string_util.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtilTest, SnakeCase) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"DailyChallenge", "daily_challenge"},
        {"IAPPurchase", "iap_purchase"},
        {"HTMLParser", "html_parser"},
        {"ABc", "a_bc"},
        {"iOS", "i_os"},
        {"Level2", "level2"},
        {"2D", "2d"},
        {"Foo_Bar", "foo_bar"},
        {"Foo__Bar", "foo__bar"},
        {"_Foo", "_foo"},
        {"Level 2", "level_2"},
        {"Foo - Bar", "foo_bar"},
        {"  Foo  ", "foo"},
        {"Already_snake", "already_snake"},
        {"S1-2", "s1_2"},
        {"Level12", "level12"},
        {"GameplayScene", "gameplay_scene"},
        {"Easy Level 3", "easy_level_3"},
        {"", ""},
        {"TimeFreeze", "time_freeze"},
        {"caf\xC3\xA9 Noir", "caf_noir"},
    };
    for (auto& c : cases) EXPECT_EQ(sdk::StringUtil::ToSnakeCase(c.in), c.out) << c.in;
}

}  // namespace
