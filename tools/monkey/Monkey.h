#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "tools/harness/App.h"
#include "tools/monkey/Noise.h"

namespace monkey {

/// The app broke: the text says how, and what came just before.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How far into a level the monkey came.
struct LevelTally {
  long events = 0;
  /// The frames of the level that good play passed, and those at which noise was sent.
  std::set<int> played;
  std::set<int> noised;
};

struct Tally {
  long events = 0;
  long goodSteps = 0;
  long visits = 0;
  long returns = 0;
  long runs = 0;
  /// By the game's name and the level's number.
  std::map<std::string, LevelTally> levels;
};

/// Bursts of noise, each followed by a check that the game can still be finished, go on to its next level, or be
/// left with Back, and stretches of good play between them, so that the noise reaches every level of every built game.
/// Throws Fault.
class Monkey {
 public:
  Monkey(unsigned seed, long events);

  void run();
  const Tally& tally() const { return tally_; }
  /// Counts up as the app answers, for a watchdog on another thread.
  long beats() const { return beats_; }

 private:
  void startApp();
  void burst();
  void afterBurst();
  /// Where a stretch of good play stops early.
  struct Goal {
    std::string name;
    std::function<bool(stage::Report)> reached;
    explicit operator bool() const { return bool(reached); }
  };
  void playOn(long steps, const Goal& goal = {});
  void playToALevel(int number);
  /// To a frame of this level that good play has passed before, further than the level stands.
  void playIntoTheLevel();
  void playToTheEnd();
  void leave();
  void watch();
  void checkBook();
  LevelTally& levelShown(stage::Report& facts);
  void wake();
  void remember(std::string what);
  [[noreturn]] void fail(const std::string& what);
  bool chance(unsigned percent) { return random_() % 100 < percent; }

  std::mt19937 random_;
  const long wanted_;
  const std::vector<std::string> games_;
  std::shared_ptr<harness::MemoryStore> store_ = std::make_shared<harness::MemoryStore>();
  std::optional<harness::App> app_;
  Noise noise_{random_};
  Tally tally_;
  std::atomic<long> beats_ = 0;

  /// The last things done, for the report of a fault.
  std::deque<std::string> recent_;
  std::string game_;
  bool inGame_ = false;
  long restartAt_ = 5;
  /// The census of a book that has come to rest after a game, by its state and spread.
  std::map<std::string, stage::Census> restingBooks_;
};

}  // namespace monkey
