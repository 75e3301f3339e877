/*
 * Shows granted items in a grid and plays their collection towards the currency counters before
 * the OK button grows in. The data must be set before showing, because both ways of showing read
 * the stored rewards, and the animated one also starts from the stored holdings. The animated show
 * extends the sequence that the base dialog builds, so opening, collecting and the button run one
 * after another.
 */
#include "hub/foundation/purchase_success_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_list.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/node_extension.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/theme.h"

namespace game {

namespace tw = engine::tween;

PurchaseSuccessPopup::PurchaseSuccessPopup(std::string name, AudioManager* sounds)
    : Popup(std::move(name)),
      _audioManager(sounds),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, -40}, {900, 900}),
                              L10NString("UI/purchase.success_title", "Thank you!").LocalizedValue(), false)),
      _itemList(_frame.Content().Add<ui::LayoutGroup>("ItemList", ui::LayoutGroup::Kind::Grid,
                                                      engine::Fill(0, 40, 0, 200), 16)),
      _okButton(_frame.Content().Add<ui::Button>("Ok", theme::GoldButton, engine::Bottom(20, {520, 140}),
                                                 L10NString("UI/general.ok", "OK").LocalizedValue())),
      _counters(*this, 20) {
    _frame.SetTone(DialogFrame::Tone::Good);
    // Makes the show animation scale the frame alone, so the shade and the counters keep their
    // size.
    SetContentPanel(_frame);
    static_cast<ui::LayoutGroup&>(_itemList).SetCell({180, 250}, 4);
    static_cast<ui::LayoutGroup&>(_itemList).SetAlignment({0.5f, 0.5f});
    static_cast<ui::LayoutGroup&>(_itemList).SetAlignLastRow(true);
    HideThenRaiseOnClick(&_okButton, ButtonClickedCallback);
}

void PurchaseSuccessPopup::SetData(std::vector<GameItem> inventories, std::vector<GameItem> rewards) {
    _initInventories = std::move(inventories);
    // The counters start from what was held before the grant, which leaves the collection
    // something to add.
    _counters.ShowHeld(_initInventories);
    _rewards = std::move(rewards);
    // Reads the member, since the parameter has just been moved from.
    UpdateItemViews(_rewards);
}

// Only ever adds views. The list node owns them and the vector keeps plain pointers in the same
// order as the items.
void PurchaseSuccessPopup::PrepareItemViews(int count) {
    while (static_cast<int>(_itemViews.size()) < count)
        _itemViews.push_back(
            &_itemList.Add<GameItemView>("Item" + std::to_string(_itemViews.size()), engine::Center({180, 250})));
}

void PurchaseSuccessPopup::UpdateItemViews(const std::vector<GameItem>& items) {
    PrepareItemViews(static_cast<int>(items.size()));
    for (size_t i = 0; i < _itemViews.size(); ++i) {
        // After a grant of five items, a grant of two refills the first two views and switches the
        // other three off.
        _itemViews[i]->SetActive(i < items.size());
        if (i < items.size()) _itemViews[i]->UpdateView(items[i]);
    }
    // Laid out now rather than later, because the collection may be built in the same frame and
    // starts from where the views stand.
    NodeExtension::ForceRebuildLayouts({&_itemList});
}

GameItemView* PurchaseSuccessPopup::GetItemView(GameItemType type) {
    return GameItemViewExtension::GetView(_itemViews, type);
}

engine::Tween PurchaseSuccessPopup::AnimateCollectReward() {
    return RewardCollect::Animate(*this, _counters.Setup(_itemViews, _audioManager, 20), _initInventories, _rewards);
}

engine::Tween PurchaseSuccessPopup::AnimateShow(std::function<void()> onHide) {
    _okButton.SetScale(0.f);
    // The base has already appended the callback that ends its tap hold, so the steps appended
    // below run after IsShowing has turned false.
    auto seq = Popup::AnimateShow(std::move(onHide));
    // The callback runs later, so it captures this reference instead of the dialog's raw pointer.
    engine::Ref<AudioManager> sounds(_audioManager);
    seq.InsertCallback(
        0, [sounds] { AudioManagerExtension::PlayWithGlobalFallback(sounds.Get(), AudioClipType::ViewShow); });
    // Built at the dialog's final size so the icons start over the item views.
    const auto panelScale = GetContentPanel().GetScale();
    // The default opening has just set the panel's scale to 0, which would draw every item view
    // together into one point.
    GetContentPanel().SetScale(1.f);
    auto collect = AnimateCollectReward();
    // Put back within the same call, so the opening still starts from its own scale.
    GetContentPanel().SetScale(panelScale);
    seq.Append(collect);
    // The button starts growing 0.6 s after the collection ends and reaches full size 0.4 s later.
    seq.AppendInterval(0.6f);
    seq.Append(tw::Scale(_okButton, 1, 0.4f).Eased(engine::Ease::OutBack, 1.5f));
    return seq;
}

void PurchaseSuccessPopup::ImmediateShow(std::function<void()> onHide) {
    Popup::ImmediateShow(std::move(onHide));
    // Nothing flies here, so a counter is shown only for a currency in the reward: with coins
    // alone, the hammer and ingot counters are switched off.
    CoinView().SetActive(GameItemExtension::GetQuantity(_rewards, GameItemType::Coin) > 0);
    HammerView().SetActive(GameItemExtension::GetQuantity(_rewards, GameItemType::Hammer) > 0);
    IngotView().SetActive(GameItemExtension::GetQuantity(_rewards, GameItemType::Ingot) > 0);
}

}  // namespace game
