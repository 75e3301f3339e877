// The guided first building, stage by stage; which stage runs is read from
// the saved town each time, so leaving half-way resumes where the player was.
#include "town/views/tutorial/town_tutorial_step.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/personal_data.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "services/analytics/analytic_manager.h"
#include "town/objects/town.h"
#include "town/objects/town_personal_data.h"
#include "town/rules/game_town_manager.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_person.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {
// The sequence stays empty when the thing it animates is gone.
engine::Rect Grown(engine::Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
// A ribbon's words, taking a second line where the ribbon is narrow.
engine::TextStyle WrappedTitle() {
    // The style is copied, so switching on wrapping here leaves the shared title style as it is
    // for its other users.
    engine::TextStyle s = theme::Title;
    s.wrap = true;
    return s;
}
}  // namespace

// ---- the mask -----------------------------------------------------------------------

TownTutorialMaskView::TownTutorialMaskView(std::string name, std::string caption, bool shaded)
    : Node(std::move(name), engine::Fill()),
      _mask(Add<ui::SpotlightMask>("Shade", theme::Shade)),
      _pointer(Add<ui::Image>("Pointer", engine::Sprite::Emoji("\U0001F446"), engine::Center({0, 0}, {130, 130}))),
      _caption(Add<ui::Image>("Caption", theme::Ribbon, engine::Center({0, 0}, {CaptionWidth, 120}))),
      _captionText(_caption.Add<ui::Label>("Text", WrappedTitle(), engine::Fill(30, 6, 30, 6), std::move(caption))) {
    // Neither the hand nor the ribbon takes touches: either may lie over something the player
    // still has to reach.
    _pointer.SetRaycastTarget(false);
    // The member is held as a plain node, so the cast gets back the image type it was added with
    // in the list above. Changing what is added there means changing this cast too.
    static_cast<ui::Image&>(_caption).SetRaycastTarget(false);
    _caption.SetActive(!_captionText.GetText().empty());
    _mask.SetLayout(engine::Fill());
    // Without the shade the mask node stays inactive. PointAt still sets its cutout, which then
    // shows nothing and blocks nothing.
    _mask.SetActive(shaded);
    // Starts both inactive and transparent, the same state ImmediateHide leaves, so the first
    // AnimateShow has a full fade to run.
    SetActive(false);
    SetOpacity(0);
}

const std::string& TownTutorialMaskView::CaptionText() const { return _captionText.GetText(); }

// Works out everything in world units from the grown window: first the hand, then the ribbon,
// whose place can depend on where the hand ended up.
void TownTutorialMaskView::PointAt(const engine::Rect& worldRect, Side pointer, Side caption) {
    // World units are not screen units: the margins are taken in the mask's own.
    // (World y grows upwards.)
    const engine::Rect screen = GetWorldRect();
    // World units for each unit of the mask's own layout. The lower bound of 1 keeps the division
    // sound while the mask has no width yet.
    const float k = screen.w / std::max(1.f, GetLocalRect().w);
    const engine::Rect window = Grown(worldRect, 18 * k);
    _mask.SetCutout(window, 28);
    const engine::Vec2 mid = window.Center();
    // The hand stands just outside the window, its finger towards it.
    const float reach = 80 * k, hand = 65 * k, gap = 20 * k, margin = 20 * k, half = 60 * k;
    // Side::Below is the starting case: with y growing upwards, window.y is the lower edge, so the
    // hand goes beneath it with its finger up.
    engine::Vec2 at{mid.x, window.y - reach};
    const char* glyph = "\U0001F446";
    if (pointer == Side::Above) {
        at.y = window.y + window.h + reach;
        glyph = "\U0001F447";
    } else if (pointer == Side::Left) {
        at = {window.x - reach, mid.y};
        glyph = "\U0001F449";
    }
    _pointer.SetSprite(engine::Sprite::Emoji(glyph));
    _pointer.SetWorldPosition(at);
    // The ribbon is kept clear of the hand and the window, and inside the screen.
    float width = CaptionWidth, height = 120;
    engine::Vec2 c{mid.x, 0};
    if (caption == Side::Left) {
        // Between the screen's edge and whatever stands left of the window,
        // in two lines when it is narrow.
        const float right = (pointer == Side::Left ? at.x - hand : window.x) - gap;
        // With k = 1, a screen starting at 0, the hand on the left and a window edge at 780: the
        // hand is centred at 700, right is 700 - 65 - 20 = 615, and the width is 615 - 40 = 575.
        // That is below 752, so the ribbon takes the taller two-line height.
        width = std::clamp((right - screen.x - 2 * margin) / k, 1.f, CaptionWidth);
        if (width < CaptionWidth * 0.8f) height = 170;
        c = {right - width * 0.5f * k, pointer == Side::Left ? at.y : mid.y};
    } else if (caption == pointer) {
        // Beyond the hand: half the hand, the gap and half the ribbon put the ribbon's centre 65 +
        // 20 + 60 = 145 units past the hand's centre. A shared left side never gets here, as the
        // branch above takes it.
        c.y = caption == Side::Above ? at.y + hand + gap + half : at.y - hand - gap - half;
    } else {
        c.y = caption == Side::Above ? window.y + window.h + gap + half : window.y - gap - half;
    }
    const float halfW = width * 0.5f * k;
    // For a full ribbon on a screen 1080 wide (k = 1) the centre may lie between 490 and 590. The
    // inner max keeps the upper bound from falling below the lower one when the ribbon is wider
    // than the screen, which std::clamp does not allow.
    c.x = std::clamp(c.x, screen.x + halfW + margin,
                     std::max(screen.x + halfW + margin, screen.x + screen.w - halfW - margin));
    // The layout brings only the size, at a zero offset; the place is set after it, in world
    // units.
    _caption.SetLayout(engine::Center({0, 0}, {width, height}));
    _caption.SetWorldPosition(c);
}

// Each show and hide passes through here first. A hide still running would otherwise reach its end
// and deactivate a mask that has been shown again since.
void TownTutorialMaskView::Stop() { _showHideTween.Kill(); }

engine::Tween TownTutorialMaskView::AnimateShow() {
    Stop();
    SetActive(true);
    _showHideTween =
        engine::Sequence(*this).Append(engine::tween::Fade(*this, 1, FadeDuration).Eased(engine::Ease::Linear));
    return _showHideTween;
}

// The node is deactivated only after the fade, so the fade can be seen and IsShown stays true
// until it ends.
engine::Tween TownTutorialMaskView::AnimateHide() {
    Stop();
    _showHideTween = engine::Sequence(*this)
                         .Append(engine::tween::Fade(*this, 0, FadeDuration).Eased(engine::Ease::Linear))
                         .AppendCallback([this] { SetActive(false); });
    return _showHideTween;
}

void TownTutorialMaskView::ImmediateShow() {
    Stop();
    SetActive(true);
    SetOpacity(1);
}

// Opacity goes back to 0 along with the active flag, so a later AnimateShow fades in and does not
// appear at full strength at once.
void TownTutorialMaskView::ImmediateHide() {
    Stop();
    SetActive(false);
    SetOpacity(0);
}

// ---- the step -----------------------------------------------------------------------

namespace {
// Used by the constructor and again by AnimateDrag, which has to put this text back after a tap
// has replaced it.
std::string DragText() {
    return L10NString("UI/town.tutorial_drag", "Drag a person into the building").LocalizedValue();
}
}  // namespace

// The banner's label and the finger are added to nodes made earlier in this list. Members are
// initialised in the order the header declares them, so there the banner and the finger's parent
// must stay ahead of their children.
TownTutorialStep::TownTutorialStep(TownManager& town, std::string name)
    : TownBaseTutorialStep(std::move(name)),
      _town(town),
      // No shade at the first birth: the lot and the way home stay in reach.
      _addPersonMask(Add<TownTutorialMaskView>(
          "TutorialAddPersonMask",
          L10NString("UI/town.tutorial_add_person", "Tap here for your first townsperson").LocalizedValue(), false)),
      _lotMask(Add<TownTutorialMaskView>(
          "TutorialLotMask", L10NString("UI/town.tutorial_open_lot", "Tap the plot to open it").LocalizedValue())),
      _buildMask(Add<TownTutorialMaskView>(
          "TutorialBuildMask", L10NString("UI/town.tutorial_build", "All set: tap Build!").LocalizedValue())),
      // Above the person bar, clear of the balloon that opens over the lot.
      _dragBanner(Add<ui::Image>("TutorialDragBanner", theme::Ribbon,
                                 engine::Bottom(560, {TownTutorialMaskView::CaptionWidth, 120}))),
      _dragBannerText(_dragBanner.Add<ui::Label>("Text", theme::Title, engine::Fill(30, 0, 30, 0), DragText())),
      _dragFingerParent(Add<engine::Node>("TutorialFingerParent", engine::TopLeft({0, 0}, {0, 0}))),
      _dragFinger(_dragFingerParent.Add<ui::Image>("TutorialFinger", engine::Sprite::Emoji("\U0001F446"),
                                                   engine::Center({30, 40}, {130, 130}))) {
    static_cast<ui::Image&>(_dragFinger).SetRaycastTarget(false);
    static_cast<ui::Image&>(_dragBanner).SetRaycastTarget(false);
}

const std::string& TownTutorialStep::DragBannerText() const { return _dragBannerText.GetText(); }

// Looked up on each call and not kept, so it follows a changed TownId and a rebuilt view. The
// result can be null, and the callers check for it.
TownView* TownTutorialStep::TutorialTownView() const { return _town.GetTown(TownId); }

const Town* TownTutorialStep::TutorialTown() const {
    TownView* view = TutorialTownView();
    return view ? &view->GetTown() : nullptr;
}

Building* TownTutorialStep::TutorialBuilding() const {
    TownView* view = TutorialTownView();
    return view ? view->GetTown().GetBuilding(BuildingId) : nullptr;
}

// Answers from the saved record, not from the live building. A town not saved yet, or a record
// without this building, counts as not completed.
bool TownTutorialStep::IsStepCompleted() const {
    if (IsGuideOff) return true;
    TownRef saved = PersonalDataManager::Instance().GetPersonalData<TownPersonalData>().GetTownData(TownId);
    if (!saved) return false;
    for (const BuildingRef& b : saved->BuildingsData())
        if (b && b->BuildingId == BuildingId) return b->IsBuilt();
    return false;
}

bool TownTutorialStep::IsAddPersonStep() const {
    if (IsStepCompleted()) return false;
    // The live town's count decides when there is a view; the saved record is only the fallback.
    if (const Town* town = TutorialTown()) return town->BirthCount() <= 0;
    TownRef saved = PersonalDataManager::Instance().GetPersonalData<TownPersonalData>().GetTownData(TownId);
    // No record at all means that nobody has been born, so the step begins with the first birth.
    return !saved || saved->BirthCount <= 0;
}

// Completed, add-person and building exclude one another, and one of them is true at any time;
// this is what remains after the other two.
bool TownTutorialStep::IsBuildingStep() const { return !IsStepCompleted() && !IsAddPersonStep(); }

// Only the first requirement is handed out, so the guided birth gives somebody who fits the first
// slot. The list is empty when the building is not there or asks for nobody.
std::vector<BuildingPersonReq> TownTutorialStep::GetAddPersonReqs() const {
    Building* building = TutorialBuilding();
    if (!building || building->PersonReqs().empty()) return {};
    return {building->PersonReqs().front()};
}

// The numbers follow the player: 1 run, 2 person choice opened, 3 person added, 4 balloon shown, 5
// person placed, 6 build tapped, 7 model picked. No record of sent numbers is kept here, so a
// stage gone through twice reports twice.
void TownTutorialStep::SendStep(int step) {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    AddiData extra = AddiData::Object();
    _town.FillAddiEconomyData(extra);
    hub->GetAnalyticManager().ProgressTownTutorial(step, extra);
}

void TownTutorialStep::SetDisableGOsActive(bool value) {
    // These are weak references: a node that has gone gives null and is skipped.
    for (const engine::Ref<engine::Node>& ref : DisableGOs)
        if (engine::Node* n = ref.Get()) n->SetActive(value);
}

void TownTutorialStep::RefreshTownLotsActiveState() {
    TownView* view = TutorialTownView();
    if (!view) {
        engine::log::Error("Tutorial town " + TownId + " not found!");
        return;
    }
    const bool completed = IsStepCompleted();
    for (TownLotView* lot : view->Lots()) {
        Building& b = lot->GetBuilding();
        // Built lots are off in both cases. Before completion only the tutorial building's lot is
        // on; afterwards that lot goes off, being built, and the unbuilt ones come on.
        lot->SetLotActive(completed ? !b.IsBuilt() : b.BuildingId() == BuildingId && !b.IsBuilt());
        // A pop-in cut short (the town closed during it) must not leave a lot shrunk.
        if (!_popTween.IsValid()) lot->SetScale(1);
    }
}

void TownTutorialStep::HideAllTutorialViews() {
    _addPersonMask.ImmediateHide();
    _lotMask.ImmediateHide();
    _buildMask.ImmediateHide();
    // The pending delay has to go too: left alone, it would call AnimateDrag shortly afterwards
    // and bring back the finger and banner hidden here.
    StopDrag();
    _dragBanner.SetActive(false);
    _dragFinger.SetActive(false);
}

void TownTutorialStep::StopDrag() {
    _dragDelay.Kill();
    _dragTween.Kill();
}

// The button takes taps from the start of the fade. The earlier fade is killed first, so that two
// fades never pull the opacity in opposite directions.
void TownTutorialStep::EnableAddPersonButton() {
    AddPersonButton& button = _town.GetAddPersonButton();
    _buttonTween.Kill();
    button.SetInteractable(true);
    _buttonTween = button.AnimateFade(1, 0.3f).Eased(engine::Ease::OutBack);
}

void TownTutorialStep::DisableAddPersonButton() {
    AddPersonButton& button = _town.GetAddPersonButton();
    _buttonTween.Kill();
    // Touch goes off before the fade, so a button that is still visible for 0.2 seconds cannot
    // start another birth.
    button.SetInteractable(false);
    _buttonTween = button.AnimateFade(0, 0.2f);
}

void TownTutorialStep::Initialize() {
    // The parent stays active for good; hiding and showing are done on the finger inside it.
    _dragFingerParent.SetActive(true);
    HideAllTutorialViews();
}

void TownTutorialStep::Run() {
    StopDrag();
    HideAllTutorialViews();
    CheckToRunTutorialStep();
    SendStep(1);
}

// Leaves nothing running or half shown when the town closes. The base class is not told of
// completion here: the next Run finds the building in the record and goes through Complete.
void TownTutorialStep::Halt() {
    StopDrag();
    HideAllTutorialViews();
    // The pop-in dies with the screen; the next showing sets the lots from the record.
    _popTween.Kill();
    // Killing the pop-in can leave lots at any scale between 0 and 1.
    if (TownView* view = TutorialTownView())
        for (TownLotView* lot : view->Lots()) lot->SetScale(1);
    // Built and saved, but the pop-in that completes the step was cut short:
    // what the step held back comes back now, or the town would stay without
    // its add-person button.
    if (IsStepCompleted()) {
        AddPersonButton& button = _town.GetAddPersonButton();
        // DisableAddPersonButton may still be fading the button out; without the kill that fade
        // would go on and undo the full opacity set below.
        _buttonTween.Kill();
        button.SetInteractable(true);
        button.ImmediateFade(1);
        SetDisableGOsActive(true);
    }
}

// Reached through CheckToRunTutorialStep once the record says built. The step puts its own changes
// to the town back first, and the base class is told last.
void TownTutorialStep::Complete() {
    StopDrag();
    HideAllTutorialViews();
    EnableAddPersonButton();
    SetDisableGOsActive(true);
    RefreshTownLotsActiveState();
    TownBaseTutorialStep::Complete();
}

void TownTutorialStep::CheckToRunTutorialStep() {
    // IsAddPersonStep is already false for a completed step, so a finished building or a
    // switched-off guide goes to Complete even with no birth counted.
    if (IsAddPersonStep())
        RunAddPersonTutorial();
    else if (IsStepCompleted())
        Complete();
    else
        RunBuildBuildingTutorial();
}

void TownTutorialStep::RunAddPersonTutorial() {
    // Exactly one birth's worth of hammers, so the first birth never waits for a level.
    if (auto* hub = GameManager::Instance(); hub && TutorialTown()) {
        // GetBirthCost takes a pointer, so the data needs a local that lives through the call.
        const TownData data = TutorialTown()->ToData();
        const int cost = hub->TownManager().GetBirthCost(&data);
        const int have = hub->InventoryManager().GetItemQuantity(GameItemType::Hammer);
        // Only the difference is given: with a cost of 5 and 2 in hand, 3 are added. Running the
        // stage again before the birth finds 5 and adds nothing.
        if (have < cost) hub->InventoryManager().AddItem(GameItemType::Hammer, cost - have);
    }
    EnableAddPersonButton();
    // A first visit begins with nothing in the bar and no lot to open: the
    // hand shows the one thing to tap, with its words in the empty bar.
    _addPersonMask.PointAt(_town.GetAddPersonButton().GetWorldRect(), TownTutorialMaskView::Side::Left,
                           TownTutorialMaskView::Side::Left);
    _addPersonMask.AnimateShow();
}

void TownTutorialStep::RunBuildBuildingTutorial() {
    // The building stage needs no further birth, so the button stays away until Complete or Halt
    // brings it back.
    DisableAddPersonButton();
    // With the balloon already open the lot has been tapped, so the guide goes straight on to what
    // is left to do inside.
    if (_town.LotBalloon().IsShow()) {
        CheckLotBalloonNextAction();
        return;
    }
    Building* building = TutorialBuilding();
    TownView* view = TutorialTownView();
    TownLotView* lot = building && view ? view->GetTownLot(*building) : nullptr;
    if (!lot) {
        engine::log::Error("Tutorial building on town " + TownId + " with id " + BuildingId + " not found!");
        return;
    }
    // The window goes round the build sign, not the whole lot, with the default sides: hand below,
    // ribbon above.
    _lotMask.PointAt(lot->BuildIcon().GetWorldRect());
    _lotMask.AnimateShow();
}

// Picks the balloon's next action: the dragging finger while a place is free, the build button
// once all are filled, nothing once the building stands.
void TownTutorialStep::CheckLotBalloonNextAction() {
    Building* building = TutorialBuilding();
    if (!building) return;
    if (!building->IsAllPersonFilled()) {
        // Two frames let the balloon and the bar settle where the finger goes.
        _dragDelay.Kill();
        // The call passes no person, so the finger starts from the first card that fits.
        _dragDelay = engine::DelayedCall(*this, 2.f / 60.f, [this] { AnimateDrag(); });
        return;
    }
    if (building->IsBuilt()) return;
    // The ribbon goes under the hand: above the window it would hide who was placed.
    _buildMask.PointAt(_town.LotBalloon().ActionButton().GetWorldRect(), TownTutorialMaskView::Side::Below,
                       TownTutorialMaskView::Side::Below);
    _buildMask.AnimateShow();
}

void TownTutorialStep::AnimateDrag(TownPerson* tapped) {
    Building* building = TutorialBuilding();
    if (!building) return;
    // Must come before the slots are read, as the search below relies on the data it sets up.
    building->LazyInitializePersonsData();
    const auto& slots = building->PersonsData();
    // One index serves the persons' data, the requirements and the balloon's slot views. With the
    // first place filled and the second empty it becomes 1, and requirement 1 and slot view 1 are
    // used. Both callers have checked that not every place is filled.
    size_t slot = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i] || slots[i]->IsEmpty()) {
            slot = i;
            break;
        }
    if (slot >= building->PersonReqs().size()) return;
    const BuildingPersonReq& req = building->PersonReqs()[slot];
    // A tapped person who does not fit is passed over for the first fitting card in the bar; the
    // test on person inside the loop keeps that first match.
    TownPerson* person = tapped && tapped->IsReqValid(req) ? tapped : nullptr;
    for (TownPerson* card : _town.Persons())
        if (!person && card->IsReqValid(req)) person = card;
    const auto& slotViews = _town.LotBalloon().Slots();
    // Nobody in the bar fits: the finger would point at nothing.
    if (!person || slot >= slotViews.size()) return;
    // Stopped only after the last early return, so a call that finds nothing to show leaves a
    // running loop alone.
    StopDrag();
    // After a tap the banner names the person and the gesture: a tap alone
    // does not place anyone.
    const std::string tappedText =
        L10NString("UI/town.tutorial_drag_tapped", "Hold {0} and slide up to the slot").LocalizedValue();
    // The name is that of the person the finger starts from. If the tapped one did not fit, the
    // banner names the fitting one instead.
    _dragBannerText.SetText(tapped ? StringExtension::FormatArgs(tappedText, person->ToData().PersonName())
                                   : DragText());
    // A punch cut short could leave the banner off its size, hence the reset to 1.
    _bannerPunch.Kill();
    _dragBanner.SetScale(1);
    if (tapped && _dragBanner.IsActiveSelf()) {
        _dragBanner.SetOpacity(1);
        _bannerPunch = engine::tween::PunchScale(_dragBanner, {0.08f, 0.08f}, 0.4f, 6);
    } else {
        _dragBanner.SetActive(true);
        _dragBanner.SetOpacity(0);
        engine::tween::Fade(_dragBanner, 1, 0.4f).Eased(engine::Ease::Linear);
    }
    _dragFinger.SetActive(true);
    _dragFinger.SetOpacity(0);
    // The loop outlives this call and the card may go meanwhile, so it holds a weak reference and
    // not the pointer.
    const engine::Ref<TownPerson> from(*person);
    const engine::Ref<engine::Node> to(*slotViews[slot]);
    _dragFingerParent.SetWorldPosition(person->GetWorldRect().Center());
    auto loop = engine::Sequence(*this);
    // Each round starts with a reset, because the last one left the finger over the slot at scale
    // 1. The start is read afresh here, while the end point is fixed when the loop is built.
    loop.AppendCallback([this, from] {
        _dragFinger.SetOpacity(0);
        _dragFingerParent.SetScale(3);
        if (TownPerson* p = from.Get()) _dragFingerParent.SetWorldPosition(p->GetWorldRect().Center());
    });
    loop.Append(engine::tween::Fade(_dragFinger, 1, 0.2f).Eased(engine::Ease::Linear));
    // Scaling the parent also scales the finger's offset of (30, 40): at 3 it stands (90, 120)
    // away, and it closes in on the person as the scale falls to 1.
    loop.Join(engine::tween::Scale(_dragFingerParent, 1, 0.4f).Eased(engine::Ease::OutBack, 1.5f));
    loop.Append(engine::tween::Vector(
                    _dragFingerParent, [this] { return _dragFingerParent.GetWorldPosition(); },
                    [this](engine::Vec2 v) { _dragFingerParent.SetWorldPosition(v); },
                    to.Get() ? to.Get()->GetWorldRect().Center() : person->GetWorldRect().Center(), 0.5f)
                    .Eased(engine::Ease::Linear));
    loop.AppendInterval(0.2f);
    loop.Append(engine::tween::Fade(_dragFinger, 0, 0.4f).Eased(engine::Ease::Linear));
    // Repeats without end, so it is kept in _dragTween for StopDrag to kill.
    loop.Loops(-1);
    _dragTween = loop;
}

void TownTutorialStep::PopOtherLots(Building& built) {
    TownView* view = TutorialTownView();
    if (!view) return;
    _popTween.Kill();
    auto pop = engine::Sequence(*this);
    float at = 0;
    for (TownLotView* lot : view->Lots()) {
        // Relies on RefreshTownLotsActiveState having run just before: lots still inactive are
        // left out of the pop-in.
        if (&lot->GetBuilding() == &built || !lot->IsActiveSelf()) continue;
        // Shrunk at once and not when its turn comes, or a later lot would be seen at full size
        // first.
        lot->SetScale(0);
        pop.Insert(at, engine::tween::Scale(*lot, 1, 0.3f).Eased(engine::Ease::OutBack));
        at = 0.1f;
    }
    // Completion waits for the pop-in: only at its end is the stage worked out again, which then
    // leads to Complete.
    pop.OnComplete([this] { CheckToRunTutorialStep(); });
    // While this tween is valid, RefreshTownLotsActiveState leaves the lots' scale alone.
    _popTween = pop;
}

// ---- hooks --------------------------------------------------------------------------

void TownTutorialStep::HandlePersonChoiceShowStart() {
    HideAllTutorialViews();
    SendStep(2);
}

void TownTutorialStep::HandlePersonChoiceAbort() {
    HideAllTutorialViews();
    // Nothing was born, so the stage worked out again is the same one and its hint returns.
    CheckToRunTutorialStep();
}

void TownTutorialStep::HandlePersonChoicePicked() {
    // Before the first birth is counted this is still the add-person stage, and the button is left
    // as it is.
    if (IsBuildingStep()) DisableAddPersonButton();
}

void TownTutorialStep::HandlePersonAdded(TownPerson*) {
    // The first birth opens the building stage. The lots are refreshed before the stage runs, so
    // that the tutorial lot is active when the mask points at it.
    if (const Town* town = TutorialTown(); town && town->BirthCount() <= 1) RefreshTownLotsActiveState();
    CheckToRunTutorialStep();
    SendStep(3);
}

void TownTutorialStep::HandleBuildingAutoFilled(Building& building) {
    if (&building != TutorialBuilding()) return;
    DisableAddPersonButton();
    RefreshTownLotsActiveState();
}

void TownTutorialStep::HandleLotBalloonShowStart() { HideAllTutorialViews(); }

void TownTutorialStep::HandleLotBalloonShown() {
    Building* building = TutorialBuilding();
    // The balloon can open for a town past this stage, where no hint is wanted and no step is
    // reported.
    if (!IsBuildingStep() || !building || building->IsBuilt()) return;
    CheckLotBalloonNextAction();
    SendStep(4);
}

void TownTutorialStep::HandleLotBalloonHidden() {
    if (!IsBuildingStep()) return;
    HideAllTutorialViews();
    // If the balloon no longer counts as shown, this points at the lot again; placed people are
    // kept in mind by the next opening, which asks what is still free.
    CheckToRunTutorialStep();
}

void TownTutorialStep::HandleAddPersonToBuilding(TownPerson*, Building&) {
    Building* building = TutorialBuilding();
    if (!building || building->IsBuilt()) return;
    StopDrag();
    HideAllTutorialViews();
    // With two places and one now filled, the finger moves on to the second; with both filled, the
    // build button is pointed at.
    CheckLotBalloonNextAction();
    SendStep(5);
}

void TownTutorialStep::HandlePersonTapped(TownPerson& person) {
    // A tap where a drag is asked for: the finger starts over from that
    // person at once, so the drag it shows follows the tap.
    Building* building = TutorialBuilding();
    if (!IsBuildingStep() || !building || building->IsAllPersonFilled() || !_town.LotBalloon().IsShow()) return;
    // A delayed call still waiting would start the drag without the tapped person and replace both
    // the finger's start and the banner's words.
    _dragDelay.Kill();
    AnimateDrag(&person);
}

void TownTutorialStep::HandleBuildButtonClicked(Building&) {
    HideAllTutorialViews();
    SendStep(6);
}

void TownTutorialStep::HandleBuildingChoiceAbort() {
    HideAllTutorialViews();
    CheckToRunTutorialStep();
}

void TownTutorialStep::HandleBuildingPicked(Building&) {
    // The story button is optional: with no node set, only the step is reported.
    if (engine::Node* story = StoryButtonGO.Get()) {
        story->SetActive(true);
        story->SetScale(0);
        _storyTween.Kill();
        _storyTween = engine::tween::Scale(*story, 1, 0.5f);
    }
    SendStep(7);
}

void TownTutorialStep::HandleBuilt(Building& building) {
    if (&building != TutorialBuilding() || !building.IsBuilt()) return;
    // The order matters: the refresh turns the other lots on, and PopOtherLots animates only
    // active ones. The refresh reads the saved record, so the building must be saved as built by
    // now.
    RefreshTownLotsActiveState();
    PopOtherLots(building);
}

}  // namespace game
