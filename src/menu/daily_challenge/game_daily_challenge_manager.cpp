/*
 * Applies the daily challenge's rules: which day can be played and at what price, which level a
 * date leads to, what a win pays and which months hold a pass. Tuning data fills the reward and
 * threshold tables, and Initialize turns the order texts present at that moment into level orders.
 * Progress is changed through references from GetMonthProgress and then written with Save.
 * Analytics and the back end are optional links, tested before use, so the rules also work without
 * them.
 */
#include "menu/daily_challenge/game_daily_challenge_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item_list.h"
#include "services/analytics/analytic_manager.h"
#include "services/balancy_manager.h"
#include "services/cloud/cloud_save_utility.h"

namespace game {

namespace DTE = DateTimeExtension;

namespace {

// Succeeds when the whole text is one number, so "12a", " 5" and an empty text fail. On "12a" the
// output already holds 12, so callers have to test the result before using it.
bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<GameItemGen> ReadItemGens(const engine::Json& array) {
    std::vector<GameItem> items;
    GameItemExtension::FromJSONArray(items, array);
    return GameItemExtension::ToNewGameItemGens(items);
}

}  // namespace

// Without the metadata file it returns false before changing anything. An order or duration text
// that cannot be read leaves the one set earlier in place.
bool GameDailyChallengeManager::LoadEditorData() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "daily_challenge", j)) return false;
    std::vector<std::string> levels;
    j["levels"].ForEach([&](const std::string&, const engine::Json& v) { levels.push_back(v.AsString()); });
    SetLevelPrefabs(std::move(levels));
    std::string order;
    if (engine::assets::ReadText("orders", j["local_order"].AsString("daily_cycle"), order))
        SetLocalLevelOrderText(std::move(order));
    std::string durations;
    if (engine::assets::ReadText("orders", j["durations"].AsString("daily_durations"), durations))
        DurationManager.SetFileText(std::move(durations));
    // The current value is passed as the default, so a missing key keeps the number already in
    // use.
    _unlockLevelNumber = j["unlock_level"].AsInt(_unlockLevelNumber);
    _prevMonthAvailableCount = j["prev_month_available"].AsInt(_prevMonthAvailableCount);
    _coinRewardPerStars = j["coin_per_star"].AsInt(_coinRewardPerStars);
    _winRewardGens = ReadItemGens(j["win_reward"]);
    for (int i = 0; i < ChestCount; ++i) _chestRewardGens[i] = ReadItemGens(j["chest_rewards"][i]);
    _chestMilestone.clear();
    j["chest_milestones"].ForEach(
        [&](const std::string&, const engine::Json& v) { _chestMilestone.push_back(v.AsInt()); });
    auto option = [](const engine::Json& o, CoinRVPayOption& pay) {
        // An option that is absent or not an object leaves the existing pay option alone, instead
        // of replacing it with one that has everything switched off.
        if (!o.IsObject()) return;
        pay = CoinRVPayOption(o["IsCoinActive"].AsBool(), o["CoinRewardQty"].AsInt(), o["CoinCost"].AsInt(),
                              o["IsRVActive"].AsBool(), o["RVRewardQty"].AsInt());
    };
    option(j["revive_pay_option"], RevivePayOption);
    option(j["retry_pay_option"], RetryPayOption);
    return true;
}

// The purchase date starts as now, so a single pass bought before another date is chosen goes to
// the current month. An empty order text is not parsed, which leaves that level order as it was.
void GameDailyChallengeManager::Initialize() {
    _buyPassCalDate = DTE::GetGameNow();
    if (!_remoteOrderText.empty()) RemoteLevelOrder.SetLevelOrder(_remoteOrderText);
    if (!_localOrderText.empty()) _localLevelOrder.SetLevelOrder(_localOrderText);
}

DailyChallengePersonalData& GameDailyChallengeManager::GetPersonalData() {
    return PersonalDataManager::Instance().GetPersonalData<DailyChallengePersonalData>();
}

void GameDailyChallengeManager::Save() {
    PersonalDataManager::Instance().SavePersonalData<DailyChallengePersonalData>();
}

// Asking for an unknown month appends it, so even a plain query can add an empty month to the
// record. It reaches the file with the next Save.
DailyChallengeMonthProgress& GameDailyChallengeManager::GetMonthProgress(const DateTime& date) {
    return GetPersonalData().SafeGetProgress(date);
}

// ---- remote tuning ------------------------------------------------------------

void GameDailyChallengeManager::SetWinLevelRewardCoin(int value) {
    // One tuned value drives both ways of paying: with 20, the coin part of a plain win becomes
    // 20, and three newly claimed stars pay 60. Other item types in the reward stay as they are.
    for (auto& gen : _winRewardGens)
        if (gen.ItemType == GameItemType::Coin) gen.IntValueGen.SetValues(value);
    _coinRewardPerStars = value;
}

void GameDailyChallengeManager::SetChestRewardGens(int index, const std::vector<GameItem>& items) {
    // An index outside the chests is ignored, just as GetChestReward answers it with an empty
    // list.
    if (index < 0 || index >= ChestCount) return;
    _chestRewardGens[index] = GameItemExtension::ToNewGameItemGens(items);
}

void GameDailyChallengeManager::SetStarsRequirements(const std::vector<std::string>& pairs) {
    // Each push replaces the table: the tuning arrives again on every configuration update.
    StarsRequirement.Clear();
    for (auto& text : pairs) {
        // Splits at the first dash: "50-3" means three stars from 50 percent of the time left. The
        // pairs must come with the highest percent first, because GetWinLevelStarAmount takes the
        // first one that fits.
        auto dash = text.find('-');
        int percent = 0, stars = 0;
        if (dash == std::string::npos || !ParseInt(std::string_view(text).substr(0, dash), percent) ||
            !ParseInt(std::string_view(text).substr(dash + 1), stars)) {
            engine::log::Error(
                fmt::format("Daily challenge: stars requirement '{}' is not percent-stars; skipped", text));
            continue;
        }
        StarsRequirement.Set(percent, stars);
    }
}

// ---- the hub ------------------------------------------------------------------

void GameDailyChallengeManager::SetChestMilestone(std::vector<int> milestones) {
    // A shorter list would leave a chest without a threshold, so it is refused whole; a longer one
    // is accepted as it is.
    if (milestones.size() < static_cast<size_t>(ChestCount)) {
        engine::log::Warning(fmt::format("Daily challenge: {} chest thresholds for {} chests; the old ones stay",
                                         milestones.size(), ChestCount));
        return;
    }
    _chestMilestone = std::move(milestones);
}

void GameDailyChallengeManager::ProcessGameItems(const std::vector<GameItem>& items) {
    // This item unlocks the back end's current month, or the game clock's month when there is no
    // back end link.
    if (GameItemExtension::GetGameItem(items, GameItemType::DailyChallengePassPack))
        SetPass(_links.Balancy ? _links.Balancy->GetAdminTime() : DTE::GetGameNow(), true);
    // This item unlocks the month of the stored purchase date, so that date has to be set before
    // the purchase is processed.
    if (GameItemExtension::GetGameItem(items, GameItemType::DailyChallengePassSingle)) SetPass(_buyPassCalDate, true);
}

// Reads month and year from one number: "324" or "0324" gives month 3 and year 24, so March 2024.
// Texts that are not whole non-negative numbers are skipped silently, and a month outside 1 to 12
// is logged.
void GameDailyChallengeManager::RestorePassesFromProfile(const std::vector<std::string>& monthTexts) {
    std::vector<DateTime> dates;
    for (auto& text : monthTexts) {
        int v = 0;
        if (!ParseInt(text, v) || v < 0) continue;
        int month = v / 100;
        if (month < 1 || month > 12) {
            engine::log::Warning(fmt::format("Daily challenge: profile pass month '{}' names no month; skipped", text));
            continue;
        }
        auto date = DateTime::From(2000 + v % 100, month, 1);
        // Months that already have their pass are left out. When nothing is new the list stays
        // empty, and SetPasses then neither saves nor raises its signal.
        if (!GetMonthProgress(date).HasPass()) dates.push_back(date);
    }
    SetPasses(dates, true);
}

// ---- rules and queries --------------------------------------------------------

bool GameDailyChallengeManager::IsTodayWon() {
    return GetMonthProgress(DTE::GetGameNow()).IsWin(DTE::GetGameNow(), _isUsingStars);
}

// Free play comes from a month's pass or from today's first attempt. Today with 0 attempts is free
// and costs something after AddPlayAttempt, while yesterday without a pass is priced even at 0
// attempts. An advert takes precedence over coins when both are possible.
GameItem GameDailyChallengeManager::GetPlayReq(const DateTime& date) {
    auto now = DTE::GetGameNow();
    auto& month = GetMonthProgress(date);
    if (month.HasPass() || (DTE::IsSameDay(date, now) && month.GetAttemptCount(date.Day()) <= 0))
        return GameItem(GameItemType::None, 0);
    if (RetryPayOption.IsRVActive()) return GameItem(GameItemType::Ads, 1);
    return GameItem(GameItemType::Coin, RetryPayOption.CoinCost());
}

int GameDailyChallengeManager::GetPlayAttempt(const DateTime& date) {
    return GetMonthProgress(date).GetAttemptCount(date.Day());
}

// This is what uses up today's free play, as GetPlayReq looks at the attempt count. Saving at once
// keeps a restart from giving it back.
void GameDailyChallengeManager::AddPlayAttempt(const DateTime& date) {
    auto& month = GetMonthProgress(date);
    month.SetAttemptCount(date.Day(), month.GetAttemptCount(date.Day()) + 1);
    Save();
}

// The first flag allows a step to an earlier month, the second a step to a later one. With diff as
// the months back from now and a limit of 2, the current month (0) gives {true, false} and the
// month two back (2) gives {false, true}.
std::pair<bool, bool> GameDailyChallengeManager::CanNavigate(const DateTime& date) const {
    int diff = DTE::MonthDiff(DTE::GetGameNow(), date);
    return {diff<_prevMonthAvailableCount, diff> 0};
}

std::optional<DateTime> GameDailyChallengeManager::GetPlayableDate(const DateTime& refDate) {
    auto now = DTE::GetGameNow();
    // The latest time of today is the limit, so today itself does not count as a future day
    // whatever time of day the tested date carries.
    auto endOfToday = DTE::NewMaxTime(now);
    auto windowStart = DTE::NewMinDayAndTime(now).AddMonths(-_prevMonthAvailableCount);
    // Walks back day by day from the last day of the reference month, past its start into earlier
    // months, until the window ends. On 10 March without a pass and with the 10th won, it skips 31
    // to 11 as future days and 10 as won, then returns 9 March if that is open. A pass also opens
    // the future days of its month.
    for (auto d = DTE::NewMaxDay(refDate); d > windowStart; d = d.AddDays(-1)) {
        auto& month = GetMonthProgress(d);
        if (month.IsWin(d, _isUsingStars) || (!month.HasPass() && d > endOfToday)) continue;
        return d;
    }
    return std::nullopt;
}

// Both conditions must hold: no attempt today and no stored flag. Showing the dialog does not set
// the flag, so it stays due until SetUnlockPopupShown(true) or an attempt today.
bool GameDailyChallengeManager::IsNeedShowUnlockPopup() {
    return GetPlayAttempt(DTE::GetGameNow()) <= 0 && engine::prefs::GetInt(PrefKeyUnlockPopupShown, 0) == 0;
}

void GameDailyChallengeManager::SetUnlockPopupShown(bool value) {
    engine::prefs::SetInt(PrefKeyUnlockPopupShown, value ? 1 : 0);
    // Written out at once, so the flag is not lost if the app is closed right after the dialog.
    engine::prefs::Flush();
}

std::vector<GameItem> GameDailyChallengeManager::GetChestReward(int index) const {
    if (index < 0 || index >= ChestCount) return {};
    return GameItemExtension::ToGameItems(_chestRewardGens[index]);
}

// Records and reports the claim without handing out the items; those come from GetChestReward and
// are for the caller to grant.
void GameDailyChallengeManager::SetChestClaimed(const DateTime& date, int index) {
    GetMonthProgress(date).SetIsChestClaimed(index, true);
    Save();
    if (_links.Analytics) _links.Analytics->ClaimDailyChallengeChest(date, index, GetChestReward(index));
}

// ---- level play ---------------------------------------------------------------

int GameDailyChallengeManager::GetLevelNumber(const DateTime& date) {
    // Numbers the days from 1 January 2024, which is level 1; 2 January is 2 and 31 December 2024
    // is 366. Earlier dates are held at 1, and the upper bound is applied before the cast so that
    // the number cannot overflow an int.
    int64_t days = (date - DateTime::From(2024, 1, 1)).Days();
    return days + 1 < 1 ? 1 : static_cast<int>(std::min<int64_t>(days + 1, INT32_MAX));
}

std::string GameDailyChallengeManager::GetLevelPrefab() {
    return _playDate ? GetLevelPrefab(*_playDate) : std::string();
}

// The remote order has the first say. The local order steps in when the remote one gives no name
// or gives a name that is not among the known levels.
std::string GameDailyChallengeManager::GetLevelPrefab(int levelNumber) {
    auto level = GetLevelPrefabByName(RemoteLevelOrder.GetLevelPrefabName(levelNumber));
    if (level.empty()) level = GetLevelPrefabByName(_localLevelOrder.GetLevelPrefabName(levelNumber));
    return level;
}

std::string GameDailyChallengeManager::GetLevelPrefabByName(const std::string& name) {
    if (name.empty()) return {};
    // A cached empty result is not trusted and is looked up again, so a level that was unknown at
    // first can still be found once the list contains it.
    if (auto* cached = _nameCache.Find(name); cached && !cached->empty()) return *cached;
    auto it = std::find(_levelPrefabs.begin(), _levelPrefabs.end(), name);
    return _nameCache.Set(name, it == _levelPrefabs.end() ? std::string() : *it);
}

int GameDailyChallengeManager::GetAnalyticLevelNumber() { return _playDate ? GetAnalyticLevelNumber(*_playDate) : 0; }

// The number is the level's position in the list counted from 1, which leaves 0 to mean that no
// level was found. Reordering the list therefore changes the reported numbers.
int GameDailyChallengeManager::GetAnalyticLevelNumber(const DateTime& date) {
    auto name = GetLevelPrefab(date);
    if (name.empty()) return 0;
    auto it = std::find(_levelPrefabs.begin(), _levelPrefabs.end(), name);
    return it == _levelPrefabs.end() ? 0 : static_cast<int>(it - _levelPrefabs.begin()) + 1;
}

std::vector<GameItem> GameDailyChallengeManager::GetLevelReward() const {
    return GameItemExtension::ToGameItems(_winRewardGens);
}

// The date is stored even when the day was won before, and an empty value just clears it. A day
// that already counts as won under the current rule is neither saved nor reported again.
void GameDailyChallengeManager::SetWinDate(std::optional<DateTime> date) {
    _winDate = date;
    if (!date) return;
    auto& month = GetMonthProgress(*date);
    if (month.IsWin(*date, _isUsingStars)) return;
    month.AddWonDay(*date);
    Save();
    if (_links.Analytics) _links.Analytics->TrackCompleteDailyChallengeCount(month.WonCount());
}

// Returns the first entry whose percent is not above the time left. With 50-3, 25-2 and 0-1 in
// that order, 30 percent left fails 50 and meets 25, giving 2 stars; in ascending order the 0
// entry would win at once. No match or an empty table gives 0.
int GameDailyChallengeManager::GetWinLevelStarAmount(float timeLeftInPercent) const {
    for (auto& [percent, stars] : StarsRequirement)
        if (static_cast<float>(percent) <= timeLeftInPercent) return stars;
    return 0;
}

// Pays just the improvement over the day's earlier result: from 1 star to 3 claims 2 and pays
// twice the coins per star. On a day without stars it has to run before SetWinDate, because a won
// day with no stars entry reads as 3 and leaves nothing to claim. LastClaimedStarAmount is reset
// to 0 when nothing is claimed, so it does not keep an older result.
bool GameDailyChallengeManager::ClaimStars(int starAmount, int& starClaimed, int& coinReward) {
    coinReward = 0;
    starClaimed = 0;
    if (!_playDate) {
        LastClaimedStarAmount = 0;
        return false;
    }
    auto& month = GetMonthProgress(*_playDate);
    int day = _playDate->Day();
    starClaimed = std::max(starAmount - month.GetStarsCount(day), 0);
    if (starClaimed == 0) {
        LastClaimedStarAmount = 0;
        return false;
    }
    month.AddStarsCount(day, starClaimed);
    coinReward = starClaimed * _coinRewardPerStars;
    Save();
    LastClaimedStarAmount = starClaimed;
    return true;
}

// The coin entry of the win reward is replaced by the coins earned with stars and dropped when
// those are 0; other items pass through. A reward list without a coin entry yields no coins,
// whatever coinReward is.
std::vector<GameItemGen> GameDailyChallengeManager::GetWinRewardWithStars(int coinReward) const {
    std::vector<GameItemGen> gens;
    for (auto& gen : _winRewardGens) {
        if (gen.ItemType != GameItemType::Coin) {
            gens.push_back(gen);
        } else if (coinReward > 0) {
            gens.emplace_back(GameItem(GameItemType::Coin, coinReward));
        }
    }
    return gens;
}

// ---- passes -------------------------------------------------------------------

void GameDailyChallengeManager::SetPass(const DateTime& date, bool value) {
    auto& month = GetMonthProgress(date);
    bool old = month.HasPass();
    month.SetHasPass(value);
    // Saves on a real change in either direction, while the purchase record and the signal below
    // are for a pass that was just switched on. Saving first means listeners run when the pass is
    // already stored.
    if (old != value) Save();
    if (!old && value) {
        if (_links.Balancy) _links.Balancy->SaveDailyChallengePassPurchase(date);
        PassActivatedCallback.Emit({date});
    }
}

// Handles several months with one save and one signal, where calling SetPass repeatedly would save
// and notify month by month.
void GameDailyChallengeManager::SetPasses(const std::vector<DateTime>& dates, bool value) {
    if (dates.empty()) return;
    std::vector<DateTime> granted;
    for (auto& date : dates) {
        auto& month = GetMonthProgress(date);
        // The old state is read inside the loop, so a month listed twice is granted once: the
        // second time its pass is already set.
        bool old = month.HasPass();
        month.SetHasPass(value);
        if (!old && value) {
            if (_links.Balancy) _links.Balancy->SaveDailyChallengePassPurchase(date);
            granted.push_back(date);
        }
    }
    Save();
    if (!granted.empty()) PassActivatedCallback.Emit(granted);
}

// Covers the current month and as many earlier ones as the calendar opens: with a limit of 2 in
// March, that is March, February and January. Counting back from the first of the month avoids
// days such as the 31st, which shorter months lack.
void GameDailyChallengeManager::SetAllPasses(bool value) {
    std::vector<DateTime> dates;
    auto first = DTE::NewMinDayAndTime(DTE::GetGameNow());
    for (int i = 0; i <= _prevMonthAvailableCount; ++i) dates.push_back(first.AddMonths(-i));
    SetPasses(dates, value);
}

// ---- cloud save ---------------------------------------------------------------

std::string GameDailyChallengeManager::GetCloudClientData() {
    return CloudSaveUtility::GetCloudClientPersonalData<DailyChallengePersonalData>();
}

void GameDailyChallengeManager::ParseCloudClientData(const std::string& data) {
    CloudSaveUtility::ParseCloudClientPersonalData<DailyChallengePersonalData>(data);
}

}  // namespace game
