#include "kitchen/actions/Tool.h"

#include "kitchen/level/Level.h"
#include "stage/Stage.h"

namespace kitchen {

void Tool::putInHand(Level& level) const {
  level.motions().hurry();
  const Point at = atThePointer ? stage::current().pointer().position() : start;
  // Where the pointer hides only from the take, a tool put into the hand on arrival leaves it as it was.
  level.hand().take(
      level.worktop().thing(thing), copyName, at,
      {.turn = turn, .taken = false, .hidesPointer = !level.hidesPointerOnlyWhenDone(level.currentFrame())});
}

}  // namespace kitchen
