#include "menu/daily_challenge/daily_challenge_home_entry.h"

#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/reward_popup.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/daily_challenge_home_views.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/shell/screen_host.h"

namespace game {

void RegisterDailyChallengeScreens() {
    static bool done = false;
    if (done) return;
    done = true;
    // The chest dialog is the kit's; another feature may have registered it.
    if (!ScreenHost::IsRegistered<RewardPopup>())
        ScreenHost::Register<RewardPopup>([] {
            auto* hub = GameManager::Instance();
            return std::make_unique<RewardPopup>("RewardPopup", hub ? &hub->GetAudioManager() : nullptr);
        });
    ScreenHost::Register<DailyChallengeUnlockedPopup>([] { return std::make_unique<DailyChallengeUnlockedPopup>(); });
    HomeEntries::Register("daily_challenge", 30, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<DailyChallengeHomeEntry>(context);
    });
}

DailyChallengeHomeEntry::DailyChallengeHomeEntry(HomeEntryContext& context)
    : _context(context),
      _shortcut(context.PathSlot.Add<DailyChallengeShortcutView>("DailyChallengeShortcut",
                                                                 engine::Center({0, 0}, {960, 330}))) {
    GameDailyChallengeManager& daily = context.Hub.DailyChallengeManager();
    const int level = context.Hub.MainLevelManager().LevelNumber();
    // The card stands in for the path while the feature is open and today is not won.
    const bool showPath = !daily.IsFeatureUnlocked(level) || daily.IsTodayWon();
    context.SetLevelPathShown(showPath);
    _shortcut.SetActive(!showPath);
    _shortcut.Initialize(daily.GetPlayReq(DateTimeExtension::GetGameNow()));
    // Queued on the return from the level that reached the unlock level, once
    // per installation: the flag is set as it is queued.
    if (level == daily.UnlockLevelNumber() && context.Hub.GetGameplayMode() == GameplayMode::Main &&
        daily.IsNeedShowUnlockPopup()) {
        context.Queue.push_back(engine::Ref<Popup>(context.Host.Get<DailyChallengeUnlockedPopup>()));
        daily.SetUnlockPopupShown(true);
    }
}

bool DailyChallengeHomeEntry::IsShortcutShown() const { return _shortcut.IsActiveSelf(); }

void DailyChallengeHomeEntry::OnHomeActive(bool active) {
    // The price may have changed while another content showed (a pass bought).
    if (!active || !IsShortcutShown()) return;
    if (auto* hub = GameManager::Instance())
        _shortcut.Initialize(hub->DailyChallengeManager().GetPlayReq(DateTimeExtension::GetGameNow()));
}

}  // namespace game
