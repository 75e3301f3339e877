#pragma once
// A row of icons that shows a count by lighting its first icons: lives,
// scores, stars. Lit icons show their own colours, unlit ones a dark
// silhouette, so a count reads at a glance.
#include <optional>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {

/// A fixed row of `capacity` icons, laid side by side across the view; the
/// node is the row's fade group. `SetImagesCount` shows the first icons,
/// `SetValue` lights the first `value` of them. `AnimateValueChange` lights
/// or puts out the icons between the old and the new value one after
/// another; each lost icon can leave a burst (`SetBreakSprite`).
class HorizontalImagesView : public engine::Node {
public:
    HorizontalImagesView(std::string name, const engine::Layout& layout, engine::Sprite icon, int capacity);

    /// Icons with an index below `count` show, the others hide.
    void SetImagesCount(int count);
    /// The index of the last shown icon + 1, or 0.
    int GetImageCount() const;
    /// Stops a running change where it stands and lights the first `value`
    /// icons (at most every icon of the row).
    void SetValue(int value);
    int GetValue() const { return _value; }
    /// Lit icons pop in (0.2 s up, 0.15 s back); put-out ones shake and
    /// darken over `ReduceAnimDuration`. Equal values animate nothing.
    engine::Tween AnimateValueChange(int value);
    /// The icon at `index`, or null outside the row.
    ui::Image* GetImage(int index);
    bool IsLit(int index) const;

    void ImmediateShow();
    void ImmediateHide();
    engine::Tween AnimateShow(float duration);
    engine::Tween AnimateHide(float duration);

    /// The burst drawn where an icon goes out; none by default.
    void SetBreakSprite(std::optional<engine::Sprite> sprite) { _breakSprite = std::move(sprite); }
    float ReduceAnimDuration = 0.35f;

    void OnRectChanged() override;

private:
    void Arrange();
    void SetLit(ui::Image& image, bool lit);
    void Burst(ui::Image& image);
    void SetGroup(bool on);
    std::vector<ui::Image*> _images;
    std::optional<engine::Sprite> _breakSprite;
    int _value = 0;
    engine::Tween _valueTween;
    engine::Tween _fadeTween;
};

}  // namespace game
