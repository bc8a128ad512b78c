#include "kitchen/actions/Tool.h"

#include "kitchen/level/Level.h"

namespace kitchen {

void Tool::putInHand(Level& level) const {
  level.motions().hurry();
  level.hand().take(level.worktop().thing(thing), copyName, start, {.turn = turn, .taken = false});
}

}  // namespace kitchen
