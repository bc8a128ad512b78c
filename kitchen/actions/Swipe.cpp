/*
 * Lets the pointer drive a stretch of the timeline: a move with the button down plays the level,
 * and a release stops it wherever the pointer is. Arriving on the row's frame lays a square hit
 * area for each spot and starts the playing; each tick then moves the areas with the target and
 * the row's motion with the frame reached. The scripts on the gates and on the last frame act only
 * while this row is armed.
 */
#include "kitchen/actions/Swipe.h"

#include "kitchen/level/Level.h"

namespace kitchen {

Swipe::Swipe(Level& level, int frame, Choice target) : Row(level, frame, std::move(target)) { lit_ = false; }

Swipe& Swipe::across(std::vector<Point> spots) {
  spots_ = std::move(spots);
  return *this;
}

Swipe& Swipe::gates(std::vector<int> frames, int firstNumber) {
  gates_ = std::move(frames);
  for (size_t gate = 0; gate < gates_.size(); ++gate) {  // NOLINT(modernize-loop-convert): numbered
    // A gate opens only for more areas than its number: the first one needs two areas crossed when
    // numbering starts from 1, and four when it starts from 3.
    level_.script(gates_[gate], [this, number = static_cast<int>(gate) + firstNumber] { atGate(number); });
  }
  return *this;
}

Swipe& Swipe::through(int lastFrame) {
  lastFrame_ = lastFrame;
  // Past its frames a move or a release does nothing to the level, which then plays what it shows by itself.
  level_.script(lastFrame, [this] {
    if (level_.isArmed(*this)) level_.disarm();
  });
  return *this;
}

void Swipe::check() const {
  Step::check();
  if (spots_.empty()) throw std::logic_error("its swipe crosses nothing");
  if (lastFrame_ <= frame_) throw std::logic_error("its swipe plays no frame");
  for (const int gate : gates_) {
    // A row on frame 10 that goes through 40 may have gates on 11 to 39, since on 40 it is
    // disarmed.
    if (gate <= frame_ || gate >= lastFrame_) throw std::logic_error("a gate of its swipe lies outside it");
  }
}

void Swipe::arm() {
  Step::arm();
  crossed_ = 0;
  for (size_t spot = 0; spot < spots_.size(); ++spot) {
    areas_.push_back(&level_.addHitArea("hit" + std::to_string(spot + 1)));
  }
  layAreas();
  // The sign stands in the middle of the areas to be crossed, such as a cake's top, rather than of the whole thing.
  Point middle{};
  for (const stage::HitArea* area : areas_)
    middle = middle + area->area.centre() * (1.0F / static_cast<float>(areas_.size()));
  feel_.begin(level_, "hud/swipe", node(0), {}, move_, castOnTarget(),
              areas_.empty() || areas_.front()->area.empty() ? std::optional<Point>{} : middle);
  // The spreading starts by itself and waits for the hand at the first gate.
  level_.play();
}

void Swipe::disarm() {
  feel_.end(level_);
  for (stage::HitArea* area : std::exchange(areas_, {})) area->drop();
  Step::disarm();
}

void Swipe::layAreas() {
  Node* part = node(0);
  const Rect box = part && shown(*part) ? part->toStage()(part->drawnBox()) : Rect{};
  for (size_t spot = 0; spot < areas_.size(); ++spot) {
    areas_[spot]->area =
        box.empty() ? Rect{} : Rect::around(box.at(spots_[spot].x, spots_[spot].y), areaSize, areaSize);
  }
}

void Swipe::onMove(const stage::PointerEvent& event) {
  if (!event.buttonDown) return;
  const auto next = static_cast<size_t>(crossed_);
  // Only the next area in order counts, and at most one for each event, so crossed_ never passes
  // the number of areas.
  if (next < areas_.size() && areas_[next]->area.contains(event.position)) ++crossed_;
  feel_.moving(level_);
  level_.play();
}

void Swipe::onRelease(const stage::PointerEvent& /*event*/) {
  level_.stop();
  feel_.resting(level_);
}

void Swipe::atGate(int number) {
  if (!level_.isArmed(*this)) return;
  level_.stop();
  if (crossed_ > number) level_.play();
}

void Swipe::onTick() {
  layAreas();
  // For a row on frame 10 through 40 this gives 1 of 31 on frame 10 and 31 of 31 on frame 40, so
  // the motion ends with the swipe.
  const int played = level_.currentFrame() - frame_ + 1;
  feel_.follow(static_cast<float>(played) / static_cast<float>(lastFrame_ - frame_ + 1));
}

Offer Swipe::offer() const {
  Offer offer{gesture()};
  const Node* part = node(0);
  const Rect drawn = part ? part->toStage()(part->drawnBox()) : Rect{};
  if (areas_.empty()) return offer;
  // With all of three areas crossed this stays at index 2; the return above keeps the subtraction
  // from wrapping round on an empty list.
  const size_t from = std::min(static_cast<size_t>(crossed_), areas_.size() - 1);
  for (size_t spot = from; spot < areas_.size(); ++spot) {
    offer.spots.push_back({areas_[spot]->name, areas_[spot]->area, drawn});
  }
  return offer;
}

}  // namespace kitchen
