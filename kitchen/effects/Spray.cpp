/*
 * Turns one spray into many short flights: each speck is a temporary picture in the worktop's air
 * with its own motion. All variation comes from jitter, so the same settings give the same spray.
 */
#include "kitchen/effects/Spray.h"

#include <algorithm>

namespace kitchen {

float jitter(int index, int salt) {
  // Steps of an irrational size never repeat, and spread evenly.
  const float step = std::sqrt(static_cast<float>(2 + salt * (salt + 1) + salt));
  return 2 * std::fmod(static_cast<float>(index + 1 + salt) * step * std::numbers::phi_v<float>, 1.0F) - 1;
}

void spray(Motion& motion, float from, float to, Worktop& worktop, const Spray& spray) {
  const float life = (to - from) * spray.life;
  for (int index = 0; index < spray.count; ++index) {
    auto& speck = motion.temporary(worktop.air(), std::make_unique<stage::Picture>(spray.picture));
    speck.colour("food", spray.colour).visible = false;
    const Point origin = spray.from.at(0.5F + jitter(index) / 2, 0.5F + jitter(index, 1) / 2);
    const Point reach{spray.reach.x * jitter(index), spray.reach.y * (0.75F + jitter(index, 2) / 4)};
    const float size = spray.scale * (0.85F + 0.3F * jitter(index, 3));
    const auto fly = [&speck, origin, reach, size, falls = spray.falls](float t) {
      // 4t(1 - t) is 0 at both ends and 1 halfway, so a falling speck peaks at its full reach and
      // ends level with its origin.
      const float height = falls ? 4 * t * (1 - t) : ease::quadOut(t);
      speck.visible = t < 1;
      speck.moveTo(origin + Point{reach.x * t, -reach.y * height}).setScale(size * std::min(1.0F, 0.3F + 3 * t));
      speck.alpha = std::min(1.0F, 3 * (1 - t));
    };
    // Starts stay short of `to - life`, so the last speck is gone by `to`: from 0 to 100 with life
    // 0.5 and 8 specks, they run from 0 to 43.75, and the last ends at 93.75.
    const float start = blend(from, to - life, static_cast<float>(index) / static_cast<float>(spray.count));
    motion.during(start, start + life, fly, ease::linear);
  }
}

void sparkle(Motion& motion, float from, float to, Worktop& worktop, Rect over) {
  spray(motion, from, to, worktop,
        {.picture = "effects/twinkle",
         .colour = {},
         .from = over,
         .count = 6,
         .reach = {10, 34},
         .falls = false,
         .life = 0.7});
}

}  // namespace kitchen
