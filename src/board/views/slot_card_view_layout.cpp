// The person card template: its parts and where they sit, closed and opened.
#include "board/views/slot_card_view.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {

using engine::Vec2;

ui::ShapeStyle Circle(engine::Color fill) {
    ui::ShapeStyle s;
    s.fill = fill;
    s.circle = true;
    return s;
}

// The style is taken by value, so the shared theme style passed in stays unchanged.
engine::TextStyle Style(engine::TextStyle s, float size, engine::HAlign align = engine::HAlign::Center) {
    s.size = size;
    s.align = align;
    return s;
}

/// A style that shrinks to fit, never below `minimum`.
engine::TextStyle Fitting(engine::TextStyle s, float size, float minimum,
                          engine::HAlign align = engine::HAlign::Center) {
    s = Style(s, size, align);
    s.autoSize = true;
    s.minSize = minimum;
    return s;
}

// Stops the image from taking touches and hands back the same reference, so the constructor can
// wrap a part while binding it to its member.
ui::Image& Decoration(ui::Image& image) {
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// The parts are reference members, so each must be bound here, and C++ binds them in the order the
// class declares them, whatever the order of this list. A parent must therefore be declared before
// its children: the card first, the portrait before the jail, the clue box before its label, the
// quest group before its texts and bar. The clue formatter is declared after the clue label for
// the same reason. Places given here for the portrait, prop and liar mark are provisional, since
// SetOpenedLayout(false) replaces them at the end.
SlotCardView::SlotCardView(const SlotCardLayout& layout)
    : _layout(layout),
      _card(Add<engine::Node>("Card", engine::Fill())),
      _frame(_card.Add<ui::Image>("Face", theme::Flat(theme::CardBorder, theme::CardRadius + 4), engine::Fill())),
      _inner(Decoration(_card.Add<ui::Image>("Inner", theme::Flat(theme::CardPortrait, theme::CardRadius),
                                             engine::Fill(theme::CardBorderWidth)))),
      _jobPattern(
          Decoration(_card.Add<ui::Image>("JobPattern", ui::ShapeStyle{}, engine::Fill(theme::CardBorderWidth)))),
      _body(Decoration(_card.Add<ui::Image>("Portrait", engine::Sprite(), engine::Center({150, 150})))),
      _prop(Decoration(_card.Add<ui::Image>("Prop", engine::Sprite(), engine::Center({64, 64})))),
      _jail(_body.Add<engine::Node>("Jail", engine::Fill())),
      _clueBox(Decoration(_card.Add<ui::Image>("ClueBox", theme::Flat(theme::CardClue, 10), engine::Fill()))),
      _clueText(_clueBox.Add<ui::Label>("Clue", Fitting(theme::Clue, layout.clueTextSize, layout.clueMinSize),
                                        engine::Fill(6, 4, 6, 4))),
      // The tick hangs below the card but keeps inside its right edge: a card
      // of the board's last column stands close to the screen's edge.
      _clearStamp(Decoration(_card.Add<ui::Image>("ClearStamp", engine::Sprite::Named("emoji:✅"),
                                                  engine::BottomRight({4, -14}, {36, 36})))),
      _namePlate(Decoration(_card.Add<ui::Image>(
          "NamePlate", theme::Flat(theme::CardNamePlate, 10),
          engine::BottomStrip(theme::CardBorderWidth, layout.namePlateHeight, theme::CardBorderWidth)))),
      _nameClosed(_namePlate.Add<ui::Label>("Name", Fitting(theme::CardName, layout.nameSize, layout.nameMinSize),
                                            engine::Fill(6, 0, 6, 0))),
      _nameOpened(_card.Add<ui::Label>(
          "OpenedName", Fitting(theme::CardName, layout.openedNameSize, layout.nameMinSize, engine::HAlign::Right),
          engine::TopRight({12, 6}, {104, 48}))),
      _gridTag(Decoration(_card.Add<ui::Image>("GridTag", theme::Flat(theme::CardGridLabel, 10),
                                               engine::TopLeft({2, 2}, layout.gridTagSize)))),
      _gridText(_gridTag.Add<ui::Label>("GridLabel", Style(theme::GridLabel, layout.gridLabelSize), engine::Fill())),
      _scoutBadge(
          Decoration(_card.Add<ui::Image>("ScoutBadge", Circle(theme::Gold), engine::TopLeft({2, 2}, {58, 58})))),
      _scoutText(
          _scoutBadge.Add<ui::Label>("ScoutNumber", Style(theme::GridLabel, layout.gridLabelSize + 4), engine::Fill())),
      _rewardIcon(Decoration(_card.Add<ui::Image>("RewardIcon", engine::Sprite(), engine::TopRight({8, 8}, {52, 52})))),
      _questIcon(Decoration(
          _card.Add<ui::Image>("QuestIcon", engine::Sprite::Named("emoji:📜"), engine::TopRight({8, 8}, {56, 56})))),
      _questGroup(_card.Add<engine::Node>("Quest", engine::Fill())),
      _questText(_questGroup.Add<ui::Label>("QuestText", Fitting(theme::Clue, layout.clueTextSize, layout.clueMinSize),
                                            engine::Fill(10, 4, 10, 44))),
      _questReward(_questGroup.Add<ui::Label>(
          "QuestReward", Fitting(theme::Clue, layout.clueTextSize - 2, layout.clueMinSize, engine::HAlign::Left),
          engine::BottomLeft({12, 6}, {110, 38}))),
      _questBarTrack(Decoration(_questGroup.Add<ui::Image>("QuestBarTrack", theme::Flat(theme::ProgressTrack, 9),
                                                           engine::BottomRight({12, 16}, {100, 20})))),
      _questBar(Decoration(_questBarTrack.Add<ui::Image>("QuestBar", theme::Flat(theme::White, 7), engine::Fill(2)))),
      _liarOutline(Decoration(_card.Add<ui::Image>("LiarOutline", ui::ShapeStyle{}, engine::Fill(2)))),
      _liarMark(Decoration(
          _card.Add<ui::Image>("LiarMark", engine::Sprite::Named("emoji:🤥"), engine::TopRight({6, 60}, {40, 40})))),
      _emptyIcon(Decoration(
          _card.Add<ui::Image>("EmptyIcon", Circle(theme::White.WithAlpha(0.12f)), engine::Center({56, 56})))),
      _highlight(Decoration(
          _card.Add<ui::Image>("Highlight", theme::Flat(theme::White, theme::CardRadius + 4), engine::Fill()))),
      _topSpawn(_card.Add<engine::Node>("TopSpawn", engine::Top(0, {10, 10}))) {
    SetSizeDelta(layout.size);
    // A still card is a dozen small draws: the renderer may keep it as one picture.
    _card.SetDrawnAsPicture(true);
    // The face is the one image of the card not passed through Decoration, so touches land on it
    // rather than on the pictures above it.
    _frame.SetTouchable(true);
    ui::ShapeStyle outline;
    // A fully transparent fill leaves just the stroke visible, so the outline frames the card
    // without covering it.
    outline.fill = engine::Color{0, 0, 0, 0};
    outline.radius = theme::CardRadius + 2;
    outline.stroke = theme::CardLiarOutline;
    outline.strokeWidth = 6;
    _liarOutline.SetShape(outline);
    // People with a job get a darker lower half behind them.
    ui::ShapeStyle pattern;
    pattern.fill = theme::CardJobPattern;
    pattern.gradientTop = engine::Color{0, 0, 0, 0.001f};
    pattern.radius = theme::CardRadius;
    _jobPattern.SetShape(pattern);
    // The highlight stays active and is hidden by opacity alone. AnimateHighlightAnswer raises the
    // opacity and fades it back to 0 without ever activating the node.
    _highlight.SetOpacity(0);
    // Jail bars: four dark rounded bars over the portrait.
    for (int i = 0; i < 4; ++i) {
        ui::ShapeStyle bar = theme::Flat(theme::Rgb(0x3b3f4c), 4);
        bar.stroke = theme::Rgb(0x1c1e25);
        bar.strokeWidth = 2;
        // The bars are anchored at 0.14, 0.38, 0.62 and 0.86 of the portrait's width, which leaves
        // the same margin on both sides. Being anchored by fractions and stretched in height, they
        // follow the portrait when it changes size between the closed and opened layouts; their
        // width stays 10.
        Decoration(_jail.Add<ui::Image>(
            "Bar" + std::to_string(i), bar,
            engine::Layout{{0.14f + 0.24f * i, 0}, {0.14f + 0.24f * i, 1}, {0.5f, 0.5f}, {0, 0}, {10, -4}}));
    }
    _questBar.SetFill(ui::FillMethod::Horizontal, 1);
    // Parts that depend on the card's state start hidden, so a new card shows little more than its
    // face, portrait, name plate and grid tag until a state or model is applied.
    _jail.SetActive(false);
    _liarOutline.SetActive(false);
    _liarMark.SetActive(false);
    _scoutBadge.SetActive(false);
    _scoutText.SetColor(theme::Ink);  // white would not read on the gold
    _questGroup.SetActive(false);
    _questIcon.SetActive(false);
    _rewardIcon.SetActive(false);
    _emptyIcon.SetActive(false);
    _nameOpened.SetActive(false);
    _clueBox.SetActive(false);
    // The stamp is hidden by scale, not by deactivating it: the clear animation grows it to 1 and
    // the criminal highlight shrinks it to 0, and neither switches it on or off.
    _clearStamp.SetScale(0);
    SetOpenedLayout(false);
}

// Moves and resizes parts but does not show or hide them; that is left to the callers. Everything
// is computed from the card template and not from current positions, so it can be called
// repeatedly and in either direction. The closed branch leaves the clue box, quest group and
// opened name where they were.
void SlotCardView::SetOpenedLayout(bool opened) {
    const Vec2 s = _layout.size;
    const float plate = _layout.namePlateHeight;
    if (opened) {
        // A strip on top: grid tag, a small portrait just right of it (a liar's
        // mark on its corner), the name at the right; the clue below.
        const float header = _layout.openedHeaderHeight;
        const float portrait = header - 10;
        // On the default card this is 64 - 8 = 56. The tag spans 2 to 66, so the portrait's box
        // overlaps it by 10.
        const float left = _layout.gridTagSize.x - 8;
        _body.SetLayout(engine::TopLeft({left, 4}, {portrait, portrait}));
        // On the default card the prop spans 84 to 118 across and 26 to 60 down, while the
        // portrait ends at 108 and 56. It hangs over the portrait's lower right corner and still
        // stops 2 above the clue, which starts at 62.
        _prop.SetLayout(engine::TopLeft({left + portrait - 24, header - 36}, {34, 34}));
        _clueBox.SetLayout(engine::Fill(6, header, 6, 6));
        _questGroup.SetLayout(engine::Fill(0, header, 0, 0));
        // The name gets the width left beside the portrait: 248 - 56 - 52 - 16 = 124 on the
        // default card. With 8 kept at the right edge, that leaves a gap of 8 after the portrait.
        _nameOpened.SetLayout(engine::TopRight({8, 4}, {s.x - left - portrait - 16, header - 8}));
        _liarMark.SetLayout(engine::TopLeft({left + portrait - 18, 0}, {30, 30}));
    } else {
        const float size = _layout.closedPortraitSize;
        // Lifts the portrait by half the plate's height and a little more, to centre it in the
        // space above the name plate. On the default card the lift is 27, so a portrait of 136
        // spans 63 to 199 of the 208 pixels, counted from the bottom.
        const float centreY = plate / 2 + 2;
        _body.SetLayout(engine::Center({0, centreY}, {size, size}));
        // Sits on the portrait's lower right corner and scales with it: a portrait of 136 gives a
        // prop of about 57, centred 54 right of and 19 below the card's middle.
        _prop.SetLayout(engine::Center({size / 2 - 14, centreY - size / 2 + 22}, {size * 0.42f, size * 0.42f}));
        _liarMark.SetLayout(engine::TopRight({8, 60}, {44, 44}));
    }
}

}  // namespace board
