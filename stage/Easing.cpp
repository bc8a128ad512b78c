/*
 * Computes each curve directly from t, without state and without clamping t in general.
 */
#include "stage/Easing.h"

#include "stage/Geometry.h"

namespace stage::ease {

float linear(float t) { return t; }

float quadIn(float t) { return t * t; }

float quadOut(float t) { return t * (2 - t); }

float quadInOut(float t) { return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

float cubicOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

float backOut(float t) {
  constexpr float overshoot = 1.7F;
  const float left = 1 - t;
  // Passes 1 on the way, peaking at about 1.1 near t = 0.58, then settles back.
  return 1 - left * left * ((overshoot + 1) * left - overshoot);
}

float elasticOut(float t) {
  constexpr float swingPeriod = 0.3F;
  return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / swingPeriod);
}

float bounceOut(float t) {
  // A fall, then three hops, each half as long as the one before.
  constexpr float fall = 4.0F / 11;
  if (t >= 1) return 1;
  if (t < fall) return quadIn(t / fall);
  float start = fall;
  float length = fall;
  // The hops end at 8/11, 10/11 and 1; the first dips to 0.75 at its middle.
  while (t > start + length) {
    start += length;
    length /= 2;
  }
  return 1 - (t - start) * (start + length - t) / (fall * fall);
}

}  // namespace stage::ease
