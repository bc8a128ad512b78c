#include "games/ShamrockCake/Step4_ShamrockCake.h"

#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Handling.h"

namespace shamrock {

using namespace kitchen;

Step4_ShamrockCake::Step4_ShamrockCake()
    : Level("Step4_ShamrockCake", levelRules(90, 31, true, {.hidesUnderOtherLabels = true})) {
  stackTheLayers();
  frostAndChill();
  decorateAndSlice();
  end(251);
}

void Step4_ShamrockCake::stackTheLayers() {}

void Step4_ShamrockCake::frostAndChill() {}

void Step4_ShamrockCake::decorateAndSlice() {}

}  // namespace shamrock
