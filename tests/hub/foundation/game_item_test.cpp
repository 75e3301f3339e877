/*
 * Checks the item value type, from JSON reading and writing through arithmetic and list merging to
 * random generation and the analytics product. An item is a type, an int quantity and an optional
 * text, and the tests compare items whole. Quantities stop at the int limits wherever they are
 * read, multiplied, added or merged. Types without a name survive as digits, so items of an
 * unknown kind are kept.
 */
#include "hub/foundation/game_item.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/json.h"
#include "engine/random.h"
#include "hub/foundation/game_item_list.h"

namespace {

using game::GameItem;
using game::GameItemType;
namespace items = game::GameItemExtension;

GameItem Read(const char* json) { return GameItem(engine::Json::Parse(json)); }

// The type is looked up by exact name, and digits are taken as the enum's number even when no name
// exists for it, as with 7777. An unknown name becomes None but the quantity is still read.
// Fractions are cut towards zero, so -2.9 gives -2, and numbers outside int stop at its limits.
TEST(GameItemTest, ReadsTypesByNameOrDigitsAndQuantitiesTruncated) {
    struct Case {
        const char* json;
        GameItemType type;
        int quantity;
    } cases[] = {
        {R"({"type":"Coin","int":30})", GameItemType::Coin, 30},
        {R"({"type":"coin","int":1})", GameItemType::None, 1},  // names are case-sensitive
        {R"({"type":"1003","int":2})", GameItemType::Hint, 2},
        {R"({"type":"Hammer","int":2.9})", GameItemType::Hammer, 2},
        {R"({"type":"Hammer","int":-2.9})", GameItemType::Hammer, -2},
        {R"({"type":"Coin","int":"12"})", GameItemType::Coin, 0},  // not a number
        {R"({"type":"Coin","int":1e12})", GameItemType::Coin, INT_MAX},
        {R"({"type":"Coin","int":-1e12})", GameItemType::Coin, INT_MIN},
        {R"({"type":"7777","int":1})", static_cast<GameItemType>(7777), 1},
    };
    for (auto& c : cases) {
        GameItem item = Read(c.json);
        EXPECT_EQ(item.ItemType, c.type) << c.json;
        EXPECT_EQ(item.IntValue, c.quantity) << c.json;
        EXPECT_EQ(item.StringValue, "") << c.json;
    }
}

// Reading overlays the item: a member absent from the JSON leaves the current field as it was.
// Code that reuses an item must therefore reset it first if it wants defaults.
TEST(GameItemTest, MissingMembersKeepTheirFields) {
    GameItem item(GameItemType::NoAds, 3, "abc");
    item.FromJSON(engine::Json::Object());
    EXPECT_EQ(item, GameItem(GameItemType::NoAds, 3, "abc"));
    item.Deserialize("[1,2]");  // not an object: reads as an empty one
    EXPECT_EQ(item, GameItem(GameItemType::NoAds, 3, "abc"));
}

// The exact strings fix the member order type, int, str, and "str" is written only when there is
// text. A type without a name is written as its digits, which the reader accepts again.
TEST(GameItemTest, WritesMembersInOrderAndOmitsEmptyText) {
    EXPECT_EQ(GameItem(GameItemType::NoAds, 3, "abc").Serialize(), R"({"type":"NoAds","int":3,"str":"abc"})");
    EXPECT_EQ(GameItem(GameItemType::Coin, 30).Serialize(), R"({"type":"Coin","int":30})");
    EXPECT_EQ(GameItem(static_cast<GameItemType>(42), 1).Serialize(), R"({"type":"42","int":1})");
    GameItem back;
    back.Deserialize(GameItem(GameItemType::TimeFreeze, 4, "x").Serialize());
    EXPECT_EQ(back, GameItem(GameItemType::TimeFreeze, 4, "x"));
}

TEST(GameItemTest, QuantitiesSaturateInsteadOfWrapping) {
    EXPECT_EQ(GameItem(GameItemType::Coin, 2).Multiply(3).IntValue, 6);
    // INT_MAX / 2 + 1 is 1073741824, and doubling it gives 2147483648, just one past INT_MAX.
    EXPECT_EQ(GameItem(GameItemType::Coin, INT_MAX / 2 + 1).Multiply(2).IntValue, INT_MAX);
    EXPECT_EQ(GameItem(GameItemType::Coin, INT_MIN / 2 - 1).Multiply(2).IntValue, INT_MIN);
    // This product overflows even 64 bits, so widening to int64_t isn't enough; two negative
    // factors must end at the upper limit.
    EXPECT_EQ(GameItem(GameItemType::Coin, -5).Multiply(INT64_MIN).IntValue, INT_MAX);
    EXPECT_EQ(GameItem(GameItemType::Coin, INT_MAX).AddIntValue(1).IntValue, INT_MAX);

    std::vector<GameItem> target{{GameItemType::Coin, INT_MAX - 1}};
    items::MergeToTarget(target, GameItem(GameItemType::Coin, 10));
    EXPECT_EQ(target[0].IntValue, INT_MAX);
}

// Only the first entry of a type grows: the leading Coin goes from 10 to 15 while the later Coin
// keeps its 3. In the list merge, Trophy has no entry and is appended, and Hint becomes 1 + 4 = 5,
// which leaves four entries.
TEST(GameItemTest, MergeAddsToTheFirstOfATypeOrAppends) {
    std::vector<GameItem> target{{GameItemType::Coin, 10}, {GameItemType::Hint, 1}, {GameItemType::Coin, 3}};
    items::MergeToTarget(target, GameItem(GameItemType::Coin, 5));
    EXPECT_EQ(target,
              (std::vector<GameItem>{{GameItemType::Coin, 15}, {GameItemType::Hint, 1}, {GameItemType::Coin, 3}}));
    items::MergeToTarget(target, std::vector<GameItem>{{GameItemType::Trophy, 2}, {GameItemType::Hint, 4}});
    EXPECT_EQ(target.size(), 4u);
    EXPECT_EQ(items::GetQuantity(target, GameItemType::Hint), 5);
    EXPECT_EQ(items::GetQuantity(target, GameItemType::Trophy), 2);
    // A missing type has quantity 0, but looking up its entry gives null, so callers of
    // GetGameItem must check.
    EXPECT_EQ(items::GetQuantity(target, GameItemType::Ingot), 0);
    EXPECT_EQ(items::GetGameItem(target, GameItemType::Ingot), nullptr);

    std::vector<GameItem> self{{GameItemType::Coin, 1}, {GameItemType::Hint, 2}};
    // Source and target are the same vector here, so the merge must not be upset by its own
    // writes.
    items::MergeToTarget(self, self);  // into itself: each doubles once
    EXPECT_EQ(self, (std::vector<GameItem>{{GameItemType::Coin, 2}, {GameItemType::Hint, 4}}));
}

TEST(GameItemTest, JsonArraysRoundTripAndNonObjectsReadAsDefaults) {
    std::vector<GameItem> list{{GameItemType::Coin, 5}, {GameItemType::NoAds, 3, "+3 days"}};
    auto array = items::ToJSONArray(list);
    EXPECT_EQ(array.Dump(), R"([{"type":"Coin","int":5},{"type":"NoAds","int":3,"str":"+3 days"}])");
    std::vector<GameItem> back{{GameItemType::Hint, 9}};
    // The array replaces what the list held: the Hint entry from before is gone.
    items::FromJSONArray(back, array);
    EXPECT_EQ(back, list);
    // An element that isn't an object still takes a place, as a default item, so positions match
    // the array. A value that isn't an array leaves the list empty.
    items::FromJSONArray(back, engine::Json::Parse(R"([3, {"type":"Hint","int":1}])"));
    EXPECT_EQ(back, (std::vector<GameItem>{{}, {GameItemType::Hint, 1}}));
    items::FromJSONArray(back, engine::Json::Object());
    EXPECT_TRUE(back.empty());
}

TEST(GameItemTest, GeneratorsDrawFromTheirRangesAndTexts) {
    // A fixed seed makes the draws below repeat from run to run.
    engine::random::Seed(5);
    game::GameItemGen fixed(GameItem(GameItemType::Coin, 5));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(fixed.ToGameItem(), GameItem(GameItemType::Coin, 5));

    // The range is 10 to 20 in steps of 5 with both ends included, so only 10, 15 and 20 may come
    // up. Drawing 200 times gives each amount and each word ample chance to appear.
    game::GameItemGen texts(GameItemType::Hint, game::RandomRangeInt(10, 20, 5), std::vector<std::string>{"a", "b"});
    std::set<int> amounts;
    std::set<std::string> words;
    for (int i = 0; i < 200; ++i) {
        auto item = texts.ToGameItem();
        amounts.insert(item.IntValue);
        words.insert(item.StringValue);
    }
    EXPECT_EQ(amounts, (std::set<int>{10, 15, 20}));
    EXPECT_EQ(words, (std::set<std::string>{"a", "b"}));
    // With no texts to choose from, the generator must yield an empty string instead of indexing
    // an empty list.
    EXPECT_EQ(game::GameItemGen(GameItemType::Hint, {1, 1, 1}, std::vector<std::string>{}).ToGameItem().StringValue,
              "");

    // Generators made from items have nothing left to chance and give the same items back in
    // order.
    auto gens = items::ToNewGameItemGens({{GameItemType::NoAds, 3, "x"}, {GameItemType::Coin, 2}});
    EXPECT_EQ(items::ToGameItems(gens),
              (std::vector<GameItem>{{GameItemType::NoAds, 3, "x"}, {GameItemType::Coin, 2}}));
}

// Coin and Ingot go to the currencies and the other kinds to the items, in input order. None is
// dropped, but a Coin quantity of 0 is still reported. Power-ups carry a category, while Trophy
// and the pass pack have only a name and an amount.
TEST(GameItemTest, AnalyticsProductFollowsTheKind) {
    auto product = items::ToTavoProduct(std::vector<GameItem>{{GameItemType::None, 3},
                                                              {GameItemType::Coin, 0},
                                                              {GameItemType::Ingot, 4},
                                                              {GameItemType::TimeFreeze, 2},
                                                              {GameItemType::Trophy, 7},
                                                              {GameItemType::DailyChallengePassPack, 1}});
    EXPECT_EQ(product.virtualCurrencies,
              (std::vector<sdk::VirtualCurrency>{{"coin", "soft", 0}, {"ingot", "meta", 4}}));
    EXPECT_EQ(product.items, (std::vector<sdk::Item>{
                                 {"time_freeze", "power_up", 2}, {"trophy", 1}, {"daily_challenge_pass_pack", 1}}));
    EXPECT_TRUE(items::ToTavoProduct(GameItem(GameItemType::None, 1)).Empty());
    EXPECT_EQ(items::ToTavoProduct(GameItem(GameItemType::AskWitness, 3)).items,
              (std::vector<sdk::Item>{{"ask_witness", "power_up", 3}}));
}

}  // namespace
