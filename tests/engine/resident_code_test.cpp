#include "engine/resident_code.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Data set at run time and a table of addresses fixed up at load time: both
// lie beside the code, in pages that must survive its release.
int g_counted = 0;
int Twice(int v) { return 2 * v; }
int Thrice(int v) { return 3 * v; }
int (*const g_table[])(int) = {&Twice, &Thrice};

}  // namespace

TEST(ResidentCode, ReleasingItLosesNoDataAndTheCodeRunsOn) {
    g_counted = 41;
    std::string text = "kept";
    for (int i = 0; i < 3; ++i) engine::resident_code::Release();
    ++g_counted;
    EXPECT_EQ(g_counted, 42);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(g_table[0](5) + g_table[1](5), 25);
}
