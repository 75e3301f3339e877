/*
 * Lays out a fixed row of icons and shows a number by tinting the first ones white and the rest
 * black. The stored value is the count to be shown, while the tint of each icon is what is on
 * screen, and the two may differ while a change is animated. Value changes and fades each keep
 * their own tween, so a new change stops the old one without disturbing the fade.
 */
#include "hub/foundation/horizontal_images_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"

namespace game {

namespace {
constexpr engine::Color Lit{1, 1, 1, 1};
constexpr engine::Color Unlit{0, 0, 0, 1};
constexpr float Gap = 8;
}  // namespace

HorizontalImagesView::HorizontalImagesView(std::string name, const engine::Layout& layout, engine::Sprite icon,
                                           int capacity)
    : Node(std::move(name), layout) {
    for (int i = 0; i < std::max(0, capacity); ++i) {
        // The layout given here is a placeholder; Arrange sets the real size and position once the
        // row is complete.
        auto& image = Add<ui::Image>(fmt::format("Image{}", i + 1), icon, engine::Left(0, {10, 10}));
        image.SetRaycastTarget(false);
        _images.push_back(&image);
    }
    Arrange();
    SetValue(0);
}

void HorizontalImagesView::OnRectChanged() { Arrange(); }

void HorizontalImagesView::Arrange() {
    // Every icon keeps its slot whether shown or not, so a row that shows
    // fewer icons stays where the designer put its first one.
    const float n = static_cast<float>(_images.size());
    // An empty row leaves here, before the division by the number of icons.
    if (n <= 0) return;
    const engine::Vec2 size = GetSize();
    // Icons are square, bounded by the height and by the width left after the gaps. In a 200 by 50
    // view, five icons get (200 - 32) / 5 = 33.6 each, which fills the width, and the first centre
    // lies at -83.2. The lower bound of 1 keeps the side positive in a very narrow view.
    const float side = std::max(1.f, std::min(size.y, (size.x - (n - 1) * Gap) / n));
    const float total = n * side + (n - 1) * Gap;
    for (size_t i = 0; i < _images.size(); ++i)
        _images[i]->SetLayout(
            engine::Center({-total / 2 + side / 2 + static_cast<float>(i) * (side + Gap), 0}, {side, side}));
}

void HorizontalImagesView::SetImagesCount(int count) {
    for (size_t i = 0; i < _images.size(); ++i) _images[i]->SetActive(static_cast<int>(i) < count);
}

// Searches from the end, so a hidden icon in the middle still counts: with only the first and
// third shown the result is 3.
int HorizontalImagesView::GetImageCount() const {
    for (int i = static_cast<int>(_images.size()) - 1; i >= 0; --i)
        if (_images[static_cast<size_t>(i)]->IsActiveSelf()) return i + 1;
    return 0;
}

void HorizontalImagesView::SetLit(ui::Image& image, bool lit) { image.SetColor(lit ? Lit : Unlit); }

bool HorizontalImagesView::IsLit(int index) const {
    if (index < 0 || index >= static_cast<int>(_images.size())) return false;
    // Reads the tint rather than the stored value, so during an animation an icon counts as lit
    // while its red is above one half.
    return _images[static_cast<size_t>(index)]->GetColor().r > 0.5f;
}

void HorizontalImagesView::SetValue(int value) {
    _valueTween.Kill();
    _value = std::clamp(value, 0, static_cast<int>(_images.size()));
    for (size_t i = 0; i < _images.size(); ++i) {
        // A stopped animation can leave an icon enlarged or tilted, so scale and rotation are
        // reset along with the tint.
        _images[i]->SetScale(1);
        _images[i]->SetRotation(0);
        SetLit(*_images[i], static_cast<int>(i) < _value);
    }
}

void HorizontalImagesView::Burst(ui::Image& image) {
    if (!_breakSprite) return;
    // The burst lies under the row, so the icon it came from stays on top.
    auto& burst = Add<ui::Image>("Break", *_breakSprite, image.GetLayout());
    burst.SetRaycastTarget(false);
    burst.SetAsFirstSibling();
    // The burst may be gone before its sequence ends, so the callback goes through a reference and
    // checks it.
    engine::Ref<ui::Image> ref(burst);
    engine::Sequence(burst)
        .Append(engine::tween::Scale(burst, 1.6f, ReduceAnimDuration))
        .Join(engine::tween::Fade(burst, 0, ReduceAnimDuration))
        .AppendCallback([ref] {
            if (auto* b = ref.Get()) b->Destroy();
        });
}

// Going from 2 to 4 lights indexes 2 and 3 in that order; going from 3 to 1 puts out 2, then 1. At
// most one of the two loops runs, and indexes outside the row are skipped.
engine::Tween HorizontalImagesView::AnimateValueChange(int value) {
    _valueTween.Kill();
    auto seq = engine::Sequence(*this);
    const int n = static_cast<int>(_images.size());
    for (int i = _value; i < value; ++i) {
        if (i < 0 || i >= n) continue;
        ui::Image& image = *_images[static_cast<size_t>(i)];
        engine::Ref<ui::Image> ref(image);
        // Lighting is a step of the sequence, so each icon changes only when its turn comes and
        // not when the sequence is built.
        seq.AppendCallback([this, ref] {
            if (auto* im = ref.Get()) SetLit(*im, true);
        });
        seq.Append(engine::tween::Scale(image, 1.25f, 0.2f).Eased(engine::Ease::OutSine));
        seq.Append(engine::tween::Scale(image, 1, 0.15f).Eased(engine::Ease::InSine));
    }
    for (int i = _value - 1; i >= value; --i) {
        if (i < 0 || i >= n) continue;
        ui::Image& image = *_images[static_cast<size_t>(i)];
        engine::Ref<ui::Image> ref(image);
        seq.AppendCallback([this, ref] {
            if (auto* im = ref.Get()) Burst(*im);
        });
        seq.Append(engine::tween::ShakeRotation(image, ReduceAnimDuration, 15, 30));
        seq.Join(ui::tweens::Color(image, Unlit, ReduceAnimDuration).Eased(engine::Ease::InBack, 3));
        // Ends the shake upright, whatever angle it stopped at.
        seq.AppendCallback([ref] {
            if (auto* im = ref.Get()) im->SetRotation(0);
        });
    }
    _valueTween = seq;
    // The new value is stored at once, before the icons have caught up, so GetValue and the next
    // change start from it.
    _value = std::clamp(value, 0, n);
    return seq;
}

ui::Image* HorizontalImagesView::GetImage(int index) {
    if (index < 0 || index >= static_cast<int>(_images.size())) return nullptr;
    return _images[static_cast<size_t>(index)];
}

// Keeps a row that is hidden or fading out from taking touches or blocking those meant for nodes
// behind it.
void HorizontalImagesView::SetGroup(bool on) {
    SetInteractable(on);
    SetBlocksTouches(on);
}

void HorizontalImagesView::ImmediateShow() {
    _fadeTween.Kill();
    SetGroup(true);
    SetOpacity(1);
}

void HorizontalImagesView::ImmediateHide() {
    _fadeTween.Kill();
    SetGroup(false);
    SetOpacity(0);
}

// Touches are enabled as the fade begins, and the fade continues from the present opacity, so
// reversing a half-finished hide does not jump.
engine::Tween HorizontalImagesView::AnimateShow(float duration) {
    _fadeTween.Kill();
    SetGroup(true);
    return _fadeTween = engine::tween::Fade(*this, 1, duration);
}

engine::Tween HorizontalImagesView::AnimateHide(float duration) {
    _fadeTween.Kill();
    SetGroup(false);
    return _fadeTween = engine::tween::Fade(*this, 0, duration);
}

}  // namespace game
