/*
 * Saves game state to a cloud store and restores it through GameCloudSaveManager, with a spin
 * record and a level as clients. Saving gathers the text of each client under its key, and
 * ForceSync exchanges these texts with the store; loading hands the texts back to the clients.
 * Summaries of both sides decide whether the cloud copy is ahead, and a dialog lets the player
 * pick. The records, the store and the network state are global, so the fixture resets them around
 * each test.
 */
#include <stdexcept>

#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/personal_data.h"
#include "sdk/cloud_store.h"
#include "sdk/network.h"
#include "services/cloud/cloud_save_utility.h"
#include "services/cloud/cloud_sync_conflict_popup.h"
#include "services/cloud/game_cloud_save_manager.h"
#include "services_test_support.h"

namespace {

using game::CloudSaveSummary;
using game::GameCloudSaveManager;

/// A saved record as the features have them.
struct SpinRecord : game::BasePersonalData {
    // The present values serve as fallbacks when the text is read, so a missing key leaves its
    // field as it is.
    int number = 0, current = 0;
    std::string FileName() const override { return "Spin.dat"; }
    std::string Serialize() const override {
        return engine::Json::Object().Set("number", number).Set("current", current).Dump();
    }
    void Deserialize(const std::string& text) override {
        auto j = engine::Json::Parse(text);
        number = j["number"].AsInt(number);
        // Throws after number has been set and before current is, which lets a test check that a
        // half-read text does not reach the real record.
        if (j.Has("boom")) throw std::runtime_error("unreadable");
        current = j["current"].AsInt(current);
    }
};

// Leaves the work to CloudSaveUtility, which finds the record by its type, so the client holds no
// state. It adds nothing to the summaries.
struct SpinClient : game::ICloudSaveClient {
    std::string CloudClientkey() const override { return "vek_spin"; }
    std::string GetCloudClientData() override {
        return game::CloudSaveUtility::GetCloudClientPersonalData<SpinRecord>();
    }
    void ParseCloudClientData(const std::string& data) override {
        game::CloudSaveUtility::ParseCloudClientPersonalData<SpinRecord>(data);
    }
};

/// The main level's client: {"PrefKey_LevelNumber": n}, and the summary's level.
struct LevelClient : game::ICloudSaveClient {
    int level = 1;
    std::string CloudClientkey() const override { return "vek_mlevel"; }
    std::string GetCloudClientData() override {
        return engine::Json::Object().Set("PrefKey_LevelNumber", level).Dump();
    }
    void ParseCloudClientData(const std::string& data) override {
        auto j = engine::Json::Parse(data);
        // Without the key the level stays, so an empty or foreign text cannot reset progress.
        if (j.Has("PrefKey_LevelNumber")) level = j["PrefKey_LevelNumber"].AsInt();
    }
    void UpdateLocalCloudSummary(CloudSaveSummary& s) override { s.Level = level; }
    // Reads the level from the cloud text into the summary only; the level on the device stays
    // untouched until the player has chosen.
    void UpdateServerCloudSummary(CloudSaveSummary& s, const std::string& data) override {
        auto j = engine::Json::Parse(data);
        if (j.Has("PrefKey_LevelNumber")) s.Level = j["PrefKey_LevelNumber"].AsInt();
    }
};

class CloudSaveTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Records live in a singleton that outlasts a test, so it is reset here and again in
        // TearDown.
        game::PersonalDataManager::ResetInstance();
        sdk::network::SetOnline(true);
        manager.AddClient(level);
        manager.AddClient(spin);
    }
    void TearDown() override {
        sdk::cloud::Set(nullptr);
        sdk::network::SetOnline(true);
        game::PersonalDataManager::ResetInstance();
        ServicesTest::TearDown();
    }
    // The global slot takes ownership of the store, so the returned reference is valid only until
    // TearDown sets the slot to null.
    sdk::InMemoryCloudStore& InstallStore() {
        auto store = std::make_unique<sdk::InMemoryCloudStore>();
        auto& ref = *store;
        sdk::cloud::Set(std::move(store));
        return ref;
    }
    SpinRecord& Spin() { return game::PersonalDataManager::Instance().GetPersonalData<SpinRecord>(); }
    GameCloudSaveManager manager;
    LevelClient level;
    SpinClient spin;
};

TEST_F(CloudSaveTest, WithoutAStoreNothingIsStoredOrRestored) {
    EXPECT_FALSE(manager.IsICloudAvailable());
    Spin().number = 4;
    manager.SaveAll();
    EXPECT_FALSE(manager.ForceSync());
    EXPECT_EQ(manager.GetCloudString("vek_spin"), "");
    manager.LoadAll();
    // Loading without a store must leave the device as it is: the record keeps its 4 and the level
    // its initial 1.
    EXPECT_EQ(Spin().number, 4);
    EXPECT_EQ(level.level, 1);
}

TEST_F(CloudSaveTest, TheRegistryKeepsEachClientOnce) {
    // SetUp has added this client already, so the count stays at 2.
    manager.AddClient(level);
    EXPECT_EQ(manager.Clients().size(), 2u);
    EXPECT_EQ(manager.GetClient("vek_spin"), &spin);
    EXPECT_EQ(manager.GetClient("vek_none"), nullptr);
    manager.Save("vek_none");  // no client: nothing
    EXPECT_TRUE(manager.RemoveClient(spin));
    EXPECT_FALSE(manager.RemoveClient(spin));
    GameCloudSaveManager empty;
    EXPECT_EQ(empty.GetLocalCloudSaveSummary().ToLogMessage(), "Level: 0 | Coin: 0");
}

TEST_F(CloudSaveTest, ACloudCopyAheadOfTheDeviceIsOfferedAndTakenThroughTheDialog) {
    auto& store = InstallStore();
    // Another device pushed level 12 and its spin state.
    store.SetCloudValue("vek_mlevel", R"({"PrefKey_LevelNumber":12})");
    store.SetCloudValue("vek_spin", R"({"number":7,"current":3})");
    level.level = 5;
    Spin().number = 2;

    // The sync has to come before the summaries, since the server summary is built from the texts
    // it fetched.
    ASSERT_TRUE(manager.ForceSync());
    CloudSaveSummary server = manager.GetServerCloudSaveSummary();
    CloudSaveSummary local = manager.GetLocalCloudSaveSummary();
    // Level 12 in the cloud against 5 on the device makes the cloud copy the greater one.
    ASSERT_TRUE(server.IsGreater(local));

    engine::Node root("Root");
    root.MarkAsRoot(nullptr);
    auto& popup = root.Add<game::CloudSyncConflictPopup>();
    popup.SetupView(local, server);
    popup.ImmediateShow();
    EXPECT_EQ(popup.Local().levelText.GetText(), "Lv. 5");
    EXPECT_EQ(popup.Cloud().levelText.GetText(), "Lv. 12");
    engine::Object menu;
    // The popup only reports the choice, true for the cloud; restoring is left to whoever listens.
    popup.PickedCallback.Connect(menu, [&](bool cloud) {
        if (cloud) manager.LoadAll();
    });
    popup.Cloud().pickButton.Click();

    EXPECT_EQ(level.level, 12);
    EXPECT_EQ(Spin().number, 7);
    std::string saved;
    // The restored record is also written to its file, so it survives a restart.
    ASSERT_TRUE(engine::files::Get().Read("Spin.dat", saved));
    EXPECT_EQ(saved, R"({"number":7,"current":3})");
}

TEST_F(CloudSaveTest, KeepingTheDeviceOrEqualLevelsPushTheDeviceCopy) {
    auto& store = InstallStore();
    store.SetCloudValue("vek_mlevel", R"({"PrefKey_LevelNumber":5})");
    level.level = 5;
    ASSERT_TRUE(manager.ForceSync());
    // Level 5 on both sides is not greater, so the cloud copy would not be offered.
    EXPECT_FALSE(manager.GetServerCloudSaveSummary().IsGreater(manager.GetLocalCloudSaveSummary()));
    Spin().number = 9;
    // SaveAll only prepares the texts; the store sees them at the next ForceSync.
    manager.SaveAll();
    EXPECT_EQ(store.GetCloudValue("vek_spin"), "");  // not before the sync
    ASSERT_TRUE(manager.ForceSync());
    EXPECT_EQ(store.GetCloudValue("vek_spin"), R"({"number":9,"current":0})");

    // Emptying works like saving: the empty texts reach the store only with the sync below.
    manager.SetAllEmpty();
    ASSERT_TRUE(manager.ForceSync());
    EXPECT_EQ(store.GetCloudValue("vek_spin"), "");
    EXPECT_EQ(store.GetCloudValue("vek_mlevel"), "");
    manager.LoadAll();  // empty entries change nothing
    EXPECT_EQ(Spin().number, 9);
}

TEST_F(CloudSaveTest, OfflineTheSyncFails) {
    // With a store installed, the missing network is the only reason left for the failure.
    InstallStore();
    sdk::network::SetOnline(false);
    EXPECT_FALSE(manager.ForceSync());
}

TEST_F(CloudSaveTest, ABrokenCloudTextNeverOverwritesTheRecord) {
    Spin().number = 3;
    Spin().current = 1;
    // The first two texts are valid JSON but no objects, the third cannot be parsed, and the last
    // one throws after its 8 has been read. In each case the record keeps 3 and 1.
    for (const char* text : {"[1,2]", "\"text\"", "not json", R"({"number":8,"boom":true})"}) {
        game::CloudSaveUtility::ParseCloudClientPersonalData<SpinRecord>(text);
        EXPECT_EQ(Spin().number, 3) << text;
        EXPECT_EQ(Spin().current, 1) << text;
    }
    // A rejected text must not cause a save either, so no file appears.
    EXPECT_FALSE(engine::files::Get().Exists("Spin.dat"));
    EXPECT_TRUE(Logged("Cloud save:"));
}

}  // namespace
