// Offer lists, offer tracking, the popup service's callbacks, ad-free time and
// the duration text.
#include "engine/prefs.h"
#include "engine/scene.h"
#include "liveops/coroutine_runner.h"
#include "liveops/debug_service.h"
#include "liveops/event_service.h"
#include "liveops/no_ads_service.h"
#include "liveops/offer_popup_service.h"
#include "liveops/purchase_providers.h"
#include "liveops_fixture.h"

namespace liveopstest {

using game::TimeUtils::FormatTime;

TEST(FormatTime, ShowsTwoPiecesAtMost) {
    // Units below the second piece are cut off, not rounded: 86399 is 23h 59m 59s and reads "23h
    // 59m", and 90061 is one day, one hour, one minute and one second but reads "1d 1h". A zero
    // second piece is still shown, as in "1m 0s", and a negative input keeps its sign.
    const std::vector<std::pair<int, std::string>> cases{{0, "0s"},         {59, "59s"},      {60, "1m 0s"},
                                                         {3599, "59m 59s"}, {3600, "1h 0m"},  {86399, "23h 59m"},
                                                         {86400, "1d 0h"},  {90061, "1d 1h"}, {-5, "-5s"}};
    for (auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text) << seconds;
}

/// A container whose popups are plain records; `failNext` makes the next one fail to build.
class FakeContainer : public game::IOfferPopupContainer {
public:
    struct Popup : game::IOfferPopup {
        void Refresh() override {}
        bool IsVisible() const override { return true; }
        void DestroyView() override {}
    };
    // The container owns its popups and hands the service plain pointers. Each popup has its own
    // allocation, so growth of the vector does not move one the service may still point at;
    // clearing the vector does destroy them.
    std::vector<std::unique_ptr<Popup>> popups;
    // Shows minus hides, so 0 after a sequence means that every background put up was taken down
    // again.
    int backgrounds = 0;
    bool failNext = false;
    void ShowBackground() override { ++backgrounds; }
    void HideBackground() override { --backgrounds; }
    game::IOfferPopup* Instantiate(const engine::Json&, const game::OfferPtr&, game::OfferPopupService&) override {
        // The flag clears itself, so one build fails and the next succeeds. The nested request in
        // the callback test depends on this.
        if (failNext) {
            failNext = false;
            return nullptr;
        }
        popups.push_back(std::make_unique<Popup>());
        return popups.back().get();
    }
};

TEST_F(LiveOpsTest, PopupRequestsCallBackExactlyOnce) {
    Boot();
    auto& popups = Get<game::OfferPopupService>();
    int calls = 0;
    // No container: refused at once.
    EXPECT_FALSE(popups.ShowOffers("session_start", [&] { ++calls; }));
    // No frame has been stepped, so the refused request must have run its callback inside
    // ShowOffers.
    EXPECT_EQ(calls, 1);

    FakeContainer container;
    popups.SetOfferPopupContainer(&container);
    EXPECT_TRUE(popups.ShowOffers("session_start", [&] { ++calls; }));
    // A second request while the first template loads is refused and keeps the running callback.
    int second = 0;
    EXPECT_FALSE(popups.ShowOffers("session_start", [&] { ++second; }));
    EXPECT_EQ(second, 1);
    // The template arrives on a later frame; before these steps there is no popup to count.
    Step(2);
    ASSERT_EQ(container.popups.size(), 1u);
    // This is the sequence's only popup, so destroying it ends the sequence: the callback brings
    // calls from 1 to 2 and the background comes down.
    popups.DestroyCurrentPopup();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(container.backgrounds, 0);

    // A template that cannot be built ends the sequence all the same; the callback may ask again.
    container.failNext = true;
    // Counts the request made from inside a callback. That request is accepted only if the service
    // has already let go of the finished sequence when it calls back; otherwise it would be
    // refused at once and nested would be 1 too early.
    int nested = 0;
    EXPECT_TRUE(popups.ShowOffers("", [&] {
        ++calls;
        popups.ShowOffers("", [&] { ++nested; });
    }));
    Step(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(nested, 0) << "the nested request is running";
    // The container object is still alive here; the call alone has to end the nested sequence and
    // run its callback.
    popups.ContainerDestroyed(&container);
    EXPECT_EQ(nested, 1) << "a dying container ends its sequence";
    FakeContainer other;
    popups.SetOfferPopupContainer(&other);
    popups.ContainerDestroyed(&container);  // not the registered one: it stays
    EXPECT_EQ(popups.OfferPopupContainer(), &other);
}

TEST_F(LiveOpsTest, AContainerOrPopupThatDiesUnannouncedIsForgotten) {
    Boot();
    auto& popups = Get<game::OfferPopupService>();
    // Declared outside the inner block because the callback holds a reference to it and may run as
    // late as the container's destruction.
    int calls = 0;
    {
        // FakeContainer has no destructor of its own and this test makes no call to
        // ContainerDestroyed, so the service has to notice the death by itself.
        FakeContainer container;
        popups.SetOfferPopupContainer(&container);
        EXPECT_TRUE(popups.ShowOffers("session_start", [&] { ++calls; }));
        Step(2);
        ASSERT_TRUE(popups.CurrentPopup());
        container.popups.clear();  // its popup dies with its screen
        // The container still lives at this point and only the popup is gone, so the service must
        // answer null instead of handing out a dangling pointer.
        EXPECT_EQ(popups.CurrentPopup(), nullptr);
        popups.CloseAllOffers();
    }
    EXPECT_EQ(popups.OfferPopupContainer(), nullptr);
    EXPECT_FALSE(popups.ShowOffers("session_start", [&] { ++calls; }));
    // One call comes from the first sequence, however it ended, and one from the request refused
    // for want of a container. A count of 3 would mean that closing the offers and losing the
    // container both called back.
    EXPECT_EQ(calls, 2);
}

TEST_F(LiveOpsTest, TrackingCountsAttemptsPerActivationAndSurvivesBadText) {
    // Written before Boot so that the services meet the broken text when they start. They must log
    // an error and carry on with empty tracking.
    engine::prefs::SetString("PREF_OFFERS_TRACKING_DATA", "{broken");
    Boot();
    EXPECT_TRUE(
        std::any_of(errors.begin(), errors.end(), [](auto& e) { return e.find("tracking") != std::string::npos; }));
    auto& offers = Get<game::OfferService>();
    ASSERT_FALSE(offers.AllOffers().empty());
    auto offer = offers.AllOffers().front();
    auto& tracking = offers.Tracking();
    tracking.TrackOfferImpression(*offer, "popup");
    tracking.TrackOfferImpression(*offer, "popup");
    auto& info = tracking.GetOfferTrackingInfo(*offer);
    // Both impressions fall into the same activation of the offer, so the mission stays at 1 while
    // the attempts go to 2.
    EXPECT_EQ(info.MissionCounter, 1);
    EXPECT_EQ(info.AttemptCounter, 2);
    // Read from the prefs, not from the service: the impressions must have been saved without a
    // separate save call, and valid JSON must have replaced the broken text.
    engine::Json stored = engine::Json::Parse(engine::prefs::GetString("PREF_OFFERS_TRACKING_DATA"));
    EXPECT_EQ(stored["OfferTrackingDataList"][0]["AttemptCounter"].AsInt(), 2);
    EXPECT_EQ(stored["OfferTrackingDataList"][0]["UnnyId"].AsInt(), 501);
}

TEST_F(LiveOpsTest, AdFreeTimeIsAddedToTheLaterOfExpiryAndNow) {
    Boot();
    auto& noAds = Get<game::NoAdsService>();
    std::vector<bool> changes;
    noAds.OnNoAdsStatusChanged.Connect(game, [&](bool on) { changes.push_back(on); });
    // The fraction is dropped: 600.7 seconds give 600.
    ASSERT_TRUE(noAds.IncreaseNoAdsDuration(600.7));
    EXPECT_EQ(noAds.GetNoAdsTimeLeft(), 600);
    // The refresh runs on the services' runner, which outlives scene loads.
    EXPECT_NE(engine::scenes::Persistent().Find(game::CoroutineRunner::ObjectName), nullptr);
    EXPECT_EQ(&game::CoroutineRunner::Instance(), &game::CoroutineRunner::Instance());
    EXPECT_TRUE(noAds.IncreaseNoAdsDuration(3600));
    // The time is still running, so the grant is added to its end: 600 + 3600 = 4200.
    EXPECT_EQ(noAds.GetNoAdsTimeLeft(), 4200);
    // Expired but not yet noticed: a new grant starts from now, not from the old end.
    clock->Advance(5000);
    EXPECT_TRUE(noAds.IncreaseNoAdsDuration(3600));
    EXPECT_EQ(noAds.GetNoAdsTimeLeft(), 3600);
    clock->Advance(3601);
    // The status falls in the periodic refresh, so frames must run after the clock has moved.
    Step(10);
    EXPECT_FALSE(noAds.IsNoAdsActive());
    // The lapse before the third grant is missing from the list: no refresh saw it, so listeners
    // hear one start and one end.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(LiveOpsTest, RewardItemsWithoutAnInventoryItemStillArrive) {
    // Item 9999 has no counterpart in the game's inventory, which is logged as an error but must
    // not block its grant. The price lists no items, so buying costs nothing. Bundle "b2" claims
    // 3001, which another bundle already expands.
    Write("remote/zz_extra.json", R"({"models": [
        {"type": "QIV.Items.MyItem", "unnyId": "9999"},
        {"type": "QIV.Utils.MyItemBundle", "unnyId": "b2", "unnyIdFrom": "3001", "unnyIdTo": ["1001"]},
        {"type": "QIV.Items.MyStoreItem", "unnyId": "si_mixed", "Price": {"Type": 1},
         "Reward": {"Items": [{"unnyIdItem": "9999", "Count": 2}, {"unnyIdItem": "3001", "Count": 1}]}}]})");
    Boot();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](auto& e) { return e.find("Inventory item not found") != std::string::npos; }));
    ASSERT_TRUE(Buy(std::make_shared<game::StoreItemPurchaseProvider>(Item("si_mixed"))));
    ASSERT_EQ(game.grants.size(), 1u);
    // The first bundle of an item is the one that counts.
    EXPECT_EQ(game.grants[0], (std::vector<std::pair<std::string, int>>{{"9999", 2}, {"1003", 1}, {"1005", 1}}));
}

}  // namespace liveopstest

namespace liveopstest {

TEST_F(LiveOpsTest, DebugClockMovesAdFreeTimeAndListsRunningTests) {
    Write("remote/zz_tests.json", R"({"abTests": [{"Name": "A", "Variant": "a1", "Status": 0},
                                                  {"Name": "B", "Variant": "b2", "Status": 1}]})");
    engine::app::SetDebug(true);
    Boot();
    auto& debug = Get<game::DebugService>();
    // The number is the test's place in the whole list, not among the running ones: A has status 0
    // and is left out, yet B keeps its 2.
    EXPECT_EQ(debug.GetActiveExperiments(), "2. B: b2\n");
    EXPECT_FALSE(debug.GetUserID().empty());
    auto& noAds = Get<game::NoAdsService>();
    ASSERT_TRUE(noAds.IncreaseNoAdsDuration(10 * 3600));
    // 24 hours of offset outrun the 10 hours granted, but the status changes only once the refresh
    // has run.
    debug.AddCheatHours(24);
    Step(10);
    EXPECT_FALSE(noAds.IsNoAdsActive());

    // An offset past what a clock can count (typed into the debug panel) moves
    // the clock as far as it goes, forwards or back, never round to the far side.
    auto& backend = sdk::backend::Get();
    // Taken with the 24 hour offset still in force, so the negative offset below has to bring the
    // clock under that as well.
    const int64_t now = backend.ServerNow();
    // 1e30 hours is about 3.6e33 seconds, while an int64_t ends near 9.2e18. Converting such a
    // float directly is undefined in C++, so the offset has to be limited before it becomes an
    // integer.
    debug.SetCheatHoursOffset(1e30f);
    EXPECT_GT(backend.ServerNow(), now);
    EXPECT_GT(backend.AdminNow(), now);
    debug.SetCheatHoursOffset(-1e30f);
    EXPECT_LT(backend.ServerNow(), now);
}

}  // namespace liveopstest

namespace liveopstest {

TEST_F(LiveOpsTest, EventNamesAreTheEnglishTextWithoutTags) {
    Boot();
    using game::EventExtensions::ToEventParameter;
    EXPECT_EQ(ToEventParameter({"SHOP/PACK"}), "starter_pack");
    // The fallback goes through the same clean-up as a text: lower case, with the space turned
    // into an underscore and the slash kept.
    EXPECT_EQ(ToEventParameter({"SHOP/NO TEXT"}), "shop/no_text") << "a key without English text stands for itself";
    // A "<" that no ">" closes is ordinary text and stays.
    EXPECT_EQ(game::EventExtensions::RemoveHtmlTags("a<b>c</b>d <e"), "acd <e");
    // Currencies and other rewards go to separate lists: the coins must not turn up among the
    // items as well.
    sdk::Product product = game::EventExtensions::ToTavoProduct(Item("si_store").Reward.Items);
    ASSERT_EQ(product.virtualCurrencies.size(), 1u);
    EXPECT_EQ(product.virtualCurrencies[0].virtualCurrencyName, "coins");
    EXPECT_EQ(product.virtualCurrencies[0].virtualCurrencyType, "soft");
    EXPECT_EQ(product.items.size(), 1u);
}

}  // namespace liveopstest
