#pragma once
// Lifts registered screen rectangles above the banner while it shows.
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"

namespace game {

class BannerAdManager;

/// Keeps a list of rectangles stretched over their parents (safe-area roots of
/// screens) and moves their lower edge up by the banner's height while the
/// banner shows, down again when it hides. Each rectangle is listed once and
/// held weakly. A behaviour of its screen: it ends with it.
class BannerRectHandler : public engine::Node {
public:
    explicit BannerRectHandler(std::vector<engine::Node*> rects = {}, float animDuration = 0.2f);

    /// Follows the banner manager from now on and moves the rectangles to its current state.
    void Initialize(BannerAdManager& banner);
    void AddSafeAreaRects(const std::vector<engine::Node*>& rects);
    /// Ignores a missing rectangle or one already listed.
    void AddSafeAreaRect(engine::Node* rect, bool animateNow);
    void RemoveSafeAreaRects(const std::vector<engine::Node*>& rects);
    void RemoveSafeAreaRect(engine::Node* rect);
    /// Moves every rectangle together; an empty sequence when there are none.
    engine::Tween AnimateBannerRects(bool isShow);
    /// To the banner manager's current state.
    engine::Tween AnimateBannerRects();
    int RectCount() const { return static_cast<int>(_rectTransforms.size()); }

private:
    /// The banner came or went: the rectangles follow it.
    void OnBannerAdManagerIsShowChanged(bool isShow);
    std::vector<engine::Ref<engine::Node>> _rectTransforms;
    float _animDuration;
    engine::Ref<BannerAdManager> _banner;
    engine::Tween _running;
};

}  // namespace game
