/*
 * Translates game events into calls on the TavoAnalytics facade, keeping no state of its own.
 * Level and town events go out as missions, purchases and rewards as economy events, and a few
 * screens as UI interactions or feature unlocks. The helpers in the unnamed namespace fix the
 * shared parts: LevelMission builds the mission strings, Economy fills the constant arguments, and
 * the two cost predicates decide whether a payment is reported. Experiment cohorts and level
 * starts are held back until the publisher core is up; the other events go to the facade at once.
 */
#include "services/analytics/tavo_analytic_client.h"

#include "hub/foundation/game_item_list.h"
#include "hub/foundation/string_extension.h"
#include "sdk/string_util.h"
#include "sdk/tavo_analytics.h"
#include "sdk/tavo_core.h"

namespace game {

namespace {

using GameItemExtension::ToTavoProduct;
using sdk::TavoAnalytics;

constexpr const char* Location = "General";

// The mode's analytic name in snake case is the mission type and also the front part of the
// mission name, so changing that name changes both.
std::string MissionType(GameplayMode mode) { return sdk::StringUtil::ToSnakeCase(AnalyticModeName(mode)); }
// This is the strict gate: a cost of any type but Coin makes the caller skip its economy event.
bool PaidWithCoins(const GameItem& cost) { return cost.ItemType == GameItemType::Coin; }
// This is the loose gate, used negated: only an advert suppresses the event, so coins and every
// other item type are still reported as spent.
bool PaidByAdvert(const GameItem& cost) { return cost.ItemType == GameItemType::Ads; }

// An empty Product, written {} by callers, marks a side of the trade where nothing was spent or
// nothing was received. Only the calendar claim overrides the default location.
void Economy(const std::string& name, const sdk::Product& spent, const sdk::Product& received, const AddiData& addiData,
             const std::string& location = Location) {
    // Every economy event here is sent with NoValidation, so none of them carries a store receipt
    // to be checked.
    TavoAnalytics::EconomyEvent(name, spent, received, location, "", "", addiData, sdk::ReceiptStatus::NoValidation);
}

/// The mission values every level event shares.
struct LevelMission {
    // The order of these members matters: C++ initializes them as declared, and name is built from
    // type. Putting name first would read a string that is not yet constructed.
    std::string type, name, id;
    // The id is the bare level name, so the same level name in two modes gives equal ids; type and
    // name tell them apart.
    LevelMission(GameplayMode mode, const std::string& levelName)
        : type(MissionType(mode)), name(BaseAnalyticClient::Concat(type, levelName)), id(levelName) {}
};

std::string MetaName(int townNumber) { return "meta_" + std::to_string(townNumber); }

}  // namespace

// Asks the publisher core rather than the analytics facade, so readiness here means that the core
// has started.
bool TavoAnalyticClient::IsInitialized() const { return sdk::TavoCore::IsInitialized(); }

void TavoAnalyticClient::TrackABTest(const std::string& experimentName, const std::string& experimentCohort,
                                     const AddiData& addiData) {
    // Both strings are captured by value, because the callback may run after the caller's
    // references have gone.
    WaitForInitializedThen(
        [experimentName, experimentCohort] { TavoAnalytics::AbCohort(experimentName, experimentCohort); });
}

void TavoAnalyticClient::LevelStart(GameplayMode mode, const std::string& levelName, int attemptNum,
                                    const AddiData& addiData) {
    // The mission strings are built and the payload cloned at the time of the call. A start that
    // waits for the core therefore describes the level as it was then and holds no reference to
    // the caller's arguments.
    WaitForInitializedThen([m = LevelMission(mode, levelName), attemptNum, data = addiData.Clone()] {
        TavoAnalytics::MissionStarted(false, m.type, m.name, m.id, attemptNum, data);
    });
}

void TavoAnalyticClient::LevelStep(GameplayMode mode, const std::string& levelName, int attemptNum,
                                   std::optional<int> score, const AddiData& addiData) {
    LevelMission m(mode, levelName);
    // Score comes before attempt here and in the other mission calls that take both. Both are
    // ints, so swapping them would still compile. An absent score is sent as 0 and cannot be told
    // from a real score of 0.
    TavoAnalytics::MissionStep(false, m.type, m.name, m.id, score.value_or(0), attemptNum, addiData);
}

void TavoAnalyticClient::LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                                       const std::vector<GameItem>& rewards, std::optional<int> score,
                                       const AddiData& addiData) {
    LevelMission m(mode, levelName);
    // The whole reward list is converted to one product and attached to the completion itself; no
    // separate economy event is sent for it.
    TavoAnalytics::MissionCompleted(false, m.type, m.name, m.id, score.value_or(0), attemptNum, addiData,
                                    sdk::analytics::Reward(ToTavoProduct(rewards)));
}

void TavoAnalyticClient::LevelFail(GameplayMode mode, const std::string& levelName, int attemptNum,
                                   std::optional<int> score, const AddiData& addiData) {
    LevelMission m(mode, levelName);
    TavoAnalytics::MissionFailed(false, m.type, m.name, m.id, score.value_or(0), attemptNum, addiData);
}

void TavoAnalyticClient::LevelAbandoned(GameplayMode mode, const std::string& levelName, int attemptNum,
                                        std::optional<int> score, const AddiData& addiData) {
    LevelMission m(mode, levelName);
    TavoAnalytics::MissionAbandoned(false, m.type, m.name, m.id, score.value_or(0), attemptNum, addiData);
}

void TavoAnalyticClient::UseBooster(GameplayMode mode, const std::string& levelName, int attemptNum,
                                    const GameItem& booster, const AddiData& addiData) {
    LevelMission m(mode, levelName);
    // The argument order differs from the mission calls: id first, then type and attempt, with the
    // mission name after the power-up name. Only the booster's type is sent, not its amount.
    TavoAnalytics::PowerUpUsed(m.id, m.type, attemptNum,
                               sdk::StringUtil::ToSnakeCase(GameItemTypeToString(booster.ItemType)), m.name, addiData);
}

void TavoAnalyticClient::BuyBooster(GameplayMode mode, const std::string& levelName, int attemptNum,
                                    const GameItem& booster, const GameItem& buyCost, const AddiData& addiData) {
    // Mode, level and attempt are not part of the economy event, so they reach the back end only
    // if the caller has put them in addiData.
    if (PaidWithCoins(buyCost)) Economy("buy_booster", ToTavoProduct(buyCost), ToTavoProduct(booster), addiData);
}

void TavoAnalyticClient::UseRevive(GameplayMode mode, const std::string& levelName, int attemptNum,
                                   const GameItem& cost, const AddiData& addiData) {
    // A revive gives no item, so the received side stays empty and the event records only the
    // coins spent.
    if (PaidWithCoins(cost)) Economy("revive", ToTavoProduct(cost), {}, addiData);
}

void TavoAnalyticClient::UseWitness(GameplayMode mode, const std::string& levelName, int attemptNum,
                                    const GameItem& itemCost, const AddiData& addiData) {
    LevelMission m(mode, levelName);
    // The use is reported whatever was paid. The economy event below follows only for coins, so a
    // witness paid for with coins yields two events and one paid for by an advert yields one.
    TavoAnalytics::PowerUpUsed(m.id, m.type, attemptNum, "ask_witness", m.name, addiData);
    if (PaidWithCoins(itemCost))
        Economy("ask_witness", ToTavoProduct(itemCost), ToTavoProduct(GameItem(GameItemType::AskWitness, 1)), addiData);
}

void TavoAnalyticClient::OpenSlotCorrectReward(GameplayMode mode, const std::string& levelName, const GameItem& reward,
                                               bool isCorrect, const AddiData& addiData) {
    // A wrong slot sends nothing; a correct one is a pure gain with an empty spent side.
    if (isCorrect) Economy("slot_correct_reward", {}, ToTavoProduct(reward), addiData);
}

void TavoAnalyticClient::AddTimerStart(GameplayMode mode, const std::string& levelName, int attemptNum,
                                       const GameItem& cost, const AddiData& addiData) {
    // Differs from the end-of-timer offer only in the event name, which is what keeps the two
    // purchases apart in reports.
    if (PaidWithCoins(cost)) Economy("timer_start_offer", ToTavoProduct(cost), {}, addiData);
}

void TavoAnalyticClient::AddTimerEnd(GameplayMode mode, const std::string& levelName, int attemptNum,
                                     const GameItem& cost, const AddiData& addiData) {
    if (PaidWithCoins(cost)) Economy("timer_end_offer", ToTavoProduct(cost), {}, addiData);
}

void TavoAnalyticClient::StartTown(const std::string& townId, int townNumber, const AddiData& addiData) {
    // A town counts as a mission of type "meta" identified by its number: town 3 gives name
    // "meta_3" and id "3". The attempt is fixed at 1.
    TavoAnalytics::MissionStarted(false, "meta", MetaName(townNumber), std::to_string(townNumber), 1, addiData);
}

void TavoAnalyticClient::ProgressTown(const std::string& townId, int townNumber, int builtCount,
                                      std::optional<bool> isTutorial, const AddiData& addiData) {
    // The number of finished buildings travels in the score position, followed by the constant
    // attempt 1. Name and id must be built as in StartTown so that the step belongs to the same
    // mission.
    TavoAnalytics::MissionStep(false, "meta", MetaName(townNumber), std::to_string(townNumber), builtCount, 1,
                               addiData);
}

void TavoAnalyticClient::CompleteTown(const std::string& townId, int townNumber, int builtCount,
                                      const AddiData& addiData) {
    // Uses the same type, name and id as the start and step events, with the final building count
    // as the score.
    TavoAnalytics::MissionCompleted(false, "meta", MetaName(townNumber), std::to_string(townNumber), builtCount, 1,
                                    addiData);
}

void TavoAnalyticClient::AddTownPerson(const std::string& townId, int townNumber, int personNumber,
                                       const std::vector<GameItem>& itemsCost, const AddiData& addiData) {
    // All costs are merged into one product and reported without looking at their types, unlike
    // the single-cost events.
    Economy("pick_town_person", ToTavoProduct(itemsCost), {}, addiData);
}

void TavoAnalyticClient::PickBuildingModel(const std::string& townId, int townNumber, const std::string& buildingId,
                                           const BuildingModel* model, const GameItem& itemCost,
                                           const AddiData& addiData) {
    // Choosing a model for an advert is not an economy event; any other cost is sent as spent,
    // with nothing received.
    if (!PaidByAdvert(itemCost)) Economy("pick_town_building", ToTavoProduct(itemCost), {}, addiData);
}

void TavoAnalyticClient::ProgressTownTutorial(int stepNumber, const AddiData& addiData) {
    // Each tutorial step is a mission start of its own, with the step number as id: step 2 has id
    // "2".
    TavoAnalytics::MissionStarted(false, "meta_tutorial", GetTownTutorialMissionName(stepNumber),
                                  std::to_string(stepNumber), 1, addiData);
}

void TavoAnalyticClient::PayRetryStory(const GameItem& costItem, const AddiData& addiData) {
    // This and the three methods after it share one pattern: skip adverts, report the cost as
    // spent, and let the event name tell which replay or retry was bought.
    if (!PaidByAdvert(costItem)) Economy("retry_story", ToTavoProduct(costItem), {}, addiData);
}

void TavoAnalyticClient::PayReplayStory(const GameItem& costItem, const AddiData& addiData) {
    if (!PaidByAdvert(costItem)) Economy("replay_story", ToTavoProduct(costItem), {}, addiData);
}

void TavoAnalyticClient::PayRetryDailyChallenge(const GameItem& costItem, const AddiData& addiData) {
    if (!PaidByAdvert(costItem)) Economy("retry_daily_challenge", ToTavoProduct(costItem), {}, addiData);
}

void TavoAnalyticClient::PayPlayPrevDailyChallenge(const GameItem& costItem, const AddiData& addiData) {
    if (!PaidByAdvert(costItem)) Economy("play_prev_daily_challenge", ToTavoProduct(costItem), {}, addiData);
}

void TavoAnalyticClient::ClaimDailyChallengeChest(const DateTime& date, int chestIndex,
                                                  const std::vector<GameItem>& rewards, const AddiData& addiData) {
    // The rewards are one combined gain under a single event name, so date and chest index can be
    // told apart only through addiData.
    Economy("claim_daily_challenge_chest", {}, ToTavoProduct(rewards), addiData);
}

void TavoAnalyticClient::ViewPiggyBankPage(const PiggyBankProgress& data, const AddiData& addiData) {
    // The event carries this object, built from the progress at the moment of viewing.
    auto info = engine::Json::Object()
                    .Set("tokens", data.CurrentValue)
                    .Set("goal", data.TargetValue)
                    .Set("ready_to_collect", data.IsFull());
    TavoAnalytics::UiInteraction("open_menu", "piggy_bank", "", "", info);
}

void TavoAnalyticClient::FillPiggyBank(const PiggyBankProgress& data, int fromValue, const AddiData& addiData) {
    // Reports only the change from not full to full. With a target of 100, going from 90 to full
    // is sent, while a later call with fromValue 100 is not, which prevents repeated unlocks.
    if (fromValue < data.TargetValue && data.IsFull()) TavoAnalytics::FeatureUnlocked("piggy_bank", "piggy_bank_ready");
}

void TavoAnalyticClient::ClaimPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) {
    // The amount reported is the target, not the current value, so a bank with target 100 is
    // always recorded as 100 coins.
    Economy("piggy_bank_reward", {}, ToTavoProduct(GameItem(GameItemType::Coin, data.TargetValue)), addiData);
}

void TavoAnalyticClient::ViewSpin(const SpinProgress& data, const AddiData& addiData) {
    auto info = engine::Json::Object()
                    .Set("ready_to_spin", data.IsFull())
                    .Set("current_count", data.CurrentValue)
                    .Set("target_count", data.TargetValue);
    TavoAnalytics::UiInteraction("open", "spin_wheel", "", "", info);
}

void TavoAnalyticClient::FillSpinProgress(const SpinProgress& data, int fromValue, const AddiData& addiData) {
    // The same crossing test as for the piggy bank: both the old value below the target and a full
    // state now are required.
    if (fromValue < data.TargetValue && data.IsFull()) TavoAnalytics::FeatureUnlocked("spin_wheel", "spin_wheel_ready");
}

void TavoAnalyticClient::ClaimSpinReward(bool isPremium, const SpinProgress& data, const GameItem& reward,
                                         const AddiData& addiData) {
    // Only the non-premium spin is reported here; a premium one returns without any event.
    if (!isPremium) Economy("spin_wheel_reward", {}, ToTavoProduct(reward), addiData);
}

void TavoAnalyticClient::ClaimDailyReward(const DailyRewardInfo& data, int rewardIndex, const GameItem& reward,
                                          const GameItem& cost, const AddiData& addiData) {
    // The reward index becomes part of the event name, so index 3 gives "claim_daily_reward_3" and
    // each index is a separate event in reports.
    if (!PaidByAdvert(cost))
        Economy(StringExtension::FormatArgs("claim_daily_reward_{0}", rewardIndex), ToTavoProduct(cost),
                ToTavoProduct(reward), addiData);
}

void TavoAnalyticClient::ClickEscapeRoomButton(const AddiData& addiData) {
    TavoAnalytics::UiInteraction("click", "escape_button", "", "", addiData);
}

void TavoAnalyticClient::PlayEscapeRoomLevel(const std::string& levelName, int chapterNumber, int levelNumber,
                                             const GameItem& itemCost, const AddiData& addiData) {
    if (PaidWithCoins(itemCost)) Economy("play_escape_room", ToTavoProduct(itemCost), {}, addiData);
}

void TavoAnalyticClient::ClaimCalendarReward(const std::string& calendarName, int fromCount, int toCount,
                                             const std::vector<GameItem>& rewards, const GameItem& cost,
                                             const AddiData& addiData) {
    // The calendar's name takes the place of the default location, so calendars sharing this event
    // name can still be separated.
    if (!PaidByAdvert(cost)) Economy("claim_event_calendar", {}, ToTavoProduct(rewards), addiData, calendarName);
}

void TavoAnalyticClient::CompleteLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData,
                                            std::optional<bool> isSuccess, const AddiData& addiData) {
    // An empty isSuccess counts as failure, so only an explicit true reports the coins.
    if (isSuccess.value_or(false))
        Economy("level_quest_complete", {}, ToTavoProduct(GameItem(GameItemType::Coin, questData.Reward)), addiData);
}

void TavoAnalyticClient::UIInteract(const std::string& uiName, const std::string& uiAction, const std::string& uiType,
                                    const std::string& uiLocation, const AddiData& addiData) {
    // The fields are set by name because the four values are all strings, and a swapped positional
    // argument would compile unnoticed.
    sdk::UiInteractionEventArgs args;
    args.UiAction = uiAction;
    args.UiName = uiName;
    args.UiLocation = uiLocation;
    args.UiType = uiType;
    TavoAnalytics::UiInteraction(args);
}

}  // namespace game
