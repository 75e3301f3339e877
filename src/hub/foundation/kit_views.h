#pragma once
// The small views that screens compose, drawn with the theme: the dialog
// frame with its ribbon and close button, pill counters, icon buttons with a
// count badge, the progress pill and the bottom tab bar.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/button.h"

namespace game {

/// The white cross of a close button, drawn as two strokes (no font has to
/// carry the glyph); it fills its button less a margin.
class CloseCross : public engine::Node {
public:
    CloseCross();
    void Draw(engine::DrawList& list) const override;
};

/// A dialog body: a cream panel, a red ribbon with the title over its top edge
/// and, optionally, a round close button on its upper right corner. Screens
/// put their content under `Content()`, which fills the panel below the ribbon.
/// The owner decides what the close button does (connect to `GetCloseButton().Clicked`).
class DialogFrame : public engine::Node {
public:
    /// What the dialog says, which its ribbon's colour tells: a loss or a
    /// warning (red, the default), a win or a reward (green), or neither (steel).
    enum class Tone { Alert, Good, Neutral };
    DialogFrame(std::string name, const engine::Layout& layout, std::string title, bool closeButton = true);
    void SetTone(Tone tone);
    void SetTitle(std::string title) { _title.SetText(std::move(title)); }
    ui::Label& GetTitle() { return _title; }
    /// Null when the frame was made without one.
    ui::Button* GetCloseButton() { return _close; }
    engine::Node& Content() { return _content; }

private:
    ui::Image& _panel;
    engine::Node& _content;
    ui::Image& _ribbon;
    ui::Label& _title;
    ui::Button* _close = nullptr;
};

/// A dark pill holding an icon and a short text ("1,240", "5 left"). It is a
/// button, so a purse can open the shop; by default it only shows.
class PillCounter : public engine::Node {
public:
    PillCounter(std::string name, const engine::Layout& layout, engine::Sprite icon, std::string text = {});
    void SetText(std::string text) { _label.SetText(std::move(text)); }
    ui::Label& GetLabel() { return _label; }
    ui::Image& GetIcon() { return _icon; }
    ui::Button& GetButton() { return _button; }

private:
    ui::Button& _button;
    ui::Image& _icon;
    ui::Label& _label;
};

/// A square or round button showing one glyph, with an optional red count
/// badge on its upper right (the hint count).
class IconButton : public engine::Node {
public:
    IconButton(std::string name, const engine::Layout& layout, engine::Sprite icon, bool round = false);
    /// 0 or less hides the badge.
    void SetBadge(int count);
    int GetBadge() const { return _badgeCount; }
    ui::Button& GetButton() { return _button; }
    ui::Image& GetIcon() { return _icon; }

private:
    ui::Button& _button;
    ui::Image& _icon;
    ui::Image& _badge;
    ui::Label& _badgeLabel;
    int _badgeCount = 0;
};

/// A dark rounded track with a green fill and a centred text ("4 / 19").
class ProgressPill : public engine::Node {
public:
    ProgressPill(std::string name, const engine::Layout& layout);
    /// 0..1; values outside are clamped.
    void SetProgress(float fraction);
    float GetProgress() const { return _progress; }
    void SetText(std::string text) { _label.SetText(std::move(text)); }
    ui::Label& GetLabel() { return _label; }
    void Draw(engine::DrawList& list) const override;

private:
    ui::Label& _label;
    float _progress = 0;
};

/// The bottom bar: tabs of an icon and a caption, the selected one raised. A
/// tap reports the tab's index; the owner selects it (or not).
class TabBar : public engine::Node {
public:
    TabBar(std::string name, const engine::Layout& layout);
    int AddTab(engine::Sprite icon, std::string caption);
    void Select(int index);
    int GetSelected() const { return _selected; }
    int TabCount() const { return static_cast<int>(_tabs.size()); }
    ui::Button& GetTab(int index) { return *_tabs[index].button; }
    engine::Signal<int> TabClickedCallback;
    void OnRectChanged() override { Arrange(); }

private:
    struct Tab {
        ui::Button* button;
        ui::Image* icon;
        ui::Label* caption;
    };
    void Arrange();
    std::vector<Tab> _tabs;
    int _selected = -1;
};

}  // namespace game
