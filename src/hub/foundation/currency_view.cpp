/*
 * Shows a currency amount in a pill and counts to new amounts by a tween. With an item type set,
 * the first enable starts a routine that waits for the item source, shows the amount held there
 * and then follows its changes. Counted and immediate values both go through `ShowNumber`, which
 * keeps the stored number and the text together.
 */
#include "hub/foundation/currency_view.h"

#include "engine/ui/button.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/kit_views.h"

namespace game {

CurrencyView::CurrencyView(std::string name, const engine::Layout& layout, engine::Sprite icon,
                           GameItemType autoManageType)
    : FadingNode(std::move(name), layout),
      _pill(Add<PillCounter>("Pill", engine::Fill(), std::move(icon), "0")),
      _autoManageType(autoManageType) {
    _pill.GetButton().Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

CurrencyView::~CurrencyView() {
    // Only a view that finished `Bind` has a connection to remove, and the source is looked up
    // afresh because it may be gone by now.
    if (_bound)
        if (auto* source = IItemSource::Get()) source->ItemChangedCallback().DisconnectOwner(*this);
}

ui::Label& CurrencyView::GetText() { return _pill.GetLabel(); }
ui::Image& CurrencyView::GetIcon() { return _pill.GetIcon(); }
engine::Node& CurrencyView::SpawnFlyTargetTransform() { return _pill.GetIcon(); }

void CurrencyView::ShowNumber(int value) {
    _currentValue = value;
    _pill.SetText(IntExtension::FormatNumber(value));
    // A purse too long for its pill reads "12M" rather than losing digits at its edges.
    if (_pill.GetLabel().IsClipped()) _pill.SetText(IntExtension::FormatCompactNumber(value));
}

// A negative `duration`, the default, takes `DefValueDuration`; 0 is passed on as it is.
engine::Tween CurrencyView::AnimateValue(int toValue, float duration) {
    _valueTween.Kill();
    _valueTween = engine::tween::Int(
        *this, [this] { return _currentValue; }, [this](int v) { ShowNumber(v); }, toValue,
        duration < 0 ? DefValueDuration : duration);
    return _valueTween;
}

void CurrencyView::ImmediateValue(int value) {
    _valueTween.Kill();
    ShowNumber(value);
}

engine::Tween CurrencyView::AnimateTwitch() {
    auto& icon = _pill.GetIcon();
    auto seq = engine::Sequence(icon);
    seq.Append(engine::tween::Scale(icon, TwitchScale, TwitchDuration).Eased(engine::Ease::OutQuad));
    seq.Append(engine::tween::Scale(icon, 1, TwitchDuration).Eased(engine::Ease::InSine));
    return seq;
}

void CurrencyView::OnFirstEnable() {
    if (_autoManageType != GameItemType::None) engine::Start(*this, Bind());
}

engine::Routine CurrencyView::Bind() {
    while (!IItemSource::Get()) co_await engine::Seconds{0.1f};
    while (IItemSource::Get() && !IItemSource::Get()->IsReady()) co_await engine::Seconds{0.1f};
    auto* source = IItemSource::Get();
    // The source can vanish during the second wait, so it is checked again; without it, or without
    // a definition for the type, the view stays unbound.
    if (!source || !source->HasDefinition(_autoManageType)) co_return;
    // Nothing is awaited between this read and the connection below, so the routine can't be
    // suspended there and miss a change.
    ImmediateValue(source->GetItemQuantity(_autoManageType));
    _bound = true;
    source->ItemChangedCallback().Connect(*this, [this](const GameItem& item) {
        if (item.ItemType == _autoManageType) AnimateValue(item.IntValue);
    });
}

}  // namespace game
