/*
 * Draws the escape room's home button and its chapter popup, and turns taps into signals that the
 * owner acts on. When shown, the popup reads the progress from the manager; InitializeChapterView
 * lays out a chapter, then RefreshChapterView paints how far it is done and which play buttons
 * apply. That order matters, since the second works on the chapter the first made current. Paging
 * and a fresh win run as tweens held in _turn, which repaint through the same methods, and the
 * paid buttons ignore presses while it plays.
 */
#include "menu/scout_case/scout_home_views.h"

#include "hub/foundation/countdown_label.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "menu/home/home_entries.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "play/escape/scout_win_effect.h"

namespace game {

namespace {

// The number of pieces, nodes and debug buttons built up front and then shown or hidden per
// chapter. Levels past the ninth get no piece or node.
constexpr int kMaxLevels = 9;
constexpr float kPicture = 560, kBarWidth = 700;
const engine::Color kDisabled{0.3f, 0.3f, 0.3f, 1}, kEnabled{1, 1, 1, 1};

// Stops at 0, so a label reading it after the end never shows a negative time.
int64_t SecondsLeft(DateTime end) {
    return std::max<int64_t>(0, static_cast<int64_t>((end - DateTimeExtension::GetGameNow()).TotalSeconds()));
}

/// A node's place along the bar: j / (n - 1), the middle for a chapter of one level.
float NodeFraction(int j, int n) { return n > 1 ? static_cast<float>(j) / static_cast<float>(n - 1) : 0.5f; }

}  // namespace

// ---- the home button ---------------------------------------------------------------

ScoutHomeButton::ScoutHomeButton()
    : SideButton("ScoutHomeButton", HomeRail::Left, 0),
      _button(Add<ui::Button>("EscapeRoomButton", theme::IconButton, engine::Fill(), "\U0001F5DD\uFE0F")),
      _notif(Add<ui::Image>("Notif", theme::BadgeDot, engine::TopRight({-8, -8}, {56, 56}))),
      // The time left reads on a dark plate under the button, clear of the
      // screen edge the button tucks behind, whatever the sky behind it.
      _timer(Add<ui::Image>("TimerPlate", theme::Flat(theme::NightDeep.WithAlpha(0.85f), 28),
                            engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {20, 16}, {170, 56}})
                 .Add<CountdownLabel>("Timer", theme::Number, engine::Fill(8, 0, 8, 0))) {
    _button.GetLabel().SetFontSize(90);
    // The plate hangs below the button as decoration and should not take touches itself.
    if (engine::Node* plate = _timer.GetParent()) plate->SetTouchable(false);
    _notif.SetRaycastTarget(false);
    _notif.Add<ui::Label>("Mark", theme::Number, engine::Fill()).SetText("!");
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    _timer.Expired.Connect(*this, [this] { OnExpired(); });
}

void ScoutHomeButton::ScheduleTick(DateTime end) {
    _end = end;
    // The source reads _end at each refresh, so the date is stored before the source is set.
    _timer.SetSource(*this, [this] { return SecondsLeft(_end); });
}

void ScoutHomeButton::OnExpired() {
    // Slides out just when the button stands in view and is at rest. One that is already hidden,
    // or in the middle of a slide, is left alone so that two slides do not fight over its
    // position.
    if (GetPosition().x > SideButtonSlide::HideX && !IsSliding()) AnimateHide();
}

void ScoutHomeButton::StopTick() { _timer.ClearSource(); }
void ScoutHomeButton::SetNotifGOActive(bool value) { _notif.SetActive(value); }

// ---- the chapter popup -----------------------------------------------------------------

ScoutHomePopup::ScoutHomePopup(GameScoutCaseManager* cases)
    : Popup("ScoutHomePopup"),
      _cases(cases),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 110}, {980, 1300}),
                              L10NString("UI/escape.popup_title", "Escape Room").LocalizedValue())),
      _timerText(_frame.Content().Add<CountdownLabel>("TimeLeft", theme::Body, engine::Top(0, {600, 60}))),
      _chapterTitle(_frame.Content().Add<ui::Label>("ChapterTitle", theme::Body, engine::Top(70, {600, 70}))),
      _prevButton(_frame.Content().Add<ui::Button>("PrevChapter", theme::RoundButton,
                                                   engine::TopLeft({30, 60}, {100, 100}), "<")),
      _nextButton(_frame.Content().Add<ui::Button>("NextChapter", theme::RoundButton,
                                                   engine::TopRight({30, 60}, {100, 100}), ">")),
      _picture(_frame.Content().Add<engine::Node>("Picture", engine::Top(170, {kPicture, kPicture}))),
      _crack(_picture.Add<ui::Image>("Crack", engine::Sprite(), engine::Fill())),
      _bar(_frame.Content().Add<ui::Image>("Bar", theme::ProgressBar, engine::Top(770, {kBarWidth, 30}))),
      _barFill(_bar.Add<ui::Image>("Fill", ui::ShapeStyle{theme::ProgressFill, 15}, engine::Fill())),
      _buttons(_frame.Content().Add<engine::Node>("PlayButtons", engine::Bottom(40, {900, 150}))),
      _buttonNone(_buttons.Add<ui::Button>("PlayFree", theme::GreenButton, engine::Center({0, 0}, {440, 140}))),
      _buttonCoin(_buttons.Add<PayButton>("PlayCoin", PaySide::Coins, engine::Center({-225, 0}, {420, 140}))),
      _buttonAds(_buttons.Add<PayButton>("PlayAds", PaySide::Advert, engine::Center({225, 0}, {420, 140}))),
      _completedText(_frame.Content().Add<ui::Label>("Completed", theme::Body, engine::Bottom(70, {800, 90}))),
      _lockIcon(_frame.Content().Add<ui::Image>("Lock", engine::Sprite::Emoji("\U0001F512"),
                                                engine::Bottom(50, {130, 130}))) {
    // The whole frame is the popup's content panel; the debug row further down is added to the
    // popup itself and stays outside it.
    SetContentPanel(_frame);
    _crack.SetRaycastTarget(false);
    _lockIcon.SetRaycastTarget(false);
    _barFill.SetFill(ui::FillMethod::Horizontal, 0);
    _barFill.SetRaycastTarget(false);
    // Pieces in a square grid, as many as the longest chapter allows.
    for (int i = 0; i < kMaxLevels; ++i) {
        // The position and size given here are placeholders: InitializeChapterView sets the real
        // cell once the number of levels is known.
        auto& piece = _picture.Add<ui::Image>("Piece_" + std::to_string(i + 1), ui::ShapeStyle{theme::CardClue, 18},
                                              engine::At({0, 0}, {100, 100}));
        piece.SetRaycastTarget(false);
        piece.SetSiblingIndex(i);
        _fragments.push_back(&piece);
        // The front and the tick are children of the back, so placing or hiding a node's back
        // takes all three along.
        auto& back = _bar.Add<ui::Image>(
            "NodeBack", ui::ShapeStyle{theme::NightDeep, 0, {0, 0, 0, 0}, 0, theme::White, 4, {0, 0, 0, 0}, true},
            engine::At({0, 0}, {70, 70}));
        auto& front = back.Add<ui::Image>(
            "NodeFront", ui::ShapeStyle{theme::Gold, 0, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, true},
            engine::Fill(8));
        auto& tick = back.Add<ui::Image>("Tick", engine::Sprite::Emoji("\u2714\uFE0F"), engine::Fill(10));
        for (ui::Image* im : {&back, &front, &tick}) im->SetRaycastTarget(false);
        _nodeBacks.push_back(&back);
        _nodeFronts.push_back(&front);
        _ticks.push_back(&tick);
    }
    // The crack was created before the pieces, so it has to move to the end of the child order to
    // lie over them.
    _crack.SetAsLastSibling();
    _completedText.SetText(L10NString("UI/escape.chapter_completed", "Chapter completed!").LocalizedValue());
    _buttonNone.SetText(L10NString("UI/escape.play_free", "Play").LocalizedValue());
    _buttonAds.SetText("\U0001F3AC " + L10NString("UI/escape.play", "Play").LocalizedValue());
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseCallback);
    _prevButton.Clicked.Connect(*this, [this] { NavigateChapter(-1); });
    _nextButton.Clicked.Connect(*this, [this] { NavigateChapter(1); });
    _buttonNone.Clicked.Connect(*this, [this] { PlayCallback.Emit(GameItemType::None); });
    // The paying buttons take no tap while the popup comes in, nor while a win
    // plays out and brings them in: a tap meant for what was there before
    // must not buy a play.
    _buttonAds.Pressed.Connect(*this, [this] {
        if (!_turn.IsPlaying()) PlayCallback.Emit(GameItemType::Ads);
    });
    _buttonCoin.Pressed.Connect(*this, [this] {
        if (!_turn.IsPlaying()) PlayCallback.Emit(GameItemType::Coin);
    });
    if (engine::app::IsDebug()) {
        // Under the dialog, one button per level of the shown chapter.
        auto& row = Add<engine::Node>("DebugPlay", engine::Center({0, 110 - 650 - 80}, {980, 100}));
        for (int i = 0; i < kMaxLevels; ++i) {
            auto& b = row.Add<ui::Button>("DebugPlay_" + std::to_string(i + 1), theme::RoundButton,
                                          engine::Center({0, 0}, {96, 96}), std::to_string(i + 1));
            // The chapter is read at the press, not captured, so the same button follows the
            // paging; i + 1 turns the index into a level number.
            b.Clicked.Connect(*this, [this, i] { DebugPlayCallback.Emit(_focusChapterNumber, i + 1); });
            _debugPlayButtons.push_back(&b);
        }
    }
}

// Counts the levels of the chapter in focus, so a caller that wants another chapter must run
// InitializeChapterView first. Gives 0 without a manager or chapters, and is not capped at
// kMaxLevels.
int ScoutHomePopup::LevelCount() const {
    if (!_cases || _cases->ChapterCount() == 0) return 0;
    return static_cast<int>(_cases->Chapters[static_cast<size_t>(_focusChapterNumber - 1)].LevelPrefabs.size());
}

// Chooses the opening view from the progress: a fresh win, everything completed, or the level to
// play next. Without a manager or chapters it leaves the popup as built.
void ScoutHomePopup::InitializePopupByCurrentData() {
    if (!_cases || _cases->ChapterCount() == 0) return;
    const auto [c, l] = _cases->GetProgressChapterAndLevelNumber();
    const int chapters = _cases->ChapterCount();
    if (_cases->HasWonAndProgressed()) {
        // First as it was before the win, then the win plays out.
        if (c > 1 && l == 1) {
            InitializeChapterView(c - 1);
            RefreshChapterView(LevelCount(), true);
        } else {
            InitializeChapterView(c);
            RefreshChapterView(l - 1, false);
        }
        // Hidden by scale, because RefreshChapterView decides which buttons are active; the last
        // step of the win animation scales the row back up.
        _buttons.SetScale(0);
        // Has to follow the refresh above, which resets the scales of ticks and nodes that the
        // animation sets to 0 for its start.
        _turn = AnimateWinProgress();
        // Cleared so that the next opening shows the plain view instead of playing the win again.
        _cases->SetHasWonAndProgressed(false);
    } else if (c > chapters) {
        // With all chapters done the progress points past the list, so the last chapter is shown
        // as completed.
        InitializeChapterView(chapters);
        RefreshChapterView(LevelCount(), true);
    } else {
        InitializeChapterView(c);
        RefreshChapterView(l, false);
    }
    _end = _cases->GetEventEndDateTime();
    RefreshTimerView();
}

// Drops the label's source while the popup is away; each showing sets it anew through
// RefreshTimerView.
void ScoutHomePopup::OnPopupPrehide() { _timerText.ClearSource(); }

// Sets the chapter in focus and everything that depends on the chapter alone: title, arrows,
// pictures and positions. Colours, ticks and buttons are left to RefreshChapterView, which has to
// run after it. Needs a manager with at least one chapter, as the clamped number is used as an
// index right away.
void ScoutHomePopup::InitializeChapterView(int chapter) {
    _focusChapterNumber = std::clamp(chapter, 1, std::max(1, _cases->ChapterCount()));
    const ScoutCaseChapter& data = _cases->Chapters[static_cast<size_t>(_focusChapterNumber - 1)];
    _chapterTitle.SetText(data.ChapterTitleL10N.LocalizedValue());
    _prevButton.SetActive(_focusChapterNumber > 1);
    _nextButton.SetActive(_focusChapterNumber < _cases->ChapterCount());
    const int n = std::min(kMaxLevels, LevelCount());
    // The debug row centres on the chapter's levels.
    for (size_t i = 0; i < _debugPlayButtons.size(); ++i) {
        _debugPlayButtons[i]->SetActive(static_cast<int>(i) < n);
        // Spaced 108 apart around 0: with 5 levels the first button is at (0 - 2) * 108 = -216 and
        // the last at 216.
        _debugPlayButtons[i]->SetPosition({(static_cast<float>(i) - (n - 1) / 2.f) * 108, 0});
    }
    // The smallest square that holds all pieces: 4 levels give a side of 2, 5 levels a side of 3.
    // The max keeps the side at 1 for an empty chapter, so the division below is not by zero.
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    const float cell = kPicture / static_cast<float>(side);
    for (int i = 0; i < kMaxLevels; ++i) {
        ui::Image& piece = *_fragments[static_cast<size_t>(i)];
        // A level without a sprite of its own hides its piece but keeps its node on the bar.
        const bool shown = i < static_cast<int>(data.FragmentSprites.size()) && i < n;
        piece.SetActive(shown);
        if (shown) piece.SetSprite(data.FragmentSprites[static_cast<size_t>(i)]);
        // Fills row by row from the top left, with positions measured from the picture's centre.
        // With a side of 2 the cell is 280, so piece 0 sits at (-140, 140) and piece 3 at (140,
        // -140), each 270 wide to leave a gap of 10.
        piece.SetLayout(engine::At({(static_cast<float>(i % side) + 0.5f) * cell - kPicture / 2,
                                    kPicture / 2 - (static_cast<float>(i / side) + 0.5f) * cell},
                                   {cell - 10, cell - 10}));
        // Undoes a swell that a win animation may have left unfinished.
        piece.SetScale(1);
        const bool node = i < n;
        _nodeBacks[static_cast<size_t>(i)]->SetActive(node);
        // The bar's centre is 0, so with 5 levels the second node is at (0.25 - 0.5) * 700 = -175.
        if (node)
            _nodeBacks[static_cast<size_t>(i)]->SetLayout(
                engine::At({(NodeFraction(i, n) - 0.5f) * kBarWidth, 0}, {70, 70}));
    }
    _crack.SetSprite(data.CrackSprite);
}

// Here current is a level number counted from 1, with 0 for a chapter not begun. It must be the
// number that goes with the chapter in focus, as the price is asked for that pair.
void ScoutHomePopup::RefreshChapterView(int current, bool finished) {
    const int n = std::min(kMaxLevels, LevelCount());
    for (int i = 0; i < kMaxLevels; ++i) {
        const bool reached = i < current;
        // The current level is reached but not done: with current 3, levels 1 to 3 get a gold node
        // while just 1 and 2 get a tick and a lit piece. With finished set, the last one counts as
        // done as well.
        const bool done = reached && (finished || i + 1 != current);
        _fragments[static_cast<size_t>(i)]->SetColor(done ? kEnabled : kDisabled);
        _nodeFronts[static_cast<size_t>(i)]->SetActive(reached);
        // The win animation starts nodes and ticks at scale 0, so a repaint has to bring them back
        // to full size.
        _nodeFronts[static_cast<size_t>(i)]->SetScale(1);
        _ticks[static_cast<size_t>(i)]->SetActive(done);
        _ticks[static_cast<size_t>(i)]->SetScale(1);
    }
    // The fill ends at the current level's node: level 3 of 5 gives 2 / 4 = 0.5. The clamp covers
    // a chapter not begun, where current - 1 is negative. A single level has no stretch between
    // nodes, so its bar is either empty or full.
    _barFill.SetFillAmount(n > 1 ? std::clamp(static_cast<float>(current - 1) / static_cast<float>(n - 1), 0.f, 1.f)
                                 : (finished ? 1.f : 0.f));
    // The crack stays through the last level and goes when that one is won: with 5 levels, current
    // 5 still shows it unless finished is set.
    _crack.SetActive(current < n || (current == n && !finished));
    const int progressChapter = _cases->GetProgressChapterAndLevelNumber().first;
    // Play is offered in the progress chapter alone. Earlier chapters show the completed text and
    // later ones the lock, so the paying buttons never stand beside a chapter they would not
    // start.
    if (_focusChapterNumber != progressChapter) {
        for (ui::Button* b : std::initializer_list<ui::Button*>{&_buttonNone, &_buttonCoin, &_buttonAds})
            b->SetActive(false);
        _completedText.SetActive(_focusChapterNumber < progressChapter);
        _lockIcon.SetActive(_focusChapterNumber > progressChapter);
        return;
    }
    const CoinRVPayOption option = _cases->GetLevelPlayPayOption(_focusChapterNumber, current);
    const bool paid = option.IsCoinActive() || option.IsRVActive();
    // The free button and the paid ones exclude each other: it appears when neither coins nor an
    // advert is asked for.
    _buttonNone.SetActive(!paid);
    _buttonAds.SetActive(option.IsRVActive());
    _buttonCoin.SetActive(option.IsCoinActive());
    _buttonCoin.SetText("\U0001FA99 " + IntExtension::FormatNumber(option.CoinCost()));
    // One paid button stands in the middle.
    _buttonCoin.SetPosition({option.IsRVActive() ? -225.f : 0.f, 0});
    _buttonAds.SetPosition({option.IsCoinActive() ? 225.f : 0.f, 0});
    _completedText.SetActive(false);
    _lockIcon.SetActive(false);
}

// Paints the chapter in focus by its place against the progress: all done before it, partly done
// at it, untouched after it. The caller passes the chapter in focus, since RefreshChapterView
// takes its level count from there.
void ScoutHomePopup::MarkFromProgress(int chapter) {
    const auto [c, l] = _cases->GetProgressChapterAndLevelNumber();
    if (chapter < c)
        RefreshChapterView(LevelCount(), true);
    else if (chapter == c)
        RefreshChapterView(l, false);
    else
        RefreshChapterView(0, false);
}

// Steps by one chapter and stays inside the list at both ends. The arrow's direction also decides
// which way the picture turns.
void ScoutHomePopup::NavigateChapter(int step) {
    const int chapter = std::clamp(_focusChapterNumber + step, 1, std::max(1, _cases->ChapterCount()));
    _turn = AnimateIntializeChapterView(chapter, step <= 0 ? -90.f : 90.f);
    // Emitted as the turn starts, while FocusChapterNumber still gives the old chapter; a listener
    // should use the number passed here.
    NavCallback.Emit(chapter);
}

// Turns the picture away, swaps the chapter and turns it back, with the title shrinking and
// growing along.
engine::Tween ScoutHomePopup::AnimateIntializeChapterView(int chapter, float angle) {
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Turn(_picture, angle, 0.15f).Eased(engine::Ease::InSine));
    seq.Join(engine::tween::Scale(_chapterTitle, 0, 0.15f).Eased(engine::Ease::Linear).Delay(0.1f));
    // The swap sits between the two halves, when the picture is turned away and the title has
    // shrunk, so the change itself is not seen. The focus moves here too, and the marks are then
    // taken from the clamped number.
    seq.AppendCallback([this, chapter] {
        InitializeChapterView(chapter);
        MarkFromProgress(_focusChapterNumber);
    });
    seq.Append(engine::tween::Turn(_picture, 0, 0.15f).Eased(engine::Ease::OutSine));
    seq.Join(engine::tween::Scale(_chapterTitle, 1, 0.15f).Eased(engine::Ease::Linear).Delay(0.1f));
    return seq;
}

// Plays from the state before the win, which InitializePopupByCurrentData has just painted, to the
// present progress. It ends by bringing in the play buttons.
engine::Tween ScoutHomePopup::AnimateWinProgress() {
    const auto [c, l] = _cases->GetProgressChapterAndLevelNumber();
    auto seq = engine::Sequence(*this);
    seq.AppendInterval(0.5f);
    // The same test as the one that chose the opening view; the two must stay alike, or the
    // animation would run on the wrong chapter.
    if (c > 1 && l == 1) {
        seq.AppendCallback([this] {
            _picture.Add<play::ScoutWinSpawnEffect>().AnimateSpawn();
            AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::Win);
        });
        seq.Append(engine::tween::ShakeRotation(_picture, 1, 3.5f, 12));
        // The turn to the next chapter starts 1.5 s after the chapter's end began.
        seq.AppendInterval(0.5f);
        // After the last chapter there is nothing to turn to, so the completed picture stays.
        if (c <= _cases->ChapterCount()) seq.Append(AnimateIntializeChapterView(c, 90));
        seq.AppendInterval(0.2f);
    } else if (l >= 2) {
        // Indexes from 0: with progress at level 4, the level just won is 3 at index 2, and the
        // next is at index 3.
        const size_t done = static_cast<size_t>(l - 2), next = static_cast<size_t>(l - 1);
        ui::Image& piece = *_fragments[done];
        // Runs while the sequence is being built, not when it plays, so the tick is active but
        // invisible during the opening pause and then grows from nothing.
        _ticks[done]->SetActive(true);
        _ticks[done]->SetScale(0);
        // Winning the ninth level of a chapter with more leaves no node to light, so the index is
        // checked here and again before the scaling below.
        if (next < _nodeFronts.size()) {
            _nodeFronts[next]->SetActive(true);
            _nodeFronts[next]->SetScale(0);
        }
        // Together: the tick pops, the piece swells and lights up.
        auto together = engine::Sequence(*this);
        together.Join(engine::tween::Scale(*_ticks[done], 1, 0.5f).Eased(engine::Ease::OutBack, 2.5f));
        // Two steps of 0.3 s match the 0.6 s of the colour change, so the piece is fully lit as it
        // settles back to size 1.
        auto swell = engine::Sequence(*this);
        swell.Append(engine::tween::Scale(piece, 1.1f, 0.3f).Eased(engine::Ease::Linear));
        swell.Append(engine::tween::Scale(piece, 1, 0.3f).Eased(engine::Ease::Linear));
        together.Join(swell);
        together.Join(ui::tweens::Color(piece, kEnabled, 0.6f).Eased(engine::Ease::Linear));
        seq.Append(together);
        // Then the bar fills to the next node, which grows in.
        seq.AppendInterval(0.2f);
        const int n = LevelCount();
        // Same formula as in RefreshChapterView, so the bar does not jump at the repaint: reaching
        // level 3 of 5 fills it to 0.5.
        const float to = n > 1 ? static_cast<float>(l - 1) / static_cast<float>(n - 1) : 1.f;
        seq.Append(ui::tweens::Fill(_barFill, to, 0.4f).Eased(engine::Ease::Linear));
        if (next < _nodeFronts.size())
            seq.Join(engine::tween::Scale(*_nodeFronts[next], 1, 0.5f).Eased(engine::Ease::OutBack, 3).Delay(0.2f));
        // The view was painted for the level just won; this repaint switches the price and buttons
        // to the next level before they are scaled in below.
        seq.AppendCallback([this, l] { RefreshChapterView(l, false); });
    }
    // Runs after either branch, and also when neither applied, because the buttons were scaled to
    // 0 before this was called.
    seq.Append(engine::tween::Scale(_buttons, 1, 0.35f).Eased(engine::Ease::OutBack, 2.2f));
    return seq;
}

void ScoutHomePopup::RefreshTimerView() {
    // The time is worked out from _end at each reading, not counted down, so it follows the game's
    // clock; the second function turns the seconds into the text shown.
    _timerText.SetSource(
        *this, [this] { return SecondsLeft(_end); },
        [](int64_t seconds) { return "\u23F1\uFE0F " + IntExtension::FormatTime(seconds); });
}

}  // namespace game
