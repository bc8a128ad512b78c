#pragma once

#include <map>
#include <set>

#include "kitchen/level/Level.h"

namespace kite {

/// White icing, shared between two bowls, one coloured green and the other purple, in the order the player likes.
class Step3_KiteCake final : public kitchen::Level {
 public:
  Step3_KiteCake();

  /// The colour poured into each icing bowl so far.
  const std::map<const kitchen::Thing*, stage::Colour>& colourIn() const { return colourIn_; }

 private:
  void beatTheIcing();
  void shareItOut();
  void pourTheColours();
  void stirTheColours();

  /// The icing bowl as it is stirred with the colour that it was given, with the stirring heard meanwhile.
  kitchen::Move stirInTheColour();

  const kitchen::Thing* chosen_ = nullptr;
  std::set<const kitchen::Thing*> poured_;
  std::map<const kitchen::Thing*, stage::Colour> colourIn_;
  const kitchen::Thing* spatulaIn_ = nullptr;
  std::set<const kitchen::Thing*> stirred_;
};

}  // namespace kite
