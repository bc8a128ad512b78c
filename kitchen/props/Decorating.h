#pragma once

#include "kitchen/props/Cake.h"
#include "kitchen/props/PipingBag.h"
#include "kitchen/props/Spatula.h"

/// What cakes are built on and decorated with.
namespace kitchen::props {

/// Empty, until layers are put on it.
inline std::unique_ptr<Cake> cakeStand(Colour china) {
  auto stand = std::make_unique<Cake>("props/cakeStand");
  stand->colour("china", china);
  return stand;
}

inline std::unique_ptr<Spatula> frostingSpatula(Colour handle) { return std::make_unique<Spatula>(handle); }

inline std::unique_ptr<PipingBag> pipingBag() { return std::make_unique<PipingBag>(); }

/// Holds a piping bag upright.
inline std::unique_ptr<Thing> bagGlass() { return std::make_unique<Thing>("props/bagGlass"); }

inline std::unique_ptr<Thing> linedTray() {
  auto tray = std::make_unique<Thing>("props/linedTray");
  tray->liesFlat = true;
  return tray;
}

inline std::unique_ptr<Thing> sprinkleShaker(Colour sprinkles) {
  auto shaker = std::make_unique<Thing>("props/sprinkleShaker");
  shaker->colour("sprinkles", sprinkles);
  return shaker;
}

}  // namespace kitchen::props
