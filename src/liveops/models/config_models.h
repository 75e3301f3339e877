/*
 * Describes the remote configuration as C++ classes, each generated from one macro field list that
 * is handed to SDK_MODEL_NAMED with the class, its registered name and its base. In a list, F
 * takes a value type, while R and RS take another model's type. RegisterTypes in data_editor.cpp
 * adds the classes to the back end, and DataEditor::Get and List hand out the loaded records. For
 * a class based on ConditionalTemplate, Get returns the applicable record of highest priority; for
 * one based on BaseModel it returns the first. The list macros stay defined after use, so each
 * needs a name of its own.
 */
#pragma once
// The game's tuning models of the remote configuration. Each field is
// declared once, with its key, in its model's field list; the hub copies them
// into the feature managers when the configuration is ready.
#include "sdk/base_models.h"

namespace game {

/// Enumerations of the configuration schema. Their numbers equal those of the
/// game's own enumerations of the same names, so values are copied as numbers.
namespace Schema {
// The jump from 2 to 100 is part of the data: values cross over as plain numbers, so closing the
// gap or reordering entries would change the meaning of records already written.
enum class AmountFormat : int {
    DEFAULT = 0,
    K_M_B_T = 1,
    HOURS_DAYS = 2,
    CURRENT_MONTH = 100,
    CURRENT_MONTH_SHORT = 101
};
// No entry is 0, so a zeroed value matches neither name and a switch over it needs a default.
enum class DailyRewardType : int { AllDaily = 10, Hexa = 20 };
// Here zero does have a name, so a zeroed value reads as ALWAYS.
enum class FrequencyType : int { ALWAYS = 0, IMPRESSIONS_COUNT = 1, INTERVAL_SECONDS = 2 };
// The numbers do not rank the modes: HardOnly (100) is above All (50) though it names the narrower
// case. Compare for equality, not with less or greater.
enum class GameplayTimerMode : int { None = 0, All = 50, HardOnly = 100 };
// As with DailyRewardType, 0 is not an entry.
enum class WitnessViewType : int { UI = 100, Card = 200 };
}  // namespace Schema

namespace Models {

/// The remote record behind every pay option of the game.
class CoinRVPayOption : public sdk::backend::BaseModel {
// clang-format off
#define GAME_PAY_OPTION_FIELDS(F, R, RS) \
    F(bool, IsCoinActive)                \
    F(int, CoinRewardQty)                \
    F(int, CoinCost)                     \
    F(bool, IsRVActive)                  \
    F(int, RVRewardQty)
    // clang-format on
    SDK_MODEL_NAMED(CoinRVPayOption, "CoinRVPayOption", sdk::backend::BaseModel, GAME_PAY_OPTION_FIELDS)
};

/// A dated calendar entry; dates are "dd/MM/yyyy HH:mm:ss".
class EventCalendar : public sdk::backend::BaseModel {
// clang-format off
#define GAME_EVENT_CALENDAR_FIELDS(F, R, RS) \
    F(std::string, Name)                     \
    F(bool, IsEnabled)                       \
    F(std::string, StartDateTimeStr)         \
    F(std::string, EndDateTimeStr)
    // clang-format on
    SDK_MODEL_NAMED(EventCalendar, "EventCalendar", sdk::backend::BaseModel, GAME_EVENT_CALENDAR_FIELDS)
};

// Has the same four fields as EventCalendar but no common base beyond BaseModel, so
// List<EventCalendar>() does not return passes. Start and end are held as text here too, and
// turning them into times is left to the reader of the model.
class BattlePass : public sdk::backend::BaseModel {
// clang-format off
#define GAME_BATTLE_PASS_FIELDS(F, R, RS) \
    F(std::string, StartDateTimeStr)      \
    F(std::string, EndDateTimeStr)        \
    F(std::string, Name)                  \
    F(bool, IsEnabled)
    // clang-format on
    SDK_MODEL_NAMED(BattlePass, "BattlePass", sdk::backend::BaseModel, GAME_BATTLE_PASS_FIELDS)
};

}  // namespace Models

namespace Config {

using Models::CoinRVPayOption;

// As a conditional template it can exist in several records. If two that apply have priorities 1
// and 5, Get returns the one with 5; between equal priorities the earlier in load order stays,
// because the test there is strictly greater.
class Game : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_GAME_FIELDS(F, R, RS) \
    F(bool, IsIntAdAfterEnd)              \
    F(bool, IsUseTallCard)                \
    F(bool, IsNoAdsOfferBeforeInt)        \
    F(bool, IsWinWhenCriminalsFound)      \
    F(int, LevelLife)
    // clang-format on
    SDK_MODEL_NAMED(Game, "Config.Game", sdk::backend::ConditionalTemplate, GAME_CONFIG_GAME_FIELDS)
};

// The four pay options are separate references, so the hard revive can be priced apart from the
// ordinary one. LevelDurations and both level orders are plain strings whose format is not checked
// here, unlike Hammer, which arrives as a list of integers.
class MainLevel : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_MAIN_LEVEL_FIELDS(F, R, RS) \
    R(CoinRVPayOption, ReviveHardPayOption)     \
    R(CoinRVPayOption, TimerStartPayOption)     \
    R(CoinRVPayOption, TimerEndPayOption)       \
    R(CoinRVPayOption, RevivePayOption)         \
    F(int, ReturnMenuLevel)                     \
    F(Schema::GameplayTimerMode, TimerMode)     \
    F(std::string, LevelDurations)              \
    F(bool, IsOpenMoreOnRetry)                  \
    F(bool, IsDoubleWinActive)                  \
    F(int, CoinHard)                            \
    F(int, CoinNonHard)                         \
    F(std::vector<int>, Hammer)                 \
    F(std::string, FTUELevelOrder)              \
    F(std::string, NonFTUELevelOrder)           \
    F(int, DoubleWinMinLevel)
    // clang-format on
    SDK_MODEL_NAMED(MainLevel, "Config.MainLevel", sdk::backend::ConditionalTemplate, GAME_CONFIG_MAIN_LEVEL_FIELDS)
};

// Based on BaseModel, unlike its neighbours in this namespace, so it has no condition or priority
// to choose by: Get<Booster>() returns the first record loaded, and a second one would be seen
// only through List.
class Booster : public sdk::backend::BaseModel {
// clang-format off
#define GAME_CONFIG_BOOSTER_FIELDS(F, R, RS) \
    R(CoinRVPayOption, TimeFreezePayOption)  \
    R(CoinRVPayOption, HintPayOption)        \
    F(int, HintUnlockLevel)                  \
    F(float, TimeFreezeDuration)             \
    F(int, TimeFreezeUnlockLevel)
    // clang-format on
    SDK_MODEL_NAMED(Booster, "Config.Booster", sdk::backend::BaseModel, GAME_CONFIG_BOOSTER_FIELDS)
};

// ViewType has no entry for 0, so code that reads it should allow for a number outside the
// enumeration.
class Witness : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_WITNESS_FIELDS(F, R, RS) \
    R(CoinRVPayOption, AskPayOption)         \
    F(int, MinLevel)                         \
    F(int, CapPerLevel)                      \
    F(bool, ActiveFlag)                      \
    F(Schema::WitnessViewType, ViewType)
    // clang-format on
    SDK_MODEL_NAMED(Witness, "Config.Witness", sdk::backend::ConditionalTemplate, GAME_CONFIG_WITNESS_FIELDS)
};

// DurationPerTarget is a float while the reward and the interval are whole numbers; copying it
// into an int would cut 2.5 down to 2.
class LevelQuest : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_LEVEL_QUEST_FIELDS(F, R, RS) \
    F(bool, IsEnabled)                           \
    F(int, CardInterval)                         \
    F(float, DurationPerTarget)                  \
    F(int, RewardPerTarget)                      \
    F(int, MinMainLevelNumber)
    // clang-format on
    SDK_MODEL_NAMED(LevelQuest, "Config.LevelQuest", sdk::backend::ConditionalTemplate, GAME_CONFIG_LEVEL_QUEST_FIELDS)
};

// RevivePayOption also appears in MainLevel and DailyChallenge, but each class has its own
// reference, so changing which record one points to leaves the others alone.
class Story : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_STORY_FIELDS(F, R, RS) \
    R(CoinRVPayOption, RetryPayOption)     \
    R(CoinRVPayOption, ReplayPayOption)    \
    R(CoinRVPayOption, RevivePayOption)    \
    F(bool, IsNoAdsOfferEligible)          \
    F(int, WinCoin)
    // clang-format on
    SDK_MODEL_NAMED(Story, "Config.Story", sdk::backend::ConditionalTemplate, GAME_CONFIG_STORY_FIELDS)
};

// Milestone may hold any number of entries, whereas Economy::DailyChallenge has exactly three
// milestone reward fields. A fourth milestone would therefore have no reward field to go with it
// until that class gains one.
class DailyChallenge : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_DAILY_CHALLENGE_FIELDS(F, R, RS) \
    R(CoinRVPayOption, RevivePayOption)              \
    R(CoinRVPayOption, RetryPayOption)               \
    F(std::string, LevelOrder)                       \
    F(int, WinCoin)                                  \
    F(bool, IsUsingStars)                            \
    F(Schema::GameplayTimerMode, TimerMode)          \
    F(std::vector<int>, Milestone)                   \
    F(std::string, LevelDurations)                   \
    F(std::vector<std::string>, StarsReq)            \
    F(bool, IsNoAdsOfferEligible)
    // clang-format on
    SDK_MODEL_NAMED(DailyChallenge, "Config.DailyChallenge", sdk::backend::ConditionalTemplate,
                    GAME_CONFIG_DAILY_CHALLENGE_FIELDS)
};

// EscapeEventRef points to the SDK's own GameEvent rather than to a model declared here, so
// RegisterTypes has no line for its type.
class EscapeRoom : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_ESCAPE_ROOM_FIELDS(F, R, RS) \
    R(CoinRVPayOption, PlayPayOption)            \
    R(sdk::backend::GameEvent, EscapeEventRef)   \
    F(bool, IsFeatureActive)                     \
    F(int, UnlockLevelNumber)                    \
    F(int, WinCoin)
    // clang-format on
    SDK_MODEL_NAMED(EscapeRoom, "Config.EscapeRoom", sdk::backend::ConditionalTemplate, GAME_CONFIG_ESCAPE_ROOM_FIELDS)
};

// HammerCosts is a list of variable length, possibly empty, so check its size before indexing.
class Town : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_TOWN_FIELDS(F, R, RS) \
    R(CoinRVPayOption, BuildingPayOption) \
    R(CoinRVPayOption, PersonPayOption)   \
    F(bool, IsAutoFill)                   \
    F(bool, IsBuildUseStep)               \
    F(bool, IsTutorialGuideEnabled)       \
    F(int, UnlockLevel)                   \
    F(std::vector<int>, HammerCosts)
    // clang-format on
    SDK_MODEL_NAMED(Town, "Config.Town", sdk::backend::ConditionalTemplate, GAME_CONFIG_TOWN_FIELDS)
};

// The on/off field is IsActive here, IsFeatureActive in PiggyBank, Spin, DailyReward and
// EscapeRoom, IsEnabled in LevelQuest and Combo, and ActiveFlag in Witness. Field names go with
// the configuration keys, so making them uniform in code alone would break the match with the
// data.
class Energy : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_ENERGY_FIELDS(F, R, RS) \
    R(CoinRVPayOption, RefillPayOption)     \
    F(bool, IsActive)                       \
    F(int, RefillInterval)
    // clang-format on
    SDK_MODEL_NAMED(Energy, "Config.Energy", sdk::backend::ConditionalTemplate, GAME_CONFIG_ENERGY_FIELDS)
};

// BreakProductId is a string and not an R reference, so whoever uses it has to look the product up
// and handle an id that is not found.
class PiggyBank : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_PIGGY_BANK_FIELDS(F, R, RS) \
    F(int, TargetValue)                         \
    F(bool, IsFeatureActive)                    \
    F(int, WinReward)                           \
    F(std::string, BreakProductId)              \
    F(int, MinLevelReq)
    // clang-format on
    SDK_MODEL_NAMED(PiggyBank, "Config.PiggyBank", sdk::backend::ConditionalTemplate, GAME_CONFIG_PIGGY_BANK_FIELDS)
};

// Both reward fields are raw text to be parsed by their reader; only TargetValues comes as a typed
// list.
class Spin : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_SPIN_FIELDS(F, R, RS) \
    F(std::string, PremiumRewards)        \
    F(bool, IsFeatureActive)              \
    F(int, MinLevelReq)                   \
    F(std::string, SpinRewards)           \
    F(std::vector<int>, TargetValues)
    // clang-format on
    SDK_MODEL_NAMED(Spin, "Config.Spin", sdk::backend::ConditionalTemplate, GAME_CONFIG_SPIN_FIELDS)
};

// One field bears the same name as its enumeration. The Schema:: qualifier keeps the type
// reachable, since inside the class the bare name means the field.
class DailyReward : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_DAILY_REWARD_FIELDS(F, R, RS) \
    F(bool, IsFeatureActive)                      \
    F(int, MinLevelReq)                           \
    F(Schema::DailyRewardType, DailyRewardType)   \
    F(std::string, RewardJSON)
    // clang-format on
    SDK_MODEL_NAMED(DailyReward, "Config.DailyReward", sdk::backend::ConditionalTemplate,
                    GAME_CONFIG_DAILY_REWARD_FIELDS)
};

// Holds just the entry level. The league's other tuning types are registered separately, from the
// TS namespace, in data_editor.cpp.
class League : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_LEAGUE_FIELDS(F, R, RS) \
    F(int, MinLevelReq)
    // clang-format on
    SDK_MODEL_NAMED(League, "Config.League", sdk::backend::ConditionalTemplate, GAME_CONFIG_LEAGUE_FIELDS)
};

// The duration multiplier is a whole number of percent, so scale before dividing: 10 * 80 / 100
// gives 8, but 80 / 100 * 10 gives 0 in integer arithmetic. CoinReward and ComboDuration are
// independent lists, and nothing in the model makes their lengths equal, so check an index against
// each.
class Combo : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_COMBO_FIELDS(F, R, RS)            \
    F(int, HigherComboDurationMultiplierInPercentage) \
    F(int, HigherComboMinDuration)                    \
    F(int, UnlockLevel)                               \
    F(bool, IsEnabled)                                \
    F(bool, IsUsingTimer)                             \
    F(std::vector<int>, CoinReward)                   \
    F(std::vector<int>, ComboDuration)                \
    F(int, HigherComboCoinReward)
    // clang-format on
    SDK_MODEL_NAMED(Combo, "Config.Combo", sdk::backend::ConditionalTemplate, GAME_CONFIG_COMBO_FIELDS)
};

// Get<EventCalendarConfig>() yields one record, so the calendars in force are those of the winning
// template; lists from several matching templates are not merged.
class EventCalendarConfig : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_CALENDARS_FIELDS(F, R, RS) \
    RS(Models::EventCalendar, Calendars)
    // clang-format on
    SDK_MODEL_NAMED(EventCalendarConfig, "Config.EventCalendarConfig", sdk::backend::ConditionalTemplate,
                    GAME_CONFIG_CALENDARS_FIELDS)
};

// Works like EventCalendarConfig: the chosen template supplies the whole list of passes.
class BattlePassConfig : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_CONFIG_PASSES_FIELDS(F, R, RS) \
    RS(Models::BattlePass, BattlePasses)
    // clang-format on
    SDK_MODEL_NAMED(BattlePassConfig, "Config.BattlePassConfig", sdk::backend::ConditionalTemplate,
                    GAME_CONFIG_PASSES_FIELDS)
};

namespace Ads {
// The registered name repeats the nesting, "Config.Ads.", as a string of its own, so moving the
// class to another namespace does not change it.
class InterOpen : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_ADS_INTER_OPEN_FIELDS(F, R, RS) \
    F(float, MinPauseDuration)
    // clang-format on
    SDK_MODEL_NAMED(InterOpen, "Config.Ads.InterOpen", sdk::backend::ConditionalTemplate, GAME_ADS_INTER_OPEN_FIELDS)
};
// RVExtendsData is unparsed text, while the level and cooldown limits are ready to use as numbers.
class Interstitial : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_ADS_INTERSTITIAL_FIELDS(F, R, RS) \
    F(int, MinMainLevelNumber)                 \
    F(float, CooldownInterval)                 \
    F(std::string, RVExtendsData)
    // clang-format on
    SDK_MODEL_NAMED(Interstitial, "Config.Ads.Interstitial", sdk::backend::ConditionalTemplate,
                    GAME_ADS_INTERSTITIAL_FIELDS)
};
// CapConfig is a single string, so any structure inside it is for the reader to parse and
// validate.
class RV : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_ADS_RV_FIELDS(F, R, RS) \
    F(std::string, CapConfig)
    // clang-format on
    SDK_MODEL_NAMED(RV, "Config.Ads.RV", sdk::backend::ConditionalTemplate, GAME_ADS_RV_FIELDS)
};
}  // namespace Ads

}  // namespace Config

namespace Economy {
// Shares its class name with Config::DailyChallenge, and the registered names tell the two apart.
// The store item is a reference, while the rewards are values listed in the order 2, 3, 1, so pick
// a reward by field name and not by position.
class DailyChallenge : public sdk::backend::ConditionalTemplate {
// clang-format off
#define GAME_ECONOMY_DAILY_CHALLENGE_FIELDS(F, R, RS) \
    R(sdk::backend::StoreItem, PassStoreItem)         \
    F(sdk::backend::Reward, Milestone2Reward)         \
    F(sdk::backend::Reward, Milestone3Reward)         \
    F(sdk::backend::Reward, Milestone1Reward)
    // clang-format on
    SDK_MODEL_NAMED(DailyChallenge, "Economy.DailyChallenge", sdk::backend::ConditionalTemplate,
                    GAME_ECONOMY_DAILY_CHALLENGE_FIELDS)
};
}  // namespace Economy

}  // namespace game
