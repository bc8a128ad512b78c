#pragma once

#include "kitchen/game/GameRoot.h"

/// The four orders in which a game's screens and levels come. A game's root derives from one of these.
namespace kitchen {

/// Title, instructions, then a map from which each level is started and replayed, and the final screen.
class LevelMapGame : public GameRoot {
 public:
  explicit LevelMapGame(GameRules rules) : GameRoot(std::move(rules)) {}

  void startGame() override;

 protected:
  virtual void leaveInstructions() { createLevelMap(); }
  void createLevelUp() override { createLevelMap(); }
  void createLevelMap();
};

/// The same, with a shop and its report card between the instructions and the map.
class ShopLevelGame : public LevelMapGame {
 public:
  using LevelMapGame::LevelMapGame;

 private:
  void leaveInstructions() override;
  void store(const LevelResult& result, const LevelRules& levelRules) override;
  void createLevelUp() override;
};

/// Title, the levels in a row with a score panel after each, and the final screen.
class LinearGame : public GameRoot {
 public:
  explicit LinearGame(GameRules rules) : GameRoot(std::move(rules)) {}

  void startGame() override { startLevel(1); }

 private:
  void createLevelUp() override;
};

/// Title, the whole recipe as one level, and the final screen.
class OneRunGame : public GameRoot {
 public:
  explicit OneRunGame(GameRules rules) : GameRoot(std::move(rules)) {}

  void startGame() override;

 private:
  void createLevelUp() override { createYouWin(); }
};

}  // namespace kitchen
