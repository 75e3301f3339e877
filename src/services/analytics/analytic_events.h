/*
 * Holds one table of event signatures, split over three macros, from which forwarding functions
 * and client overrides are generated, so that both follow the same parameter types. A user passes
 * the name of its own macro as X, and the table calls that macro once per entry with the three
 * pieces. The manager's macro turns an entry into a function that loops over the clients, while
 * CASEBOOK_OVERRIDE_EVENT turns it into a declaration and drops the arguments. The parentheses
 * around the second and third piece keep their commas from splitting them into more macro
 * arguments.
 */
#pragma once
// The analytics event operations, declared once. Each entry is
//   X(Name, (parameters), (arguments))
// The manager forwards each one to every client and the base gives each an
// empty default. The list comes in three parts: the product events, which both
// product-analytics clients (ByteBrew, GameAnalytics) record; the attribution
// events (advert counts and revenue), which both attribution clients (Adjust,
// Firebase) record; each pair declares its part with `CASEBOOK_OVERRIDE_EVENT`.
// The rest (A/B cohorts, abandoned levels, screens) only some clients record.
// Adding an event means adding a line to the right part and overriding it in
// the clients that record it.
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/analytic_types.h"

// clang-format off
#define CASEBOOK_PRODUCT_EVENTS(X) \
    X(LevelStart, (GameplayMode mode, const std::string& levelName, int attemptNum, const AddiData& addiData = {}), (mode, levelName, attemptNum, addiData)) \
    X(LevelStep, (GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score, const AddiData& addiData = {}), (mode, levelName, attemptNum, score, addiData)) \
    X(LevelComplete, (GameplayMode mode, const std::string& levelName, int attemptNum, const std::vector<GameItem>& rewards, std::optional<int> score, const AddiData& addiData = {}), (mode, levelName, attemptNum, rewards, score, addiData)) \
    X(LevelFail, (GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score, const AddiData& addiData = {}), (mode, levelName, attemptNum, score, addiData)) \
    X(DoubleLevelReward, (GameplayMode mode, const std::string& levelName, int attemptNum, const AddiData& addiData = {}), (mode, levelName, attemptNum, addiData)) \
    X(UseBooster, (GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& booster, const AddiData& addiData = {}), (mode, levelName, attemptNum, booster, addiData)) \
    X(BuyBooster, (GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& booster, const GameItem& buyCost, const AddiData& addiData = {}), (mode, levelName, attemptNum, booster, buyCost, addiData)) \
    X(UseRevive, (GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost, const AddiData& addiData = {}), (mode, levelName, attemptNum, cost, addiData)) \
    X(ShowWitness, (GameplayMode mode, const std::string& levelName, int attemptNum, const AddiData& addiData = {}), (mode, levelName, attemptNum, addiData)) \
    X(UseWitness, (GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& itemCost, const AddiData& addiData = {}), (mode, levelName, attemptNum, itemCost, addiData)) \
    X(LevelWrongAnswer, (GameplayMode mode, const std::string& levelName, const std::vector<std::string>& slotIds, const AddiData& addiData = {}), (mode, levelName, slotIds, addiData)) \
    X(OpenSlotCorrectReward, (GameplayMode mode, const std::string& levelName, const GameItem& reward, bool isCorrect, const AddiData& addiData = {}), (mode, levelName, reward, isCorrect, addiData)) \
    X(AddTimerStart, (GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost, const AddiData& addiData = {}), (mode, levelName, attemptNum, cost, addiData)) \
    X(AddTimerEnd, (GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost, const AddiData& addiData = {}), (mode, levelName, attemptNum, cost, addiData)) \
    X(StartTown, (const std::string& townId, int townNumber, const AddiData& addiData = {}), (townId, townNumber, addiData)) \
    X(ProgressTown, (const std::string& townId, int townNumber, int builtCount, std::optional<bool> isTutorial, const AddiData& addiData = {}), (townId, townNumber, builtCount, isTutorial, addiData)) \
    X(CompleteTown, (const std::string& townId, int townNumber, int builtCount, const AddiData& addiData = {}), (townId, townNumber, builtCount, addiData)) \
    X(AddTownPerson, (const std::string& townId, int townNumber, int personNumber, const std::vector<GameItem>& itemsCost, const AddiData& addiData = {}), (townId, townNumber, personNumber, itemsCost, addiData)) \
    X(PickBuildingModel, (const std::string& townId, int townNumber, const std::string& buildingId, const BuildingModel* model, const GameItem& itemCost, const AddiData& addiData = {}), (townId, townNumber, buildingId, model, itemCost, addiData)) \
    X(ProgressTownTutorial, (int stepNumber, const AddiData& addiData = {}), (stepNumber, addiData)) \
    X(PayRetryStory, (const GameItem& costItem, const AddiData& addiData = {}), (costItem, addiData)) \
    X(PayReplayStory, (const GameItem& costItem, const AddiData& addiData = {}), (costItem, addiData)) \
    X(EnterStoryMenu, (const AddiData& addiData = {}), (addiData)) \
    X(UnlockLevelStories, (const std::vector<int>& storyNums, const AddiData& addiData = {}), (storyNums, addiData)) \
    X(TrackCompleteStoryCount, (int count, const AddiData& addiData = {}), (count, addiData)) \
    X(PayRetryDailyChallenge, (const GameItem& costItem, const AddiData& addiData = {}), (costItem, addiData)) \
    X(PayPlayPrevDailyChallenge, (const GameItem& costItem, const AddiData& addiData = {}), (costItem, addiData)) \
    X(ClaimDailyChallengeChest, (const DateTime& date, int chestIndex, const std::vector<GameItem>& rewards, const AddiData& addiData = {}), (date, chestIndex, rewards, addiData)) \
    X(TrackCompleteDailyChallengeCount, (int count, const AddiData& addiData = {}), (count, addiData)) \
    X(RefillEnergy, (int refillFrom, int refillTo, const GameItem& itemCost, const AddiData& addiData = {}), (refillFrom, refillTo, itemCost, addiData)) \
    X(UseEnergy, (GameplayMode mode, const std::string& levelNum, int attemptNum, int toValue, const AddiData& addiData = {}), (mode, levelNum, attemptNum, toValue, addiData)) \
    X(QuitWithDepletedEnergy, (const AddiData& addiData = {}), (addiData)) \
    X(StartPiggyBank, (const PiggyBankProgress& data, const AddiData& addiData = {}), (data, addiData)) \
    X(ViewPiggyBankPage, (const PiggyBankProgress& data, const AddiData& addiData = {}), (data, addiData)) \
    X(FillPiggyBank, (const PiggyBankProgress& data, int fromValue, const AddiData& addiData = {}), (data, fromValue, addiData)) \
    X(ClaimPiggyBank, (const PiggyBankProgress& data, const AddiData& addiData = {}), (data, addiData)) \
    X(NewSpin, (const SpinProgress& data, const AddiData& addiData = {}), (data, addiData)) \
    X(FillSpinProgress, (const SpinProgress& data, int fromValue, const AddiData& addiData = {}), (data, fromValue, addiData)) \
    X(ClaimSpinReward, (bool isPremium, const SpinProgress& data, const GameItem& reward, const AddiData& addiData = {}), (isPremium, data, reward, addiData)) \
    X(ClaimDailyReward, (const DailyRewardInfo& data, int rewardIndex, const GameItem& reward, const GameItem& cost, const AddiData& addiData = {}), (data, rewardIndex, reward, cost, addiData)) \
    X(ClickEscapeRoomButton, (const AddiData& addiData = {}), (addiData)) \
    X(PlayEscapeRoomLevel, (const std::string& levelName, int chapterNumber, int levelNumber, const GameItem& itemCost, const AddiData& addiData = {}), (levelName, chapterNumber, levelNumber, itemCost, addiData)) \
    X(OpenEventCalendar, (const std::string& calendarName, const AddiData& addiData = {}), (calendarName, addiData)) \
    X(ClaimCalendarReward, (const std::string& calendarName, int fromCount, int toCount, const std::vector<GameItem>& rewards, const GameItem& cost, const AddiData& addiData = {}), (calendarName, fromCount, toCount, rewards, cost, addiData)) \
    X(StartLevelQuest, (GameplayMode gpMode, const LevelQuestInfo& questData, const AddiData& addiData = {}), (gpMode, questData, addiData)) \
    X(CompleteLevelQuest, (GameplayMode gpMode, const LevelQuestInfo& questData, std::optional<bool> isSuccess, const AddiData& addiData = {}), (gpMode, questData, isSuccess, addiData)) \
    X(AbortLevelQuest, (GameplayMode gpMode, const AddiData& addiData = {}), (gpMode, addiData)) \
    X(WatchInt, (const std::string& placement, const AddiData& addiData = {}), (placement, addiData)) \
    X(WatchRV, (const std::string& placement, const AddiData& addiData = {}), (placement, addiData)) \
    X(IAPInitialize, (const AddiData& addiData = {}), (addiData)) \
    X(IAPInitializeSuccess, (const AddiData& addiData = {}), (addiData)) \
    X(IAPInitializeFail, (const std::string& reason, const AddiData& addiData = {}), (reason, addiData)) \
    X(IAPPurchase, (const std::string& purchaseName, const std::string& productId, const std::string& itemCurrency, float itemPrice, const std::string& transactionId, const AddiData& addiData = {}), (purchaseName, productId, itemCurrency, itemPrice, transactionId, addiData)) \
    X(IAPFail, (const std::string& productId, const AddiData& addiData = {}), (productId, addiData))

// The backslashes join a list into one line before comments are removed, so a // comment between
// entries would swallow the entries after it, and an entry added at the end needs a backslash on
// the line before it. CASEBOOK_OVERRIDE_EVENT only declares these functions; their definitions are
// written by hand. After a new entry or a changed parameter type here, AdjustAnalyticClient
// therefore needs a matching definition before the program builds. Its LevelComplete belongs to
// the product part, which is why that class declares it separately.
#define CASEBOOK_ATTRIBUTION_EVENTS(X) \
    X(TrackIntWatchCount, (int watchCount, const AddiData& addiData = {}), (watchCount, addiData)) \
    X(TrackRVWatchCount, (int watchCount, const AddiData& addiData = {}), (watchCount, addiData)) \
    X(TrackMAXAdRevenue, (const sdk::AdInfo& adInfo, const AddiData& addiData = {}), (adInfo, addiData))

// Passing this list to CASEBOOK_OVERRIDE_EVENT would declare all five functions, so a client that
// wants one of them can declare just that one by hand; override then makes the compiler reject
// parameter types that differ from the base's. Default arguments follow the static type of the
// object: an override written without "= {}" needs its payload spelled out when called through
// that class, while the manager passes every argument explicitly and does not depend on client
// defaults. The optional score separates no score, std::nullopt, from a score of 0.
#define CASEBOOK_OTHER_EVENTS(X) \
    X(TrackABTest, (const std::string& experimentName, const std::string& experimentCohort, const AddiData& addiData = {}), (experimentName, experimentCohort, addiData)) \
    X(LevelAbandoned, (GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score, const AddiData& addiData = {}), (mode, levelName, attemptNum, score, addiData)) \
    X(ViewSpin, (const SpinProgress& data, const AddiData& addiData = {}), (data, addiData)) \
    X(ReceiveRVReward, (const std::string& placement, const std::vector<GameItem>& rewards, const AddiData& addiData = {}), (placement, rewards, addiData)) \
    X(UIInteract, (const std::string& uiName, const std::string& uiAction, const std::string& uiType, const std::string& uiLocation, const AddiData& addiData = {}), (uiName, uiAction, uiType, uiLocation, addiData))

// An event belongs in exactly one part, because the manager defines a function per entry and the
// same signature twice would not compile. No separator is needed between the parts, since X yields
// a complete function or declaration each time. The third piece of an entry must repeat the
// parameter names in order, as the forwarded call is positional: UnlockLevelStories becomes
// client->UnlockLevelStories (storyNums, addiData). Swapping townNumber and builtCount in the
// arguments of CompleteTown would still compile, both being int, and clients would receive the two
// values exchanged.
#define CASEBOOK_ANALYTIC_EVENTS(X) CASEBOOK_PRODUCT_EVENTS(X) CASEBOOK_ATTRIBUTION_EVENTS(X) CASEBOOK_OTHER_EVENTS(X)
// clang-format on

// Declares one event as an override in a client class.
#define CASEBOOK_OVERRIDE_EVENT(name, params, args) void name params override;
