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
      _counters(Add<ui::LayoutGroup>("Counters", ui::LayoutGroup::Kind::Row, engine::Top(40, {1000, 100}))),
      _coinView(_counters.Add<CurrencyView>("Coins", engine::Center({300, 100}),
                                            RewardCollect::CurrencySprite(GameItemType::Coin))),
      _hammerView(_counters.Add<CurrencyView>("Hammers", engine::Center({240, 100}),
                                              RewardCollect::CurrencySprite(GameItemType::Hammer))),
      _ingotView(_counters.Add<CurrencyView>("Ingots", engine::Center({240, 100}),
                                             RewardCollect::CurrencySprite(GameItemType::Ingot))),
      _coinExploder(Add<SpawnExplodeSpawner>("CoinExploder", RewardCollect::CurrencySprite(GameItemType::Coin))),
      _hammerExploder(Add<SpawnExplodeSpawner>("HammerExploder", RewardCollect::CurrencySprite(GameItemType::Hammer))),
      _ingotExploder(Add<SpawnExplodeSpawner>("IngotExploder", RewardCollect::CurrencySprite(GameItemType::Ingot))) {
    SetContentPanel(_frame);
    static_cast<ui::LayoutGroup&>(_itemList).SetCell({180, 250}, 4);
    static_cast<ui::LayoutGroup&>(_itemList).SetAlignment({0.5f, 0.5f});
    static_cast<ui::LayoutGroup&>(_itemList).SetAlignLastRow(true);
    static_cast<ui::LayoutGroup&>(_counters).SetSpacing(20);
    _okButton.Clicked.Connect(*this, [this] {
        AnimateHide();
        ButtonClickedCallback.Emit();
    });
}

void PurchaseSuccessPopup::SetData(std::vector<GameItem> inventories, std::vector<GameItem> rewards) {
    _initInventories = std::move(inventories);
    _coinView.ImmediateValue(GameItemExtension::GetQuantity(_initInventories, GameItemType::Coin));
    _hammerView.ImmediateValue(GameItemExtension::GetQuantity(_initInventories, GameItemType::Hammer));
    _ingotView.ImmediateValue(GameItemExtension::GetQuantity(_initInventories, GameItemType::Ingot));
    _rewards = std::move(rewards);
    UpdateItemViews(_rewards);
}

void PurchaseSuccessPopup::PrepareItemViews(int count) {
    while (static_cast<int>(_itemViews.size()) < count)
        _itemViews.push_back(
            &_itemList.Add<GameItemView>("Item" + std::to_string(_itemViews.size()), engine::Center({180, 250})));
}

void PurchaseSuccessPopup::UpdateItemViews(const std::vector<GameItem>& items) {
    PrepareItemViews(static_cast<int>(items.size()));
    for (size_t i = 0; i < _itemViews.size(); ++i) {
        _itemViews[i]->SetActive(i < items.size());
        if (i < items.size()) _itemViews[i]->UpdateView(items[i]);
    }
    NodeExtension::ForceRebuildLayouts({&_itemList});
}

GameItemView* PurchaseSuccessPopup::GetItemView(GameItemType type) {
    return GameItemViewExtension::GetView(_itemViews, type);
}

RewardCollectSetup PurchaseSuccessPopup::CollectSetup() {
    RewardCollectSetup setup;
    setup.currencies = RewardCollect::MakeCurrencies(_coinView, _coinExploder, _hammerView, _hammerExploder, _ingotView,
                                                     _ingotExploder);
    setup.counterLayouts = {&_counters};
    setup.itemViews = _itemViews;
    setup.sounds = _audioManager;
    setup.maxIngotIcons = 20;
    return setup;
}

engine::Tween PurchaseSuccessPopup::AnimateCollectReward() {
    return RewardCollect::Animate(*this, CollectSetup(), _initInventories, _rewards);
}

engine::Tween PurchaseSuccessPopup::AnimateShow(std::function<void()> onHide) {
    _okButton.SetScale(0.f);
    auto seq = Popup::AnimateShow(std::move(onHide));
    engine::Ref<AudioManager> sounds(_audioManager);
    seq.InsertCallback(
        0, [sounds] { AudioManagerExtension::PlayWithGlobalFallback(sounds.Get(), AudioClipType::ViewShow); });
    // Built at the dialog's final size so the icons start over the item views.
    const auto panelScale = GetContentPanel().GetScale();
    GetContentPanel().SetScale(1.f);
    auto collect = AnimateCollectReward();
    GetContentPanel().SetScale(panelScale);
    seq.Append(collect);
    seq.AppendInterval(0.6f);
    seq.Append(tw::Scale(_okButton, 1, 0.4f).Eased(engine::Ease::OutBack, 1.5f));
    return seq;
}

void PurchaseSuccessPopup::ImmediateShow(std::function<void()> onHide) {
    Popup::ImmediateShow(std::move(onHide));
    _coinView.SetActive(GameItemExtension::GetQuantity(_rewards, GameItemType::Coin) > 0);
    _hammerView.SetActive(GameItemExtension::GetQuantity(_rewards, GameItemType::Hammer) > 0);
    _ingotView.SetActive(GameItemExtension::GetQuantity(_rewards, GameItemType::Ingot) > 0);
}

}  // namespace game
