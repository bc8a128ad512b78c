#include "games/CandyCake/Step2_CandyCake.h"

#include "games/CandyCake/Rules.h"
#include "kitchen/props/Bowls.h"

namespace candy {

using namespace kitchen;

Step2_CandyCake::Step2_CandyCake() : Level("Step2_CandyCake", levelRules(90, 10)) {
  place("bowl", props::mixingBowl(), {400, 436});
  hintBox(7, hintBoxTicks);
  press(8, "bowl").hint(1, "Tap the bowl");
  end(20);
}

}  // namespace candy
