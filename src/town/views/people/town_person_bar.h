#pragma once
// The person bar: the persons born and not yet placed, as cards in a
// sideways scroll list, with filter tabs above it. A view link moves another
// view up or down with the bar.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "town/views/people/town_person.h"

namespace ui {
class ScrollView;
}

namespace game {

/// A filter tab: a gender (None = any) and whether the person must have an
/// occupation (any occupation will do). Raised while active.
class TownPersonBarTab : public engine::Node {
public:
    static constexpr float HeightActive = 96, HeightInactive = 84;
    TownPersonBarTab(std::string name, const engine::Layout& layout, const char* glyph, board::Gender gender,
                     board::Occupation occupation);

    void SetTabActive(bool active);
    bool IsTabActive() const { return _active; }
    bool IsPersonValid(const TownPerson& person) const;
    ui::Button& GetButton() { return _button; }

    engine::Signal<TownPersonBarTab&, bool> TabActiveChangedCallback;
    engine::Signal<TownPersonBarTab&> ClickedCallback;

private:
    ui::Button& _button;
    board::Gender _genderCriteria;
    board::Occupation _occupationCriteria;
    bool _active = false;
};

/// The bar. Tab 0 is no filter. `CanFilter`, when set, may refuse a tab
/// click (a tutorial step); a refused click changes nothing and fires nothing.
class TownPersonBar : public engine::Node {
public:
    TownPersonBar(std::string name, const engine::Layout& layout);

    /// Takes the card into the list, at its end.
    void AddPerson(TownPerson& person);
    void ActivateTabExclusive(TownPersonBarTab& tab);
    /// Back to tab 0, unless it is already active.
    void DisableFilter();
    void SetBarActive(bool value) { SetActive(value); }
    void SetPersonViewActive(bool value);
    /// Off while a card is dragged: the list holds still but keeps the touch.
    void SetScrollRectEnabled(bool value);
    bool IsScrollRectEnabled() const;
    engine::Tween AnimateScrollToEnd(float duration);
    ui::ScrollView& ScrollRect() { return _scrollRect; }
    engine::Node& PersonParent();
    const std::vector<TownPersonBarTab*>& Tabs() const { return _tabs; }

    std::function<bool()> CanFilter;
    engine::Signal<TownPersonBarTab&> TabClickedCallback;
    engine::Signal<TownPersonBarTab&, bool> TabActiveChangedCallback;

private:
    ui::Image& _panel;
    ui::ScrollView& _scrollRect;
    ui::LayoutGroup& _row;
    std::vector<TownPersonBarTab*> _tabs;
    engine::Tween _scrollTween;
};

/// Keeps a view at one height with the bar shown and another without it.
class PersonBarViewLink {
public:
    PersonBarViewLink(engine::Node& view, float withBarY, float withoutBarY)
        : _view(view), _withBarY(withBarY), _withoutBarY(withoutBarY) {}
    void UpdateViewLink(bool barShown);

private:
    engine::Ref<engine::Node> _view;
    float _withBarY, _withoutBarY;
};

}  // namespace game
