// The local back end's bad input: broken configuration files, dangling
// references and an unreadable backend.json; and its own timing of offers.
#include "liveops/liveops_fixture.h"
#include "liveops/models/data_editor.h"

namespace liveopstest {

// Looks for a single line that holds every part, in whatever order; parts spread over two lines
// don't count. With no parts the first line matches, and with no lines the answer is false.
bool AnyLine(const std::vector<std::string>& lines, std::initializer_list<const char*> parts) {
    for (auto& line : lines) {
        bool all = true;
        for (auto* p : parts) all = all && line.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// One bad file or entry must cost no more than itself: the rest still loads, and the log names the
// file, the entry and the bad value.
TEST_F(LiveOpsTest, BrokenFilesAndDanglingReferencesAreLoggedAndSkipped) {
    // The text stops inside an object, so this file can't be parsed at all, while dangling.json
    // below is valid JSON with bad contents.
    Write("remote/broken.json", "{\"models\": [ {\"type\": ");
    Write("remote/dangling.json", R"({"models": [
        {"type": "Config.MainLevel", "unnyId": "ml", "unnyIdRevivePayOption": "nope", "CoinHard": 40},
        {"type": "Config.Nothing", "unnyId": "odd"},
        {"type": "QIV.Offers.OfferPopupSettings", "unnyId": "ps2", "unnyIdEventPlacements": ["pl_start", "gone"]}]})");
    Boot();
    EXPECT_TRUE(Get<game::BalancyService>().IsSmartObjectsReady()) << "readiness comes all the same";
    EXPECT_TRUE(AnyLine(errors, {"remote/broken.json"}));
    EXPECT_TRUE(AnyLine(errors, {"remote/dangling.json", "ml", "unnyIdRevivePayOption", "nope"}));
    EXPECT_TRUE(AnyLine(errors, {"remote/dangling.json", "odd", "Config.Nothing"}));
    // The model with the dangling id is kept: CoinHard still reads 40, and just the pay option
    // resolves to null.
    auto* main = game::DataEditor::Get<game::Config::MainLevel>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->CoinHard, 40);
    EXPECT_EQ(main->RevivePayOption(), nullptr);
    // A list keeps its length: the unknown entry reads as none, an absent list as empty.
    auto* settings = game::DataEditor::GetModelByUnnyId<game::QIV::Offers::OfferPopupSettings>("ps2");
    ASSERT_TRUE(settings);
    auto placements = settings->EventPlacements();
    // "pl_start" resolves and "gone" doesn't, so the result is {model, null}. Indexes still match
    // the configured ids, and callers must check an entry for null before using it.
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_NE(placements[0], nullptr);
    EXPECT_EQ(placements[1], nullptr);
    EXPECT_TRUE(main->unnyIdTimerEndPayOption.empty());
    EXPECT_TRUE(game::DataEditor::GetModelByUnnyId<game::QIV::Items::MyItem>("501") == nullptr);
}

// A back end file that can't be parsed is kept under a name starting with backend.json.bad, and
// the profile still becomes ready from a fresh start.
TEST_F(LiveOpsTest, UnreadableBackendFileIsSetAsideNotOverwritten) {
    ASSERT_TRUE(engine::files::Get().Write("backend.json", "{ not json"));
    Boot();
    EXPECT_TRUE(Get<game::BalancyService>().IsProfileReady());
    // Forces a write, so that the checks below see both files: the old bytes set aside and a new
    // backend.json that parses.
    sdk::backend::Get().ForceSave();
    bool asideKept = false;
    for (auto& name : engine::files::Get().List(""))
        if (name.rfind("backend.json.bad", 0) == 0) {
            std::string text;
            engine::files::Get().Read(name, text);
            asideKept = text == "{ not json";
        }
    EXPECT_TRUE(asideKept);
    std::string fresh;
    ASSERT_TRUE(engine::files::Get().Read("backend.json", fresh));
    EXPECT_TRUE(engine::Json::Parse(fresh).IsObject());
}

// Here the JSON parses, but values have the wrong kind or lie out of range. Such values are left
// out one by one, and their neighbours stay.
TEST_F(LiveOpsTest, WrongKindsAndHugeNumbersAreLoggedAndLeftOut) {
    // "texts" is a list where an object is expected, and the second Type is the lowest 64-bit
    // integer, which must be refused as unknown rather than cut down to a smaller type.
    Write("remote/kinds.json", R"({"texts": ["Claim"], "products": [
        {"ProductId": "p_ok", "Type": 1}, {"ProductId": "p_huge", "Type": -9223372036854775808}]})");
    Write("remote/words.json", R"({"texts": {"en": {"A/ok": "Fine", "A/odd": 7}}})");
    // Three faults in one file: a number for userId, an object for offers, and a serial at the
    // highest 64-bit value, where adding one would overflow.
    ASSERT_TRUE(engine::files::Get().Write("backend.json", R"({"userId": 5, "serial": 9223372036854775807,
        "offers": {"x": 1}})"));
    Boot();
    EXPECT_TRUE(AnyLine(errors, {"remote/kinds.json", "texts is not an object"}));
    EXPECT_TRUE(AnyLine(errors, {"remote/kinds.json", "p_huge", "unknown type"}));
    EXPECT_TRUE(AnyLine(errors, {"remote/words.json", "1 texts are not texts"}));
    EXPECT_TRUE(AnyLine(errors, {"backend.json", "wrong kind", "userId", "offers"}));
    EXPECT_TRUE(AnyLine(errors, {"backend.json", "serial out of range"}));
    // The good text survives beside the bad one. "A/odd" held the number 7 and was dropped, so
    // looking it up gives back the key itself.
    EXPECT_EQ(sdk::backend::Get().Localize("A/ok"), "Fine");
    EXPECT_EQ(sdk::backend::Get().Localize("A/odd"), "A/odd");
    sdk::backend::Get().ForceSave();  // counts on from the clamped serial without overflowing
}

// Follows one offer by the clock, in seconds after boot: running at 0, ended at 3600, running
// again at 4200 under a new instance id, and gone at 47400 with its event.
TEST_F(LiveOpsTest, OfferInstancesSurviveARestartAndExpireOnTime) {
    Write("remote/timed.json", R"({"models": [
        {"type": "GameEvent", "unnyId": "502", "Schedule": {"Kind": "repeating", "Start": "01/01/2026 00:00:00",
         "Period": 86400, "Duration": 43200}, "unnyIdOffers": ["offer_timed"]},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_timed", "unnyIdStoreItem": "si_free", "Duration": 3600,
         "ReactivationDelay": 600, "unnyIdPopupUI": "tlo_popup", "Priority": 5}]})");
    Boot();
    // Returns a copy of the running offer, or an empty OfferInfo if there is none, so an empty
    // InstanceId below means "not active".
    auto find = [] {
        for (auto& o : sdk::backend::Get().ActiveOffers())
            if (o.OfferId == "offer_timed") return o;
        return sdk::backend::OfferInfo{};
    };
    const std::string first = find().InstanceId;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(sdk::backend::Get().SecondsLeft(first), 3600);
    Restart();
    EXPECT_EQ(find().InstanceId, first) << "the same activation after a restart";
    // Moving the clock is followed by Refresh() each time, so that the back end works out the
    // offers for the new time before they are read.
    clock->Advance(3600);
    sdk::backend::Get().Refresh();
    EXPECT_TRUE(find().InstanceId.empty()) << "ended after its duration";
    clock->Advance(600);
    sdk::backend::Get().Refresh();
    EXPECT_FALSE(find().InstanceId.empty());
    EXPECT_NE(find().InstanceId, first) << "a new activation after the delay";
    // The event is on for the first 43200 seconds of each 86400. From a point x inside that half,
    // 43200 more lands at x + 43200, which is in the off half whatever x was, so the offer can't
    // have come back with the next window.
    clock->Advance(43200);  // the event's window is over
    sdk::backend::Get().Refresh();
    EXPECT_TRUE(find().InstanceId.empty());
}

// Durations and delays from the remote configuration may hold any number:
// counting on from them stops at the end of time rather than wrapping into the past.
TEST_F(LiveOpsTest, HugeDurationsKeepAnOfferRunning) {
    // The durations and the delay are 2^63 - 1, so adding any positive time to them overflows a
    // signed 64-bit count.
    Write("remote/endless.json", R"({"models": [
        {"type": "GameEvent", "unnyId": "502", "Schedule": {"Kind": "repeating", "Start": "01/01/2026 00:00:00",
         "Period": 86400, "Duration": 9223372036854775807}, "unnyIdOffers": ["offer_endless"]},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_endless", "unnyIdStoreItem": "si_free",
         "Duration": 9223372036854775807, "ReactivationDelay": 9223372036854775807, "unnyIdPopupUI": "tlo_popup",
         "Priority": 5}]})");
    Boot();
    std::string id;
    for (auto& o : sdk::backend::Get().ActiveOffers())
        if (o.OfferId == "offer_endless") id = o.InstanceId;
    ASSERT_FALSE(id.empty());
    // 400 days, many times the event's one-day period, so an end that had wrapped or followed the
    // period would show as an ended offer.
    clock->Advance(86400 * 400);
    sdk::backend::Get().Refresh();
    // 2^40 seconds is over 34,000 years, a bound that leaves room for however the end was clamped.
    EXPECT_GT(sdk::backend::Get().SecondsLeft(id), int64_t{1} << 40) << "still running, its end far away";
}

// A reset must reach the disk within the call, so that a game closed right after it doesn't come
// back with the old profile.
TEST_F(LiveOpsTest, ProfileResetClearsTheFileAtOnce) {
    Boot();
    auto* profile = Get<game::BalancyService>().GetProfile();
    profile->GetAdsData().SetRVCount_Story(3);
    // Puts the count in the file first; without this the search for it below could succeed with
    // nothing having been cleared.
    sdk::backend::Get().ForceSave();
    manager->ResetProfile();
    // Read before any frame is stepped, which is what shows that the reset doesn't wait for a
    // later save.
    std::string text;
    ASSERT_TRUE(engine::files::Get().Read("backend.json", text));
    EXPECT_EQ(text.find("RVCount_Story"), std::string::npos);
    // The new profile becomes ready over the next frames. It is then fetched afresh, as the
    // pointer taken above belongs to the time before the reset.
    Step(4);
    ASSERT_TRUE(Get<game::BalancyService>().IsProfileReady());
    EXPECT_EQ(Get<game::BalancyService>().GetProfile()->GetAdsData().RVCount_Story(), 0);
}

}  // namespace liveopstest

namespace liveopstest {

// What the back end tells its listener about a paid purchase: the purchase
// before the sold-out offer's end, and a refused one as a failure.
TEST_F(LiveOpsTest, PaidPurchasesAreHeardBeforeTheOfferEndsAndRefusalsAsFailures) {
    // Duration equals Period, so the event has no gap once started, and Limit 1 lets a single good
    // purchase sell the offer out.
    Write("remote/zz_paid.json", R"({"models": [
        {"type": "GameEvent", "unnyId": "503", "Schedule": {"Kind": "repeating", "Start": "01/01/2026 00:00:00",
         "Period": 86400, "Duration": 86400}, "unnyIdOffers": ["offer_paid"]},
        {"type": "QIV.Offers.OfferTLO", "unnyId": "offer_paid", "unnyIdStoreItem": "si_free", "Limit": 1,
         "unnyIdPopupUI": "tlo_popup", "Priority": 5}]})");
    Boot();
    // Writes the callbacks into one list, so that their order can be compared as well as their
    // number. Offer and store item failures get different words, since a refusal raises one or the
    // other.
    struct Recorder : sdk::backend::SmartObjectsListener {
        std::vector<std::string> heard;
        void OnOfferPurchased(const sdk::backend::OfferInfo& o) override { heard.push_back("bought " + o.OfferId); }
        void OnOfferDeactivated(const sdk::backend::OfferInfo& o, bool sold) override {
            heard.push_back((sold ? "sold out " : "ended ") + o.OfferId);
        }
        void OnOfferFailedToPurchase(const sdk::backend::OfferInfo& o, const std::string&) override {
            heard.push_back("failed " + o.OfferId);
        }
        void OnStoreItemFailedToPurchase(const sdk::backend::StoreItem& item, const std::string&) override {
            heard.push_back("failed item " + item.unnyId);
        }
    } recorder;
    auto& backend = sdk::backend::Get();
    std::string instance;
    for (auto& o : backend.ActiveOffers())
        if (o.OfferId == "offer_paid") instance = o.InstanceId;
    ASSERT_FALSE(instance.empty());
    const auto* item = game::DataEditor::GetModelByUnnyId<sdk::backend::StoreItem>("si_free");
    ASSERT_NE(item, nullptr);
    // Set after the boot, so the offers activated there stay out of the list.
    backend.SetListener(&recorder);
    std::vector<bool> answers;
    // Reports one payment and steps two frames, so that its answer and events are in before the
    // next report starts.
    auto report = [&](std::string offerInstance, std::string order) {
        sdk::backend::PaymentInfo payment;
        payment.ProductId = "product";
        payment.OrderId = std::move(order);
        backend.ReportPaidPurchase({offerInstance, "", "", item}, payment, 0, game,
                                   [&](bool ok) { answers.push_back(ok); });
        Step(2);
    };
    report(instance, "");  // no order id: refused
    report("", "");        // refused, and no offer to name: the store item fails
    report(instance, "order-1");
    // The recorder is a local object, so the game's own listener is put back before it goes out of
    // scope.
    backend.SetListener(&Get<game::BalancyService>().Listener());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    // Three reports make four events: one for each refusal, and two for the good order, whose
    // purchase comes before the sell-out it causes.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"failed offer_paid", "failed item si_free", "bought offer_paid",
                                                        "sold out offer_paid"}));
}

}  // namespace liveopstest
