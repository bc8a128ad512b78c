/*
 * Runs the customer as a small state machine that tick() advances: an order is drawn, the bubble
 * opens, the customer waits, nods while speaking, then puts the thing away and draws again. The
 * wait ends through receive(), not through time. `ticks_` counts within a phase, so whatever
 * changes the phase must also set it to zero.
 */
#include "kitchen/shop/Customer.h"

#include <cmath>

#include "stage/Picture.h"

namespace kitchen {
namespace {

std::optional<unsigned>& fixedSeed() {
  static std::optional<unsigned> seed;
  return seed;
}

unsigned seedOfTheNext() {
  // Read once for each customer, in the constructor: a later change of seed leaves existing
  // customers alone, and all those made under one fixed seed start from the same state.
  if (fixedSeed()) return *fixedSeed();
  std::random_device device;
  return device();
}

std::unique_ptr<Thing> fittedTo(const ShopItem& item, float size) {
  std::unique_ptr<Thing> thing = item.make();
  const Rect box = thing->drawnBox();
  // A box of 40 by 120 at size 60 gets scale 0.5, and its foot then goes to y 30, half of the 60
  // it is now high.
  thing->setScale(size / std::max(box.width, box.height));
  // Stood on its middle, not its foot.
  thing->moveTo({0, box.height * thing->scaleY / 2});
  return thing;
}

}  // namespace

void Customer::seedOrders(std::optional<unsigned> seed) { fixedSeed() = seed; }

Customer::Customer(const ShopCustomer& rules, std::vector<const ShopItem*> orders)
    : rules_(rules),
      left_(std::move(orders)),
      random_(seedOfTheNext()),
      body_(add<Thing>(rules.picture)),
      bubble_(add<Node>("bubble")) {
  name = rules_.name;
  letPointerPass();
  body_.name = "body";
  body_.moveTo(rules_.at);
  bubble_.moveTo(rules_.bubbleAt);
  bubble_.add<stage::Picture>("shop/speechBubble");
  bubble_.visible = false;
}

bool Customer::takes(const std::string& item, Point at) const {
  // The phase matters as well as the order: one that is drawn is refused until its bubble has
  // opened.
  return phase_ == Phase::asking && order_ && order_->name == item && rules_.handOver.contains(at);
}

// Call it after takes() has said yes, as it uses `order_` unchecked. The order is cleared last
// because the copy for the hand is still made from it.
void Customer::receive(Node& slot) {
  bubble_.visible = false;
  if (Node* shown = bubble_.find("hint")) shown->drop();
  auto held = fittedTo(*order_, rules_.bubbleSize * 0.8F);
  held->name = "H" + order_->name;
  held_ = &add(std::move(held));
  held_->moveTo(rules_.hand);
  slot_ = &slot;
  order_ = nullptr;
  phase_ = Phase::speaking;
  ticks_ = 0;
}

void Customer::tick() {
  ++ticks_;
  switch (phase_) {
    case Phase::drawing:
      if (ticks_ < rules_.drawsAfter) return;
      // With nothing left the phase stays at drawing, so `done_` is set again on later ticks
      // without effect.
      if (left_.empty()) {
        done_ = true;
        return;
      }
      draw();
      return;
    case Phase::opening:
      if (ticks_ >= rules_.opensAfter) openBubble();
      return;
    case Phase::asking:
      return;
    case Phase::speaking: {
      // A nod with each word.
      const float nod = std::abs(std::sin(static_cast<float>(ticks_) * 0.45F));
      body_.moveTo(rules_.at + Point{0, -5 * nod});
      if (ticks_ < rules_.speaks) return;
      body_.moveTo(rules_.at);
      phase_ = Phase::puttingAway;
      ticks_ = 0;
      return;
    }
    case Phase::puttingAway: {
      // Down into the trolley, where it shows from halfway.
      const float t = std::min(1.0F, 2 * static_cast<float>(ticks_) / static_cast<float>(rules_.putsAway));
      const Point into = toStage().inverse()(slot_->box().centre());
      held_->moveTo(rules_.hand + (into - rules_.hand) * t);
      if (ticks_ == rules_.putsAway / 2) {
        slot_->visible = true;
        slot_->alpha = 1;
        held_->visible = false;
      }
      if (ticks_ < rules_.putsAway) return;
      held_->drop();
      held_ = nullptr;
      phase_ = Phase::drawing;
      ticks_ = 0;
      return;
    }
  }
}

void Customer::draw() {
  // Both ends are included, so `left_` must not be empty or the upper end would wrap round; tick()
  // checks that first. Erasing the pick keeps it from being drawn twice.
  std::uniform_int_distribution<size_t> pick(0, left_.size() - 1);
  const size_t m = pick(random_);
  order_ = left_[m];
  left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(m));
  asked_.push_back(order_);
  phase_ = Phase::opening;
  ticks_ = 0;
}

void Customer::openBubble() {
  auto shown = fittedTo(*order_, rules_.bubbleSize);
  shown->name = "hint";
  shown->letPointerPass();
  bubble_.add(std::move(shown));
  bubble_.visible = true;
  phase_ = Phase::asking;
  ticks_ = 0;
}

}  // namespace kitchen
