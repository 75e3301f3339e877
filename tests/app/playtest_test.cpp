/*
 * Checks how playtest lines are split into words and stripped of comments, and how a pointer picks
 * a value out of a JSON document.
 */
#include <gtest/gtest.h>

#include "app/playtest.h"

using namespace casebook;
using engine::Json;

TEST(PlaytestParsing, WordsCommentsAndPointers) {
    // Quotes stay on the word, so later code can tell a quoted text from a bare name.
    EXPECT_EQ(SplitWords(R"(drag "Open case"  B2)"), (std::vector<std::string>{"drag", "\"Open case\"", "B2"}));
    EXPECT_EQ(SplitWords("  tap\t 10,20 "), (std::vector<std::string>{"tap", "10,20"}));
    EXPECT_EQ(SplitWords(R"(tap "unclosed)"), (std::vector<std::string>{"tap", "\"unclosed"}));
    EXPECT_EQ(StripComment("  wait 1 # a second"), "wait 1");
    EXPECT_EQ(StripComment(R"(tap "Case #3" # the third)"), R"(tap "Case #3")");
    EXPECT_EQ(StripComment("# only a comment"), "");

    Json doc = Json::Parse(R"({"lives":2,"cards":[{"id":"S0-1"}],"a/b":{"~":true}})");
    EXPECT_EQ(AtPointer(doc, "/lives").AsInt(), 2);
    EXPECT_EQ(AtPointer(doc, "/cards/0/id").AsString(), "S0-1");
    // In a JSON pointer ~1 stands for a slash and ~0 for a tilde, so this reads key "a/b", then
    // "~".
    EXPECT_TRUE(AtPointer(doc, "/a~1b/~0").AsBool());
    EXPECT_TRUE(AtPointer(doc, "/cards/1").IsNull());
    EXPECT_TRUE(AtPointer(doc, "/cards/x").IsNull());
    EXPECT_TRUE(AtPointer(doc, "lives").IsNull());
    EXPECT_EQ(AtPointer(doc, ""), doc);
}
