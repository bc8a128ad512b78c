/*
 * Declares a level that its constructor builds in full, with mixTheBatter and bakeAndTurnOut
 * handing over to smaller private steps along one run of frames.
 */
#pragma once

#include "kitchen/level/Level.h"

namespace shamrock {

/// The two green layers.
class Step2_ShamrockCake final : public kitchen::Level {
 public:
  Step2_ShamrockCake();

 private:
  void setTheOven();
  void mixTheBatter();
  void mixTheDryThings();
  void beatInTheEggs();
  void fizzTheSoda();
  void turnItGreen();
  void dipTheMixer(int frame, int hintNumber);
  void bakeAndTurnOut();
  void fillThePans();
  void bakeThePans();
  void loosenTheCakes();
  void turnTheCakesOut();
};

}  // namespace shamrock
