/*
 * Builds the themed widgets from engine nodes. Constructors add the child nodes and keep
 * references to them, and setters then restyle, relabel or hide those children. Member order
 * matters, since a child such as the dialog's content or title is added to a member initialised
 * before it. TabBar instead recomputes its whole layout in Arrange() whenever a tab is added, the
 * selection moves or its rectangle changes.
 */
#include "hub/foundation/kit_views.h"

#include "engine/draw.h"
#include "hub/foundation/theme.h"

namespace game {

using engine::Vec2;

namespace {

// Zero alpha keeps the fill invisible, so this shape laid over the panel shows only its border.
ui::ShapeStyle PanelRing() {
    ui::ShapeStyle s;
    s.fill = theme::Cream.WithAlpha(0);
    s.radius = theme::PanelRadius;
    s.stroke = theme::CreamShade;
    s.strokeWidth = 6;
    return s;
}

}  // namespace

CloseCross::CloseCross() : Node("Cross", engine::Fill(0.3f * 100)) {}

// The stroke is 16% of the width but at least 4: in a 100 wide close button the margin of 30
// leaves 40, which gives 6.4.
void CloseCross::Draw(engine::DrawList& list) const {
    engine::Rect r = GetLocalRect();
    float w = std::max(4.f, r.w * 0.16f);
    list.Line(r.Min(), r.Max(), w, theme::White);
    list.Line({r.x, r.y + r.h}, {r.x + r.w, r.y}, w, theme::White);
}

DialogFrame::DialogFrame(std::string name, const engine::Layout& layout, std::string title, bool closeButton)
    : Node(std::move(name), layout),
      _panel(Add<ui::Image>("Panel", theme::Panel, engine::Fill(0, 50, 0, 0))),
      _content(_panel.Add<engine::Node>("Content", engine::Fill(36, 90, 36, 40))),
      _ribbon(Add<ui::Image>("Ribbon", theme::Ribbon, engine::Top(0, {0, 124}))),
      _title(
          _ribbon.Add<ui::Label>("Title", theme::Title, engine::Fill(30, 0, 30, theme::ButtonLip), std::move(title))) {
    // The ribbon is a little wider than the panel, as a band tied across it.
    _ribbon.SetAnchors({0.08f, 1}, {0.92f, 1});
    _ribbon.SetRaycastTarget(false);
    // The ring stops above the panel's lip and must not take taps meant for the content it covers.
    _panel.Add<ui::Image>("Ring", PanelRing(), engine::Fill(0, 0, 0, theme::Panel.lipHeight)).SetRaycastTarget(false);
    if (closeButton) {
        _close = &Add<ui::Button>("Close", theme::RoundButton, engine::TopRight({-30, 40}, {100, 100}));
        _close->Add<CloseCross>();
    }
}

void DialogFrame::SetTone(Tone tone) {
    _ribbon.SetShape(tone == Tone::Good      ? theme::RibbonGood
                     : tone == Tone::Neutral ? theme::RibbonNeutral
                                             : theme::Ribbon);
    // The title's rim is the ribbon's own lip colour.
    engine::TextStyle title = theme::Title;
    // Read after SetShape(), so that it is the new tone's lip. The style starts again from
    // theme::Title, so one set earlier through GetTitle() is replaced.
    title.outlineColor = _ribbon.GetShape().lip;
    _title.SetStyle(title);
}

PillCounter::PillCounter(std::string name, const engine::Layout& layout, engine::Sprite icon, std::string text)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("Pill", theme::Pill, engine::Fill())),
      _icon(_button.Add<ui::Image>("Icon", std::move(icon), engine::Left(12, {60, 60}))),
      _label(_button.Add<ui::Label>("Text", theme::Number, engine::Fill(80, 0, 12, 0), std::move(text))) {
    _icon.SetRaycastTarget(false);
    _button.GetLabel().SetActive(false);  // the pill's own label is ours, beside the icon
}

IconButton::IconButton(std::string name, const engine::Layout& layout, engine::Sprite icon, bool round)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("Button", round ? theme::RoundButton : theme::IconButton, engine::Fill())),
      _icon(_button.GetFace().Add<ui::Image>("Icon", std::move(icon), engine::Fill(18, 14, 18, 22))),
      _badge(Add<ui::Image>("Badge", theme::BadgeDot, engine::TopRight({-14, -14}, {56, 56}))),
      _badgeLabel(_badge.Add<ui::Label>("Count", theme::Number, engine::Fill(4))) {
    _icon.SetRaycastTarget(false);
    _badge.SetRaycastTarget(false);
    _badge.SetActive(false);
}

// Keeps the raw count for GetBadge() even when the text is capped: 120 shows "99+" and reads back
// as 120.
void IconButton::SetBadge(int count) {
    _badgeCount = count;
    _badge.SetActive(count > 0);
    if (count > 0) _badgeLabel.SetText(count > 99 ? "99+" : std::to_string(count));
}

ProgressPill::ProgressPill(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout), _label(Add<ui::Label>("Text", theme::BarNumber, engine::Fill(20, 0, 20, 0))) {
    _label.SetFontSize(theme::TextSmall + 4);
}

void ProgressPill::SetProgress(float fraction) { _progress = engine::math::Clamp01(fraction); }

void ProgressPill::Draw(engine::DrawList& list) const {
    const engine::Rect r = GetLocalRect();
    const float radius = r.h * 0.5f;
    list.FillRoundRect(r, radius, theme::ProgressTrack);
    // An empty bar stops at the track; going on would draw the minimum round fill for no progress.
    if (_progress <= 0) return;
    // The fill never gets narrower than its own round ends.
    const float inset = 6;
    const engine::Rect inner{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    // In a 200 by 40 bar the inside is 188 by 28: half progress gives 94, but 5% gives 9.4 and is
    // widened to 28, a full circle.
    const float w = std::max(inner.h, inner.w * _progress);
    list.FillRoundRectGradient({inner.x, inner.y, w, inner.h}, inner.h * 0.5f, theme::GreenTop, theme::Green);
}

TabBar::TabBar(std::string name, const engine::Layout& layout) : Node(std::move(name), layout) {}

// The click handler captures the index by value, which stays right because tabs are only appended.
// The layouts given to the button and icon here are provisional, as Arrange() replaces them before
// this returns.
int TabBar::AddTab(engine::Sprite icon, std::string caption) {
    const int index = TabCount();
    auto& button = Add<ui::Button>("Tab" + std::to_string(index), theme::Tab, engine::Fill());
    button.GetLabel().SetActive(false);
    auto& image = button.GetFace().Add<ui::Image>("Icon", std::move(icon), engine::Fill(20, 16, 20, 44));
    image.SetRaycastTarget(false);
    auto& label =
        button.GetFace().Add<ui::Label>("Caption", theme::Tab.text, engine::BottomStrip(6, 40), std::move(caption));
    _tabs.push_back({&button, &image, &label});
    button.Clicked.Connect(*this, [this, index] { TabClickedCallback.Emit(index); });
    Arrange();
    return index;
}

// Raises no signal. An index that matches no tab, like the initial -1, leaves them all lowered.
void TabBar::Select(int index) {
    _selected = index;
    Arrange();
}

void TabBar::Arrange() {
    const int n = TabCount();
    if (n == 0) return;
    const float w = GetSize().x / n;
    for (int i = 0; i < n; ++i) {
        Tab& t = _tabs[i];
        const bool selected = i == _selected;
        t.button->SetStyle(selected ? theme::TabSelected : theme::Tab);
        // The selected tab stands taller than the bar and shows its caption.
        const float lift = selected ? 24 : 0;
        // In a 900 wide bar of three tabs w is 300, so the centres fall at 150, 450 and 750 and
        // each button is 292 wide. Moving the centre by half the lift keeps the bottom edge in
        // place while the top rises by 24.
        t.button->SetLayout({{0, 0}, {0, 1}, {0.5f, 0.5f}, {w * (i + 0.5f), lift * 0.5f}, {w - 8, lift}});
        t.caption->SetActive(selected);
        t.icon->SetLayout(selected ? engine::Fill(30, 18, 30, 58) : engine::Fill(34, 30, 34, 30));
    }
}

}  // namespace game
