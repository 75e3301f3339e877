#include "liveops/offers/tlo_popup.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "liveops/shop/slot_view.h"
#include "liveops/shop/ui_sprites.h"

namespace game {

namespace {
// The offer's card fills the dialog: the popup is about this one offer.
constexpr engine::Vec2 CardSize{720, 900};
}  // namespace

TLOPopup::TLOPopup()
    : BaseOfferPopup("TLOPopup", {840, 1130}),
      _popupHeader(Frame().Content().Add<ui::Image>("Header", engine::Sprite(), engine::Top(-10, {220, 220}))),
      _limitPill(Frame().Content().Add<engine::Node>("LimitPill", engine::TopLeft({18, 8}, {150, 70}))),
      _tloLimit(_limitPill.Add<ui::Label>("Limit", theme::Sized(theme::OnDark, theme::TextBody), engine::Fill())),
      _slotView(Frame().Content().Add<SlotView>("Card", engine::Bottom(40, CardSize))) {
    _popupHeader.SetRaycastTarget(false);
    _popupHeader.SetActive(false);
    // The limit reads as a small dark pill at the card's corner.
    auto& plate = _limitPill.Add<ui::Image>("Plate", theme::Flat(theme::NightDeep, 35), engine::Fill());
    plate.SetRaycastTarget(false);
    plate.SetAsFirstSibling();
    _limitPill.SetActive(false);
    _slotView.UsePopupLayout(CardSize);
    _limitPill.SetAsLastSibling();
}

void TLOPopup::Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups) {
    BaseOfferPopup::Init(offer, offers, popups);
    _tloData = std::dynamic_pointer_cast<const TLOData>(offer);
    if (!_tloData) return;
    const auto& tlo = _tloData->OfferTLO();
    _currentStoreItem = tlo.StoreItem();
    Frame().SetTitle(tlo.Name.Empty() ? std::string() : tlo.Name.Value());
    _slotView.InitTLOPopup(_tloData, tlo.PopupUI());
    if (auto* look = tlo.PopupUI(); look && !look->HeaderBackground.Empty())
        UnnyObjectExtensions::LoadAndSetSprite(look->HeaderBackground, &_popupHeader);
    UpdateLimitText();
}

int TLOPopup::Limit() const { return _tloData ? _tloData->OfferTLO().Limit : 0; }

int TLOPopup::PurchasesMade() const {
    if (!_tloData) return 0;
    for (auto& live : sdk::backend::Get().ActiveOffers())
        if (live.InstanceId == _tloData->GetInstanceID()) return live.Purchases;
    // No longer running: its limit was reached or its time is over.
    return std::max(0, Limit());
}

void TLOPopup::UpdateLimitText() {
    const int limit = Limit();
    if (limit < 1 || limit > 99) {
        _limitPill.SetActive(false);
        return;
    }
    _tloLimit.SetText(fmt::format("{}/{}", std::max(0, limit - PurchasesMade()), limit));
    _limitPill.SetActive(true);
}

void TLOPopup::Refresh() {
    if (!IsOfferActive()) ClosePopup();
}

void TLOPopup::OnStoreItemPurchased(const sdk::backend::StoreItem& item) {
    if (!_tloData || IsClosing()) return;
    if (!IsOfferActive()) {
        // Its last purchase ended the offer: the count reads 0 until the
        // offer update closes the popup.
        UpdateLimitText();
        return;
    }
    if (Limit() <= 9) {
        UpdateLimitText();
        return;
    }
    if (&item == _currentStoreItem) ClosePopup();
}

}  // namespace game
