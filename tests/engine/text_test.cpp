/*
 * Checks text layout, measuring, tag parsing and drawing through what callers can observe: the
 * runs of a layout, the commands in a draw list and the number of live textures. Most tests lay a
 * string out in a box, then compare run positions, widths and flags, and some pass the layout on
 * to a draw list. Fonts, textures, the clock and the log hook are state shared by the whole
 * process, so a test that shuts text down or installs a hook has to restore it before it ends.
 * Expected widths come from measuring with the same fonts, not from fixed numbers.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/texture_store.h"
#include "engine/time.h"

using namespace engine;

namespace {

class Text : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running without fonts. It runs before each
    // test of the fixture, so Init must also succeed when text is already set up.
    void SetUp() override { ASSERT_TRUE(text::Init(CASEBOOK_TEST_CONTENT)); }

    static TextStyle Style(float size = 30) {
        TextStyle s;
        s.size = size;
        return s;
    }
    // The visible text of a layout, line by line.
    static std::vector<std::string> Lines(const TextLayout& l) {
        std::vector<std::string> lines;
        float y = -1;
        for (const auto& r : l.runs) {
            // Runs belong to one line when their y is exactly equal, so a layout must give all
            // runs of a line the same float. A blank line has no run and therefore leaves no
            // entry. The comma puts both actions under the if.
            if (lines.empty() || r.pos.y != y) lines.emplace_back(), y = r.pos.y;
            lines.back() += r.sprite.empty() ? r.text : "[" + r.sprite + "]";
        }
        return lines;
    }
};

}  // namespace

TEST_F(Text, WrapsAtSpacesWithinTheBoxAndBreaksOnlyWordsThatCannotFit) {
    const Vec2 box{170, 400};
    TextLayout l = text::Layout("Exactly 1 criminal is in row 2", Style(), box);
    auto lines = Lines(l);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(l.lines, static_cast<int>(lines.size()));
    std::string joined;
    // The space at a wrap belongs to neither line, so one space is put back between lines. A space
    // left at a line's end would show up doubled here.
    for (auto& s : lines) joined += (joined.empty() ? "" : " ") + s;
    EXPECT_EQ(joined, "Exactly 1 criminal is in row 2") << "no word is split and no space is lost";
    for (const auto& r : l.runs) EXPECT_LE(r.pos.x + r.width, box.x + 0.5f);
    EXPECT_FALSE(l.clipped);

    TextLayout longWord = text::Layout("Supercalifragilistic", Style(), {100, 400});
    EXPECT_GE(longWord.lines, 3);
    for (const auto& r : longWord.runs) EXPECT_LE(r.pos.x + r.width, 100.5f);

    TextLayout breaks = text::Layout("one\ntwo\n\nfour", Style(), {1000, 400});
    // The empty line between the two newlines counts in the layout's total but has no run, which
    // is why four lines yield three strings.
    EXPECT_EQ(breaks.lines, 4);
    EXPECT_EQ(Lines(breaks), (std::vector<std::string>{"one", "two", "four"}));

    TextStyle noWrap = Style();
    noWrap.wrap = false;
    TextLayout single = text::Layout("Exactly 1 criminal is in row 2", noWrap, box);
    EXPECT_EQ(single.lines, 1);
    // With wrapping off, the text stays on one line and its excess width is reported as clipped.
    EXPECT_TRUE(single.clipped);
}

TEST_F(Text, NoBreakSpacesKeepWordsTogetherUnlessTheyCannotFitALine) {
    const TextStyle style = Style();
    // Two units of slack let the first four words fit whatever the rounding, yet leave no room for
    // a space and the digit.
    const float width = text::MeasureWidth("No criminals in row", style) + 2;
    EXPECT_EQ(Lines(text::Layout("No criminals in row 1", style, {width, 400})),
              (std::vector<std::string>{"No criminals in row", "1"}));
    // The number goes with its row; across a tag too, and it draws as a space.
    EXPECT_EQ(Lines(text::Layout("No criminals in row\u00a01", style, {width, 400})),
              (std::vector<std::string>{"No criminals in", "row 1"}));
    // Two no-break spaces chain three words across the underline tags, so all three move down
    // together.
    EXPECT_EQ(Lines(text::Layout("No criminals in\u00a0<u>row</u>\u00a01", style, {width, 400})),
              (std::vector<std::string>{"No criminals", "in row 1"}));
    // Joined words wider than the box part at their earliest no-break spaces, never inside a word.
    const float narrow = text::MeasureWidth("the row 1", style) + 2;
    // All four words are too wide, but the last three fit. Parting at the first no-break space is
    // enough, and the later ones still hold.
    EXPECT_EQ(Lines(text::Layout("in\u00a0the\u00a0row\u00a01", style, {narrow, 400})),
              (std::vector<std::string>{"in", "the row 1"}));
    // The part split off the front may still share a line with the word before it.
    EXPECT_EQ(Lines(text::Layout("Go in\u00a0the\u00a0row\u00a01", style, {narrow, 400})),
              (std::vector<std::string>{"Go in", "the row 1"}));
    EXPECT_EQ(text::MeasureWidth("row\u00a01", style), text::MeasureWidth("row 1", style));
}

TEST_F(Text, TextInSmallLocalUnitsMeasuresAsItsLargerSelf) {
    // A label in world units: 0.36 units tall, drawn some hundred times larger.
    TextLayout small = text::Layout("Too late!", Style(0.36f), {10, 1});
    EXPECT_EQ(Lines(small), (std::vector<std::string>{"Too late!"})) << "the space is kept";
    // Size 0.36 times 100 is 36, so the scaled width is compared with the same label at 36, within
    // three percent.
    EXPECT_NEAR(small.size.x * 100, text::MeasureWidth("Too late!", Style(36)),
                text::MeasureWidth("Too late!", Style(36)) * 0.03f);
}

TEST_F(Text, AutoSizeShrinksToTheLargestSizeThatFitsButNotBelowTheMinimum) {
    TextStyle s = Style(60);
    s.autoSize = true;
    s.minSize = 24;
    const Vec2 box{220, 130};
    TextLayout fit = text::Layout("More criminals in column A than in D", s, box);
    EXPECT_LT(fit.fontSize, 60);
    EXPECT_GE(fit.fontSize, 24);
    EXPECT_FALSE(fit.clipped);
    EXPECT_LE(fit.size.y, box.y + 0.5f);
    // Shows that the chosen size is the largest to within one unit: if 40 was chosen, 41 with
    // auto-sizing off must overflow the same box.
    s.size = fit.fontSize + 1;
    s.autoSize = false;
    EXPECT_TRUE(text::Layout("More criminals in column A than in D", s, box).clipped) << "one size larger overflows";

    s.autoSize = true;
    s.size = 60;
    TextLayout tooLong = text::Layout("This text is far too long to fit into so small a box at any size", s, {120, 40});
    // The search stops exactly at the minimum, and the overflow is then reported instead of
    // shrinking further.
    EXPECT_EQ(tooLong.fontSize, 24);
    EXPECT_TRUE(tooLong.clipped);

    TextLayout roomy = text::Layout("Ben", s, {400, 200});
    EXPECT_EQ(roomy.fontSize, 60) << "text that fits keeps its size";
}

TEST_F(Text, AlignsLinesAndBlocks) {
    const Vec2 box{400, 200};
    struct Case {
        HAlign h;
        VAlign v;
    } cases[] = {{HAlign::Left, VAlign::Top}, {HAlign::Center, VAlign::Middle}, {HAlign::Right, VAlign::Bottom}};
    for (auto c : cases) {
        TextStyle s = Style();
        s.align = c.h;
        s.valign = c.v;
        TextLayout l = text::Layout("Ada", s, box);
        ASSERT_EQ(l.runs.size(), 1u);
        const auto& r = l.runs[0];
        // With a run 60 wide in the 400 box, the centre case starts at 170 and the right case at
        // 340.
        float expectX = c.h == HAlign::Left ? 0 : c.h == HAlign::Center ? (box.x - r.width) / 2 : box.x - r.width;
        // The layout's size is the height of the text block, not of the box: a block 40 high in
        // 200 starts at 80 in the middle and at 160 at the bottom.
        float expectY = c.v == VAlign::Top ? 0 : c.v == VAlign::Middle ? (box.y - l.size.y) / 2 : box.y - l.size.y;
        EXPECT_NEAR(r.pos.x, expectX, 0.01f);
        EXPECT_NEAR(r.pos.y, expectY, 0.01f);
    }
}

TEST_F(Text, TagsStyleRunsAndLiteralModeShowsThemAsText) {
    TextLayout l = text::Layout(
        "<b>Jo</b> has <u>2 criminal</u> <color=#ff0000>neighbours</color> <s>x</s> "
        "<color=blue>y</color> <sprite name=\"coin\">",
        Style(), {2000, 200});
    // Returns the first run that contains the text or has that sprite name, so a search word must
    // not occur in an earlier run. The pointer goes into the layout and is good only while that
    // lives.
    auto find = [&](std::string_view text) -> const TextLayout::Run* {
        for (const auto& r : l.runs)
            if (r.text.find(text) != std::string::npos || r.sprite == text) return &r;
        return nullptr;
    };
    // Stops the test here if one of these is missing, since the checks below dereference the
    // result.
    ASSERT_TRUE(find("Jo") && find("2 criminal") && find("neighbours") && find("x") && find("y") && find("coin"));
    EXPECT_TRUE(find("Jo")->bold);
    EXPECT_FALSE(find(" has")->bold);
    EXPECT_TRUE(find("2 criminal")->underline) << "the underline spans the space inside the tag";
    EXPECT_TRUE(find("neighbours")->hasColor);
    EXPECT_EQ(find("neighbours")->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(find("y")->color, (Color{0, 0, 1, 1}));
    EXPECT_TRUE(find("x")->strike);
    EXPECT_GT(find("coin")->width, 0);

    TextStyle literal = Style();
    literal.literal = true;
    EXPECT_EQ(Lines(text::Layout("<b>Jo</b>", literal, {2000, 200})), (std::vector<std::string>{"<b>Jo</b>"}));
    // The input already holds an escaped bracket, so the round trip also shows that it does not
    // come back as a plain one.
    const std::string tricky = "a <b> & &lt; b";
    EXPECT_EQ(text::StripTags(text::Escape(tricky)), tricky);
    EXPECT_EQ(text::StripTags("<b>Ada</b> is <color=red>innocent</color><sprite name=x>"), "Ada is innocent");
}

TEST(TextUpper, UpperCasesAccentedLettersAndLeavesTheRest) {
    EXPECT_EQ(text::ToUpper("Desafío diario"), "DESAFÍO DIARIO");
    // The division sign lies among the accented small letters in Unicode, at U+00F7. Shifting that
    // whole range by 0x20 would turn it into a multiplication sign.
    EXPECT_EQ(text::ToUpper("año ü ÷ 3 ⭐ ok"), "AÑO Ü ÷ 3 ⭐ OK");
}

TEST_F(Text, BrokenTagsAndInvalidUtf8DrawHarmlessly) {
    // Unknown or malformed tags stay visible as text, while a known closing tag vanishes even with
    // nothing open. In "<<b>>" only the inner tag goes, leaving "<>". Each invalid byte becomes
    // one replacement character, and the two control characters together leave one space. The byte
    // literals are split before "ab" because those letters are hex digits and would be read as
    // part of the escape.
    struct Case {
        std::string in, shown;
    } cases[] = {
        {"<b", "<b"},
        {"a < b > c", "a < b > c"},
        {"<color=nonsense>x</color>", "<color=nonsense>x"},
        {"</b>closing first", "closing first"},
        {"<i>unknown</i>", "<i>unknown</i>"},
        {"<sprite>", "<sprite>"},
        {"<<b>>", "<>"},
        {"<color=#12>", "<color=#12>"},
        {"\xff\xfe"
         "ab\xc3",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "ab\xEF\xBF\xBD"},
        {"a\x01\tb", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(text::StripTags(c.in), c.shown);
        TextLayout l = text::Layout(c.in, Style(), {600, 100});
        std::string joined;
        for (auto& line : Lines(l)) joined += line;
        // Stripping and layout have to agree on what is a tag, so both are held to the same
        // expected string.
        EXPECT_EQ(joined, c.shown);
        DrawList list;
        text::Draw(list, l, Style(), {0, 0, 600, 100});
        EXPECT_FALSE(list.Commands().empty());
    }
}

TEST_F(Text, EmojiSequencesMeasureAsOneGlyph) {
    const float one = text::MeasureWidth("\U0001F600", Style());  // grinning face
    // Guards the comparisons below: if emoji measured zero, every sequence could match it and
    // prove nothing.
    ASSERT_GT(one, 10);
    const char* sequences[] = {
        "\U0001F46E\u200D\u2640\uFE0F",                // police officer, woman (joined)
        "\U0001F44D\U0001F3FD",                        // thumbs up, medium skin tone
        "\U0001F469\U0001F3FE\u200D\U0001F52C",        // woman scientist, skin tone and joiner
        "\U0001F468\u200D\U0001F469\u200D\U0001F467",  // family of three
        "\U0001F1EB\U0001F1F7",                        // a flag
        "\u2764\uFE0F",                                // red heart with its selector
    };
    for (const char* s : sequences) {
        SCOPED_TRACE(s);
        // A sequence broken into its parts would measure about twice as wide or more, far outside
        // the 15 percent.
        EXPECT_NEAR(text::MeasureWidth(s, Style()), one, one * 0.15f);
        TextLayout l = text::Layout(std::string("x") + s + "y", Style(), {1000, 100});
        // One run for each letter and one for the whole sequence; a split sequence or a stray
        // joiner would add runs.
        ASSERT_EQ(l.runs.size(), 3u);
        EXPECT_TRUE(l.runs[1].emoji);
        EXPECT_EQ(l.runs[1].text, s);
    }
    EXPECT_NEAR(text::MeasureWidth("\U0001F600\U0001F600", Style()), 2 * one, 1);
}

TEST_F(Text, CharactersTheMainFaceLacksComeFromTheFallbackFace) {
    TextLayout l = text::Layout("Zo\u00eb \u0416\u0430\u043d", Style(), {1000, 100});
    bool fallback = false, main = false;
    // The conditional picks which of the two flags is set.
    for (const auto& r : l.runs) (r.fallback ? fallback : main) = true;
    EXPECT_TRUE(main);
    EXPECT_TRUE(fallback);
    for (const auto& r : l.runs) EXPECT_GT(r.width, 0);
}

TEST_F(Text, DrawsAtScreenResolutionAndKeepsItsCacheBounded) {
    TextLayout l = text::Layout("Ada", Style(40), {300, 100});
    DrawList small, large;
    text::Draw(small, l, Style(40), {0, 0, 300, 100});
    large.SetTransform(Matrix::Scale({3, 3}));
    text::Draw(large, l, Style(40), {0, 0, 300, 100});
    ASSERT_EQ(small.Commands().size(), 1u);
    ASSERT_EQ(large.Commands().size(), 1u);
    EXPECT_NE(small.Commands()[0].texture, large.Commands()[0].texture) << "a larger zoom renders afresh";
    DrawList nudged;
    // Half a percent turns size 40 into 40.2, close enough to share the texture, whereas a scale
    // of 3 needs its own.
    nudged.SetTransform(Matrix::Scale({1.005f, 1.005f}));
    text::Draw(nudged, l, Style(40), {0, 0, 300, 100});
    EXPECT_EQ(nudged.Commands()[0].texture, small.Commands()[0].texture) << "a slight zoom reuses the render";
    // Both cover the same local rectangle.
    EXPECT_NEAR(large.Vertices()[2].pos.x, small.Vertices()[2].pos.x * 3, 2);

    // One line a frame: what a single frame draws is never let go.
    for (int i = 0; i < 1500; ++i) {
        // Starting a new frame lets the textures of earlier frames count as idle. Each line's text
        // is different, so none can reuse an earlier render.
        time::BeginFrame(1.f / 60);
        DrawList list;
        auto line = text::Layout("line " + std::to_string(i), Style(), {600, 100});
        text::Draw(list, line, Style(), {0, 0, 600, 100});
    }
    // Without eviction the 1500 different lines would far exceed this bound.
    EXPECT_LE(assets::TextureCount(), 520);
}

TEST(TextInit, MissingFontsFailWithOneClearLine) {
    // Starts from no fonts, so that the later readiness checks reflect the failed Init and not an
    // earlier success.
    text::Shutdown();
    auto dir = std::filesystem::temp_directory_path() / "casebook_fonts_test";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Init reads it.
    std::ofstream(dir / "fonts.json") << R"({"regular": ["nowhere.ttf"], "bold": []})";
    int errors = 0;
    std::string line;
    // The hook refers to local variables and must be removed before they go out of scope. The
    // message is copied into a string because the view need not outlive the call.
    log::SetHook([&](log::Level level, std::string_view message) {
        if (level == log::Level::Error) ++errors, line = message;
    });
    EXPECT_FALSE(text::Init(dir.string()));
    log::SetHook(nullptr);
    EXPECT_EQ(errors, 1);
    EXPECT_NE(line.find("regular"), std::string::npos);
    EXPECT_FALSE(text::IsReady());
    EXPECT_TRUE(text::Layout("Ada", TextStyle{}, {100, 100}).runs.empty());

    // A file that is not a font counts as missing too.
    std::ofstream(dir / "fonts.json")
        << R"({"regular": ["fonts.json"], "medium": ["fonts.json"], "bold": ["fonts.json"],
        "fallbackRegular": ["fonts.json"], "fallbackMedium": ["fonts.json"], "fallbackBold": ["fonts.json"],
        "emoji": ["fonts.json"]})";
    errors = 0;
    log::SetHook([&](log::Level level, std::string_view) { errors += level == log::Level::Error; });
    EXPECT_FALSE(text::Init(dir.string()));
    log::SetHook(nullptr);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(text::IsReady());
    std::filesystem::remove_all(dir);
    // Brings the fonts back for tests that run later in the same process.
    EXPECT_TRUE(text::Init(CASEBOOK_TEST_CONTENT));
}

// A change of screen closes the fonts and lets their files' pages go: text
// and emoji drawn after it come out as before.
TEST_F(Text, DrawsTheSameAfterItsFontsAreClosed) {
    const char* words = "Ada \U0001F46E\u200D\u2640\uFE0F saw Bo";
    // Sizes are read right after drawing because the first set of textures is released later. The
    // ids are handed out separately so their liveness can be checked.
    auto draw = [&](std::vector<TextureId>& ids) {
        DrawList list;
        text::Draw(list, text::Layout(words, Style(44), {800, 100}), Style(44), {0, 0, 800, 100});
        std::vector<Vec2> sizes;
        for (const DrawCommand& c : list.Commands())
            ids.push_back(c.texture), sizes.push_back(textures::Size(c.texture));
        return sizes;
    };
    std::vector<TextureId> first, second;
    time::BeginFrame(1.f / 60);
    const auto before = draw(first);
    // The emoji splits the sentence into three runs, each drawn with its own command.
    ASSERT_EQ(before.size(), 3u);
    // A second frame has to begin before the release, otherwise the textures would still count as
    // drawn in the current one.
    time::BeginFrame(1.f / 60);
    assets::ReleaseIdleTextures(0);
    for (TextureId id : first) EXPECT_FALSE(textures::IsLive(id)) << "not drawn in this frame";
    // Drawing has to reopen the fonts by itself; equal texture sizes show that text and emoji were
    // rendered at the same dimensions.
    EXPECT_EQ(draw(second), before);
    for (TextureId id : second) EXPECT_TRUE(textures::IsLive(id));
}

TEST_F(Text, ARunOfSeveralWordsIsPlacedAsWideAsItIsDrawn) {
    // A run is drawn as one picture of its whole text, so the next run (here a
    // colour change) must start where that picture ends: placed by the sum of
    // its words' widths, the plain run came out short, and its last word ran
    // into the coloured one ("earnEpic").
    TextStyle style = Style(32);
    style.face = FontFace::Bold;
    for (const char* rich :
         {"Reach to the top to earn <color=\"yellow\">Epic Prizes!</color>",
          "Finish in the <color=yellow>Top 5</color> to be <color=green>promoted</color> to the next League!"}) {
        const TextLayout l = text::Layout(rich, style, {2000, 200});
        DrawList list;
        text::Draw(list, l, style, {0, 0, 2000, 200});
        // One command for each run lets the same index be used for both lists below.
        ASSERT_EQ(list.Commands().size(), l.runs.size()) << rich;
        // Each run's picture, from the left of its first vertex to the right of its last.
        std::vector<std::pair<float, float>> drawn;
        for (const DrawCommand& c : list.Commands()) {
            float x0 = 1e9f, x1 = -1e9f;
            // Each command owns a slice of the shared index list, and its vertices are reached
            // through those indices.
            for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
                x0 = std::min(x0, list.Vertices()[list.Indices()[i]].pos.x);
                x1 = std::max(x1, list.Vertices()[list.Indices()[i]].pos.x);
            }
            drawn.emplace_back(x0, x1);
        }
        // The box is wide enough for one line, so each picture's left edge should meet the right
        // edge of the one before, within one unit.
        for (size_t i = 1; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i].first, drawn[i - 1].second, 1.f) << rich << ": \"" << l.runs[i].text << "\"";
    }
}
