#pragma once
// The small pieces around the towns: the sky backdrop that cross-fades
// between towns, the bar of a town's built buildings, the button to the
// stories with its progress and badge, and the notice shown while the whole
// town is still locked.
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "town/objects/town_template.h"

namespace game {

class StoryProgressBar;
class Town;

/// A full-screen sky in a town's colours, with the town's far landscape on
/// its horizon and its light falling from the sun. Two of them cross-fade
/// while the camera slides from town to town.
class TownBackground : public engine::Node {
public:
    explicit TownBackground(std::string name);
    void SetAlpha(float alpha) { SetOpacity(alpha); }
    void SetLook(const TownLook& look);
    const TownLook& Look() const { return _look; }
    /// The far landscape; an empty sprite shows none.
    void SetBackgroundTexture(const engine::Sprite& texture);
    /// The light over the sky; an empty sprite shows none.
    void SetRayTexture(const engine::Sprite& texture);
    const engine::Sprite& BackgroundTexture() const;
    const engine::Sprite& RayTexture() const;
    /// Takes the sky and the two pictures the other backdrop shows.
    void CopyBackgroundTextures(const TownBackground& other);
    engine::Tween AnimateFade(float alpha, float duration = -1);
    float FadeDuration = 0.3f;

private:
    ui::Gradient& _sky;
    ui::Image& _rayImage;
    ui::Image& _backgroundImage;
    TownLook _look{};
    engine::Tween _fadeTween;
};

/// "{built}/{total}" over a fill that grows with the built share.
class TownProgressView : public engine::Node {
public:
    TownProgressView(std::string name, const engine::Layout& layout);
    float MinFillWidth = 30, FullFillWidth = 217;
    void UpdateView(const Town& town);
    engine::Tween AnimateProgress(const Town& town);
    void SetBarText(int built, int total);
    void SetBarText(std::string text);
    /// At most 0.01 hides the fill; else min + (full - min) * fraction.
    void SetFillWidth(float fraction);
    engine::Tween AnimateFillWidth(float fraction);
    float GetCurrWidthPct() const;
    float FillWidth() const;

private:
    ui::Image& _track;
    ui::Image& _fill;
    ui::Label& _barText;
    engine::Tween _fillTween;
};

/// The way to the stories: a book button with the progress towards the next
/// story and a badge counting the stories open to play.
class TownStoryButton : public engine::Node {
public:
    TownStoryButton(std::string name, const engine::Layout& layout);
    void SetViewActive(bool value);
    bool IsViewActive() const { return _viewActive; }
    void SetProgressBar(int base, int from, int to);
    void SetNotif(int count);
    bool IsNotifShown() const;
    /// Where the stars of a new building land.
    engine::Node& StarTransform() { return _star; }
    ui::Button& GetButton() { return _button; }
    engine::Signal<> ButtonClickedCallback;

private:
    ui::Button& _button;
    engine::Node& _star;
    StoryProgressBar& _progressBar;
    ui::Image& _notif;
    ui::Label& _notifText;
    bool _viewActive = true;
};

/// "Reach level {0} to unlock Town", over a sleeping town.
class TownLocked : public engine::Node {
public:
    explicit TownLocked(std::string name = "TownLocked");
    void SetLockedTextNumber(int levelNumber);
    ui::Label& Text() { return _lockedText; }

private:
    ui::Label& _lockedText;
    int _level = 0;
};

}  // namespace game
