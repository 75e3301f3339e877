// How the daily-challenge screen is built: the calendar on a cream panel, the
// bar under it on the night sky, the play buttons, the chest balloon and the
// effect spawners of the win animation.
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
// Below the top bar (180) and above the tab bar (190) of the reference screen.
constexpr float PanelTop = 196, PanelHeight = 1000, BarTop = 1214, ButtonsTop = 1400;
}  // namespace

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
      _bar(_unlockedContentGO.Add<DailyChallengeBar>("DailyBar", engine::Top(BarTop, {1000, 170}))),
      _rewardBalloon(_unlockedContentGO.Add<GameItemsBalloonView>(
          "ChestBalloon", engine::Layout{{0, 1}, {0, 1}, {0.5f, 0}, {540, -BarTop + 10}, {460, 170}}, 4)),
      _buttonParentTransform(_unlockedContentGO.Add<engine::Node>("PlayButtons", engine::Top(ButtonsTop, {800, 150}))),
      _playButton(_buttonParentTransform.Add<PayButton>("DailyPlay", PaySide::Free, engine::Fill())),
      _playAdsButton(_buttonParentTransform.Add<PayButton>("DailyPlayAd", PaySide::Advert, engine::Fill())),
      _playCoinButton(_buttonParentTransform.Add<PayButton>("DailyPlayCoin", PaySide::Coins, engine::Fill())),
      _buyPassButton(
          _unlockedContentGO.Add<ui::Button>("BuyPass", theme::BlueButton, engine::Top(ButtonsTop + 170, {700, 110}))),
      _starExploder(_unlockedContentGO.Add<SpawnExplodeSpawner>("StarExploder", engine::Sprite::Emoji("\u2B50"))),
      _crownExploder(_unlockedContentGO.Add<SpawnExplodeSpawner>("CrownExploder", engine::Sprite::Emoji("\U0001F451"))),
      _starReceiver(_bar) {
    _lockedContentGO.Add<ui::Image>("LockedIcon", engine::Sprite::Emoji("\U0001F512"), engine::Top(50, {220, 220}))
        .SetRaycastTarget(false);
    _menuGO.SetActive(false);
}

}  // namespace game
