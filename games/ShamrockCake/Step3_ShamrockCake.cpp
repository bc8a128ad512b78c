#include "games/ShamrockCake/Step3_ShamrockCake.h"

#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Handling.h"

namespace shamrock {

using namespace kitchen;

Step3_ShamrockCake::Step3_ShamrockCake() : Level("Step3_ShamrockCake", levelRules(90, 31, true)) {
  mixTheFrosting();
  meltTheCandy();
  pipeTheClovers();
  end(227);
}

void Step3_ShamrockCake::mixTheFrosting() {}

void Step3_ShamrockCake::meltTheCandy() {}

void Step3_ShamrockCake::pipeTheClovers() {}

}  // namespace shamrock
