/*
 * Shows a finished race's result and hands out its prize. Enabling the panel reads the current
 * standings and fills in the badge, the texts and the reward lines. A press on the button claims
 * through the race manager first, and only then sends icons flying from the reward lines to one
 * counter for each item kind. FlyRewards fills lists that share one index, LaunchLine reads them
 * by that index as the timed steps run, and CompleteClaim stops the steps and drops the lines.
 * With or without a prize, a claim ends in CompleteClaim, which opens the race again.
 */
#include "leagues/ui/race_panels.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "leagues/game/league_result_rules.h"
#include "leagues/race/unread_notification.h"
#include "leagues/ui/league_ui_rules.h"
#include "leagues/ui/race_screens.h"
#include "leagues/ui/reward_displays.h"

namespace game::leagues {

RaceEndPanel::RaceEndPanel(RaceUIHolder& holder, RaceManager& manager, engine::Node& claimCounters)
    : DialogFrame("RaceEnd", engine::Center({0, 0}, {960, 900}), manager.GetCurrentRaceConfig().RaceTitle, false),
      _holder(holder),
      _raceManager(manager),
      _rankImg(Content().Add<ui::Image>("RankBadge", engine::Sprite(), engine::Top(0, {130, 130}))),
      _rankTxt(Content().Add<ui::Label>("Rank", theme::Body, engine::TopStrip(130, 110, 20))),
      _rewardLabelTxt(Content().Add<ui::Label>("RewardLabel", theme::Caption, engine::TopStrip(245, 50, 20))),
      _subRewardsParent(Content().Add<engine::Node>("Rewards", engine::TopStrip(300, 220, 40))),
      _claimBtn(Content().Add<ui::Button>("RaceClaim", theme::GoldButton, engine::Bottom(30, {560, 140}))),
      _claimCounters(claimCounters) {
    SetActive(false);
    // The badge takes no touches, so it can't block what lies beneath it.
    _rankImg.SetRaycastTarget(false);
    _rankImg.SetActive(false);
    _claimBtn.Clicked.Connect(*this, [this] { ClaimClick(); });
}

std::string RaceEndPanel::GetOrdinalIndicator(int place) {
    // The leagues' one rule: 1st, 2nd, 3rd, 4th, 11th, 21st.
    return StatUtils::OrdinalSuffix(place);
}

void RaceEndPanel::OnEnable() {
    // The result is the finished race looked at.
    UnreadNotification::notificationRead().Emit();
    // The panel object is reused from race to race, so the mark and the button a past claim left
    // behind are reset on every showing.
    _claiming = false;
    _claimBtn.SetInteractable(true);
    RaceManager* race = _raceManager.Get();
    if (!race) return;
    SetTitle(race->GetCurrentRaceConfig().RaceTitle);
    auto standings = race->CurrentStandings();
    // An empty field has no place to show: the result offers only to go on.
    if (!standings || standings->participantDatas.empty()) {
        _rankImg.SetActive(false);
        SetTexts("", RaceText("continue", "Continue"));
        // An empty list still does work here: it removes the reward lines of an earlier result.
        SpawnSubRewards({});
        return;
    }
    CheckForRewards(*standings);
    SendCompleteEvent(*standings);
}

// Takes the place from the standings as a zero-based index; with the manager gone the list is
// empty, which reads as no prize.
RewardList RaceEndPanel::CalculateRewards(const LeaderboardCalculatedData& standings) const {
    RaceManager* race = _raceManager.Get();
    return race ? race->GiveRewards(standings.playerIndex) : RewardList();
}

void RaceEndPanel::SetTexts(const std::string& title, const std::string& claimLabel) {
    _rankTxt.SetText(title);
    _claimBtn.SetText(claimLabel);
}

void RaceEndPanel::SpawnSubRewards(const RewardList& rewards) {
    TransformUtils::DestroyChildrenImmediate(_subRewardsParent);
    const float w = 200;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i]) continue;
        // Centres the row on x = 0 with a pitch of 220: three rewards stand at -220, 0 and 220,
        // two at -110 and 110. A null reward gets no display, but its slot stays open.
        const float x = (static_cast<float>(i) - (static_cast<float>(rewards.size()) - 1) / 2) * (w + 20);
        _subRewardsParent.Add<RewardDisplay>("RaceReward", engine::Center({x, 0}, {w, w})).Init(*rewards[i], false);
    }
}

void RaceEndPanel::CheckForRewards(const LeaderboardCalculatedData& standings) {
    // The index counts from zero while the texts count from one: index 0 is told as 1st, and index
    // 3 is the first place below the podium.
    const int p = standings.playerIndex;
    const RewardList rewards = CalculateRewards(standings);
    const std::string place = ui_rules::Ordinal(p + 1);
    const bool podium = p < 3;
    // The place's badge: a medal on the podium; below it the place is told in words alone.
    const engine::Sprite badge = _holder.RankSpriteEndTextCalculations(p);
    _rankImg.SetSprite(badge);
    // A sprite with an empty name stands for "no medal", so the image is hidden instead of drawn
    // blank.
    _rankImg.SetActive(!badge.GetName().empty());
    _rewardLabelTxt.SetActive(podium && !rewards.empty());
    _rewardLabelTxt.SetText(RaceText("your_reward", "Your reward"));
    if (podium) {
        SetTexts(StringExtension::FormatArgs(RaceText("finished_podium", "Congratulations for finishing {0}!"), place),
                 RaceText("claim", "Claim"));
        SpawnSubRewards(rewards);
    } else {
        SetTexts(StringExtension::FormatArgs(RaceText("finished", "You finished {0}"), place),
                 RaceText("continue", "Continue"));
        // Clearing has to come before the picture is added, since SpawnSubRewards destroys all
        // children of the parent, this picture among them.
        SpawnSubRewards({});
        _subRewardsParent.Add<ui::Image>("NoReward", _holder.noRewardSprite, engine::Center({}, {180, 180}))
            .SetRaycastTarget(false);
    }
}

void RaceEndPanel::SendCompleteEvent(const LeaderboardCalculatedData& standings) {
    RaceManager* race = _raceManager.Get();
    const int p = standings.playerIndex;
    // The index is checked against the field before it picks a row; a player who is not in the
    // standings sends no event.
    if (!race || p < 0 || p >= static_cast<int>(standings.participantDatas.size())) return;
    RacesAnalytics::SendRaceCompleteEvent(race->GetCurrentRaceConfig(), standings.participantDatas[p].score, p + 1);
}

void RaceEndPanel::ClaimClick() {
    RaceManager* race = _raceManager.Get();
    // One claim per result: the first press pays, later ones do nothing.
    if (!race || _claiming) return;
    _claiming = true;
    _claimBtn.SetInteractable(false);
    // Everything is earned here, with the race's reset, in one write; the
    // flights that follow only show it, so stopping them loses nothing.
    const RewardList rewards = race->ClaimRewards();
    FlyRewards(rewards);
    // FlyRewards leaves this list empty when there is nothing to show; no burst would then ever
    // end, so the closing has to be started by hand.
    if (_claimLines.empty()) {
        // Nothing listed to fly (no prize, or a place below the podium).
        CompleteClaim();
        if (auto* r = _raceManager.Get()) r->CloseRace();
    }
}

namespace {
// Without a hub the fallback is returned. FlyRewards passes the claimed total, so its counter then
// starts at 0 and ends at that total.
int Held(GameItemType type, int fallback) {
    GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryManager().GetItemQuantity(type) : fallback;
}
}  // namespace

void RaceEndPanel::FlyRewards(const RewardList& rewards) {
    _claimItems.clear();
    _claimTargets.clear();
    _claimLines.clear();
    _counters.clear();
    TransformUtils::DestroyChildrenImmediate(_claimCounters);
    std::vector<RewardDisplay*> lines;
    // The flights start from the displays already on screen. Below the podium there are none, so
    // nothing is listed whatever was claimed.
    _subRewardsParent.CollectAll(lines);
    RankRewards earned;
    for (const auto& r : rewards)
        if (r) earned.Rewards().push_back(r);
    const std::vector<GameItem> items = result_rules::RankRewardsToGameItem(earned);
    // The shorter length bounds both lists, so an item without a display, or a display without an
    // item, is left out.
    const size_t count = std::min(items.size(), lines.size());
    // Each kind's counter starts at what was held before the claim and ends at what is held now.
    std::map<GameItemType, int> total;
    for (size_t i = 0; i < count; ++i)
        if (items[i].ItemType != GameItemType::None) total[items[i].ItemType] += items[i].IntValue;
    std::map<GameItemType, int> value;
    const float w = 240, gap = 30;
    // Centres one counter for each kind: two kinds span 2 * 270 - 30 = 510, so the first stands at
    // -255 + 120 = -135 and the second at 135.
    float x = -(static_cast<float>(total.size()) * (w + gap) - gap) / 2 + w / 2;
    for (size_t i = 0; i < count; ++i) {
        const GameItemType type = items[i].ItemType;
        if (type != GameItemType::None && !_counters.count(type)) {
            auto& counter =
                _claimCounters.Add<CurrencyView>("ClaimCounter" + GameItemTypeToString(type),
                                                 engine::Center({x, 0}, {w, 88}), lines[i]->IconImg().GetSprite());
            x += w + gap;
            // The claim is already in the inventory, so it is taken off again for the start. With
            // 650 coins held after lines of 50 and 100, the counter opens at 500 and the lines'
            // targets are 550 and 650.
            value[type] = Held(type, total[type]) - total[type];
            counter.ImmediateValue(value[type]);
            counter.AnimateShow();
            _counters.emplace(type, engine::Ref<CurrencyView>(counter));
        }
        if (type != GameItemType::None) value[type] += items[i].IntValue;
        _claimItems.push_back(items[i]);
        _claimTargets.push_back(type == GameItemType::None ? 0 : value[type]);
        _claimLines.emplace_back(*lines[i]);
    }
    if (_claimLines.empty()) return;
    // Set before any launch. Each line reports to BurstEnded once, and the panel closes when this
    // reaches zero.
    _burstsLeft = static_cast<int>(_claimLines.size());
    _claimCounters.SetAsLastSibling();
    // The lines take their turn 150 ms apart; the race's opener hears the
    // claim is made after the last.
    _claimSteps.Kill();
    auto steps = engine::Sequence(*this);
    // Three lines leave at 0.15, 0.30 and 0.45 s. The race is closed right after the last launch,
    // without waiting for its icons to land.
    for (size_t i = 0; i < _claimLines.size(); ++i) {
        steps.AppendInterval(0.15f);
        steps.AppendCallback([this, i] { LaunchLine(i); });
    }
    steps.AppendCallback([this] {
        if (auto* r = _raceManager.Get()) r->CloseRace();
    });
    _claimSteps = steps;
}

void RaceEndPanel::LaunchLine(size_t index) {
    // The cast holds because FlyRewards stores nothing but RewardDisplay nodes here. The reference
    // is null once the node is gone.
    auto* line = static_cast<RewardDisplay*>(_claimLines[index].Get());
    const GameItem& item = _claimItems[index];
    auto counter = _counters.find(item.ItemType);
    engine::Tween burst;
    if (line && counter != _counters.end() && counter->second) {
        auto& spawner =
            _claimCounters.Add<SpawnExplodeSpawner>("ClaimSpawner", line->IconImg().GetSprite(), &_claimCounters);
        const int icons = item.ItemType == GameItemType::Hammer ? result_rules::HammerParticles(item.IntValue)
                                                                : result_rules::CoinParticles(item.IntValue);
        const bool coins = item.ItemType == GameItemType::Coin;
        burst = SpawnTweener::AnimateSpawnFly(spawner, icons, line->IconImg(), *counter->second, _claimTargets[index],
                                              nullptr, coins ? AudioClipType::CoinSpawn : AudioClipType::HammerSpawn,
                                              coins ? AudioClipType::CoinCollect : AudioClipType::HammerCollect);
    } else if (line) {
        // A kind this game does not know flies nowhere: it pulses where it stands.
        auto pulse = engine::Sequence(*line);
        pulse.Append(engine::tween::Scale(*line, 1.4f, 0.35f).Eased(engine::Ease::OutSine));
        pulse.Append(engine::tween::Scale(*line, 1, 0.2f).Eased(engine::Ease::InSine));
        burst = pulse;
    } else {
        // A line that has vanished counts as landed at once; otherwise the count would never reach
        // zero and the claim would not finish.
        BurstEnded();
        return;
    }
    burst.OnComplete([this] { BurstEnded(); });
}

void RaceEndPanel::BurstEnded() {
    // The closing runs once, when the last line's icons have landed.
    if (--_burstsLeft == 0) ScreenAnimation();
}

// Hides the result at once but keeps the counters for two more seconds; they hang on the node
// given to the constructor, and CompleteClaim removes them.
void RaceEndPanel::ScreenAnimation() {
    SetActive(false);
    _closing.Kill();
    _closing = engine::DelayedCall(*this, 2, [this] { CompleteClaim(); });
}

void RaceEndPanel::CompleteClaim() {
    // The steps are stopped before the lists are cleared, because a pending step would still read
    // _claimLines by its index.
    _claimSteps.Kill();
    _closing.Kill();
    _counters.clear();
    _claimLines.clear();
    TransformUtils::DestroyChildrenImmediate(_claimCounters);
    _claiming = false;
    // The player is out of the race now, so this offers the next one.
    if (auto* r = _raceManager.Get()) r->OpenRace();
    SetActive(false);
}

// Null both for a kind that has no counter in the current claim and for a counter whose node is
// already gone.
CurrencyView* RaceEndPanel::ClaimCounter(GameItemType type) const {
    auto it = _counters.find(type);
    return it == _counters.end() ? nullptr : it->second.Get();
}

}  // namespace game::leagues
