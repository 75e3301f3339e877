/*
 * Builds the small league views and keeps them in step with LeaguesManager. The icons and the
 * league name are filled by an Init call, while the rank badge and the show button poll: their
 * routine starts on enable, waits until the manager is initialised and stops on disable. The
 * embedded table is built from BuiltStandings and later refreshed from RefreshedStandings. The
 * countdown asks its leaderboard for the state whenever its text is made. The developer panel
 * publishes whether it is open through one flag shared by the whole file.
 */
#include "leagues/ui/league_widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "leagues/ui/leaderboard_entries_display.h"
#include "leagues/ui/league_screens.h"
#include "leagues/ui/reward_displays.h"

namespace game::leagues {

namespace {
// One flag for all panels: set and cleared as a panel is enabled and disabled, and read through
// the static IsDebugModeEnabled, which needs no panel at hand.
bool g_logsPanelOpen = false;

// Changes only A-Z, whatever the locale, and leaves the bytes of multi-byte UTF-8 characters
// alone. It makes text keys from league names: "Bronze" leads to "UI/league.name_bronze".
std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

ui::ShapeStyle Plate(bool current) {
    ui::ShapeStyle s = theme::Flat(current ? theme::GoldTop : theme::SteelTop, 36);
    s.lip = current ? theme::GoldLip : theme::SteelLip;
    s.lipHeight = 8;
    return s;
}
}  // namespace

std::string LeagueDisplayName(const League& league) {
    return L10NString("UI/league.name_" + LowerAscii(league.name), league.name).LocalizedValue();
}

std::string LeagueNameByIndex(const std::vector<League>& leagues, int index) {
    // An index outside the list gives an empty name instead of reading past the vector.
    if (index < 0 || index >= static_cast<int>(leagues.size())) return {};
    return L10NString(fmt::format("UI/league.league{}_name", index + 1), leagues[index].name).LocalizedValue();
}

// ---- one league ------------------------------------------------------------------

LeagueDisplay::LeagueDisplay(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _backgroundImg(Add<ui::Image>("Plate", Plate(false), engine::Fill())),
      _iconContainer(Add<engine::Node>("IconContainer", engine::Fill(10))),
      _iconImg(_iconContainer.Add<ui::Image>("Icon", engine::Sprite(), engine::Fill())),
      _currentExtraGO(Add<ui::Image>("Current", theme::Flat(theme::White, 8), engine::BottomStrip(-14, 10, 30))),
      _promotionRewardDisplay(
          Add<RankRewardsDisplay>("PromotionRewards", engine::TopRight({-20, -20}, {64, 64}), engine::Vec2{64, 64})) {
    _backgroundImg.SetRaycastTarget(false);
    _iconImg.SetRaycastTarget(false);
    _currentExtraGO.SetActive(false);
    _promotionRewardDisplay.SetActive(false);
}

// Prepares one display for its place relative to `current`. A negative `current` or `index` marks
// the league neither as the player's own nor as a higher one, so it gets the plain plate and an
// undimmed icon.
void LeagueDisplay::Init(const League& league, int current, int index, bool showPromotionRewardsButton) {
    const bool isCurrent = current >= 0 && index >= 0 && current == index;
    const bool isHigher = current >= 0 && index >= 0 && current < index;
    _iconImg.SetSprite(engine::Sprite::Named(league.icon));
    // Leagues still to reach are dimmed: the eye finds the player's own first.
    _iconImg.SetColor(isHigher ? theme::Faded : theme::White);
    // The repeated pictures start with this league's own icon, so a screen that wants another one
    // there must call SetNextLeagueIcon after Init.
    SetNextLeagueIcon(_iconImg.GetSprite());
    _backgroundImg.SetShape(Plate(isCurrent));
    // The factor multiplies the size the node has now, so Init expects a freshly built display: a
    // 150 by 150 node becomes 187.5 by 187.5 for the current league.
    SetSizeDelta(GetSizeDelta() * (isCurrent ? currentLeagueScale : normalScale));
    _currentExtraGO.SetActive(isCurrent);
    const bool showRewards =
        showPromotionRewardsButton && current < index && !league.promotionRewards.Rewards().empty();
    _promotionRewardDisplay.Init(showRewards ? &league.promotionRewards : nullptr, false);
}

void LeagueDisplay::SetNextLeagueIcon(const engine::Sprite& sprite) {
    // Null entries in the list are skipped, so a screen may leave a slot empty.
    for (ui::Image* image : additionalIconImgs)
        if (image) image->SetSprite(sprite);
}

// Replaces the width only; the height keeps the scale that Init gave it.
void LeagueDisplay::ResizeBackground(float width) { SetSizeDelta({width, GetSizeDelta().y}); }

// Scales the container inside the plate, so the icon grows while the plate and the width used by
// the row's layout stay the same.
void LeagueDisplay::RescaleIcon(float scale) { _iconContainer.SetScale(scale); }

// ---- every league ----------------------------------------------------------------

LeaguesIconsDisplay::LeaguesIconsDisplay(std::string name, const engine::Layout& layout, engine::Vec2 itemSize)
    : Node(std::move(name), layout), _itemSize(itemSize) {}

void LeaguesIconsDisplay::Init(const std::vector<League>& leagues, int current) {
    // The tweens move displays that are destroyed just below, so they are stopped first.
    // `_leagueDisplays` holds plain pointers to the same children and has to be emptied with them.
    for (auto& t : _tweens) t.Kill();
    _tweens.clear();
    TransformUtils::DestroyChildrenImmediate(*this);
    _leagueDisplays.clear();
    const int count = static_cast<int>(leagues.size());
    // A `forceCurrent` of 0 or more replaces the player's league as the marked one.
    const int marked = forceCurrent >= 0 ? forceCurrent : current;
    for (int i = 0; i < count; ++i) {
        // With 5 leagues and `invertOrder`, the first child is league index 4 and the last is
        // index 0; `index` remains the true place in `leagues`.
        const int index = invertOrder ? count - 1 - i : i;
        auto& display = Add<LeagueDisplay>("League" + std::to_string(index + 1), engine::Center({}, _itemSize));
        display.Init(leagues[index], marked, index, showPromotionRewards);
        // Comes after Init, because Init scales the whole size and would otherwise multiply the
        // width set here.
        if (resizeBackground)
            display.ResizeBackground(ui_rules::Interpolate(firstBackgroundWidth, lastBackgroundWidth, index, count));
        if (rescaleIcon) display.RescaleIcon(ui_rules::Interpolate(firstIconScale, lastIconScale, index, count));
        _leagueDisplays.push_back(&display);
    }
    // Puts the pointers back in league order, lowest first, whichever way the children stand. Show
    // therefore launches the lowest league first in both orders.
    if (invertOrder) std::reverse(_leagueDisplays.begin(), _leagueDisplays.end());
    // An earlier Show may have left the layout off, in which case Arrange would return at once and
    // leave the new children unplaced.
    _layoutEnabled = true;
    Arrange();
}

// Spreads the children over the node's width, with x measured from its middle. Five icons of 150
// in a width of 1000 leave gaps of 62.5, so their centres run from -425 to 425. Children wider
// than the node in total get no gap and start at its left edge; a single one that fits is centred.
void LeaguesIconsDisplay::Arrange() {
    if (!_layoutEnabled) return;
    float total = 0;
    for (int i = 0; i < ChildCount(); ++i) total += GetChild(i).GetSizeDelta().x;
    const float gap =
        ChildCount() > 1 ? std::max(0.f, (GetSize().x - total) / static_cast<float>(ChildCount() - 1)) : 0;
    float x = -std::min(GetSize().x, total + gap * static_cast<float>(std::max(0, ChildCount() - 1))) / 2;
    for (int i = 0; i < ChildCount(); ++i) {
        engine::Node& child = GetChild(i);
        const float w = child.GetSizeDelta().x;
        child.SetPosition({x + w / 2, 0});
        x += w + gap;
    }
}

void LeaguesIconsDisplay::Show() {
    // The resting places must be settled before the flight, since each one is read below as the
    // target. The layout is then switched off so that a later Arrange cannot pull icons out of
    // their flight.
    Arrange();
    UpdateVerticalLayoutStatus(false);
    _tweens.clear();
    for (size_t k = 0; k < _leagueDisplays.size(); ++k) {
        LeagueDisplay& display = *_leagueDisplays[k];
        // Read before the display is moved to the start point, or the tween would end where it
        // begins.
        const engine::Vec2 target = display.GetPosition();
        display.SetPosition(initialLeaguesPosition);
        // Each icon leaves 0.2 s after the one before: with five leagues the last starts at 0.8 s
        // and lands at 2.3 s.
        _tweens.push_back(engine::tween::AnchorMove(display, target, 1.5f)
                              .Eased(engine::Ease::InOutBack)
                              .Delay(static_cast<float>(k) * 0.2f));
    }
}

void LeaguesIconsDisplay::UpdateVerticalLayoutStatus(bool on) {
    _layoutEnabled = on;
    if (on) Arrange();
}

// Hiding the row in mid-flight stops the tweens, and turning the layout back on puts the icons in
// their resting places at once, so none is left halfway.
void LeaguesIconsDisplay::OnDisable() {
    for (auto& t : _tweens) t.Kill();
    _tweens.clear();
    UpdateVerticalLayoutStatus(true);
}

// ---- the name and the countdown -------------------------------------------------

CurrentLeagueNameDisplay::CurrentLeagueNameDisplay(std::string name, const engine::Layout& layout,
                                                   const engine::TextStyle& style)
    : Node(std::move(name), layout), _text(Add<ui::Label>("Text", style, engine::Fill())) {}

void CurrentLeagueNameDisplay::Init(LeaguesManager& league) {
    _leaguesManager = &league;
    // A virtual call, so a derived display writes its own form of the name.
    InitializeValues();
}

void CurrentLeagueNameDisplay::InitializeValues() {
    // Before Init there is no manager, and without leagues there is no entry to index; the label
    // then keeps its text.
    if (!_leaguesManager || _leaguesManager->leagues.empty()) return;
    _text.SetText(LeagueDisplayName(_leaguesManager->leagues[_leaguesManager->CurrentLeague()]) + suffix);
}

void VEKCurrentLeagueNameDisplay::InitializeValues() {
    if (!_leaguesManager || _leaguesManager->leagues.empty()) return;
    std::string name = LeagueNameByIndex(_leaguesManager->leagues, _leaguesManager->CurrentLeague());
    // The heading text wraps the bare name first and `suffix` follows the whole: "Bronze" becomes
    // "Bronze League" plus the suffix.
    if (asHeading)
        name = StringExtension::Format(L10NString("UI/league.table_heading", "{0} League").LocalizedValue(), {name});
    _text.SetText(name + suffix);
}

RemainingTimeDisplay::RemainingTimeDisplay(std::string name, const engine::Layout& layout,
                                           const engine::TextStyle& style)
    : Node(std::move(name), layout), _text(Add<CountdownLabel>("Text", style, engine::Fill())) {}

void RemainingTimeDisplay::Init(const engine::Object& owner, ILeaderboardSystem& system) {
    // The source ends with its owner: the label then keeps its last text.
    ILeaderboardSystem* m = &system;
    // The first function supplies the time left in whole seconds, the second turns it into words.
    // The second reads the state on each call, so joining, finishing or a changed
    // `notJoinedBehavior` shows with the next text without another Init.
    _text.SetSource(
        owner, [m] { return m->RemainingTime().TotalMilliseconds() / 1000; },
        [this, m](int64_t seconds) {
            const bool joined = m->HasJoined();
            const bool showTime = notJoinedBehavior == NotJoinedBehavior::Time;
            const bool finished = (joined || showTime) && m->HasOutdatedScores();
            // The leagues' own rule for the words: two units, largest first.
            const std::string left = TimeUtils::DynamicFormat(TimeSpan::FromSeconds(seconds));
            return ui_rules::RemainingText(joined, showTime, finished, left);
        });
}

// ---- the rank badge --------------------------------------------------------------

RankDisplay::RankDisplay(std::string name, const engine::Layout& layout, std::vector<engine::Sprite> rankSprites)
    : Node(std::move(name), layout),
      _rankImage(Add<ui::Image>("Badge", engine::Sprite(), engine::Fill())),
      _rankTxt(Add<ui::Label>("Rank", theme::Sized(theme::Number, theme::TextSmall), engine::Fill())),
      _rankSprites(std::move(rankSprites)) {
    _rankImage.SetRaycastTarget(false);
}

// Takes a zero-based rank; a negative one hides both badge and number. With three sprites, rank 7
// shows the last sprite and the number 8. Without sprites the number stands alone.
void RankDisplay::UpdateRank(int playerRank) {
    const int badge = ui_rules::BadgeIndex(playerRank, static_cast<int>(_rankSprites.size()));
    _rankImage.SetActive(playerRank >= 0 && badge >= 0);
    _rankTxt.SetActive(playerRank >= 0);
    if (playerRank < 0) return;
    if (badge >= 0) _rankImage.SetSprite(_rankSprites[badge]);
    _rankTxt.SetText(std::to_string(playerRank + 1));
}

void RankDisplay::OnEnable() {
    // A finished tournament's place no longer changes, so it is read once from the end screen and
    // no polling starts. Without an end screen the badge follows the live league instead.
    if (target == Type::CompletedTournament && leaguesManagerEndScreen) {
        UpdateRank(leaguesManagerEndScreen->rank);
        return;
    }
    // Clears the place left from the last showing, which would otherwise stay visible until the
    // first Tick.
    UpdateRank(-1);
    auto* m = LeaguesManager::Instance();
    if (m && !m->isEnabled) {
        SetActive(false);
        return;
    }
    // Ends any earlier loop first, so that two never update the badge side by side.
    _polling.Stop();
    _polling = engine::Start(*this, Poll());
}

void RankDisplay::OnDisable() { _polling.Stop(); }

void RankDisplay::Tick() {
    auto* m = LeaguesManager::Instance();
    // A player who is not in the tournament has no place to show, so the badge hides itself but
    // the loop goes on and picks up a later join.
    if (!m || !m->HasJoined()) {
        UpdateRank(-1);
        return;
    }
    UpdateRank(RefreshedStandings(*m).playerIndex);
}

// Looks the manager up again on every round while waiting, since it may appear after this view.
// Once it is initialised the loop runs until `_polling` is stopped, and a changed
// `autoUpdateInterval` counts from the next wait.
engine::Routine RankDisplay::Poll() {
    co_await engine::Seconds(0.1f, true);
    while (!LeaguesManager::Instance() || !LeaguesManager::Instance()->IsInitialized())
        co_await engine::Seconds(0.1f, true);
    for (;;) {
        Tick();
        co_await engine::Seconds(autoUpdateInterval, true);
    }
}

// ---- the show button -------------------------------------------------------------

LeagueShowButton::LeagueShowButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("Button", theme::IconButton, engine::Fill())),
      _joinState(Add<engine::Node>("Join", engine::Fill())),
      _progressState(Add<engine::Node>("Progress", engine::Fill())),
      _finishedState(Add<engine::Node>("Finished", engine::Fill())),
      _progressRankText(_progressState.Add<ui::Label>("Rank", theme::Sized(theme::Number, theme::TextSmall),
                                                      engine::BottomStrip(6, 40))),
      _finishedRankText(_finishedState.Add<ui::Label>("Rank", theme::Sized(theme::Number, theme::TextSmall),
                                                      engine::BottomStrip(6, 40))),
      _upGO(_progressState.Add<ui::Image>("Up", engine::Sprite::Emoji("\u2B06\uFE0F"),
                                          engine::TopRight({0, 0}, {40, 40}))),
      _downGO(_progressState.Add<ui::Image>("Down", engine::Sprite::Emoji("\u2B07\uFE0F"),
                                            engine::TopRight({0, 0}, {40, 40}))),
      _progressHaloImg(_progressState.Add<ui::Image>("Halo", theme::Flat(theme::White, 40), engine::Fill(-6))) {
    // Added last but moved to the first place among its siblings, so the halo lies behind the
    // number and the arrows.
    _progressHaloImg.SetAsFirstSibling();
    for (ui::Image* image : {&_upGO, &_downGO, &_progressHaloImg}) image->SetRaycastTarget(false);
    _joinState.Add<ui::Label>("Text", theme::Sized(theme::Number, theme::TextSmall), engine::BottomStrip(6, 40),
                              L10NString("UI/league.join", "JOIN").LocalizedValue());
    _finishedState.Add<ui::Image>("Flag", engine::Sprite::Emoji("\U0001F3C1"), engine::Fill(16))
        .SetRaycastTarget(false);
    _button.GetFace().SetSprite(engine::Sprite::Emoji("\U0001F3C6"));
    // The state nodes fill the same area as the button and were added after it; with touches off
    // they leave the taps to `_button`.
    for (engine::Node* state : {&_joinState, &_progressState, &_finishedState}) state->SetTouchable(false);
    _button.Clicked.Connect(*this, [this] { OnClick(); });
}

// Only ever switches the node off. It runs on each enable and whenever the manager's configuration
// is overridden.
void LeagueShowButton::HandleButtonActiveState() {
    auto* m = LeaguesManager::Instance();
    if (m && !m->isEnabled) SetActive(false);
}

void LeagueShowButton::OnEnable() {
    auto* m = LeaguesManager::Instance();
    // OnEnable runs at every showing, so the flag keeps the handler from being connected twice. If
    // no manager exists yet, the flag stays false and the next enable tries again.
    if (m && !_subscribed) {
        _subscribed = true;
        m->OnConfigOverridden.Connect(*this, [this] { HandleButtonActiveState(); });
    }
    HandleButtonActiveState();
    _polling.Stop();
    _polling = engine::Start(*this, Poll());
}

void LeagueShowButton::OnDisable() { _polling.Stop(); }

// The same wait as the rank badge's: UpdateButton first runs once the manager is initialised, then
// every `autoUpdateInterval` seconds.
engine::Routine LeagueShowButton::Poll() {
    co_await engine::Seconds(0.1f, true);
    while (!LeaguesManager::Instance() || !LeaguesManager::Instance()->IsInitialized())
        co_await engine::Seconds(0.1f, true);
    for (;;) {
        UpdateButton();
        co_await engine::Seconds(autoUpdateInterval, true);
    }
}

void LeagueShowButton::UpdateButton() {
    auto* m = LeaguesManager::Instance();
    if (!m) return;
    using ui_rules::RankTrend;
    using ui_rules::ShowButtonState;
    // Joining is tested first, so old scores count as finished only for a player who is in the
    // tournament. Exactly one of the three state nodes is active afterwards.
    _state = !m->HasJoined()          ? ShowButtonState::Join
             : m->HasOutdatedScores() ? ShowButtonState::Finished
                                      : ShowButtonState::Progress;
    _joinState.SetActive(_state == ShowButtonState::Join);
    _progressState.SetActive(_state == ShowButtonState::Progress);
    _finishedState.SetActive(_state == ShowButtonState::Finished);
    if (_state == ShowButtonState::Finished) {
        _finishedRankText.SetText(std::to_string(m->GetStoredScores().playerIndex + 1));
        // Forgets the old place, so the next tournament starts with no arrow: TrendOf gives Same
        // for a negative `lastRank`.
        lastRank = -1;
        return;
    }
    if (_state != ShowButtonState::Progress) return;
    const int r = m->GetCurrentScores().playerIndex;
    // `lastRank` is not moved here, so the arrow keeps showing the change since the last tap
    // through every poll. From 7 to 4 is a rise: a green arrow up and the number 5.
    _trend = ui_rules::TrendOf(lastRank, r);
    _upGO.SetActive(_trend == RankTrend::Up);
    _downGO.SetActive(_trend == RankTrend::Down);
    _progressHaloImg.SetActive(_trend != RankTrend::Same);
    const engine::Color colour = _trend == RankTrend::Up     ? theme::Green
                                 : _trend == RankTrend::Down ? theme::Red
                                                             : theme::White;
    _progressHaloImg.SetColor(colour);
    _progressRankText.SetColor(colour);
    _progressRankText.SetText(std::to_string(r + 1));
}

void LeagueShowButton::OnClick() {
    auto* m = LeaguesManager::Instance();
    if (!m || !m->IsInitialized()) return;
    m->Show();
    // Opening the league makes the place now held the new point of comparison, so the arrow
    // disappears at the next poll if the rank is unchanged.
    lastRank = m->HasJoined() ? m->GetCurrentScores().playerIndex : 0;
}

// ---- an embedded table -----------------------------------------------------------

LeaderboardCalculatedData BuiltStandings(LeaguesManager& league) {
    // The finished tournament is tested before joining, because a joined player with old scores
    // would otherwise get the current standings.
    return league.HasOutdatedScores() ? league.GetStoredScores()
           : league.HasJoined()       ? league.GetCurrentScores()
                                      : league.GetInitialScores();
}

LeaderboardCalculatedData RefreshedStandings(LeaguesManager& league) {
    // Unlike BuiltStandings, this has no branch for the initial scores: a player who has not
    // joined gets the current ones.
    return league.HasOutdatedScores() ? league.GetStoredScores() : league.GetCurrentScores();
}

void InitStandingsList(LeaderboardEntriesDisplay& list, LeaguesManager& league) {
    // The two flags tell the list which zones exist. With five leagues `last` is 4, so league 0
    // has only a promotion zone, league 4 only a demotion zone, and those between have both.
    const int last = static_cast<int>(league.leagues.size()) - 1;
    list.Init(BuiltStandings(league), league.promoteCount, league.CurrentLeague() < last, league.CurrentLeague() > 0,
              league.animatePlayerOnly, league.perRankTime, league.maxPlayerAnimationTime,
              league.minPlayerAnimationTime);
}

LeagueView::LeagueView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _entriesDisplay(Add<LeaderboardEntriesDisplay>("Entries", engine::Fill(0, 130, 0, 0), false)),
      _remainingTime(Add<RemainingTimeDisplay>("RemainingTime", engine::TopStrip(72, 50),
                                               theme::Sized(theme::OnDark, theme::TextSmall))),
      _currentLeagueNameDisplay(
          Add<VEKCurrentLeagueNameDisplay>("LeagueName", engine::TopStrip(0, 72), theme::Heading)) {
    // A table standing on another screen says whose table it is.
    _currentLeagueNameDisplay.asHeading = true;
}

void LeagueView::OnFirstEnable() {
    auto* m = LeaguesManager::Instance();
    // A table its host built while hidden keeps the rows it was built with.
    if (!m || _built) return;
    // If the engine is still starting, the table is built by a one-time handler. Until then
    // `_built` is false, which turns UpdateData and Update into no-ops.
    if (m->IsInitialized())
        InitLeaderboard();
    else
        m->OnLeagueInitialized.ConnectOnce(*this, [this] { InitLeaderboard(); });
}

void LeagueView::InitLeaderboard() {
    auto* m = LeaguesManager::Instance();
    if (!m) return;
    // Keeps OnEnable from asking for an animated refresh while the list is still being filled.
    _isInitializing = true;
    InitStandingsList(_entriesDisplay, *m);
    _isInitializing = false;
    // Has to be set before the UpdateData call below, which returns early for a table not yet
    // built.
    _built = true;
    _currentLeagueNameDisplay.Init(*m);
    _remainingTime.Init(*m);
    UpdateData(true, false);
    _entriesDisplay.FocusOnPlayer();
}

// Moves a built table to the latest standings. A host that turned `animateOnEnable` off calls this
// itself to start the climb.
void LeagueView::UpdateData(bool focusOnPlayer, bool animated) {
    auto* m = LeaguesManager::Instance();
    if (!m || !_built) return;
    engine::log::Crash("League: Update data on LeagueView script");
    engine::log::Info("Updating Leaderboard Data");
    _entriesDisplay.UpdateData(RefreshedStandings(*m), focusOnPlayer, animated);
}

void LeagueView::OnEnable() {
    if (animateOnEnable && !_isInitializing && LeaguesManager::Instance()) UpdateData(true, true);
}

// Allows Update one more refresh at the next showing.
void LeagueView::OnDisable() { _isAlreadyDataUpdated = false; }

void LeagueView::Update(float) {
    auto* m = LeaguesManager::Instance();
    // Runs every frame but acts only once per showing, when no league is active at the present
    // time. The flag is tested first, so the later checks are skipped once the refresh is done.
    if (_isAlreadyDataUpdated || !m || !_built || m->IsAnyLeagueActiveInCurrentTime()) return;
    _isAlreadyDataUpdated = true;
    UpdateData(true, false);
}

// ---- the developer panel ---------------------------------------------------------

LeagueLogsDisplay::LeagueLogsDisplay(std::string name, const engine::Layout& layout, ui::Button& button)
    : Node(std::move(name), layout),
      _label(Add<ui::Label>("Log", theme::Sized(theme::OnDark, theme::TextMin), engine::Fill(20, 20, 20, 140))),
      _scoreButton(Add<ui::Button>("AddPoint", theme::GreenButton, engine::Bottom(20, {300, 100}), "+1")) {
    Add<ui::Image>("Back", theme::Flat(theme::Shade, 24), engine::Fill()).SetAsFirstSibling();
    // The tapped button lives outside the panel, so it can still be reached while the panel is
    // hidden, as it is from the start.
    button.Clicked.Connect(*this, [this] { OnClick(); });
    _scoreButton.Clicked.Connect(*this, [this] { Score(); });
    SetActive(false);
}

LeagueLogsDisplay::~LeagueLogsDisplay() {
    // Only an open panel clears the flag, so destroying a closed one does not report another, open
    // one as closed.
    if (IsActiveSelf()) g_logsPanelOpen = false;
}

void LeagueLogsDisplay::OnClick() {
    // Unscaled time keeps the half-second limit in real seconds even when the game is slowed or
    // paused. Each completed count of ten flips the panel, so the same gesture closes it.
    if (_taps.Tap(engine::time::UnscaledTime())) SetActive(!IsActiveSelf());
}

void LeagueLogsDisplay::Score() {
    if (auto* m = LeaguesManager::Instance()) m->Score(1);
}

void LeagueLogsDisplay::Update(float) {
    if (auto* m = LeaguesManager::Instance()) _label.SetText(m->Leaderboard.logs);
}

void LeagueLogsDisplay::OnEnable() {
    g_logsPanelOpen = true;
    // The manager's `debugLogs` switch follows the panel: on while it is shown, off again in
    // OnDisable.
    if (auto* m = LeaguesManager::Instance()) m->Leaderboard.debugLogs = true;
}

void LeagueLogsDisplay::OnDisable() {
    g_logsPanelOpen = false;
    if (auto* m = LeaguesManager::Instance()) m->Leaderboard.debugLogs = false;
}

bool LeagueLogsDisplay::IsDebugModeEnabled() { return g_logsPanelOpen; }

}  // namespace game::leagues
