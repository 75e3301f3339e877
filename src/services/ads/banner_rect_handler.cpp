/*
 * Keeps a list of weakly held rectangles and moves their lower edges together whenever the
 * banner's visibility signal fires. Every path ends in one animation method, which replaces the
 * running move with a new sequence towards the current target.
 */
#include "services/ads/banner_rect_handler.h"

#include <algorithm>

#include "hub/foundation/node_extension.h"
#include "services/ads/advert_managers.h"

namespace game {

BannerRectHandler::BannerRectHandler(std::vector<engine::Node*> rects, float animDuration)
    : engine::Node("BannerRectHandler", engine::At({}, {})), _animDuration(animDuration) {
    // No animation yet: the banner manager is only known once Initialize is called.
    for (auto* rect : rects) AddSafeAreaRect(rect, false);
}

void BannerRectHandler::Initialize(BannerAdManager& banner) {
    _banner = &banner;
    banner.IsShowChangedCallback.Connect(*this, [this](bool isShow) { OnBannerAdManagerIsShowChanged(isShow); });
    AnimateBannerRects();
}

void BannerRectHandler::OnBannerAdManagerIsShowChanged(bool isShow) { AnimateBannerRects(isShow); }

void BannerRectHandler::AddSafeAreaRects(const std::vector<engine::Node*>& rects) {
    for (auto* rect : rects) AddSafeAreaRect(rect, false);
    AnimateBannerRects();
}

void BannerRectHandler::AddSafeAreaRect(engine::Node* rect, bool animateNow) {
    if (!rect) return;
    // Entries whose node has died are dropped here, so the list does not grow as screens come and
    // go.
    std::erase_if(_rectTransforms, [](const auto& r) { return !r; });
    if (std::any_of(_rectTransforms.begin(), _rectTransforms.end(), [rect](const auto& r) { return r.Get() == rect; }))
        return;
    _rectTransforms.emplace_back(rect);
    if (animateNow) AnimateBannerRects();
}

void BannerRectHandler::RemoveSafeAreaRects(const std::vector<engine::Node*>& rects) {
    for (auto* rect : rects) RemoveSafeAreaRect(rect);
}

// The rectangle stays at the height it has; nothing moves it back down, and a move already running
// is not stopped.
void BannerRectHandler::RemoveSafeAreaRect(engine::Node* rect) {
    std::erase_if(_rectTransforms, [rect](const auto& r) { return !r || r.Get() == rect; });
}

engine::Tween BannerRectHandler::AnimateBannerRects(bool isShow) {
    // The latest state wins: a move still running towards the old state stops.
    _running.Kill();
    engine::Tween sequence = engine::Sequence(*this);
    _running = sequence;
    // Zero is the resting position, used when the banner is hidden or its manager is gone.
    float bottom = 0;
    if (isShow) {
        if (auto* banner = _banner.Get()) bottom = banner->GetBannerCanvasHeight();
    }
    bool first = true;
    for (auto& ref : _rectTransforms) {
        auto* rect = ref.Get();
        if (!rect) continue;
        engine::Tween move = NodeExtension::AnimateBottomBoundary(*rect, bottom, _animDuration);
        // The first live rectangle opens the sequence and the others run beside it, so three
        // rectangles at 0.2 seconds finish in 0.2, not 0.6. A flag is used because dead entries
        // are skipped.
        if (first)
            sequence.Append(move);
        else
            sequence.Join(move);
        first = false;
    }
    return sequence;
}

engine::Tween BannerRectHandler::AnimateBannerRects() {
    auto* banner = _banner.Get();
    return AnimateBannerRects(banner && banner->IsShow());
}

}  // namespace game
