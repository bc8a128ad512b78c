#pragma once

#include "kitchen/Basics.h"
#include "kitchen/level/LevelRules.h"

namespace kitchen {

/// What a level waits for and where: all that a player sees, for tools that play without eyes.
struct Offer {
  enum class Gesture {
    /// Nothing is armed.
    none,
    /// A press on one of the spots.
    tap,
    /// A press on one of the spots, with the button kept down.
    grab,
    /// A release on one of the spots.
    release,
    /// With the button down, moves to and fro over the spot, both across and up or down.
    rub,
    /// A press on the spot, with the button kept down there.
    hold,
    /// With the button down, moves across the spots in order.
    swipe,
  };
  struct Spot {
    std::string name;
    Rect area;
    /// The box of the thing that it stands for.
    Rect drawn;
  };

  Gesture gesture = Gesture::none;
  std::vector<Spot> spots;
};

}  // namespace kitchen
