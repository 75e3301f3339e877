/*
 * Shows one Christmas story at a time under the calendar's days, with paging, play and replay, and
 * lets an unlocked story light the calendar's side button. The claimed days of the calendar are
 * the points, and Show reads them and the story's state afresh each time it draws. `_focusIndex`
 * names the story that the play buttons and the mission data act on; Show draws whatever index it
 * is given and leaves that field alone. A slide calls Show at its midpoint, while opening the
 * calendar or claiming a day ends any slide and draws at once.
 */
#include "menu/event_calendar/xmas_story_panel_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/level_template.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/event_calendar/calendar_views.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/event_calendar/game_xmas_story_manager.h"
#include "sdk/string_util.h"
#include "town/stories/game_story_manager.h"

namespace game {

namespace {

// Goes from the story id to the story's LevelPrefab and from there to the level library. No hub or
// an unknown id gives null, so callers test the result.
const board::LevelTemplate* TemplateOf(const std::string& storyId) {
    auto* hub = GameManager::Instance();
    if (!hub) return nullptr;
    const StoryData* story = hub->StoryManager().GetStoryData(storyId);
    return story ? hub->LevelLibrary().Find(story->LevelPrefab) : nullptr;
}

ui::ShapeStyle Bullet(bool on) {
    ui::ShapeStyle s = theme::Flat(on ? theme::Red : theme::Disabled);
    s.circle = true;
    return s;
}

engine::TextStyle ProgressStyle() {
    engine::TextStyle s = theme::Body;
    s.align = engine::HAlign::Left;
    return s;
}

}  // namespace

XmasCalButtonNotifFunc::XmasCalButtonNotifFunc(EventCalendar::CalendarButton& calendarButton)
    : Node("XmasCalButtonNotifFunc", engine::Fill()), _calendarButton(calendarButton) {
    // The node fills its parent but has nothing to press, so it must not take touches from what
    // lies there.
    SetTouchable(false);
}

// A plain function without captured state, as NotifFunc requires, so it learns which calendar to
// count from the button passed in.
bool XmasCalButtonNotifFunc::CheckXmasStoryLevel(const EventCalendar::CalendarButton& button) {
    auto* hub = GameManager::Instance();
    return hub &&
           hub->XmasStoryManager().AnyUnlockedStory(hub->CalendarManager().GetClaimedCount(button.CalendarName()));
}

void XmasCalButtonNotifFunc::OnFirstEnable() {
    if (auto* button = _calendarButton.Get()) {
        button->AddNotifFunc(&CheckXmasStoryLevel);
        _added = true;
    }
}

// RemoveNotifFunc takes out every equal entry, so a node that was never enabled must not call it:
// it would remove the reason another node added. The button may also be gone first, and then there
// is nothing to undo.
void XmasCalButtonNotifFunc::OnDestroyed() {
    if (auto* button = _calendarButton.Get(); button && _added) button->RemoveNotifFunc(&CheckXmasStoryLevel);
}

XmasStoryItemBackground::XmasStoryItemBackground(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _image(Add<ui::Image>("Image", engine::Sprite(), engine::Fill())),
      _lockedColor(theme::Disabled),
      _unlockedColor(theme::White) {
    _image.SetRaycastTarget(false);
    _image.SetPreserveAspect(true);
    SetTouchable(false);
}

void XmasStoryItemBackground::SetSprite(const engine::Sprite& sprite) { _image.SetSprite(sprite); }

// Locking is a tint on the picture, so the sprite can be set before or after it.
void XmasStoryItemBackground::SetLockedState(bool locked) {
    _locked = locked;
    _image.SetColor(locked ? _lockedColor : _unlockedColor);
}

XmasStoryPanel::XmasStoryPanel(std::string name, const engine::Layout& layout, std::string calendarName)
    : Node(std::move(name), layout),
      _calendarName(std::move(calendarName)),
      _picturePlate(Add<ui::Image>("Slide", theme::Flat(theme::NightTop, 28), engine::Left(70, {260, 260}))),
      _lockGO(_picturePlate.Add<ui::Image>("Lock", engine::Sprite::Emoji("\U0001F512"),
                                           engine::BottomRight({6, 6}, {80, 80}))),
      _checkGO(_picturePlate.Add<ui::Image>("Check", engine::Sprite::Emoji("\u2705"),
                                            engine::BottomRight({6, 6}, {80, 80}))),
      _itemText(Add<ui::Label>("StoryTitle", theme::Sized(theme::Body, theme::TextButton),
                               engine::TopRight({70, 20}, {470, 70}))),
      // The points over the need, after a snowflake: one flake per claimed day.
      _progressGO(Add<engine::Node>("StoryProgress", engine::TopRight({70, 100}, {470, 60}))),
      _progressText(_progressGO.Add<ui::Label>("StoryProgressText", ProgressStyle(), engine::Right(0, {225, 60}))),
      _playDisabledButton(
          Add<ui::Button>("StoryPlayDisabled", theme::GoldButton, engine::BottomRight({90, 60}, {430, 130}))),
      _playButton(Add<ui::Button>("StoryPlay", theme::GreenButton, engine::BottomRight({90, 60}, {430, 130}))),
      _replayButton(Add<PayButton>("StoryReplay", PaySide::Advert, engine::BottomRight({90, 60}, {430, 130}))),
      _prevButton(Add<ui::Button>("StoryPrev", theme::RoundButton, engine::Left(0, {64, 100}), "<")),
      _nextButton(Add<ui::Button>("StoryNext", theme::RoundButton, engine::Right(0, {64, 100}), ">")),
      _bullets(Add<engine::Node>("Bullets", engine::Bottom(12, {300, 30}))) {
    _lockGO.SetRaycastTarget(false);
    _checkGO.SetRaycastTarget(false);
    _progressGO.SetTouchable(false);
    engine::TextStyle flake = theme::Body;
    flake.align = engine::HAlign::Right;
    _progressGO.Add<ui::Label>("StoryProgressIcon", flake, engine::Left(0, {235, 60})).SetText("\u2744\uFE0F");
    _bullets.SetTouchable(false);
    const std::string play = L10NString("UI/xmas_story.play", "Play").LocalizedValue();
    _playDisabledButton.SetText(play);
    // The locked story's button is never pressable. It shares one place with play and replay, and
    // Show switches on the one that fits the state.
    _playDisabledButton.SetInteractable(false);
    _playButton.SetText(play);
    // `_replayButton` is created as a PayButton in the initialiser list, which is what makes this
    // cast and the one below valid.
    static_cast<PayButton&>(_replayButton).SetOffer(L10NString("UI/xmas_story.replay", "Replay").LocalizedValue());
    _playButton.Clicked.Connect(*this, [this] {
        // StoryCount is 0 without a hub, so this test also guards the use of Instance() below.
        if (_focusIndex < StoryCount())
            PlayCallback.Emit(
                GameManager::Instance()->XmasStoryManager().XmasStories[static_cast<size_t>(_focusIndex)].StoryId,
                false);
    });
    static_cast<PayButton&>(_replayButton).Pressed.Connect(*this, [this] {
        if (_focusIndex < StoryCount())
            PlayCallback.Emit(
                GameManager::Instance()->XmasStoryManager().XmasStories[static_cast<size_t>(_focusIndex)].StoryId,
                true);
    });
    _prevButton.Clicked.Connect(*this, [this] { Slide(-1); });
    _nextButton.Clicked.Connect(*this, [this] { Slide(1); });
}

int XmasStoryPanel::StoryCount() const {
    auto* hub = GameManager::Instance();
    return hub ? static_cast<int>(hub->XmasStoryManager().XmasStories.size()) : 0;
}

int XmasStoryPanel::Points() const {
    auto* hub = GameManager::Instance();
    return hub ? hub->CalendarManager().GetClaimedCount(_calendarName) : 0;
}

const std::string& XmasStoryPanel::TitleText() const { return _itemText.GetText(); }

const std::string& XmasStoryPanel::ProgressText() const { return _progressText.GetText(); }

bool XmasStoryPanel::IsProgressShown() const { return _progressGO.IsActiveSelf(); }

// Grows the pool and never shrinks it: with three pictures and a count of five, it adds those with
// index 3 and 4. Calling it again with the same count does nothing.
void XmasStoryPanel::EnsureItemBackgrounds(int count) {
    // Under the lock and check marks, so they stay on top of the picture.
    while (static_cast<int>(_itemBackgrounds.size()) < count) {
        const int i = static_cast<int>(_itemBackgrounds.size());
        auto& background = _picturePlate.Add<XmasStoryItemBackground>("Picture_" + std::to_string(i), engine::Fill(30));
        background.SetSiblingIndex(i);
        // Stays off until Show picks the picture of the focused story; otherwise the pictures
        // would lie over one another.
        background.SetActive(false);
        _itemBackgrounds.push_back(&background);
    }
}

XmasStoryItemBackground* XmasStoryPanel::GetItemBackground(int index) {
    if (index < 0 || index >= static_cast<int>(_itemBackgrounds.size())) return nullptr;
    return _itemBackgrounds[static_cast<size_t>(index)];
}

void XmasStoryPanel::RefreshBackgroundSprites() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const auto& stories = hub->XmasStoryManager().XmasStories;
    EnsureItemBackgrounds(static_cast<int>(stories.size()));
    for (size_t i = 0; i < stories.size(); ++i) {
        const board::LevelTemplate* level = TemplateOf(stories[i].StoryId);
        // A story without a level or an icon keeps the sprite its picture had before.
        if (level && !level->LevelIcon.empty()) _itemBackgrounds[i]->SetSprite(engine::Sprite::Named(level->LevelIcon));
    }
}

// Tints every picture and not just the visible one, because Show switches pictures without tinting
// them; a slide would otherwise bring in a stale lock tint.
void XmasStoryPanel::RefreshBackgroundLockStates() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const auto& stories = hub->XmasStoryManager().XmasStories;
    EnsureItemBackgrounds(static_cast<int>(stories.size()));
    const int points = Points();
    for (size_t i = 0; i < stories.size(); ++i)
        _itemBackgrounds[i]->SetLockedState(hub->XmasStoryManager().GetStoryState(stories[i].StoryId, points) ==
                                            StoryItemState::Locked);
}

void XmasStoryPanel::OnCalendarShowStateChanged(Popup&, bool wasShown, bool isShown) {
    // Acts only on the change from hidden to shown; the other changes leave focus and pictures
    // alone.
    if (wasShown || !isShown) return;
    RefreshBackgroundSprites();
    RefreshBackgroundLockStates();
    RefocusToCurrent();
}

// Another calendar's claims do not change these points. The focus stays where it is, so a story
// that the claim unlocks does so before the player's eyes. If a slide was running, `_focusIndex`
// already holds its target, and the panel lands there.
void XmasStoryPanel::OnCalendarClaimed(const std::string& calendarName, int, int) {
    if (calendarName != _calendarName) return;
    RefreshBackgroundLockStates();
    // Ending a running slide gives play and replay back.
    ImmediateFocusTo(_focusIndex);
    SetPlayButtonsInteractable(true);
}

void XmasStoryPanel::RefocusToCurrent() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    // The index is stored as well as drawn, because the play buttons read the field and not what
    // Show was given.
    _focusIndex = hub->XmasStoryManager().GetCurrentFocusIndex(Points());
    ImmediateFocusTo(_focusIndex);
    SetPlayButtonsInteractable(true);
}

void XmasStoryPanel::ImmediateFocusTo(int index) {
    // Ended first, so that the slide cannot write scale or opacity again after they are reset. Its
    // midpoint may not have been reached, in which case the new story is only drawn by the Show
    // below.
    _focusTween.Kill();
    // A slide cut short leaves the picture half shrunk and faded: set it whole.
    _picturePlate.SetScale(1);
    _picturePlate.SetOpacity(1);
    Show(index);
}

void XmasStoryPanel::Show(int index) {
    auto* hub = GameManager::Instance();
    const int count = StoryCount();
    // Without stories, or without a hub, the whole panel is hidden, and the early return keeps the
    // clamp below from getting an upper bound of -1.
    SetActive(count > 0);
    if (!hub || count == 0) return;
    index = std::clamp(index, 0, count - 1);
    const XmasStoryData& data = hub->XmasStoryManager().XmasStories[static_cast<size_t>(index)];
    const int points = Points();
    _state = hub->XmasStoryManager().GetStoryState(data.StoryId, points);
    _lockGO.SetActive(_state == StoryItemState::Locked);
    _checkGO.SetActive(_state == StoryItemState::Completed);
    _progressGO.SetActive(_state == StoryItemState::Locked);
    // Claimed days over needed days, for example "3/5". The text is set in every state, though its
    // row shows only while the story is locked.
    _progressText.SetText(std::to_string(points) + "/" + std::to_string(data.PointReq));
    _playDisabledButton.SetActive(_state == StoryItemState::Locked);
    _playButton.SetActive(_state == StoryItemState::Unlocked);
    _replayButton.SetActive(_state == StoryItemState::Completed);
    const board::LevelTemplate* level = TemplateOf(data.StoryId);
    // A story without a level gets an empty title rather than the one drawn before.
    _itemText.SetText(level ? level->LevelTitleL10N.LocalizedValue() : std::string());
    EnsureItemBackgrounds(count);
    // Runs over the whole pool, so pictures left from a longer list are switched off too.
    for (int i = 0; i < static_cast<int>(_itemBackgrounds.size()); ++i)
        _itemBackgrounds[static_cast<size_t>(i)]->SetActive(i == index);
    // The arrows go at the ends: of four stories, the first has only the next arrow and the last
    // only the previous one.
    _prevButton.SetActive(index > 0);
    _nextButton.SetActive(index < count - 1);
    while (static_cast<int>(_bulletImages.size()) < count) {
        const int i = static_cast<int>(_bulletImages.size());
        _bulletImages.push_back(
            &_bullets.Add<ui::Image>("Bullet_" + std::to_string(i), Bullet(false), engine::Center({0, 0}, {24, 24})));
    }
    for (int i = 0; i < static_cast<int>(_bulletImages.size()); ++i) {
        ui::Image& b = *_bulletImages[static_cast<size_t>(i)];
        // Bullets are pooled like the pictures, and those beyond the present count are hidden.
        b.SetActive(i < count);
        b.SetShape(Bullet(i == index));
        // Centres the row with 40 between neighbours: four bullets stand at -60, -20, 20 and 60,
        // three at -40, 0 and 40.
        b.SetPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 40, 0});
    }
}

engine::Tween XmasStoryPanel::AnimateFocusTo(int index) {
    // Must come before the buttons are switched off: ending the old slide runs its OnKill, which
    // switches them on, and in the other order they would stay pressable during the new slide.
    _focusTween.Kill();
    // For the first half of a slide the old story is still drawn while `_focusIndex` already names
    // the new one, so a press would start a story that is not on screen.
    SetPlayButtonsInteractable(false);
    auto seq = engine::Sequence(*this);
    // Append waits for the step before it and Join runs beside it: the plate shrinks and fades for
    // half the time, then grows and reappears for the other half.
    seq.Append(engine::tween::Scale(_picturePlate, 0.6f, SlideDuration / 2));
    seq.Join(engine::tween::Fade(_picturePlate, 0, SlideDuration / 2));
    // The swap happens at opacity 0, so the change of picture on the plate is not seen.
    seq.AppendCallback([this, index] { Show(index); });
    seq.Append(engine::tween::Scale(_picturePlate, 1, SlideDuration / 2));
    seq.Join(engine::tween::Fade(_picturePlate, 1, SlideDuration / 2));
    // Whatever ends the slide, the buttons come back.
    seq.OnKill([this] { SetPlayButtonsInteractable(true); });
    return _focusTween = seq;
}

// Steps count from the target of a running slide, not from what is drawn, so two quick presses
// from the first story lead to the third. At either end the clamp gives the same index back and
// nothing moves: with four stories, index 3 plus 1 stays 3.
void XmasStoryPanel::Slide(int step) {
    const int count = StoryCount();
    if (count == 0) return;
    const int next = std::clamp(_focusIndex + step, 0, count - 1);
    if (next == _focusIndex) return;
    AnimateFocusTo(next);
    // Set at once and not when the slide ends, so the next step, a claim or the mission data
    // already sees the new story.
    _focusIndex = next;
}

// The locked story's button is left out, as it must stay unpressable.
void XmasStoryPanel::SetPlayButtonsInteractable(bool value) {
    _playButton.SetInteractable(value);
    _replayButton.SetInteractable(value);
}

// A swipe is judged only on release, by the horizontal distance from where the touch began;
// vertical movement does not count. From x 500 to x 300 the distance is -200, and if that passes
// the threshold the panel moves on to the next story. Dragging right goes back.
void XmasStoryPanel::OnPointer(engine::PointerEvent& event) {
    if (event.kind == engine::PointerEvent::Kind::Down) {
        _startDragPosition = event.screen;
    } else if (event.kind == engine::PointerEvent::Kind::Up) {
        const float dx = event.screen.x - _startDragPosition.x;
        if (std::fabs(dx) > SwipeThreshold) Slide(dx > 0 ? -1 : 1);
    }
}

void XmasStoryPanel::FillAddiMissionData(AddiData& addiData, const engine::Json&) {
    auto* hub = GameManager::Instance();
    // Without a focused story the data is left as it came, with no mission entry.
    if (!hub || _focusIndex < 0 || _focusIndex >= StoryCount()) return;
    const std::string& storyId = hub->XmasStoryManager().XmasStories[static_cast<size_t>(_focusIndex)].StoryId;
    GameStoryManager& stories = hub->StoryManager();
    const std::string type = sdk::StringUtil::ToSnakeCase("StoryXmas");
    // Counted from one, by the story's place in the story service's catalogue and not in this
    // panel's list. Index 2 there gives id 3 and a name ending in "_3".
    const int n = stories.GetStoryIndex(storyId) + 1;
    engine::Json mission = engine::Json::Object();
    mission.Set(GameConstants::ANLParamMissionType, type);
    mission.Set(GameConstants::ANLParamMissionName, fmt::format("{0}_{1}", type, n));
    mission.Set(GameConstants::ANLParamMissionId, n);
    mission.Set(GameConstants::ANLParamMissionAttempt, stories.GetAttemptCount(storyId));
    // An existing object keeps its other entries and gains the mission beside them; anything else
    // is replaced by a new object, since a key can be set only on an object.
    if (!addiData.IsObject()) addiData = engine::Json::Object();
    addiData.Set(GameConstants::ANLParamMissionData, mission);
}

}  // namespace game
