#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles
// and a 2D affine matrix. Kept free of any library so every header can use them.
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
};

/// Linear RGBA in 0..1. `Hex("#27406f")` and `Hex("#27406fcc")` parse designer colours.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// "#rgb", "#rrggbb", "#rrggbbaa" (the # is optional) or a colour name
    /// ("white", "black", "red", "green", "blue", "yellow", "orange", "purple", "grey").
    /// Returns false and leaves `out` alone when the text is not a colour.
    static bool Parse(std::string_view text, Color& out);
    /// Like Parse, but a bad text gives magenta so that the mistake is visible.
    static Color Hex(std::string_view text);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

/// Axis-aligned rectangle, x/y is the lower-left corner (Y is up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

/// 2D affine transform: | a c tx |
///                      | b d ty |
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Matrix Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Matrix Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Matrix Rotate(float degrees);
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Matrix Inverse() const;
    /// Length of the transformed unit axes: how much larger things appear.
    Vec2 GetScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    float Determinant() const { return a * d - b * c; }
};

namespace math {
constexpr float Pi = 3.14159265358979f;
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : (v - a) / (b - a); }
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }
/// Cosine of an angle in degrees, exactly 0 at the quarter turns (a card edge-on is flat).
inline float CosDegrees(float degrees) {
    const float m = std::fmod(std::fabs(degrees), 360.f);
    if (m == 90.f || m == 270.f) return 0;
    return std::cos(degrees * Pi / 180.f);
}
}  // namespace math

}  // namespace engine
