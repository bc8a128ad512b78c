#pragma once

#include <cstdint>
#include <vector>

#include "stage/Colour.h"

namespace stage {

/// Names a texture of the canvas; never reused for other pixels. 0 is plain white.
using TextureId = std::uint64_t;

struct Vertex {
  Point position;
  /// Always within 0 to 1.
  Point uv;
  Colour colour;

  bool operator==(const Vertex&) const = default;
};

/// Triangles of one texture, three vertices each.
struct Batch {
  TextureId texture = 0;
  /// Every pixel replaces what lies beneath it, so blending can be left off.
  bool opaque = false;
  std::vector<Vertex> triangles;

  bool operator==(const Batch&) const = default;
};

/// A picture in stage units, bottom first, already transformed and clipped.
using DrawList = std::vector<Batch>;

}  // namespace stage
