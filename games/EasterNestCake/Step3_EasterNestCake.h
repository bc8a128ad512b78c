#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Cake.h"

namespace easter {

/// The cake iced white, ringed in six colours and crowned with a nest of eggs.
class Step3_EasterNestCake final : public kitchen::Level {
 public:
  Step3_EasterNestCake();

 private:
  kitchen::Cake& iceTheCake();
  void pipeTheRings(kitchen::Cake& cake);
};

}  // namespace easter
