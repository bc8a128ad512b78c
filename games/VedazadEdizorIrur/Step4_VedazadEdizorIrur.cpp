#include "games/VedazadEdizorIrur/Step4_VedazadEdizorIrur.h"

#include "games/VedazadEdizorIrur/Rules.h"

namespace pumpkin {

Step4_VedazadEdizorIrur::Step4_VedazadEdizorIrur() : Level("Step4_VedazadEdizorIrur", levelRules(90, 31, 18)) {
  hintBox(5, hintBoxTicks);
  end(109);
}

}  // namespace pumpkin
