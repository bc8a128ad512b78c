#pragma once

#include <gmock/gmock.h>

#include "kitchen/level/Level.h"
#include "stage/Text.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

/// The whole app with a game that the player has played up to some frame of a level, and what a test reads there.
class InLevel : public testing::Test {
 protected:
  explicit InLevel(std::string game) : player{app, std::move(game)} {}

  void playTo(int levelNumber, int frame) { player.playTo(levelNumber, frame); }
  kitchen::Level& level() { return *player::findFirst<kitchen::Level>(app.root()); }
  int frame() { return level().currentFrame(); }
  std::string fact(const std::string& key) { return app.state()[key]; }
  /// A game whose things change under the same names may find them otherwise.
  virtual kitchen::Thing& thing(const std::string& path) { return level().worktop().thing(path); }
  stage::Point on(const std::string& path) { return thing(path).toStage()(thing(path).touchBox().centre()); }
  /// What the oven's button shows.
  std::string display() { return thing("ovenButton").get<stage::Text>("ovenText").text; }
  /// Takes the item and lets it go at `to`, a tick later.
  void carry(const std::string& item, stage::Point to) {
    app.press(on(item));
    app.tick();
    app.move(to);
    app.release(to);
  }
  /// Just above a thing: what is carried overlaps it, but the pointer is not on it.
  stage::Point justAbove(const std::string& path) {
    return thing(path).toStage()(thing(path).touchBox().at(0.5, 0)) - stage::Point{0, 3};
  }
  /// Ticks until the level leaves this frame, at most `limit`.
  int ticksOn(int held, int limit = 500) {
    int ticks = 0;
    for (; frame() == held && ticks < limit; ++ticks) app.tick();
    return ticks;
  }

  harness::App app;
  player::Player player;
};
