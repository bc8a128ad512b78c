/*
 * Runs a timed shop in which things are taken from behind doors and brought to where they belong,
 * for points. Its single step passes presses, moves and ticks on to the level. A press works a
 * door, takes a thing as a carried copy, puts it down or sends it home. `carry_` holds what is in
 * the hand, and `items_` ties each thing on the shelves to its rules and its slot. With a
 * customer, presses and offers take a path of their own, while doors, flights and the report card
 * are shared. Ticks show the score and bring on the end.
 */
#include "kitchen/shop/ShopLevel.h"

#include <algorithm>

#include "kitchen/screens/Buttons.h"
#include "kitchen/shop/Customer.h"
#include "kitchen/shop/FlightHome.h"
#include "kitchen/shop/ShopDoor.h"
#include "kitchen/worktop/Likeness.h"
#include "stage/Picture.h"
#include "stage/Stage.h"
#include "stage/Text.h"

namespace kitchen {
namespace {

// Shared by the frame's label, its step and its tooltips, which must all carry the same word.
constexpr const char* shopLabel = "shop";
constexpr int pointsPerItem = 100;
constexpr int pointsPerWrongItem = 50;
// How a slot shows while its thing is in the hand.
constexpr float faint = 0.4F;
constexpr int bonusPerSecond = 5;
/// Ticks from the last placement to the report card.
constexpr int endDelay = 30;
constexpr Point scoreAt{104, 72};

/// The one step of a shop: everything that happens there happens on its only frame.
class Shopping final : public Row<Shopping> {
 public:
  Shopping(Level& level, int frame, ShopLevel& shop) : Row(level, frame, Choice(std::string(shopLabel))), shop_(shop) {}

  // Nothing is armed, since the shop decides from its own state whether a press counts.
  void arm() override {}
  void disarm() override {}
  void onPress(const stage::PointerEvent& event) override { shop_.onDown(event); }
  void onMove(const stage::PointerEvent& /*event*/) override { shop_.onOver(); }
  void onTick() override { shop_.onEnter(); }
  Offer offer() const override { return shop_.shopOffer(); }
  HintPicture hintPicture() const override { return {}; }
  void check() const override {}

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::tap; }

  ShopLevel& shop_;
};

/// Scaled to fit a square of that size.
std::unique_ptr<Thing> fitted(const ShopItem& item, float size) {
  // The longer side decides: a box of 100 by 50 fitted to 46 gets a scale of 0.46 and comes out 46
  // by 23.
  std::unique_ptr<Thing> thing = item.make();
  const Rect box = thing->drawnBox();
  thing->setScale(size / std::max(box.width, box.height));
  return thing;
}

// At least 44 each way about the same centre: 20 by 60 becomes 44 by 60, and a larger box stays as
// it is.
Rect fingerSized(Rect box) {
  constexpr float finger = 44;
  return Rect::around(box.centre(), std::max(box.width, finger), std::max(box.height, finger));
}

}  // namespace

// At 300 points, 50 seconds give 250, while 61 would give 305, which is more than the points, and
// so give 200. No time left gives no bonus.
int shopBonus(int points, int secondsLeft) {
  const int bonus = secondsLeft > 0 ? secondsLeft * bonusPerSecond : 0;
  if (points == pointsPerItem) return 0;
  // So it can fall as the time left rises.
  return bonus > points ? points - pointsPerItem : bonus;
}

// `layout_` must stay as it is from here on, since the items and the customer's orders point into
// it. The shelves come first because they fill `items_`, from which the list and the customer are
// set out.
ShopLevel::ShopLevel(std::string name, LevelRules rules, ShopLayout layout)
    : Level(std::move(name), std::move(rules)),
      layout_(std::move(layout)),
      scoreText(add<stage::Text>("0", stage::TextStyle{.size = 26}, scoreAt)) {
  scoreText.name = "scoreText";
  // The shopping list is its hint.
  hintCard().visible = false;
  hintCard().moveTo({-stage::view.width, -stage::view.height});
  setOutShelves();
  setOutList();
  if (layout_.customer) setOutCustomer();
  setOutLinks();
  // Raised once the shop is all set out, so that nothing of it covers them; one that is not there
  // is passed over.
  for (const char* above : {"clock", "tool"}) {
    if (Node* hud = find(above)) hud->raise();
  }
  label(1, shopLabel);
  row<Shopping>(1, *this);
  end(2);
}

void ShopLevel::setOutShelves() {
  Node& shelves = add<Node>("shelves");
  for (const ShopItem& rules : layout_.items) {
    std::unique_ptr<Thing> made = rules.make();
    made->name = rules.name;
    made->setScale(layout_.itemScale * rules.scale).moveTo(rules.at);
    made->handCursor = true;
    made->pointerChildren = false;
    Thing& thing = shelves.add(std::move(made));
    const Rect box = thing.box();
    tooltips().add({shopLabel, rules.name, rules.label, {box.centre().x, box.y - 2}});
    // `items_` grows only here. What is carried points into it, so adding to it later could leave
    // that pointer dangling.
    items_.push_back({&rules, &thing});
  }
  Node& doors = add<Node>("doors");
  for (const ShopDoor& door : layout_.doors) {
    // The number of doors so far is the new door's rank: it is added at that depth and returns to
    // it when it closes.
    const int place = static_cast<int>(doors_.size());
    doors_.push_back(&doors.add(std::make_unique<ShopDoorNode>(door, place), place));
  }
  drawWhatIsInReach();
}

void ShopLevel::setOutList() {
  Node& slots = add<Node>("slots");
  Node& list = add<Node>("list");
  list.letPointerPass();
  size_t wanted = 0;
  for (Item& item : items_) {
    if (!item.rules->wanted) continue;
    const ShopItem& rules = *item.rules;
    std::unique_ptr<Thing> slot = fitted(rules, layout_.slotSize);
    slot->name = "R" + rules.name;
    // With fewer slots than wanted things `at` throws here; too many slots are caught by the count
    // at the end.
    slot->moveTo(layout_.slots.at(wanted)).letPointerPass();
    slot->visible = false;
    item.slot = &slots.add(std::move(slot));
    ++wanted;
    // A customer's shop has no list, so `tick` stays null there and nothing on the customer's path
    // may use it.
    if (layout_.customer) continue;

    // `wanted` already counts this thing, hence the 1 taken off: with lines of 32, the third
    // starts 64 below the first.
    const Point line = layout_.listAt + Point{0, layout_.listLine * static_cast<float>(wanted - 1)};
    auto& tick = list.add<stage::Clip>("T" + rules.name, 2);
    tick.moveTo(line + Point{12, layout_.listLine / 2});
    tick.place({1, 1}, "box", [] { return std::make_unique<stage::Picture>("shop/tickBox"); });
    tick.place({2, 2}, "tick", [] { return std::make_unique<stage::Picture>("shop/tick"); });
    tick.stopAt(1);
    tick.stopAt(2);
    tick.gotoAndStop(1);
    item.tick = &tick;
    list.add(fitted(rules, layout_.listPictureSize)).moveTo(line + Point{44, layout_.listLine - 3});
    list.add<stage::Text>(rules.label, stage::TextStyle{.size = 14, .align = stage::Align::left},
                          line + Point{64, layout_.listLine / 2 - 9});
  }
  if (wanted != layout_.slots.size()) throw std::logic_error("the shop has a slot for each thing on its list");
}

// The orders point at the same rules as `items_` does, so an order and an item can be matched by
// address.
void ShopLevel::setOutCustomer() {
  std::vector<const ShopItem*> orders;
  for (const Item& item : items_) {
    if (item.rules->wanted) orders.push_back(item.rules);
  }
  customer_ = &add(std::make_unique<Customer>(*layout_.customer, std::move(orders)));
  if (const auto& pointsAt = layout_.customer->handPointsAt) {
    handCursor_ = &add<stage::Picture>("hud/tap").moveTo(*pointsAt).letPointerPass();
    handCursor_->name = "handCursor";
    handCursor_->visible = false;
  }
  // The trolley's slots stand in front of them.
  if (Node* slots = find("slots")) slots->raise();
}

void ShopLevel::setOutLinks() {
  Point at = layout_.linksAt;
  for (const Link& link : layout_.links) {
    add(linkButton(link.name)).moveTo(at);
    at.x -= 44;
  }
}

void ShopLevel::followLink(const std::string& pressed) const {
  for (const Link& link : layout_.links) {
    if (link.name == pressed && !link.setting.empty()) stage::current().services().links.follow(link.setting);
  }
}

// Needs `handCursor_`, which the caller checks. The first take of an asked-for thing uses up
// `handShow_`, and every later take just hides the hand.
void ShopLevel::showHand(bool ordered) {
  if (!ordered || !handShow_) return hideHand();
  handShow_ = false;
  handCursor_->visible = true;
  handCursor_->raise();
}

void ShopLevel::hideHand() {
  if (handCursor_) handCursor_->visible = false;
}

// With something in the hand, a press either hands it over or sends it home; it is not kept in the
// hand as a wanted thing from a list is. With the hand empty, a press may work a door or take a
// thing.
void ShopLevel::onDownWithCustomer(const std::string& pressed, Point at) {
  // The customer may still be busy with the last thing before `endGame` is set, so the count has
  // to shut out presses as well.
  if (endGame || rthings == wantedCount() || (carry_ && carry_->flying)) return;
  if (carry_) {
    if (!customer_->takes(carry_->item->rules->name, at)) return setTweenValue();
    hideHand();
    // This refers into `items_`, so it outlives the reset of `carry_` below.
    Item& item = *carry_->item;
    stage::current().pointer().endCarry();
    carry_->copy->drop();
    carry_.reset();
    item.placed = true;
    customer_->receive(*item.slot);
    snd().playSound(layout_.rightSound);
    gameScore += pointsPerItem;
    popUp("+" + std::to_string(pointsPerItem), palette::mint, at);
    stage::current().pointer().show();
    // Only the doors close now. `onEnter` ends the shop once the customer is done.
    if (++rthings == wantedCount()) closeShelf();
    return;
  }
  doorRule(pressed, at);
  if (carry_) return;
  Item* item = itemCalled(pressed);
  if (!item || item->placed || !item->onShelf->visible) return;
  const bool ordered = customer_->order() == item->rules;
  if (handCursor_) showHand(ordered);
  if (!ordered) snd().playSound(layout_.wrongSound);
  // A wrong take costs points only while an order is showing and the score can bear it: 100
  // becomes 50, but 0 stays 0. The thing is taken all the same.
  if (!ordered && customer_->bubbleOpen() && gameScore >= pointsPerWrongItem) {
    gameScore -= pointsPerWrongItem;
    popUp("-" + std::to_string(pointsPerWrongItem), palette::coral, at);
  }
  tooltips().hide();
  Thing& thing = *item->onShelf;
  const Point middle = thing.box().centre();
  Node& copy = add<Node>("D" + item->rules->name).moveTo(middle).letPointerPass();
  Node& likeness = copy.add(likenessOf(thing));
  // A likeness comes without the thing's own scale and place. The offset puts its middle on the
  // copy's origin: with the foot at a height of 300 and the middle at 270, it sits 30 below that
  // origin.
  likeness.setScale(thing.scaleX).moveTo(thing.position() - middle);
  thing.visible = false;
  carry_ = Carry{item, &copy};
  stage::PointerState& pointer = stage::current().pointer();
  pointer.carry(copy);
  copy.moveTo(at);
  pointer.hide();
}

void ShopLevel::onDown(const stage::PointerEvent& event) {
  followLink(event.target.name);
  if (customer_) return onDownWithCustomer(event.target.name, event.position);
  if (endGame) return;
  const std::string str = event.target.name;
  if (carry_ && carry_->flying) return;
  // A thing without a slot is not wanted, and the next press sends it home wherever it falls,
  // before that press can reach a door or another thing.
  if (carry_ && !carry_->item->slot) return setTweenValue();
  if (!carry_) doorRule(str, event.position);

  if (!carry_) {
    if (Item* item = itemCalled(str); item && !item->placed && item->onShelf->visible) take(*item, event.position);
  }
  // The copy's overlap with the slot decides, not what was pressed. It is tested after a take too,
  // so a thing that already reaches its slot is placed by the same press. Otherwise it stays in
  // the hand.
  if (carry_ && carry_->item->slot && carry_->copy->box().overlaps(carry_->item->slot->box())) place();
}

void ShopLevel::doorRule(const std::string& pressed, Point at) {
  for (ShopDoorNode* door : doors_) {
    if (door->name != pressed || !door->box().contains(at)) continue;
    if (door->isOpen()) {
      door->close();
    } else {
      // Shutting the others first keeps no more than one door open at a time.
      closeShelf();
      door->open();
    }
    return drawWhatIsInReach();
  }
}

void ShopLevel::closeShelf() {
  for (ShopDoorNode* door : doors_) {
    if (door->isOpen()) door->close();
  }
  drawWhatIsInReach();
}

// Works through `alpha` alone, because `visible` tells whether a thing has left its shelf; opening
// a door therefore never brings back one that was taken. It must run after every change to a door.
void ShopLevel::drawWhatIsInReach() {
  // A shut door hides all behind it, which the shop's first frame drew in some sixty batches for nothing.
  for (Item& item : items_) item.onShelf->alpha = inReach(item) ? 1 : 0;
}

void ShopLevel::take(Item& item, Point at) {
  tooltips().hide();
  if (item.slot) {
    item.slot->visible = true;
    item.slot->alpha = faint;
    snd().stopSound(layout_.wrongSound);
  } else if (gameScore > 0) {
    // The score starts at 0 and moves only by 100 up and 50 down, so anything above 0 is at least
    // 50 and this cannot take it below 0.
    gameScore -= pointsPerWrongItem;
    popUp("-" + std::to_string(pointsPerWrongItem), palette::coral, at);
  }
  Thing& thing = *item.onShelf;
  // Held by its middle, so that it leaves its shelf from under the finger.
  const Point middle = thing.box().centre();
  Node& copy = add<Node>("D" + item.rules->name).moveTo(middle).letPointerPass();
  Node& likeness = copy.add(likenessOf(thing));
  likeness.setScale(thing.scaleX).moveTo(thing.position() - middle);
  thing.visible = false;
  carry_ = Carry{&item, &copy};

  stage::PointerState& pointer = stage::current().pointer();
  pointer.carry(copy);
  copy.moveTo(at);
  pointer.hide();
}

// Reached only without a customer and with a wanted thing in the hand, so both its slot and its
// tick are there.
void ShopLevel::place() {
  Item& item = *carry_->item;
  stage::current().pointer().endCarry();
  carry_->copy->drop();
  carry_.reset();
  item.placed = true;
  item.slot->alpha = 1;
  snd().playSound(layout_.rightSound);
  dynamic_cast<stage::Clip&>(*item.tick).gotoAndStop(2);
  gameScore += pointsPerItem;
  popUp("+" + std::to_string(pointsPerItem), palette::mint, item.slot->box().centre());
  stage::current().pointer().show();
  if (++rthings < wantedCount()) return;
  closeShelf();
  // Starts the count in `onEnter`, whose thirtieth tick brings the report card.
  endGame = true;
}

void ShopLevel::setTweenValue() {
  // Until `onMotionFinish`, this keeps presses from changing `carry_`, whose copy and item the
  // flight still needs.
  carry_->flying = true;
  hideHand();
  // With a customer, the wrong sound came with the take.
  if (!customer_) snd().playSound(layout_.wrongSound);
  flyHome(
      *carry_->copy, carry_->item->onShelf->box().centre(), [this] { onMotionFinish(); },
      layout_.pointerAfterAWrongThing);
}

void ShopLevel::onMotionFinish() {
  // Every flight lands, however soon after the shop opened.
  carry_->item->onShelf->visible = true;
  carry_->copy->drop();
  carry_.reset();
}

// `text` must begin with its sign. A new popup drops the last one of the same sign, so at most one
// gain and one loss show at a time. It rises for 0.6 seconds and fades over the second half, so
// both motions end as it is dropped.
void ShopLevel::popUp(const std::string& text, Colour colour, Point at) {
  const std::string popupName = text.front() == '+' ? "anim1" : "anim2";
  if (Node* last = find(popupName)) last->drop();
  auto& popup = add<Node>(popupName).moveTo(at).letPointerPass();
  popup.add<stage::Text>(text, stage::TextStyle{.size = 30, .colour = colour, .outline = 3});
  stage::Tweens& tweens = stage::current().tweens();
  tweens.start(popup, {.property = stage::Property::y, .to = at.y - 46, .seconds = 0.6F, .easing = ease::quadOut});
  tweens.start(popup,
               {.property = stage::Property::alpha, .to = 0, .seconds = 0.3F, .delay = 0.3F, .onComplete = [&popup] {
                  popup.drop();
                }});
}

void ShopLevel::onOver() {
  // Nothing is named while something is in the hand or on its way back.
  if (carry_) tooltips().hide();
}

void ShopLevel::onEnter() {
  scoreText.text = std::to_string(gameScore);
  if (customer_) {
    customer_->tick();
    if (customer_->done() && !endGame && rthings == wantedCount()) {
      endGame = true;
      // One short of the full delay, so that the count below reaches 30 within this same tick and
      // the report card follows without a further wait.
      endTicks_ = endDelay - 1;
    }
  }
  if (endGame && ++endTicks_ == endDelay) showLevelUp();
  // Kept last, so that `showLevelUp` above still finds the time of the tick before.
  leftAtLastTick_ = secondsLeft();
}

void ShopLevel::showLevelUp() {
  endGame = false;
  stage::current().pointer().show();
  tooltips().hide();
  // With a customer the shop ends as its tick begins, before the clock counts that tick.
  const int left = customer_ ? leftAtLastTick_ : secondsLeft();
  onFinish.emit({gameScore, left, shopBonus(gameScore, left)});
}

// The first match in the layout's order wins. Null means that the press fell on something else,
// such as a door.
ShopLevel::Item* ShopLevel::itemCalled(const std::string& name) {
  for (Item& item : items_) {
    if (item.rules->name == name) return &item;
  }
  return nullptr;
}

// Goes by where the foot stands and by each door's closed area. An open door hides nothing, not
// even what it swings out over.
bool ShopLevel::inReach(const Item& item) const {
  return std::ranges::none_of(
      doors_, [&item](const ShopDoorNode* door) { return !door->isOpen() && door->covers(item.rules->at); });
}

// `setOutList` throws unless there is a slot for each wanted thing, so counting the slots is
// enough.
int ShopLevel::wantedCount() const { return static_cast<int>(layout_.slots.size()); }

// With the ordered thing in the hand it offers the customer, and with another one its shelf. With
// the hand empty it offers the ordered thing, or the closed doors in front of it.
Offer ShopLevel::customerOffer() const {
  Offer offer{Offer::Gesture::tap};
  if (endGame || (carry_ && carry_->flying) || !customer_->bubbleOpen()) return {};
  const ShopItem* order = customer_->order();
  if (carry_) {
    if (carry_->item->rules == order) {
      const Rect box = customer_->rules().handOver;
      offer.spots.push_back({customer_->name, box, box});
    } else {
      const Node& shelf = *carry_->item->onShelf;
      offer.spots.push_back({shelf.name, fingerSized(shelf.box()), shelf.box()});
    }
    return offer;
  }
  for (const Item& item : items_) {
    if (item.rules != order) continue;
    if (inReach(item)) {
      // The touch box is in the thing's own measure, so it is turned into stage measure before it
      // is widened for a finger.
      offer.spots.push_back(
          {item.rules->name, fingerSized(item.onShelf->toStage()(item.onShelf->touchBox())), item.onShelf->box()});
      return offer;
    }
    for (const ShopDoorNode* door : doors_) {
      if (!door->isOpen() && door->covers(item.rules->at)) {
        offer.spots.push_back({door->name, door->area(), door->box()});
      }
    }
  }
  return offer;
}

Offer ShopLevel::shopOffer() const {
  if (customer_) return customerOffer();
  Offer offer{Offer::Gesture::tap};
  if (endGame || (carry_ && carry_->flying)) return {};
  if (carry_) {
    // For a thing without a slot its old place is offered, though a press anywhere would send it
    // home.
    const Node& there = carry_->item->slot ? *carry_->item->slot : *carry_->item->onShelf;
    offer.spots.push_back({there.name, fingerSized(there.box()), there.box()});
    return offer;
  }
  for (const Item& item : items_) {
    if (!item.rules->wanted || item.placed || !inReach(item)) continue;
    const Rect box = item.onShelf->box();
    offer.spots.push_back({item.rules->name, fingerSized(item.onShelf->toStage()(item.onShelf->touchBox())), box});
  }
  if (!offer.spots.empty()) return offer;
  // Nothing wanted is in reach: the doors that hide something wanted.
  for (const ShopDoorNode* door : doors_) {
    // Only things still to be placed count, so a door is no longer offered once its wanted things
    // are all in their slots.
    const bool hidesWanted = std::ranges::any_of(items_, [door](const Item& item) {
      return item.rules->wanted && !item.placed && door->covers(item.rules->at);
    });
    if (hidesWanted && !door->isOpen()) offer.spots.push_back({door->name, door->area(), door->box()});
  }
  return offer;
}

void ShopLevel::report(stage::Report& report) const {
  Level::report(report);
  // Taken from the count itself, as the text on the stage only catches up at the next tick.
  report["points"] = std::to_string(gameScore);
}

}  // namespace kitchen
