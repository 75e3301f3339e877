/*
 * Shows the state of the timed ad-free period and opens its offers on a tap. While enabled, the
 * view gets status changes from the no-ads service's signal, and `Update` rewrites the remaining
 * time on each call while a period is active.
 */
#include "services/ads/temporary_no_ads_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"
#include "liveops/live_ops_system.h"
#include "liveops/no_ads_service.h"
#include "liveops/offer_popup_service.h"

namespace game {

TemporaryNoAdsView::TemporaryNoAdsView(const engine::Layout& layout)
    : engine::Node("TemporaryNoAdsView", layout),
      _button(Add<ui::Button>("Button", theme::Pill, engine::Fill())),
      _noAdsImage(_button.Add<ui::Image>("NoAds", _noAdsDisabledSprite, engine::Left(14, {72, 72}))),
      _titleText(_button.Add<ui::Label>("Title", theme::Number, engine::Fill(96, 8, 60, 8), "INACTIVE")),
      _plusIcon(_button.Add<ui::Label>("Plus", theme::Number, engine::Right(12, {48, 72}), "+")) {
    _button.Clicked.Connect(*this, [] {
        // Looked up at each tap, so a tap does nothing while there is no popup service.
        if (auto* popups = LiveOpsSystem::Find<OfferPopupService>()) popups->ShowOffers(OfferPlacement, {});
    });
}

void TemporaryNoAdsView::OnEnable() {
    _noAdsService = LiveOpsSystem::Find<NoAdsService>();
    if (!_noAdsService) {
        UpdateNoAdsStatus(false);
        return;
    }
    _noAdsService->OnNoAdsStatusChanged.Connect(*this, [this](bool active) { UpdateNoAdsStatus(active); });
    // The signal reports only changes, so the present status has to be read once on enabling.
    UpdateNoAdsStatus(_noAdsService->IsNoAdsActive());
}

void TemporaryNoAdsView::OnDisable() {
    // Pairs with the connection in `OnEnable`, which connects anew each time the view is enabled.
    if (_noAdsService) _noAdsService->OnNoAdsStatusChanged.DisconnectOwner(*this);
    _noAdsService = nullptr;
}

void TemporaryNoAdsView::UpdateNoAdsStatus(bool active) {
    _isActive = active;
    _plusIcon.SetActive(!active);
    _noAdsImage.SetSprite(active ? _noAdsActiveSprite : _noAdsDisabledSprite);
    // An active title is left to `Update`, so the old text stays until its next call.
    if (!active) _titleText.SetText("INACTIVE");
}

void TemporaryNoAdsView::Update(float) {
    // The cast drops fractions: 90.7 seconds left are formatted as 90.
    if (_isActive && _noAdsService)
        _titleText.SetText(TimeUtils::FormatTime(static_cast<int>(_noAdsService->GetNoAdsTimeLeft())));
}

}  // namespace game
