#pragma once

#include <array>

#include "kitchen/level/Level.h"

namespace flower {

constexpr kitchen::Pose ovenSpot{626, 306};
constexpr kitchen::Pose panelSpot{376, 452, 0.72};
constexpr kitchen::Point countSpot{412, 232};

/// The oven, `ovenDoor`, and its keys, `ovenButton`, in the scene that is being set out.
void placeTheOven(kitchen::Level& level);

/// One bake, from the oven heating to the cooling after: the frames of its stops follow from `from`, in which the
/// oven has heated for a second or three.
struct Bake {
  /// The heating wait; the door opens a frame later, the tray goes in on the next and the door shuts two after.
  int from;
  /// The first key; the second, On, the bake and Off follow one frame after another.
  int setting;
  /// The door opens again; the tray comes out a frame later and the door shuts two after.
  int reopening;
  int cooling;
  /// The hint of the heating wait; the others follow one by one.
  int firstHint;
  /// What goes in, what it is called, and where it comes to stand when it is out.
  std::string tray;
  std::string trayWords;
  std::string setDownOn;
  /// The key of each figure, and the figures as they read.
  std::array<std::string, 2> keys;
  std::string figures;
  kitchen::Count count;
  kitchen::Move baking;
};
void bakeInTheOven(kitchen::Level& level, const Bake& bake);

}  // namespace flower
