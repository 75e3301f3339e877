/*
 * Checks how item amounts pass between the definitions, the stored preferences, live-ops items and
 * cloud text. The first four tests build their own manager from a small set of definitions, and
 * those that read amounts call Initialize first; the last test looks at the shipped definitions
 * instead. An item's definition decides its starting amount and whether a change is stored and
 * reported.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub_fixture.h"

namespace {

using game::GameInventoryManager;
using game::GameItem;
using game::GameItemType;
using game::InventoryItemDef;

// Hammer has no entry, which makes it the tests' example of an item without a definition. NoAds
// has a definition but an empty preference key.
std::vector<InventoryItemDef> Defs() {
    return {{GameItemType::Coin, 100, "1001", {}, "PrefKey_Coin"},
            {GameItemType::Hint, 3, "1003", {}, "PrefKey_Hint"},
            {GameItemType::NoAds, 0, "2001", {}, ""}};
}

class InventoryTest : public hubtest::HubTest {};

TEST_F(InventoryTest, StartsFromDefinitionsAndAStoredValueWins) {
    // Stored before the manager exists, so Initialize finds the key and must prefer its 0 to the
    // defined 3.
    engine::prefs::SetInt("PrefKey_Hint", 0);
    GameInventoryManager inventory(Defs());
    inventory.Initialize();
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Coin), 100);
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Hint), 0);  // even a stored 0 wins
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Hammer), 0);
}

// Live-ops items by kind: the first of a kind counts, ids without a definition are left out.
TEST_F(InventoryTest, LiveOpsItemsMapToTheirKindsFirstOneWins) {
    GameInventoryManager inventory(Defs());
    std::vector<std::unique_ptr<game::UnnyInventoryItem>> items;
    for (auto [id, amount] :
         std::vector<std::pair<const char*, int>>{{"1003", 1}, {"9999", 2}, {"1001", 3}, {"1003", 4}})
        items.push_back(std::make_unique<game::UnnyInventoryItem>(id, amount, engine::Sprite{}));
    // A null entry is passed over. Of the five entries only two kinds remain: "9999" is unknown,
    // and the second "1003" loses to the first, so Hint keeps 1 and not 4.
    items.push_back(nullptr);
    auto map = inventory.GetUnnyItemMap(items);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(GameItemType::Hint)->Amount(), 1);
    EXPECT_EQ(map.at(GameItemType::Coin)->Amount(), 3);
}

TEST_F(InventoryTest, ChangesClampAtZeroSaturateAndAreStoredOnlyWithADefinition) {
    GameInventoryManager inventory(Defs());
    inventory.Initialize();
    int changes = 0;
    std::vector<std::pair<std::string, int>> reported;
    inventory.ItemChangedCallback.Connect(inventory, [&](const GameItem&) { ++changes; });
    inventory.OnItemAmountChangedEvent().Connect(inventory,
                                                 [&](const std::string& id, int n) { reported.emplace_back(id, n); });

    // 100 - 500 would be -400, so the amount stops at 0. The fallback of -1 in the read below
    // tells a stored 0 from a missing key.
    inventory.AddItem(GameItemType::Coin, -500);
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Coin), 0);
    EXPECT_EQ(engine::prefs::GetInt("PrefKey_Coin", -1), 0);

    // An amount past the 32-bit limit saturates instead of turning negative.
    inventory.SetItem(GameItemType::Coin, std::numeric_limits<int32_t>::max());
    inventory.AddItem(GameItemType::Coin, 10);
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Coin), std::numeric_limits<int32_t>::max());

    // A kind that appears twice is granted twice, 5 + 5 = 10, with a change signal for each entry.
    std::vector<GameItem> grant{{GameItemType::Hammer, 5}, {GameItemType::Hammer, 5}};
    inventory.ProcessGameItems(grant);
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Hammer), 10);  // held for the run
    EXPECT_FALSE(engine::prefs::HasKey("PrefKey_Hammer"));
    // Three coin changes and two hammer grants make 5. The coin addition at the limit counts too,
    // although the amount stays the same.
    EXPECT_EQ(changes, 5);
    ASSERT_EQ(reported.size(), 3u);  // the hammers have no definition: not reported
    EXPECT_EQ(reported[0], std::make_pair(std::string("1001"), 0));
}

TEST_F(InventoryTest, CloudTextSkipsMembersThatAreNotNumbers) {
    GameInventoryManager inventory(Defs());
    inventory.Initialize();
    // Members are judged one by one: the text for coins is skipped and 100 stays, while the 7 for
    // hints is still taken.
    inventory.ParseCloudClientData(R"({"PrefKey_Coin": "lots", "PrefKey_Hint": 7})");
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Coin), 100);
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Hint), 7);
    inventory.ParseCloudClientData("not json");
    EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Hint), 7);
    EXPECT_EQ(inventory.GetCloudClientData(), R"({"PrefKey_Coin":100,"PrefKey_Hint":7})");

    game::CloudSaveSummary summary;
    // A JSON true is not read as the number 1, so the summary keeps its 0.
    inventory.UpdateServerCloudSummary(summary, R"({"PrefKey_Coin": true})");
    EXPECT_EQ(summary.Coin, 0);
    inventory.UpdateServerCloudSummary(summary, R"({"PrefKey_Coin": 42})");
    EXPECT_EQ(summary.Coin, 42);
}

TEST_F(InventoryTest, ShippedDefinitionsCoverEveryKind) {
    auto defs = game::LoadInventoryItemDefs();
    for (GameItemType type : game::AllGameItemTypes()) {
        if (type == GameItemType::None) continue;
        bool found = false;
        // The live-ops id must be the kind's enum number written in decimal. Changing either one
        // alone breaks the link and fails here.
        for (const auto& def : defs) found = found || (def.ItemType == type && def.UnnyId == std::to_string(int(type)));
        EXPECT_TRUE(found) << game::GameItemTypeName(type);
    }
}

}  // namespace
