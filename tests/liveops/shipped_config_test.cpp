// The shipped remote configuration: every model and field the hub's tuning
// fan-out reads is there, references resolve, and the tuning is the one the
// game is meant to run with.
#include <set>

#include "hub/foundation/game_item.h"
#include "hub/foundation/game_item_list.h"
#include "liveops/asset_loader.h"
#include "liveops/models/data_editor.h"
#include "liveops/shop/items_extensions.h"
#include "liveops_fixture.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/rv_cap_manager.h"

namespace liveopstest {

using namespace game;

class ShippedConfig : public LiveOpsTest {
protected:
    // The order matters: the base fixture sets up first, then the content root is switched to the
    // shipped files and indexed, and only then does Boot read the models. A failed index ends the
    // set-up before Boot, and the test body is not run.
    void SetUp() override {
        LiveOpsTest::SetUp();
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
        Boot();
    }
};

TEST_F(ShippedConfig, LoadsWithoutAnErrorAndEveryReferenceResolves) {
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(Get<BalancyService>().IsSmartObjectsReady());
}

TEST_F(ShippedConfig, EveryTunedModelAndPayOptionIsThere) {
    auto* main = DataEditor::Get<Config::MainLevel>();
    auto* booster = DataEditor::Get<Config::Booster>();
    auto* witness = DataEditor::Get<Config::Witness>();
    auto* story = DataEditor::Get<Config::Story>();
    auto* dc = DataEditor::Get<Config::DailyChallenge>();
    auto* escape = DataEditor::Get<Config::EscapeRoom>();
    auto* town = DataEditor::Get<Config::Town>();
    auto* energy = DataEditor::Get<Config::Energy>();
    // Fatal, because these eight are dereferenced below.
    ASSERT_TRUE(main && booster && witness && story && dc && escape && town && energy);
    // The models have unrelated types, so they are cast to const void* to fit one list. The check
    // is not fatal, so one run reports each missing model.
    for (const void* m :
         {(const void*)DataEditor::Get<Config::Game>(), (const void*)DataEditor::Get<Config::LevelQuest>(),
          (const void*)DataEditor::Get<Config::PiggyBank>(), (const void*)DataEditor::Get<Config::Spin>(),
          (const void*)DataEditor::Get<Config::DailyReward>(), (const void*)DataEditor::Get<Config::League>(),
          (const void*)DataEditor::Get<Config::Combo>(), (const void*)DataEditor::Get<Config::EventCalendarConfig>(),
          (const void*)DataEditor::Get<Config::Ads::InterOpen>(),
          (const void*)DataEditor::Get<Config::Ads::Interstitial>(), (const void*)DataEditor::Get<Config::Ads::RV>(),
          (const void*)DataEditor::Get<Economy::DailyChallenge>()})
        EXPECT_NE(m, nullptr);
    // Collected as pointers in a set, so an option used by two readers counts once. If the daily
    // challenge's revive and retry shared one, the set would hold 15.
    std::set<const Models::CoinRVPayOption*> options{
        main->RevivePayOption(),   main->ReviveHardPayOption(), main->TimerStartPayOption(),
        main->TimerEndPayOption(), booster->HintPayOption(),    booster->TimeFreezePayOption(),
        witness->AskPayOption(),   story->RetryPayOption(),     story->ReplayPayOption(),
        story->RevivePayOption(),  dc->RevivePayOption(),       dc->RetryPayOption(),
        escape->PlayPayOption(),   town->BuildingPayOption(),   town->PersonPayOption(),
        energy->RefillPayOption()};
    EXPECT_FALSE(options.count(nullptr));
    EXPECT_EQ(options.size(), 16u);
    // Together with the set's size this shows that the configuration holds no pay option without a
    // reader in the list above.
    EXPECT_EQ(DataEditor::List<Models::CoinRVPayOption>().size(), 16u);
    ASSERT_TRUE(DataEditor::Get<Economy::DailyChallenge>()->PassStoreItem());
    EXPECT_FALSE(DataEditor::Get<Config::EventCalendarConfig>()->Calendars().empty());
}

TEST_F(ShippedConfig, TuningIsTheIntendedFairGame) {
    auto* main = DataEditor::Get<Config::MainLevel>();
    EXPECT_EQ(main->TimerMode, Schema::GameplayTimerMode::HardOnly);
    EXPECT_TRUE(main->IsOpenMoreOnRetry);
    EXPECT_GT(DataEditor::Get<Config::Booster>()->TimeFreezeDuration, 0);
    EXPECT_TRUE(DataEditor::Get<Config::LevelQuest>()->IsEnabled);
    EXPECT_TRUE(DataEditor::Get<Config::Witness>()->ActiveFlag);
    EXPECT_TRUE(DataEditor::Get<Config::Energy>()->IsActive);
    EXPECT_TRUE(DataEditor::Get<Config::Combo>()->IsEnabled);
    // Stars: percent then stars, percents falling, ending in "0-1".
    auto* dc = DataEditor::Get<Config::DailyChallenge>();
    EXPECT_EQ(dc->TimerMode, Schema::GameplayTimerMode::All);
    EXPECT_TRUE(dc->IsUsingStars);
    ASSERT_FALSE(dc->StarsReq.empty());
    EXPECT_EQ(dc->StarsReq.back(), "0-1");
    // One above 100, so that a first entry of 100 percent still passes the strict comparison.
    int last = 101;
    for (auto& entry : dc->StarsReq) {
        // The number before the dash is the percent: "0-1" gives 0. An entry that does not begin
        // with a number makes stoi throw, which fails the test.
        int percent = std::stoi(entry.substr(0, entry.find('-')));
        EXPECT_LT(percent, last) << entry;
        last = percent;
    }
    // Switches and minimum levels equal to the code defaults, so no launch restarts a cycle.
    EXPECT_TRUE(DataEditor::Get<Config::Spin>()->IsFeatureActive);
    EXPECT_EQ(DataEditor::Get<Config::Spin>()->MinLevelReq, 8);
    EXPECT_TRUE(DataEditor::Get<Config::PiggyBank>()->IsFeatureActive);
    EXPECT_EQ(DataEditor::Get<Config::PiggyBank>()->MinLevelReq, 1);
    EXPECT_EQ(DataEditor::Get<Config::PiggyBank>()->BreakProductId, "com.dulvarin.piggybank");
    // The escape room's event runs at any time of the year.
    auto* escape = DataEditor::Get<Config::EscapeRoom>();
    ASSERT_TRUE(escape->EscapeEventRef());
    // Makes 134 probes. The extra hour moves the time of day on with each one, so after 24 turns
    // each hour has been tried. It also means the clock runs ahead of the "day" in the message: at
    // day 399 it is a further 133 hours on.
    for (int day = 0; day < 400; day += 3) {
        bool running = false;
        // Events are compared by the model they point to, so another event running at the same
        // moment does not count.
        for (auto& e : sdk::backend::Get().ActiveEvents()) running |= e.GetGameEvent() == escape->EscapeEventRef();
        EXPECT_TRUE(running) << "day " << day;
        clock->Advance(3 * 86400 + 3600);
    }
}

TEST_F(ShippedConfig, ItemsAreTheInventorysKindsAndProductsAreSold) {
    std::set<std::string> ids;
    // An item's id is the decimal text of the game's item type number: a type numbered 1001 needs
    // a model with the id "1001". None stands for no item and is skipped.
    for (auto* item : DataEditor::List<QIV::Items::MyItem>()) ids.insert(item->unnyId);
    for (auto type : AllGameItemTypes()) {
        if (type == GameItemType::None) continue;
        EXPECT_TRUE(ids.count(std::to_string(static_cast<int>(type)))) << static_cast<int>(type);
    }
    // Only hard prices are sold through the store. Several store items may share a product, and
    // the set keeps it once.
    std::set<std::string> products;
    for (auto* item : DataEditor::List<sdk::backend::StoreItem>())
        if (item->Price.Type == sdk::backend::PriceType::Hard) products.insert(item->Price.Product.ProductId);
    EXPECT_TRUE(products.count("com.dulvarin.piggybank"));
    EXPECT_TRUE(products.count("com.dulvarin.xmas_calendar"));
    // Every product is in the store's catalogue, so it has a price text.
    for (auto& id : products) {
        // Fatal, since the price text is read through the returned pointer on the next line.
        ASSERT_TRUE(iap->GetProduct(id)) << id;
        EXPECT_FALSE(iap->GetProduct(id)->PriceText.empty());
    }
}

TEST_F(ShippedConfig, TextsInsideTheModelsReadAsTheirReadersExpect) {
    // From here the texts go through the same parsers the game uses, so a format they cannot read
    // fails here and not in play.
    game::CoinRVPayOption revive;
    revive.UpdateData(DataEditor::Get<Config::MainLevel>()->RevivePayOption());
    EXPECT_TRUE(revive.IsCoinActive() && revive.IsRVActive());
    EXPECT_EQ(revive.CoinCost(), 100);

    game::RVCapManager caps;
    caps.SetWatchCapConfigs(DataEditor::Get<Config::Ads::RV>()->CapConfig);
    // The number of entries is checked because a parser that skips what it cannot read would
    // otherwise hide a loss.
    EXPECT_EQ(caps.Caps().size(), 4u);
    game::IntCooldownExtender extender;
    extender.SetRVExtendsData(DataEditor::Get<Config::Ads::Interstitial>()->RVExtendsData);
    ASSERT_TRUE(extender.ExtendsData());
    EXPECT_EQ(extender.ExtendsData()->size(), 6u);

    std::vector<GameItem> daily;
    GameItemExtension::FromJSONArray(daily, engine::Json::Parse(DataEditor::Get<Config::DailyReward>()->RewardJSON));
    // One reward for each day of the week; an entry whose type is None would leave a day without a
    // real reward.
    EXPECT_EQ(daily.size(), 7u);
    for (auto& item : daily) EXPECT_NE(item.ItemType, GameItemType::None);
    // Both wheels are checked for eight slices, each with a type name the game's parser knows.
    for (auto* text :
         {&DataEditor::Get<Config::Spin>()->SpinRewards, &DataEditor::Get<Config::Spin>()->PremiumRewards}) {
        engine::Json wheel = engine::Json::Parse(*text);
        ASSERT_EQ(wheel.Size(), 8u);
        for (size_t i = 0; i < wheel.Size(); ++i) EXPECT_TRUE(ParseGameItemType(wheel[i]["type"].AsString()));
    }
}

TEST_F(ShippedConfig, EveryOffersRewardReadsInTheRightNumberWhereverItShows) {
    // A single day of no adverts reads "1 day" on the popup, the banner and the shop card alike.
    int checked = 0;
    for (auto* offer : DataEditor::List<QIV::Offers::OfferTLO>()) {
        const sdk::backend::StoreItem* item = offer->StoreItem();
        ASSERT_TRUE(item) << offer->unnyId;
        // An offer may lack any of the three looks, and a look may have no rewards part, so both
        // are tested before use.
        const QIV::ViewUI* looks[] = {offer->PopupUI(), offer->BannerUI(), offer->ShopSlotUI()};
        for (const QIV::ViewUI* look : looks) {
            if (!look || !look->RewardsUI()) continue;
            for (auto& entry : AssetLoaderRewardsUtils::GetAssetData(*look->RewardsUI(), *item)) {
                const std::string text = ItemsExtensions::GetCountText(entry.Data.Reward, entry.Data.ItemUI);
                // Only a count of one must avoid the plural; larger counts are read as well but
                // not judged.
                if (entry.Data.Reward.Count == 1) {
                    EXPECT_EQ(text.find("days"), std::string::npos) << offer->unnyId << " " << look->Name;
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace liveopstest
