/*
 * Provides the small value types for positions, colours and rectangles, with their arithmetic and
 * a few scalar helpers. Operators return new values and the compound ones change only their left
 * side, so nothing here shares state. Results are not clamped except by clamp01, and the
 * interpolations run past their ends when t leaves 0 to 1.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// One more, stopping at the type's largest value rather than wrapping: for
// counts kept for good, which must never turn negative.
template <std::integral T>
constexpr T saturatingIncrement(T value) {
  // Tests before adding, because overflow of a signed type is undefined. The cast undoes the
  // promotion of small types to int: an int8_t goes from 126 to 127 and stays there.
  return value == std::numeric_limits<T>::max() ? value : static_cast<T>(value + 1);
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, without a tolerance, so two results that differ only by rounding are
  // unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  // Spares the square root when lengths are only compared; the limit must then be squared too, as
  // 25 for a length of 5.
  constexpr float squaredLength() const { return x * x + y * y; }
  Vector2 normalized() const {
    const float l = length();
    // A vector too short to have a usable direction gives zero instead of a division by almost
    // nothing, so the result's length is about 1 or exactly 0. (3, 4) gives (0.6, 0.8).
    return l > 1e-12f ? Vector2{x / l, y / l} : Vector2{};
  }
  static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise of a with y pointing up, zero when they are parallel:
  // (1, 0) and (0, 1) give 1.
  static constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  static float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vector2 can be passed where a Vector3 is expected and gets z = 0; the way
  // back has to be asked for with xy().
  constexpr Vector3(Vector2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
};

// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  // Alpha is added like the other channels, and sums may leave [0, 1]: white plus white has an
  // alpha of 2. The difference taken in lerp relies on this, as it can be negative.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color lerp(Color a, Color b, float t) { return a + (b - a) * t; }
};

// An axis-aligned rectangle: x, y is its lower-left corner in world space (or
// its top-left corner in screen space, where y grows downwards).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // All four edges belong to the rectangle, so a point on an edge shared by two rectangles is in
  // both. Width and height must not be negative.
  constexpr bool contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool overlaps(const Rect& o) const {
    // Touching counts: spans of 0 to 10 and 10 to 20 overlap.
    return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

inline constexpr float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// At t = 1 rounding can leave the result slightly off b, so do not test for arrival by equality.
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
// Expects t in [0, 1], where it starts and ends with zero slope: 0.25 gives 0.15625, 0.5 stays
// 0.5.
inline constexpr float smoothStep01(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace engine
