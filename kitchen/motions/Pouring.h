#pragma once

#include "kitchen/motions/Handling.h"
#include "kitchen/props/Food.h"

/// Getting food out of the item, an Ingredient or a Vessel, and into the target, a Vessel.
namespace kitchen {

struct Pouring {
  /// How much of what it holds a vessel gives up.
  float part = 1;
  /// The level to which the target fills with this very food. Without it, food that falls into an empty vessel
  /// from another one fills it as full as that was, and all else lies on top until it is mixed in.
  std::optional<float> upTo = {};
  /// Where on the surface food that fills the target lands.
  Point spot = {};
  /// How thick the stream and how large the heap or puddle is.
  float amount = 1;
  /// The time in the air, before `afterwards`.
  int ticks = 22;
  Move afterwards = goHome();
};

/// Tips the item over the target, and a stream falls.
Move pour(const Pouring& how = {});
/// A few drops from a small bottle.
Move drip(int drops = 3);
/// A pinch from a shaker.
Move shake();
/// The layer "cap" of the pressed thing twists off and flies away.
Move uncap();
/// The target gets its cap back.
Move recap();

}  // namespace kitchen
