#include "leagues/ui/race_screens.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "leagues/game/league_result_rules.h"
#include "leagues/race/unread_notification.h"
#include "leagues/ui/league_ui_rules.h"
#include "leagues/ui/league_widgets.h"
#include "leagues/ui/race_entries.h"
#include "leagues/ui/reward_displays.h"
#include "sdk/tavo_game_interfaces.h"

namespace game::leagues {

namespace {
std::string Text(const char* key, const char* english) {
    return L10NString(std::string("UI/race.") + key, english).LocalizedValue();
}

constexpr float RowHeight = 112, RowGap = 10;

engine::TextStyle NameStyle() {
    engine::TextStyle s = theme::Body;
    s.align = engine::HAlign::Left;
    s.wrap = false;
    s.autoSize = true;
    return s;
}

}  // namespace

// ---- one row ----------------------------------------------------------------------

Participant::Participant(std::string name, const engine::Layout& layout, bool compact)
    : Node(std::move(name), layout),
      _background(Add<ui::Image>("Background", theme::Flat(compact ? theme::Clear : theme::Cream, 24), engine::Fill())),
      _rankImg(
          Add<ui::Image>("Badge", engine::Sprite(), compact ? engine::Left(4, {44, 44}) : engine::Left(14, {84, 84}))),
      _rankTxt(Add<ui::Label>("Place", theme::Sized(theme::Body, compact ? theme::TextMin : theme::TextBody),
                              compact ? engine::Left(4, {44, 44}) : engine::Left(14, {84, 84}))),
      _nameTxt(Add<ui::Label>("Name", NameStyle(), engine::Fill(112, 8, 280, 50))),
      _scoreTxt(Add<ui::Label>("Score", theme::Sized(theme::Body, theme::TextBody), engine::Right(110, {150, 60}))),
      _track(Add<ui::Image>("Track", theme::Flat(theme::ProgressTrack, 10),
                            compact ? engine::Fill(58, 12, 10, 12) : engine::BottomStrip(16, 22, 112))),
      _fill(_track.Add<ui::Image>("Fill", theme::Flat(theme::ProgressFill, 10), engine::Fill())),
      _rewardsDisplayButton(Add<RewardsDisplayButton>("Gift", engine::Right(10, {92, 92}))),
      _compact(compact) {
    for (ui::Image* i : {&_background, &_rankImg, &_track, &_fill}) i->SetRaycastTarget(false);
    if (compact) {
        for (engine::Node* n : {static_cast<engine::Node*>(&_nameTxt), static_cast<engine::Node*>(&_scoreTxt),
                                static_cast<engine::Node*>(&_rewardsDisplayButton)})
            n->SetActive(false);
    } else {
        _track.SetSizeDelta({-392, 22});
    }
}

void Participant::SetFill(float fill) {
    _progress = std::clamp(fill, 0.f, 1.f);
    // Anchored to its share of the track, so it follows the track's size.
    _fill.SetLayout(engine::Layout{{0, 0}, {_progress, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
}

void Participant::UpdateMyData(int points, int rank, float fill, const engine::Sprite& badge, const std::string& name) {
    _background.SetShape(theme::Flat(isPlayer ? theme::GoldTop : theme::Cream, 24));
    _nameTxt.SetText(isPlayer ? L10NString("UI/league.you", "You").LocalizedValue() : name);
    _scoreTxt.SetText(std::to_string(points));
    UpdateDataMiniRaceTrack(rank, fill, badge);
}

void Participant::UpdateDataMiniRaceTrack(int rank, float fill, const engine::Sprite& badge) {
    // The player's bar is gold, the bots' green; on a lane the player's row is lit too.
    _fill.SetShape(theme::Flat(isPlayer ? theme::Gold : theme::ProgressFill, 10));
    if (_compact) _background.SetShape(theme::Flat(isPlayer ? theme::Faded : theme::Clear, 16));
    _rankImg.SetSprite(badge);
    _rankImg.SetActive(!badge.GetName().empty());
    _rankTxt.SetActive(badge.GetName().empty());
    _rankTxt.SetText(std::to_string(rank + 1));
    SetFill(fill);
}

void Participant::ResetMyDate(int rank) {
    isPlayer = false;
    UpdateDataMiniRaceTrack(rank, 0, RaceRankSprite(rank));
}

// ---- the opt-in button ------------------------------------------------------------

JoinButton::JoinButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout), _btn(Add<ui::Button>(GetName(), theme::GoldButton, engine::Fill())) {}

void JoinButton::Init(std::function<void()> click, RaceOptInType type, const Requirement& price,
                      const std::string& label) {
    _btn.Clicked.DisconnectOwner(*this);
    _btn.Clicked.Connect(*this, std::move(click));
    switch (type) {
        case RaceOptInType::Free:
            _btn.SetText(label);
            break;
        case RaceOptInType::InGameCurrency:
            _btn.SetText(fmt::format("{} {}", price.amount, price.id));
            break;
        case RaceOptInType::Ad:
            _btn.SetText("\U0001F3AC " + Text("watch", "WATCH"));
            break;
    }
}

// ---- the screens ------------------------------------------------------------------

DialogFrame& RaceScreens::MakePanel(const char* name, const std::string& title, float height) {
    auto& panel = Add<DialogFrame>(name, engine::Center({0, 0}, {960, height}), title, false);
    panel.SetActive(false);
    return panel;
}

RaceScreens::RaceScreens(RaceManager& manager)
    : Node("RaceScreens", engine::Fill()),
      _race(manager),
      _backdrop(Add<ui::Image>("Backdrop", theme::Flat(theme::Shade), engine::Fill())),
      _start(MakePanel("RaceStart", manager.GetCurrentRaceConfig().RaceTitle, 900)),
      _main(MakePanel("RaceMain", manager.GetCurrentRaceConfig().RaceTitle, 1400)),
      _end(MakePanel("RaceEnd", manager.GetCurrentRaceConfig().RaceTitle, 900)),
      _continue(MakePanel("RaceContinue", manager.GetCurrentRaceConfig().RaceTitle, 760)),
      _startText(_start.Content().Add<ui::Label>("Description", theme::Body, engine::TopStrip(10, 240, 20))),
      _startTime(_start.Content().Add<ui::Label>("Time", theme::Body, engine::TopStrip(270, 70, 20))),
      _joinBtn(_start.Content().Add<JoinButton>("RaceJoin", engine::Bottom(190, {560, 140}))),
      _mainText(_main.Content().Add<ui::Label>("Description", theme::Body, engine::TopStrip(0, 110, 20))),
      _mainTime(_main.Content().Add<ui::Label>("Time", theme::Caption, engine::TopStrip(110, 50, 20))),
      _rowsParent(_main.Content().Add<engine::Node>("Rows", engine::Fill(10, 170, 10, 190))),
      _rankTxt(_end.Content().Add<ui::Label>("Rank", theme::Body, engine::TopStrip(10, 150, 20))),
      _rewardLabelTxt(_end.Content().Add<ui::Label>("RewardLabel", theme::Caption, engine::TopStrip(170, 50, 20))),
      _subRewardsParent(_end.Content().Add<engine::Node>("Rewards", engine::TopStrip(230, 220, 40))),
      _claimBtn(_end.Content().Add<ui::Button>("RaceClaim", theme::GoldButton, engine::Bottom(30, {560, 140}))),
      _continueTime(_continue.Content().Add<ui::Label>("Time", theme::Body, engine::TopStrip(10, 200, 20))),
      _continueBtn(_continue.Content().Add<JoinButton>("RaceContinue", engine::Bottom(190, {560, 140}))),
      // Above the result, below the menu's top bar; over every screen.
      _claimCounters(Add<engine::Node>("ClaimCounters", engine::Top(330, {1000, 88}))) {
    _claimCounters.SetTouchable(false);
    auto& noThanks =
        _start.Content().Add<ui::Button>("RaceNoThanks", theme::BlueButton, engine::Bottom(30, {560, 130}));
    noThanks.SetText(Text("no_thanks", "No thanks"));
    noThanks.Clicked.Connect(*this, [this] {
        if (auto* race = _race.Get()) race->DenyJoinOffer();
        HideAll();
    });
    auto& play =
        _main.Content().Add<ui::Button>("RacePlay", theme::GoldButton, engine::BottomRight({30, 30}, {440, 140}));
    // Here a press stands for a level played: it brings the race points.
    play.SetText(Text("play", "Play +10"));
    play.Clicked.Connect(*this, [this] {
        if (auto* race = _race.Get()) race->IncreasePlayerScore(10);
    });
    auto& close =
        _main.Content().Add<ui::Button>("RaceClose", theme::BlueButton, engine::BottomLeft({30, 30}, {320, 140}));
    close.SetText(Text("close", "Close"));
    close.Clicked.Connect(*this, [this] {
        HideAll();
        if (auto* race = _race.Get()) race->CloseRace();
    });
    auto& refuse =
        _continue.Content().Add<ui::Button>("RaceContinueNo", theme::BlueButton, engine::Bottom(30, {560, 130}));
    refuse.SetText(Text("no_thanks", "No thanks"));
    refuse.Clicked.Connect(*this, [this] {
        if (auto* race = _race.Get()) {
            race->SetJoinedRace(false);
            race->SetDenyOffer(true);
        }
        HideAll();
    });
    _claimBtn.Clicked.Connect(*this, [this] { ClaimClick(); });
    const RaceConfig& config = manager.GetCurrentRaceConfig();
    _joinBtn.Init([this] { JoinRace(); }, config.AdvancedProperties.JoinCost,
                  config.AdvancedProperties.joinCurrencyCost, Text("join", "Join"));
    _continueBtn.Init([this] { ContinueRace(); }, config.AdvancedProperties.ReturnJoinCost,
                      config.AdvancedProperties.returnJoinCurrencyCost, Text("continue", "Continue"));
    manager.ShowStartPanel.Connect(*this, [this] { ShowStart(); });
    manager.ShowMainPanel.Connect(*this, [this] { ShowMain(); });
    manager.ShowEndPanel.Connect(*this, [this] { ShowEnd(); });
    manager.ShowContinuePanel.Connect(*this, [this] { ShowContinue(); });
    manager.OnRaceJoined.Connect(*this, [this] { engine::DelayedCall(*this, 0, [this] { ShowMain(); }); });
    manager.OnLeaderboardCalculation.Connect(*this, [this](const LeaderboardCalculatedData& s) { UpdateMainUI(s); });
    // Leaving the standings closes any gift left open on them.
    manager.OnMainRacePanelStateChanged.Connect(*this, [this](bool shown) {
        if (!shown)
            for (Participant* row : _rows) row->rewardsDisplayButton().HideRewardPopUp();
    });
    manager.OnRaceFinished.Connect(*this, [this] {
        if (auto* race = _race.Get()) race->SetRaceFinishCount(race->RaceFinishCount() + 1);
        if (_main.IsActiveSelf()) ShowEnd();
    });
    HideAll();
}

void RaceScreens::HideAll() {
    const bool mainShown = _main.IsActiveSelf();
    for (DialogFrame* p : {&_start, &_main, &_end, &_continue}) p->SetActive(false);
    if (mainShown)
        if (RaceManager* race = _race.Get()) race->OnMainRacePanelStateChanged.Emit(false);
    _backdrop.SetActive(false);
}

std::string RaceScreens::Shown() const {
    if (_start.IsActiveSelf()) return "start";
    if (_main.IsActiveSelf()) return "main";
    if (_end.IsActiveSelf()) return "end";
    if (_continue.IsActiveSelf()) return "continue";
    return "";
}

void RaceScreens::ShowPanel(DialogFrame& panel) {
    HideAll();
    _backdrop.SetActive(true);
    panel.SetActive(true);
    panel.SetScale(0.8f);
    engine::tween::Scale(panel, 1, 0.25f).Eased(engine::Ease::OutBack);
}

bool RaceScreens::CanPay(RaceOptInType type, const Requirement& price) {
    try {
        if (type == RaceOptInType::InGameCurrency)
            return sdk::TavoGameInterfaces::Transactions().CanSpend(price.id, price.amount);
        if (type == RaceOptInType::Ad) return sdk::TavoGameInterfaces::Ads().IsRewardedReady();
    } catch (const std::logic_error&) {
        engine::log::Warning(type == RaceOptInType::Ad
                                 ? "ITavoAdsInterface not setup! Please ensure it is initialized"
                                 : "ITavoTransactionsInterface not setup! Please ensure it is initialized");
    }
    return true;
}

void RaceScreens::Pay(RaceOptInType type, const Requirement& price, const char* placement, std::function<void()> then) {
    try {
        if (type == RaceOptInType::Ad) {
            engine::Ref<RaceScreens> self(*this);
            sdk::TavoGameInterfaces::Ads().ShowRewardedAd(placement, [self, then](bool success) {
                if (success && self.Get()) then();
            });
            return;
        }
        if (type == RaceOptInType::InGameCurrency &&
            !sdk::TavoGameInterfaces::Transactions().Spend(price.id, price.amount)) {
            engine::log::Warning("Unable to Join Race");
            return;
        }
    } catch (const std::logic_error& e) {
        engine::log::Warning(std::string("Unable to Join Race: ") + e.what());
        return;
    }
    then();
}

void RaceScreens::ShowStart() {
    RaceManager* race = _race.Get();
    if (!race) return;
    const RaceConfig& config = race->GetCurrentRaceConfig();
    _start.SetTitle(config.RaceTitle);
    _startText.SetText(config.RaceDescription);
    _startTime.SetText("\u23F1 " + race->TotalTimeDifferenceString());
    if (!CanPay(config.AdvancedProperties.JoinCost, config.AdvancedProperties.joinCurrencyCost))
        _joinBtn.Btn().SetInteractable(false);
    ShowPanel(_start);
}

void RaceScreens::JoinRace() {
    RaceManager* race = _race.Get();
    if (!race || race->JoinedRace()) return;
    race->SetDenyOffer(false);
    const auto& props = race->GetCurrentRaceConfig().AdvancedProperties;
    engine::Ref<RaceManager> ref(*race);
    Pay(props.JoinCost, props.joinCurrencyCost, "JoinRace", [ref] {
        if (auto* r = ref.Get()) r->SetJoinedRace(true);
    });
}

void RaceScreens::SpawnAllPlayers(const LeaderboardCalculatedData& standings) {
    TransformUtils::DestroyChildrenImmediate(_rowsParent);
    _rows.clear();
    for (size_t i = 0; i < standings.participantDatas.size(); ++i) {
        auto& row =
            _rowsParent.Add<Participant>("RaceRow" + std::to_string(i + 1),
                                         engine::TopStrip(static_cast<float>(i) * (RowHeight + RowGap), RowHeight));
        if (RaceManager* race = _race.Get())
            row.rewardsDisplayButton().Init(race->GetCurrentRaceConfig(), *race, static_cast<int>(i));
        _rows.push_back(&row);
    }
}

void RaceScreens::UpdateMainUI(const LeaderboardCalculatedData& standings) {
    if (_rows.size() != standings.participantDatas.size()) SpawnAllPlayers(standings);
    RaceManager* race = _race.Get();
    const int total = race ? race->GetCurrentRaceConfig().Leaderboard.leaderboardData.totalScore : 0;
    for (size_t i = 0; i < _rows.size(); ++i) {
        const ParticipantData& p = standings.participantDatas[i];
        _rows[i]->isPlayer = static_cast<int>(i) == standings.playerIndex;
        const float fill = total > 0 ? static_cast<float>(p.score) / static_cast<float>(total) : 0;
        _rows[i]->UpdateMyData(p.score, static_cast<int>(i), fill, RaceRankSprite(static_cast<int>(i)), p.name());
    }
    if (race) _mainTime.SetText("\u23F1 " + race->RemainingTimeString());
}

void RaceScreens::ShowMain() {
    RaceManager* race = _race.Get();
    if (!race) return;
    if (race->RaceFinished()) {
        ShowEnd();
        return;
    }
    _mainText.SetText(race->GetCurrentRaceConfig().RaceDescription);
    ShowPanel(_main);
    race->CalculateRaceProgress();
    race->OnMainRacePanelStateChanged.Emit(true);
}

std::string RaceScreens::GetOrdinalIndicator(int place) {
    // The leagues' one rule: 1st, 2nd, 3rd, 4th, 11th, 21st.
    return StatUtils::OrdinalSuffix(place);
}

void RaceScreens::CheckForRewards() {
    RaceManager* race = _race.Get();
    if (!race) return;
    auto standings = race->CurrentStandings();
    const int p = standings ? standings->playerIndex : 0;
    const RewardList rewards = race->GiveRewards(p);
    const std::string place = ui_rules::Ordinal(p + 1);
    TransformUtils::DestroyChildrenImmediate(_subRewardsParent);
    const bool podium = p < 3;
    _rewardLabelTxt.SetActive(podium && !rewards.empty());
    _rewardLabelTxt.SetText(Text("your_reward", "Your reward"));
    if (podium) {
        _rankTxt.SetText(
            StringExtension::FormatArgs(Text("finished_podium", "Congratulations for finishing {0}!"), place));
        _claimBtn.SetText(Text("claim", "Claim"));
        const float w = 200;
        for (size_t i = 0; i < rewards.size(); ++i) {
            if (!rewards[i]) continue;
            const float x = (static_cast<float>(i) - (static_cast<float>(rewards.size()) - 1) / 2) * (w + 20);
            _subRewardsParent.Add<RewardDisplay>("RaceReward", engine::Center({x, 0}, {w, w})).Init(*rewards[i], false);
        }
    } else {
        _rankTxt.SetText(StringExtension::FormatArgs(Text("finished", "You finished {0}"), place));
        _claimBtn.SetText(Text("continue", "Continue"));
        _subRewardsParent
            .Add<ui::Image>("NoReward", engine::Sprite::Emoji("\U0001F3C1"), engine::Center({}, {180, 180}))
            .SetRaycastTarget(false);
    }
    if (standings)
        RacesAnalytics::SendRaceCompleteEvent(race->GetCurrentRaceConfig(), standings->participantDatas[p].score,
                                              p + 1);
}

void RaceScreens::ShowEnd() {
    // The result is the finished race looked at.
    UnreadNotification::notificationRead().Emit();
    _claiming = false;
    _claimBtn.SetInteractable(true);
    CheckForRewards();
    ShowPanel(_end);
}

void RaceScreens::ClaimClick() {
    RaceManager* race = _race.Get();
    // One claim per result: the first press pays, later ones do nothing.
    if (!race || _claiming) return;
    _claiming = true;
    _claimBtn.SetInteractable(false);
    // Everything is earned here, with the race's reset, in one write; the
    // flights that follow only show it, so stopping them loses nothing.
    const RewardList rewards = race->ClaimRewards();
    FlyRewards(rewards);
    if (_claimLines.empty()) {
        // Nothing listed to fly (no prize, or a place below the podium).
        CompleteClaim();
        if (auto* r = _race.Get()) r->CloseRace();
    }
}

namespace {
int Held(GameItemType type, int fallback) {
    GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryManager().GetItemQuantity(type) : fallback;
}
}  // namespace

void RaceScreens::FlyRewards(const RewardList& rewards) {
    _claimItems.clear();
    _claimTargets.clear();
    _claimLines.clear();
    _counters.clear();
    TransformUtils::DestroyChildrenImmediate(_claimCounters);
    std::vector<RewardDisplay*> lines;
    _subRewardsParent.CollectAll(lines);
    RankRewards earned;
    for (const auto& r : rewards)
        if (r) earned.Rewards().push_back(r);
    const std::vector<GameItem> items = result_rules::RankRewardsToGameItem(earned);
    const size_t count = std::min(items.size(), lines.size());
    // Each kind's counter starts at what was held before the claim and ends at what is held now.
    std::map<GameItemType, int> total;
    for (size_t i = 0; i < count; ++i)
        if (items[i].ItemType != GameItemType::None) total[items[i].ItemType] += items[i].IntValue;
    std::map<GameItemType, int> value;
    const float w = 240, gap = 30;
    float x = -(static_cast<float>(total.size()) * (w + gap) - gap) / 2 + w / 2;
    for (size_t i = 0; i < count; ++i) {
        const GameItemType type = items[i].ItemType;
        if (type != GameItemType::None && !_counters.count(type)) {
            auto& counter =
                _claimCounters.Add<CurrencyView>("ClaimCounter" + GameItemTypeToString(type),
                                                 engine::Center({x, 0}, {w, 88}), lines[i]->IconImg().GetSprite());
            x += w + gap;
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
    _burstsLeft = static_cast<int>(_claimLines.size());
    _claimCounters.SetAsLastSibling();
    // The lines take their turn 150 ms apart; the race's opener hears the
    // claim is made after the last.
    _claimSteps.Kill();
    auto steps = engine::Sequence(*this);
    for (size_t i = 0; i < _claimLines.size(); ++i) {
        steps.AppendInterval(0.15f);
        steps.AppendCallback([this, i] { LaunchLine(i); });
    }
    steps.AppendCallback([this] {
        if (auto* r = _race.Get()) r->CloseRace();
    });
    _claimSteps = steps;
}

void RaceScreens::LaunchLine(size_t index) {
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
        BurstEnded();
        return;
    }
    burst.OnComplete([this] { BurstEnded(); });
}

void RaceScreens::BurstEnded() {
    // The closing runs once, when the last line's icons have landed.
    if (--_burstsLeft == 0) ScreenAnimation();
}

void RaceScreens::ScreenAnimation() {
    _end.SetActive(false);
    _closing.Kill();
    _closing = engine::DelayedCall(*this, 2, [this] { CompleteClaim(); });
}

void RaceScreens::CompleteClaim() {
    _claimSteps.Kill();
    _closing.Kill();
    _counters.clear();
    _claimLines.clear();
    TransformUtils::DestroyChildrenImmediate(_claimCounters);
    _claiming = false;
    // The player is out of the race now, so this offers the next one.
    if (auto* r = _race.Get()) r->OpenRace();
    _end.SetActive(false);
}

CurrencyView* RaceScreens::ClaimCounter(GameItemType type) const {
    auto it = _counters.find(type);
    return it == _counters.end() ? nullptr : it->second.Get();
}

void RaceScreens::ShowContinue() {
    RaceManager* race = _race.Get();
    if (!race) return;
    _tempTimeAtContinue = TimeUtils::LocalNow();
    _continue.SetTitle(race->GetCurrentRaceConfig().RaceTitle);
    _continueTime.SetText("\u23F1 " + race->RemainingTimeString());
    const auto& props = race->GetCurrentRaceConfig().AdvancedProperties;
    if (!CanPay(props.ReturnJoinCost, props.returnJoinCurrencyCost)) _continueBtn.Btn().SetInteractable(false);
    ShowPanel(_continue);
}

void RaceScreens::ContinueRace() {
    RaceManager* race = _race.Get();
    if (!race) return;
    const auto& props = race->GetCurrentRaceConfig().AdvancedProperties;
    engine::Ref<RaceScreens> self(*this);
    Pay(props.ReturnJoinCost, props.returnJoinCurrencyCost, "ContinueRace", [self] {
        RaceScreens* me = self.Get();
        RaceManager* r = me ? me->_race.Get() : nullptr;
        if (!r) return;
        // The time shown when the offer came is what is left from now.
        r->ContinueRaceTimes((r->EndTime() - me->_tempTimeAtContinue).TotalSeconds());
        r->ContinueRace();
        me->ShowMain();
    });
}

}  // namespace game::leagues
