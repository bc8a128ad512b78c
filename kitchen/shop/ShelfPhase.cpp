/*
 * Runs a fetch-and-place stop in which one press handler serves the doors, the shelves and the
 * marked places. shelfPhase() builds the scene and arm() opens play; after that onPress() deals
 * with whatever is being carried first and turns to the doors only with empty hands. The methods
 * share carry_: take() fills it, and either place() or the flight home through onMotionFinish()
 * clears it. Whether a place is done is read from the alpha of its likeness, on which placing,
 * hints and offers all rely. place() goes on to endPhase() once the target is met.
 */
#include "kitchen/shop/ShelfPhase.h"

#include <algorithm>

#include "kitchen/shop/FlightHome.h"
#include "kitchen/worktop/Likeness.h"
#include "stage/Stage.h"

namespace kitchen {
namespace {

/// How a place shows its thing before that is put there, and while it is carried: as its shadow on its mat, the
/// shape that it fills, and not as a faded thing.
constexpr float waiting = 0.5F;
// Like the waiting value, this must stay below 1, because filled() takes an alpha of 1 to mean
// that the thing has been put there.
constexpr float carried = 0.85F;
constexpr Colour printed = rgb(0x6b4128);
constexpr const char* starName = "animstar";

// Grows a box about its centre to at least 44 each way and never shrinks it: 60 by 20 becomes 60
// by 44.
Rect fingerSized(Rect box) {
  constexpr float finger = 44;
  return Rect::around(box.centre(), std::max(box.width, finger), std::max(box.height, finger));
}

Rect onStage(const Node& node) { return node.toStage()(node.drawnBox()); }

/// A place on the counter: a dotted ring and, above it, a faint likeness of what goes there.
std::unique_ptr<Thing> markedPlace(const ShelfThing& thing, float size) {
  auto place = std::make_unique<Thing>("shop/place");
  // Made only as a model to copy and measure; it goes when the function returns, and the place
  // keeps the likeness.
  std::unique_ptr<Thing> made = thing.make();
  const Rect box = made->drawnBox();
  Node& likeness = place->add(likenessOf(*made));
  likeness.name = "likeness";
  // The longer side is fitted, so the shape keeps its proportions: a box of 116 by 40 at size 58
  // gets scale 0.5 and shows as 58 by 20.
  likeness.setScale(size / std::max(box.width, box.height));
  likeness.alpha = waiting;
  likeness.tint = printed;
  return place;
}

/// Once its thing is put there, it shows it whole.
bool filled(const Thing& place) { return place.get<Node>("likeness").alpha >= 1; }

// False for an empty list, so a thing that no place takes never counts as wanted.
bool anyFree(const std::vector<Thing*>& places) {
  return std::ranges::any_of(places, [](const Thing* place) { return !filled(*place); });
}

}  // namespace

// The base is initialised before the members, so rules.cupboard is read before rules is moved
// from.
ShelfPhase::ShelfPhase(Level& level, int frame, CupboardLayout cupboard, ShelfPhaseRules rules)
    : Row(level, frame, Choice(rules.cupboard)), layout_(std::move(cupboard)), rules_(std::move(rules)) {
  // Each right thing scores as it is put in its place.
  scored_ = false;
}

void ShelfPhase::arm() {
  // The doors and things take presses where they are drawn, so the cupboard gets no hit area of its own.
  openDoor = true;
  rthings = 0;
  showHint();
  // The star that plays as the phase opens bursts on the first thing wanted from behind the doors, seen through the
  // glass, so that it draws the eye to what is to be fetched and leaves the handles in sight.
  playStar(firstWanted());
}

Point ShelfPhase::firstWanted() const {
  Cupboard& shelf = cupboard();
  for (int number = 1; number <= 4; ++number) {
    const CupboardDoor& door = shelf.door(number);
    for (const ShelfThing& rules : layout_.things) {
      const Thing* thing = shelf.thing(rules.name);
      if (thing && thing->visible && door.compartment().contains(rules.at) && anyFree(placesFor(rules))) {
        return onStage(*thing).centre();
      }
    }
  }
  // With nothing wanted behind any door, the star falls back to the middle of the view at the
  // height of the first cabinet, so the layout needs at least one.
  return shelf.toStage()(Point{stage::view.width / 2, layout_.cabinets[0].y});
}

void ShelfPhase::disarm() {}

Cupboard& ShelfPhase::cupboard() const {
  return dynamic_cast<Cupboard&>(*level_.worktop().lookUp(rules_.cupboard, frame_));
}

Thing* ShelfPhase::placeCalled(const std::string& placeName) const {
  return dynamic_cast<Thing*>(level_.worktop().lookUp("R" + placeName, frame_));
}

// Filled places stay in the list. An empty result therefore means a wrong thing, which is how
// take() tells the two apart; callers that need a free place must ask filled() themselves.
std::vector<Thing*> ShelfPhase::placesFor(const ShelfThing& thing) const {
  std::vector<Thing*> places;
  for (const ShelfPlace& place : rules_.places) {
    if (Thing* found = place.takes(thing) ? placeCalled(place.name) : nullptr) places.push_back(found);
  }
  return places;
}

std::string ShelfPhase::pressedAt(Point point) const {
  Cupboard& shelf = cupboard();
  // The doors are drawn over the shelves.
  for (int number = 4; number >= 1; --number) {
    if (shown(shelf.door(number)) && onStage(shelf.door(number)).contains(point)) return shelf.door(number).name;
  }
  // Grown boxes of neighbouring things can overlap; the one listed first in the layout then wins.
  for (const ShelfThing& rules : layout_.things) {
    Thing* thing = shelf.thing(rules.name);
    if (thing && thing->visible && fingerSized(onStage(*thing)).contains(point)) return rules.name;
  }
  return {};
}

void ShelfPhase::onPress(const stage::PointerEvent& event) {
  if (carry_ && carry_->flying) return;
  // A wrong thing is sent home by a press anywhere. carry_ stays set during the flight, so the
  // same press neither takes another thing nor moves a door.
  if (carry_ && !carry_->right) setTweenValue();
  pickObject(pressedAt(event.position), event.position);
  if (openDoor && !carry_) openShelf(event.position);
}

void ShelfPhase::openShelf(Point point) {
  Cupboard& shelf = cupboard();
  for (int number = 1; number <= 4; ++number) {
    CupboardDoor& door = shelf.door(number);
    if (!onStage(door).contains(point)) continue;
    // Both doors of a pair must rest closed, so a press on one does nothing while its partner is
    // open or moving.
    if (door.restsClosed() && shelf.partner(number).restsClosed()) {
      door.open();
      // Comes after open() and relies on the new door not resting open yet, or it would be shut
      // again at once.
      closeShelf();
    } else if (door.restsOpen()) {
      door.close();
    }
  }
}

void ShelfPhase::closeShelf() {
  if (carry_) return;
  Cupboard& shelf = cupboard();
  for (int number = 1; number <= 4; ++number) {
    if (shelf.door(number).restsOpen()) shelf.door(number).close();
  }
}

void ShelfPhase::pickObject(const std::string& pressed, Point point) {
  // While a door is reported as moving, a press neither takes a thing nor puts one down.
  if (doorAni_) return;
  for (const ShelfThing& rules : layout_.things) {
    if (rules.name != pressed || carry_) continue;
    const std::vector<Thing*> places = placesFor(rules);
    // A group whose places are all filled takes no more.
    if (!rules.group.empty() && std::ranges::all_of(places, [](Thing* place) { return filled(*place); })) return;
    take(rules, point);
  }
  if (!carry_ || !carry_->right) return;
  for (Thing* place : placesFor(*carry_->rules)) {
    // The carried copy's box decides, not the press point, so touching the edge of a free place is
    // enough. Return at once, since place() clears the carry_ that this loop started from.
    if (!filled(*place) && onStage(*carry_->copy).overlaps(onStage(*place))) return this->place(*place);
  }
}

void ShelfPhase::take(const ShelfThing& thing, Point point) {
  Thing* onShelf = cupboard().thing(thing.name);
  if (!onShelf || !onShelf->visible) return;
  const std::vector<Thing*> places = placesFor(thing);
  const bool right = !places.empty();
  const std::string copyName = "D" + (thing.group.empty() ? thing.name : thing.group);
  // Held by its middle, so that it leaves its shelf from under the finger.
  const Rect box = onStage(*onShelf);
  Node& copy = level_.add<Node>(copyName).moveTo(box.centre()).letPointerPass();
  Node& likeness = copy.add(likenessOf(*onShelf));
  likeness.setScale(onShelf->scaleX);
  // The copy's origin is the middle of the drawn box, so the likeness is shifted to match. With
  // the thing's origin at (200, 150) and its box centred on (200, 120), it goes to (0, 30).
  likeness.moveTo(onShelf->toStage()(Point{}) - box.centre());
  onShelf->visible = false;
  carry_ = Carry{&thing, onShelf, &copy, thing.group.empty() ? nullptr : &thing, right};
  for (Thing* place : places) {
    if (!filled(*place)) place->get<Node>("likeness").alpha = carried;
  }
  stage::PointerState& pointer = stage::current().pointer();
  pointer.carry(copy);
  copy.moveTo(point);
  pointer.hide();
  // Counts right things as they are taken, not as they are placed. A right thing cannot be sent
  // back, so each one counted must be placed before the next is taken.
  if (right) ++rthings;
}

void ShelfPhase::place(Thing& place) {
  // Refers to the layout's entry, not to carry_, so it stays valid after the reset below.
  const ShelfThing& rules = *carry_->rules;
  stage::current().pointer().endCarry();
  carry_->copy->drop();
  carry_.reset();
  Node& likeness = place.get<Node>("likeness");
  // From here filled() is true for this place, so the loop below dims only the free places of the
  // same group.
  likeness.alpha = 1;
  likeness.tint = Colour{};
  for (Thing* other : placesFor(rules)) {
    if (!filled(*other)) other->get<Node>("likeness").alpha = waiting;
  }
  playStar(onStage(place).centre());
  if (rules_.rightSound >= 0) level_.snd().playSound(rules_.rightSound);
  stage::current().pointer().show();
  level_.updateMyScore();
  ++placed_;
  // Tested here and not in take(): with a target of 3, the third take brings the count to 3, but
  // the phase ends only when that thing is put down.
  if (rthings >= rules_.target) return endPhase();
  showHint();
}

void ShelfPhase::setTweenValue() {
  // Set before the flight starts, so that onPress() ignores presses until onMotionFinish() clears
  // carry_.
  carry_->flying = true;
  flyHome(*carry_->copy, onStage(*carry_->onShelf).centre(), [this] { onMotionFinish(); });
  if (rules_.wrongSound >= 0) level_.snd().playSound(rules_.wrongSound);
}

void ShelfPhase::onMotionFinish() {
  carry_->onShelf->visible = true;
  carry_->copy->drop();
  carry_.reset();
}

void ShelfPhase::playStar(Point at) {
  Node* star = level_.find(starName);
  if (!star) {
    star = &level_.add<stage::Picture>("shop/star");
    star->name = starName;
    star->letPointerPass();
  }
  star->raise();
  star->moveTo(at);
  // The one star is used again each time, and its last fade left it at 0.
  star->alpha = 1;
  stage::Tweens& tweens = stage::current().tweens();
  tweens.start(
      *star, {.property = stage::Property::scale, .from = 0.2F, .to = 1.1F, .seconds = 0.3F, .easing = ease::backOut});
  tweens.start(*star, {.property = stage::Property::rotation, .from = -40, .to = 0, .seconds = 0.3F});
  tweens.start(*star,
               {.property = stage::Property::alpha, .to = 0, .seconds = 0.2F, .delay = 0.3F, .onComplete = [star] {
                  // The fade waits out the 0.3 s burst and takes 0.2 s, so the star is parked off
                  // to the left after half a second.
                  star->moveTo({-800, star->position().y});
                }});
}

void ShelfPhase::endPhase() {
  openDoor = false;
  // Does nothing while something is carried, so place() has to clear carry_ before it ends the
  // phase.
  closeShelf();
  cupboard().disableDoors();
  level_.disarm();
  onward_.move(level_);
}

bool ShelfPhase::wantedBehind(const CupboardDoor& door) const {
  Cupboard& shelf = cupboard();
  return std::ranges::any_of(layout_.things, [&](const ShelfThing& rules) {
    const Thing* thing = shelf.thing(rules.name);
    return thing && thing->visible && door.compartment().contains(rules.at) && anyFree(placesFor(rules));
  });
}

// Mirrors what onPress() would accept now, and is empty while a thing flies home or a door plays.
// A change to the press rules has to be made here too.
Offer ShelfPhase::offer() const {
  Offer offer{Offer::Gesture::tap};
  if (carry_ && carry_->flying) return {};
  if (carry_ && !carry_->right) {
    offer.spots.push_back({carry_->rules->name, fingerSized(onStage(*carry_->onShelf)), onStage(*carry_->onShelf)});
    return offer;
  }
  if (carry_) {
    for (Thing* place : placesFor(*carry_->rules)) {
      if (!filled(*place)) offer.spots.push_back({place->name, onStage(*place), onStage(*place)});
    }
    return offer;
  }
  Cupboard& shelf = cupboard();
  for (int number = 1; number <= 4; ++number) {
    if (shelf.door(number).playing()) return {};
  }
  for (const ShelfThing& rules : layout_.things) {
    Thing* thing = shelf.thing(rules.name);
    const CupboardDoor* door = shelf.doorOver(rules.at);
    if (doorAni_ || !thing || !thing->visible || !door || !door->restsOpen() || !anyFree(placesFor(rules))) continue;
    offer.spots.push_back({rules.name, fingerSized(onStage(*thing)), onStage(*thing)});
  }
  if (!offer.spots.empty()) return offer;
  // Nothing wanted is in reach: the doors that hide something wanted, or the open partner that keeps one shut.
  for (int number = 1; number <= 4; ++number) {
    if (!wantedBehind(shelf.door(number))) continue;
    const CupboardDoor& partner = shelf.partner(number);
    // If door 1 hides something wanted but its partner 2 stands open, door 2 is offered first;
    // once that is shut, door 1 is offered.
    const CupboardDoor& toPress = partner.restsOpen() ? partner : shelf.door(number);
    offer.spots.push_back({toPress.name, onStage(toPress), onStage(toPress)});
  }
  return offer;
}

HintPicture ShelfPhase::hintPicture() const {
  Cupboard& shelf = cupboard();
  for (const ShelfPlace& place : rules_.places) {
    Thing* spot = placeCalled(place.name);
    // Goes by the order of the places, so the hint shows the first one still free with the first
    // visible thing that it takes.
    if (!spot || filled(*spot)) continue;
    for (const ShelfThing& rules : layout_.things) {
      Thing* thing = shelf.thing(rules.name);
      if (thing && thing->visible && place.takes(rules)) return {thing, spot};
    }
  }
  return {};
}

void ShelfPhase::check() const {
  Step::check();
  for (const ShelfPlace& place : rules_.places) level_.worktop().check("R" + place.name, frame_);
  for (const ShelfThing& rules : layout_.things) {
    if (!cupboard().thing(rules.name)) throw std::logic_error("the cupboard has no " + rules.name);
  }
}

ShelfPhase& shelfPhase(Level& level, int frame, std::string label, CupboardLayout cupboard, ShelfPhaseRules rules) {
  level.scene(frame);
  const std::string cupboardName = rules.cupboard;
  const float placeSize = rules.placeSize;
  std::vector<std::pair<ShelfPlace, const ShelfThing*>> places;
  for (const ShelfPlace& place : rules.places) {
    // For a group's place this finds the first member in the layout, whose shape then stands for
    // the whole group.
    const auto found =
        std::ranges::find_if(cupboard.things, [&place](const ShelfThing& thing) { return place.takes(thing); });
    if (found == cupboard.things.end()) throw std::logic_error("nothing in the cupboard goes to R" + place.name);
    places.emplace_back(place, &*found);
  }
  // The cupboard is passed on as a copy, because places still points into its things and it is
  // read again below. The rules are moved, so their name and size were copied out beforehand.
  auto& phase = level.row<ShelfPhase>(frame, cupboard, std::move(rules));
  const int doorSound = cupboard.doorSound;
  // The hooks hold a reference to the phase, so the row is made before the cupboard and must
  // outlive its doors.
  CupboardDoor::Hooks hooks{.setMoving = [&phase](bool moving) { phase.setDoorsMoving(moving); },
                            .sound =
                                [&level, doorSound](bool sounding) {
                                  if (doorSound < 0) return;
                                  // Stopped first even when a door starts, so that the sound
                                  // begins afresh and does not overlap itself.
                                  level.snd().stopSound(doorSound);
                                  if (sounding) level.snd().playSound(doorSound);
                                }};
  level.place(cupboardName, std::make_unique<Cupboard>(cupboardName, cupboard, std::move(hooks)), Pose{});
  for (const auto& [place, thing] : places) {
    level.place("R" + place.name, markedPlace(*thing, placeSize), Pose{place.at.x, place.at.y});
  }
  level.label(frame, std::move(label));
  return phase;
}

}  // namespace kitchen
