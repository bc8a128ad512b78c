#pragma once

#include <set>

#include "kitchen/level/Level.h"

namespace cakepops {

/// The cake crumbled and mixed with icing, rolled into six balls, chilled, and made into pops on sticks.
class Step2_ZadezudIzoDireRire final : public kitchen::Level {
 public:
  Step2_ZadezudIzoDireRire();

 private:
  void crumbleTheCake();
  void rollTheBalls();
  void makeThePops();

  std::set<const kitchen::Thing*> placed_;
  std::set<const kitchen::Thing*> rolled_;
  std::set<const kitchen::Thing*> takenSticks_;
  std::set<const kitchen::Thing*> onSticks_;
  std::set<const kitchen::Thing*> standing_;
};

}  // namespace cakepops
