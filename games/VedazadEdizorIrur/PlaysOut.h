#pragma once

#include "kitchen/actions/Onward.h"
#include "kitchen/worktop/Motion.h"

namespace pumpkin {

/// The row's move is a prop's own animation, named `clip`: the level stands while it plays and goes on only when it
/// has ended, so that the next stop is offered with everything still.
template <class Row>
Row& playsOut(Row& row, const char* clip, kitchen::Move move) {
  const int ticks = move.ticks;
  return row.then(std::move(move)).awaiting(clip, {1, 1 + ticks}, kitchen::playOn());
}

}  // namespace pumpkin
