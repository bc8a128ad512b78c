#pragma once

#include "kitchen/props/CakeShape.h"
#include "kitchen/worktop/Motion.h"

namespace kitchen {

/// Where swirls go round a cake, one after the other.
struct SwirlPath {
  /// Share of the radius: 1 is the side.
  float reach = 0.8F;
  /// Above the cake's underside; below 0, on its top.
  float height = -1;
  int swirls = 12;
  /// Degrees round the cake of the first swirl, and from each to the next.
  float first = 0;
  float step = 30;
  float swirlSize = 0.42F;

  /// A whole ring on the top, from the back, so that it closes out of the way.
  static SwirlPath ringOnTop(float reach, int swirls);
};

/// The item, a filled piping bag, pipes swirls of its filling along the path on the target, a Cake, and goes home.
Move pipeSwirls(SwirlPath path);

}  // namespace kitchen
