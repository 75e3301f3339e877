// The widget gallery: a board screen and the "Out of chances" dialog built
// from the theme and the kit, drawn offscreen at 1080 x 1920 and written to
// kit_gallery_*.png in the build folder, to be held beside the look standard.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text.h"
#include "engine/ui/widgets.h"
#include "engine/ui_test_draw.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/view_fixture.h"

using namespace engine;

namespace {

// The label serves twice, as the name of the card's node and as the text of its grid tag.
struct CardSpec {
    const char* label;
    const char* portrait;
    const char* name;
    const char* clue;  // empty: a closed card
    bool criminal = false;
};

// A card as the board shows it: closed (portrait and name plate) or opened (clue).
void AddCard(Node& parent, const CardSpec& c, Vec2 pos, Vec2 size, int index) {
    auto& frame = parent.Add<ui::Image>(c.label, theme::CardFrame, At(pos, size));
    // A card counts as open exactly when its clue has text, so the criminal flag changes nothing
    // on a card without a clue.
    const bool open = c.clue[0] != 0;
    ui::ShapeStyle inner;
    // A smaller radius than the frame's keeps the inner corners running along inside the border.
    inner.radius = theme::CardRadius - 4;
    // Closed cards use the second portrait colour at every third index (1, 4, 7 and so on). With
    // four cards to a row, the accent moves over by one column from row to row instead of forming
    // a stripe.
    inner.fill = open ? (c.criminal ? theme::CardCriminal : theme::CardClue)
                      : (index % 3 == 1 ? theme::CardPortraitAlt : theme::CardPortrait);
    auto& face = frame.Add<ui::Image>(
        "Inner", inner,
        Fill(theme::CardBorderWidth, theme::CardBorderWidth, theme::CardBorderWidth, theme::CardBorderWidth + 5));
    if (!open) {
        face.Add<ui::Image>("Portrait", Sprite::Named(std::string("emoji:") + c.portrait), Fill(16, 14, 16, 50));
        ui::ShapeStyle plate;
        plate.fill = theme::CardNamePlate;
        plate.radius = 6;
        auto& p = face.Add<ui::Image>("NamePlate", plate, BottomStrip(0, 52));
        p.Add<ui::Label>("Name", theme::CardName, Fill(6, 2, 6, 2), c.name);
    } else {
        face.Add<ui::Image>("Portrait", Sprite::Named(std::string("emoji:") + c.portrait), TopLeft({42, 4}, {76, 76}));
        // The style is copied before it is changed, so the shared theme style stays as it is for
        // other cards.
        TextStyle name = theme::CardName;
        name.color = c.criminal ? theme::White : theme::Ink;
        name.size = theme::TextSmall;
        name.align = HAlign::Left;
        face.Add<ui::Label>("Name", name, TopLeft({124, 20}, {90, 40}), c.name);
        TextStyle clue = theme::Clue;
        if (c.criminal) clue.color = theme::White;
        face.Add<ui::Label>("Clue", clue, Fill(8, 82, 8, 8), c.clue);
    }
    ui::ShapeStyle tag;
    tag.fill = theme::CardGridLabel;
    tag.radius = 6;
    // Added to the frame after the face, so the tag is drawn over the card's corner and isn't
    // bound by the inner area.
    auto& t = frame.Add<ui::Image>("Tag", tag, TopLeft({0, 0}, {50, 34}));
    t.Add<ui::Label>("Grid", theme::GridLabel, Fill(), c.label);
}

// Siblings are drawn in the order they are added, so the background and skyline come first and the
// controls land on top.
void BuildBoard(Node& root) {
    root.Add<ui::Gradient>("Background", theme::NightTop, theme::NightBottom);
    auto& skyline = root.Add<ui::Image>("Skyline", Sprite::Named("skyline"), BottomStrip(0, 360));
    // The picture is stretched to fill the strip across the screen instead of keeping its
    // proportions.
    skyline.SetPreserveAspect(false);
    auto& coins =
        root.Add<game::PillCounter>("Coins", TopLeft({30, 30}, {250, 88}), Sprite::Named("emoji:\U0001FA99"), "1,240");
    (void)coins;
    root.Add<ui::Label>("Level", theme::Heading, Top(30, {460, 96}), "Level 27");
    root.Add<game::IconButton>("Settings", TopRight({30, 24}, {100, 100}), Sprite::Named("emoji:\u2699\uFE0F"));
    auto& hearts = root.Add<game::PillCounter>("Lives", TopLeft({30, 150}, {250, 88}),
                                               Sprite::Named("emoji:\u2764\uFE0F"), "\u2764\uFE0F\U0001F5A4");
    // Replaces the text given to the constructor with rich text that carries its own colour tag.
    hearts.GetLabel().SetText("<color=#ffffffff>2 / 3</color>");
    auto& progress = root.Add<game::ProgressPill>("Progress", Top(160, {420, 68}));
    // The float suffix matters: 4 / 19 in integers is 0 and the bar would be empty, whereas this
    // gives about 0.21.
    progress.SetProgress(4 / 19.f);
    progress.SetText("4 / 19");
    root.Add<game::PillCounter>("Criminals", TopRight({30, 150}, {250, 88}), Sprite::Named("emoji:\U0001F608"),
                                "5 left");

    // Listed row by row, four to a row, because the loop below derives the column and row from the
    // index. The loop runs to a fixed 20, so the list and that bound must change together.
    const CardSpec cards[] = {
        {"A1", "\U0001F469\u200D\U0001F373", "Ada", "Exactly 1 criminal is in <u>row 2</u>"},
        {"B1", "\U0001F468\U0001F3FE\u200D\U0001F692", "Ben", ""},
        {"C1", "\U0001F46E\U0001F3FC\u200D\u2640\uFE0F", "Cleo", "<u>Ada</u> is innocent"},
        {"D1", "\U0001F9D4\U0001F3FD", "Dev", ""},
        {"A2", "\U0001F469\U0001F3FD\u200D\u2695\uFE0F", "Eva", ""},
        {"B2", "\U0001F477", "Finn", "<u>Jo</u> has 2 criminal neighbours", true},
        {"C2", "\U0001F469\U0001F3FF\u200D\U0001F52C", "Gia", "Both people below <u>Ken</u> are innocent"},
        {"D2", "\U0001F474\U0001F3FB", "Hugo", ""},
        {"A3", "\U0001F469\U0001F3FB\u200D\U0001F9B0", "Iris", ""},
        {"B3", "\U0001F469\U0001F3FE\u200D\U0001F3A8", "Jo", ""},
        {"C3", "\U0001F468\U0001F3FC\u200D\u2696\uFE0F", "Ken", ""},
        {"D3", "\U0001F469\U0001F3FD\u200D\u2708\uFE0F", "Lia", ""},
        {"A4", "\U0001F468\U0001F3FF\u200D\U0001F527", "Max", ""},
        {"B4", "\U0001F471\U0001F3FC\u200D\u2640\uFE0F", "Nora", "More criminals in <u>column A</u> than in <u>D</u>"},
        {"C4", "\U0001F468\U0001F3FD\u200D\U0001F3A4", "Omar", ""},
        {"D4", "\U0001F475\U0001F3FE", "Pia", ""},
        {"A5", "\U0001F575\uFE0F", "Ray", ""},
        {"B5", "\U0001F469\U0001F3FC\u200D\U0001F680", "Sue", ""},
        {"C5", "\U0001F468\U0001F3FE\u200D\U0001F393", "Tom", ""},
        {"D5", "\U0001F469\U0001F3FB\u200D\U0001F3ED", "Una", ""},
    };
    const Vec2 size{238, 258}, gap{14, 16};
    // Centre of the first column, measured from the left edge: the cards take 4 * 238 = 952 and
    // the gaps 3 * 14 = 42, leaving 86 of 1080. Half of that is the margin, 43, plus half a card,
    // 119, which makes 162.
    const float left = (1080 - 4 * size.x - 3 * gap.x) / 2 + size.x / 2;
    for (int i = 0; i < 20; ++i) {
        int col = i % 4, row = i / 4;
        // Positions count from the middle of the screen, hence the 540 taken off: the columns run
        // from -378 to 378, evenly on both sides. Y grows upwards, so each row lies 258 + 16 = 274
        // lower, from 545 down to -551.
        AddCard(root, cards[i], {left + col * (size.x + gap.x) - 540, 545 - row * (size.y + gap.y)}, size, i);
    }

    auto& hint =
        root.Add<game::IconButton>("Hint", BottomLeft({30, 40}, {150, 150}), Sprite::Named("emoji:\U0001F4A1"));
    hint.SetBadge(3);
    // The anchor helper centres the button at the bottom; setting the position afterwards moves it
    // left to leave room for the label beside it.
    root.Add<ui::Button>("Innocent", theme::BlueButton, Bottom(50, {300, 126}), "\U0001F607 Innocent")
        .SetPosition({-120, 50});
    TextStyle criminal = theme::OnDark;
    criminal.color = theme::White.WithAlpha(0.75f);
    root.Add<ui::Label>("Criminal", criminal, Bottom(60, {280, 100}), "\U0001F608 Criminal").SetPosition({190, 60});
    root.Add<game::IconButton>("Freeze", BottomRight({30, 40}, {150, 150}), Sprite::Named("emoji:\u2744\uFE0F"));
}

void BuildDialog(Node& root) {
    // Added before the dialog so that it darkens the board but not the dialog itself.
    auto& shade = root.Add<ui::Image>("Shade", ui::ShapeStyle{theme::Shade}, Fill());
    (void)shade;
    auto& dialog = root.Add<game::DialogFrame>("OutOfChances", Center({0, 60}, {820, 1000}), "Out of chances");
    // Children go into the content node and are placed by their distance from its top. Each starts
    // below the end of the one before: the heart ends at 270 and the text begins at 290, which
    // ends at 430 before the first button at 470.
    Node& content = dialog.Content();
    content.Add<ui::Image>("Heart", Sprite::Named("emoji:\U0001F494"), Top(10, {260, 260}));
    content.Add<ui::Label>("Text", theme::Body, Top(290, {700, 140}),
                           "Only 5 criminals are left.\nKeep the case open?");
    content.Add<ui::Button>("Buy", theme::GoldButton, Top(470, {620, 140}), "+3 \u2764\uFE0F   \U0001FA99 90");
    content.Add<ui::Button>("Free", theme::GreenButton, Top(650, {620, 140}), "+1 \u2764\uFE0F   \U0001F3AC Free");
}

void BuildHome(Node& root) {
    root.Add<ui::Gradient>("Sky", theme::Rgb(0x59b8f0), theme::Rgb(0xbfe6fb));
    root.Add<game::PillCounter>("Energy", TopLeft({30, 30}, {280, 88}), Sprite::Named("emoji:\u26A1"), "5 Full");
    root.Add<ui::Button>("Play", theme::GoldButton, Bottom(380, {620, 170}), "Level 27");
    auto& bar = root.Add<game::TabBar>("Tabs", BottomStrip(0, 190));
    // Moved to the front of the child list so that it is drawn behind the tabs, whatever else the
    // bar already holds.
    bar.Add<ui::Image>("Bar", theme::TabBar, Fill()).SetAsFirstSibling();
    for (const char* icon : {"\U0001F6D2", "\U0001F4C5", "\U0001F3E0", "\U0001F4D6", "\U0001F3C6"})
        bar.AddTab(Sprite::Named(std::string("emoji:") + icon), "Home");
    // Tabs are counted from 0, so this picks the house in the middle of the five.
    bar.Select(2);
}

class Gallery : public viewtest::ScreenTest {
protected:
    // Every label fits its box at a readable size.
    void ExpectReadable() { viewtest::ExpectReadable(root); }
    // Draws the screen at `scale` (0.5 is the default 540 x 960 window).
    Color Render(const std::string& file, float scale = 1) {
        // The image size, the drawing matrix and the probe are all multiplied by the same scale.
        // At 0.5 the picture is 540 x 960 and the probe still hits the same spot of the layout.
        auto renderer = MakeOffscreenRenderer({1080 * scale, 1920 * scale});
        DrawList list;
        testing_draw::DrawTree(root, list, Matrix::Scale({scale, scale}));
        renderer->Render(list, Color::Black());
        // A picture that can't be written fails the test, since the files are part of what it
        // produces.
        EXPECT_TRUE(renderer->SaveScreenshot(file.c_str()));
        Color c;
        renderer->ReadPixel(probe * scale, c);
        return c;
    }
    // The point whose colour Render returns, in unscaled 1080 x 1920 units with y counted from the
    // bottom. It must be set before Render is called.
    Vec2 probe;
};

}  // namespace

TEST_F(Gallery, BoardScreen) {
    BuildBoard(root);
    ExpectReadable();
    // Only 20 units below the top edge, above the controls, which start at least 24 down, so the
    // background alone is sampled.
    probe = {540, 1900};
    Color top = Render("kit_gallery_board.png");
    // The gradient has already moved a little away from its top colour here, so the match is
    // approximate.
    EXPECT_NEAR(top.b, theme::NightTop.b, 0.03f) << "night blue behind the top bar";
}

TEST_F(Gallery, OutOfChancesDialog) {
    BuildBoard(root);
    // Built on the same root after the board, so the dialog covers it and the readability check
    // takes in both.
    BuildDialog(root);
    ExpectReadable();
    auto* buy = dynamic_cast<ui::Button*>(root.Find("Buy"));
    // Stops the test if the node is missing or isn't a button, as the next line uses the pointer.
    ASSERT_TRUE(buy);
    // Aims at the plain face beside the text: the button is 620 wide, so 200 left of its centre is
    // still well inside the edge at 310.
    probe = buy->GetWorldRect().Center() + Vec2{-200, 20};
    for (float scale : {1.f, 0.5f}) {
        Color gold = Render(scale == 1 ? "kit_gallery_dialog.png" : "kit_gallery_dialog_540.png", scale);
        // Loose bounds that mean gold, with high red, fairly high green and low blue, so shading
        // on the button doesn't break the test.
        EXPECT_GT(gold.r, 0.9f);
        EXPECT_GT(gold.g, 0.7f);
        EXPECT_LT(gold.b, 0.45f);
    }
}

TEST_F(Gallery, HomeScreenPieces) {
    BuildHome(root);
    ExpectReadable();
    // The returned colour isn't compared here, so the point only has to lie within the picture.
    probe = {540, 100};
    Render("kit_gallery_home.png");
}
