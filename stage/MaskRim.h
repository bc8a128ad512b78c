#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "stage/Geometry.h"

namespace stage {

/// The rim of a mask's outline, `feather` wide and centred on it, across which what the mask shows fades from clear
/// outside to solid inside. It is cut across at each corner, where the fades of two sides meet, so that over each
/// side's piece the fade is even and the pieces and the solid part within them meet without overlapping.
struct MaskRim {
  struct Piece {
    /// The two outer corners, which are clear, then the two inner ones, which are solid.
    std::array<Point, 4> corners;
    Rect box;
  };

  /// For the sides from each of `corners` to the next, of which none has no length, and their normals, which point
  /// inwards. Nothing for an outline that turns both ways, or that is so small beside its rim that the inside of the
  /// rim would turn inside out.
  static std::optional<MaskRim> around(const Polygon& corners, std::span<const Point> normals, float feather);

  /// One for each side.
  std::vector<Piece> pieces;
};

}  // namespace stage
