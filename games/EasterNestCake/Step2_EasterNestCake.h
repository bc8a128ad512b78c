#pragma once

#include <map>
#include <set>

#include "kitchen/level/Level.h"

namespace easter {

/// The cream-cheese frosting, shared out and coloured in three phases of two colours, each piped into its bag.
class Step2_EasterNestCake final : public kitchen::Level {
 public:
  Step2_EasterNestCake();

 private:
  /// The frames of one colour phase, and its colours.
  struct Phase {
    int first = 0;
    std::array<int, 26> at{};
    std::array<std::string, 2> bottles;
    std::array<stage::Colour, 2> colours;
    int hint = 0;
    /// 0, 1 or 2.
    int number = 0;
  };

  void beatTheFrosting();
  void colourPhase(const Phase& phase);
  void spoonfuls(const Phase& phase);
  void colours(const Phase& phase);
  void bags(const Phase& phase);
  void showTheBags();
  static kitchen::Choice pair(const std::string& first, const std::string& second,
                              std::function<bool(kitchen::Thing&)> open);

  kitchen::Move stirInTheColour();
  static kitchen::Move noteThat(std::set<const kitchen::Thing*>& done);

  std::map<const kitchen::Thing*, stage::Colour> colourIn_;
  std::set<const kitchen::Thing*> stirred_;
  std::set<const kitchen::Thing*> dipped_;
  std::set<const kitchen::Thing*> prepared_;
  std::set<const kitchen::Thing*> tied_;
};

}  // namespace easter
