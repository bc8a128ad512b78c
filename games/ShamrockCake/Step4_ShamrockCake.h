#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Cake.h"

namespace shamrock {

/// Stacking, frosting, topping and slicing.
class Step4_ShamrockCake final : public kitchen::Level {
 public:
  Step4_ShamrockCake();

 private:
  kitchen::Cake& stackTheLayers();
  void frostAndChill();
  void decorate(kitchen::Cake& cake);
  void slice(kitchen::Cake& cake);

  // The rows that the four strokes of frosting repeat.
  void takeTheSpatula(int frame, int hintNumber);
  void scoopAgain(int frame, int hintNumber);
  void awaitTheScoop(int frame, stage::Span scoop, const std::string& nextLabel, int nextFrame);
  kitchen::Press& pressWithSpatula(int frame, const char* target);
};

}  // namespace shamrock
