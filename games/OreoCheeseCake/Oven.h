#pragma once

#include <array>

#include "kitchen/level/Level.h"

namespace oreo {

/// The frames and cards of one bake: the door opens, the tray goes in, the panel is keyed and switched on, the bake
/// counts down, and the tray comes out onto the rack.
struct Bake {
  int scene;
  /// The door opens here, the tray is taken on the next frame and the door closes two frames later.
  int open;
  struct {
    int frame;
    std::string figures;
  } digits;
  struct {
    int frame;
    int period;
    int from;
  } bake;
  int switchOff;
  /// The door opens again here, the tray comes out on the next frame, and the door closes on `closeAgain`.
  int openAgain;
  int closeAgain;
  /// The cards of the ten steps, in their order.
  std::array<int, 10> hints;
  kitchen::Colour baked;
  /// What goes in: a tray, or the pan of level 3, and the copy of it that is carried.
  std::string tray = "tray";
  std::string copy = "dTray";
};

void bakeTheTray(kitchen::Level& level, const Bake& plan);

}  // namespace oreo
