/*
 * Turns game events into ByteBrew calls: level starts and results become progression events,
 * adverts and purchases use their own SDK calls, and the rest become custom events with key and
 * text pairs. LevelParams builds the pairs shared by the level events, and Custom passes them to
 * the SDK. Most methods send on the spot without asking whether the SDK is ready; store start-up,
 * a new spin and a new piggy bank go through WaitForInitializedThen, and calendar claims through a
 * routine of their own. The client adds no state of its own, and attempt numbers are not sent.
 */
#include "services/analytics/bytebrew_analytic_client.h"

#include "engine/app.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/string_extension.h"
#include "sdk/bytebrew.h"
#include "sdk/platform.h"

namespace game {

namespace {

using sdk::ByteBrewParams;

// Level "7" goes out as "07". Progression events and LevelParams both use this, which keeps a
// level's number the same in both kinds of event.
std::string LevelNumber(const std::string& levelName) {
    return IntExtension::PadNum(StringExtension::ParseInt(levelName), 2);
}
std::string TypeName(const GameItem& item) { return GameItemTypeToString(item.ItemType); }
// The "flag" parameters share this spelling; the quest completion event sets a third value,
// "abandoned", beside it.
const char* Flag(bool value) { return value ? "True" : "False"; }
std::string Num(int value) { return std::to_string(value); }

// The mode comes first, then the number. Callers that put a name in front or append a key build on
// this order.
ByteBrewParams LevelParams(GameplayMode mode, const std::string& levelName) {
    return {{"level_mode", AnalyticModeName(mode)}, {"level_number", LevelNumber(levelName)}};
}
// Adds one pair after the mode and number. The value is taken by value and moved in, so a
// temporary from TypeName is not copied again.
ByteBrewParams LevelParams(GameplayMode mode, const std::string& levelName, const char* key, std::string value) {
    auto p = LevelParams(mode, levelName);
    p.emplace_back(key, std::move(value));
    return p;
}

void Custom(const std::string& name, const ByteBrewParams& params) {
    sdk::bytebrew::Get().NewCustomEvent(name, params);
}
void Custom(const std::string& name) { sdk::bytebrew::Get().NewCustomEvent(name); }

// The name is taken by value because the routine can outlive the call that started it, and a
// reference could dangle after the first wait. One event goes out per count, leaving out fromCount
// and including toCount: from 2 to 5 sends 3, 4 and 5.
engine::Routine SendCalendarClaims(std::string calendarName, int fromCount, int toCount) {
    for (int count = fromCount + 1; count <= toCount; ++count) {
        // There is no pause before the first event. Later ones follow 0.1 s apart, so three claims
        // are spread over about 0.2 s.
        if (count > fromCount + 1) co_await engine::Seconds{0.1f};
        Custom("claim_event_calendar", {{"name", calendarName}, {"count", Num(count)}});
    }
}

}  // namespace

void BytebrewAnalyticClient::Initialize() { sdk::bytebrew::Get().InitializeByteBrew(); }

// Asks the SDK at each call, so a waiting action notices the change at its next poll.
bool BytebrewAnalyticClient::IsInitialized() const { return sdk::bytebrew::Get().IsByteBrewInitialized(); }

void BytebrewAnalyticClient::LevelStart(GameplayMode mode, const std::string& levelName, int attemptNum,
                                        const AddiData& addiData) {
    // A start carries no score, while the completed and failed calls below add one.
    sdk::bytebrew::Get().NewProgressionEvent(sdk::ByteBrewProgressionType::Started, AnalyticModeName(mode),
                                             LevelNumber(levelName));
}

void BytebrewAnalyticClient::LevelStep(GameplayMode mode, const std::string& levelName, int attemptNum,
                                       std::optional<int> score, const AddiData& addiData) {
    // A level step is reported as a revive being shown; the score is not passed on.
    Custom("revive_shown", LevelParams(mode, levelName));
}

void BytebrewAnalyticClient::LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                                           const std::vector<GameItem>& rewards, std::optional<int> score,
                                           const AddiData& addiData) {
    // A missing score is sent as 0 and cannot be told from a real zero. The float holds whole
    // numbers exactly up to 16,777,216.
    sdk::bytebrew::Get().NewProgressionEvent(sdk::ByteBrewProgressionType::Completed, AnalyticModeName(mode),
                                             LevelNumber(levelName), static_cast<float>(score.value_or(0)));
}

void BytebrewAnalyticClient::LevelFail(GameplayMode mode, const std::string& levelName, int attemptNum,
                                       std::optional<int> score, const AddiData& addiData) {
    // Mode and level are built just as for the start, so that a failure lines up with the start it
    // belongs to.
    sdk::bytebrew::Get().NewProgressionEvent(sdk::ByteBrewProgressionType::Failed, AnalyticModeName(mode),
                                             LevelNumber(levelName), static_cast<float>(score.value_or(0)));
}

void BytebrewAnalyticClient::DoubleLevelReward(GameplayMode mode, const std::string& levelName, int attemptNum,
                                               const AddiData& addiData) {
    Custom("double_level_reward", LevelParams(mode, levelName));
}

void BytebrewAnalyticClient::UseBooster(GameplayMode mode, const std::string& levelName, int attemptNum,
                                        const GameItem& booster, const AddiData& addiData) {
    auto p = LevelParams(mode, levelName);
    // Placed in front of the shared pairs, giving the order name, level_mode, level_number.
    p.insert(p.begin(), {"name", TypeName(booster)});
    Custom("use_booster", p);
}

void BytebrewAnalyticClient::BuyBooster(GameplayMode mode, const std::string& levelName, int attemptNum,
                                        const GameItem& booster, const GameItem& buyCost, const AddiData& addiData) {
    // The same layout as use_booster. buyCost is not reported, so the event tells which booster
    // was bought but not what was paid.
    auto p = LevelParams(mode, levelName);
    p.insert(p.begin(), {"name", TypeName(booster)});
    Custom("buy_booster", p);
}

void BytebrewAnalyticClient::UseRevive(GameplayMode mode, const std::string& levelName, int attemptNum,
                                       const GameItem& cost, const AddiData& addiData) {
    // Only the kind of the cost is sent, not its amount.
    Custom("use_revive", LevelParams(mode, levelName, "cost_type", TypeName(cost)));
}

void BytebrewAnalyticClient::ShowWitness(GameplayMode mode, const std::string& levelName, int attemptNum,
                                         const AddiData& addiData) {
    Custom("show_witness", LevelParams(mode, levelName));
}

void BytebrewAnalyticClient::UseWitness(GameplayMode mode, const std::string& levelName, int attemptNum,
                                        const GameItem& itemCost, const AddiData& addiData) {
    Custom("use_witness", LevelParams(mode, levelName, "cost_type", TypeName(itemCost)));
}

void BytebrewAnalyticClient::LevelWrongAnswer(GameplayMode mode, const std::string& levelName,
                                              const std::vector<std::string>& slotIds, const AddiData& addiData) {
    // One event per filled slot id. Blanks are skipped, so {"a", "", "b"} sends two events and an
    // empty list sends none.
    for (auto& id : slotIds)
        if (!id.empty()) Custom("wrong_answer", LevelParams(mode, levelName, "name2", id));
}

void BytebrewAnalyticClient::OpenSlotCorrectReward(GameplayMode mode, const std::string& levelName,
                                                   const GameItem& reward, bool isCorrect, const AddiData& addiData) {
    // The finished list holds mode, number, reward type and flag. Correct and incorrect openings
    // share the event name and are told apart by the flag.
    auto p = LevelParams(mode, levelName, "reward_type", TypeName(reward));
    p.emplace_back("flag", Flag(isCorrect));
    Custom("slot_correct_reward", p);
}

void BytebrewAnalyticClient::AddTimerStart(GameplayMode mode, const std::string& levelName, int attemptNum,
                                           const GameItem& cost, const AddiData& addiData) {
    Custom("add_timer_start", LevelParams(mode, levelName, "cost_type", TypeName(cost)));
}

void BytebrewAnalyticClient::AddTimerEnd(GameplayMode mode, const std::string& levelName, int attemptNum,
                                         const GameItem& cost, const AddiData& addiData) {
    Custom("add_timer_end", LevelParams(mode, levelName, "cost_type", TypeName(cost)));
}

void BytebrewAnalyticClient::StartTown(const std::string& townId, int townNumber, const AddiData& addiData) {
    Custom("start_town", {{"name", townId}});
}

void BytebrewAnalyticClient::ProgressTown(const std::string& townId, int townNumber, int builtCount,
                                          std::optional<bool> isTutorial, const AddiData& addiData) {
    // The built count goes out as a plain number without padding; the tutorial marker is not
    // passed on.
    Custom("progress_town", {{"name", townId}, {"progress", Num(builtCount)}});
}

void BytebrewAnalyticClient::CompleteTown(const std::string& townId, int townNumber, int builtCount,
                                          const AddiData& addiData) {
    Custom("complete_town", {{"name", townId}});
}

void BytebrewAnalyticClient::AddTownPerson(const std::string& townId, int townNumber, int personNumber,
                                           const std::vector<GameItem>& itemsCost, const AddiData& addiData) {
    // Looks for an Ads entry among the costs. "None" means that no advert was involved, not that
    // the person was free: a payment in other items is reported as "None" too.
    bool byAdvert = GameItemExtension::GetGameItem(itemsCost, GameItemType::Ads) != nullptr;
    Custom("add_town_person", {{"name", townId}, {"cost_type", byAdvert ? "Ads" : "None"}});
}

void BytebrewAnalyticClient::PickBuildingModel(const std::string& townId, int townNumber, const std::string& buildingId,
                                               const BuildingModel* model, const GameItem& itemCost,
                                               const AddiData& addiData) {
    // The town goes under name and the building under name2. The model is not reported, so its
    // pointer is never dereferenced here.
    Custom("pick_building_model", {{"name", townId}, {"name2", buildingId}, {"cost_type", TypeName(itemCost)}});
}

void BytebrewAnalyticClient::ProgressTownTutorial(int stepNumber, const AddiData& addiData) {
    // Step 3 gives mission_id "3" and mission_name "select_person". Steps outside 1 to 8 share the
    // name "town_tutorial", which leaves the id to tell them apart.
    Custom("meta_tutorial",
           {{"mission_id", Num(stepNumber)}, {"mission_name", GetTownTutorialMissionName(stepNumber)}});
}

void BytebrewAnalyticClient::PayRetryStory(const GameItem& costItem, const AddiData& addiData) {
    // The cost item is left out, here and in the three other pay events.
    Custom("pay_retry_story");
}

void BytebrewAnalyticClient::PayReplayStory(const GameItem& costItem, const AddiData& addiData) {
    Custom("pay_replay_story");
}

void BytebrewAnalyticClient::EnterStoryMenu(const AddiData& addiData) { Custom("enter_story"); }

void BytebrewAnalyticClient::UnlockLevelStories(const std::vector<int>& storyNums, const AddiData& addiData) {
    // One event per story number, sent back to back without the pauses used for calendar claims.
    for (int n : storyNums) Custom("unlock_story_level", {{"name", Num(n)}});
}

void BytebrewAnalyticClient::TrackCompleteStoryCount(int count, const AddiData& addiData) {
    Custom("track_completed_story", {{"count", Num(count)}});
}

void BytebrewAnalyticClient::PayRetryDailyChallenge(const GameItem& costItem, const AddiData& addiData) {
    Custom("pay_retry_daily_challenge");
}

void BytebrewAnalyticClient::PayPlayPrevDailyChallenge(const GameItem& costItem, const AddiData& addiData) {
    Custom("pay_prev_daily_challenge");
}

void BytebrewAnalyticClient::ClaimDailyChallengeChest(const DateTime& date, int chestIndex,
                                                      const std::vector<GameItem>& rewards, const AddiData& addiData) {
    // chestIndex counts from zero and is sent counting from one, so index 0 becomes "1". The date
    // travels as the integer that ToMonthYear makes of it.
    Custom("claim_daily_challenge_chest",
           {{"name", Num(DateTimeExtension::ToMonthYear(date))}, {"level_number", Num(chestIndex + 1)}});
}

void BytebrewAnalyticClient::TrackCompleteDailyChallengeCount(int count, const AddiData& addiData) {
    Custom("track_completed_daily_challenge", {{"count", Num(count)}});
}

void BytebrewAnalyticClient::RefillEnergy(int refillFrom, int refillTo, const GameItem& itemCost,
                                          const AddiData& addiData) {
    // A refill from 0 to 5 sends "from_depleted" with a count of 5; from 2 to 5 it sends
    // "not_from_depleted" with a count of 3.
    Custom("refill_energy", {{"type", refillFrom > 0 ? "not_from_depleted" : "from_depleted"},
                             {"cost_type", TypeName(itemCost)},
                             {"count", Num(refillTo - refillFrom)}});
}

void BytebrewAnalyticClient::UseEnergy(GameplayMode mode, const std::string& levelNum, int attemptNum, int toValue,
                                       const AddiData& addiData) {
    // Decided by toValue alone: 1 gives "not_depleted" and 0 gives "depleted". The mode and level
    // are not sent.
    Custom("use_energy", {{"type", toValue > 0 ? "not_depleted" : "depleted"}});
}

void BytebrewAnalyticClient::QuitWithDepletedEnergy(const AddiData& addiData) { Custom("quit_energy_depleted"); }

void BytebrewAnalyticClient::StartPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) {
    // The lambda keeps its own copy of the progress, as the referenced object may be gone by the
    // time it runs. NumberNow is called at the moment of sending, which can be some nine seconds
    // after this method was called.
    WaitForInitializedThen([data] { Custom("piggy_bank_start", {{"count", Num(data.NumberNow())}}); });
}

void BytebrewAnalyticClient::ViewPiggyBankPage(const PiggyBankProgress& data, const AddiData& addiData) {
    // Reads the Number field directly, where the start event calls NumberNow.
    Custom("piggy_bank_view", {{"count", Num(data.Number)}});
}

void BytebrewAnalyticClient::FillPiggyBank(const PiggyBankProgress& data, int fromValue, const AddiData& addiData) {
    // Sends only for the fill that reaches the target. With a TargetValue of 100, a fill from 80
    // that leaves the bank full is reported, while one starting at 100 is not. Without the first
    // test, further fills of a full bank would repeat the event.
    if (fromValue < data.TargetValue && data.IsFull()) Custom("piggy_bank_full", {{"count", Num(data.Number)}});
}

void BytebrewAnalyticClient::ClaimPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) {
    Custom("piggy_bank_claim", {{"count", Num(data.Number)}});
}

void BytebrewAnalyticClient::NewSpin(const SpinProgress& data, const AddiData& addiData) {
    // Arranged like the piggy-bank start: the data is copied, and the number is read when the
    // event is sent.
    WaitForInitializedThen([data] { Custom("spin_new", {{"count", Num(data.NumberNow())}}); });
}

void BytebrewAnalyticClient::FillSpinProgress(const SpinProgress& data, int fromValue, const AddiData& addiData) {
    // The same crossing test as in FillPiggyBank, so a spin that was already full stays quiet.
    if (fromValue < data.TargetValue && data.IsFull()) Custom("spin_full", {{"count", Num(data.Number)}});
}

void BytebrewAnalyticClient::ClaimSpinReward(bool isPremium, const SpinProgress& data, const GameItem& reward,
                                             const AddiData& addiData) {
    // The reward is split into its kind and its integer value, and the flag marks a premium claim.
    Custom("spin_claim", {{"count", Num(data.Number)},
                          {"reward_type", TypeName(reward)},
                          {"reward_qty", Num(reward.IntValue)},
                          {"flag", Flag(isPremium)}});
}

void BytebrewAnalyticClient::ClaimDailyReward(const DailyRewardInfo& data, int rewardIndex, const GameItem& reward,
                                              const GameItem& cost, const AddiData& addiData) {
    // rewardIndex goes out unchanged, without the + 1 that the chest event applies. The reward and
    // its cost are not sent.
    Custom("claim_daily_reward",
           {{"type", data.StrategyType}, {"count", Num(data.Number)}, {"count2", Num(rewardIndex)}});
}

void BytebrewAnalyticClient::ClickEscapeRoomButton(const AddiData& addiData) { Custom("click_escape_button"); }

void BytebrewAnalyticClient::PlayEscapeRoomLevel(const std::string& levelName, int chapterNumber, int levelNumber,
                                                 const GameItem& itemCost, const AddiData& addiData) {
    // Chapter and level are taken from the numeric arguments and sent unpadded, unlike the
    // level_number made by LevelParams; levelName is not used.
    Custom("play_escape_level", {{"chapter_number", Num(chapterNumber)},
                                 {"level_number", Num(levelNumber)},
                                 {"cost_type", TypeName(itemCost)}});
}

void BytebrewAnalyticClient::OpenEventCalendar(const std::string& calendarName, const AddiData& addiData) {
    Custom("open_event_calendar", {{"name", calendarName}});
}

void BytebrewAnalyticClient::ClaimCalendarReward(const std::string& calendarName, int fromCount, int toCount,
                                                 const std::vector<GameItem>& rewards, const GameItem& cost,
                                                 const AddiData& addiData) {
    // Equal or falling counts hold no new claim, so from 3 to 3 starts no routine.
    if (toCount <= fromCount) return;
    // Tied to this client, so claims still waiting when the client goes away are not sent.
    engine::Start(*this, SendCalendarClaims(calendarName, fromCount, toCount));
}

void BytebrewAnalyticClient::StartLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData,
                                             const AddiData& addiData) {
    Custom("level_quest_start",
           {{"type", AnalyticModeName(gpMode)}, {"name", questData.QuestType}, {"count", Num(questData.Target)}});
}

void BytebrewAnalyticClient::CompleteLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData,
                                                std::optional<bool> isSuccess, const AddiData& addiData) {
    // The optional gives three outcomes: true sends "True", false sends "False", and an empty one
    // sends "abandoned".
    Custom("level_quest_complete", {{"type", AnalyticModeName(gpMode)},
                                    {"name", questData.QuestType},
                                    {"count", Num(questData.Target)},
                                    {"flag", isSuccess ? Flag(*isSuccess) : "abandoned"}});
}

void BytebrewAnalyticClient::AbortLevelQuest(GameplayMode gpMode, const AddiData& addiData) {
    Custom("level_quest_abort", {{"type", AnalyticModeName(gpMode)}});
}

void BytebrewAnalyticClient::WatchInt(const std::string& placement, const AddiData& addiData) {
    // Adverts use the SDK's own advert call, with the type separating interstitials from rewarded
    // ones.
    sdk::bytebrew::Get().TrackAdEvent(sdk::ByteBrewAdType::Interstitial, placement);
}

void BytebrewAnalyticClient::WatchRV(const std::string& placement, const AddiData& addiData) {
    sdk::bytebrew::Get().TrackAdEvent(sdk::ByteBrewAdType::Reward, placement);
}

void BytebrewAnalyticClient::IAPInitialize(const AddiData& addiData) {
    WaitForInitializedThen([] { Custom("iap_initialize"); });
}

void BytebrewAnalyticClient::IAPInitializeSuccess(const AddiData& addiData) {
    WaitForInitializedThen([] { Custom("iap_initialize_success"); });
}

void BytebrewAnalyticClient::IAPInitializeFail(const std::string& reason, const AddiData& addiData) {
    // The reason is captured by copy, because the caller's string may no longer exist when the
    // wait ends.
    WaitForInitializedThen([reason] { Custom("iap_initialize_fail", {{"type", reason}}); });
}

void BytebrewAnalyticClient::IAPPurchase(const std::string& purchaseName, const std::string& productId,
                                         const std::string& itemCurrency, float itemPrice,
                                         const std::string& transactionId, const AddiData& addiData) {
    // The product id identifies the purchase here; the purchase name and transaction id are not
    // passed on.
    sdk::bytebrew::Get().TrackInAppPurchaseEvent(sdk::PlatformName(), itemCurrency, itemPrice, productId, "iap");
}

void BytebrewAnalyticClient::IAPFail(const std::string& productId, const AddiData& addiData) {
    Custom("iap_fail", {{"product_id", productId}});
}

}  // namespace game
