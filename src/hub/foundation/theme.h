#pragma once
// The look of the whole game in one place: colours, type sizes and widget
// styles. Views take their values from here, never their own literals, so the
// game can be restyled by editing this file. Sizes are canvas pixels of the
// 1080 x 1920 interface.
//
// The styles are plain values built before main(); read them from
// constructors and functions, not from other static initialisers.
#include <cstdint>

#include "engine/math.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace theme {

using engine::Color;

/// A colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

// ---- colours -------------------------------------------------------------
constexpr Color NightTop = Rgb(0x27406f);     ///< background, top
constexpr Color NightBottom = Rgb(0x16233f);  ///< background, bottom
constexpr Color NightDeep = Rgb(0x0f1830);    ///< tab bar, pills
constexpr Color Cream = Rgb(0xfff6e3);        ///< panels
constexpr Color CreamShade = Rgb(0xf1dfbd);   ///< panel edges and lips
constexpr Color Ink = Rgb(0x2a2138);          ///< text on light panels
constexpr Color InkSoft = Rgb(0x5f566b);      ///< secondary text on light panels
constexpr Color White = Rgb(0xffffff);
constexpr Color Shade = Rgb(0x080d1c, 0.7f);      ///< behind dialogs
constexpr Color BoardDim = Rgb(0x080d1c, 0.45f);  ///< over a board not yet in play
constexpr Color Clear = Rgb(0xffffff, 0);         ///< a touch area with nothing drawn
constexpr Color Faded = Rgb(0xffffff, 0.45f);     ///< tints a picture of something not yet reached

constexpr Color Gold = Rgb(0xffc93c);  ///< the main action
constexpr Color GoldTop = Rgb(0xffd95e);
constexpr Color GoldLip = Rgb(0xe0901c);
// Green and blue faces carry white text: deep enough for it to read at 3:1.
constexpr Color Green = Rgb(0x2e9a44);  ///< free
constexpr Color GreenTop = Rgb(0x3aad52);
constexpr Color GreenLip = Rgb(0x1f6e31);
constexpr Color Blue = Rgb(0x2f84d6);  ///< innocent
constexpr Color BlueTop = Rgb(0x4596e0);
constexpr Color BlueLip = Rgb(0x1f5ea8);
constexpr Color Red = Rgb(0xdc3d33);  ///< criminal
constexpr Color RedTop = Rgb(0xee5a47);
constexpr Color RedLip = Rgb(0xa52622);
constexpr Color Steel = Rgb(0x4a6bb5);  ///< icon buttons
constexpr Color SteelTop = Rgb(0x6286d0);
constexpr Color SteelLip = Rgb(0x2c4683);
constexpr Color Disabled = Rgb(0xa4a7b0);
constexpr Color DisabledLip = Rgb(0x74777f);

// Cards of the board.
constexpr Color CardBorder = Rgb(0x2a2138);
constexpr Color CardPortrait = Rgb(0xf6c6d3);     ///< behind a closed card's portrait
constexpr Color CardPortraitAlt = Rgb(0xbcd8f5);  ///< a second portrait backdrop
constexpr Color CardClue = Rgb(0xfff3d4);         ///< clue panel of an opened card
constexpr Color CardNamePlate = Rgb(0x2d2c3a);
constexpr Color CardGridLabel = Rgb(0x2a2138);
constexpr Color CardCriminal = Rgb(0xc8322c);  ///< an opened criminal's panel
constexpr Color CardInnocentMark = Rgb(0x33a852);
constexpr Color CardLiar = Rgb(0x8a4fd0);           ///< a liar's outline: a second cue besides colour
constexpr Color CardLiarText = Rgb(0x5e2a8c);       ///< a liar's name and clue
constexpr Color CardLiarGridLabel = Rgb(0xe2c6ff);  ///< a liar's grid label, on the dark tag
constexpr Color CardLiarOutline = Rgb(0xa45ee5);
constexpr Color CardJobPattern{0, 0, 0, 0.18f};  ///< the shade behind a person with a job
constexpr Color CardLiarJobPattern = CardLiarOutline.WithAlpha(0.18f);
// A resolved clue steps back but stays legible (4.5:1 on its panel); its tick
// says it is resolved, not its colour alone.
constexpr Color ClueResolved = InkSoft;
constexpr Color ClueResolvedLiar = Rgb(0x7d5a9e);
constexpr Color ClueResolvedOnCriminal = Rgb(0xfdecea);
constexpr Color JailBars = Rgb(0x3a3f4c);            ///< bars over a criminal's portrait
constexpr Color CardEmpty = Rgb(0x3a4a6e);           ///< an empty slot of the board
constexpr Color CriminalMark = Rgb(0xff0000, 0.5f);  ///< the developers' mark over a criminal card

constexpr Color ProgressTrack = Rgb(0x0f1830);
constexpr Color ProgressFill = Rgb(0x3fba55);
constexpr Color Badge = Rgb(0xd6342d);         ///< a count over an icon (white reads on it at 4.5:1)
constexpr Color ChestClaimed = Rgb(0xbfbfbf);  ///< the grey tint of a chest already opened

// The town: lots of bare ground, greyed while locked, and the stone plates
// that buildings stand on, finer as their model's rating rises.
constexpr Color TownLot = Rgb(0xc99a5b);
constexpr Color TownLotLip = Rgb(0x8e6434);
constexpr Color TownLotLocked = Rgb(0x9c9ea6);
constexpr Color TownLotLockedLip = Rgb(0x6b6d75);
constexpr Color TownPlate = Rgb(0xd9d2c3);  ///< a plain model
constexpr Color TownPlateLip = Rgb(0x9d9482);
constexpr Color TownPlateFine = Rgb(0xf3e9d2);  ///< a finer model
constexpr Color TownPlateFineLip = Rgb(0xb99d6a);
constexpr Color TownShadow = Rgb(0x1c2a12, 0.22f);  ///< under buildings and props
constexpr Color SunFill = Rgb(0xfdf3a6);
constexpr Color SunGlow = Rgb(0xfffbd6, 0.6f);

// The New-Year event's dress: lantern red with gold trim over a plum night.
constexpr Color NewYearRed = Rgb(0xc8202b);
constexpr Color NewYearRedTop = Rgb(0xe23a3a);
constexpr Color NewYearRedLip = Rgb(0x7e1016);
constexpr Color NewYearGold = Rgb(0xffcf4a);
constexpr Color NewYearGoldLip = Rgb(0xb8741a);
constexpr Color NewYearNight = Rgb(0x3b0a18);    ///< plates and tracks on the event's screens
constexpr Color NewYearNodeDim = Rgb(0x8a6d6d);  ///< a milestone not reached yet

// ---- type sizes ------------------------------------------------------------
constexpr float TextMin = 24;  ///< nothing is smaller
constexpr float TextSmall = 28;
constexpr float TextClue = 30;  ///< clues on cards
constexpr float TextBody = 40;
constexpr float TextButton = 46;
constexpr float TextTitle = 56;    ///< dialog ribbons
constexpr float TextHeading = 68;  ///< "Level 27" over the board
constexpr float TouchMin = 88;     ///< the smallest touch target

// ---- geometry ----------------------------------------------------------------
constexpr float ButtonRadius = 30;
constexpr float ButtonLip = 10;
constexpr float PanelRadius = 36;
constexpr float CardRadius = 14;
constexpr float CardBorderWidth = 5;

// ---- text styles ---------------------------------------------------------------
extern const engine::TextStyle Body;       ///< ink, centred, wraps
extern const engine::TextStyle Caption;    ///< small ink
extern const engine::TextStyle Clue;       ///< card clues: ink, wraps, shrinks to fit
extern const engine::TextStyle Number;     ///< white figures in pills and counters
extern const engine::TextStyle Heading;    ///< white, over the night background
extern const engine::TextStyle Title;      ///< white with a dark outline, on ribbons
extern const engine::TextStyle OnDark;     ///< white body text
extern const engine::TextStyle CardName;   ///< white on the name plate
extern const engine::TextStyle GridLabel;  ///< white, the corner tag of a card
extern const engine::TextStyle BarNumber;  ///< white figures with a dark rim, over a bar's fill and track alike

/// The colour of the count reached in a "12/20" over a light bar, as a rich
/// text writes it in a colour tag.
constexpr const char* CountReachedTag = "#327811";

/// `style` at another type size, everything else kept.
engine::TextStyle Sized(engine::TextStyle style, float size);
/// `style` shrinking to fit its box, never below `TextMin`; on one line
/// unless `wrap`.
engine::TextStyle Fitting(engine::TextStyle style, bool wrap = false);

// ---- widget styles ---------------------------------------------------------------
extern const ui::ButtonStyle GoldButton;   ///< the main action
extern const ui::ButtonStyle GreenButton;  ///< free
extern const ui::ButtonStyle BlueButton;   ///< innocent
extern const ui::ButtonStyle RedButton;    ///< criminal
extern const ui::ButtonStyle IconButton;   ///< rounded square with a glyph (settings)
extern const ui::ButtonStyle RoundButton;  ///< round steel button (close, small actions)
extern const ui::ButtonStyle Pill;         ///< dark rounded counter (coins, hearts)
extern const ui::ButtonStyle Tab;          ///< a bottom-bar tab, unselected
extern const ui::ButtonStyle TabSelected;
extern const ui::ButtonStyle TapArea;  ///< a touch area that draws nothing and does not shrink when pressed

extern const ui::ShapeStyle Panel;          ///< cream dialog body
extern const ui::ShapeStyle Ribbon;         ///< red title band of a dialog: a loss, a warning
extern const ui::ShapeStyle RibbonGood;     ///< green band: a win, a reward, a success
extern const ui::ShapeStyle RibbonNeutral;  ///< steel band: settings, choices, notes
extern const ui::ShapeStyle CardFrame;      ///< a card's dark rounded border
extern const ui::ShapeStyle CardFrameLiar;  ///< the same border with a purple ring
extern const ui::ShapeStyle TabBar;         ///< the bottom bar
extern const ui::ShapeStyle ProgressBar;    ///< track of a progress bar
extern const ui::ShapeStyle BadgeDot;       ///< red count badge

/// A plain fill with corners of `radius` (0: square; a large radius gives a
/// pill), for the plates and boxes a view draws itself.
ui::ShapeStyle Flat(Color fill, float radius = 0);
/// `base` repainted: a face of `fill` lightening to `top`, a `lip` under it
/// and a ring of `ring` (the chests of a progress bar, the event's buttons).
ui::ButtonStyle Ringed(ui::ButtonStyle base, Color fill, Color top, Color lip, Color ring);
/// A round gold glow of `alpha` behind a reward that appears.
ui::ShapeStyle Glow(float alpha);

}  // namespace theme
