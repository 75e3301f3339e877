/*
 * Ties the escape room to the home screen: it registers the popup and the entry, wires their
 * signals, and takes a press on a play button through payment to the start of a level.
 * CheckToPlayCurrentScoutLevel picks the level from the saved progress, checks the chosen payment
 * against the level's offer and hands over to PlayScoutLevel. A paid play is recorded with the
 * manager before it starts, for coins and adverts alike. The _started flag is set by the first
 * start and stays set, so one entry starts at most one level.
 */
#include "menu/scout_case/scout_home_entry.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/level_template.h"
#include "hub/foundation/game_constants.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/scout_case/scout_home_views.h"
#include "menu/shell/screen_host.h"
#include "sdk/string_util.h"
#include "services/analytics/analytic_manager.h"

namespace game {

void RegisterScoutHomeEntries() {
    static bool done = false;
    if (done) return;
    done = true;
    // The popup is built from this factory with a null manager when there is no hub; it then has
    // no chapters to show.
    ScreenHost::Register<ScoutHomePopup>([] {
        auto* hub = GameManager::Instance();
        return std::make_unique<ScoutHomePopup>(hub ? &hub->ScoutCaseManager() : nullptr);
    });
    HomeEntries::Register("escape_room", 40, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<ScoutHomeEntry>(context);
    });
}

ScoutHomeEntry::ScoutHomeEntry(HomeEntryContext& context)
    : _context(context), _button(context.AddRailSlot(HomeRail::Left).Add<ScoutHomeButton>()) {
    GameScoutCaseManager& cases = context.Hub.ScoutCaseManager();
    // Fetching the popup here relies on RegisterScoutHomeEntries having registered its factory
    // first.
    ScoutHomePopup& popup = context.Host.Get<ScoutHomePopup>();
    _button.ImmediateHide();
    // Progress moves past the last chapter once all are done, so with 5 chapters a progress of 6
    // takes the badge away.
    _button.SetNotifGOActive(cases.GetProgressChapterAndLevelNumber().first <= cases.ChapterCount());
    _button.ButtonClickedCallback.Connect(*this, [this] {
        if (auto* hub = GameManager::Instance()) {
            hub->TriggerButtonFeedback();
            hub->GetAnalyticManager().ClickEscapeRoomButton();
        }
        _context.Host.Show<ScoutHomePopup>();
    });
    // Acts on the change from hidden to shown, whichever way the popup was opened. The flag it
    // sets is the one read below, which keeps the popup from queueing itself again for the same
    // player.
    popup.ShowStateChangedCallback.Connect(*this, [](Popup&, bool was, bool is) {
        if (!was && is)
            if (auto* h = GameManager::Instance()) h->ScoutCaseManager().SetIsPopupShown(true);
    });
    popup.PlayCallback.Connect(*this, [this](GameItemType payment) { CheckToPlayCurrentScoutLevel(payment); });
    // A debug start goes straight to PlayScoutLevel, with its default of no cost and no report
    // data, and skips the offer check.
    popup.DebugPlayCallback.Connect(*this, [this](int chapter, int level) { PlayScoutLevel(chapter, level); });
    // Shown by itself after an escape-room level, and once for a new player.
    if (cases.IsEventActive() && (context.Hub.GetGameplayMode() == GameplayMode::EscapeRoom || !cases.IsPopupShown()))
        context.Queue.push_back(engine::Ref<Popup>(popup));
}

void ScoutHomeEntry::OnHomeActive(bool active) {
    if (!active) return;
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameScoutCaseManager& cases = hub->ScoutCaseManager();
    if (cases.IsEventActive()) {
        _button.ScheduleTick(cases.GetEventEndDateTime());
        _button.AnimateEntrance();
    } else {
        _button.StopTick();
        _button.ImmediateHide();
    }
}

AddiData ScoutHomeEntry::BuildMissionData(int chapter, int level) {
    AddiData data = AddiData::Object();
    auto* hub = GameManager::Instance();
    if (!hub) return data;
    GameScoutCaseManager& cases = hub->ScoutCaseManager();
    const int number = cases.GetAnalyticLevelNumber(chapter, level);
    const std::string type = sdk::StringUtil::ToSnakeCase("EscapeRoom");
    engine::Json mission = engine::Json::Object();
    mission.Set(GameConstants::ANLParamMissionType, type);
    mission.Set(GameConstants::ANLParamMissionName, fmt::format("{0}_{1}", type, number));
    mission.Set(GameConstants::ANLParamMissionId, number);
    // The count holds the plays so far, so the one about to start is one more: after 2 counted
    // plays it reports attempt 3.
    mission.Set(GameConstants::ANLParamMissionAttempt, cases.GetAttemptCount(chapter, level) + 1);
    data.Set(GameConstants::ANLParamMissionData, mission);
    return data;
}

void ScoutHomeEntry::PlayScoutLevel(int chapter, int level, GameItem cost, const AddiData& data) {
    auto* hub = GameManager::Instance();
    if (!hub || _started) return;
    // Set before anything else happens, so a second call, such as an advert callback arriving
    // after another start, stops at the check above.
    _started = true;
    // The hub is switched to the level before the menu is asked to leave, so gameplay opens on the
    // right one.
    hub->SwitchGameplayToScoutCase(chapter, level);
    const int number = hub->ScoutCaseManager().GetAnalyticLevelNumber(chapter, level);
    hub->GetAnalyticManager().PlayEscapeRoomLevel(std::to_string(number), chapter, level, cost, data);
    _context.RequestGoToGameplay.Emit();
}

void ScoutHomeEntry::CheckToPlayCurrentScoutLevel(GameItemType payment) {
    auto* hub = GameManager::Instance();
    // Once a level is on its way, a further press neither pays nor starts.
    if (!hub || _started) return;
    GameScoutCaseManager& cases = hub->ScoutCaseManager();
    const auto [chapter, saved] = cases.GetProgressChapterAndLevelNumber();
    // A chapter past the last means everything is done and there is nothing to play. The check
    // also keeps the index chapter - 1 below inside the list.
    if (chapter > cases.ChapterCount() || chapter < 1) return;
    const int levels = static_cast<int>(cases.Chapters[chapter - 1].LevelPrefabs.size());
    // Keeps a saved level the chapter does not have playable: with 5 levels, 7 becomes 5 and 0
    // becomes 1. The inner max keeps the upper bound from falling below the lower one when a
    // chapter has no levels.
    const int level = std::clamp(saved, 1, std::max(1, levels));
    // The price is that of the saved level; the report names the one played.
    const CoinRVPayOption option = cases.GetLevelPlayPayOption(chapter, saved);
    if (payment == GameItemType::None) {
        if (option.IsCoinActive() || option.IsRVActive()) return;  // a priced level is never free
        return PlayScoutLevel(chapter, level);
    }
    // Built before the payment, so an advert reports the same attempt data as the level start does
    // for coins.
    const AddiData data = BuildMissionData(chapter, level);
    // The advert may end after this entry is gone, so the callback holds this reference and asks
    // it for the entry instead of using a bare pointer.
    engine::Ref<ScoutHomeEntry> self(this);
    switch (payment) {
        case GameItemType::Coin: {
            if (!option.IsCoinActive()) return;
            auto& inventory = hub->InventoryManager();
            // Having exactly the price is enough. When short, nothing is paid, recorded or
            // started, and the player has to press play again after the shop.
            if (inventory.GetItemQuantity(GameItemType::Coin) < option.CoinCost()) {
                _context.RequestShop.Emit();
                return;
            }
            // The play is recorded as paid before the coins go: closed in
            // between, the game owes the player a play rather than the coins.
            cases.OpenPaidAttempt(chapter, level);
            inventory.AddItem(GameItemType::Coin, -option.CoinCost());
            PlayScoutLevel(chapter, level, GameItem(GameItemType::Coin, option.CoinCost()), data);
            break;
        }
        case GameItemType::Ads:
            if (!option.IsRVActive()) return;
            // Nothing is owed or started until the callback runs. It captures the chapter and
            // level chosen at the press, so later changes to the progress do not alter what was
            // paid for.
            hub->TryShowRV(
                GameConstants::RVPlayEscapeRoom,
                [self, chapter, level] {
                    // Watched, the play is owed even if the home screen is gone.
                    if (auto* h = GameManager::Instance()) h->ScoutCaseManager().OpenPaidAttempt(chapter, level);
                    if (auto* entry = self.Get()) entry->PlayScoutLevel(chapter, level, GameItem(GameItemType::Ads, 1));
                },
                {}, data);
            break;
        default:
            break;
    }
}

}  // namespace game
