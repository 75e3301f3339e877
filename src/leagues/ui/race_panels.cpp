/*
 * Builds the dialogs that offer a race, show its standings and offer to go on with it, along with
 * the text and payment helpers they share. An offer asks CanPayRace when it opens and PayRace when
 * its button is pressed, and the race manager is told to join or continue only once the payment
 * went through. The manager answers with signals: leaderboard results redraw the standings, and a
 * continued race gets its new times and leads back to them. The panels check their reference to
 * the manager before each later use, and leave hiding and switching screens to the holder.
 */
#include "leagues/ui/race_panels.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "leagues/ui/race_screens.h"
#include "leagues/ui/reward_displays.h"
#include "sdk/tavo_game_interfaces.h"

namespace game::leagues {

namespace {
// Rows are placed by hand at a pitch of 122, so the third row starts 244 below the top of its
// parent.
constexpr float RowHeight = 112, RowGap = 10;
constexpr float PanelWidth = 960;

const std::string& Title(RaceManager& manager) { return manager.GetCurrentRaceConfig().RaceTitle; }
}  // namespace

std::string RaceText(const char* key, const char* english) {
    // The key is only the last part of the name: "join" looks up "UI/race.join", with the English
    // text passed along beside it.
    return L10NString(std::string("UI/race.") + key, english).LocalizedValue();
}

// Tells whether the button should be pressable; nothing is spent here. Kinds other than currency
// and adverts need no check and count as payable.
bool CanPayRace(RaceOptInType type, const Requirement& price) {
    try {
        if (type == RaceOptInType::InGameCurrency)
            return sdk::TavoGameInterfaces::Transactions().CanSpend(price.id, price.amount);
        if (type == RaceOptInType::Ad) return sdk::TavoGameInterfaces::Ads().IsRewardedReady();
    } catch (const std::logic_error&) {
        engine::log::Warning(type == RaceOptInType::Ad
                                 ? "ITavoAdsInterface not setup! Please ensure it is initialized"
                                 : "ITavoTransactionsInterface not setup! Please ensure it is initialized");
    }
    // An interface that throws also ends here, so the button stays enabled. The press is then
    // stopped in PayRace, which catches the same kind of error and does not go on.
    return true;
}

// Calls `then` at once for a free entry, after a successful spend for currency, and when the
// advert ends for an advert. Only the advert can pass false; a refused spend or a missing
// interface logs a warning and never calls it.
void PayRace(const engine::Object& owner, RaceOptInType type, const Requirement& price, const char* placement,
             std::function<void(bool)> then) {
    try {
        if (type == RaceOptInType::Ad) {
            // The advert may end long after the press. The caller's step uses the panel, so it
            // runs only if the panel still exists by then.
            engine::Ref<const engine::Object> alive(owner);
            sdk::TavoGameInterfaces::Ads().ShowRewardedAd(placement, [alive, then](bool success) {
                if (alive.Get()) then(success);
            });
            // Without this return the code would fall through to the last line and grant the entry
            // before the advert was watched.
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
    // Stands outside the try block, so a logic error thrown by the caller's own step is not
    // reported as a failed payment.
    then(true);
}

// ---- the offer ----------------------------------------------------------------------

RaceStartPanel::RaceStartPanel(RaceUIHolder& holder, RaceManager& manager)
    : DialogFrame("RaceStart", engine::Center({0, 0}, {PanelWidth, 900}), Title(manager), false),
      _holder(holder),
      _raceManager(manager),
      _descriptionTxt(Content().Add<ui::Label>("Description", theme::Body, engine::TopStrip(10, 240, 20))),
      _timeRemainingTxt(Content().Add<ui::Label>("Time", theme::Body, engine::TopStrip(270, 70, 20))),
      _joinBtn(Content().Add<JoinButton>("RaceJoin", engine::Bottom(190, {560, 140}))),
      _noThanksBtn(Content().Add<ui::Button>("RaceNoThanks", theme::BlueButton, engine::Bottom(30, {560, 130}))) {
    SetActive(false);
    const auto& props = manager.GetCurrentRaceConfig().AdvancedProperties;
    _joinBtn.Init([this] { JoinRace(); }, props.JoinCost, props.joinCurrencyCost, RaceText("join", "Join"));
    _noThanksBtn.SetText(RaceText("no_thanks", "No thanks"));
    _noThanksBtn.Clicked.Connect(*this, [this] { DenyJoinOffer(); });
    // Fills in the texts while the panel is still hidden. OnEnable does it again, so a
    // configuration that changed in between shows its own title and description.
    SetStartPanelDisplayProperties();
}

void RaceStartPanel::OnEnable() {
    SetStartPanelDisplayProperties();
    CheckForEligibility();
}

void RaceStartPanel::SetStartPanelDisplayProperties() {
    RaceManager* race = _raceManager.Get();
    if (!race) return;
    SetTitle(race->GetCurrentRaceConfig().RaceTitle);
    _descriptionTxt.SetText(race->GetCurrentRaceConfig().RaceDescription);
    DisplayRemainingTime();
}

void RaceStartPanel::DisplayRemainingTime() {
    // The offer tells the race's whole length.
    if (RaceManager* race = _raceManager.Get())
        _timeRemainingTxt.SetText("\u23F1 " + race->TotalTimeDifferenceString());
}

void RaceStartPanel::CheckForEligibility() {
    RaceManager* race = _raceManager.Get();
    if (!race) return;
    const auto& props = race->GetCurrentRaceConfig().AdvancedProperties;
    if (!CanPayRace(props.JoinCost, props.joinCurrencyCost)) _joinBtn.Btn().SetInteractable(false);
}

void RaceStartPanel::JoinRace() {
    RaceManager* race = _raceManager.Get();
    // A player who is already in the race is turned back before anything is spent.
    if (!race || race->JoinedRace()) return;
    // Takes back an earlier refusal before the payment, so it stays taken back even if the payment
    // fails.
    race->SetDenyOffer(false);
    const auto& props = race->GetCurrentRaceConfig().AdvancedProperties;
    // Noted before paying, because the step below may run much later, when the configuration could
    // be another one.
    const bool advert = props.JoinCost == RaceOptInType::Ad;
    PayRace(*this, props.JoinCost, props.joinCurrencyCost, "JoinRace", [this, advert](bool success) {
        if (advert) {
            OnAdWatchCompleted(success);
        } else if (RaceManager* r = _raceManager.Get()) {
            // No look at `success` is needed here: without an advert, PayRace calls this step only
            // with true.
            r->SetJoinedRace(true);
        }
    });
}

void RaceStartPanel::OnAdWatchCompleted(bool success) {
    // Asks again whether the player has joined, since that may have changed while the advert was
    // playing.
    if (RaceManager* race = _raceManager.Get(); race && success && !race->JoinedRace()) race->SetJoinedRace(true);
}

void RaceStartPanel::DenyJoinOffer() {
    // The refusal is recorded with the race before the screens are hidden, and the hiding happens
    // even when the manager is gone.
    if (RaceManager* race = _raceManager.Get()) race->DenyJoinOffer();
    _holder.HideAll();
}

// ---- the standings ------------------------------------------------------------------

engine::Signal<>& MainRacePanel::onPlayButtonClicked() { return RaceManager::OnPlayButtonClicked(); }

MainRacePanel::MainRacePanel(RaceUIHolder& holder, RaceManager& manager)
    : DialogFrame("RaceMain", engine::Center({0, 0}, {PanelWidth, 1400}), Title(manager), false),
      _holder(holder),
      _raceManager(manager),
      _descriptionTxt(Content().Add<ui::Label>("Description", theme::Body, engine::TopStrip(0, 110, 20))),
      _timeTxt(Content().Add<ui::Label>("Time", theme::Caption, engine::TopStrip(110, 50, 20))),
      _parentTransformForPlayers(Content().Add<engine::Node>("Rows", engine::Fill(10, 170, 10, 190))) {
    SetActive(false);
    auto& play = Content().Add<ui::Button>("RacePlay", theme::GoldButton, engine::BottomRight({30, 30}, {440, 140}));
    play.SetText(RaceText("play", "Play"));
    // The race screens are hidden before the signal goes out, so whoever starts the game on it
    // finds them closed.
    play.Clicked.Connect(*this, [this] {
        _holder.HideAll();
        onPlayButtonClicked().Emit();
    });
    auto& close = Content().Add<ui::Button>("RaceClose", theme::BlueButton, engine::BottomLeft({30, 30}, {320, 140}));
    close.SetText(RaceText("close", "Close"));
    close.Clicked.Connect(*this, [this] {
        _holder.HideAll();
        if (RaceManager* race = _raceManager.Get()) race->CloseRace();
    });
    manager.OnLeaderboardCalculation.Connect(*this, [this](const LeaderboardCalculatedData& s) { UpdateMainUI(s); });
    // Leaving the standings closes any gift left open on them.
    manager.OnMainRacePanelStateChanged.Connect(*this, [this](bool shown) {
        if (!shown)
            for (Participant* row : _rows) row->rewardsDisplayButton().HideRewardPopUp();
    });
    // With no standings yet the panel starts without rows; UpdateMainUI builds them once the first
    // result arrives.
    if (auto standings = manager.CurrentStandings()) SpawnAllPlayers(*standings);
}

// Asks for a fresh calculation on each opening; the rows are redrawn through the leaderboard
// signal connected in the constructor. The state signal sent here has its counterpart in
// OnDisable.
void MainRacePanel::OnEnable() {
    if (RaceManager* race = _raceManager.Get()) {
        SetTitle(race->GetCurrentRaceConfig().RaceTitle);
        _descriptionTxt.SetText(race->GetCurrentRaceConfig().RaceDescription);
        race->CalculateRaceProgress();
        race->OnMainRacePanelStateChanged.Emit(true);
    }
}

void MainRacePanel::Update(float dt) {
    _sinceTime += dt;
    if (_sinceTime < 1) return;
    // The clock text is renewed about once a second, not on each frame. The rest is dropped:
    // frames of 0.4 s renew it at 1.2 s, and counting starts again from zero.
    _sinceTime = 0;
    if (RaceManager* race = _raceManager.Get()) _timeTxt.SetText("\u23F1 " + race->RemainingTimeString());
}

void MainRacePanel::OnDisable() {
    // Sends the closed state, which also reaches this panel's own handler and hides open gift
    // pop-ups on the rows.
    if (RaceManager* race = _raceManager.Get()) race->OnMainRacePanelStateChanged.Emit(false);
}

void MainRacePanel::SpawnAllPlayers(const LeaderboardCalculatedData& standings) {
    TransformUtils::DestroyChildrenImmediate(_parentTransformForPlayers);
    // The rows are bare pointers to the children just destroyed, so the list has to be emptied
    // before anything walks it.
    _rows.clear();
    RaceManager* race = _raceManager.Get();
    for (size_t i = 0; i < standings.participantDatas.size(); ++i) {
        auto& row = _parentTransformForPlayers.Add<Participant>(
            "RaceRow" + std::to_string(i + 1),
            engine::TopStrip(static_cast<float>(i) * (RowHeight + RowGap), RowHeight));
        row.isPlayer = static_cast<int>(i) == standings.playerIndex;
        if (race) row.rewardsDisplayButton().Init(race->GetCurrentRaceConfig(), *race, static_cast<int>(i));
        // Rows start with no points and an empty bar, showing just the place and the name. The
        // real values are filled in by UpdateMainUI.
        row.UpdateMyData(0, static_cast<int>(i), 0, _holder.RankSpriteTextCalculations(static_cast<int>(i)),
                         standings.participantDatas[i].name());
        _rows.push_back(&row);
    }
}

void MainRacePanel::UpdateMainUI(const LeaderboardCalculatedData& standings) {
    // A field of another size (another configuration) is laid out anew.
    if (_rows.size() != standings.participantDatas.size()) SpawnAllPlayers(standings);
    // There is no early return after a rebuild: new rows show zero until the loop below writes
    // their scores. From here on the rows and the data have the same length, so one index serves
    // both.
    RaceManager* race = _raceManager.Get();
    const int total = race ? race->GetCurrentRaceConfig().Leaderboard.leaderboardData.totalScore : 0;
    for (size_t i = 0; i < _rows.size(); ++i) {
        const ParticipantData& p = standings.participantDatas[i];
        _rows[i]->isPlayer = static_cast<int>(i) == standings.playerIndex;
        // The bar is the share of the race's total score, 45 of 60 giving 0.75. Without a manager
        // or with a total of zero it stays empty.
        const float fill = total > 0 ? static_cast<float>(p.score) / static_cast<float>(total) : 0;
        _rows[i]->UpdateMyData(p.score, static_cast<int>(i), fill,
                               _holder.RankSpriteTextCalculations(static_cast<int>(i)), p.name());
    }
    // Renews the clock along with the scores, without waiting for the next tick of Update.
    if (race) _timeTxt.SetText("\u23F1 " + race->RemainingTimeString());
}

// ---- the offer to go on -------------------------------------------------------------

RaceContinuePanel::RaceContinuePanel(RaceUIHolder& holder, RaceManager& manager)
    : DialogFrame("RaceContinue", engine::Center({0, 0}, {PanelWidth, 1500}), Title(manager), false),
      _holder(holder),
      _raceManager(manager),
      _descriptionTxt(Content().Add<ui::Label>("Description", theme::Body, engine::TopStrip(0, 110, 20))),
      _timeRemainingTxt(Content().Add<ui::Label>("Time", theme::Body, engine::TopStrip(110, 60, 20))),
      _parentTransformForPlayers(Content().Add<engine::Node>("Rows", engine::Fill(10, 300, 10, 340))),
      _continueBtn(Content().Add<JoinButton>("RaceContinue", engine::Bottom(180, {560, 140}))) {
    SetActive(false);
    // The prize buttons are made before SetRewards is called further down, as it only fills those
    // already in the list.
    for (int i = 0; i < 3; ++i)
        _rewardsPlaceHolders.push_back(
            &Content().Add<RewardsDisplayButton>("Prize" + std::to_string(i + 1), engine::Top(180, {110, 110})));
    // Spreads the prizes around the middle: x is -220, 0 and 220 for the first, second and third
    // place.
    for (int i = 0; i < 3; ++i) _rewardsPlaceHolders[i]->SetPosition({static_cast<float>(i - 1) * 220.f, -180});
    const RaceConfig& config = manager.GetCurrentRaceConfig();
    // Coming back has its own kind of cost and its own price, apart from those for joining.
    _continueBtn.Init([this] { ContinueRace(); }, config.AdvancedProperties.ReturnJoinCost,
                      config.AdvancedProperties.returnJoinCurrencyCost, RaceText("continue", "Continue"));
    _descriptionTxt.SetText(config.RaceDescription);
    auto& refuse = Content().Add<ui::Button>("RaceContinueNo", theme::BlueButton, engine::Bottom(20, {560, 130}));
    refuse.SetText(RaceText("no_thanks", "No thanks"));
    refuse.Clicked.Connect(*this, [this] { DenyJoinOffer(); });
    SetRewards();
    DisplayRemainingTime();
    // Time spent on the offer is not taken from the player. If the race ends at 18:00 and the
    // offer opened at 17:20, the race goes on with 2400 seconds, even when an advert took some
    // minutes of them. The new times are set before the standings are shown, so their clock reads
    // the right end.
    manager.OnRaceContinue.Connect(*this, [this] {
        RaceManager* race = _raceManager.Get();
        if (!race) return;
        // The time shown when the offer came is what is left from now.
        race->ContinueRaceTimes((race->EndTime() - _tempTimeAtContinue).TotalSeconds());
        _holder.ShowMain();
    });
    if (auto standings = manager.CurrentStandings()) SpawnAllPlayers(*standings);
}

void RaceContinuePanel::OnEnable() {
    // Notes the moment the offer opens. The continue handler in the constructor measures the
    // remaining time from here, so each opening has to renew it.
    _tempTimeAtContinue = TimeUtils::LocalNow();
    if (RaceManager* race = _raceManager.Get()) SetTitle(race->GetCurrentRaceConfig().RaceTitle);
    DisplayRemainingTime();
    CheckForEligibility();
}

void RaceContinuePanel::OnDisable() {
    // A gift pop-up left open is closed along with the panel, so it isn't still there at the next
    // opening.
    for (RewardsDisplayButton* gift : _rewardsPlaceHolders) gift->HideRewardPopUp();
}

void RaceContinuePanel::SetRewards() {
    RaceManager* race = _raceManager.Get();
    if (!race) return;
    for (size_t i = 0; i < _rewardsPlaceHolders.size(); ++i)
        _rewardsPlaceHolders[i]->Init(race->GetCurrentRaceConfig(), *race, static_cast<int>(i));
}

void RaceContinuePanel::SpawnAllPlayers(const LeaderboardCalculatedData& standings) {
    TransformUtils::DestroyChildrenImmediate(_parentTransformForPlayers);
    _rows.clear();
    RaceManager* race = _raceManager.Get();
    for (size_t i = 0; i < standings.participantDatas.size(); ++i) {
        const ParticipantData& p = standings.participantDatas[i];
        auto& row = _parentTransformForPlayers.Add<Participant>(
            "RaceRow" + std::to_string(i + 1),
            engine::TopStrip(static_cast<float>(i) * (RowHeight + RowGap), RowHeight));
        row.isPlayer = static_cast<int>(i) == standings.playerIndex;
        if (race) row.rewardsDisplayButton().Init(race->GetCurrentRaceConfig(), *race, static_cast<int>(i));
        // Points and progress are written at once, unlike in the standings panel, because this
        // class connects no leaderboard handler that would fill them in later.
        row.UpdateMyData(p.score, static_cast<int>(i), p.ProgressValue(),
                         _holder.RankSpriteTextCalculations(static_cast<int>(i)), p.name());
        _rows.push_back(&row);
    }
}

void RaceContinuePanel::DisplayRemainingTime() {
    if (RaceManager* race = _raceManager.Get()) _timeRemainingTxt.SetText("\u23F1 " + race->RemainingTimeString());
}

void RaceContinuePanel::CheckForEligibility() {
    RaceManager* race = _raceManager.Get();
    if (!race) return;
    const auto& props = race->GetCurrentRaceConfig().AdvancedProperties;
    // Checks the price of returning, not the one for joining.
    if (!CanPayRace(props.ReturnJoinCost, props.returnJoinCurrencyCost)) _continueBtn.Btn().SetInteractable(false);
}

void RaceContinuePanel::ContinueRace() {
    RaceManager* race = _raceManager.Get();
    if (!race) return;
    const auto& props = race->GetCurrentRaceConfig().AdvancedProperties;
    const bool advert = props.ReturnJoinCost == RaceOptInType::Ad;
    // The step only tells the race to continue. Setting the times and showing the standings is
    // left to the OnRaceContinue handler from the constructor, so they follow that signal however
    // it was raised.
    PayRace(*this, props.ReturnJoinCost, props.returnJoinCurrencyCost, "ContinueRace", [this, advert](bool success) {
        if (advert) {
            OnAdWatchCompleted(success);
        } else if (RaceManager* r = _raceManager.Get()) {
            r->ContinueRace();
        }
    });
}

void RaceContinuePanel::OnAdWatchCompleted(bool success) {
    // An advert that was not completed changes nothing: the offer stays open and the player can
    // press again or refuse.
    if (RaceManager* race = _raceManager.Get(); race && success) race->ContinueRace();
}

void RaceContinuePanel::DenyJoinOffer() {
    if (RaceManager* race = _raceManager.Get()) {
        // Refusing here gives up a race the player was already in, so the joined mark is cleared
        // as well as the refusal being noted.
        race->SetJoinedRace(false);
        race->SetDenyOffer(true);
    }
    _holder.HideAll();
}

}  // namespace game::leagues
