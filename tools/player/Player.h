#pragma once

#include "tools/harness/App.h"
#include "tools/player/Cook.h"

namespace player {

struct Manner {
  /// The seed of its blunders; empty for a careful player.
  std::optional<unsigned> sloppy = {};
  /// Where its pictures go, if anywhere. Taking them changes nothing.
  std::filesystem::path shots = {};
};

struct LevelOutcome {
  int level = 0;
  int seconds = 0;
  /// From the level's start until its result was stored.
  int ticks = 0;
  int left = 0;
  int points = 0;
  int bonus = 0;
};

struct Outcome {
  std::vector<LevelOutcome> levels;
  /// As the final screen gave them.
  int total = 0;
  int rating = 0;
};

/// Plays any game of the real app through pointer events alone; by touch if the app's `touch` is set. It goes by what
/// it sees, so it can take over wherever the app stands. All of its playing may throw Failure.
class Player {
 public:
  Player(harness::App& app, std::string game, const Manner& manner = {});

  /// Through the book to the game, to its final screen, and home to the book.
  void playThrough();
  /// Until that level has reached that frame; if that is a stop, until all is still.
  void playTo(int level, int frame);
  /// One move towards the end: a tick of a level, or one tap on a screen and the wait for what follows.
  void step();

  /// What it has achieved so far.
  const Outcome& outcome() const { return outcome_; }

 private:
  void look();
  void move();
  void leafThroughBook();
  void awaitGame();
  void passScreen();
  void readRecipeCard();
  void enterLevel();
  void leaveLevel();
  bool tap(std::string_view name);
  int number(const std::string& key);
  std::string place();

  harness::App& app_;
  std::string game_;
  Album album_;
  std::optional<Blunders> blunders_;
  std::optional<Cook> cook_;
  Outcome outcome_;

  stage::Report seen_;
  std::string lastPlace_;
  int movesHere_ = 0;
  std::map<std::string, int> visits_;
  bool leafingBack_ = false;
  bool recipeRead_ = false;
  bool finalScreenSeen_ = false;

  LevelOutcome running_;
  std::int64_t startTick_ = 0;
  int resultsAtStart_ = 0;
};

}  // namespace player
