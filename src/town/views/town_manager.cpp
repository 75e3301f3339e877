// The town content's set-up, towns, focus and screen refresh.
#include "town/views/town_manager.h"
#include "town/tutorial/town_tutorial_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/screen_host.h"
#include "services/liveops_event_adapter_override.h"
#include "town/objects/town.h"
#include "town/objects/town_personal_data.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/rules/town_rules.h"
#include "town/stories/views/story_popup.h"
#include "town/views/construction/town_build_flow.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_bar.h"
#include "town/views/people/town_person_dragger.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_hud.h"
#include "town/views/town_view.h"
#include "town/views/tutorial/town_tutorial_step.h"

namespace game {

namespace {
ui::Button& ArrowButton(engine::Node& parent, std::string name, const engine::Layout& layout, const char* glyph) {
    auto& button = parent.Add<ui::Button>(std::move(name), theme::RoundButton, layout);
    button.GetFace().Add<ui::Image>("Arrow", engine::Sprite::Emoji(glyph), engine::Fill(22)).SetRaycastTarget(false);
    return button;
}
}  // namespace

TownWorld::TownWorld(std::string name)
    : Node(std::move(name), engine::Fill(-400, -400, -400, 0)),
      _real(Add<TownBackground>("RealBackground")),
      _dummy(Add<TownBackground>("DummyBackground")),
      _camera(Add<TownCameraManager>()) {
    // The second backdrop is seen only during a slide between towns, when it holds the sky being
    // left.
    _dummy.SetAlpha(0);
}

// Only builds the nodes; the signals are connected and the towns made in Initialize. The order of
// the calls in the body also sets what stands over what, as later children cover earlier ones.
TownManager::TownManager(TownWorld& world, std::string name)
    : TownContentBase(std::move(name)),
      _world(world),
      _menuGO(Add<engine::Node>("TownMenu", engine::Fill())),
      _townNameText(_menuGO.Add<ui::Image>("NamePlate", theme::Ribbon, engine::Top(200, {620, 120}))
                        .Add<ui::Label>("TownName", theme::Title, engine::Fill(24, 0, 24, 0))),
      _prevTownButton(ArrowButton(_menuGO, "PrevTown", engine::TopLeft({40, 204}, {112, 112}), "\u25C0\uFE0F")),
      _nextTownButton(ArrowButton(_menuGO, "NextTown", engine::TopRight({40, 204}, {112, 112}), "\u25B6\uFE0F")),
      _townProgressView(_menuGO.Add<TownProgressView>("TownProgress", engine::Top(340, {420, 64}))),
      // On a green plate of its own, so the sky's clouds behind never wash it out.
      _completedLabel(
          _menuGO.Add<ui::Image>("CompletedPlate", theme::Flat(theme::Green, 36), engine::Top(424, {520, 72}))
              .Add<ui::Label>("Completed", theme::Number, engine::Fill(20, 0, 20, 0))),
      // Over the front lots of the locked town and clear of the person bar
      // with its filter tabs, which a locked town still shows.
      _townLockedGO(_menuGO.Add<engine::Node>("TownLockedNotice", engine::Bottom(610, {760, 240}))),
      _storyButton(_menuGO.Add<TownStoryButton>("TownStory", engine::BottomLeft({30, 60}, {440, 150}))),
      _closeButton(_menuGO.Add<DockEdgeButton>("TownClose", engine::BottomRight({0, 60}, {190, 150}),
                                               engine::Sprite::Emoji("\U0001F3E0"))),
      // Beside the button, pointing at it: above it the person bar would cover it.
      _closeFingerGO(_closeButton.Add<ui::Image>("CloseFinger", engine::Sprite::Emoji("\U0001F449"),
                                                 engine::Left(-120, {110, 110}))),
      _buildFlow(_menuGO.Add<TownBuildFlow>(*this)) {
    // The two labels are listed by their parent plates, since hiding the text alone would leave an
    // empty plate on screen.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             _townNameText.GetParent(), &_prevTownButton, &_nextTownButton, &_townProgressView,
             _completedLabel.GetParent(), &_storyButton, &_closeButton})
        CompleteHideGroups.emplace_back(*n);
    _completedLabel.SetFontSize(40);
    _completedLabel.SetText(L10NString("UI/town.completed", "Town completed!").LocalizedValue());
    static_cast<ui::Image&>(_closeFingerGO).SetRaycastTarget(false);
    _closeButton.HideX = 220;
    auto& panel = _townLockedGO.Add<ui::Image>("Panel", theme::Panel, engine::Fill());
    // The panel takes touches itself, unlike the pictures around it, so a tap on the notice ends
    // here.
    panel.SetRaycastTarget(true);
    // The lock stands inside the panel: above it, it would sit on the lock of the lot behind.
    panel.Add<ui::Image>("Lock", engine::Sprite::Emoji("\U0001F512"), engine::Left(36, {130, 130}))
        .SetRaycastTarget(false);
    panel.Add<ui::Label>("Text", theme::Body, engine::Fill(190, 30, 40, 30),
                         L10NString("UI/town.town_locked", "Complete the town before to build here").LocalizedValue());
    _townLockedGO.SetActive(false);
    BuildPeopleViews();
    BuildTutorial();
    // The model choice and the completion stand over the balloons and the bar.
    _buildFlow.SetAsLastSibling();
    _menuGO.SetActive(false);
}

TownManager::~TownManager() { ReleaseAddiProvider(*this); }

TownCameraManager& TownManager::CameraManager() { return _world.Camera(); }

// Null when there is no screen host, so callers have to check.
StoryUnlockedPopup* TownManager::UnlockedStoryPopup() {
    ScreenHost* host = Host.Get();
    return host ? &host->Get<StoryUnlockedPopup>() : nullptr;
}

TownPersonalData& TownManager::Record() const {
    return PersonalDataManager::Instance().GetPersonalData<TownPersonalData>();
}

// Runs its set-up once; later calls return at once. The templates and the person factory are
// loaded before the towns that are made from them, and the completed flags are put in order before
// the latest town is chosen from the record.
void TownManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    SetMenuGOsActive(&_menuGO, {}, {}, false);
    _hasEnteredTown = engine::prefs::GetInt(PrefKeyHasEnteredTown) != 0;
    _hasExitTown = engine::prefs::GetInt(PrefKeyHasExitTown) != 0;
    _closeButton.ButtonClickedCallback.Connect(*this, [this] {
        Feedback();
        TryCloseTownMenu();
    });
    _prevTownButton.Clicked.Connect(*this, [this] {
        Feedback();
        NavigatePrevTown();
    });
    _nextTownButton.Clicked.Connect(*this, [this] {
        Feedback();
        NavigateNextTown();
    });
    _storyButton.ButtonClickedCallback.Connect(*this, [this] {
        Feedback();
        TryShowStory();
    });
    _buildFlow.Initialize();
    _templates = LoadTownTemplates();
    _personFactory = std::make_unique<TownPersonFactory>(TownPersonFactory::LoadFromContent());
    InitializePeopleViews();
    // The guide hears the balloon's build button before the build flow acts on it.
    InitializeTutorial();
    _buildFlow.LinkTaps();
    auto* hub = GameManager::Instance();
    if (hub) {
        IsAutoFill = hub->TownManager().IsAutoFill();
        IsBuildUseStep = hub->TownManager().IsBuildUsingStep();
    }
    // The record is written back only when the call reports a change.
    if (town_rules::TryFixTownCompletedFlags(_templates, Record()))
        PersonalDataManager::Instance().SavePersonalData<TownPersonalData>();
    _towns.clear();
    RegisterCommands();
    // Without a hub both levels are 1, and as 1 is not below 1 the town is open.
    const int level = hub ? hub->MainLevelManager().LevelNumber() : 1;
    const int unlockLevel = hub ? hub->TownManager().UnlockLevel() : 1;
    _locked = level < unlockLevel;
    // Below the unlock level the painted town stays behind the home screen.
    _world.SetActive(!_locked);
    if (engine::Node* painted = PaintedBackdrop.Get()) painted->SetActive(_locked);
    // The locked screen returns before the town list gets its slots, so LatestTown, GetTown and
    // the neighbour look-ups find nothing and give null.
    if (_locked) {
        _lockedNotice = &_menuGO.Add<TownLocked>();
        _lockedNotice->SetLockedTextNumber(unlockLevel);
        for (engine::Node* n : std::initializer_list<engine::Node*>{
                 _townNameText.GetParent(), &_prevTownButton, &_nextTownButton, &_townProgressView,
                 _completedLabel.GetParent(), &_storyButton, _personBar, _addPersonButton})
            n->SetActive(false);
        return;
    }
    // One empty slot per template, so a view's place in the list is also its template's index.
    // Views are made later, on demand, and code that walks the list must expect null slots.
    _towns.assign(_templates.size(), nullptr);
    // A total below zero is replaced by one worked out from the record; zero or more is kept.
    if (hub && hub->TownManager().TotalTownRating() < 0)
        hub->TownManager().SetTotalTownRating(CalculateTotalTownRating());
    // The persons are set up before the first focus, because focusing checks the lots' notices
    // against the people in the bar.
    InitializePersons();
    TownView* latest = CreateTown(GetLatestTownIndex());
    FocusToTown(latest);
    InitializeAutoFillTown();
}

int TownManager::CalculateTotalTownRating() const { return town_rules::CalculateTotalTownRating(_templates, Record()); }

int TownManager::GetLatestTownIndex() const { return town_rules::GetLatestTownIndex(_templates, Record()); }

// Null while the latest town has no view yet, or when its index lies outside the list, as with the
// empty list of a locked screen.
TownView* TownManager::LatestTown() const {
    const int index = GetLatestTownIndex();
    if (index < 0 || index >= static_cast<int>(_towns.size())) return nullptr;
    return _towns[index];
}

TownView* TownManager::GetTown(const std::string& townId) const {
    for (TownView* t : _towns)
        if (t && t->GetTown().TownId() == townId) return t;
    return nullptr;
}

// The check for a null town is needed because slots without a view are null too: without it, null
// would match the first empty slot instead of giving -1.
int TownManager::GetTownIndex(const TownView* town) const {
    for (size_t i = 0; i < _towns.size(); ++i)
        if (town && _towns[i] == town) return static_cast<int>(i);
    return -1;
}

TownView* TownManager::GetPrevTown(const TownView* town) const {
    const int i = GetTownIndex(town);
    return i > 0 ? _towns[i - 1] : nullptr;
}

// Also null when the next town exists as a template but has no view yet, so PrepareNeighborTowns
// has to run before this is asked.
TownView* TownManager::GetNextTown(const TownView* town) const {
    const int i = GetTownIndex(town);
    return i >= 0 && i + 1 < static_cast<int>(_towns.size()) ? _towns[i + 1] : nullptr;
}

// The first town, and a view that is not in the list, count as unlocked. For the others the town
// before decides, and its live view is asked ahead of its saved record.
bool TownManager::IsTownUnlocked(const TownView* town) const {
    const int i = GetTownIndex(town);
    if (i <= 0) return true;
    const TownView* prev = _towns[i - 1];
    if (prev) return prev->GetTown().IsCompleted();
    TownRef saved = Record().GetTownData(_templates[i - 1].TownId);
    return !saved || saved->IsCompleted();
}

// Makes the view for one slot. An index out of range or a slot already filled gives null, so a
// caller that wants an existing view must read it from the list.
TownView* TownManager::CreateTown(int index) {
    if (index < 0 || index >= static_cast<int>(_towns.size()) || _towns[index]) return nullptr;
    const TownTemplate& data = _templates[index];
    TownView& view = CameraManager().World().Add<TownView>(data);
    // Towns stand side by side at equal steps. The position is in node units, hence the
    // UnitsPerWorld factor; the camera calls below take the same distance without it.
    view.SetPosition({PerTownDistance * TownCameraManager::UnitsPerWorld * static_cast<float>(index), 0});
    TownRef saved = Record().GetTownData(data.TownId);
    // A town with no saved data starts from a fresh entry that has only its id.
    TownData entry = saved ? *saved : TownData(data.TownId);
    // The saved persons are completed by the factory before the entry is loaded into the town, so
    // the view is initialized with full person data. Empty building and person references are
    // skipped.
    for (const BuildingRef& b : entry.BuildingsData())
        if (b)
            for (const TownPersonRef& p : b->PersonsData)
                if (p) _personFactory->CompleteData(*p);
    view.GetTown().ReloadFromData(entry);
    view.Initialize();
    _towns[index] = &view;
    return &view;
}

// Fills the slots up to two places on either side: for town 3 that is 1 to 5, cut off at the ends
// of the list. Two and not one, so that the town beyond the next is already there when a slide
// begins.
void TownManager::PrepareNeighborTowns(TownView* town) {
    const int i = GetTownIndex(town);
    if (i < 0) return;
    for (int j = i - 2; j <= i + 2; ++j)
        if (j >= 0 && j < static_cast<int>(_towns.size()) && !_towns[j]) CreateTown(j);
}

// Jumps to the town without a slide. The old slide is killed first, or it would go on moving the
// camera. The neighbours come before UpdateTownView, which shows an arrow only when the view on
// that side exists. Null clears the focus and changes nothing else.
void TownManager::FocusToTown(TownView* town) {
    _focusTownTween.Kill();
    _focusTown = town;
    if (!town) return;
    PrepareNeighborTowns(town);
    UpdateTownLotNotif(town);
    UpdateTownView(town);
    CameraManager().UpdateCameraX(PerTownDistance * static_cast<float>(GetTownIndex(town)));
}

// Slides the camera while two skies cross-fade. The dummy takes over the old sky at full opacity,
// then the real backdrop gets the new town's look at opacity 0. The copy has to come before the
// real backdrop changes, or both would show the new town.
engine::Tween TownManager::AnimateFocusTown(TownView* town, float duration) {
    if (!town) return {};
    _focusTownTween.Kill();
    _focusTown = town;
    TownBackground& real = _world.RealBackground();
    TownBackground& dummy = _world.DummyBackground();
    dummy.SetAlpha(1);
    dummy.CopyBackgroundTextures(real);
    real.SetAlpha(0);
    real.SetLook(town->GetTown().Template().Look);
    real.SetBackgroundTexture(town->BackgroundTexture());
    real.SetRayTexture(town->RayTexture());
    // The callback runs later, so it holds the town weakly and does nothing when the view is gone
    // by then.
    engine::Ref<TownView> ref(*town);
    _focusTownTween =
        engine::Sequence(*this)
            .AppendCallback([this, ref] {
                if (TownView* t = ref.Get()) {
                    PrepareNeighborTowns(t);
                    UpdateTownLotNotif(t);
                    UpdateTownView(t);
                    // The view refresh shows the real sky at once; the fade below takes over.
                    _world.RealBackground().SetAlpha(0);
                    // UpdateTownView also hides the dummy, so the old sky is put back here for its
                    // fade out.
                    _world.DummyBackground().SetAlpha(1);
                }
            })
            .Join(CameraManager().AnimateCameraX(PerTownDistance * static_cast<float>(GetTownIndex(town)), duration))
            .Join(dummy.AnimateFade(0, duration))
            .Join(real.AnimateFade(1, duration));
    return _focusTownTween;
}

void TownManager::NavigatePrevTown() { NavigateToTown(GetPrevTown(_focusTown)); }
void TownManager::NavigateNextTown() { NavigateToTown(GetNextTown(_focusTown)); }

// Beyond the first or last town the neighbour is null and the call does nothing. The guide can
// also hold the player in the present town.
void TownManager::NavigateToTown(TownView* town) {
    if (!town || !_tutorialManager->CanNavigate()) return;
    // Nothing chosen for this town may be born or built in the next one.
    ClosePeopleChoices();
    _buildFlow.CloseChoice();
    engine::Ref<TownView> ref(*town);
    // The balloon waits for the end of the slide and is offered only in the latest town. The view
    // is looked up again through the weak reference, as it may have gone on the way.
    AnimateFocusTown(town, 0.35f).OnComplete([this, ref] {
        if (TownView* t = ref.Get(); t && t == LatestTown()) _buildFlow.TryShowAutofillLinearLotBalloon(t);
    });
}

WorldToViewportTransformer TownManager::ViewportTransformer() const {
    return WorldToViewportTransformer(GetScene()->GetCamera(), _menuGO);
}

// Brings the whole screen in line with one town. It ends any cross-fade look by showing the real
// backdrop and hiding the dummy, so a caller in the middle of a slide has to set both alphas
// again.
void TownManager::UpdateTownView(TownView* town) {
    if (!town) return;
    Town& t = town->GetTown();
    _world.RealBackground().SetAlpha(1);
    _world.RealBackground().SetLook(t.Template().Look);
    _world.RealBackground().SetBackgroundTexture(town->BackgroundTexture());
    _world.RealBackground().SetRayTexture(town->RayTexture());
    _world.DummyBackground().SetAlpha(0);
    _prevTownButton.SetActive(GetPrevTown(town) != nullptr);
    _nextTownButton.SetActive(GetNextTown(town) != nullptr);
    _townNameText.SetText(t.TownName());
    // A placeholder town shows no progress, no locked notice, no completed plate and no story
    // button.
    _townProgressView.SetActive(!t.IsPlaceholder());
    _townProgressView.UpdateView(t);
    const bool unlocked = IsTownUnlocked(town);
    _townLockedGO.SetActive(!unlocked && !t.IsPlaceholder());
    _completedLabel.GetParent()->SetActive(!t.IsPlaceholder() && t.IsCompleted());
    _storyButton.SetViewActive(!t.IsPlaceholder() && unlocked);
    // A lot is enabled when its build step is at most the limit: at step 2, lots of steps 0, 1 and
    // 2 are on and step 3 is off. A locked town gets -1, which is below step 0. When steps are not
    // in use, NoStepLimit applies whether the town is unlocked or not.
    const int limit = !IsBuildUseStep ? Town::NoStepLimit : unlocked ? t.GetCurrentBuildStep() : -1;
    for (TownLotView* lot : town->Lots()) lot->AnimateLotEnabled(limit >= lot->GetBuilding().BuildStep());
    UpdatePeopleViews(town);
    ApplyTutorialState(town);
}

// Goes through the buildable buildings only. A notice lights when the people waiting in the bar
// can meet the building's needs, and outside the latest town it is turned off.
void TownManager::UpdateTownLotNotif(TownView* town) {
    if (!town) return;
    const bool latest = town == LatestTown();
    // The list below points into these records, so they must stay in this local and not change
    // until the loop is done.
    const std::vector<TownPersonData> records = PersonRecords();
    std::vector<const TownPersonData*> waiting;
    for (const TownPersonData& r : records) waiting.push_back(&r);
    for (Building* b : town->GetTown().GetBuildableBuildings())
        if (TownLotView* lot = town->GetTownLot(*b))
            lot->SetNotifIconEnabled(latest && b->IsPersonReqSolvable(waiting));
}

// Shows the way from the previous story's star requirement to the next one's. With 10 for the
// previous, 25 for the target and 16 stars, the bar gets 10, 16 and 25; with no previous story it
// starts at 0. When no story is in progress, the button keeps what it last showed.
void TownManager::RefreshTownStoryButton() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    GameTownManager& service = hub->TownManager();
    const int stars = std::max(0, service.TotalTownRating());
    const TownStoryData* target = service.GetProgressingTownStoryData(stars);
    if (!target) return;
    const TownStoryData* prev = service.GetPrevTownStoryData(*target);
    _storyButton.SetProgressBar(prev ? prev->StarReq : 0, stars, target->StarReq);
    _storyButton.SetNotif(static_cast<int>(service.GetUncompletedStories(stars).size()));
}

// Only once the guide has nothing left to show: until then it leads the player.
void TownManager::RefreshCloseFingerActive() { _closeFingerGO.SetActive(!_hasExitTown && !_tutorialManager->CanRun()); }

bool TownManager::IsContentActive() const { return _menuGO.IsActiveSelf(); }

// Opens or closes the town screen. Closing undoes what opening linked: the camera's taps and the
// analytics provider, and it also halts a running guide. Opening focuses a town before the camera
// moves to it and leaves the guide until the camera has arrived.
void TownManager::SetContentActive(bool value) {
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, value);
    auto* hub = GameManager::Instance();
    if (!value) {
        // The birth choice stays for the way back from the pop-up shop; the
        // balloons close with the screen.
        HideAllBalloons();
        LinkCamera(false);
        if (_tutorialManager->IsRunning()) _tutorialManager->Halt();
        // The provider is cleared only while it is still this content, so one set by another
        // content in the meantime stays.
        if (hub && hub->LOEventAdapter() && hub->LOEventAdapter()->AddiProvider() == this)
            hub->LOEventAdapter()->SetAddiProvider(nullptr);
        return;
    }
    _closeButton.AnimateEntrance().Delay(0.3f);
    RefreshCloseFingerActive();
    if (_locked) return;  // no town exists: only the notice and the way back
    // The latest town may have moved on to a slot that has no view yet, so it is made before the
    // focus asks for it.
    if (!LatestTown()) CreateTown(GetLatestTownIndex());
    if (!_hasEnteredTown) SetHasEnteredTown(true);
    // A town asked for in advance wins over the latest one, for this opening only: the override is
    // cleared further down.
    TownView* focus = _overrideActiveFocusTown ? _overrideActiveFocusTown : LatestTown();
    FocusToTown(focus);
    // A guide past its first birth fades the button in itself when it needs it.
    if (focus && _tutorialManager->CanRun() && focus->GetTown().TownId() == _tutorialStep->TownId &&
        focus->GetTown().BirthCount() > 0)
        _addPersonButton->ImmediateFade(0);
    // The balloon and the guide wait for the camera to arrive, in that order. The balloon uses the
    // town in focus at that moment, which may differ from the one chosen above.
    _cameraTween = CameraManager().AnimateDisplacement(CameraManager().ActiveRefTransform()).OnComplete([this] {
        _buildFlow.TryShowAutofillLinearLotBalloon(_focusTown);
        RunTutorialIfCan();
    });
    RefreshTownStoryButton();
    _overrideActiveFocusTown = nullptr;
    LinkCamera(true);
    // From here the adapter can ask this content for data, so closing the screen and the
    // destructor both have to withdraw it.
    if (hub && hub->LOEventAdapter()) hub->LOEventAdapter()->SetAddiProvider(this);
}

}  // namespace game
