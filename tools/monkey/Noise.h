#pragma once

#include <random>
#include <string>

#include "tools/harness/App.h"

namespace monkey {

/// A child let loose on the app: presses, drags and releases anywhere, keys, Back, the app sent away and brought
/// back, the device turned, and adverts that end any way they can. One seed gives the same noise on every machine.
class Noise {
 public:
  explicit Noise(std::mt19937& random) : random_(random) {}

  /// Does one such thing, and says what, for a report of how a fault was reached.
  std::string act(harness::App& app);

 private:
  std::string aim(harness::App& app, stage::Point& at);
  stage::Point anywhere();
  int upTo(int most) { return static_cast<int>(random_() % static_cast<unsigned>(most + 1)); }

  std::mt19937& random_;
};

}  // namespace monkey
