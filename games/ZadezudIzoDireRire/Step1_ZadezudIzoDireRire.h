#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/props/Oven.h"

namespace cakepops {

/// The strawberry cake that the pops are made of: mixed, baked, cooled and turned out onto a plate.
class Step1_ZadezudIzoDireRire final : public kitchen::Level {
 public:
  Step1_ZadezudIzoDireRire();

 private:
  void mixTheBatter();
  kitchen::Oven& fillThePan();
  void bakeTheCake(kitchen::Oven& oven);
};

}  // namespace cakepops
