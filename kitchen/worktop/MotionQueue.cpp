/*
 * Plays queued moves first in, first out: adding, ticking and hurrying change the list or the
 * elapsed counts, and catchUp then builds, seeks and retires whatever stands at the front.
 */
#include "kitchen/worktop/MotionQueue.h"

#include <algorithm>

namespace kitchen {

void MotionQueue::add(Move move, const Cast& cast, int ticks, std::function<void()> ended) {
  if (!move.plan) {
    if (ended) ended();
    return;
  }
  // A move of 0 ticks stays instant whatever is asked for; one of 12 that is given 8 still takes
  // 12.
  const int length = move.ticks == 0 ? 0 : std::max(move.ticks, ticks);
  queue_.push_back({std::move(move), cast, length, 0, {}, std::move(ended)});
  catchUp();
}

void MotionQueue::tick() {
  if (idle()) return;
  ++queue_.front().elapsed;
  catchUp();
}

void MotionQueue::hurry() {
  for (Turn& turn : queue_) turn.elapsed = turn.length;
  catchUp();
}

bool MotionQueue::moves(const Thing& thing) const {
  return std::ranges::any_of(queue_, [&thing](const Turn& turn) {
    return turn.cast.itemOrNull == &thing || turn.cast.targetOrNull == &thing;
  });
}

float MotionQueue::progress() const {
  if (idle() || queue_.front().length == 0) return 1;
  return static_cast<float>(queue_.front().elapsed) / static_cast<float>(queue_.front().length);
}

void MotionQueue::catchUp() {
  while (!idle()) {
    Turn& turn = queue_.front();
    if (!turn.motion) turn.motion = std::make_unique<Motion>(turn.move, turn.cast);
    turn.motion->seek(progress());
    if (turn.elapsed < turn.length) return;
    // Taken out before the pop destroys the turn and called after it, so that the callback may add
    // another move.
    const std::function<void()> ended = std::move(turn.ended);
    queue_.pop_front();
    ++ended_;
    if (ended) ended();
  }
}

}  // namespace kitchen
