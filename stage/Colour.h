/*
 * Holds a tint as four floats whose product works channel by channel, so white leaves the other
 * colour unchanged, and builds opaque colours at compile time from 24-bit hex numbers.
 */
#pragma once

#include <cstdint>

#include "stage/Geometry.h"

namespace stage {

/// Channels run from 0 to 1; alpha is straight, not premultiplied.
struct Colour {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Colour faded(float alpha) const { return {r, g, b, a * alpha}; }
  bool operator==(const Colour&) const = default;
};

// Bits above the low 24 are ignored and alpha is 1: 0xf2707f gives a red of 242 / 255, about
// 0.949.
constexpr Colour rgb(std::uint32_t hex) {
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

// Does not clamp t, so a t outside 0 to 1 gives channels beyond the two ends.
constexpr Colour blend(Colour from, Colour to, float t) {
  return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

/// The house colours.
namespace palette {
constexpr Colour white = rgb(0xffffff);
constexpr Colour black = rgb(0x000000);
constexpr Colour cocoa = rgb(0x5b3423);
constexpr Colour cream = rgb(0xfffaf0);
constexpr Colour coral = rgb(0xf2707f);
constexpr Colour butter = rgb(0xffd566);
constexpr Colour sky = rgb(0x62b8e6);
constexpr Colour mint = rgb(0x8fd3b6);
constexpr Colour lilac = rgb(0xc9b0ee);
}  // namespace palette

}  // namespace stage
