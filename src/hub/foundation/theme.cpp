/*
 * Builds the style values that views share. Private helpers turn colours and sizes into text,
 * shape and button styles, and the constants below start from a helper or from an earlier constant
 * and then change single fields. A constant copied from another, as BarNumber is from Number or
 * CardFrameLiar from CardFrame, must stay below its source, because these objects are initialised
 * in the order they are written. The public functions work on copies, so restyling a constant
 * through them leaves the shared one unchanged.
 */
#include "hub/foundation/theme.h"

namespace theme {

namespace {

using engine::FontFace;
using engine::TextStyle;

TextStyle Text(float size, Color color, FontFace face = FontFace::Bold) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.face = face;
    return s;
}

// The raised look of buttons and ribbons: a gradient face over a lip of fixed height ButtonLip.
// Callers that need another lip height change the field afterwards, as RoundButton does.
ui::ShapeStyle Chunky(Color fill, Color top, Color lip, float radius = ButtonRadius) {
    ui::ShapeStyle s;
    s.fill = fill;
    s.gradientTop = top;
    s.lip = lip;
    s.lipHeight = ButtonLip;
    s.radius = radius;
    return s;
}

ui::ButtonStyle Button(Color fill, Color top, Color lip, Color textColor, float radius = ButtonRadius) {
    ui::ButtonStyle b;
    b.face = Chunky(fill, top, lip, radius);
    // The same colour for fill and gradient top gives a disabled button an even face; radius and
    // lip height match the normal face, so the shape holds when the state changes.
    b.disabledFace = Chunky(Disabled, Disabled, DisabledLip, radius);
    b.text = Text(TextButton, textColor);
    b.text.wrap = false;
    // A label stays on one line and shrinks instead of wrapping: a long translation may go from
    // TextButton, 46, down to TextMin, 24.
    b.text.autoSize = true;
    b.text.minSize = TextMin;
    return b;
}

}  // namespace

// The style comes in by value, so Sized(theme::Body, 28) changes a copy and keeps Body at 40.
engine::TextStyle Sized(engine::TextStyle style, float size) {
    style.size = size;
    return style;
}

engine::TextStyle Fitting(engine::TextStyle style, bool wrap) {
    style.autoSize = true;
    style.wrap = wrap;
    // The floor applies with wrapping on or off; without it the smallest size would be whatever
    // the incoming style carried.
    style.minSize = TextMin;
    return style;
}

ui::ShapeStyle Flat(Color fill, float radius) {
    ui::ShapeStyle s;
    s.fill = fill;
    s.radius = radius;
    return s;
}

// Only the normal face is repainted. The disabled face, the text and the press scale stay as they
// are in `base`, and so do the radius and lip height.
ui::ButtonStyle Ringed(ui::ButtonStyle base, Color fill, Color top, Color lip, Color ring) {
    base.face.fill = fill;
    base.face.gradientTop = top;
    base.face.lip = lip;
    base.face.stroke = ring;
    base.face.strokeWidth = 5;
    return base;
}

ui::ShapeStyle Glow(float alpha) {
    // No gradient, lip or ring is set here; the circle flag gives the round shape, so no radius is
    // needed.
    ui::ShapeStyle s;
    s.circle = true;
    s.fill = GoldTop.WithAlpha(alpha);
    return s;
}

const TextStyle Body = [] {
    TextStyle s = Text(TextBody, Ink);
    s.autoSize = true;
    s.minSize = TextMin;
    return s;
}();
const TextStyle Caption = Text(TextSmall, InkSoft, FontFace::Medium);
// Starts smaller than Body, at 30 instead of 40, but shares its floor of 24, so a clue has only 6
// pixels of shrinking before it reaches the minimum.
const TextStyle Clue = [] {
    TextStyle s = Text(TextClue, Ink);
    s.autoSize = true;
    s.minSize = TextMin;
    s.lineSpacing = 0.92f;
    return s;
}();
const TextStyle Number = [] {
    TextStyle s = Text(TextBody, White);
    s.wrap = false;
    s.autoSize = true;
    return s;
}();
const TextStyle Heading = [] {
    TextStyle s = Text(TextHeading, White);
    s.wrap = false;
    s.autoSize = true;
    return s;
}();
const TextStyle Title = [] {
    TextStyle s = Text(TextTitle, White);
    s.wrap = false;
    s.autoSize = true;
    s.outlineWidth = 3;
    s.outlineColor = RedLip;
    return s;
}();
const TextStyle OnDark = Text(TextBody, White);
const TextStyle BarNumber = [] {
    // Copies Number, so a change to the figures in pills also reaches the bars; only the rim is
    // added here.
    TextStyle s = Number;
    // As wide as the figures' strokes at the bars' size, so the rim is what
    // they are read against, over the green fill and the dark track alike.
    s.outlineWidth = 4;
    s.outlineColor = NightDeep;
    return s;
}();
const TextStyle CardName = [] {
    TextStyle s = Text(TextClue, White);
    s.wrap = false;
    s.autoSize = true;
    return s;
}();
// Already at TextMin, so it is not set to shrink: the tag has to fit its text at 24.
const TextStyle GridLabel = [] {
    TextStyle s = Text(TextMin, White);
    s.wrap = false;
    return s;
}();

const ui::ButtonStyle GoldButton = Button(Gold, GoldTop, GoldLip, Ink);
const ui::ButtonStyle GreenButton = Button(Green, GreenTop, GreenLip, White);
const ui::ButtonStyle BlueButton = Button(Blue, BlueTop, BlueLip, White, 60);
const ui::ButtonStyle RedButton = Button(Red, RedTop, RedLip, White);
const ui::ButtonStyle IconButton = Button(Steel, SteelTop, SteelLip, White, 24);
const ui::ButtonStyle RoundButton = [] {
    ui::ButtonStyle b = Button(Steel, SteelTop, SteelLip, White);
    b.face.circle = true;
    b.face.lipHeight = 6;
    b.face.stroke = White;
    b.face.strokeWidth = 5;
    // The disabled face is a separate shape and needs its own circle flag, or the button would
    // turn into a rounded square when disabled.
    b.disabledFace.circle = true;
    return b;
}();
const ui::ButtonStyle Pill = [] {
    ui::ButtonStyle b;
    b.face = Flat(NightDeep, 999);  // opaque: pills sit on busy backgrounds
    // Both faces are equal, so a disabled pill looks the same as an active one.
    b.disabledFace = b.face;
    b.text = Number;
    b.pressScale = 0.96f;
    return b;
}();
const ui::ButtonStyle Tab = [] {
    ui::ButtonStyle b;
    // Alpha 0 leaves the bar behind an unselected tab visible; the tab shows only its text.
    b.face = Flat(NightDeep.WithAlpha(0), 0);
    b.disabledFace = b.face;
    b.text = Text(TextSmall, White);
    b.text.wrap = false;
    b.pressScale = 0.96f;
    return b;
}();
const ui::ButtonStyle TabSelected = [] {
    // Takes text and press scale from Tab, so selecting a tab changes its plate and not its label.
    ui::ButtonStyle b = Tab;
    b.face = Flat(Steel, 24);
    b.face.gradientTop = SteelTop;
    return b;
}();
const ui::ButtonStyle TapArea = [] {
    ui::ButtonStyle b;
    b.face = b.disabledFace = Flat(Clear);
    b.pressScale = 1;
    return b;
}();

const ui::ShapeStyle Panel = [] {
    ui::ShapeStyle s = Flat(Cream, PanelRadius);
    s.lip = CreamShade;
    s.lipHeight = 14;
    return s;
}();
const ui::ShapeStyle Ribbon = Chunky(Red, RedTop, RedLip, 22);
const ui::ShapeStyle RibbonGood = Chunky(Green, GreenTop, GreenLip, 22);
const ui::ShapeStyle RibbonNeutral = Chunky(Steel, SteelTop, SteelLip, 22);
const ui::ShapeStyle CardFrame = [] {
    ui::ShapeStyle s = Flat(CardBorder, CardRadius);
    // Black at 0.35 alpha darkens whatever lies under the card, so the lip acts as a shadow on any
    // background.
    s.lip = Rgb(0x000000, 0.35f);
    s.lipHeight = 5;
    return s;
}();
const ui::ShapeStyle CardFrameLiar = [] {
    // Built from CardFrame so that both borders keep the same radius and lip; the ring is the only
    // difference.
    ui::ShapeStyle s = CardFrame;
    s.stroke = CardLiar;
    s.strokeWidth = 6;
    return s;
}();
const ui::ShapeStyle TabBar = Flat(NightDeep, 0);
const ui::ShapeStyle ProgressBar = Flat(ProgressTrack, 999);
const ui::ShapeStyle BadgeDot = [] {
    // The radius is 0 because the circle flag sets the shape.
    ui::ShapeStyle s = Flat(Badge, 0);
    s.circle = true;
    return s;
}();

}  // namespace theme
