#include "games/ShamrockCake/Step2_ShamrockCake.h"

#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Handling.h"

namespace shamrock {

using namespace kitchen;

Step2_ShamrockCake::Step2_ShamrockCake()
    : Level("Step2_ShamrockCake", levelRules(130, 31, true, {.hidesOnPress = false, .hidesUnderOtherLabels = true})) {
  setTheOven();
  mixTheBatter();
  bakeAndTurnOut();
  end(623);
}

void Step2_ShamrockCake::setTheOven() {}

void Step2_ShamrockCake::mixTheBatter() {}

void Step2_ShamrockCake::bakeAndTurnOut() {}

}  // namespace shamrock
