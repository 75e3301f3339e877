/*
 * Holds compile-time constants only, with no functions and no state. Being inline, each is one
 * object shared by all the sources that include it. The texts are plain C strings, so == between
 * two of them compares addresses; compare contents through a string_view or strcmp. A constant's
 * name and its text do not always agree, and some texts occur in more than one group, so pick a
 * constant by its group and not by searching for its text. Texts holding {0} are templates to fill
 * in before use.
 */
#pragma once
// Names shared across the game: scenes, tags, advert and offer placements,
// configuration keys and analytics names. Their spellings reach stored data,
// the back end and dashboards, so they stay exactly as they are.
#include "engine/math.h"

namespace game::GameConstants {

// Portrait, 9 to 16. The height is repeated as a literal in DefCanvasHeightMult, now 1920 / 200 =
// 9.6, so a new height has to be entered in both.
inline constexpr engine::Vec2 DefCanvasSize{1080, 1920};
/// Half the canvas height in world units: world cards scale to the interface by it.
inline constexpr float DefCanvasHeightMult = 1920.f / 200.f;

// Tags of scene objects.
inline constexpr const char* TagSlot = "Slot";
inline constexpr const char* TagBuilding = "Building";
inline constexpr const char* TagTownLot = "TownLot";
// Also the beginning of "TownLot", as "Person" is of "PersonSlot", so tags must be compared whole;
// a prefix test would mix them up.
inline constexpr const char* TagTown = "Town";
inline constexpr const char* TagPerson = "Person";
inline constexpr const char* TagPersonSlot = "PersonSlot";
// A building model's name and not a tag, and the one text in this group written in lower case.
inline constexpr const char* BuildingModelDefault = "default";

// Rewarded-advert placements.
inline constexpr const char* RVAskWitness = "ask_witness";
inline constexpr const char* RVRevive = "revive";
inline constexpr const char* RVDoubleReward = "double_reward";
inline constexpr const char* RVPlayPrevDailyChallenge = "play_prev_daily_challenge";
// The text lacks the "play" that the constant's name has, while the previous placement keeps it,
// so a text cannot be derived from its constant.
inline constexpr const char* RVPlayRetryDailyChallenge = "retry_daily_challenge";
inline constexpr const char* RVPickTownPerson = "pick_town_person";
inline constexpr const char* RVPickTownBuilding = "pick_town_building";
inline constexpr const char* RVReplayStory = "replay_story";
inline constexpr const char* RVRetryStory = "retry_story";
// Separate from RVReplayStory, so the two kinds of replay can be told apart by placement.
inline constexpr const char* RVReplayXmasStory = "replay_xmas_story";
// The same text as the event ANLKeyBuyBooster. One names an advert placement and the other an
// analytics event, so changing one does not call for changing the other.
inline constexpr const char* RVBuyBooster = "buy_booster";
// Shares its text with the event ANLKeyRefillEnergy in the same way.
inline constexpr const char* RVRefillEnergy = "refill_energy";
// A template: with {0} replaced by 3 it reads "claim_daily_reward_3". Passed on unfilled, it would
// merge all the variants under one literal name.
inline constexpr const char* RVClaimDailyReward = "claim_daily_reward_{0}";
inline constexpr const char* RVReclaimIngot = "reclaim_ingot";
inline constexpr const char* RVSpinPremium = "spin_premium";
// The identifier has a capital I, unlike RVTimerEndOffer. Renaming it touches only source code,
// whereas the text is what leaves the program.
inline constexpr const char* RVTImerStartOffer = "timer_start_offer";
inline constexpr const char* RVTimerEndOffer = "timer_end_offer";
inline constexpr const char* RVPlayEscapeRoom = "play_escape_room";

// Interstitial, app-open and banner placements.
inline constexpr const char* IntBackToMenu = "back_to_menu";
inline constexpr const char* IntReviveDecline = "revive_decline";
inline constexpr const char* IntFailResult = "fail_result";
inline constexpr const char* IntWinResult = "win_result";
inline constexpr const char* AppOpenResume = "app_open_resume";
inline constexpr const char* BannerAdPlacement = "banner";

// Analytics kinds.
inline constexpr const char* ItemTypeBooster = "power_up";
inline constexpr const char* CurrencyTypeSoft = "soft";
// The same text as ANLValueMeta, but this one is a currency kind and that one a parameter value.
inline constexpr const char* CurrencyTypeMeta = "meta";

// Scenes.
inline constexpr const char* SceneNameMainMenu = "MainMenu";
inline constexpr const char* SceneNameGameplay = "GameplayScene";
inline constexpr const char* SceneNameTestClues = "TestCluesScene";

// Live-ops offer placements and the main shop.
inline constexpr const char* LOOfferAfterInterstitial = "after_interstitial";
inline constexpr const char* LOOfferBeforeInterstitial = "before_interstitial";
inline constexpr const char* ShopMainName = "main_shop";

// Configuration keys.
inline constexpr const char* ConfigDoubleWinActive = "double_win_active";
inline constexpr const char* ConfigDoubleWinMinLevel = "double_win_min_level";
inline constexpr const char* ConfigTownBuildUsingStep = "town_build_using_step";
// The key starts with "main_", which the constant's name does not show.
inline constexpr const char* ConfigOpenMoreOnRetry = "main_open_more_on_retry";
inline constexpr const char* ConfigWinFoundCriminals = "win_found_criminals";
// The experiment's name and cohort are separate keys, so a reader needs both to know which variant
// applies.
inline constexpr const char* ConfigExperimentName = "experiment_name";
inline constexpr const char* ConfigExperimentCohort = "experiment_cohort";

// Analytics event names.
inline constexpr const char* ANLKeyDoubleLevelReward = "double_level_reward";
inline constexpr const char* ANLKeyUseBooster = "use_booster";
// An event, not the placement RVBuyBooster, although the texts are equal.
inline constexpr const char* ANLKeyBuyBooster = "buy_booster";
inline constexpr const char* ANLKeyReviveShown = "revive_shown";
inline constexpr const char* ANLKeyUseRevive = "use_revive";
inline constexpr const char* ANLKeyIAPPurchase = "iap_purchase";
inline constexpr const char* ANLKeyIAPFail = "iap_fail";
inline constexpr const char* ANLKeyShowWitness = "show_witness";
inline constexpr const char* ANLKeyUseWitness = "use_witness";
inline constexpr const char* ANLKeySlotCorrectReward = "slot_correct_reward";
inline constexpr const char* ANLKeyEnterStory = "enter_story";
inline constexpr const char* ANLKeyUnlockStoryLevel = "unlock_story_level";
inline constexpr const char* ANLKeyStartTown = "start_town";
inline constexpr const char* ANLKeyProgressTown = "progress_town";
inline constexpr const char* ANLKeyCompleteTown = "complete_town";
inline constexpr const char* ANLKeyAddTownPerson = "add_town_person";
inline constexpr const char* ANLKeyPickBuildingModel = "pick_building_model";
inline constexpr const char* ANLKeyPayRetryStory = "pay_retry_story";
inline constexpr const char* ANLKeyPayReplayStory = "pay_replay_story";
// Spelled "track_completed_story" in full; the leading verb is part of the event's name and not an
// instruction to the caller.
inline constexpr const char* ANLKeyTrackCompletedStory = "track_completed_story";
inline constexpr const char* ANLKeyPayRetryDailyChallenge = "pay_retry_daily_challenge";
inline constexpr const char* ANLKeyPayPrevDailyChallenge = "pay_prev_daily_challenge";
inline constexpr const char* ANLKeyTrackCompletedDailyChallenge = "track_completed_daily_challenge";
inline constexpr const char* ANLKeyClaimDailyChallengeChest = "claim_daily_challenge_chest";
// The three templates here yield a different event name for each number: 10 gives
// "level_complete_10". Fill in {0} before sending.
inline constexpr const char* ANLLevelCompleteCounterFormat = "level_complete_{0}";
inline constexpr const char* ANLKeyWatchIntCounterFormat = "watch_interstitial_{0}";
inline constexpr const char* ANLKeyWatchRVCounterFormat = "watch_rewarded_{0}";
inline constexpr const char* ANLKeyRefillEnergy = "refill_energy";
inline constexpr const char* ANLKeyUseEnergy = "use_energy";
// The text drops the "after" of the constant's name.
inline constexpr const char* ANLKeyQuitAfterEnergyDepleted = "quit_energy_depleted";
// Recorded as "meta_tutorial", so a search for town events by their text misses this one.
inline constexpr const char* ANLKeyTownTutorial = "meta_tutorial";
inline constexpr const char* ANLKeyIAPInitialize = "iap_initialize";
inline constexpr const char* ANLKeyIAPInitializeSuccess = "iap_initialize_success";
inline constexpr const char* ANLKeyIAPInitializeFail = "iap_initialize_fail";
inline constexpr const char* ANLKeyWrongAnswer = "wrong_answer";
inline constexpr const char* ANLKeyPiggyBankStart = "piggy_bank_start";
inline constexpr const char* ANLKeyPiggyBankView = "piggy_bank_view";
inline constexpr const char* ANLKeyPiggyBankFull = "piggy_bank_full";
inline constexpr const char* ANLKeyPiggyBankClaim = "piggy_bank_claim";
inline constexpr const char* ANLKeySpinNew = "spin_new";
inline constexpr const char* ANLKeySpinFull = "spin_full";
inline constexpr const char* ANLKeySpinClaim = "spin_claim";
// A fixed name without a number, unlike the placement RVClaimDailyReward, whose text goes on with
// "_{0}".
inline constexpr const char* ANLKeyClaimDailyReward = "claim_daily_reward";
inline constexpr const char* ANLKeyOpenEventCalendar = "open_event_calendar";
inline constexpr const char* ANLKeyClaimEventCalendar = "claim_event_calendar";
inline constexpr const char* ANLKeyLevelQuestStart = "level_quest_start";
inline constexpr const char* ANLKeyLevelQuestComplete = "level_quest_complete";
inline constexpr const char* ANLKeyLevelQuestAbort = "level_quest_abort";
inline constexpr const char* ANLKeyAddTimerStart = "add_timer_start";
inline constexpr const char* ANLKeyAddTimerEnd = "add_timer_end";
inline constexpr const char* ANLKeyClickEscapeButton = "click_escape_button";
inline constexpr const char* ANLKeyPlayEscapeLevel = "play_escape_level";

// Analytics parameter names and values.
inline constexpr const char* ANLParamBoostersData = "boosters_data";
inline constexpr const char* ANLParamCoinBalance = "coin_balance";
inline constexpr const char* ANLParamCoinSpent = "coin_spent";
inline constexpr const char* ANLParamCollectedItems = "collected_items";
inline constexpr const char* ANLParamCount = "count";
// A key of its own, so that one event can carry two counts; using "count" twice would make them
// indistinguishable. ANLParamName2 does the same for names.
inline constexpr const char* ANLParamCount2 = "count2";
inline constexpr const char* ANLParamFlag = "flag";
inline constexpr const char* ANLParamCostType = "cost_type";
inline constexpr const char* ANLParamRewardType = "reward_type";
inline constexpr const char* ANLParamRewardQty = "reward_qty";
inline constexpr const char* ANLParamDifficulty = "difficulty";
inline constexpr const char* ANLParamEconomyData = "economy_data";
inline constexpr const char* ANLParamFailReason = "fail_reason";
inline constexpr const char* ANLParamGameplayData = "gameplay_data";
inline constexpr const char* ANLParamHeartsCount = "hearts_count";
inline constexpr const char* ANLParamHintsUsed = "hints_used";
inline constexpr const char* ANLParamTimeFreezeUsed = "time_freeze_used";
inline constexpr const char* ANLParamItemsData = "items_data";
inline constexpr const char* ANLParamLevelMode = "level_mode";
inline constexpr const char* ANLParamChapterNumber = "chapter_number";
inline constexpr const char* ANLParamLevelNumber = "level_number";
inline constexpr const char* ANLParamMetaCurrencyBalance = "meta_currency_balance";
inline constexpr const char* ANLParamMissionAttempt = "mission_attempt";
inline constexpr const char* ANLParamMissionData = "mission_data";
// The mission's id, name and type are three keys, so a renamed mission can still be followed by
// its id.
inline constexpr const char* ANLParamMissionId = "mission_id";
inline constexpr const char* ANLParamMissionName = "mission_name";
inline constexpr const char* ANLParamMissionType = "mission_type";
inline constexpr const char* ANLParamMonetizationData = "monetization_data";
inline constexpr const char* ANLParamName = "name";
inline constexpr const char* ANLParamName2 = "name2";
inline constexpr const char* ANLParamProductId = "product_id";
inline constexpr const char* ANLParamProgress = "progress";
inline constexpr const char* ANLParamReachedScore = "reached_score";
inline constexpr const char* ANLParamRVWatched = "rv_watched";
inline constexpr const char* ANLParamTargetScore = "target_score";
inline constexpr const char* ANLParamTimeInLevel = "time_in_level";
inline constexpr const char* ANLParamTotalItems = "total_items";
inline constexpr const char* ANLParamType = "type";
inline constexpr const char* ANLParamStarsCount = "stars_count";
inline constexpr const char* ANLParamComboMax = "combo_max";
// From here on these are parameter values, not keys; used as a key, one would compile just as
// well, since both are plain strings.
inline constexpr const char* ANLValueMeta = "meta";
inline constexpr const char* ANLValueLifeDepleted = "life_depleted";

// Banner-offer placements.
inline constexpr const char* BannerOfferSelectBuilding = "select_building";
inline constexpr const char* BannerOfferUpgradeBuilding = "upgrade_building";
inline constexpr const char* BannerOfferLevelBuyHint = "level_buy_hint";
inline constexpr const char* BannerOfferLevelBuyTimeFreeze = "level_buy_time_freeze";
inline constexpr const char* BannerOfferDCBuyHint = "dc_buy_hint";
inline constexpr const char* BannerOfferDCBuyTimeFreeze = "dc_buy_time_freeze";
inline constexpr const char* BannerOfferStoryBuyHint = "story_buy_hint";
inline constexpr const char* BannerOfferStoryBuyTimeFreeze = "story_buy_time_freeze";
// The constants say Scout but the texts say "escape", here and in BannerOfferScoutFail.
inline constexpr const char* BannerOfferScoutBuyHint = "escape_buy_hint";
inline constexpr const char* BannerOfferLevelFail = "level_fail";
inline constexpr const char* BannerOfferDCFail = "dc_fail";
inline constexpr const char* BannerOfferScoutFail = "escape_fail";
inline constexpr const char* BannerOfferStoryFail = "story_fail";

}  // namespace game::GameConstants
