#include "liveops/shop/buy_button.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "liveops/offer_popup_service.h"
#include "liveops/shop/timer_view.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

namespace {
constexpr float IconSize = 60, IconGap = 10;
// Two presses closer than this are one press.
constexpr float DoublePressSeconds = 0.3f;

std::string LoadingText() {
    // The key without its prefix, looked up once more: with no text for it
    // the button reads "Loading...".
    auto& backend = sdk::backend::Get();
    std::string text = backend.Localize("DEFAULT/Loading...");
    constexpr std::string_view prefix = "DEFAULT/";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix)) text.erase(at, prefix.size());
    return backend.Localize(text);
}

/// What a price of a kind the button cannot pay reads: nothing, and never payable.
class UnavailablePriceProvider : public BasePriceProvider {
public:
    using BasePriceProvider::BasePriceProvider;
    bool IsAvailable() const override { return false; }
    std::string GetPriceText() const override { return {}; }
    void TryLoadIcon(std::function<void(const engine::Sprite&)>) override {}
    void SubscribeListeners() override {}
    void UnsubscribeListeners() override {}
};

bool IsFreeLook(const BasePriceProvider* price) {
    return dynamic_cast<const FreePriceProvider*>(price) || dynamic_cast<const AdsPriceProvider*>(price);
}
}  // namespace

BaseBuyButton::BaseBuyButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("Button", theme::GoldButton, engine::Fill())),
      _priceLayout(_button.Add<engine::Node>("PriceLayout", engine::Fill(0, 0, 0, theme::ButtonLip))),
      _icon(_priceLayout.Add<ui::Image>("PriceIcon", engine::Sprite(), engine::Center({IconSize, IconSize}))),
      _priceText(
          _priceLayout.Add<ui::Label>("PriceText", theme::Sized(theme::Body, theme::TextButton), engine::Fill())) {
    _icon.SetRaycastTarget(false);
    engine::TextStyle style = _priceText.GetStyle();
    style.wrap = false;
    style.autoSize = true;
    style.minSize = theme::TextSmall;
    _priceText.SetStyle(style);
    _button.Clicked.Connect(*this, [this] {
        // An offer that has just popped up under the player's finger holds
        // the press: that tap was meant for the screen beneath.
        for (const engine::Node* n = GetParent(); n; n = n->GetParent())
            if (const auto* popup = dynamic_cast<const IOfferPopup*>(n); popup && popup->HoldsPresses()) return;
        TryToBuy();
    });
    ShowLoading();
}

BaseBuyButton::~BaseBuyButton() { Unsubscribe(); }

bool BaseBuyButton::IsInteractable() const { return _button.IsInteractable(); }

void BaseBuyButton::InitButton(std::shared_ptr<BasePurchaseProvider> purchaseProvider) {
    // The old price provider goes with its listeners; the new one is followed
    // from now on (a button set up again for another item must not stay dead).
    Unsubscribe();
    _purchaseProvider = std::move(purchaseProvider);
    const sdk::backend::StoreItem* item = _purchaseProvider ? _purchaseProvider->GetStoreItem() : nullptr;
    _priceProvider = item ? BasePriceProvider::For(*item, WatchAdIcon) : nullptr;
    if (!_priceProvider && item) _priceProvider = std::make_unique<UnavailablePriceProvider>(*item);
    if (IsLive()) Subscribe();
    _isInitialized = true;
    RefreshButtonState();
}

void BaseBuyButton::Subscribe() {
    if (_isSubscribed || !_priceProvider) return;
    _isSubscribed = true;
    _priceProvider->SubscribeListeners();
    _statusChanged = _priceProvider->StatusChanged.Connect(*this, [this] { RefreshButtonState(); });
    if (sdk::backend::Exists())
        _timeSynchronized = sdk::backend::Get().TimeSynchronized.Connect(*this, [this] { RefreshButtonState(); });
}

void BaseBuyButton::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (_priceProvider) _priceProvider->UnsubscribeListeners();
    _statusChanged.Disconnect();
    _timeSynchronized.Disconnect();
}

void BaseBuyButton::ShowLoading() {
    _button.SetInteractable(false);
    _priceText.SetText(sdk::backend::Exists() ? LoadingText() : std::string());
    _icon.SetActive(false);
    LayOutPrice();
}

void BaseBuyButton::ApplyFace() {
    const bool free = IsFreeLook(_priceProvider.get());
    _button.SetStyle(free ? theme::GreenButton : theme::GoldButton);
    // White reads on green only: on the greyed face of a price that cannot
    // be paid yet (a locked chain step) the price is written in ink.
    _priceText.SetColor(free && _button.IsInteractable() ? theme::White : theme::Ink);
}

void BaseBuyButton::LayOutPrice() {
    // Icon and price sit side by side, centred together on the face.
    const float room = std::max(0.f, _priceLayout.GetSize().x - 24);
    const bool icon = _icon.IsActiveSelf();
    const float iconPart = icon ? IconSize + IconGap : 0;
    const float text = std::min(_priceText.PreferredSize().x + 4, std::max(0.f, room - iconPart));
    const float total = iconPart + text;
    _icon.SetLayout(engine::Center({-total / 2 + IconSize / 2, 0}, {IconSize, IconSize}));
    _priceText.SetLayout(engine::Center({total / 2 - text / 2, 0}, {text, _priceLayout.GetSize().y}));
}

void BaseBuyButton::RefreshButtonState() {
    if (!_isInitialized || !_priceProvider || !_purchaseProvider) {
        if (_isInitialized) {
            _button.SetInteractable(false);
            _priceText.SetText({});
            _icon.SetActive(false);
        }
        return;
    }
    ApplyFace();
    _priceText.SetText(_priceProvider->GetPriceText());
    _icon.SetActive(false);
    engine::Ref<BaseBuyButton> self(this);
    _priceProvider->TryLoadIcon([self](const engine::Sprite& sprite) {
        if (!self || sprite.IsEmpty()) return;
        self->_icon.SetSprite(sprite);
        self->_icon.SetActive(true);
        self->LayOutPrice();
    });
    if (!_purchaseProvider->IsTimeLogicValid()) {
        ShowLoading();
        return;
    }
    if (_purchaseProvider->IsPurchaseAvailable() && _priceProvider->IsAvailable()) {
        // A purchase under way keeps the button inert whatever the providers say.
        _button.SetInteractable(!_purchasing);
        OnPurchaseAvailable();
    } else {
        _button.SetInteractable(false);
        OnPurchaseUnavailable();
    }
    ApplyFace();
    LayOutPrice();
}

void BaseBuyButton::TryToBuy() {
    if (_purchasing || !_purchaseProvider || !_button.IsInteractable()) return;
    _purchasing = true;
    _button.SetInteractable(false);
    ApplyFace();
    engine::Ref<BaseBuyButton> self(this);
    // The purchase may finish more than once (an advert reports both its
    // reward and its closing): the button comes back once, and only after a
    // double tap's second press would have landed, so that press buys nothing.
    auto done = std::make_shared<bool>(false);
    _purchaseProvider->Purchase(this, [self, done] {
        if (*done || !self) return;
        *done = true;
        engine::DelayedCall(
            *self, DoublePressSeconds,
            [self] {
                if (!self) return;
                self->_purchasing = false;
                self->_button.SetInteractable(true);
                self->RefreshButtonState();
            },
            true);
    });
}

// ---- BuyButton ----------------------------------------------------------------

BuyButton::BuyButton(std::string name, const engine::Layout& layout)
    : BaseBuyButton(std::move(name), layout),
      _background(GetButton().Add<ui::Image>("Background", engine::Sprite(), engine::Fill(0, 0, 0, theme::ButtonLip))),
      _amountContainer(Add<engine::Node>("Hint", engine::Top(-54, {520, 48}))),
      _amountText(
          _amountContainer.Add<ui::Label>("HintText", theme::Sized(theme::Caption, theme::TextSmall), engine::Fill())),
      _timerView(GetButton().Add<TimerView>("Timer", engine::Fill(0, 0, 0, theme::ButtonLip),
                                            theme::Sized(theme::Body, theme::TextButton - 6))) {
    _background.SetRaycastTarget(false);
    _background.SetActive(false);
    _background.SetSiblingIndex(0);
    _amountContainer.SetActive(false);
}

void BuyButton::InitBackground(const sdk::backend::UnnyObject& image) {
    UnnyObjectExtensions::LoadAndSetSprite(image, &_background);
}

void BuyButton::Init(const sdk::backend::Slot& slot, const QIV::Shop::ShopSlotUI* shopSlotUI) {
    if (shopSlotUI) InitBackground(shopSlotUI->Button);
    InitButton(std::make_shared<ShopSlotPurchaseProvider>(slot));
}

void BuyButton::Init(std::shared_ptr<const TLOData> tloData, const QIV::ViewUI* viewUI) {
    if (viewUI) InitBackground(viewUI->Button);
    InitButton(std::make_shared<TLOPurchaseProvider>(std::move(tloData)));
}

void BuyButton::Init(std::shared_ptr<const ChooseOneOfferData> offer, const sdk::backend::StoreItem& storeItem) {
    InitButton(std::make_shared<ChooseOnePurchaseProvider>(std::move(offer), storeItem));
}

void BuyButton::Init(std::shared_ptr<const COData> offer, const sdk::backend::StoreItem& storeItem,
                     const sdk::backend::UnnyObject* buttonBackground) {
    if (buttonBackground) InitBackground(*buttonBackground);
    InitButton(std::make_shared<COPurchaseProvider>(std::move(offer), storeItem));
}

void BuyButton::RefreshButtonState() {
    BaseBuyButton::RefreshButtonState();
    PriceLayout().SetActive(!_timerView.IsTimerActive());
}

void BuyButton::OnPurchaseAvailable() {
    // Buyable now: no wait to count down.
    _timerView.InitTimer({}, {});
    const std::string hint = PurchaseProvider()->GetHintText();
    if (hint.empty()) {
        _amountContainer.SetActive(false);
        return;
    }
    _amountContainer.SetActive(true);
    _amountText.SetText(hint);
}

void BuyButton::OnPurchaseUnavailable() {
    _amountContainer.SetActive(false);
    std::weak_ptr<BasePurchaseProvider> provider = PurchaseProvider()->shared_from_this();
    engine::Ref<BuyButton> self(this);
    _timerView.InitTimer(
        [provider] {
            auto p = provider.lock();
            return p ? p->GetSecondsLeftUntilAvailable() : 0;
        },
        [self] {
            if (self) self->RefreshButtonState();
        });
}

void StoreItemBuyButton::Init(const sdk::backend::StoreItem& storeItem) {
    InitButton(std::make_shared<StoreItemPurchaseProvider>(storeItem));
}

}  // namespace game
