/*
 * Draws a row of level nodes joined by bars and plays the step from a won level to the next. A
 * node builds its four looks once and then only toggles and relabels them, so a redraw creates
 * nothing. `UpdateNodesView` draws the row from a given level, `SetEntranceData` arms the
 * entrance, and `AnimateNodeEntrance` plays it once and ends by drawing the row again, one level
 * on. The entrance works on the first two nodes as they stand, so the row must already be drawn
 * from the won level.
 */
#include "menu/home/level_progress_view.h"

#include <algorithm>

#include "board/level_template.h"
#include "engine/draw.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/saturating.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {

/// The white tick of a level done, drawn as two round-ended strokes (the type
/// faces draw a tick only as a grey emoji).
class CheckMark : public engine::Node {
public:
    CheckMark() : Node("Check", engine::Fill(22)) {}
    void Draw(engine::DrawList& list) const override {
        const engine::Rect r = GetLocalRect();
        // A width of 72 gives a stroke of 12.24; below a width of about 23.5 the floor of 4 takes
        // over and keeps the tick visible.
        const float w = std::max(4.f, r.w * 0.17f);
        // The y axis points up, so `b`, at 0.2 of the height, is the low corner of the tick and
        // `c` the end of its long arm.
        const engine::Vec2 a{r.x + r.w * 0.1f, r.y + r.h * 0.5f}, b{r.x + r.w * 0.4f, r.y + r.h * 0.2f},
            c{r.x + r.w * 0.9f, r.y + r.h * 0.8f};
        list.Line(a, b, w, theme::White);
        list.Line(b, c, w, theme::White);
        // A circle as wide as the stroke rounds off both ends and fills the notch where the two
        // lines meet at `b`.
        for (engine::Vec2 p : {a, b, c}) list.FillCircle(p, w * 0.5f, theme::White, 12);
    }
};
constexpr float EnabledSize = 190, DisabledSize = 116;

bool IsHard(const LevelProgressView::LevelLookup& lookup, int level) {
    // An empty lookup, or a level without a template, counts as not hard.
    const board::LevelTemplate* t = lookup ? lookup(level) : nullptr;
    return t && t->Difficulty == LevelDifficulty::Hard;
}

ui::ShapeStyle Disc(engine::Color fill, engine::Color top, engine::Color lip, float ring) {
    ui::ShapeStyle s;
    s.circle = true;
    s.fill = fill;
    s.gradientTop = top;
    s.lip = lip;
    s.lipHeight = 8;
    s.stroke = theme::White;
    s.strokeWidth = ring;
    return s;
}

engine::TextStyle NumberStyle(float size, engine::Color color) {
    engine::TextStyle s = theme::Number;
    s.size = size;
    s.color = color;
    s.wrap = false;
    return s;
}

// One look: a disc with the number, and for hard levels a skull over it.
engine::Node& AddLook(engine::Node& parent, std::string name, float size, const ui::ShapeStyle& disc,
                      const engine::TextStyle& text, bool hard, std::vector<ui::Label*>& labels) {
    auto& look = parent.Add<ui::Image>(std::move(name), disc, engine::Center({size, size}));
    look.SetRaycastTarget(false);
    auto& label = look.Add<ui::Label>("Level", text, engine::Fill(12));
    // Hidden looks are collected too, so one `SetLevelText` reaches them all and a later switch of
    // look never shows an old number.
    labels.push_back(&label);
    if (hard) {
        // The skull scales with its disc: size 190 gives a skull of 79.8 at offset -53.2, size 116
        // one of 48.72 at -32.48.
        auto& skull = look.Add<ui::Image>("Skull", engine::Sprite::Named("emoji:\U0001F480"),
                                          engine::Top(-size * 0.28f, {size * 0.42f, size * 0.42f}));
        skull.SetRaycastTarget(false);
    }
    return look;
}
}  // namespace

// The track's left end is pinned to the node's centre and it is added before the looks, so the
// discs cover that end and the bar seems to start at the disc's rim.
LevelProgressNode::LevelProgressNode(std::string name, const engine::Layout& layout, float barLength)
    : engine::Node(std::move(name), layout),
      _track(Add<ui::Image>("Track", ui::ShapeStyle{theme::White.WithAlpha(0.75f), 10},
                            engine::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {barLength, 20}})),
      _fill(_track.Add<ui::Image>("Fill", ui::ShapeStyle{theme::Green, 10}, engine::Fill())),
      _disabledNormal(AddLook(*this, "DisabledNormal", DisabledSize,
                              Disc(theme::Steel, theme::SteelTop, theme::SteelLip, 6),
                              NumberStyle(theme::TextBody, theme::White), false, _levelTexts)),
      _disabledHard(AddLook(*this, "DisabledHard", DisabledSize, Disc(theme::Red, theme::RedTop, theme::RedLip, 6),
                            NumberStyle(theme::TextBody, theme::White), true, _levelTexts)),
      _enabledNormal(AddLook(*this, "EnabledNormal", EnabledSize, Disc(theme::Gold, theme::GoldTop, theme::GoldLip, 9),
                             NumberStyle(theme::TextHeading, theme::Ink), false, _levelTexts)),
      _enabledHard(AddLook(*this, "EnabledHard", EnabledSize, Disc(theme::Red, theme::RedTop, theme::RedLip, 9),
                           NumberStyle(theme::TextHeading, theme::White), true, _levelTexts)) {
    _track.SetRaycastTarget(false);
    _fill.SetRaycastTarget(false);
    _fill.SetFill(ui::FillMethod::Horizontal, 0);
    UpdateNodeView(false, false);
}

void LevelProgressNode::UpdateNodeView(bool enabled, bool hard) {
    _disabledNormal.SetActive(!enabled && !hard);
    _disabledHard.SetActive(!enabled && hard);
    _enabledNormal.SetActive(enabled && !hard);
    _enabledHard.SetActive(enabled && hard);
    // The entrance leaves one look at scale 0. Without this reset, that look would be active but
    // invisible the next time it is chosen.
    for (auto* look : {&_disabledNormal, &_disabledHard, &_enabledNormal, &_enabledHard}) look->SetScale(1.f);
}

void LevelProgressNode::SetLevelText(int number) { SetLevelText(std::to_string(number)); }
void LevelProgressNode::SetLevelText(const std::string& text) {
    _text = text;
    for (auto* l : _levelTexts) l->SetText(text);
}

float LevelProgressNode::GetBarFill() const { return _fill.GetFillAmount(); }
void LevelProgressNode::SetBarFill(float fraction) { _fill.SetFillAmount(fraction); }

engine::Tween LevelProgressNode::AnimateBarFill(float target, float duration) {
    return ui::tweens::Fill(_fill, target, duration).Eased(engine::Ease::Linear);
}

LevelProgressView::LevelProgressView(std::string name, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _row(Add<engine::Node>("NodeRow", engine::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}})),
      _dummy(
          _row.Add<engine::Node>("DummyNode", engine::Center({-NodeSpacing * 1.5f, 0}, {EnabledSize, EnabledSize}))) {
    // The row's origin sits at the current node, left of the screen centre,
    // so the path ahead shows more levels than the one behind.
    _row.SetPosition({RestX, 0});
    // Runs one spacing to the right, from the done node's centre to the first numbered node. It is
    // plain green with no fill amount, as the level behind it is already finished.
    auto& doneTrack =
        _dummy.Add<ui::Image>("Track", ui::ShapeStyle{theme::Green, 10},
                              engine::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {NodeSpacing, 20}});
    doneTrack.SetRaycastTarget(false);
    auto& done = _dummy.Add<ui::Image>("Done", Disc(theme::Green, theme::GreenTop, theme::GreenLip, 6),
                                       engine::Center({DisabledSize, DisabledSize}));
    done.SetRaycastTarget(false);
    done.Add<CheckMark>();
    for (int i = 0; i < NodeCount; ++i) {
        // With a spacing of 260 the five nodes stand at x = -130, 130, 390, 650 and 910; the done
        // node at -390 is one spacing before the first.
        const float x = -NodeSpacing * 0.5f + NodeSpacing * i;
        _nodes.push_back(&_row.Add<LevelProgressNode>("Node" + std::to_string(i + 1),
                                                      engine::Center({x, 0}, {EnabledSize, EnabledSize}), NodeSpacing));
    }
}

void LevelProgressView::UpdateNodesView(int first, const LevelLookup& lookup) {
    // Level 1 has no level before it. The done node is made transparent rather than removed, so
    // the same node serves again from level 2 on.
    _dummy.SetOpacity(first < 2 ? 0.f : 1.f);
    _row.SetPosition({RestX, 0});
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
        LevelProgressNode& node = *_nodes[i];
        const int number = SaturatingAdd32(first, i);  // a saved level number may be any int
        node.SetLevelText(number);
        node.UpdateNodeView(i == 0, IsHard(lookup, number));
        node.SetBarFill(0);
    }
}

// `levelNumber` is the level just won, not the one to open: the entrance adds 1 itself. After
// level 7, pass 7 and node 8 pops open.
void LevelProgressView::SetEntranceData(bool needEntrance, int levelNumber) {
    IsNeedEntrance = needEntrance;
    _entranceLevelNumber = levelNumber;
}

// `lookup` is copied into the callback that closes the sequence, so whatever it refers to must
// live until the tween has ended.
engine::Tween LevelProgressView::AnimateNodeEntrance(const LevelLookup& lookup) {
    auto seq = engine::Sequence(*this);
    if (!IsNeedEntrance || _nodes.size() < 2) return seq;
    // Cleared as the sequence is built, not when it ends, so a second call gets an empty sequence
    // instead of a rival animation.
    IsNeedEntrance = false;
    LevelProgressNode& won = *_nodes[0];
    LevelProgressNode& next = *_nodes[1];
    // The hardness must match what `UpdateNodesView` drew for this node, so both calls need the
    // same lookup; otherwise the look shrunk below is not the one on screen.
    const bool hard = IsHard(lookup, _entranceLevelNumber + 1);
    engine::Node& enabled = next.GetEnabledNode(hard);
    engine::Node& disabled = next.GetDisabledNode(hard);
    // For the length of the swap two looks of the node are active, one shrinking and one growing
    // from 0. The redraw at the end brings back the rule of one look.
    enabled.SetActive(true);
    enabled.SetScale(0.f);
    // In seconds: the bar fills from 0 to 0.3, the disabled look shrinks from 0.4 to 0.8, the
    // enabled one grows from 0.5 to 1.3 while it shakes from 0.4, and the row slides from 0.3 to
    // 1.5.
    seq.Append(won.AnimateBarFill(1, 0.3f));
    seq.AppendInterval(0.1f);
    seq.Append(engine::tween::Scale(disabled, 0, 0.4f));
    seq.Join(engine::tween::Scale(enabled, 1, 0.8f).Eased(engine::Ease::OutBack, 2.8f).Delay(0.1f));
    seq.Join(engine::tween::ShakeRotation(enabled, 0.8f, 20, 15));
    // Moving the row by -260 brings the next node from 130 to -130, where the won node stood. The
    // redraw that follows puts the row back at `RestX` with every number one higher, so the jump
    // back is not seen. A change to `EntranceFinalX` or `NodeSpacing` must keep the two equal in
    // size.
    seq.Insert(0.3f, engine::tween::AnchorMoveX(_row, EntranceFinalX, 1.2f));
    // Once the row has moved on, the level just won is behind the player: it
    // shows as done (the check), as it does on the next start.
    seq.AppendCallback([this, lookup, next = _entranceLevelNumber + 1] { UpdateNodesView(next, lookup); });
    return seq;
}

}  // namespace game
