#pragma once

#include "kitchen/game/GameSound.h"
#include "kitchen/game/Rating.h"
#include "kitchen/screens/ScreenRules.h"

namespace kitchen {

class Level;
using LevelMaker = std::unique_ptr<Level> (*)();

template <class Step>
std::unique_ptr<Level> build() {
  return std::make_unique<Step>();
}

/// A level, and how the level map and the score panel show it.
struct LevelEntry {
  LevelMaker make = nullptr;
  std::string title = {};
  std::string picture = {};
};

/// All that differs from game to game, apart from its shape (which is its root's base class) and its levels' scripts.
struct GameRules {
  /// The root's name. It also finds the pictures "dishes/<name>", "<name>/backdrop", "/lettering" and "/motif".
  std::string name;
  Theme theme;
  SoundRules sound;

  /// Level 0, in the games that open with a shop.
  LevelMaker shop = nullptr;
  /// Levels 1 and up.
  std::vector<LevelEntry> levels;
  /// Whether `timeLeft` sums the seconds left of every level finished, or holds the last level's alone.
  bool sumsTimeLeft = true;
  /// Whether the placings that levels keep last for the app's whole run, through a new run from the title and later
  /// visits, until a level keeps them anew; otherwise they go with the run.
  bool placingsOutliveTheRun = false;
  Rating rating;

  ButtonLook buttonLook = ButtonLook::pressed;
  TitleRules title = {};
  RecipeRules recipe = {};
  InstructionsRules instructions = {};
  ReportRules report = {};
  MapRules map = {};
  FinalRules finalScreen = {};

  std::string dish() const { return "dishes/" + name; }
  std::string ownPicture(const std::string& picture) const { return name + "/" + picture; }
};

}  // namespace kitchen
