#pragma once

#include <map>
#include <set>

#include "kitchen/level/Level.h"

namespace candy {

/// Four bowls of fondant coloured in the player's own order, a candy from the bowl of their choice, and a green
/// fondant cake pressed in a muffin cup and topped with chocolate.
class Step3_CandyCake final : public kitchen::Level {
 public:
  Step3_CandyCake();

  /// The colour that each bowl was given; for tests and tools.
  const std::map<const kitchen::Thing*, stage::Colour>& coloursGiven() const { return colourIn_; }

 private:
  void colourTheFondant();
  void addTheGlue();
  void kneadTheBowls();
  void makeACandy();
  void makeTheMuffinCake();
  void topTheMuffinCake();

  /// The bowl turns the colour that it was given, as the colour is worked in.
  kitchen::Move kneadIn();

  std::map<const kitchen::Thing*, stage::Colour> colourIn_;
  std::set<const kitchen::Thing*> opened_;
  /// The colour of the bowl that the candy is made from.
  stage::Colour candyColour_;
};

}  // namespace candy
