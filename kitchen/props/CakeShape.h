#pragma once

#include "kitchen/props/CakeLayer.h"

namespace kitchen {

/// A point on or in a round, frosted cake.
struct CakePoint {
  /// Degrees round the cake: 0 is its right side, 90 its front.
  float angle = 0;
  /// From 0 (the middle) to 1 (the side).
  float reach = 0;
  float height = 0;

  /// Where it is seen, from the middle of the cake's underside.
  Point seen() const;
};

/// What a cut shows of a cake.
struct CrossSection {
  struct Stratum {
    Colour colour;
    bool crumb = false;
    /// It was stacked on a filling, which stands this high between it and the one below.
    bool onFilling = false;
  };
  static constexpr float fillingDepth = 12;

  /// Bottom first.
  std::vector<Stratum> strata;
  Colour frosting;

  /// How high the layers and the fillings between them stand.
  float top() const;
  /// With the frosting on top.
  float height() const { return top() + 1; }

  // These draw into a node whose origin is the middle of the cake's underside.

  /// The cut from the middle to the side at that angle.
  void drawFace(Node& into, float angle, Colour light = palette::white) const;
  /// The mark of a knife across the top, and down the side as far as `level`.
  void drawCutLine(Node& into, float angle, float level) const;
  /// The frosted side and top between two angles.
  void drawWedge(Node& into, float from, float to) const;
};

}  // namespace kitchen
