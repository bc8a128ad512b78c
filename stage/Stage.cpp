/*
 * Time, pointer, keys and activation each enter through a method that does its work and then has
 * endEvent destroy the nodes dropped meanwhile, so a handler may drop the node it was called on.
 * Advancing time goes in clock steps, with that clean-up after each one.
 */
#include "stage/Stage.h"

#include <stdexcept>

#include "stage/Clip.h"
#include "stage/Painter.h"

namespace stage {
namespace {

Stage* theStage = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the one stage there is

}  // namespace

Stage& current() {
  if (!theStage) throw std::logic_error("There is no stage");
  return *theStage;
}

Stage::Stage(Services services, const Manifest& manifest) : services_(services), manifest_(manifest) {
  // Thrown before theStage changes, and a constructor that throws runs no destructor, so the first
  // stage stays current.
  if (theStage) throw std::logic_error("There is a stage already");
  theStage = this;
  root_->setOnStage(true);
}

Stage::~Stage() {
  // Destructors of nodes may still ask for the stage.
  root_->dropChildren();
  endEvent();
  theStage = nullptr;
}

void Stage::enlist(Clip& clip) { clips_.emplace_back(&clip); }

// The list is swapped for an empty one before it is cleared, so nodes discarded by destructors
// land in the new list and go in the next round.
void Stage::endEvent() {
  // A destructor may drop further nodes.
  while (!dropped_.empty()) std::exchange(dropped_, {}).clear();
}

void Stage::advance(Clock::Time time) {
  const Clock::Time until = clock_.now() + time;
  for (Clock::Step step{}; step != Clock::Step::arrived;) {
    step = clock_.step(until);
    // On a tick the tweens move first, so tick handlers and clips find their values up to date.
    if (step != Clock::Step::timer) tweens_.update();
    if (step == Clock::Step::tick) runTick();
    endEvent();
  }
}

void Stage::runTick() {
  onTick.emit();
  std::erase_if(clips_, [](const Ref<Clip>& clip) { return !clip; });
  // Scripts may enlist more clips; those wait for the next tick.
  for (size_t i = 0, count = clips_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): clips_ may grow
    // A script may drop a clip further down the list; its Ref then gives null and it is skipped.
    if (Clip* clip = clips_[i].get()) clip->advance();
  }
}

void Stage::movePointer(Point to) {
  pointer_.move(to);
  endEvent();
}

void Stage::press(Point at) {
  pointer_.press(at);
  endEvent();
}

void Stage::release(Point at, PointerKind kind) {
  pointer_.release(at, kind);
  endEvent();
}

void Stage::leave() {
  pointer_.leave();
  endEvent();
}

void Stage::pressKey(Key key) {
  onKey.emit(key);
  endEvent();
}

void Stage::activate() {
  onActivate.emit();
  endEvent();
}

void Stage::deactivate() {
  onDeactivate.emit();
  endEvent();
}

bool Stage::changeOrientation(OrientationChange change) {
  onOrientationChanging.emit(change);
  endEvent();
  // All handlers share this one copy by reference, so the value left after the last of them
  // decides.
  return !change.cancelled;
}

Census Stage::census() const {
  const size_t signals =
      onTick.size() + onKey.size() + onActivate.size() + onDeactivate.size() + onOrientationChanging.size();
  return {.nodes = Node::living(),
          .timers = clock_.runningTimers(),
          .tweens = tweens_.running(),
          .handlers = signals + root_->pointerHandlers()};
}

DrawList Stage::paint(Canvas& canvas) const { return Painter::paint(*root_, canvas); }

DrawList Stage::paintAhead(Canvas& canvas) const { return Painter::paintAhead(*root_, canvas); }

}  // namespace stage
