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
        // Letters with case keep it in every script; letters without case,
        // like punctuation, only separate.
        {"caf\xC3\xA9 Noir", "caf\xC3\xA9_noir"},
        {"\xC3\x89t\xC3\xA9No\xC3\xABl", "\xC3\xA9t\xC3\xA9_no\xC3\xABl"},  // ÉtéNoël -> été_noël
        {"\xD0\x9C\xD0\xBE\xD0\xB9\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4",
         "\xD0\xBC\xD0\xBE\xD0\xB9_\xD0\xB3\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4"},  // МойГород -> мой_город
        {"Level\xE4\xB8\x80Two", "level_two"},                                  // an ideograph separates
        {"\xC7\x85ungla", "\xC7\x86ungla"},                                     // title case lowers
        {"A\xC3", "a"},                                                         // a cut-off byte is dropped
    };
    for (auto& c : cases) EXPECT_EQ(sdk::StringUtil::ToSnakeCase(c.in), c.out) << c.in;
}

}  // namespace
