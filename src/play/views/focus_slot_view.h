#pragma once
// The enlarged card shown while a finger rests on a card: the person, the
// clue and label rows (gender, occupation) under it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace board {
class Slot;
}

namespace play {

/// One fact under the enlarged card: a bold title and its value on one line
/// ("Gender: Female").
class FocusLabelItem : public engine::Node {
public:
    FocusLabelItem(std::string name, const engine::Layout& layout);
    void SetTexts(std::string title, std::string desc);
    void SetTitleText(std::string title);
    void SetDescText(std::string desc);
    const std::string& Text() const;

private:
    void Refresh();
    ui::Label& _text;
    std::string _title, _desc;
};

/// Grows from the card's place on the screen to the middle, and shrinks
/// back when no finger is left on the screen. The board card is hidden by
/// the controller meanwhile and shown again by the on-hide callback, which
/// runs on every way out (a hide, a reset, or a new show over a running one).
class FocusSlotView : public engine::Node {
public:
    FocusSlotView();
    engine::Tween AnimateShow(board::Slot& card, const std::vector<std::pair<std::string, std::string>>& labels,
                              std::function<void()> onHide);
    engine::Tween AnimateHide();
    void ImmediateHide();
    /// Forgets the card and the callback, then hides at once without reporting.
    void ResetFocus();
    bool IsShow() const { return _isShow; }
    /// Whether any finger is on the screen.
    static bool IsTouchExist();
    /// The label rows made so far, shown or not; the list only grows.
    const std::vector<FocusLabelItem*>& LabelItems() const { return _labelItems; }
    void Update(float dt) override;

private:
    void Fill(board::Slot& card, const std::vector<std::pair<std::string, std::string>>& labels);
    /// Makes rows until there is one per label, fills them and hides the rest.
    void UpdateLabelItems(const std::vector<std::pair<std::string, std::string>>& labels);
    void ReportHidden();
    engine::Vec2 CardCanvasPos(board::Slot& card) const;
    ui::Image& _backdrop;
    engine::Node& _card;
    ui::Image& _portrait;
    ui::Label& _name;
    ui::Label& _grid;
    ui::Label& _clue;
    std::vector<FocusLabelItem*> _labelItems;
    bool _isShow = false;
    engine::Tween _showHideTween;
    std::function<void()> _onHide;
    engine::Ref<board::Slot> _refSlot;
};

}  // namespace play
