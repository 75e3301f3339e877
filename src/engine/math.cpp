/*
 * Reads colours from text and builds the matrix operations that need more than one line. Colour
 * text is tried as a name first and as hex digits after that, and Hex relies on Parse leaving its
 * output alone on failure. Rotate and Inverse use the column layout of Matrix, where a and b are
 * the image of the x axis.
 */
#include "engine/math.h"

#include <cctype>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNames[] = {
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.647f, 0, 1}},   {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"clear", {1, 1, 1, 0}},
};

}  // namespace

bool Color::Parse(std::string_view text, Color& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // Names are matched before the # is taken off, so "Red" is a colour and "#red" is not.
    for (const auto& n : kNames)
        if (EqualsIgnoreCase(text, n.name)) {
            out = n.color;
            return true;
        }
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    int digits[8];
    // Must stay ahead of the loop: it keeps the digits within the array of eight.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if ((digits[i] = HexDigit(text[i])) < 0) return false;
    float channels[4] = {1, 1, 1, 1};
    if (text.size() <= 4) {
        // One digit stands for itself doubled, and 17 times the digit does that: f gives 255 and 8
        // gives 136, the same as 88. Without a fourth digit alpha stays 1.
        for (size_t i = 0; i < text.size(); ++i) channels[i] = static_cast<float>(digits[i] * 17) / 255.f;
    } else {
        for (size_t i = 0; i < text.size() / 2; ++i)
            channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Color Color::Hex(std::string_view text) {
    // Magenta stays in place when Parse fails.
    Color c{1, 0, 1, 1};
    Parse(text, c);
    return c;
}

Matrix Matrix::Rotate(float degrees) {
    // Quarter turns are exact, so a picture turned by one stays upright to
    // the pixel (the renderer copies upright pictures as they are).
    const float turns = degrees / 90.f;
    if (turns == std::round(turns)) {
        static constexpr float Cos[4] = {1, 0, -1, 0}, Sin[4] = {0, 1, 0, -1};
        // The inner fmod keeps the sign, so 4 is added to bring negative turns into 0..3: -90
        // degrees is -1, then 3, which gives cosine 0 and sine -1.
        const int q = static_cast<int>(std::fmod(std::fmod(turns, 4.f) + 4.f, 4.f));
        return {Cos[q], Sin[q], -Sin[q], Cos[q], 0, 0};
    }
    const float r = degrees * math::Pi / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

Matrix Matrix::Inverse() const {
    const float det = Determinant();
    // A flattened matrix has no inverse; the all-zero result sends every point to the origin
    // instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float inv = 1.f / det;
    Matrix m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // The move is undone through the inverted axes, so m.a to m.d must be set first. Scale 2 with
    // tx 10 gives m.a 0.5 and m.tx -5, which takes 10 back to 0.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace engine
