#pragma once

#include "stage/Geometry.h"

namespace book {

enum class Side { left, right };
enum class Edge { top, bottom };

constexpr Side opposite(Side side) { return side == Side::left ? Side::right : Side::left; }
/// The spine itself counts as the right.
constexpr Side sideOf(stage::Point point) { return point.x < 0 ? Side::left : Side::right; }

/// Where the outer corner of a sheet lies at rest. `sheet` is given as it lies right of the spine, which is x = 0.
stage::Point restingCorner(const stage::Rect& sheet, Side side, Edge edge);

/// The straight crease of a sheet whose outer corner is pulled to a point, as far as paper bound at the spine can go.
struct Fold {
  Fold(const stage::Rect& sheet, Side side, Edge edge, stage::Point pulledTo);

  /// Where the corner has got to.
  stage::Point corner;
  /// Where the crease meets the edge that is pulled.
  stage::Point foot;
  /// One unit across the crease, away from the spine.
  stage::Point outward;
  /// How far the flap is turned about the corner, in degrees.
  float flapRotation = 0;

  /// All that lies on the spine's side of the crease, and up to `beyond` past it.
  stage::Polygon spineSide(float beyond = 0) const;

 private:
  float reach_;
};

}  // namespace book
