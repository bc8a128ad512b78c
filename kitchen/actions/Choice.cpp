/*
 * Keeps track of which targets are still open, either by done flags that copies share or by a test
 * asked anew each time; `openWhile` lets go of the flags, so `setDone` then changes nothing.
 */
#include "kitchen/actions/Choice.h"

namespace kitchen {

Choice Choice::among(std::vector<Target> targets) {
  Choice choice;
  choice.done_ = std::make_shared<std::vector<bool>>(targets.size(), false);
  choice.targets_ = std::move(targets);
  return choice;
}

Choice Choice::openWhile(std::function<bool(Thing&)> test) const {
  Choice choice = *this;
  choice.done_ = nullptr;
  choice.test_ = std::move(test);
  return choice;
}

bool Choice::isOpen(size_t index, Thing* thing) const {
  if (done_ && (*done_)[index]) return false;
  return thing && (!test_ || test_(*thing));
}

void Choice::setDone(size_t index, bool done) const {
  if (done_) (*done_)[index] = done;
}

}  // namespace kitchen
