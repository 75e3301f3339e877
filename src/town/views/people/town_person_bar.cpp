/*
 * Holds the person cards in a horizontally scrolling row, with four filter tabs beside it. A tap
 * on a tab first has to pass `CanFilter`; then the tabs switch and report their states, and the
 * click is announced last. The bar does not filter the cards itself: a tab carries the criteria
 * and `IsPersonValid` applies them to one person, leaving the rest to whoever listens.
 * `PersonBarViewLink` moves another view between two heights as the bar comes and goes.
 */
#include "town/views/people/town_person_bar.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {
// A tab is a cream plate joined to the bar, the chosen one in steel. Bare
// glyphs would stand loose on the town: whatever a town places on its nearest
// row (a lamp, a rock) would line up with them and read as one more tab.
const ui::ButtonStyle& PlateTab() {
    // Built on first use and shared by the tabs; `theme::Tab` is copied, so the theme's own style
    // stays as it is.
    static const ui::ButtonStyle style = [] {
        ui::ButtonStyle b = theme::Tab;
        b.face = theme::Flat(theme::Cream, 24);
        b.face.gradientTop = theme::Cream;
        // A disabled tab keeps the same cream plate.
        b.disabledFace = b.face;
        return b;
    }();
    return style;
}
}  // namespace

// ---- tab --------------------------------------------------------------------------

TownPersonBarTab::TownPersonBarTab(std::string name, const engine::Layout& layout, const char* glyph,
                                   board::Gender gender, board::Occupation occupation)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("TabButton", PlateTab(), engine::Fill())),
      _genderCriteria(gender),
      _occupationCriteria(occupation) {
    _button.GetFace().Add<ui::Image>("Icon", engine::Sprite::Emoji(glyph), engine::Fill(12)).SetRaycastTarget(false);
    _button.Clicked.Connect(*this, [this] { ClickedCallback.Emit(*this); });
}

void TownPersonBarTab::SetTabActive(bool active) {
    _active = active;
    _button.SetStyle(active ? theme::TabSelected : PlateTab());
    SetSizeDelta({GetSizeDelta().x, active ? HeightActive : HeightInactive});
    // Emitted on every call, even if the state stays the same, so one exclusive activation sends a
    // signal from each tab.
    TabActiveChangedCallback.Emit(*this, active);
}

// Both criteria must hold, and None switches one off. The men's tab takes a man with or without a
// trade; the trade tab, though created with Chef, takes every trade and refuses only None.
bool TownPersonBarTab::IsPersonValid(const TownPerson& person) const {
    // The occupation criterion asks for any occupation, not this one.
    return (_genderCriteria == board::Gender::None || _genderCriteria == person.Gender()) &&
           (_occupationCriteria == board::Occupation::None || person.Occupation() != board::Occupation::None);
}

// ---- bar --------------------------------------------------------------------------

TownPersonBar::TownPersonBar(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _panel(Add<ui::Image>("BarPanel", theme::Panel, engine::Fill())),
      _scrollRect(Add<ui::ScrollView>("PersonScroll", engine::Fill(18, 20, 300, 20), ui::ScrollView::Axis::Horizontal)),
      _row(_scrollRect.Content().Add<ui::LayoutGroup>("PersonRow", ui::LayoutGroup::Kind::Row,
                                                      engine::Layout{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, 16)) {
    _panel.SetRaycastTarget(true);  // a touch on the bar never reaches the town behind it
    _row.SetAlignment({0, 0.5f});
    _row.SetPadding(8, 0, 8, 0);
    _row.SetFitToContent(true, false);
    _scrollRect.SetFitContent(true);
    struct TabLook {
        const char* name;
        const char* glyph;
        board::Gender gender;
        board::Occupation occupation;
    };
    // Tab 0 is everyone; then men, women, and the persons with a trade.
    const TabLook looks[] = {
        {"TabAll", "\U0001F465", board::Gender::None, board::Occupation::None},
        {"TabMale", "\U0001F468", board::Gender::Male, board::Occupation::None},
        {"TabFemale", "\U0001F469", board::Gender::Female, board::Occupation::None},
        {"TabOccupation", "\U0001F9F0", board::Gender::None, board::Occupation::Chef},
    };
    // Tabs 120 wide at a step of 132 leave gaps of 12, starting at x = 24, 156, 288 and 420.
    float x = 24;
    for (const TabLook& look : looks) {
        auto& tab = Add<TownPersonBarTab>(
            look.name, engine::Layout{{0, 1}, {0, 1}, {0, 0}, {x, -8}, {120, TownPersonBarTab::HeightInactive}},
            look.glyph, look.gender, look.occupation);
        // Order matters: the first activation and `DisableFilter` take the front entry as the tab
        // for everyone.
        _tabs.push_back(&tab);
        x += 132;
    }
    ActivateTabExclusive(*_tabs.front());
    // Subscribed after the first activation, so it is not reported.
    for (TownPersonBarTab* tab : _tabs) {
        tab->ClickedCallback.Connect(*this, [this](TownPersonBarTab& t) {
            // An unset `CanFilter` allows every tap; a refusal leaves the tabs unchanged and sends
            // nothing. Direct calls to `ActivateTabExclusive` do not ask it.
            if (CanFilter && !CanFilter()) return;
            ActivateTabExclusive(t);
            TabClickedCallback.Emit(t);
        });
        tab->TabActiveChangedCallback.Connect(
            *this, [this](TownPersonBarTab& t, bool active) { TabActiveChangedCallback.Emit(t, active); });
    }
}

void TownPersonBar::AddPerson(TownPerson& person) {
    person.SetParent(_row, false);
    // A card may arrive from elsewhere with other anchors, size or scale, so all of them are reset
    // before the row is laid out again.
    person.SetLayout(
        engine::Layout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {TownPerson::Width, TownPerson::Height}});
    person.SetScale(1);
    _row.Rebuild();
}

engine::Node& TownPersonBar::PersonParent() { return _row; }

void TownPersonBar::ActivateTabExclusive(TownPersonBarTab& tab) {
    // Tabs switch in list order. Going from tab 3 to tab 1, tab 1 reports active while tab 3 is
    // still on, so a listener should not count on a single active tab until the loop ends. `tab`
    // must be one of this bar's own, or all end up off.
    for (TownPersonBarTab* t : _tabs) t->SetTabActive(t == &tab);
}

void TownPersonBar::DisableFilter() {
    // With the first tab already active no signal is sent. Otherwise the state changes are
    // reported, but not as a click.
    if (!_tabs.front()->IsTabActive()) ActivateTabExclusive(*_tabs.front());
}

// Hides the cards as a group; the panel and the tabs stay visible.
void TownPersonBar::SetPersonViewActive(bool value) { _scrollRect.Content().SetActive(value); }

void TownPersonBar::SetScrollRectEnabled(bool value) { _scrollRect.SetScrollEnabled(value); }

bool TownPersonBar::IsScrollRectEnabled() const { return _scrollRect.IsScrollEnabled(); }

engine::Tween TownPersonBar::AnimateScrollToEnd(float duration) {
    _scrollTween.Kill();
    // Row and scroll view are brought up to date now, so the start position is measured with cards
    // just added included.
    _row.Rebuild();
    _scrollRect.LateUpdate();
    const float from = _scrollRect.GetNormalizedPosition();
    // Moves from the current position to 1, the end: starting at 0.4, half the time gives 0.4 +
    // 0.6 * 0.5 = 0.7.
    _scrollTween = engine::tween::Progress(
        *this, duration, [this, from](float t) { _scrollRect.SetNormalizedPosition(from + (1 - from) * t); });
    return _scrollTween;
}

// ---- view link --------------------------------------------------------------------

void PersonBarViewLink::UpdateViewLink(bool barShown) {
    // Does nothing when the view is gone. Only y is set, to one of two fixed values, so x is kept
    // and repeated calls do not add up.
    if (engine::Node* view = _view.Get())
        view->SetPosition({view->GetPosition().x, barShown ? _withBarY : _withoutBarY});
}

}  // namespace game
