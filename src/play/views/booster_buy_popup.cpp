/*
 * Builds the booster purchase dialog once and refits it for each sale. SetupView fills in the
 * texts, the two pay buttons and the frame height from the booster kind and pay option, and must
 * run before the dialog offers a new sale. A press goes out as a signal carrying the stored
 * booster kind, so the purchase itself is left to the listener. Meanwhile Update keeps note of the
 * store item on the visible banner, which the two banner getters read.
 */
#include "play/views/booster_buy_popup.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/pay_flow.h"
#include "liveops/offers/offer_banner.h"
#include "play/views/banner_offer_slot.h"

namespace play {

// The other widgets are created inside `_frame.Content()`, so `_frame` has to stay declared before
// them in the class: members initialise in declaration order.
BoosterBuyPopup::BoosterBuyPopup()
    : Popup("BoosterBuyPopup"),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 60}, {820, 960}),
                                    game::L10NString("UI/buy_booster.title", "Buy Hints?").LocalizedValue())),
      _icon(_frame.Content().Add<ui::Image>("Icon", engine::Sprite::Emoji("\U0001F4A1"), engine::Top(10, {220, 220}))),
      _desc(_frame.Content().Add<ui::Label>("Desc", theme::Body, engine::Top(250, {700, 120}))),
      _coin(_frame.Content().Add<game::PayButton>("BuyCoin", game::PaySide::Coins, engine::Top(410, {620, 140}))),
      _ad(_frame.Content().Add<game::PayButton>("BuyAd", game::PaySide::Advert, engine::Top(590, {620, 140}))) {
    SetContentPanel(_frame);
    _icon.SetRaycastTarget(false);
    // `_boosterType` is read when the button is pressed, not when it is connected, so this one
    // connection serves every later SetupView.
    _coin.Pressed.Connect(*this, [this] { OnBuyButtonClicked(_boosterType, game::GameItemType::Coin); });
    _ad.Pressed.Connect(*this, [this] { OnBuyButtonClicked(_boosterType, game::GameItemType::Ads); });
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    game::OfferBanners::PlaceUnder(_frame, BannerOffers, BoosterBannerPlacements);
}

void BoosterBuyPopup::Update(float dt) {
    Popup::Update(dt);
    for (const auto& child : _frame.Children()) {
        auto* holder = dynamic_cast<game::SingleOfferBannerHolder*>(child.get());
        // Inactive holders are passed over; the first active one ends the search, whether or not
        // its banner has data. Without data `_bannerItem` keeps its earlier value.
        if (!holder || !holder->IsActiveInTree()) continue;
        game::OfferBanner* banner = holder->Banner();
        if (banner && banner->IsActiveInTree() && banner->GetTLOData())
            _bannerItem = banner->GetTLOData()->OfferTLO().StoreItem();
        return;
    }
}

int BoosterBuyPopup::GetBannerOfferId() const {
    const sdk::backend::StoreItem* item = GetBannerStoreItem();
    return item ? item->IntUnnyId() : -1;
}

void BoosterBuyPopup::SetupView(game::GameItemType type, const game::CoinRVPayOption& option, float freezeSeconds) {
    _boosterType = type;
    // Drops the item seen during the previous sale, so it can't be reported for this one.
    _bannerItem = nullptr;
    _icon.SetSprite(game::GameItemView::GetItemSprite(type));
    std::string qty, qtyOne;  // qtyOne: the text for a single one, where the language needs its own
    if (type == game::GameItemType::TimeFreeze) {
        _frame.SetTitle(game::L10NString("UI/buy_booster.time_freeze_title", "Buy Time Freeze?").LocalizedValue());
        // A float: 30 prints as "30", 12.5 as "12.5".
        const std::string secs = fmt::format("{}", freezeSeconds);
        _desc.SetText(game::StringExtension::FormatArgs(
            game::L10NString("UI/buy_booster.time_freeze_desc", "Freezes time for {0} seconds").LocalizedValue(),
            secs));
        qty = game::L10NString("UI/buy_booster.time_freeze_qty_text", "+{0} Time Freeze").LocalizedValue();
    } else if (type == game::GameItemType::Hint) {
        _frame.SetTitle(game::L10NString("UI/buy_booster.title", "Buy Hints?").LocalizedValue());
        _desc.SetText(game::L10NString("UI/buy_booster.hint_desc", "Instantly opens a card").LocalizedValue());
        qty = game::L10NString("UI/buy_booster.hint_qty_text", "+{0} Hints").LocalizedValue();
        qtyOne = game::L10NString("UI/buy_booster.hint_qty_one", "+1 Hint").LocalizedValue();
    }
    // With the default texts, 3 hints give "+3 Hints" and 1 gives "+1 Hint"; a single time freeze
    // leaves `qtyOne` empty and uses the pattern, "+1 Time Freeze".
    auto amount = [&qty, &qtyOne](int n) {
        return n == 1 && !qtyOne.empty() ? qtyOne : game::StringExtension::FormatArgs(qty, n);
    };
    game::ShowPaySide(_coin, option, game::PaySide::Coins, amount(option.CoinRewardQty()));
    game::ShowPaySide(_ad, option, game::PaySide::Advert, amount(option.RVRewardQty()));
    // The buttons stack under the text and the dialog ends under the last one.
    const int shown = (option.IsCoinActive() ? 1 : 0) + (option.IsRVActive() ? 1 : 0);
    // Without a coin button the advert button moves up into its place at 410.
    _ad.SetLayout(engine::Top(option.IsCoinActive() ? 590.f : 410.f, {620, 140}));
    // Each missing button takes off 180, the step between 410 and 590: two shown give a height of
    // 960, one gives 780.
    _frame.SetLayout(engine::Center({0, 60}, {820, 960 - 180.f * static_cast<float>(2 - shown)}));
    // Undoes any earlier SetButtonInteractable(false), which would otherwise carry over into this
    // sale.
    SetButtonInteractable(true);
}

void BoosterBuyPopup::SetButtonInteractable(bool value) {
    _coin.SetInteractable(value);
    _ad.SetInteractable(value);
}

}  // namespace play
