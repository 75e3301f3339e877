/*
 * Registers playtest commands and a target resolver, some tied to an owning object, and checks
 * that destroying the owner withdraws what it registered. A lookup that finds nothing gives an
 * empty function or a null node.
 */
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/playtest.h"

using namespace engine;

TEST(PlaytestHooks, CommandsAndResolversDieWithTheirOwners) {
    auto owner = std::make_unique<Object>();
    playtest::RegisterCommand(*owner, "board", [](const std::string& args) {
        Json a = Json::Object();
        a.Set("args", args);
        return a;
    });
    // Registered without an owner, so it is the one name left after the owner dies.
    playtest::RegisterCommand("give", [](const std::string&) { return playtest::Fail("no items"); });
    ASSERT_TRUE(playtest::FindCommand("board"));
    EXPECT_EQ(playtest::FindCommand("board")("x y")["args"].AsString(), "x y");
    EXPECT_TRUE(playtest::IsFailure(playtest::FindCommand("give")("")));
    EXPECT_FALSE(playtest::IsFailure(Json::Object()));
    EXPECT_FALSE(playtest::FindCommand("missing"));

    int asked = 0;
    playtest::AddResolver(*owner, [&](std::string_view target) -> Node* {
        ++asked;
        // The address serves as a non-null answer only; the test never reads through it.
        return target == "B2" ? reinterpret_cast<Node*>(owner.get()) : nullptr;
    });
    EXPECT_NE(playtest::Resolve("B2"), nullptr);
    EXPECT_EQ(playtest::Resolve("Z9"), nullptr);
    owner.reset();
    EXPECT_FALSE(playtest::FindCommand("board"));
    EXPECT_EQ(playtest::CommandNames(), (std::vector<std::string>{"give"}));
    EXPECT_EQ(playtest::Resolve("B2"), nullptr);
    // Two calls came from "B2" and "Z9"; the last Resolve must not reach the dead owner's
    // resolver.
    EXPECT_EQ(asked, 2);
}
