#pragma once

#include <map>
#include <set>

#include "kitchen/level/Level.h"
#include "kitchen/props/Food.h"

namespace flower {

/// Red and chocolate frosting piped onto six cupcakes, which are served with the three candy flowers on top.
class Step4_FlowerCupcakes final : public kitchen::Level {
 public:
  Step4_FlowerCupcakes();

 private:
  void makeTheFrostings();
  void fillTheBags();
  void pipeTheFrosting();
  void serve();

  std::set<const kitchen::Thing*> usedBottles_;
  std::set<const kitchen::Thing*> lifted_;
  std::set<const kitchen::Thing*> piped_;
  /// What each bowl becomes when the colour dropped on it is mixed in.
  std::map<const kitchen::Thing*, kitchen::Food> frostingOf_;
  kitchen::Thing* firstBag_ = nullptr;
  kitchen::Thing* secondBag_ = nullptr;
  /// The bag that piped first.
  const kitchen::Thing* usedBag_ = nullptr;
};

}  // namespace flower
