// Colours from designer text and the affine matrix.
#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color;

TEST(Color, ParsesHexAndNamesAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        // Compared only when ok is true; the refused cases leave it at its default.
        Color want;
    };
    // Short forms double each digit: the last 8 of "#f008" becomes 0x88, so alpha is 136 / 255.
    // Without alpha digits alpha is 1. The '#' is optional, and names ignore case and surrounding
    // spaces.
    const Case cases[] = {
        {"#27406f", true, {0x27 / 255.f, 0x40 / 255.f, 0x6f / 255.f, 1}},
        {"27406fcc", true, {0x27 / 255.f, 0x40 / 255.f, 0x6f / 255.f, 0xcc / 255.f}},
        {"#fff", true, {1, 1, 1, 1}},
        {"#f008", true, {1, 0, 0, 0x88 / 255.f}},
        {" White ", true, {1, 1, 1, 1}},
        {"grey", true, {0.5f, 0.5f, 0.5f, 1}},
        {"#12345", false, {}},
        {"#gg0000", false, {}},
        {"", false, {}},
        {"mauve", false, {}},
    };
    for (const auto& c : cases) {
        // Four distinct values that no case expects, so a refusal that had already written one
        // channel would show.
        Color out{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_EQ(Color::Parse(c.text, out), c.ok) << c.text;
        const Color want = c.ok ? c.want : Color{0.1f, 0.2f, 0.3f, 0.4f};  // a refusal leaves it alone
        EXPECT_NEAR(out.r, want.r, 1e-6) << c.text;
        EXPECT_NEAR(out.g, want.g, 1e-6) << c.text;
        EXPECT_NEAR(out.b, want.b, 1e-6) << c.text;
        EXPECT_NEAR(out.a, want.a, 1e-6) << c.text;
    }
    EXPECT_EQ(Color::Hex("not a colour"), (Color{1, 0, 1, 1}));  // a mistake shows
}

TEST(Matrix, InverseUndoesAndDegenerateGivesZero) {
    const engine::Matrix m =
        engine::Matrix::Translate({3, -2}) * engine::Matrix::Rotate(30) * engine::Matrix::Scale({2, 0.5f});
    const engine::Vec2 p = (m.Inverse() * m).Apply({7, 11});
    EXPECT_NEAR(p.x, 7, 1e-4);
    EXPECT_NEAR(p.y, 11, 1e-4);
    // Positive angles take the x axis towards the y axis.
    EXPECT_NEAR(engine::Matrix::Rotate(90).Apply({1, 0}).y, 1, 1e-6);
    // A zero scale on x makes the determinant 0, so there is nothing to divide by; the result must
    // be a finite matrix, not infinities or NaN.
    EXPECT_EQ(engine::Matrix::Scale({0, 1}).Inverse().Determinant(), 0);
}

TEST(Matrix, QuarterTurnsAreExact) {
    // A picture turned by a right angle keeps its corners on whole pixels.
    const struct {
        float degrees;
        // Where the point (10, 0) must land after the turn.
        engine::Vec2 of10;
    } cases[] = {{90, {0, 10}}, {180, {-10, 0}}, {270, {0, -10}}, {-90, {0, -10}}, {450, {0, 10}}, {-360, {10, 0}}};
    for (const auto& c : cases) {
        const engine::Vec2 p = engine::Matrix::Rotate(c.degrees).Apply({10, 0});
        // Compared exactly on purpose: a plain float cosine of 90 degrees is slightly off zero.
        // Angles outside one turn count too: 450 is 360 + 90 and must match 90.
        EXPECT_EQ(p.x, c.of10.x) << c.degrees;
        EXPECT_EQ(p.y, c.of10.y) << c.degrees;
    }
    // An angle near a quarter turn must not be snapped to it: x is about 0.087 here, not 0.
    EXPECT_NEAR(engine::Matrix::Rotate(89.5f).Apply({10, 0}).x, 10 * std::cos(89.5f * engine::math::Pi / 180), 1e-5);
}

}  // namespace
