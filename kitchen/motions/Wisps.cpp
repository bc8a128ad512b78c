/*
 * Sends up a staggered series of short-lived pictures that sway and fade as they drift.
 */
#include "kitchen/motions/Wisps.h"

namespace kitchen {

void Wisps::rise(Motion& motion, Node& source, Rect from) const {
  for (int i = 0; i < count; ++i) {
    // Steps of these lengths scatter evenly and never repeat.
    const auto n = static_cast<float>(i);
    const Point start = from.at(std::fmod(0.2F + n * 0.618F, 1.0F), std::fmod(0.5F + n * 0.755F, 1.0F));
    // Births are spaced so that the last wisp ends with the motion: 4 wisps of life 0.45 start at
    // 0, 0.18, 0.37 and 0.55. The `max` avoids dividing by zero for a single wisp.
    const float born = (1 - life) * n / static_cast<float>(std::max(count - 1, 1));
    Node& wisp = motion.temporary(source, std::make_unique<stage::Picture>(picture));
    wisp.alpha = 0;
    const auto pose = [&wisp, start, n, drift = drift, spin = spin](float t) {
      wisp.moveTo(start + drift * t + Point{4 * std::sin(n + t * 2 * stage::pi), 0}).setScale(0.6F + 0.5F * t);
      wisp.rotation = spin * t;
      wisp.alpha = std::min(1.0F, 1.6F * std::sin(t * stage::pi));
    };
    motion.during(born, born + life, pose, ease::linear);
  }
}

}  // namespace kitchen
