#pragma once

#include "kitchen/props/CakeShape.h"
#include "kitchen/worktop/Motion.h"

namespace kitchen {

class Cake;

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

  /// Degrees round a cake of its back, where a ring that starts there closes out of the way.
  static constexpr float back = 282;

  /// A whole ring on the top, from the back, so that it closes out of the way.
  static SwirlPath ringOnTop(float reach, int swirls);
  /// From 0, the first swirl, to 1, a step past the last.
  CakePoint along(const Cake& cake, float t) const;
};

/// The path's swirls of `frosting` on the cake, not yet grown.
std::vector<Node*> laySwirls(Cake& cake, const SwirlPath& path, Colour frosting);

/// The item, a filled piping bag, pipes swirls of its filling along the path on the target, a Cake, and goes home.
Move pipeSwirls(SwirlPath path);
/// The item, a piping bag whose origin is its nozzle, pipes a ring of swirls of its food round the top of the cake.
Move pipeSwirls(int count = 12);
/// The item, a piping bag, pipes swirls round the rim of the cake: those from `first` of a ring of `ring`, `count` of
/// them. The bag stays in the air.
Move pipeSwirls(int first, int count, int ring);

}  // namespace kitchen
