// How the daily-challenge screen is built: the calendar on a cream panel, the
// bar under it on the night sky, the play buttons, the chest balloon and the
// effect spawners of the win animation.
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/theme.h"
#include "menu/daily_challenge/daily_challenge_calendar_view.h"
#include "menu/daily_challenge/menu_daily_challenge_view.h"

namespace game {

namespace {
// Below the top bar (180): the calendar. Above the tab bar (190), counted from
// the bottom so that a banner that lifts the bar lifts them too: the month
// pass, the play buttons, the bar of stars with its chest balloon.
constexpr float PanelTop = 188, PanelHeight = 1000, PanelGap = 8;
// The pass clears the raised active tab (26 above the bar) by 14.
constexpr float PassBottom = 230, PassHeight = 110, ButtonsBottom = PassBottom + PassHeight + 12, ButtonsHeight = 140,
                BarBottom = ButtonsBottom + ButtonsHeight + 10, BarHeight = 170, BarTop = BarBottom + BarHeight;
}  // namespace

void MenuDailyChallengeManager::OnRectChanged() {
    Node::OnRectChanged();
    // The calendar's own smallest text (28) keeps the smallest size at the
    // least scale a banner asks for.
    const float room = _unlockedContentGO.GetSize().y - PanelTop - BarTop - PanelGap;
    const float scale = std::clamp(room / PanelHeight, 0.5f, 1.f);
    if (_calendarPanel.GetScale().y != scale) _calendarPanel.SetScale(scale);
}

MenuDailyChallengeManager::MenuDailyChallengeManager(std::string name)
    : engine::Node(std::move(name), engine::Fill()),
      _menuGO(Add<engine::Node>("DailyChallengeMenu", engine::Fill())),
      _lockedContentGO(
          _menuGO.Add<ui::Image>("DailyChallengeLocked", theme::Panel, engine::Center({0, -40}, {860, 560}))),
      _lockedText(_lockedContentGO.Add<ui::Label>("LockedText", theme::Body, engine::Bottom(60, {740, 200}))),
      _unlockedContentGO(_menuGO.Add<engine::Node>("DailyChallengeOpen", engine::Fill())),
      _calendarPanel(
          _unlockedContentGO.Add<ui::Image>("CalendarPanel", theme::Panel, engine::Top(PanelTop, {1040, PanelHeight}))),
      _calendar(_calendarPanel.Add<DailyChallengeCalendar>("Calendar", engine::Fill())),
      _bar(_unlockedContentGO.Add<DailyChallengeBar>("DailyBar", engine::Bottom(BarBottom, {1000, BarHeight}))),
      _rewardBalloon(_unlockedContentGO.Add<GameItemsBalloonView>(
          "ChestBalloon", engine::Layout{{0, 0}, {0, 0}, {0.5f, 0}, {540, BarTop - 10}, {460, 170}}, 4)),
      _buttonParentTransform(
          _unlockedContentGO.Add<engine::Node>("PlayButtons", engine::Bottom(ButtonsBottom, {800, ButtonsHeight}))),
      _playButton(_buttonParentTransform.Add<PayButton>("DailyPlay", PaySide::Free, engine::Fill())),
      _playAdsButton(_buttonParentTransform.Add<PayButton>("DailyPlayAd", PaySide::Advert, engine::Fill())),
      _playCoinButton(_buttonParentTransform.Add<PayButton>("DailyPlayCoin", PaySide::Coins, engine::Fill())),
      _buyPassButton(_unlockedContentGO.Add<ui::Button>("BuyPass", theme::BlueButton,
                                                        engine::Bottom(PassBottom, {700, PassHeight}))),
      _starExploder(_unlockedContentGO.Add<SpawnExplodeSpawner>("StarExploder", engine::Sprite::Emoji("\u2B50"))),
      _crownExploder(_unlockedContentGO.Add<SpawnExplodeSpawner>("CrownExploder", engine::Sprite::Emoji("\U0001F451"))),
      _starReceiver(_bar) {
    _lockedContentGO.Add<ui::Image>("LockedIcon", engine::Sprite::Emoji("\U0001F512"), engine::Top(50, {220, 220}))
        .SetRaycastTarget(false);
    _menuGO.SetActive(false);
}

}  // namespace game
