/*
 * Runs a timeline of frames. Ticks and moves both lead to an arrival, which swaps the placed
 * children, starts them, poses the animations, calls onArrival and then runs the frame's scripts.
 * Each public move completes a pending arrival before it changes the frame, and a count of
 * arrivals tells running scripts when a later one has overtaken theirs.
 */
#include "stage/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "stage/Stage.h"

namespace stage {
namespace {

constexpr int lowestPlacementDepth = -1'000'000;

}  // namespace

void Clip::extendTo(int frame) {
  // An open-ended span has the largest int as its end, which must not become the length of the
  // timeline.
  if (frame != Span{}.last) totalFrames_ = std::max(totalFrames_, frame);
}

void Clip::label(int frame, std::string label) {
  extendTo(frame);
  labels_[frame] = std::move(label);
}

void Clip::script(int frame, Script script) {
  extendTo(frame);
  scripts_[frame].push_back(std::move(script));
}

void Clip::stopAt(int frame) {
  script(frame, [this] { stop(); });
}

void Clip::place(Span frames, std::string name, Factory make) {
  extendTo(frames.first);
  extendTo(frames.last);
  placements_.push_back({frames, std::move(name), std::move(make)});
}

void Clip::animate(Span frames, std::function<void(float)> pose) {
  extendTo(frames.last);
  animations_.push_back({frames, std::move(pose)});
}

void Clip::play() {
  begin();
  go(frame_, true);
}

void Clip::stop() {
  begin();
  go(frame_, false);
}

void Clip::gotoAndPlay(int frame) {
  begin();
  go(frame, true);
}

void Clip::gotoAndStop(int frame) {
  begin();
  go(frame, false);
}

void Clip::nextFrame() {
  begin();
  go(frame_ + 1, false);
}

void Clip::prevFrame() {
  begin();
  go(frame_ - 1, false);
}

std::string_view Clip::labelAt(int frame) const {
  // With labels on frames 1 and 10, frame 9 finds 10 as the next label and steps back to 1.
  const auto after = labels_.upper_bound(frame);
  return after == labels_.begin() ? std::string_view() : std::prev(after)->second;
}

bool Clip::hasLabel(std::string_view label) const {
  return std::ranges::any_of(labels_, [label](const auto& entry) { return entry.second == label; });
}

int Clip::frameOf(std::string_view label) const {
  for (const auto& [frame, text] : labels_) {
    if (text == label) return frame;
  }
  throw std::logic_error("'" + name + "' has no label '" + std::string(label) + "'");
}

void Clip::onAddedToStage() {
  if (!std::exchange(registered_, true)) current().enlist(*this);
  begin();
}

void Clip::begin() {
  if (std::exchange(begun_, true)) return finishArrival();
  heldOnTick_ = current().clock().ticks();
  arrive(1);
}

void Clip::advance() {
  if (!playing_ || !onStage() || totalFrames_ == 1 || heldOnTick_ == current().clock().ticks()) return;
  // With 5 frames, frame 4 leads to 5, and frame 5 wraps round to 1.
  arrive(frame_ % totalFrames_ + 1);
}

void Clip::go(int frame, bool playing) {
  if (!alive()) return;
  // The clamp makes nextFrame on the last frame and prevFrame on the first stay there, without a
  // new arrival.
  frame = std::clamp(frame, 1, totalFrames_);
  if (frame != frame_ || !playing_) heldOnTick_ = current().clock().ticks();
  playing_ = playing;
  if (frame != frame_) arrive(frame);
}

void Clip::arrive(int frame) {
  frame_ = frame;
  ++arrivals_;
  updatePlacements();
  arriving_ = true;
  finishArrival();
}

void Clip::finishArrival() {
  if (!arriving_) return;
  // A new child's first script may move this clip. That move finishes the arrival first, so no script is lost.
  startPlacements();
  // The flag is still set while the children start, so a move made by one of them completes this
  // arrival itself; the outer call then finds it cleared and returns.
  if (!std::exchange(arriving_, false) || !alive()) return;

  const int frame = frame_;
  // Counting arrivals, rather than comparing frames, also notices a script that left this frame
  // and came back to it.
  const auto stillHere = [this, arrival = arrivals_] { return alive() && arrivals_ == arrival; };
  for (const Animation& animation : animations_) {
    if (!animation.frames.holds(frame)) continue;
    const int length = animation.frames.last - animation.frames.first;
    // In a span from 10 to 20, frame 15 gives 0.5; a span of one frame gives 1 and avoids dividing
    // by zero.
    animation.pose(length == 0 ? 1 : static_cast<float>(frame - animation.frames.first) / static_cast<float>(length));
  }
  onArrival();

  const auto scripts = scripts_.find(frame);
  if (scripts == scripts_.end()) return;
  for (const Script& script : scripts->second) {
    if (stillHere()) script();
  }
}

void Clip::updatePlacements() {
  // Old ones leave first, so that a name never means two children.
  for (Placement& placement : placements_) {
    if (!placement.made || placement.frames.holds(frame_)) continue;
    placement.made = false;
    // A child that has since been given to another parent is left there.
    if (placement.node && placement.node->parent() == this) placement.node->drop();
  }
  int depth = lowestPlacementDepth;
  for (Placement& placement : placements_) {
    // The depth rises for absent placements too, so a child's depth does not depend on which
    // others exist.
    ++depth;
    if (placement.made || !placement.frames.holds(frame_)) continue;
    placement.made = true;
    auto child = placement.make();
    child->name = placement.name;
    placement.node = child.get();
    adopt(std::move(child), depth);
  }
}

void Clip::startPlacements() {
  for (const Placement& placement : placements_) {
    if (!placement.node || placement.node->parent() != this) continue;
    if (onStage()) {
      placement.node->announceOnStage();
    } else if (auto* clip = dynamic_cast<Clip*>(placement.node.get())) {
      // Off the stage, a nested clip still arrives on its first frame before this clip's scripts
      // run.
      clip->begin();
    }
  }
}

}  // namespace stage
