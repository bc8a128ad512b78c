#pragma once

#include "kitchen/worktop/Motion.h"

namespace kitchen {

/// Steam, snowflakes and the like: each appears somewhere in an area, sways as it drifts, and fades.
struct Wisps {
  std::string picture;
  int count;
  Point drift;
  /// The share of the whole motion that one of them lasts.
  float life = 0.45F;
  /// Degrees that it turns meanwhile.
  float spin = 0;

  /// The area is in the space of `source`, which they follow.
  void rise(Motion& motion, Node& source, Rect from) const;
};

}  // namespace kitchen
