// A town purchase and its price as one step: the price noted in the town
// record is taken at the next start exactly when the preferences never got
// it (a chest's reward given), and a birth or a build cut off between its two
// saves comes back paid, once.
#include <memory>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/prefs.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/personal_data.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/menu_fixture.h"
#include "menu/shell/main_menu_content_manager.h"
#include "services/ads/coin_rv_pay_option.h"
#include "town/new_year/cny_town_data.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/new_year/views/cny_town_manager.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_prices.h"
#include "town/views/construction/building_choice_view.h"
#include "town/views/construction/town_build_flow.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

using game::GameItem;
using game::GameItemType;
using game::TownPersonalData;
using game::TownPrice;
namespace town_prices = game::town_prices;

namespace {

constexpr const char* CountKey = town_prices::PrefKeyPricesNoted;

std::vector<game::InventoryItemDef> Items() {
    return {{GameItemType::Coin, 1000, "coin", {}, "PrefKey_Item_Coin"},
            {GameItemType::Hammer, 10, "hammer", {}, "PrefKey_Item_Hammer"}};
}

TownPersonalData WithNotes(std::vector<TownPrice> prices) {
    TownPersonalData record;
    record.UnpaidPrices = std::move(prices);
    return record;
}

TEST(TownPrices, ANoteIsTakenOnlyAboveTheCountAndThenNeverAgain) {
    const TownPrice birth{3, {GameItem(GameItemType::Hammer, 2), GameItem(GameItemType::Coin, 40)}};
    struct Case {
        const char* what;
        const char* count;  // nullptr: no count in the preferences
        std::vector<TownPrice> main, newYear;
        int taken, hammers, coins;
        const char* countAfter;
    };
    const Case cases[] = {
        {"the preferences never got it", "2", {birth}, {}, 1, 8, 960, "3"},
        {"the preferences hold it", "3", {birth}, {}, 0, 10, 1000, "3"},
        {"a count ahead of it", "9", {birth}, {}, 0, 10, 1000, "9"},
        {"no count: nothing to tell it by", nullptr, {birth}, {}, 0, 10, 1000, "3"},
        {"a count that is not a number", "3x", {birth}, {}, 0, 10, 1000, "3"},
        {"both towns' notes against one count",
         "1",
         {{2, {GameItem(GameItemType::Coin, 500)}}},
         {birth},
         2,
         8,
         460,
         "3"},
        {"a note far past the count is damage",
         "2",
         {{2 + 5000, {GameItem(GameItemType::Coin, 500)}}},
         {},
         0,
         10,
         1000,
         "2"},
        {"nothing noted", "4", {}, {}, 0, 10, 1000, "4"},
        {"a chest's reward the preferences never got",
         "2",
         {},
         {{3, {GameItem(GameItemType::Coin, 100)}, true}},
         1,
         10,
         1100,
         "3"},
    };
    for (const Case& c : cases) {
        engine::prefs::Reset();
        if (c.count) engine::prefs::SetString(CountKey, c.count);
        game::GameInventoryManager inventory(Items());
        inventory.Initialize();
        TownPersonalData main = WithNotes(c.main);
        game::CNYTownPersonalData newYear;
        newYear.UnpaidPrices = c.newYear;
        const std::string mainText = main.Serialize(), newYearText = newYear.Serialize();
        EXPECT_EQ(town_prices::Settle({&main, &newYear}, inventory), c.taken) << c.what;
        EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Hammer), c.hammers) << c.what;
        EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Coin), c.coins) << c.what;
        EXPECT_EQ(engine::prefs::GetString(CountKey), c.countAfter) << c.what;
        EXPECT_TRUE(main.UnpaidPrices.empty() && newYear.UnpaidPrices.empty()) << c.what;
        // The records on disk still hold their notes: read again, nothing more is taken.
        main.Deserialize(mainText);
        newYear.Deserialize(newYearText);
        EXPECT_EQ(town_prices::Settle({&main, &newYear}, inventory), 0) << c.what;
        EXPECT_EQ(inventory.GetItemQuantity(GameItemType::Hammer), c.hammers) << c.what;
    }
}

TEST(TownPrices, ANoteCountsOnFromThePreferencesAndLeavesOutWhatCostNothing) {
    engine::prefs::SetString(CountKey, "4");
    TownPersonalData record;
    town_prices::Note(record, {GameItem(GameItemType::Hammer, 3), GameItem(GameItemType::Coin, 0)});
    ASSERT_EQ(record.UnpaidPrices.size(), 1u);
    EXPECT_EQ(record.UnpaidPrices[0].Stamp, 5);
    EXPECT_EQ(record.UnpaidPrices[0].Items, std::vector<GameItem>{GameItem(GameItemType::Hammer, 3)});
    EXPECT_EQ(engine::prefs::GetString(CountKey), "5");
    // A free pick notes nothing and counts nothing.
    town_prices::Note(record, {GameItem(GameItemType::Coin, 0)});
    EXPECT_EQ(record.UnpaidPrices.size(), 1u);
    EXPECT_EQ(engine::prefs::GetString(CountKey), "5");
    town_prices::Written(record);
    EXPECT_TRUE(record.UnpaidPrices.empty());
}

TEST(TownPrices, TheRecordWritesNotesOnlyWhileItHoldsThemAndACloudCopyBringsNone) {
    // A record without notes is written as before, and such a record reads as it did.
    TownPersonalData record;
    EXPECT_EQ(record.Serialize(), R"({"towns":[],"persons":[]})");
    record.Deserialize(R"({"towns":[{"town_id":"town_1","birth_count":2}],"persons":[]})");
    EXPECT_TRUE(record.UnpaidPrices.empty());
    EXPECT_EQ(record.GetTownData("town_1")->BirthCount, 2);

    record.UnpaidPrices = {{7, {GameItem(GameItemType::Hammer, 2)}}, {8, {GameItem(GameItemType::Coin, 100)}, true}};
    TownPersonalData back;
    back.Deserialize(record.Serialize());
    ASSERT_EQ(back.UnpaidPrices.size(), 2u);
    EXPECT_EQ(back.UnpaidPrices[0].Stamp, 7);
    EXPECT_EQ(back.UnpaidPrices[0].Items, record.UnpaidPrices[0].Items);
    EXPECT_FALSE(back.UnpaidPrices[0].Given);
    EXPECT_TRUE(back.UnpaidPrices[1].Given);
    // Damaged notes read as what they hold, never as a throw.
    back.Deserialize(R"({"unpaid_prices":[5,{"stamp":"x","items":{"a":1}},{"stamp":2,"items":[3]}]})");
    ASSERT_EQ(back.UnpaidPrices.size(), 2u);
    EXPECT_EQ(back.UnpaidPrices[0].Stamp, 0);
    EXPECT_TRUE(back.UnpaidPrices[1].Items.empty());

    // Another device's notes count against its own preferences: a cloud copy
    // arrives without them, and drops the ones read here.
    const std::string cloud = TownPersonalData::WithoutUnpaidPrices(record.Serialize());
    back.UnpaidPrices = {{9, {GameItem(GameItemType::Coin, 5)}}};
    back.Deserialize(cloud);
    EXPECT_TRUE(back.UnpaidPrices.empty());
    EXPECT_EQ(TownPersonalData::WithoutUnpaidPrices("not json"), "not json");
}

// The data folder as the disk holds it. Once `cutAfter` is renamed into place
// the run is killed as far as the disk can tell: every later write is lost.
struct Disk {
    std::shared_ptr<engine::FileSystem> files = engine::MakeMemoryFileSystem();
    std::string cutAfter;
    bool cut = false;
};

class KilledFiles : public engine::FileSystem {
public:
    explicit KilledFiles(std::shared_ptr<Disk> disk) : _disk(std::move(disk)) {}
    bool Read(const std::string& p, std::string& out) override { return Files().Read(p, out); }
    bool Write(const std::string& p, std::string_view d) override { return _disk->cut || Files().Write(p, d); }
    bool Sync(const std::string& p) override { return _disk->cut || Files().Sync(p); }
    bool Rename(const std::string& from, const std::string& to) override {
        if (_disk->cut) return true;
        if (!Files().Rename(from, to)) return false;
        _disk->cut = !_disk->cutAfter.empty() && to == _disk->cutAfter;
        return true;
    }
    bool Remove(const std::string& p) override { return _disk->cut || Files().Remove(p); }
    bool Exists(const std::string& p) override { return Files().Exists(p); }
    bool MakeDirs(const std::string& p) override { return Files().MakeDirs(p); }
    std::vector<std::string> List(const std::string& f) override { return Files().List(f); }
    long long Size(const std::string& p) override { return Files().Size(p); }
    bool Append(const std::string& p, std::string_view d) override { return _disk->cut || Files().Append(p, d); }

private:
    engine::FileSystem& Files() { return *_disk->files; }
    std::shared_ptr<Disk> _disk;
};

class TownKillTest : public menutest::MenuTest {
protected:
    /// A start of the game on the disk as it was left: a fresh process, at
    /// `now` (seconds since 1970) when given.
    void Start(int64_t now = 0) {
        engine::app::ResetGlobals();
        hub = nullptr;
        menu = nullptr;
        MenuTest::SetUp();
        if (now) engine::clock::Set(std::make_unique<engine::ManualClock>(now * 1000000));
        _disk->cut = false;
        _disk->cutAfter.clear();
        engine::files::Set(std::make_unique<KilledFiles>(_disk));
        engine::prefs::Load();
        StartHub();
        hub->MainLevelManager().SetLevelNumber(10);
    }
    void OpenTown() {
        OpenMenu();
        menu->ContentManager().SetActiveContent(game::MainMenuContentType::Town);
        Seconds(0.5f);
    }
    /// Everything so far on disk, then a kill just after the record is next saved.
    void KillAfterTheRecord(const char* record = "TownPersonalData.dat") {
        ASSERT_TRUE(engine::prefs::Flush());
        _disk->cutAfter = record;
    }
    game::TownManager& Town() { return menu->Town(); }
    int Held(GameItemType type) { return hub->InventoryManager().GetItemQuantity(type); }
    void Give(GameItemType type, int n) { hub->InventoryManager().AddItem(type, n - Held(type)); }
    TownPersonalData& Record() { return game::PersonalDataManager::Instance().GetPersonalData<TownPersonalData>(); }

    std::shared_ptr<Disk> _disk = std::make_shared<Disk>();
};

TEST_F(TownKillTest, ABirthCutOffBeforeItsPriceIsPaidAtTheNextStartOnce) {
    Start();
    hub->TownManager().PersonPayOption = game::CoinRVPayOption(true, 1, 40, false, 1);
    OpenTown();
    Give(GameItemType::Hammer, 10);
    Give(GameItemType::Coin, 100);
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    game::TownBirthChoiceItem& item = *Town().BirthChoiceView().Items()[0];
    const std::string id = item.PersonData.ID();
    KillAfterTheRecord();
    Town().OnBirthChoicePicked(item, GameItemType::Coin);
    const int hammers = Held(GameItemType::Hammer), coins = Held(GameItemType::Coin);
    ASSERT_EQ(coins, 60);
    ASSERT_LT(hammers, 10);
    ASSERT_TRUE(_disk->cut) << "the birth saved no record";

    // The disk holds the person without the price; the next start takes it.
    std::string prefs;
    ASSERT_TRUE(_disk->files->Read("preferences.json", prefs));
    EXPECT_EQ(engine::Json::Parse(prefs)["PrefKey_Item_Hammer"].AsInt(), 10);
    Start();
    EXPECT_EQ(Held(GameItemType::Hammer), hammers);
    EXPECT_EQ(Held(GameItemType::Coin), coins);
    ASSERT_EQ(Record().PersonsData.size(), 1u);
    EXPECT_EQ(Record().PersonsData[0]->ID(), id);
    // And the start after it takes nothing more.
    Seconds(2);
    Start();
    EXPECT_EQ(Held(GameItemType::Hammer), hammers);
    EXPECT_EQ(Held(GameItemType::Coin), coins);
}

TEST_F(TownKillTest, ABuildCutOffBeforeItsPriceIsPaidAtTheNextStartOnce) {
    Start();
    OpenTown();
    hub->TownManager().BuildingPayOption = game::CoinRVPayOption(true, 1, 50, false, 1);
    game::TownView& focus = *Town().FocusTown();
    game::Building& bakery = *focus.GetTown().GetBuilding("bakery");
    for (size_t i = 0; i < bakery.PersonReqs().size(); ++i)
        bakery.SetPersonData(static_cast<int>(i), std::make_shared<game::TownPersonData>(
                                                      Town().PersonFactory().CreateData(bakery.PersonReqs()[i])));
    ASSERT_TRUE(Town().BuildFlow().OnBuildingFilled(*focus.GetTownLot(bakery)));
    Seconds(1);
    Give(GameItemType::Coin, 80);
    KillAfterTheRecord();
    Town().BuildFlow().ChoiceView().Items()[0]->CoinButton().Click();
    ASSERT_EQ(Held(GameItemType::Coin), 30);
    ASSERT_TRUE(_disk->cut) << "the build saved no record";

    Start();
    EXPECT_EQ(Held(GameItemType::Coin), 30);
    game::BuildingRef saved = Record().GetTownData("town_1")->GetBuildingData("bakery");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsBuilt);
    Seconds(2);
    Start();
    EXPECT_EQ(Held(GameItemType::Coin), 30);
}

// The event town's chest: its record marks it paid, the kill keeps the
// rewards from the preferences; the next start gives them, once.
TEST_F(TownKillTest, AChestCutOffBeforeItsRewardIsSavedIsGivenAtTheNextStartOnce) {
    constexpr int64_t InsideEvent = 1802253600;  // 2027-02-10 10:00 UTC, inside the New-Year calendar
    Start(InsideEvent);
    engine::prefs::SetInt(game::CNYTownManager::PrefKeyIsTutorialShown, 1);
    OpenMenu();
    menu->ContentManager().SetActiveContent(game::MainMenuContentType::CNYTown);
    Seconds(1);
    game::CNYTownManager& event = menu->CNYTown();
    for (const char* id : {"cny_gate", "cny_dumplings", "cny_lanterns"}) {
        game::Building* b = event.GetTown()->GetTown().GetBuilding(id);
        ASSERT_TRUE(b);
        event.BuildBuilding(*b, b->Models().front());
    }
    // The third build is saved; its chest opens after the build has played.
    const int coins = Held(GameItemType::Coin);
    const int reward = event.Settings().Milestones[0].Rewards.front().IntValue;
    KillAfterTheRecord("CNYTownPersonalData.dat");
    Seconds(4);
    ASSERT_EQ(Held(GameItemType::Coin), coins + reward);
    ASSERT_TRUE(_disk->cut) << "the chest saved no record";
    game::CNYTownPersonalData onDisk;
    std::string text;
    ASSERT_TRUE(_disk->files->Read("CNYTownPersonalData.dat", text));
    onDisk.Deserialize(text);
    ASSERT_TRUE(onDisk.IsChestClaimed(0));

    Start(InsideEvent);
    EXPECT_EQ(Held(GameItemType::Coin), coins + reward);
    Seconds(2);
    Start(InsideEvent);
    EXPECT_EQ(Held(GameItemType::Coin), coins + reward);
}

}  // namespace
