/*
 * Draws the energy counter from the hub's live energy, or from values its owner sets.
 * RefreshFromHub picks one of three looks (eternal period, full, counting down) and the setters
 * apply it, each ending in Arrange, which lays out the active parts. It reads through a const
 * reference and Recalc, so showing the counter neither changes nor saves the stock.
 */
#include "menu/energy/energy_currency_view.h"

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/energy/game_energy_manager.h"

namespace game {

// _fullL10N is declared ahead of the references in the class, so it exists when the Full label
// reads it here; moving it below them would read an unbuilt string.
EnergyCurrencyView::EnergyCurrencyView(std::string name, const engine::Layout& layout, bool isAutoManage)
    : CountdownCounterView(std::move(name), layout, isAutoManage),
      _icon(GetButton().GetFace().Add<ui::Image>("Icon", engine::Sprite::Emoji("\u26A1"), engine::Left(12, {64, 64}))),
      _infinityIcon(GetButton().GetFace().Add<ui::Image>("Infinity", engine::Sprite::Emoji("\u267E\uFE0F"),
                                                         engine::Left(80, {52, 52}))),
      _qtyText(GetButton().GetFace().Add<ui::Label>("Qty", theme::Number, engine::Left(76, {56, 72}), "0")),
      _durationText(GetButton().GetFace().Add<ui::Label>("Duration", theme::Number, engine::Fill(136, 12, 16, 12))),
      _fullText(GetButton().GetFace().Add<ui::Label>("Full", theme::Number, engine::Fill(136, 12, 16, 12),
                                                     _fullL10N.LocalizedValue())) {
    _icon.SetRaycastTarget(false);
    _infinityIcon.SetRaycastTarget(false);
    SetEternalViewActive(false);
    SetFullTextActive(true);
}

bool EnergyCurrencyView::IsSourceReady() const { return GameManager::Instance() != nullptr; }
engine::Node& EnergyCurrencyView::TwitchIcon() { return _icon; }

void EnergyCurrencyView::RefreshFromHub() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const EnergyData& data = hub->EnergyManager().Data;
    if (data.IsEternal()) {
        // The period's time left stands in the countdown's place, never "Full".
        SetEternalViewActive(true);
        SetFullTextActive(false);
        UpdateDuration(data.GetEternalSecondsRemaining());
        return;
    }
    SetEternalViewActive(false);
    auto [energy, start] = data.Recalc();
    SetQty(energy);
    const int32_t remaining = data.GetRefillSecondsRemaining(energy, start);
    // -1 means the cap is reached, while 0 still shows as a countdown. The label is switched
    // before the duration is written, so the last Arrange measures the right word.
    SetFullTextActive(remaining < 0);
    if (remaining >= 0) UpdateDuration(remaining);
}

void EnergyCurrencyView::SetEternalViewActive(bool value) {
    _infinityIcon.SetActive(value);
    _qtyText.SetActive(!value);
    Arrange();
}

void EnergyCurrencyView::SetFullTextActive(bool value) {
    _fullText.SetText(_fullL10N.LocalizedValue());
    _fullText.SetActive(value);
    _durationText.SetActive(!value);
    Arrange();
}

void EnergyCurrencyView::SetQty(int value) {
    _qtyText.SetText(std::to_string(value));
    Arrange();
}

void EnergyCurrencyView::UpdateDuration(int64_t seconds) {
    _currentValue = seconds;
    _durationText.SetText(IntExtension::FormatTime(seconds));
    Arrange();
}

// Has to run after a change of text or visibility, since it measures the current text. With a
// width of 300, room is 208; an infinity sign of 52, the gap of 12 and a word of 100 leave 44
// spare, so the sign starts at 76 + 22 = 98 and the word at 162.
void EnergyCurrencyView::Arrange() {
    constexpr float Start = 76, End = 16, Gap = 12, Height = 72, InfinitySize = 52;
    const float room = GetSize().x - Start - End;
    if (room <= 0) return;
    const bool eternal = _infinityIcon.IsActiveSelf();
    ui::Label& word = _fullText.IsActiveSelf() ? _fullText : _durationText;
    const float leadWidth = eternal ? InfinitySize : std::max(Height * 0.5f, _qtyText.PreferredSize().x);
    const float wordWidth = std::max(0.f, std::min(word.PreferredSize().x, room - leadWidth - Gap));
    const float x = Start + std::max(0.f, (room - leadWidth - Gap - wordWidth) * 0.5f);
    _qtyText.SetLayout(engine::Left(x, {leadWidth, Height}));
    _infinityIcon.SetLayout(engine::Left(x, {InfinitySize, InfinitySize}));
    word.SetLayout(engine::Left(x + leadWidth + Gap, {wordWidth, Height}));
}

}  // namespace game
