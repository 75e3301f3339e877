// The event town content's set-up, its town and world, and showing it.
#include "town/new_year/views/cny_town_manager.h"

#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/reward_collect.h"
#include "hub/foundation/reward_popup.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/screen_host.h"
#include "services/liveops_event_adapter_override.h"
#include "town/new_year/cny_town_personal_data.h"
#include "town/new_year/views/cny_event_widgets.h"
#include "town/new_year/views/cny_town_progress_bar.h"
#include "town/new_year/views/reclaim_ingot_views.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/views/construction/town_complete_view.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/people/town_person_dragger.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_hud.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// Builds the label and sets its font in one call, so the constructor's initializer list can bind
// the reference member to a label that is already styled.
ui::Label& CompleteLabel(engine::Node& parent) {
    auto& label = parent.Add<ui::Label>("Completed", theme::Heading, engine::Top(520, {800, 80}));
    label.SetFontSize(52);
    return label;
}
}  // namespace

// Members are initialised in the order the header declares them, so _menuGO has to stay declared
// ahead of the views that are added to it here. Settings, host dialogs and the town itself wait
// for Initialize, because ContentManager and Host are assigned after construction.
CNYTownManager::CNYTownManager(TownWorld& world, std::string name)
    : TownContentBase(std::move(name)),
      _world(world),
      _menuGO(Add<engine::Node>("CNYTownMenu", engine::Fill())),
      _townNameText(_menuGO.Add<ui::Image>("NamePlate", theme::Ribbon, engine::Top(190, {600, 116}))
                        .Add<ui::Label>("TownName", theme::Title, engine::Fill(24, 0, 24, 0))),
      _ingotView(_menuGO.Add<CurrencyView>("IngotView", engine::TopLeft({24, 200}, {200, 96}),
                                           RewardCollect::CurrencySprite(GameItemType::Ingot), GameItemType::Ingot)),
      _tutorialButton(_menuGO.Add<ui::Button>("CNYTutorialButton", theme::RoundButton,
                                              engine::TopRight({30, 196}, {104, 104}), "?")),
      _progressBar(_menuGO.Add<CNYTownProgressBar>("CNYProgressBar", engine::Top(330, {980, 210}))),
      _completeLabelGO(CompleteLabel(_menuGO)),
      _reclaimIngotButton(_menuGO.Add<ReclaimIngotButton>("ReclaimIngot", engine::BottomLeft({30, 16}, {200, 200}))),
      _closeButton(_menuGO.Add<DockEdgeButton>("CNYTownClose", engine::BottomRight({0, 60}, {190, 150}),
                                               engine::Sprite::Emoji("\U0001F3E0"))) {
    _closeButton.HideX = 220;
    _tutorialButton.GetLabel().SetFontSize(theme::TextTitle);
    _completeLabelGO.SetText(L10NString("UI/cny_town.completed", "Lantern Town is complete!").LocalizedValue());
    BuildPeopleViews();
    // The main town's completion overlay, over the menu that fades under it.
    _completeView = &Add<TownCompleteView>();
    _completeView->ImmediateHide();
    // IsContentActive reads this flag, so the content counts as not shown until
    // SetContentActive(true).
    _menuGO.SetActive(false);
}

// While the content shows, the event adapter holds a plain pointer to this object, so destruction
// has to withdraw it.
CNYTownManager::~CNYTownManager() { ReleaseAddiProvider(*this); }

// Static and reached through the manager singleton, so a callback that no longer has this object,
// such as the reclaim grant, can still write the event's record.
CNYTownPersonalData& CNYTownManager::Record() {
    return PersonalDataManager::Instance().GetPersonalData<CNYTownPersonalData>();
}

TownCameraManager& CNYTownManager::CameraManager() { return _world.Camera(); }

// The host is looked up through its Ref on each call and not cached, since it can go away first.
// Callers must be ready for null.
ReclaimIngotPopup* CNYTownManager::ReclaimPopup() {
    ScreenHost* host = Host.Get();
    return host ? &host->Get<ReclaimIngotPopup>() : nullptr;
}

RewardPopup* CNYTownManager::ChestRewardPopup() {
    ScreenHost* host = Host.Get();
    return host ? &host->Get<RewardPopup>() : nullptr;
}

AnimTutorialPopup* CNYTownManager::TutorialPopup() {
    ScreenHost* host = Host.Get();
    return host ? &host->Get<AnimTutorialPopup>() : nullptr;
}

// Runs once; a repeated call returns at the guard. Host must be set beforehand, because the
// loading views and the reclaim dialog's callbacks are connected here and nowhere later. The
// settings come before everything that reads them, and the person factory before the bar persons
// and the town, which both complete their data with it.
void CNYTownManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The two lists are passed empty, so the extra and disabled nodes keep their state;
    // SetContentActive is what switches them.
    SetMenuGOsActive(&_menuGO, {}, {}, false);
    _world.SetActive(false);
    // The event's sky: a full moon for the lantern festival and no clouds.
    // The moon stands left of the first chest, where the menu leaves the sky open.
    for (TownBackground* sky : {&_world.RealBackground(), &_world.DummyBackground()}) {
        for (const char* cloud : {"Cloud", "CloudSmall"})
            if (engine::Node* n = sky->Find(cloud)) n->SetActive(false);
        if (engine::Node* moon = sky->Find("Sun")) moon->SetLayout(engine::TopLeft({440, 700}, {130, 130}));
    }
    _settings = LoadCNYTownSettings();
    auto* hub = GameManager::Instance();
    if (ScreenHost* host = Host.Get()) {
        // The event's doors while it runs, a plain fade otherwise.
        _loadingViewHolder.AddView(host->Add<CNYLoadingView>());
        _loadingViewHolder.AddView(host->Add<FadeFullLoadingView>("CNYFadeLoading"));
        _loadingViewHolder.Initialize();
    }
    _personFactory = std::make_unique<TownPersonFactory>(TownPersonFactory::LoadFromContent());
    _closeButton.ButtonClickedCallback.Connect(*this, [this] {
        Feedback();
        TryCloseTownMenu();
    });
    _progressBar.SetupMilestones(_settings.Milestones);
    // The value at which the bar is full is the number of buildings: 8 buildings give 8. An empty
    // list gives 1, which keeps the full value above zero.
    _progressBar.FullProgressValue = static_cast<float>(std::max<size_t>(1, _settings.Town.Buildings.size()));
    _progressBar.MilestoneClickedCallback.Connect(*this, [this](int index, bool isShow) {
        Feedback();
        OnProgressbarMilestoneClicked(index, isShow);
    });
    _completeView->ButtonClickedCallback.Connect(*this, [this] { ContinueAfterCompletion(); });
    _isBuildUseStep = hub ? hub->TownManager().IsBuildUsingStep() : false;
    InitializePeopleViews();
    _isReclaimIngotPopupShown = engine::prefs::GetInt(PrefKeyIsReclaimIngotPopupShown) != 0;
    _reclaimIngotButton.ButtonClickedCallback.Connect(*this, [this] {
        Feedback();
        OnReclaimIngotButtonClicked();
    });
    if (ReclaimIngotPopup* popup = ReclaimPopup()) {
        // The host gives the buttons their feedback.
        popup->CloseCallback.Connect(*this, [this] { RefreshReclaimIngotButton(); });
        // The dialog reports just the wish to reclaim; cooldown and quantity are checked again in
        // the handler.
        popup->ReclaimCallback.Connect(*this, [this] { OnReclaimIngotPopupReclaim(); });
        popup->ImmediateHide();
    }
    _isTutorialShown = engine::prefs::GetInt(PrefKeyIsTutorialShown) != 0;
    _tutorialButton.Clicked.Connect(*this, [this] {
        Feedback();
        ShowTutorialPopup();
    });
    if (AnimTutorialPopup* tutorial = TutorialPopup()) tutorial->ImmediateHide();
    // The persons born in the event town and not yet placed.
    _persons.clear();
    // Null and empty entries are dropped. The rest are completed in place and shared with the bar,
    // not copied.
    for (const TownPersonRef& p : Record().PersonsData())
        if (p && !p->IsEmpty()) {
            _personFactory->CompleteData(*p);
            _persons.push_back(p);
        }
    InitializePersonCards();
    CreateTown();
    FocusTown();
    // The bar jumps to the saved count without animation, so the first showing does not replay old
    // progress.
    if (_town) _progressBar.ImmediateValue(_town->GetTown().GetBuiltCount(), &Record().IsChestsClaimed());
    RegisterCommands();
}

// Called from Initialize and again on each showing; once _town is set, further calls do nothing.
// An empty town id leaves _town null, which is why the other methods test it.
void CNYTownManager::CreateTown() {
    if (_town || _settings.Town.TownId.empty()) return;
    TownView& view = CameraManager().World().Add<TownView>(_settings.Town);
    view.SetPosition({0, 0});
    // A first visit has no saved entry, so a blank one with the same id goes through the same
    // loading path.
    TownRef saved = Record().GetTownData(_settings.Town.TownId);
    TownData entry = saved ? *saved : TownData(_settings.Town.TownId);
    // Persons already seated in buildings need the same completion as those in the bar, and get it
    // before the town loads the entry.
    for (const BuildingRef& b : entry.BuildingsData())
        if (b)
            for (const TownPersonRef& p : b->PersonsData)
                if (p && !p->IsEmpty()) _personFactory->CompleteData(*p);
    view.GetTown().ReloadFromData(entry);
    view.Initialize();
    // Assigned last, so code that tests _town finds either no town or one that is loaded and
    // initialised.
    _town = &view;
}

// Stops an animated focus still under way, which would otherwise go on moving the camera after the
// jump. The single town stands at the origin, hence x 0.
void CNYTownManager::FocusTown() {
    _focusTownTween.Kill();
    if (!_town) return;
    UpdateTownLotNotif();
    UpdateTownView();
    CameraManager().UpdateCameraX(0);
}

// The refresh sits in a callback so that it runs when the sequence plays, not when it is built:
// ContinueAfterCompletion builds this ahead of time and appends it behind other steps. The camera
// move is joined to the callback and starts with it.
engine::Tween CNYTownManager::AnimateFocusTown(float duration) {
    _focusTownTween.Kill();
    _focusTownTween = engine::Sequence(*this)
                          .AppendCallback([this] {
                              UpdateTownLotNotif();
                              UpdateTownView();
                          })
                          .Join(CameraManager().AnimateCameraX(0, duration));
    return _focusTownTween;
}

void CNYTownManager::UpdateTownView() {
    if (!_town) return;
    Town& t = _town->GetTown();
    // With one town there is nothing to cross-fade to, so the real background stays opaque and the
    // dummy transparent.
    _world.RealBackground().SetAlpha(1);
    _world.RealBackground().SetLook(t.Template().Look);
    _world.DummyBackground().SetAlpha(0);
    _townNameText.SetText(t.TownName());
    _completeLabelGO.SetActive(t.IsCompleted() && !t.IsPlaceholder());
    UpdatePeopleViews();
    // Every lot of the event town is open from the start: no build steps here.
    for (TownLotView* lot : _town->Lots()) lot->SetLotEnabled(true);
}

// Has to run again after a change to the bar or to the seats. The vector holds borrowed pointers
// into _persons, so it is rebuilt on each call and not kept.
void CNYTownManager::UpdateTownLotNotif() {
    if (!_town) return;
    std::vector<const TownPersonData*> bar;
    for (const TownPersonRef& p : _persons)
        if (p) bar.push_back(p.get());
    for (Building* b : _town->GetTown().GetBuildableBuildings())
        if (TownLotView* lot = _town->GetTownLot(*b)) lot->SetNotifIconEnabled(b->IsPersonReqSolvable(bar));
}

// The cost follows the births recorded in the town, counted as 0 while there is no town.
int CNYTownManager::GetBirthCost() const {
    return cny_rules::BirthCost(_settings.BirthCost, _town ? _town->GetTown().BirthCount() : 0);
}

bool CNYTownManager::CanAddPerson() const {
    auto* hub = GameManager::Instance();
    if (!_town || !hub || _town->GetTown().IsCompleted()) return false;
    // Holding exactly the cost is enough: at a cost of 30, 30 ingots pass and 29 do not.
    return hub->InventoryManager().GetItemQuantity(GameItemType::Ingot) >= GetBirthCost();
}

// Asks the same question as the lot icons, whether the bar persons can meet a lot's requirements,
// and stops at the first unbuilt lot that fits.
bool CNYTownManager::AnyBuildableLotOnLatestTown() const {
    if (!_town) return false;
    std::vector<const TownPersonData*> bar;
    for (const TownPersonRef& p : _persons)
        if (p) bar.push_back(p.get());
    for (Building* b : _town->GetTown().GetBuildableBuildings())
        if (!b->IsBuilt() && b->IsPersonReqSolvable(bar)) return true;
    return false;
}

// Completion is tested first, so a finished town raises no notice however many ingots are held.
bool CNYTownManager::IsLatestTownHasNotif() const {
    if (!_town || _town->GetTown().IsCompleted()) return false;
    return CanAddPerson() || AnyBuildableLotOnLatestTown();
}

bool CNYTownManager::IsContentActive() const { return _menuGO.IsActiveSelf(); }

void CNYTownManager::SetContentActive(bool value) {
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, value);
    _world.SetActive(value);
    auto* hub = GameManager::Instance();
    if (!value) {
        // AnimateCompleteTown switched off camera selection and menu touches and faded the menu
        // out. Killing its tween means the usual restore in ContinueAfterCompletion will not come,
        // so each of those is put back by hand here. A new lock added there needs its release here
        // too.
        if (_completeView->IsShown()) {
            // Leaving during the celebration: the town comes back as it stands,
            // and a chest still owed is paid when the town shows again.
            _completeTween.Kill();
            _completeView->ImmediateHide();
            if (_town) _town->FireworkSpawner().StopSchedule();
            _menuGO.SetOpacity(1);
            _menuGO.SetBlocksTouches(true);
            CameraManager().SetSelectEnabled(true);
        }
        HideAllBalloons();
        if (_birthChoiceView->IsShown()) _birthChoiceView->ImmediateHide();
        _focusLot = {};
        _focusBuilding = nullptr;
        LinkCamera(false);
        // Cleared only if this content is still the provider; another one may have registered
        // itself in the meantime and must keep its place.
        if (hub && hub->LOEventAdapter() && hub->LOEventAdapter()->AddiProvider() == this)
            hub->LOEventAdapter()->SetAddiProvider(nullptr);
        return;
    }
    CreateTown();
    FocusTown();
    _progressBar.ImmediateHideRewardBalloon();
    _closeButton.AnimateEntrance().Delay(0.3f);
    // The chest check hangs on the end of the camera move, so the reward dialog does not open over
    // a moving view. The tween is made by the camera, hence the Ref in its callback instead of a
    // bare this.
    _cameraTween = CameraManager().AnimateDisplacement(CameraManager().ActiveRefTransform());
    engine::Ref<CNYTownManager> self(*this);
    _cameraTween.OnComplete([self] {
        if (CNYTownManager* me = self.Get()) me->ClaimChestIfAny(0.2f);
    });
    LinkCamera(true);
    // Asked again when the delay ends: a second showing within it must not bring it twice.
    if (!_isTutorialShown)
        engine::Sequence(*this)
            .AppendInterval(0.2f)
            .AppendCallback([this] {
                if (!_isTutorialShown && IsContentActive()) ShowTutorialPopup();
            })
            .IgnoreTimeScale();
    // Broken ingots and the cooldown can change while the content is hidden, so the button is
    // brought up to date on each showing.
    RefreshReclaimIngotButton();
    if (hub && hub->LOEventAdapter()) hub->LOEventAdapter()->SetAddiProvider(this);
}

// Does no clean-up itself: balloons, focus and the provider are dropped in
// SetContentActive(false), when the content is switched off.
void CNYTownManager::TryCloseTownMenu() {
    SwitchContentUnderCover(*this, _loadingViewHolder.GetView(), ContentManager, MainMenuContentType::Home);
}

// The member stops the delayed callback in SetContentActive from opening the dialog again in this
// session, and the preference does so for later starts. The tutorial button comes here too and may
// reopen it at will.
void CNYTownManager::ShowTutorialPopup() {
    if (AnimTutorialPopup* tutorial = TutorialPopup()) tutorial->AnimateShow();
    _isTutorialShown = true;
    engine::prefs::SetInt(PrefKeyIsTutorialShown, 1);
}

void CNYTownManager::OnCameraSelectNothing() { HideAllBalloons(); }

// A lot that is not in this town's list is ignored. OnLotTapped may leave no lot in focus, and
// then the selection is not announced.
void CNYTownManager::OnCameraSelectTownLot(TownLotView* lot) {
    if (!lot || !_town) return;
    const auto& lots = _town->Lots();
    if (std::find(lots.begin(), lots.end(), lot) == lots.end()) return;
    OnLotTapped(*lot);
    if (_focusLot.Get()) LotSelectedCallback.Emit(*lot);
}

void CNYTownManager::OnCameraManagerSelectBuilding(Building* building) {
    // The view lookup doubles as a membership test: a building without a view in this town is
    // ignored.
    if (!building || !_town || !_town->GetBuildingView(*building)) return;
    // A built building offers no upgrade here: its balloon shows who lives there.
    ShowBuildingBalloon(*building);
    BuildingSelectedCallback.Emit(*building);
}

}  // namespace game
