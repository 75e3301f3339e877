/*
 * Runs the league's screens around the standings: the join offer, the name popup, the rules and
 * the result of a finished tournament. Init gives the full screens their references to the UI
 * manager and the league engine, which are checked before use because either may be absent. The
 * name popup writes the stored league name and then raises a shared signal. The result screen
 * settles everything in Show, moving the league and granting the rewards, so the chest, the flight
 * and the closing pause after it are only presentation that Hide may cut short.
 */
#include "leagues/ui/league_screens.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "leagues/engine/leagues_analytics.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/league_ui_rules.h"
#include "leagues/ui/league_username.h"
#include "leagues/ui/league_widgets.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues/ui/reward_displays.h"
#include "services/publisher/reward_fly_animation.h"

namespace game::leagues {

namespace {
// Looks up a text under the "UI/league." prefix: Text("claim", "CLAIM") reads "UI/league.claim",
// with the English words handed along as the default.
std::string Text(const char* key, const char* english) {
    return L10NString(std::string("UI/league.") + key, english).LocalizedValue();
}

engine::TextStyle StepStyle() {
    engine::TextStyle s = theme::Sized(theme::OnDark, theme::TextSmall + 4);
    s.autoSize = true;
    return s;
}
}  // namespace

// Empty as long as no name has been stored.
std::string LeaguesUsername() { return engine::prefs::GetString(TS_LEAGUES_USERNAME_KEY, ""); }

void SetLeaguesUsername(const std::string& name) { engine::prefs::SetString(TS_LEAGUES_USERNAME_KEY, name); }

// One signal for the whole program, created on first use, so listeners can connect without holding
// the popup.
engine::Signal<>& OnUsernamePopupClosed() {
    static engine::Signal<> signal;
    return signal;
}

void LeagueScreen::Init(LeaguesUIManager& uiManager) {
    _uiManager = &uiManager;
    _leaguesManager = uiManager.GetLeaguesManager();
}

// ---- the join offer --------------------------------------------------------------

LeagueOfferScreen::LeagueOfferScreen()
    : LeagueScreen("LeagueOffer", engine::Fill()),
      _title(Add<ui::Label>("Title", theme::Heading, engine::TopStrip(60, 100, 40))),
      _leaguesDisplay(Add<LeaguesIconsDisplay>("LeagueIcons", engine::TopStrip(260, 200, 40), engine::Vec2{170, 170})),
      _text(Add<ui::Label>("Text", theme::OnDark, engine::TopStrip(520, 240, 80))),
      _continueBtn(Add<ui::Button>("LeagueJoin", theme::GoldButton, engine::Bottom(80, {640, 150}))) {
    _leaguesDisplay.showPromotionRewards = true;
}

void LeagueOfferScreen::Init(LeaguesUIManager& uiManager) {
    LeagueScreen::Init(uiManager);
    // The standings pass the current league here; the offer passes -1, an index no league can
    // have.
    if (LeaguesManager* m = _leaguesManager.Get()) _leaguesDisplay.Init(m->leagues, -1);
    // Clears the connection of an earlier Init, so one press cannot raise OnContinue twice.
    _continueBtn.Clicked.DisconnectOwner(*this);
    // With overrideJoin set the button gets no handler here. The check follows the disconnect, so
    // a handler from an earlier Init is gone too.
    if (LeaguesManager* m = _leaguesManager.Get(); m && m->overrideJoin) return;
    _continueBtn.Clicked.Connect(*this, [this] {
        // The offer is hidden before the signal goes out, so whatever a listener opens does not
        // share the screen with it.
        Hide();
        OnContinue.Emit();
    });
}

// Texts are looked up again at each show, and the icons start only after the screen itself is
// active.
void LeagueOfferScreen::Show() {
    _title.SetText(Text("offer_title", "Leagues"));
    _text.SetText(Text("offer_text", "Win levels to collect trophies, climb the table and earn prizes!"));
    _continueBtn.SetText(Text("continue", "CONTINUE"));
    LeagueScreen::Show();
    _leaguesDisplay.Show();
}

// ---- the name popup --------------------------------------------------------------

LeagueUsernamePopupScreen::LeagueUsernamePopupScreen()
    : Popup("LeagueUsernamePopup"),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 100}, {860, 640}), Text("name_title", "Your name"))),
      _inputField(_frame.Content().Add<ui::TextField>("LeagueNameField", engine::Top(40, {680, 120}), theme::Body,
                                                      Text("name_placeholder", "Type a name"))),
      _continueButton(
          _frame.Content().Add<ui::Button>("LeagueNameOk", theme::GoldButton, engine::Top(240, {560, 140}))) {
    SetContentPanel(_frame);
    _inputField.SetMaxLength(ui_rules::UserNameMaxChars);
    _continueButton.Clicked.Connect(*this, [this] { ContinueButtonPressed(); });
    if (ui::Button* close = _frame.GetCloseButton()) close->Clicked.Connect(*this, [this] { CloseButtonPressed(); });
}

// The field starts from the stored name on each opening, so text typed earlier but not confirmed
// is dropped.
void LeagueUsernamePopupScreen::OnPopupPreshow() {
    _frame.SetTitle(Text("name_title", "Your name"));
    _continueButton.SetText(Text("continue", "CONTINUE"));
    _inputField.SetText(LeaguesUsername());
}

void LeagueUsernamePopupScreen::ContinueButtonPressed() {
    const std::string name = ui_rules::CleanUserName(_inputField.GetText(), ui_rules::UserNameMaxChars);
    // If cleaning leaves nothing, the earlier name stays stored and the popup closes all the same.
    if (!name.empty()) SetLeaguesUsername(name);
    ClosePopup();
}

void LeagueUsernamePopupScreen::CloseButtonPressed() { ClosePopup(); }

// Both buttons end here, so the signal means the popup was closed, not that the name changed. A
// new name is already stored when listeners run, but the signal does not wait for the hide
// animation.
void LeagueUsernamePopupScreen::ClosePopup() {
    AnimateHide();
    OnUsernamePopupClosed().Emit();
}

// ---- the rules -------------------------------------------------------------------

LeagueInfoScreen::LeagueInfoScreen()
    : Popup("LeagueInfo"),
      _frame(
          Add<DialogFrame>("Frame", engine::Center({0, 60}, {900, 1180}), Text("rules_title", "League rules"), false)),
      _ok(_frame.Content().Add<ui::Button>("LeagueRulesOk", theme::GoldButton, engine::Bottom(10, {560, 140}))) {
    SetContentPanel(_frame);
    static const char* const kIcons[] = {"\U0001F3C6", "\U0001F381", "\u2B06\uFE0F"};
    // The steps start at 20, 270 and 520; each is 226 high, which leaves 24 units between them.
    for (int i = 0; i < 3; ++i) {
        auto& step = _frame.Content().Add<engine::Node>("Step" + std::to_string(i + 1),
                                                        engine::TopStrip(20 + 250.f * static_cast<float>(i), 226));
        step.Add<ui::Image>("Plate", theme::Flat(theme::NightTop, 36), engine::Fill()).SetRaycastTarget(false);
        step.Add<ui::Image>("Icon", engine::Sprite::Emoji(kIcons[i]), engine::Left(24, {120, 120}))
            .SetRaycastTarget(false);
        _steps[i] = &step.Add<ui::Label>("Text", StepStyle(), engine::Fill(168, 14, 24, 14));
    }
    _ok.Clicked.Connect(*this, [this] { Hide(); });
    // Fills the labels at once, so they have text before the first Show.
    Init();
}

void LeagueInfoScreen::Init() {
    // The game may supply its own word for what is collected; without that function the localized
    // "Trophies" is used.
    const auto& custom = LeaguesManager::CustomInfoCollectionTxt();
    const std::string word = custom ? custom(true) : Text("trophies", "Trophies");
    _steps[0]->SetText(StringExtension::FormatArgs(
        Text("rules_step1", "Collect <color=\"yellow\"> {0} </color> to progress in the League"), word));
    _steps[1]->SetText(Text("rules_step2", "Reach to the top to earn <color=\"yellow\">Epic Prizes!</color>"));
    // Without a running engine the count reads 0. The dialog can be constructed before the engine
    // exists, which is why Show fills the steps again.
    const int promote = LeaguesManager::Instance() ? LeaguesManager::Instance()->promoteCount : 0;
    _steps[2]->SetText(StringExtension::FormatArgs(
        Text("rules_step3",
             "Finish in the <color=\"yellow\"> Top  {0} </color> to be <color=\"green\">promoted</color>  to the next "
             "League!"),
        promote));
    _frame.SetTitle(Text("rules_title", "League rules"));
    _ok.SetText(Text("rules_ok", "Got it!"));
}

void LeagueInfoScreen::Show() {
    Init();
    AnimateShow();
}

void LeagueInfoScreen::Hide() { AnimateHide(); }

// ---- the result ------------------------------------------------------------------

LeagueEndScreen::LeagueEndScreen()
    : LeagueScreen("LeagueEnd", engine::Fill()),
      _ownLayout(Add<engine::Node>("Recap", engine::Fill())),
      _recapTitleLbl(_ownLayout.Add<ui::Label>("RecapTitle", theme::Heading, engine::TopStrip(50, 110, 40))),
      _leagueDisplay(_ownLayout.Add<LeagueDisplay>("League", engine::Top(190, {240, 240}))),
      _recapMessageLbl(_ownLayout.Add<ui::Label>("RecapMessage", theme::OnDark, engine::TopStrip(470, 230, 70))),
      _rankRewardsDisplay(
          _ownLayout.Add<RankRewardsDisplay>("RankRewards", engine::TopStrip(730, 240, 120), engine::Vec2{200, 200})),
      _openBtn(_ownLayout.Add<ui::Button>("LeagueOpenChest", theme::GreenButton, engine::Bottom(60, {640, 150}))),
      _continueBtn(_ownLayout.Add<ui::Button>("LeagueEndContinue", theme::GoldButton, engine::Bottom(60, {640, 150}))) {
    // The open and continue buttons occupy the same place at the bottom, so Show and OpenFlow must
    // never leave both active.
    _openBtn.Clicked.Connect(*this, [this] { OpenFlow(); });
    _continueBtn.Clicked.Connect(*this, [this] { ContinueFlow(); });
}

// Settles the finished tournament in a fixed order: the rewards and the zone are read for the
// league just played, then the league moves, then the events are sent and the leaderboard is
// updated. Each call can move the league and grant rewards, so call it once per result.
void LeagueEndScreen::Show(const LeaderboardCalculatedData& scores) {
    LeagueScreen::Show();
    LeaguesManager* m = _leaguesManager.Get();
    // The code below indexes the league list, so it must not be empty.
    if (!m || m->leagues.empty()) return;
    rank = scores.playerIndex;
    ChestOpened = false;
    const int n = static_cast<int>(m->leagues.size());
    // Keeps the index of the league that was played; after the switch below, CurrentLeague may
    // return another one.
    const int c = m->CurrentLeague();
    _leagueDisplay.Init(m->leagues[c], -1, -1, false);
    // Read before the switch, while the current league is still the one the rank was earned in.
    auto rewards = m->GetRankAndPromotionRewards(rank);
    _hasRewards = rewards && !rewards->Rewards().empty();
    // The screen keeps its own copy, because the chest and the flight need the rewards long after
    // this call. Without rewards it is reset, so nothing from an earlier result remains.
    _rewards = _hasRewards ? *rewards : RankRewards();
    _rankRewardsDisplay.Init(_hasRewards ? &_rewards : nullptr, true);

    const int count = static_cast<int>(scores.participantDatas.size());
    std::string message;
    LeaguesAnalytics::MissionType mission;
    switch (ui_rules::CheckForZone(c, n, rank, m->promoteCount, count)) {
        case Zone::Promotion:
            // The league moves before the message is built, so the text names the new league.
            m->LeagueUp();
            mission = LeaguesAnalytics::MissionType::Completed;
            message = StringExtension::FormatArgs(
                Text("result_promoted", "Congratulations! You're promoted to the {0} league!"),
                LeagueDisplayName(m->leagues[m->CurrentLeague()]));
            break;
        case Zone::Stable:
            mission = LeaguesAnalytics::MissionType::Abandoned;
            message = StringExtension::FormatArgs(
                c + 1 == n ? Text("result_stayed_top", "You stayed in the {0} league! Keep up the work, champion!")
                           : Text("result_stayed", "You stayed in the {0} league! \n Better luck next time!"),
                LeagueDisplayName(m->leagues[c]));
            break;
        default:
            // Goes one league down but not below the first: 2 becomes 1, and 0 stays 0.
            m->SetCurrentLeague(std::max(c - 1, 0));
            mission = LeaguesAnalytics::MissionType::Failed;
            message = StringExtension::FormatArgs(
                Text("result_demoted", "Sorry! You're demoted to the {0} league. \n Don't let this pull you down!"),
                LeagueDisplayName(m->leagues[m->CurrentLeague()]));
            break;
    }
    _recapTitleLbl.SetText(
        StringExtension::FormatArgs(Text("result_title", "You finished {0}! "), ui_rules::Ordinal(rank + 1)));
    _recapMessageLbl.SetText(message);
    LeaguesAnalytics::FireLeagueEndEvents(mission, *m, scores);
    // Comes after the message and the events, which still describe the finished tournament.
    m->UpdateLeaderboardData();
    // Boxed rewards show only the open button, and continue follows once the chest is open. Loose
    // rewards, or none, go straight to continue.
    const bool boxed = _hasRewards && _rewards.isBoxed;
    _continueBtn.SetActive(!boxed);
    _openBtn.SetActive(boxed);
    _openBtn.SetText(Text("open_chest", "OPEN"));
    _continueBtn.SetText(_hasRewards ? Text("claim", "CLAIM") : Text("continue", "CONTINUE"));
    // Granted now: leaving by any way from here loses nothing.
    if (_hasRewards) m->ClaimRewards(_rewards.Rewards());
}

// Plays the chest opening. The rewards are already granted, so this changes only what is drawn and
// which button is offered.
void LeagueEndScreen::OpenFlow() {
    RewardBoxDisplay* box = _rankRewardsDisplay.Box();
    // With no chest to open, the press simply leads back to the standings.
    if (!_hasRewards || !_rewards.isBoxed || !box) {
        BackToStandings();
        return;
    }
    _openBtn.SetActive(false);
    _continueBtn.SetText(Text("claim", "CLAIM"));
    // Tells ContinueFlow to let the rewards fly instead of leaving at once.
    ChestOpened = true;
    // The lid shakes, opens, and the rewards come out one by one.
    engine::Ref<RewardBoxDisplay> ref(*box);
    // The shake takes 0.5 s and the pause after the lid opens 0.6 s, so the contents and the
    // continue button appear after about 1.1 s. Until then neither button is active. The tween is
    // kept so that Hide can stop it.
    _chest = engine::Sequence(*this)
                 .Append(engine::tween::ShakeRotation(*box, 0.5f, 12))
                 .AppendCallback([ref] {
                     if (auto* b = ref.Get()) b->OpenChest();
                 })
                 .AppendInterval(0.6f)
                 .AppendCallback([this] {
                     // Forces the contents to be drawn in place of the box for this one Init;
                     // clearing the flag afterwards lets the next result show its box again.
                     _rankRewardsDisplay.SetForceUnboxed(true);
                     _rankRewardsDisplay.Init(&_rewards, true);
                     _rankRewardsDisplay.SetForceUnboxed(false);
                     _continueBtn.SetActive(true);
                 });
}

void LeagueEndScreen::ContinueFlow() {
    // Only an opened chest has rewards to fly out; otherwise continue leaves right away.
    if (!ChestOpened) {
        BackToStandings();
        return;
    }
    // Blocks a second press while the rewards fly, which would start another flight. Hide makes
    // the button usable again.
    _continueBtn.SetInteractable(false);
    if (!flyOutRewards) {
        ClosingSequence();
        return;
    }
    // Each reward bursts from its icon 0.15 s after the last; the pause that
    // leads on starts once, with the first burst's end, however many copies fly.
    const std::vector<ui::Image*> icons = _rankRewardsDisplay.ChestRewards();
    const RewardList& rewards = _rewards.Rewards();
    auto seq = engine::Sequence(*this);
    // Icons and rewards are paired by index, so the loop stops at the shorter list and skips a
    // pair with either side missing.
    for (size_t i = 0; i < icons.size() && i < rewards.size(); ++i) {
        if (!rewards[i] || !icons[i]) continue;
        // The burst starts later, when the icon may be gone, so it is held by a reference that is
        // checked then. The id and amount are copied for the same reason.
        engine::Ref<ui::Image> icon(*icons[i]);
        const std::string id = rewards[i]->id;
        const int amount = rewards[i]->amount;
        seq.AppendCallback([this, icon, id, amount] {
            if (ui::Image* image = icon.Get())
                RewardFlyAnimation::Spawn(*image, amount, *this, id, [this] { ClosingSequence(); });
        });
        // With three rewards the bursts start at 0, 0.15 and 0.3 s.
        seq.AppendInterval(0.15f);
    }
    // With nothing to fly no burst would ever end, so the closing is started directly.
    if (icons.empty() || rewards.empty()) seq.AppendCallback([this] { ClosingSequence(); });
    _flights = seq;
}

void LeagueEndScreen::ClosingSequence() {
    // Each burst calls this when it ends. The first call starts the 2 s pause and the rest return
    // here, so three rewards still lead back once.
    if (_closingStarted) return;
    _closingStarted = true;
    _closing = engine::DelayedCall(*this, 2, [this] {
        engine::log::Info("RWD Should Add!");
        BackToStandings();
    });
}

// Stops all three motions, so no callback brings the standings up after the screen was left, and
// resets the flag and the button for the next result.
void LeagueEndScreen::Hide() {
    _chest.Kill();
    _flights.Kill();
    _closing.Kill();
    _closingStarted = false;
    _continueBtn.SetInteractable(true);
    LeagueScreen::Hide();
}

void LeagueEndScreen::BackToStandings() {
    // Cleared so that continue on a later result does not take the flight path for a chest that
    // was not opened.
    ChestOpened = false;
    Hide();
    if (auto* ui = _uiManager.Get()) {
        // The leaderboard is reset before the league UI shows, so the player does not come back to
        // the finished tournament's list.
        ui->ResetLeaderboard();
        ui->ShowLeagueUI();
    }
}

void LeagueEndScreenChestAnimation::OnCreated() {
    if (auto* screen = FindInParents<LeagueEndScreen>()) _endScreen = screen;
}

void LeagueEndScreenChestAnimation::OpenChest() {
    std::vector<RewardBoxDisplay*> boxes;
    CollectAll(boxes);
    // Does nothing when there is no box below this node.
    if (!boxes.empty()) boxes.front()->OpenChest();
}

}  // namespace game::leagues
