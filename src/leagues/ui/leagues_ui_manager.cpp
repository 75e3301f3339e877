#include "leagues/ui/leagues_ui_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "leagues/engine/leagues_analytics.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/leaderboard_entry_display.h"
#include "leagues/ui/league_leaderboard_screen.h"
#include "leagues/ui/league_screens.h"
#include "leagues/ui/league_username.h"
#include "menu/shell/screen_host.h"

namespace game::leagues {

namespace {
// Waits for the league engine to exist (the scene's start-up makes it), then hands it over.
engine::Routine WaitForEngine(std::function<void(LeaguesManager&)> found) {
    while (!LeaguesManager::Instance()) co_await engine::NextFrame();
    found(*LeaguesManager::Instance());
}
}  // namespace

void RegisterLeagueScreens() {
    ScreenHost::Register<LeagueInfoScreen>([] { return std::make_unique<LeagueInfoScreen>(); });
    ScreenHost::Register<LeagueUsernamePopupScreen>([] { return std::make_unique<LeagueUsernamePopupScreen>(); });
}

namespace {
LeagueEndScreen& AdoptEndScreen(engine::Node& parent, const std::function<std::unique_ptr<LeagueEndScreen>()>& make) {
    std::unique_ptr<LeagueEndScreen> screen = make ? make() : nullptr;
    if (!screen) return parent.Add<LeagueEndScreen>();
    return static_cast<LeagueEndScreen&>(parent.Adopt(std::move(screen)));
}
}  // namespace

LeaguesUIManager::LeaguesUIManager(std::string name, ScreenHost& host,
                                   const std::function<std::unique_ptr<LeagueEndScreen>()>& makeEndScreen)
    : Node(std::move(name), engine::Fill()),
      _offerScreen(Add<LeagueOfferScreen>()),
      _leaderboardScreen(Add<LeagueLeaderboardScreen>()),
      _endScreen(AdoptEndScreen(*this, makeEndScreen)),
      _host(host) {
    // Nothing shows before the engine is ready and the player opens the league.
    _offerScreen.SetActive(false);
    _leaderboardScreen.SetActive(false);
    _endScreen.SetActive(false);
}

LeaguesUIManager::~LeaguesUIManager() = default;

LeagueUsernamePopupScreen& LeaguesUIManager::UsernamePopupScreen() { return _host->Get<LeagueUsernamePopupScreen>(); }

LeagueInfoScreen& LeaguesUIManager::InfoScreen() { return _host->Get<LeagueInfoScreen>(); }

void LeaguesUIManager::OnFirstEnable() { FindEngine(); }

void LeaguesUIManager::FindEngine() {
    if (_attached) return;
    _attached = true;
    if (auto* m = LeaguesManager::Instance()) {
        Attach(*m);
        return;
    }
    engine::Start(*this, WaitForEngine([this](LeaguesManager& m) { Attach(m); }));
}

void LeaguesUIManager::Attach(LeaguesManager& manager) {
    _leaguesManager = &manager;
    manager.SetDefaultUIManager(
        *this, [this] { ShowLeagueUI(); }, [this] { ShowInfoScreen(); });
    if (manager.IsInitialized()) {
        Init();
        return;
    }
    // The engine raises this before it reads as initialised: build on the event, not the flag.
    manager.OnLeagueInitialized.ConnectOnce(*this, [this] { Init(); });
}

void LeaguesUIManager::Init() {
    if (_initialized || !_leaguesManager) return;
    _initialized = true;
    _endScreen.Init(*this);
    _leaderboardScreen.Init(*this);
    _offerScreen.Init(*this);
    if (!_wired) {
        _wired = true;
        _offerScreen.OnContinue.Connect(*this, [this] { ShowUsernameScreen(); });
        LeaderboardEntryDisplay::OnEditUsernameButtonClick().Connect(*this, [this] { ShowUsernameScreen(); });
        OnUsernamePopupClosed().Connect(*this, [this] { JoinLeague(); });
        _leaderboardScreen.InfoRequested.Connect(*this, [this] { InfoScreen().Show(); });
    }
    if (_showWhenReady) {
        _showWhenReady = false;
        ShowLeagueUI();
    }
}

void LeaguesUIManager::ShowUsernameScreen() {
    _offerScreen.Hide();
    UsernamePopupScreen().AnimateShow();
}

// The rules read the running league each time (its promotion count may have
// come from the remote configuration since they were made).
void LeaguesUIManager::ShowInfoScreen() { InfoScreen().Show(); }

LeagueCloseButton::LeagueCloseButton() : Node("LeagueCloseButton") {}

void LeagueCloseButton::OnCreated() {
    auto* button = dynamic_cast<ui::Button*>(GetParent());
    auto* manager = FindInParents<LeaguesUIManager>();
    if (!button || !manager) return;
    engine::Ref<LeaguesUIManager> ref(*manager);
    button->Clicked.Connect(*this, [ref] {
        if (auto* m = ref.Get()) m->HideAll();
    });
}

void LeaguesUIManager::JoinLeague() {
    LeaguesManager* m = _leaguesManager.Get();
    if (!m) return;
    if (m->HasJoined()) {
        engine::log::Info("League already joined!");
        return;
    }
    m->SetHasJoined(true);
    const int current = m->CurrentLeague();
    LeaguesAnalytics::FireLeagueJoinedEvent(m->leagues, m->leagues.empty() ? std::string() : m->leagues[current].name,
                                            std::to_string(current));
    ShowLeagueUI();
}

void LeaguesUIManager::ShowLeagueUI() {
    LeaguesManager* m = _leaguesManager.Get();
    if (_leaguesManager.GetRaw() && !m) {
        // The engine was replaced: build again on the new one once it is ready.
        _attached = _initialized = false;
        _leaguesManager = nullptr;
    }
    if (!_attached) FindEngine();
    m = _leaguesManager.Get();
    if (!_initialized || !m) {
        // Opened before the engine is ready: the screens come once it is.
        _showWhenReady = true;
        return;
    }
    if (!m->isEnabled) {
        engine::log::Info("League is disabled! Not showing");
        return;
    }
    if (ShowOfferScreen()) return;
    if (HandleStoredScores()) return;
    _leaderboardScreen.Show();
    FireLeagueCheckEvent();
}

bool LeaguesUIManager::ShowOfferScreen() {
    LeaguesManager* m = _leaguesManager.Get();
    if (!m || m->HasJoined()) return false;
    _offerScreen.Show();
    return true;
}

bool LeaguesUIManager::HandleStoredScores() {
    LeaguesManager* m = _leaguesManager.Get();
    if (!m) return false;
    auto& storage = m->Leaderboard.scoresStorage();
    const DateTime last = m->LastStartTime();
    TournamentProgress* past = storage.GetLastOutdatedScores(last);
    if (!past) return false;
    const LeaderboardCalculatedData scores = m->GetPastScores(*past);
    _leaderboardScreen.Hide();
    {
        // The result screen settles the tier and grants the prize; the
        // finished tournament goes after it, and all of it reaches the disk
        // in one write. A kill before that write keeps none of it, so the
        // result shows again and pays once; one after it keeps all, so no
        // second result comes.
        engine::prefs::WriteBatch batch;
        _endScreen.Show(scores);
        storage.ClearPastScores(last);
    }
    return true;
}

void LeaguesUIManager::ResetLeaderboard() { _leaderboardScreen.InitLeaderboard(); }

void LeaguesUIManager::HideAll() {
    _offerScreen.Hide();
    _leaderboardScreen.Hide();
    _endScreen.Hide();
    _showWhenReady = false;
}

void LeaguesUIManager::FireLeagueCheckEvent() {
    if (LeaguesManager* m = _leaguesManager.Get())
        LeaguesAnalytics::FireLeagueCheckEvent(*m, m->CurrentLeague(), m->GetCurrentScores(), m->promoteCount);
}

}  // namespace game::leagues
