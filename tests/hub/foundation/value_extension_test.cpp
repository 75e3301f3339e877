/*
 * Pins down the edge cases of the small value helpers for text, lists, floats, colours and
 * language codes. The common rule is that bad input gives a fixed fallback instead of an
 * exception: -1, 0, an empty value, the unchanged text or a default. Callers can rely on those
 * exact fallbacks, so changing one changes behaviour elsewhere. Tests that involve chance seed the
 * engine's generator first, which makes their draws repeatable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "engine/random.h"
#include "hub/foundation/color_extension.h"
#include "hub/foundation/float_extension.h"
#include "hub/foundation/language_helper.h"
#include "hub/foundation/list_extension.h"
#include "hub/foundation/string_extension.h"

namespace {

namespace str = game::StringExtension;
namespace lists = game::ListExtension;
using game::SystemLanguage;

TEST(StringExtensionTest, ClueVariables) {
    // Words keep their braces, come in order of first appearance, and a repeated {a} is listed
    // once.
    EXPECT_EQ(str::ExtractUniqueVarWords("{a} knows {b} and {a}"), (std::vector<std::string>{"{a}", "{b}"}));
    // Empty braces and a brace that is never closed are not variables.
    EXPECT_EQ(str::ExtractUniqueVarWords("{} {x"), (std::vector<std::string>{}));
    // Only the variable goes; the spaces around it stay, hence the leading blank.
    EXPECT_EQ(str::RemoveVarWords("{a} knows {b}."), " knows .");
    EXPECT_EQ(str::RemoveVarWords("open { brace"), "open { brace");
    EXPECT_EQ(str::RemoveVarWords(""), "");
}

TEST(StringExtensionTest, NumbersNeverThrow) {
    // The first run of digits counts, so 12 is taken and the later 3 ignored.
    EXPECT_EQ(str::ExtractNumber("Level12b3"), 12);
    EXPECT_EQ(str::ExtractNumber("none"), -1);
    // A number too large for int gives the same -1 as a text without digits.
    EXPECT_EQ(str::ExtractNumber("x99999999999"), -1);
    EXPECT_EQ(str::ParseInt(" -42 "), -42);
    // ParseInt wants the whole text to be a number, apart from blanks around it. Its 0 for a
    // failure looks the same as a real 0.
    EXPECT_EQ(str::ParseInt("42x"), 0);
    EXPECT_EQ(str::ParseInt("99999999999"), 0);
    EXPECT_EQ(str::ParseInt(""), 0);
}

TEST(StringExtensionTest, JsonThatNeverFails) {
    // Valid JSON of the wrong kind is replaced too: an array asked for as an object becomes an
    // empty object.
    EXPECT_TRUE(str::ToJSONObject("[1,2]").IsObject());
    EXPECT_EQ(str::ToJSONObject("[1,2]").Size(), 0u);
    EXPECT_EQ(str::ToJSONObject("").Size(), 0u);
    EXPECT_EQ(str::ToJSONObject("{bad").Size(), 0u);
    EXPECT_EQ(str::ToJSONObject(R"({"a":1})")["a"].AsInt(), 1);
    EXPECT_TRUE(str::ToJSONArray(R"({"a":1})").IsArray());
    EXPECT_EQ(str::ToJSONArray("[1,2]").Size(), 2u);
    EXPECT_TRUE(str::ToJSONNode("{bad").IsNull());
}

TEST(StringExtensionTest, SubstringsAndCodePoints) {
    EXPECT_EQ(str::GetSubstringBetween("a[bc]d", '[', ']'), "bc");
    // The closing mark must come after the opening one; in the wrong order nothing lies between
    // them.
    EXPECT_EQ(str::GetSubstringBetween("a]bc[d", '[', ']'), "");
    EXPECT_EQ(str::GetSubstringBetween("abc", '[', ']'), "");
    EXPECT_EQ(str::GetSubstringAfterLastChar("a/b/c", '/'), "c");
    EXPECT_EQ(str::GetSubstringAfterLastChar("abc", '/'), "abc");
    // The hexadecimal code point U+1F575 becomes its four UTF-8 bytes.
    EXPECT_EQ(str::GetUnicodeString("1F575"), "\xF0\x9F\x95\xB5");
    EXPECT_EQ(str::GetUnicodeString("zz"), "zz");
    // D800 is a surrogate, which has no valid UTF-8 form, so the input comes back as text, just
    // like the non-hexadecimal "zz".
    EXPECT_EQ(str::GetUnicodeString("D800"), "D800");
}

TEST(StringExtensionTest, UpperCaseTakesTheAccentedLettersAlong) {
    EXPECT_EQ(str::ToUpper("Nivel difícil"), "NIVEL DIFÍCIL");
    EXPECT_EQ(str::ToUpper("sí, ñandú, über"), "SÍ, ÑANDÚ, ÜBER");
    // The division sign has no capital; other scripts and emoji stay as they are.
    EXPECT_EQ(str::ToUpper("\u00F7 \u03B1 \u23F1 ok"), "\u00F7 \u03B1 \u23F1 OK");
}

TEST(StringExtensionTest, LowerCaseChangesOnlyTheAsciiLetters) {
    // Bytes of other letters are kept, so a UTF-8 text stays whole.
    EXPECT_EQ(str::ToLowerAscii("ES-Tw Key_2 ÁÑ"), "es-tw key_2 ÁÑ");
}

TEST(StringExtensionTest, FormatLeavesBrokenPlaceholdersAsWritten) {
    EXPECT_EQ(str::FormatArgs("Level {0} of {1}", 3, "ten"), "Level 3 of ten");
    // A format suffix after the index is accepted; for 5 it changes nothing.
    EXPECT_EQ(str::FormatArgs("{0:N0} coins", 5), "5 coins");
    EXPECT_EQ(str::FormatArgs("{{literal}} {0}", 1), "{literal} 1");
    // Each of these has no matching argument or no valid index. {1} fails because a single
    // argument only fills {0}, and the long index does not fit an int.
    for (const char* broken : {"{0", "{1} left", "{x}", "{-1}", "}{", "{99999999999}", "{"})
        EXPECT_EQ(str::FormatArgs(broken, "a"), broken);
    // Percent signs have no meaning here, unlike in printf.
    EXPECT_EQ(str::Format("%s %n {0}", {"ok"}), "%s %n ok");
}

TEST(ListExtensionTest, SafeLookupsClampAndEmptyListsGiveADefault) {
    std::vector<int> v{10, 20, 30};
    EXPECT_EQ(lists::SafeGetByIndex(v, -4), 10);
    EXPECT_EQ(lists::SafeGetByIndex(v, 1), 20);
    EXPECT_EQ(lists::SafeGetByIndex(v, 99), 30);
    // Numbers count from 1, indexes from 0: number 1 is the first element, and 4 is clamped to the
    // third. 0 falls back to the first.
    EXPECT_EQ(lists::SafeGetByNumber(v, 0), 10);
    EXPECT_EQ(lists::SafeGetByNumber(v, 1), 10);
    EXPECT_EQ(lists::SafeGetByNumber(v, 4), 30);
    // Subtracting 1 from the smallest long long would overflow, so the clamp has to come before
    // the conversion to an index.
    EXPECT_EQ(lists::SafeGetByNumber(v, LLONG_MIN), 10);
    EXPECT_EQ(lists::SafeGetByIndex(std::vector<int>{}, 0), 0);
    EXPECT_EQ(lists::SafeGetByNumber(std::vector<std::string>{}, 3), "");
}

TEST(ListExtensionTest, ShuffleKeepsTheElementsAndTheOriginal) {
    engine::random::Seed(11);
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20; ++i) {
        // Shuffle returns a new list; v is compared again after the loop to prove it was left
        // alone.
        auto s = lists::Shuffle(v);
        auto sorted = s;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, v);
        orders.insert(s);
    }
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Eight elements have 40320 orders, so 20 shuffles should hardly ever repeat one; the limit
    // leaves some room.
    EXPECT_GT(orders.size(), 15u);
    std::map<int, int> m;
    // A missing key is added with the value 0 and returned by reference, so the += 2 lands in the
    // map.
    lists::GetOrAdd(m, 3) += 2;
    EXPECT_EQ(m[3], 2);
}

TEST(FloatExtensionTest, RollBoundsAndAngles) {
    engine::random::Seed(3);
    int low = 0, high = 0, half = 0;
    for (int i = 0; i < 2000; ++i) {
        low += game::FloatExtension::Roll(0.0099f);
        high += game::FloatExtension::Roll(0.99f);
        half += game::FloatExtension::Roll(0.5f);
    }
    // A true chance of 0.0099 would hit about 20 times in 2000 rolls. None at all shows that so
    // small a chance counts as zero, and likewise 0.99 as certain.
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 2000);
    // The standard deviation is about 22, so 120 is a wide margin.
    EXPECT_NEAR(half, 1000, 120);
    // The range includes -180 but not 180. Other angles move by full turns: -190 + 360 = 170 and
    // 725 - 720 = 5.
    EXPECT_FLOAT_EQ(game::FloatExtension::AsNormalizedAngle(180), -180);
    EXPECT_FLOAT_EQ(game::FloatExtension::AsNormalizedAngle(-190), 170);
    EXPECT_FLOAT_EQ(game::FloatExtension::AsNormalizedAngle(725), 5);
    // The factor is not clamped to 1: 2 + (4 - 2) x 1.5 = 5.
    EXPECT_FLOAT_EQ(game::FloatExtension::Lerp(2, 4, 1.5f), 5);
}

TEST(ColorExtensionTest, HexColours) {
    auto c = game::ColorExtension::ParseHexColor("27406f");
    EXPECT_NEAR(c.r, 0x27 / 255.f, 1e-3);
    EXPECT_NEAR(c.b, 0x6f / 255.f, 1e-3);
    EXPECT_FLOAT_EQ(c.a, 1);
    // In the short form each digit is doubled, so the alpha digit 8 means 0x88. Without alpha
    // digits the colour is opaque.
    EXPECT_NEAR(game::ColorExtension::ParseHexColor("f008").a, 0x88 / 255.f, 1e-3);
    // Bad digits and a wrong length both give transparent black.
    EXPECT_EQ(game::ColorExtension::ParseHexColor("zz"), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(game::ColorExtension::ParseHexColor("12345"), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(game::ColorExtension::NewAlpha(engine::Color::White(), 0.5f), (engine::Color{1, 1, 1, 0.5f}));
}

TEST(LanguageHelperTest, TwoLetterCodes) {
    using game::LanguageHelper::To2LetterISOCode;
    EXPECT_EQ(To2LetterISOCode(SystemLanguage::ChineseSimplified), "ZH");
    EXPECT_EQ(To2LetterISOCode(SystemLanguage::ChineseTraditional), "ZH");
    EXPECT_EQ(To2LetterISOCode(SystemLanguage::Unknown), "EN");
    // A number cast to the enum gets the English code as well, so the result can be used without a
    // check.
    EXPECT_EQ(To2LetterISOCode(static_cast<SystemLanguage>(77)), "EN");
    EXPECT_EQ(To2LetterISOCode(SystemLanguage::Hebrew), "IW");
    EXPECT_EQ(To2LetterISOCode(SystemLanguage::Spanish), "ES");
}

}  // namespace
