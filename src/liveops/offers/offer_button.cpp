/*
 * Shows a placement's active offers as buttons and opens an offer's popup on a press. While
 * enabled, the holder listens for changes and then deals its offers out again, the first to its
 * first container, the second to the next, and null to those left over. A container that gets a
 * new offer drops its old button and loads the template its look names; the load's callback builds
 * the new one. A serial number shared by loading and cancelling makes late answers harmless.
 * Layout, shift and placement are set before Init, which starts the timer and reads the layout
 * flag.
 */
#include "liveops/offers/offer_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/countdown_label.h"
#include "hub/foundation/theme.h"
#include "liveops/live_ops_system.h"
#include "liveops/offer_popup_service.h"
#include "liveops/offer_service.h"
#include "liveops/offers/offer_popups.h"
#include "liveops/shop/timer_view.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

namespace {
/// What the offer sells first: its own item, or a group's first item.
const sdk::backend::StoreItem* FirstStoreItem(const OfferData* offer) {
    // A null offer fails all three casts, leaves the group null and so yields null. Init relies on
    // this when it is given no offer.
    if (auto* tlo = dynamic_cast<const TLOData*>(offer)) return tlo->OfferTLO().StoreItem();
    const sdk::backend::GameOfferGroup* group = nullptr;
    if (auto* co = dynamic_cast<const COData*>(offer)) group = &co->OfferCO();
    if (auto* one = dynamic_cast<const ChooseOneOfferData*>(offer)) group = &one->ChooseOneOffer();
    if (!group || group->StoreItems().empty()) return nullptr;
    return group->StoreItems().front();
}
}  // namespace

// ---- OfferButton ----------------------------------------------------------------

OfferButton::OfferButton()
    : Node("OfferButton", engine::Center(Size)),
      _background(Add<ui::Image>("Background", engine::Sprite(), engine::Fill())),
      _button(Add<ui::Button>("OfferButtonOpen", theme::IconButton, engine::Fill())),
      _icon(_button.Add<ui::Image>("Icon", engine::Sprite::Named("emoji:\U0001F381"),
                                   engine::Center({0, 14}, {128, 128}))),
      // The time left reads on a dark plate under the icon, whatever lies behind.
      _timerBackground(Add<ui::Image>("TimerBackground", theme::Flat(theme::NightDeep.WithAlpha(0.85f), 28),
                                      engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 16}, {170, 56}})),
      _timer(_timerBackground.Add<TimerView>("Timer", engine::Fill(8, 0, 8, 0), theme::Number)),
      _timerTitle(_timerBackground.Add<ui::Label>("TimerTitle", theme::Number, engine::Fill(8, 0, 8, 0))) {
    // The pictures take no raycasts, so a press on the icon or on the timer's plate still lands on
    // the button.
    _background.SetRaycastTarget(false);
    _background.SetActive(false);
    _icon.SetRaycastTarget(false);
    _timerBackground.SetRaycastTarget(false);
    _timerBackground.SetTouchable(false);
    _timerBackground.SetActive(false);
    _timerTitle.SetActive(false);
    _button.Clicked.Connect(*this, [this] {
        PressedCallback.Emit();
        // The popups' one door; it answers at once when the popup cannot show.
        if (_offerData && _popupService && _popupOwner) OfferPopups::Show(_offerData, _placementName, nullptr);
    });
}

// Takes the look from the offer first, since the sprites and the timer both depend on it.
// UpdateTimer comes last because it also needs the offer and the final layout. A null offer leaves
// the look null too, and a press then only raises PressedCallback.
void OfferButton::Init(OfferPtr offerData, OfferPopupService* popupService) {
    _offerData = std::move(offerData);
    _popupService = popupService;
    // Held beside the raw service pointer and tested with it on each press.
    _popupOwner.Reset(popupService);
    _buttonUI = _offerData ? _offerData->GetOfferButtonUI() : nullptr;
    SetPosition({0, 0});
    if (_offerData) SetName("OfferButton_" + _offerData->GetOfferUnnyId());
    if (_buttonUI) {
        UnnyObjectExtensions::LoadAndSetSprite(_buttonUI->Background, &_background);
        UnnyObjectExtensions::LoadAndSetSprite(_buttonUI->Icon, &_icon);
        UnnyObjectExtensions::LoadAndSetSprite(_buttonUI->TimerBackground, &_timerBackground);
    }
    // A look without an icon of its own shows what the offer sells.
    if (!_buttonUI || _buttonUI->Icon.Empty())
        if (const sdk::backend::StoreItem* item = FirstStoreItem(_offerData.get()); item && !item->Sprite.Empty())
            UnnyObjectExtensions::LoadAndSetSprite(item->Sprite, &_icon);
    UpdateTimer();
}

void OfferButton::UpdateTimer() {
    if (_buttonUI && !_buttonUI->TimerTitle.Empty()) {
        // A title in place of the countdown: the offer reads as lasting.
        _timer.InitTimer({}, {});
        _timerTitle.SetText(_buttonUI->TimerTitle.Value());
        _timerTitle.SetActive(true);
        // A title is words, not a short count: under a side button its plate
        // takes the button's whole width, so it reads large enough on a
        // crowded rail too.
        if (!_compactLayout) {
            // Only the width changes, from the constructor's 170 to Size.x, which is 200; the
            // height stays 56. The compact pill skips this because its plate is stretched to the
            // slot and has no width of its own to set.
            engine::Layout plate = _timerBackground.GetLayout();
            plate.size.x = Size.x;
            _timerBackground.SetLayout(plate);
        }
        _timerBackground.SetActive(true);
        return;
    }
    _timerTitle.SetActive(false);
    // The callback hides the plate later, and the next line shows it only if a countdown is
    // running now. An offer without one therefore never shows an empty plate.
    _timer.FollowOffer(_offerData, [this] { _timerBackground.SetActive(false); });
    _timerBackground.SetActive(_timer.IsTimerActive());
}

// Only x moves, so the plate keeps its height under the icon. The home screen passes 20 on the
// left rail and -20 on the right.
void OfferButton::SetTimerShift(float x) { _timerBackground.SetPosition({x, _timerBackground.GetPosition().y}); }

void OfferButton::UseCompactLayout() {
    // UpdateTimer reads this flag, so the compact look has to be chosen before Init runs.
    _compactLayout = true;
    SetLayout(engine::Fill());
    _button.SetStyle(theme::Pill);
    // The icon ends at 6 + 76 = 82, and the plate's left inset of 84 keeps the text 2 units clear
    // of it.
    _icon.SetLayout(engine::Left(6, {76, 76}));
    // The countdown reads inside the pill: its plate is the pill itself.
    _timerBackground.SetLayout(engine::Fill(84, 0, 6, 0));
    _timerBackground.SetShape(ui::ShapeStyle{theme::NightDeep.WithAlpha(0), 0});
    // Text that is too long for the pill shrinks, but not below TextMin.
    auto fitting = theme::Number;
    fitting.autoSize = true;
    fitting.minSize = theme::TextMin;
    _timer.TimerText().SetStyle(fitting);
    _timerTitle.SetStyle(fitting);
    _timer.SetLayout(engine::Fill());
    _timerTitle.SetLayout(engine::Fill());
}

// Any other template name gives null, which the container treats like a failed load: the slot
// stays without a button.
std::unique_ptr<OfferButton> MakeOfferButtonTemplate(const engine::Json& asset) {
    if (asset["Template"].AsString() != "OfferButton") return nullptr;
    return std::make_unique<OfferButton>();
}

// ---- OfferButtonContainer -------------------------------------------------------

OfferButtonContainer::OfferButtonContainer(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout) {
    SetActive(false);
}

// The load's callback captures this container, so a pending load must not outlive it.
OfferButtonContainer::~OfferButtonContainer() { CancelLoad(); }

// A button already on its way out counts as none, so callers don't get hold of one that is about
// to go.
OfferButton* OfferButtonContainer::Button() const {
    OfferButton* button = _offerButton.Get();
    return button && !button->IsDestroying() ? button : nullptr;
}

void OfferButtonContainer::SetOfferData(OfferPtr offerData) {
    SetActive(offerData != nullptr);
    if (offerData) {
        TryInstantiateButton(std::move(offerData));
        return;
    }
    CancelLoad();
    DestroyButton();
    // Forgetting the offer matters: if the same one came back, TryInstantiateButton would find it
    // equal to the old one and build nothing.
    _offerData.reset();
}

void OfferButtonContainer::TryInstantiateButton(OfferPtr offerData) {
    // The holder hands out offers again on every change. An equal offer keeps its button, or its
    // load under way, instead of flickering through a rebuild.
    if (OfferDataExtension::IsEqual(offerData.get(), _offerData.get())) return;
    _offerData = std::move(offerData);
    InstantiateButton();
}

void OfferButtonContainer::InstantiateButton() {
    DestroyButton();
    CancelLoad();
    const QIV::Offers::OfferButtonUI* look = _offerData ? _offerData->GetOfferButtonUI() : nullptr;
    if (!look) return;
    // On a new container CancelLoad has just made the serial 1, and this load takes 2. If the
    // offer is withdrawn before the answer, CancelLoad makes it 3, and the callback, still holding
    // 2, does nothing.
    const int serial = ++_loadSerial;
    OfferPtr offer = _offerData;
    _asyncLoadHandler =
        sdk::backend::Get().LoadAsset(look->Asset.Name, *this, [this, serial, offer](const engine::Json* asset) {
            if (serial != _loadSerial || IsDestroying()) return;
            _asyncLoadHandler = {};
            // A template that cannot be had leaves the slot empty.
            if (!asset) return;
            std::unique_ptr<OfferButton> made = MakeOfferButtonTemplate(*asset);
            if (!made) return;
            DestroyButton();
            auto& button = static_cast<OfferButton&>(Adopt(std::move(made)));
            // Both looks are applied before Init below, whose timer setup widens a title's plate
            // only when the button is not compact.
            if (_compact)
                button.UseCompactLayout();
            else
                button.SetTimerShift(_timerShift);
            button.PressedCallback.Connect(*this, [this] { ButtonPressedCallback.Emit(); });
            button.SetPlacementName(_placementName);
            button.Init(offer, LiveOpsSystem::Find<OfferPopupService>());
            _offerButton.Reset(&button);
        });
}

void OfferButtonContainer::CancelLoad() {
    ++_loadSerial;
    _asyncLoadHandler.Cancel();
    _asyncLoadHandler = {};
}

// Switches the button off before destroying it, so it is out of sight at once, then clears the
// reference so that the slot reads as empty.
void OfferButtonContainer::DestroyButton() {
    if (OfferButton* button = _offerButton.Get()) {
        button->SetActive(false);
        button->Destroy();
    }
    _offerButton.Reset();
}

// ---- OfferButtonHolder ----------------------------------------------------------

OfferButtonHolder::OfferButtonHolder(std::string name, std::string placementName)
    : Node(std::move(name)), _placementName(std::move(placementName)) {}

OfferButtonHolder::~OfferButtonHolder() = default;

void OfferButtonHolder::AddContainer(OfferButtonContainer& container) {
    container.SetPlacementName(_placementName);
    _buttonContainers.emplace_back(container);
    // A holder that is not live yet skips this; OnEnable fills its containers later.
    if (IsLive()) UpdateButtonContainers();
}

void OfferButtonHolder::OnEnable() {
    _offerService = _offerWatch.Start(*this, [this] { UpdateButtonContainers(); });
    // The watch reports only later changes, so the offers already running are fetched here.
    UpdateButtonContainers();
}

void OfferButtonHolder::OnDisable() {
    _offerWatch.Stop();
    // The slots keep their offers while the holder is off. With no service, a call to
    // UpdateButtonContainers in that state would empty them.
    _offerService = nullptr;
}

void OfferButtonHolder::UpdateButtonContainers() {
    std::vector<OfferPtr> offers;
    if (_offerService) offers = ActiveOffers(*_offerService, _offerService->GetButtonOffers(_placementName));
    size_t i = 0;
    // With offers A and B in two slots, buying A leaves only B active: the first slot switches to
    // B and the second gets null and hides.
    for (auto& container : _buttonContainers) {
        if (OfferButtonContainer* slot = container.Get()) slot->SetOfferData(i < offers.size() ? offers[i] : nullptr);
        ++i;
    }
}

}  // namespace game
