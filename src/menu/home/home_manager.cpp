#include "menu/home/home_manager.h"

#include <algorithm>

#include "board/level_template.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/home/home_play_button.h"
#include "menu/home/level_progress_view.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/scout_case/scout_home_views.h"
#include "services/analytics/analytic_manager.h"

namespace game {

HomeManager::HomeManager(std::string name)
    : engine::Node(std::move(name), engine::Fill()),
      _menuGO(Add<engine::Node>("HomeMenu", engine::Fill())),
      _levelProgressView(_menuGO.Add<LevelProgressView>("LevelPath", engine::Bottom(560, {1080, 220}))),
      _playButton(_menuGO.Add<HomePlayButton>("Play", engine::Bottom(330, {640, 170}))) {}

const board::LevelTemplate* HomeManager::LookUp(int level) const {
    auto* hub = GameManager::Instance();
    return hub ? hub->MainLevelManager().GetLevelPrefab(level) : nullptr;
}

void HomeManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, false);
    auto* hub = GameManager::Instance();
    _level = hub ? hub->MainLevelManager().LevelNumber() : 1;
    auto lookup = [this](int level) { return LookUp(level); };

    // The path always shows: the daily-challenge shortcut that may replace it
    // is not in the game yet.
    const bool wonMain = hub && hub->GetGameplayMode() == GameplayMode::Main &&
                         hub->PendingGameplayCompleteStatus == LevelCompleteStatus::Win;
    const int entranceLevel = std::max(1, _level - 1);
    const bool needEntrance = wonMain && _level > 1;
    _levelProgressView.SetActive(true);
    _levelProgressView.SetEntranceData(needEntrance, needEntrance ? entranceLevel : _level);
    _levelProgressView.UpdateNodesView(needEntrance ? entranceLevel : _level, lookup);

    _playButton.SetLevelText(_level);
    const board::LevelTemplate* next = LookUp(_level);
    _playButton.UpdateDifficultyView(next && next->Difficulty == LevelDifficulty::Hard);
    _playButton.ClickCallback.Connect(*this, [this] {
        if (auto* h = GameManager::Instance()) h->TriggerButtonFeedback();
        RequestPlay();
    });

    if (hub) InitializeEscapeRoom(*hub);
    if (auto* l10n = hub ? &hub->L10NManager() : BaseL10NManager::GetActive())
        l10n->ActiveLanguageChangedCallback.Connect(*this, [this](SystemLanguage) { RefreshTexts(); });
}

void HomeManager::RefreshTexts() { _playButton.SetLevelText(_level); }

bool HomeManager::IsContentActive() const { return _menuGO.IsActiveSelf(); }

void HomeManager::SetContentActive(bool value) {
    if (engine::Node* energyView = EnergyViewGO.Get()) {
        auto* hub = GameManager::Instance();
        const bool systemOn = !hub || hub->EnergyManager().IsSystemActive;
        auto it = std::find_if(MenuDisabledGOs.begin(), MenuDisabledGOs.end(),
                               [energyView](const engine::Ref<engine::Node>& go) { return go.Get() == energyView; });
        if (systemOn && it != MenuDisabledGOs.end()) {
            MenuDisabledGOs.erase(it);
            energyView->SetActive(true);
        } else if (!systemOn && it == MenuDisabledGOs.end()) {
            MenuDisabledGOs.emplace_back(*energyView);
        }
    }
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, value);
    if (value) _isFirstActive = false;
    if (value) RefreshEscapeButton();
    ContentActiveChangedCallback.Emit(value);
}

void HomeManager::InitializeEscapeRoom(GameManager& hub) {
    GameScoutCaseManager& cases = hub.ScoutCaseManager();
    _scoutButton = &_menuGO.Add<ScoutHomeButton>();
    engine::Node* popupLayer = PopupLayerGO.Get();
    _scoutPopup = &(popupLayer ? *popupLayer : static_cast<engine::Node&>(*this)).Add<ScoutHomePopup>(&cases);
    _scoutPopup->ImmediateHide();
    _scoutButton->ImmediateHide();
    _scoutButton->SetNotifGOActive(cases.GetProgressChapterAndLevelNumber().first <= cases.ChapterCount());
    _scoutButton->ButtonClickedCallback.Connect(*this, [this] {
        auto* h = GameManager::Instance();
        if (!h) return;
        h->TriggerButtonFeedback();
        h->GetAnalyticManager().ClickEscapeRoomButton();
        _scoutPopup->AnimateShow();
    });
    _scoutPopup->ShowStateChangedCallback.Connect(*this, [](Popup&, bool was, bool is) {
        if (!was && is)
            if (auto* h = GameManager::Instance()) h->ScoutCaseManager().SetIsPopupShown(true);
    });
    auto feedback = [] {
        if (auto* h = GameManager::Instance()) h->TriggerButtonFeedback();
    };
    _scoutPopup->CloseCallback.Connect(*this, feedback);
    _scoutPopup->NavCallback.Connect(*this, [feedback](int) { feedback(); });
    _scoutPopup->PlayCallback.Connect(*this, [this, feedback](GameItemType payment) {
        feedback();
        CheckToPlayCurrentScoutLevel(payment);
    });
    // Shown by itself after an escape-room level, and once for a new player.
    if (cases.IsEventActive() && (hub.GetGameplayMode() == GameplayMode::EscapeRoom || !cases.IsPopupShown()))
        _popupQueues.push_back(engine::Ref<Popup>(*_scoutPopup));
}

void HomeManager::RefreshEscapeButton() {
    auto* hub = GameManager::Instance();
    if (!_scoutButton || !hub) return;
    GameScoutCaseManager& cases = hub->ScoutCaseManager();
    if (cases.IsEventActive()) {
        _scoutButton->ScheduleTick(cases.GetEventEndDateTime());
        _scoutButton->AnimateEntrance();
    } else {
        _scoutButton->StopTick();
        _scoutButton->ImmediateHide();
    }
}

void HomeManager::CheckToPlayCurrentScoutLevel(GameItemType payment) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameScoutCaseManager& cases = hub->ScoutCaseManager();
    const auto [chapter, level] = cases.GetProgressChapterAndLevelNumber();
    if (chapter > cases.ChapterCount()) return;
    const CoinRVPayOption option = cases.GetLevelPlayPayOption(chapter, level);
    auto play = [this, chapter, level](GameItem cost) {
        auto* h = GameManager::Instance();
        if (!h) return;
        GameScoutCaseManager& c = h->ScoutCaseManager();
        h->SwitchGameplayToScoutCase(chapter, level);
        const board::LevelTemplate* prefab = c.GetLevelPrefab(chapter, level);
        h->GetAnalyticManager().PlayEscapeRoomLevel(prefab ? prefab->Name : std::string(), chapter, level, cost);
        RequestGoToGameplayCallback.Emit();
    };
    switch (payment) {
        case GameItemType::Coin: {
            if (!option.IsCoinActive()) return;
            auto& inventory = hub->InventoryManager();
            if (inventory.GetItemQuantity(GameItemType::Coin) < option.CoinCost()) {
                RequestShopCallback.Emit();
                return;
            }
            inventory.AddItem(GameItemType::Coin, -option.CoinCost());
            play(GameItem(GameItemType::Coin, option.CoinCost()));
            break;
        }
        case GameItemType::Ads:
            if (!option.IsRVActive()) return;
            hub->TryShowRV(GameConstants::RVPlayEscapeRoom, [play] { play(GameItem(GameItemType::Ads, 1)); });
            break;
        default:
            if (option.IsCoinActive() || option.IsRVActive()) return;  // a priced level is never free
            play(GameItem(GameItemType::None, 0));
            break;
    }
}

void HomeManager::OnPopupQueuesFinished() {
    if (!_levelProgressView.IsNeedEntrance || _entrance.IsValid()) return;
    _entrance = engine::Sequence(*this).AppendInterval(0.6f).AppendCallback(
        [this] { _levelProgressView.AnimateNodeEntrance([this](int level) { return LookUp(level); }); });
}

}  // namespace game
