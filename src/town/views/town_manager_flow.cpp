// The town content's ways out, its record, what the home screen and the
// developer tools ask of it, its analytics payloads and its playtest answer.

#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/prefs.h"
#include "hub/foundation/personal_data.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "services/analytics/analytic_manager.h"
#include "town/objects/town.h"
#include "town/objects/town_personal_data.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_prices.h"
#include "town/rules/town_rules.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/construction/town_build_flow.h"
#include "town/views/people/town_balloon.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_hud.h"
#include "town/views/town_manager.h"
#include "town/views/town_payloads.h"
#include "town/views/town_view.h"

namespace game {

void TownManager::SetHasEnteredTown(bool value) {
    _hasEnteredTown = value;
    engine::prefs::SetInt(PrefKeyHasEnteredTown, value ? 1 : 0);
}

void TownManager::SetHasExitTown(bool value) {
    _hasExitTown = value;
    engine::prefs::SetInt(PrefKeyHasExitTown, value ? 1 : 0);
}

void TownManager::TryCloseTownMenu() {
    // A build plays to its end on the town screen: its stars, its story and a
    // completion would otherwise run on behind the home screen.
    if (_buildFlow.IsBuilding() || !_tutorialManager->CanClose()) return;
    SetHasExitTown(true);
    if (ContentManager) ContentManager->SetActiveContent(MainMenuContentType::Home);
    _tutorialManager->HandleClose();
}

void TownManager::TryShowStory() {
    if (_buildFlow.IsBuilding() || !_tutorialManager->CanEnterStory()) return;
    _overrideActiveFocusTown = _focusTown;
    if (ContentManager) ContentManager->SetActiveContent(MainMenuContentType::Story);
    if (auto* hub = GameManager::Instance()) hub->GetAnalyticManager().EnterStoryMenu();
}

void TownManager::ShowShopPopup() {
    _overrideActiveFocusTown = _focusTown;
    if (ContentManager) ContentManager->SetActiveContent(MainMenuContentType::ShopPopup);
    if (auto* hub = GameManager::Instance()) hub->ScrollRemoteShopToBottom();
}

void TownManager::SaveTown() {
    TownPersonalData& record = Record();
    for (TownView* view : _towns)
        if (view && !view->GetTown().IsPlaceholder())
            record.AddOrUpdateTownData(std::make_shared<TownData>(view->GetTown().ToData()));
    std::vector<TownPersonRef> waiting;
    for (const TownPersonData& person : PersonRecords()) waiting.push_back(std::make_shared<TownPersonData>(person));
    record.SetPersonsData(std::move(waiting));
    PersonalDataManager::Instance().SavePersonalData<TownPersonalData>();
    // What the change cost (hammers for a birth, coins for a build) waits in
    // the preferences for their next write: it follows the record at once.
    // Until it is written the record notes the price, for a start after a
    // kill between the two saves to take it.
    if (engine::prefs::Flush()) town_prices::Written(record);
}

void TownManager::NotePrice(std::vector<GameItem> price) { town_prices::Note(Record(), std::move(price)); }

bool TownManager::CanAddPerson() const {
    TownView* latest = LatestTown();
    auto* hub = GameManager::Instance();
    if (!latest || !hub || latest->GetTown().IsCompleted()) return false;
    const TownData data = latest->GetTown().ToData();
    return hub->InventoryManager().GetItemQuantity(GameItemType::Hammer) >= hub->TownManager().GetBirthCost(&data);
}

bool TownManager::AnyBuildableLotOnLatestTown() const {
    TownView* latest = LatestTown();
    if (!latest) return false;
    const std::vector<TownPersonData> records = PersonRecords();
    std::vector<const TownPersonData*> waiting;
    for (const TownPersonData& r : records) waiting.push_back(&r);
    for (Building* b : latest->GetTown().GetBuildableBuildings())
        if (b->IsPersonReqSolvable(waiting)) return true;
    return false;
}

bool TownManager::IsLatestTownHasNotif() const {
    TownView* latest = LatestTown();
    if (!latest || latest->GetTown().IsCompleted()) return false;
    return CanAddPerson() || AnyBuildableLotOnLatestTown();
}

void TownManager::UnlockAllTowns() {
    TownPersonalData& record = Record();
    town_rules::UnlockAllTowns(_templates, record);
    for (TownView* view : _towns) {
        if (!view) continue;
        if (TownRef saved = record.GetTownData(view->GetTown().TownId())) {
            view->GetTown().ReloadFromData(*saved);
            view->Initialize();
        }
    }
    if (auto* hub = GameManager::Instance()) hub->TownManager().SetTotalTownRating(CalculateTotalTownRating());
    // While locked no town exists: the record and the stars are all there is to change.
    if (!_locked && !LatestTown()) PrepareNeighborTowns(CreateTown(GetLatestTownIndex()));
    PersonalDataManager::Instance().SavePersonalData<TownPersonalData>();
    if (_focusTown) UpdateTownView(_focusTown);
}

void TownManager::OnCameraSelectNothing() {
    // In linear auto-fill the lot balloon is the main control and stays up,
    // on its lot, so its build button still knows what to build.
    // While the guide runs, a stray tap must not take away the balloon it points into.
    if (_tutorialManager->IsRunning()) {
        _focusBuilding = nullptr;
        return;
    }
    if (!_buildFlow.IsAutofillLinearConfig()) {
        HideAllBalloons();
        _focusLot = {};
    } else if (BuildingBalloon().IsShow()) {
        BuildingBalloon().AnimateHide();
    }
    _focusBuilding = nullptr;
}

void TownManager::OnCameraSelectTown(TownView*) { OnCameraSelectNothing(); }

void TownManager::OnCameraSelectTownLot(TownLotView* lot) {
    if (!lot || !_focusTown) return;
    const auto& lots = _focusTown->Lots();
    if (std::find(lots.begin(), lots.end(), lot) == lots.end() || !IsTownUnlocked(_focusTown)) return;
    const bool balloonOnIt = _focusLot.Get() == lot;
    if (!_buildFlow.OnLotTapped(*lot, balloonOnIt)) return;
    _focusBuilding = nullptr;
    if (_focusLot.Get()) LotSelectedCallback.Emit(*lot);
}

void TownManager::OnCameraManagerSelectBuilding(Building* building) {
    if (!building || !_focusTown || !IsTownUnlocked(_focusTown)) return;
    if (!_focusTown->GetBuildingView(*building) || !_tutorialManager->CanShowBuildingDetail(*building)) return;
    const bool linear = _buildFlow.IsAutofillLinearConfig();
    if (_buildFlow.OnBuildingTapped(*building)) {
        if (!linear) _focusLot = {};
        _focusBuilding = nullptr;
        return;
    }
    // In linear auto-fill a building with nothing better answers nothing: the
    // step's balloon keeps its lot, so its build button still builds.
    if (linear) return;
    _focusLot = {};
    _focusBuilding = building;
    BuildingSelectedCallback.Emit(*building);
}

void TownManager::FillAddiMissionData(AddiData& addiData, const engine::Json&) {
    FillTownMissionData(addiData, GetTownIndex(_focusTown) + 1);
}

void TownManager::FillAddiEconomyData(AddiData& addiData) {
    FillTownEconomyData(addiData, GameItemType::Hammer, _focusTown ? _focusTown->GetTown().CoinSpent() : 0);
}

namespace {
const char* PoseName(const TownCameraManager& camera) {
    const TownCameraPose& p = camera.Pose();
    auto same = [&](const TownCameraPose& q) { return p.size == q.size && p.offset == q.offset; };
    if (same(camera.HomeRefTransform())) return "home";
    if (same(camera.ActiveRefTransform())) return "active";
    if (same(camera.CompleteRefTransform())) return "complete";
    return "moving";
}
}  // namespace

void TownManager::RegisterCommands() {
    // `town`: the town's state as the rules and the screen see it.
    engine::playtest::RegisterCommand(*this, "town", [this](const std::string&) {
        auto answer = engine::Json::Object();
        auto* hub = GameManager::Instance();
        answer.Set("locked", _locked);
        answer.Set("unlock_level", hub ? hub->TownManager().UnlockLevel() : 0);
        answer.Set("stars", hub ? hub->TownManager().TotalTownRating() : -1);
        answer.Set("shown", IsContentActive());
        answer.Set("pose", PoseName(CameraManager()));
        answer.Set("camera_x", CameraManager().CameraX());
        // Where the towns' foot stands, in canvas units above the screen's foot
        // (the camera's own foot rises over a banner).
        answer.Set("foot", CameraManager().Pose().offset.y - CameraManager().GetSizeDelta().y);
        const int latest = GetLatestTownIndex();
        answer.Set("latest",
                   latest >= 0 && latest < static_cast<int>(_templates.size()) ? _templates[latest].TownId : "");
        answer.Set("focus", _focusTown ? _focusTown->GetTown().TownId() : "");
        answer.Set("selected_lot", FocusLot() ? FocusLot()->GetBuilding().BuildingId() : "");
        answer.Set("selected_building", _focusBuilding ? _focusBuilding->BuildingId() : "");
        answer.Set("entered", _hasEnteredTown);
        answer.Set("backdrop", _world.RealBackground().BackgroundTexture().GetName());
        answer.Set("rays", _world.RealBackground().RayTexture().GetName());
        auto towns = engine::Json::Array();
        for (size_t i = 0; i < _towns.size(); ++i) {
            auto t = engine::Json::Object();
            t.Set("id", _templates[i].TownId);
            t.Set("created", _towns[i] != nullptr);
            t.Set("placeholder", _templates[i].IsPlaceholder);
            if (TownView* view = _towns[i]) {
                const Town& town = view->GetTown();
                t.Set("unlocked", IsTownUnlocked(view));
                t.Set("completed", town.IsCompleted());
                t.Set("built", town.GetBuiltCount());
                t.Set("buildings", static_cast<int>(town.Buildings().size()));
                t.Set("x", view->GetPosition().x / TownCameraManager::UnitsPerWorld);
                int props = 0, marks = 0;
                for (const BuildingExtraProp* p : view->Props()) props += p->IsPropActive() ? 1 : 0;
                for (const BuildingView* b : view->BuildingViews())
                    for (const BuildingModel* m : b->Models())
                        if (m->UpgradeIcon() && m->UpgradeIcon()->IsRendererEnabled() && m->IsActiveInTree()) ++marks;
                t.Set("props", props);
                t.Set("upgrade_marks", marks);
            }
            towns.Push(t);
        }
        answer.Set("towns", towns);
        return answer;
    });
    // `town_stars N`: the stars, as the developer options set them.
    engine::playtest::RegisterCommand(*this, "town_stars", [](const std::string& args) {
        auto* hub = GameManager::Instance();
        if (!hub) return engine::playtest::Fail("no hub");
        try {
            hub->TownManager().SetTotalTownRating(std::stoi(args));
        } catch (const std::exception&) {
            return engine::playtest::Fail("town_stars N");
        }
        return engine::Json::Object();
    });
    // `town_unlock_all`: the developer action.
    engine::playtest::RegisterCommand(*this, "town_unlock_all", [this](const std::string&) {
        UnlockAllTowns();
        return engine::Json::Object();
    });
}

}  // namespace game
