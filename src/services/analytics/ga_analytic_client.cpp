/*
 * Turns game events into GameAnalytics calls. Level starts and results go out as progression
 * events and adverts as advert events; the rest, purchases included, become design events whose
 * details are packed into one identifier. Level, Mode, TypeName and Pad2 make the parts, Id joins
 * them, and Design sends the result. A part's position carries its meaning, so reordering parts
 * changes the event that is reported. Store start-up, a new spin and a new piggy bank wait for the
 * SDK, and calendar claims are spread out by a routine.
 */
#include "services/analytics/ga_analytic_client.h"

#include <charconv>

#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/int_extension.h"
#include "sdk/game_analytics.h"

namespace game {

namespace {

// Higher numbers are reported as this one, so levels 450, 451 and 900 share "450". This bounds the
// number of distinct identifiers that numeric level names can produce.
constexpr int LevelCap = 450;
constexpr const char* AdSdkName = "applovin";

std::string TypeName(const GameItem& item) { return GameItemTypeToString(item.ItemType); }
const char* Flag(bool value) { return value ? "True" : "False"; }
// Two digits keep small counts in numeric order when identifiers are sorted as text: "09" comes
// before "10", where "9" would come after it.
std::string Pad2(int value) { return IntExtension::PadNum(value, 2); }

/// The parts joined with ":" into one design identifier.
std::string Id(std::initializer_list<std::string> parts) {
    std::string id;
    for (auto& part : parts) {
        // Tests the text so far, so no separator is written before the first part. {"use_revive",
        // "Ads", "Main", "07"} gives "use_revive:Ads:Main:07".
        if (!id.empty()) id += ':';
        id += part;
    }
    return id;
}

// When no value is given the optional stays empty and the event carries only its identifier.
// RefillEnergy is the one caller here that passes a number.
void Design(const std::string& id, std::optional<float> value = {}) {
    sdk::gameanalytics::Get().NewDesignEvent(id, value);
}

// Applies the same cap and padding to progression and design events, so one level reads alike in
// both.
std::string Level(const std::string& levelName) { return GAAnalyticClient::ParseLevelNameNum(levelName, LevelCap); }
std::string Mode(GameplayMode mode) { return AnalyticModeName(mode); }

// Takes the name by value, since the routine may resume after the caller's string is gone. Moving
// the count from 0 to 2 sends two events, ending in "01" and "02".
engine::Routine SendCalendarClaims(std::string calendarName, int fromCount, int toCount) {
    for (int count = fromCount + 1; count <= toCount; ++count) {
        // Skipped for the first count, so a single claim goes out without a delay.
        if (count > fromCount + 1) co_await engine::Seconds{0.1f};
        Design(Id({"claim_event_calendar", calendarName, Pad2(count)}));
    }
}

}  // namespace

// Text that is not wholly a number is returned as it came, spaces included; a number is capped and
// padded. With a maximum of 450, " 7 " gives "07", "900" gives "450" and "12a" stays "12a".
std::string GAAnalyticClient::ParseLevelNameNum(const std::string& levelName, int maxValue) {
    // A whole 32-bit number with an optional sign, spaces allowed around it.
    size_t b = levelName.find_first_not_of(' ');
    size_t e = levelName.find_last_not_of(' ');
    // An empty or all-space name has no first character to point at. Leaving here keeps the
    // pointers below in range and guarantees at least one character for the sign test.
    if (b == std::string::npos) return levelName;
    const char* first = levelName.data() + b;
    // e is the index of the last character kept, so + 1 makes this the end pointer that from_chars
    // expects.
    const char* last = levelName.data() + e + 1;
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (*first == '+') ++first;
    int n = 0;
    auto [ptr, ec] = std::from_chars(first, last, n);
    // Covers text without digits, a value too large for int, characters left over after the digits
    // as in "12a", and a lone "+" with nothing behind it.
    if (ec != std::errc() || ptr != last || first == last) return levelName;
    // Only the upper end is limited; a negative number is not raised to zero.
    return Pad2(std::min(n, maxValue));
}

void GAAnalyticClient::Initialize() { sdk::gameanalytics::Get().Initialize(); }

// Ready here means that the SDK's start has been requested, and deferred events are released from
// that point.
bool GAAnalyticClient::IsInitialized() const { return sdk::gameanalytics::Get().IsStartRequested(); }

void GAAnalyticClient::LevelStart(GameplayMode mode, const std::string& levelName, int attemptNum,
                                  const AddiData& addiData) {
    // Mode and level have to be built the same way in the complete and fail events, or results
    // would not line up with their start.
    sdk::gameanalytics::Get().NewProgressionEvent(sdk::GAProgressionStatus::Start, Mode(mode), Level(levelName));
}

void GAAnalyticClient::LevelStep(GameplayMode mode, const std::string& levelName, int attemptNum,
                                 std::optional<int> score, const AddiData& addiData) {
    // A level step is reported as a revive being shown, without the score.
    Design(Id({"revive_shown", Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                                     const std::vector<GameItem>& rewards, std::optional<int> score,
                                     const AddiData& addiData) {
    // An absent score is sent as 0, the same as a real zero.
    sdk::gameanalytics::Get().NewProgressionEvent(sdk::GAProgressionStatus::Complete, Mode(mode), Level(levelName),
                                                  score.value_or(0));
}

void GAAnalyticClient::LevelFail(GameplayMode mode, const std::string& levelName, int attemptNum,
                                 std::optional<int> score, const AddiData& addiData) {
    sdk::gameanalytics::Get().NewProgressionEvent(sdk::GAProgressionStatus::Fail, Mode(mode), Level(levelName),
                                                  score.value_or(0));
}

void GAAnalyticClient::DoubleLevelReward(GameplayMode mode, const std::string& levelName, int attemptNum,
                                         const AddiData& addiData) {
    Design(Id({"double_level_reward", Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::UseBooster(GameplayMode mode, const std::string& levelName, int attemptNum,
                                  const GameItem& booster, const AddiData& addiData) {
    // The booster kind stands before the mode and level, so the event is grouped by booster first.
    Design(Id({"use_booster", TypeName(booster), Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::BuyBooster(GameplayMode mode, const std::string& levelName, int attemptNum,
                                  const GameItem& booster, const GameItem& buyCost, const AddiData& addiData) {
    Design(Id({"buy_booster", TypeName(booster), Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::UseRevive(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost,
                                 const AddiData& addiData) {
    Design(Id({"use_revive", TypeName(cost), Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::ShowWitness(GameplayMode mode, const std::string& levelName, int attemptNum,
                                   const AddiData& addiData) {
    Design(Id({"show_witness", Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::UseWitness(GameplayMode mode, const std::string& levelName, int attemptNum,
                                  const GameItem& itemCost, const AddiData& addiData) {
    // The cost kind comes last here, whereas use_revive has it second.
    Design(Id({"use_witness", Mode(mode), Level(levelName), TypeName(itemCost)}));
}

void GAAnalyticClient::LevelWrongAnswer(GameplayMode mode, const std::string& levelName,
                                        const std::vector<std::string>& slotIds, const AddiData& addiData) {
    // A blank id would leave an identifier ending in a bare colon, so it is skipped. The others
    // get one event apiece.
    for (auto& id : slotIds)
        if (!id.empty()) Design(Id({"wrong_answer", Mode(mode), Level(levelName), id}));
}

void GAAnalyticClient::OpenSlotCorrectReward(GameplayMode mode, const std::string& levelName, const GameItem& reward,
                                             bool isCorrect, const AddiData& addiData) {
    // The level is not part of this identifier, so openings are counted per mode, reward kind and
    // correctness.
    Design(Id({"slot_correct_reward", Mode(mode), TypeName(reward), Flag(isCorrect)}));
}

void GAAnalyticClient::AddTimerStart(GameplayMode mode, const std::string& levelName, int attemptNum,
                                     const GameItem& cost, const AddiData& addiData) {
    // This and the end event differ only in their first part, which lets the two counts be
    // compared for one cost, mode and level.
    Design(Id({"add_timer_start", TypeName(cost), Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::AddTimerEnd(GameplayMode mode, const std::string& levelName, int attemptNum,
                                   const GameItem& cost, const AddiData& addiData) {
    Design(Id({"add_timer_end", TypeName(cost), Mode(mode), Level(levelName)}));
}

void GAAnalyticClient::StartTown(const std::string& townId, int townNumber, const AddiData& addiData) {
    Design(Id({"start_town", townId}));
}

void GAAnalyticClient::ProgressTown(const std::string& townId, int townNumber, int builtCount,
                                    std::optional<bool> isTutorial, const AddiData& addiData) {
    // The built count is not padded, so three buildings end the identifier with "3".
    Design(Id({"progress_town", townId, std::to_string(builtCount)}));
}

void GAAnalyticClient::CompleteTown(const std::string& townId, int townNumber, int builtCount,
                                    const AddiData& addiData) {
    Design(Id({"complete_town", townId}));
}

void GAAnalyticClient::AddTownPerson(const std::string& townId, int townNumber, int personNumber,
                                     const std::vector<GameItem>& itemsCost, const AddiData& addiData) {
    // A null result means that the costs hold no Ads item; payment in other items is therefore
    // reported as "None".
    bool byAdvert = GameItemExtension::GetGameItem(itemsCost, GameItemType::Ads) != nullptr;
    Design(Id({"add_town_person", byAdvert ? "Ads" : "None", townId}));
}

void GAAnalyticClient::PickBuildingModel(const std::string& townId, int townNumber, const std::string& buildingId,
                                         const BuildingModel* model, const GameItem& itemCost,
                                         const AddiData& addiData) {
    Design(Id({"pick_building_model", TypeName(itemCost), townId, buildingId}));
}

void GAAnalyticClient::ProgressTownTutorial(int stepNumber, const AddiData& addiData) {
    // Number and name form a single part joined by a dot. Step 3 gives
    // "meta_tutorial:3.select_person" and step 9 gives "meta_tutorial:9.town_tutorial".
    Design(Id({"meta_tutorial", std::to_string(stepNumber) + "." + GetTownTutorialMissionName(stepNumber)}));
}

// What was paid is not reported, here or in the other pay events.
void GAAnalyticClient::PayRetryStory(const GameItem& costItem, const AddiData& addiData) { Design("pay_retry_story"); }

void GAAnalyticClient::PayReplayStory(const GameItem& costItem, const AddiData& addiData) {
    Design("pay_replay_story");
}

void GAAnalyticClient::EnterStoryMenu(const AddiData& addiData) { Design("enter_story"); }

void GAAnalyticClient::UnlockLevelStories(const std::vector<int>& storyNums, const AddiData& addiData) {
    // Each story gets an event of its own, and an empty list sends nothing.
    for (int n : storyNums) Design(Id({"unlock_story_level", std::to_string(n)}));
}

void GAAnalyticClient::TrackCompleteStoryCount(int count, const AddiData& addiData) {
    // The count is a part of the identifier and not a value, so reaching 4 and reaching 5 are
    // reported as different events.
    Design(Id({"track_completed_story", Pad2(count)}));
}

void GAAnalyticClient::PayRetryDailyChallenge(const GameItem& costItem, const AddiData& addiData) {
    Design("pay_retry_daily_challenge");
}

void GAAnalyticClient::PayPlayPrevDailyChallenge(const GameItem& costItem, const AddiData& addiData) {
    Design("pay_prev_daily_challenge");
}

void GAAnalyticClient::ClaimDailyChallengeChest(const DateTime& date, int chestIndex,
                                                const std::vector<GameItem>& rewards, const AddiData& addiData) {
    // The zero-based chest index is sent counting from one, so chest 0 ends the identifier with
    // "01".
    Design(Id(
        {"claim_daily_challenge_chest", std::to_string(DateTimeExtension::ToMonthYear(date)), Pad2(chestIndex + 1)}));
}

void GAAnalyticClient::TrackCompleteDailyChallengeCount(int count, const AddiData& addiData) {
    Design(Id({"track_completed_daily_challenge", Pad2(count)}));
}

void GAAnalyticClient::RefillEnergy(int refillFrom, int refillTo, const GameItem& itemCost, const AddiData& addiData) {
    // The amount travels as the event's value, so refills of different sizes share one identifier.
    // From 2 to 5 sends "not_from_depleted" with the value 3; a refill starting at 0 sends
    // "from_depleted".
    Design(Id({"refill_energy", refillFrom > 0 ? "not_from_depleted" : "from_depleted", TypeName(itemCost)}),
           static_cast<float>(refillTo - refillFrom));
}

void GAAnalyticClient::UseEnergy(GameplayMode mode, const std::string& levelNum, int attemptNum, int toValue,
                                 const AddiData& addiData) {
    // A toValue of 0 is reported as "depleted" and 1 as "not_depleted"; the level and mode are
    // left out.
    Design(Id({"use_energy", toValue > 0 ? "not_depleted" : "depleted"}));
}

void GAAnalyticClient::QuitWithDepletedEnergy(const AddiData& addiData) { Design("quit_energy_depleted"); }

void GAAnalyticClient::StartPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) {
    // The progress is copied into the lambda, which may run seconds later when the referenced
    // object is gone. NumberNow is therefore evaluated at the time of sending.
    WaitForInitializedThen([data] { Design(Id({"piggy_bank_start", Pad2(data.NumberNow())})); });
}

void GAAnalyticClient::ViewPiggyBankPage(const PiggyBankProgress& data, const AddiData& addiData) {
    Design(Id({"piggy_bank_view", Pad2(data.Number)}));
}

void GAAnalyticClient::FillPiggyBank(const PiggyBankProgress& data, int fromValue, const AddiData& addiData) {
    // Both tests are needed to report the moment of filling: the bank was below its target before
    // this change and is full after it. A bank that started at its target sends nothing.
    if (fromValue < data.TargetValue && data.IsFull()) Design(Id({"piggy_bank_full", Pad2(data.Number)}));
}

void GAAnalyticClient::ClaimPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) {
    Design(Id({"piggy_bank_claim", Pad2(data.Number)}));
}

void GAAnalyticClient::NewSpin(const SpinProgress& data, const AddiData& addiData) {
    // Deferred with its own copy of the data, as for the piggy-bank start.
    WaitForInitializedThen([data] { Design(Id({"spin_new", Pad2(data.NumberNow())})); });
}

void GAAnalyticClient::FillSpinProgress(const SpinProgress& data, int fromValue, const AddiData& addiData) {
    // Reports only the change from below the target to full, as FillPiggyBank does.
    if (fromValue < data.TargetValue && data.IsFull()) Design(Id({"spin_full", Pad2(data.Number)}));
}

void GAAnalyticClient::ClaimSpinReward(bool isPremium, const SpinProgress& data, const GameItem& reward,
                                       const AddiData& addiData) {
    // Reward kind and amount are joined by "_" into one part, so a premium claim of one Ads item
    // on spin 3 reads "spin_claim:03:Ads_1:True".
    Design(Id(
        {"spin_claim", Pad2(data.Number), TypeName(reward) + "_" + std::to_string(reward.IntValue), Flag(isPremium)}));
}

void GAAnalyticClient::ClaimDailyReward(const DailyRewardInfo& data, int rewardIndex, const GameItem& reward,
                                        const GameItem& cost, const AddiData& addiData) {
    // Number is padded, but rewardIndex is sent as given, with neither padding nor a + 1.
    Design(Id({"claim_daily_reward", data.StrategyType, Pad2(data.Number), std::to_string(rewardIndex)}));
}

void GAAnalyticClient::ClickEscapeRoomButton(const AddiData& addiData) { Design("click_escape_button"); }

void GAAnalyticClient::PlayEscapeRoomLevel(const std::string& levelName, int chapterNumber, int levelNumber,
                                           const GameItem& itemCost, const AddiData& addiData) {
    // The numeric levelNumber does not pass through Level, so neither the cap nor the padding
    // applies to it.
    Design(Id({"play_escape_level", std::to_string(chapterNumber), std::to_string(levelNumber), TypeName(itemCost)}));
}

void GAAnalyticClient::OpenEventCalendar(const std::string& calendarName, const AddiData& addiData) {
    Design(Id({"open_event_calendar", calendarName}));
}

void GAAnalyticClient::ClaimCalendarReward(const std::string& calendarName, int fromCount, int toCount,
                                           const std::vector<GameItem>& rewards, const GameItem& cost,
                                           const AddiData& addiData) {
    // Equal or falling counts mean that there is no new claim to report, so no routine is started.
    if (toCount <= fromCount) return;
    // The routine belongs to this client and ends with it, dropping claims not yet sent.
    engine::Start(*this, SendCalendarClaims(calendarName, fromCount, toCount));
}

void GAAnalyticClient::StartLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData, const AddiData& addiData) {
    Design(Id({"level_quest_start", Mode(gpMode), questData.QuestType, std::to_string(questData.Target)}));
}

void GAAnalyticClient::CompleteLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData,
                                          std::optional<bool> isSuccess, const AddiData& addiData) {
    // An empty isSuccess means neither success nor failure and is sent as "abandoned". The
    // identifier has five parts here, the most that GameAnalytics takes in a design event, so a
    // further detail would have to share a part.
    Design(Id({"level_quest_complete", Mode(gpMode), questData.QuestType, std::to_string(questData.Target),
               isSuccess ? Flag(*isSuccess) : "abandoned"}));
}

void GAAnalyticClient::AbortLevelQuest(GameplayMode gpMode, const AddiData& addiData) {
    Design(Id({"level_quest_abort", Mode(gpMode)}));
}

void GAAnalyticClient::WatchInt(const std::string& placement, const AddiData& addiData) {
    // An interstitial is counted as shown.
    sdk::gameanalytics::Get().NewAdEvent(sdk::GAAdAction::Show, sdk::GAAdType::Interstitial, AdSdkName, placement);
}

void GAAnalyticClient::WatchRV(const std::string& placement, const AddiData& addiData) {
    // A rewarded video is reported as its reward being received, not as a show, so the two advert
    // methods count different moments.
    sdk::gameanalytics::Get().NewAdEvent(sdk::GAAdAction::RewardReceived, sdk::GAAdType::RewardedVideo, AdSdkName,
                                         placement);
}

void GAAnalyticClient::IAPInitialize(const AddiData& addiData) {
    // Design itself does not check the SDK's state; the wait supplies that check for the store
    // start-up events.
    WaitForInitializedThen([] { Design("iap_initialize"); });
}

void GAAnalyticClient::IAPInitializeSuccess(const AddiData& addiData) {
    WaitForInitializedThen([] { Design("iap_initialize_success"); });
}

void GAAnalyticClient::IAPInitializeFail(const std::string& reason, const AddiData& addiData) {
    // Holds a copy of the reason, since the caller's string need not last until the wait ends.
    WaitForInitializedThen([reason] { Design(Id({"iap_initialize_fail", reason})); });
}

void GAAnalyticClient::IAPPurchase(const std::string& purchaseName, const std::string& productId,
                                   const std::string& itemCurrency, float itemPrice, const std::string& transactionId,
                                   const AddiData& addiData) {
    // Sent as a design event naming only the product; price, currency and transaction id are not
    // reported.
    Design(Id({"iap_purchase", productId}));
}

void GAAnalyticClient::IAPFail(const std::string& productId, const AddiData& addiData) {
    Design(Id({"iap_fail", productId}));
}

}  // namespace game
