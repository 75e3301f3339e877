#pragma once
// Full-screen loading views that cover a scene while it opens or closes, a
// purchase is pending or the resume advert may appear: a fade and a pair of
// sliding doors. Every show or hide first completes the running one, so a new
// animation always starts from the previous one's end state.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace game {

class FullLoadingView : public engine::Node {
public:
    FullLoadingView(std::string name, const engine::Layout& layout);
    virtual bool IsViewActive() const { return true; }
    virtual engine::Tween AnimateShow() = 0;
    virtual void ImmediateShow() = 0;
    virtual engine::Tween AnimateHide() = 0;
    virtual void ImmediateHide() = 0;
    /// Sets the message when the view has a label.
    void SetLoadingText(std::string text);

protected:
    void Complete();
    ui::Label* _loadingText = nullptr;
    /// Shown only while there is a message, when the label sits on one.
    engine::Node* _loadingTextPlate = nullptr;
    engine::Tween _showHideTween;
};

/// Fades a night-blue cover with a spinner glyph and an optional message.
class FadeFullLoadingView : public FullLoadingView {
public:
    explicit FadeFullLoadingView(std::string name = "FadeLoading");
    engine::Tween AnimateShow() override;
    void ImmediateShow() override;
    engine::Tween AnimateHide() override;
    void ImmediateHide() override;
    float DefShowDuration = 0.25f, DefHideDuration = 0.25f;

private:
    void SetBlocking(bool on);
};

/// Two door panels that close over the screen from both sides.
class SlideDoorLoadingView : public FullLoadingView {
public:
    explicit SlideDoorLoadingView(std::string name = "DoorLoading");
    engine::Tween AnimateShow() override;
    void ImmediateShow() override;
    engine::Tween AnimateHide() override;
    void ImmediateHide() override;
    bool IsBlocking() const;
    void OnRectChanged() override;
    engine::Node& LeftDoor() { return _left; }
    engine::Node& RightDoor() { return _right; }

    float LeftShowX = 720, RightShowX = -720;
    float DefShowDuration = 0.3f, DefPostShowDuration = 0.1f, DefHideDuration = 0.3f, DefPostHideDuration = 0.2f;

private:
    ui::Image& _blockerImage;
    engine::Node& _left;
    engine::Node& _right;
};

/// A door view that is active only while its seasonal event runs.
class SeasonalSlideDoorLoadingView : public SlideDoorLoadingView {
public:
    /// `isEventActive` asks the event calendar (e.g. whether "cny25_calendar" runs).
    SeasonalSlideDoorLoadingView(std::string name, std::function<bool()> isEventActive);
    bool IsViewActive() const override { return _isEventActive && _isEventActive(); }

private:
    std::function<bool()> _isEventActive;
};

/// A scene's loading views; picks the first active one (else the first) and keeps it.
class FullLoadingViewHolder {
public:
    void AddView(FullLoadingView& view) { _views.emplace_back(view); }
    /// The chosen view, choosing first when none is chosen or it is gone; null without views.
    FullLoadingView* GetView();
    /// Chooses, then hides every view at once.
    void Initialize();
    void RechooseView();
    void ImmediateHideAll();

private:
    std::vector<engine::Ref<FullLoadingView>> _views;
    engine::Ref<FullLoadingView> _chosenView;
};

}  // namespace game
