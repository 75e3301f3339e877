/*
 * Shows a person's gender, occupation and lying as a centred row of icons. All five are created
 * once; an update only switches them on or off and then lays out those left on. The layout is
 * worked out in updates alone, so a strip that changes size keeps its old layout until the next
 * one.
 */
#include "board/views/slot_card_info_icons.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/ui/image.h"

namespace board {

namespace {
constexpr float Gap = 6;

ui::Image& Icon(engine::Node& strip, const char* name, const char* glyph) {
    // The 10 by 10 size is a placeholder that Arrange replaces once the icon is shown.
    auto& icon = strip.Add<ui::Image>(name, engine::Sprite::Emoji(glyph), engine::Left(0, {10, 10}));
    icon.SetRaycastTarget(false);
    return icon;
}
}  // namespace

SlotCardInfoIcons::SlotCardInfoIcons(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _maleGO(Icon(*this, "Male", "\u2642\uFE0F")),
      _femaleGO(Icon(*this, "Female", "\u2640\uFE0F")),
      _genderlessGO(Icon(*this, "Genderless", "\U0001F9D1")),
      _occupationGO(Icon(*this, "Occupation", "\U0001F4BC")),
      _liarGO(Icon(*this, "Liar", "\U0001F925")) {
    SetTouchable(false);
    UpdateIcons(Gender::None, Occupation::None, false);
}

void SlotCardInfoIcons::UpdateIcons(Gender gender, Occupation occupation, bool isLiar) {
    // The three gender tests exclude one another, so at most three icons share the strip.
    _maleGO.SetActive(gender == Gender::Male);
    _femaleGO.SetActive(gender == Gender::Female);
    _genderlessGO.SetActive(gender == Gender::None);
    _occupationGO.SetActive(occupation != Occupation::None);
    _liarGO.SetActive(isLiar);
    Arrange();
}

void SlotCardInfoIcons::Arrange() {
    std::vector<ui::Image*> shown;
    for (ui::Image* icon : {&_maleGO, &_femaleGO, &_genderlessGO, &_occupationGO, &_liarGO})
        if (icon->IsActiveSelf()) shown.push_back(icon);
    if (shown.empty()) return;
    const engine::Vec2 size = GetSize();
    const float n = static_cast<float>(shown.size());
    // Icons are square and as tall as the strip unless the width is too small. Three icons in a
    // strip of 200 by 40 could be 62.7 wide and are held to 40. The row is then 132 wide, with
    // centres at -46, 0 and 46. The floor of 1 keeps the side positive when the gaps alone exceed
    // the width.
    const float side = std::max(1.f, std::min(size.y, (size.x - (n - 1) * Gap) / n));
    const float total = n * side + (n - 1) * Gap;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetLayout(
            engine::Center({-total / 2 + side / 2 + static_cast<float>(i) * (side + Gap), 0}, {side, side}));
}

}  // namespace board
