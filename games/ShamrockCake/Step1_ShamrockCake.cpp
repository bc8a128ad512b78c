#include "games/ShamrockCake/Step1_ShamrockCake.h"

#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Handling.h"

namespace shamrock {

using namespace kitchen;

Step1_ShamrockCake::Step1_ShamrockCake() : Level("Step1_ShamrockCake", levelRules(120, 21, false)) {
  setTheOven();
  mixTheBatter();
  bakeAndChill();
  end(427);
}

void Step1_ShamrockCake::setTheOven() {}

void Step1_ShamrockCake::mixTheBatter() {}

void Step1_ShamrockCake::bakeAndChill() {}

}  // namespace shamrock
