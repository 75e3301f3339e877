// The enumeration name table: read both ways, with numbers and names that
// are no member.
#include "engine/enum_names.h"

#include <gtest/gtest.h>

namespace {

enum class Shade { None = 0, Light = 10, Dark = 20 };

constexpr engine::EnumName<Shade> kShades[] = {{Shade::None, "None"}, {Shade::Light, "Light"}, {Shade::Dark, "Dark"}};

TEST(EnumNamesTest, NamesAndParsesEveryMemberAndNothingElse) {
    for (const auto& row : kShades) {
        EXPECT_EQ(engine::NameOf(kShades, row.value), row.name);
        EXPECT_EQ(engine::ParseName(kShades, row.name), row.value);
    }
    EXPECT_EQ(engine::NameOf(kShades, static_cast<Shade>(15)), "");
    for (std::string_view text : {"", "dark", "Dark ", "Grey"}) EXPECT_FALSE(engine::ParseName(kShades, text)) << text;
    static_assert(engine::ParseName(kShades, "Light") == Shade::Light);
}

}  // namespace
