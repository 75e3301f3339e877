// The payloads of level-play analytics and the spent-items record, and the
// main mode's answers to the simple questions of the variants.
#include <fmt/format.h>

#include <cctype>

#include "board/level_card.h"
#include "board/level_template.h"
#include "board/slot_quest.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "play/gameplay_manager.h"
#include "services/analytics/analytic_manager.h"

namespace play {

using game::GameItemType;
using game::GameManager;

namespace {
// An underscore before every capital that follows a small letter, all small.
std::string LowerSnake(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Only a small letter before the capital earns the underscore: "DailyChallenge" becomes
        // "daily_challenge", while "ABTest" becomes "abtest" and "Level2Hard" becomes
        // "level2hard". The casts to unsigned char matter because the cctype functions have
        // undefined behaviour for a negative char.
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0 &&
            std::islower(static_cast<unsigned char>(name[i - 1])))
            out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}
}  // namespace

// ---- main mode's answers ---------------------------------------------------------------

std::string GameplayManager::GetLevelText() {
    return game::StringExtension::FormatArgs(game::L10NString("UI/general.level_number", "Level {0}").LocalizedValue(),
                                             _levelNumber);
}

// The same string is the mission_id, the tail of mission_name and the level name passed to the
// analytics calls, so a change here moves them all together.
std::string GameplayManager::GetAnalyticLevelName() { return std::to_string(_levelNumber); }

bool GameplayManager::CanGoToMenu() {
    GameManager* hub = Hub();
    // With no hub the answer is false, as it is in IsLevelIntAdEligible.
    return hub && hub->MainLevelManager().CanGoToMenu(_levelNumber);
}

bool GameplayManager::IsLevelIntAdEligible() {
    GameManager* hub = Hub();
    // The minimum level itself is eligible: with a minimum of 10, level 10 passes and level 9 does
    // not.
    return hub && _levelNumber >= hub->MainLevelManager().IntAdMinLevel();
}

std::string GameplayManager::GetBuyBoosterBannerOfferPlacement(GameItemType type) {
    // Every type other than TimeFreeze falls to the hint placement, so a new booster needs its own
    // case here.
    return type == GameItemType::TimeFreeze ? "level_buy_time_freeze" : "level_buy_hint";
}

// ---- spent items and payloads ------------------------------------------------------------

void GameplayManager::AddSpentItem(const game::GameItem& item) {
    auto it = _spentItems.find(item.ItemType);
    if (it == _spentItems.end())
        _spentItems.emplace(item.ItemType, game::GameItem(item.ItemType, item.IntValue));
    else
        it->second.AddIntValue(item.IntValue);
}

namespace {
// Looks the type up with find rather than operator[], so asking about an item that was not spent
// gives 0 and adds no entry to the map.
int Spent(const std::map<GameItemType, game::GameItem>& map, GameItemType type) {
    auto it = map.find(type);
    return it == map.end() ? 0 : it->second.IntValue;
}
}  // namespace

// Builds the "mission_data" block shared by MissionPayload and FullPayload. The second parameter
// is unnamed and ignored; both callers pass an empty value.
void GameplayManager::FillAddiMissionData(game::AddiData& data, const engine::Json&) {
    board::LevelCard* level = CurrentLevel();
    const std::string type = LowerSnake(game::AnalyticModeName(Mode()));
    engine::Json m = engine::Json::Object();
    m.Set("mission_type", type);
    // With a type of "main" and level 12 this gives "main_12", while mission_id below stays the
    // bare "12".
    m.Set("mission_name", type + "_" + GetAnalyticLevelName());
    m.Set("mission_id", GetAnalyticLevelName());
    m.Set("mission_attempt", _levelAttemptCount);
    // Difficulty starts as the mode's own name and is replaced only in main mode with a level
    // present, so the field is filled in the other modes too.
    std::string difficulty = type;
    if (Mode() == game::GameplayMode::Main && level)
        difficulty = LowerSnake(board::LevelDifficultyName(level->Difficulty));
    m.Set("difficulty", difficulty);
    int stars = 0;
    // A day of the daily challenge played for stars reports the stars it holds.
    if (GameManager* hub = Hub(); hub && Mode() == game::GameplayMode::DailyChallenge) {
        auto& daily = hub->DailyChallengeManager();
        // PlayDate can be empty, so it is tested before it is dereferenced; without a date, or
        // when the challenge is not played for stars, the count stays 0.
        if (daily.IsUsingStars() && daily.PlayDate())
            stars = daily.GetMonthProgress(*daily.PlayDate()).GetStarsCount(daily.PlayDate()->Day());
    }
    m.Set("stars_count", stars);
    m.Set("combo_max", Combo().IsFeatureEnabled() ? Combo().HighestComboCount : 0);
    data.Set("mission_data", m);
}

void GameplayManager::FillGameplayData(game::AddiData& data) {
    board::LevelCard* level = CurrentLevel();
    engine::Json g = engine::Json::Object();
    g.Set("target_score", level ? level->GetMaxProgressCount() : 0);
    g.Set("reached_score", level ? level->GetCurrProgressCount() : 0);
    g.Set("hearts_count", level ? level->Life() : 0);
    // Elapsed time is the game clock now less the start of the level. Integer division drops the
    // fraction, so 90,999 ms reports 90, and a clock that reads earlier than the start gives 0
    // instead of a negative time.
    const int64_t ms = game::DateTimeExtension::GetGameNow().Millis1970() - _startLevelDateTime.Millis1970();
    g.Set("time_in_level", static_cast<long long>(std::max<int64_t>(0, ms / 1000)));
    data.Set("gameplay_data", g);
}

void GameplayManager::FillAddiEconomyData(game::AddiData& data) {
    GameManager* hub = Hub();
    engine::Json e = engine::Json::Object();
    // The meta currency is the Hammer item. Both balances are read from the inventory at the
    // moment of the event, whereas coin_spent comes from the totals in _spentItems.
    e.Set("meta_currency_balance", hub ? hub->InventoryManager().GetItemQuantity(GameItemType::Hammer) : 0);
    e.Set("coin_balance", hub ? hub->InventoryManager().GetItemQuantity(GameItemType::Coin) : 0);
    e.Set("coin_spent", Spent(_spentItems, GameItemType::Coin));
    data.Set("economy_data", e);
}

void GameplayManager::FillItemsData(game::AddiData& data) {
    board::LevelCard* level = CurrentLevel();
    const int total = level ? static_cast<int>(level->GetCriminalSlots().size()) : 0;
    const int closed = level ? static_cast<int>(level->GetClosedCriminalSlots().size()) : 0;
    engine::Json i = engine::Json::Object();
    i.Set("total_items", total);
    // Collected items are the criminal slots no longer closed: with 5 in total and 2 closed, 3 are
    // reported.
    i.Set("collected_items", std::max(0, total - closed));
    data.Set("items_data", i);
}

void GameplayManager::FillBoostersData(game::AddiData& data) {
    engine::Json b = engine::Json::Object();
    // Both counts come from the AddSpentItem calls made when a hint opens a card or an armed
    // freeze starts, so they count uses and not purchases.
    b.Set("hints_used", Spent(_spentItems, GameItemType::Hint));
    b.Set("time_freeze_used", Spent(_spentItems, GameItemType::TimeFreeze));
    data.Set("boosters_data", b);
}

void GameplayManager::FillMonetizationData(game::AddiData& data) {
    engine::Json m = engine::Json::Object();
    m.Set("rv_watched", Spent(_spentItems, GameItemType::Ads));
    data.Set("monetization_data", m);
}

void GameplayManager::FillFailReasonData(game::AddiData& data) { data.Set("fail_reason", "life_depleted"); }

game::AddiData GameplayManager::MissionPayload() {
    game::AddiData data = engine::Json::Object();
    FillAddiMissionData(data, {});
    return data;
}

// Each filler writes under a top-level key of its own, so none overwrites another. A new filler
// must keep to that, or its block would replace an existing one.
game::AddiData GameplayManager::FullPayload(bool withFailReason) {
    game::AddiData data = engine::Json::Object();
    if (withFailReason) FillFailReasonData(data);
    FillAddiMissionData(data, {});
    FillGameplayData(data);
    FillAddiEconomyData(data);
    FillBoostersData(data);
    FillItemsData(data);
    FillMonetizationData(data);
    return data;
}

void GameplayManager::SendLevelStepAnalytic() {
    GameManager* hub = Hub();
    board::LevelCard* level = CurrentLevel();
    if (!hub || !level) return;
    hub->GetAnalyticManager().LevelStep(Mode(), GetAnalyticLevelName(), _levelAttemptCount, level->Life(),
                                        FullPayload(true));
}

void GameplayManager::OnLevelWitnessShownCountChanged(int count) {
    // A count of zero or less is not a showing, so it sends no event.
    if (count <= 0) return;
    if (GameManager* hub = Hub())
        hub->GetAnalyticManager().ShowWitness(Mode(), GetAnalyticLevelName(), _levelAttemptCount, MissionPayload());
}

void GameplayManager::OnSlotQuestStarted(board::BaseSlotQuest& quest) {
    GameManager* hub = Hub();
    if (!hub) return;
    // The quest is described by the same three fields that OnSlotQuestCompleted sends, so keep the
    // two in step if the start and end events are to match.
    game::LevelQuestInfo info;
    info.QuestType = std::string(board::LevelQuestTypeName(quest.QuestData().QuestType));
    info.Target = quest.QuestData().Target;
    info.Reward = quest.QuestData().Reward;
    hub->GetAnalyticManager().StartLevelQuest(Mode(), info, MissionPayload());
}

}  // namespace play
