#include "kitchen/shop/ShelfHunt.h"

#include <algorithm>
#include <numeric>

#include "kitchen/screens/Buttons.h"
#include "kitchen/shop/PickEffects.h"
#include "stage/Picture.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"
#include "stage/Text.h"

namespace kitchen {
namespace {

constexpr const char* huntLabel = "hunt";
constexpr int pointsPerKind = 100;
constexpr int pointsPerWrongThing = 50;
constexpr int flightTicks = 5;
/// What is left of a copy's size as it drops into the trolley.
constexpr float landingScale = 0.2F;

/// The shelf's timeline: it rests on 1, 5, 9, 13 and 17, and slides between them in four frames.
constexpr int toLeft = 2;
constexpr int backFromLeft = 6;
constexpr int toRight = 10;
constexpr int backFromRight = 14;
constexpr int shelfFrames = 17;
constexpr int slideFrames = 4;

const char* viewLabel(ShelfView view) {
  switch (view) {
    case ShelfView::left:
      return "left";
    case ShelfView::right:
      return "right";
    case ShelfView::centre:
      break;
  }
  return "centre";
}

/// The one step of a hunt: everything that happens there happens on its only frame.
class Hunting final : public Row<Hunting> {
 public:
  Hunting(Level& level, int frame, ShelfHunt& hunt) : Row(level, frame, Choice(std::string(huntLabel))), hunt_(hunt) {}

  void arm() override {}
  void disarm() override {}
  void onPress(const stage::PointerEvent& event) override { hunt_.onDown(event); }
  void onMove(const stage::PointerEvent& event) override { hunt_.onOver(event); }
  void onTick() override { hunt_.onEnter(); }
  Offer offer() const override { return hunt_.huntOffer(); }
  HintPicture hintPicture() const override { return {}; }
  void check() const override {}

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::tap; }

  ShelfHunt& hunt_;
};

/// Scaled to fit a square of that size.
std::unique_ptr<Thing> fitted(const ShelfKind& kind, float size) {
  std::unique_ptr<Thing> thing = kind.make();
  const Rect box = thing->drawnBox();
  thing->setScale(size / std::max(box.width, box.height));
  return thing;
}

constexpr float fingerWidth = 44;

Rect fingerSized(Rect box) {
  return Rect::around(box.centre(), std::max(box.width, fingerWidth), std::max(box.height, fingerWidth));
}

/// The tooltips name things and go by the hunt's own rules: no press hides them but a right pick.
LevelRules quietTooltips(LevelRules rules) {
  rules.tooltips.hidesOnPress = false;
  rules.tooltips.hidesOffTheArea = false;
  return rules;
}

}  // namespace

ShelfHunt::ShelfHunt(std::string name, LevelRules rules, ShelfHuntLayout layout)
    : Level(std::move(name), quietTooltips(std::move(rules))),
      layout_(std::move(layout)),
      shelf_(add<stage::Clip>("shelf", shelfFrames)) {
  // The list and the trolley are its hint.
  hintCard().visible = false;
  hintCard().moveTo({-stage::view.width, -stage::view.height});
  setOutShelf();
  // It takes the presses that land on it, so that nothing hidden behind it is picked.
  add<stage::Picture>(layout_.front);
  setOutTrolley();
  setOutList();
  setOutButtons();
  scoreText_ = &add<stage::Text>("0", stage::TextStyle{.size = 26}, layout_.scoreAt);
  scoreText_->name = "scoreText";
  sparkle_ = &add(sparkle([this] { getCorrectPlaying(); }));
  missPuff_ = &add(missPuff());
  popUp_ = &add(pointsPopUp());
  for (const char* above : {"clock", "tool"}) {
    if (Node* hud = find(above)) hud->raise();
  }
  label(1, huntLabel);
  row<Hunting>(1, *this);
  end(2);
}

void ShelfHunt::setOutShelf() {
  for (const ShelfPart& part : layout_.shelf) shelf_.add<stage::Picture>(part.picture, part.at).letPointerPass();
  for (const ShelfKind& kind : layout_.kinds) {
    const int wantedIndex = kind.wanted ? wantedKinds_++ : -1;
    int number = 0;
    for (const Point at : kind.copies) {
      std::unique_ptr<Thing> made = fitted(kind, layout_.itemSize * kind.scale);
      made->name = kind.wanted ? "right" + kind.name + std::to_string(++number) : kind.name;
      made->moveTo(at);
      made->handCursor = true;
      // A press names the copy itself, not one of its parts.
      made->pointerChildren = false;
      Thing& thing = shelf_.add(std::move(made));
      copies_.push_back({&kind, wantedIndex, &thing, thing.box()});
      // A flat thing, such as a knife, is pressed as easily as the rest.
      const Rect drawn = thing.drawnBox();
      const float least = fingerWidth / thing.scaleX;
      thing.add<stage::HitArea>(
          "touch", Rect::around(drawn.centre(), std::max(drawn.width, least), std::max(drawn.height, least)));
    }
  }
  for (const Copy& copy : copies_) {
    if (!shows(copy, ShelfView::centre) && !shows(copy, ShelfView::left) && !shows(copy, ShelfView::right)) {
      throw std::logic_error(copy.thing->name + " shows whole in none of the shelf's views");
    }
  }
  for (const ShelfView view : {ShelfView::centre, ShelfView::left, ShelfView::right}) {
    const Point offset = shelfAt(view);
    for (const Copy& copy : copies_) {
      if (!shows(copy, view)) continue;
      const Rect box = copy.onShelf.moved(offset);
      tooltips().add({viewLabel(view), copy.thing->name, copy.kind->label, {box.centre().x, box.y - 2}});
    }
  }

  shelf_.stopAt(1);
  for (const int rest : {1 + slideFrames, 1 + 2 * slideFrames, 1 + 3 * slideFrames, shelfFrames}) shelf_.stopAt(rest);
  const auto slideBetween = [this](int first, ShelfView from, ShelfView to) {
    const Point start = shelfAt(from);
    const Point end = shelfAt(to);
    shelf_.animate({first, first + slideFrames - 1}, [this, start, end](float t) {
      // Its first frame is already a quarter of the way.
      const float along = ease::quadInOut((1 + t * (slideFrames - 1)) / slideFrames);
      moveShelfTo(start + (end - start) * along);
      dimArrows();
    });
  };
  slideBetween(toLeft, ShelfView::centre, ShelfView::left);
  slideBetween(backFromLeft, ShelfView::left, ShelfView::centre);
  slideBetween(toRight, ShelfView::centre, ShelfView::right);
  slideBetween(backFromRight, ShelfView::right, ShelfView::centre);
  moveShelfTo(shelfAt(ShelfView::centre));
}

void ShelfHunt::moveShelfTo(Point at) {
  shelf_.moveTo(at);
  // The shelf runs on far past its window's sides, under the front. Cut there, it is not drawn where it cannot be
  // seen, and a slide redraws the window alone rather than the front and the list as well. Above and below it is
  // left whole, so that a copy flying down into the trolley is not cut off.
  const Rect& window = layout_.window;
  shelf_.scrollRect = Rect{window.x, 0, window.width, stage::view.height}.moved(Point{} - at);
}

void ShelfHunt::setOutTrolley() {
  Node& trolley = add<Node>("trolly").moveTo(layout_.trolleyAt).letPointerPass();
  trolley.add<stage::Picture>(layout_.trolleyBack);
  std::vector<const ShelfKind*> wanted;
  for (const ShelfKind& kind : layout_.kinds) {
    if (kind.wanted) wanted.push_back(&kind);
  }
  if (wanted.size() != layout_.trolleySpots.size()) {
    throw std::logic_error("the trolley has a place for each wanted kind");
  }
  // Those further back, higher up in the basket, are drawn first, so that what stands before them is over them.
  std::vector<size_t> backFirst(wanted.size());
  std::iota(backFirst.begin(), backFirst.end(), 0);
  std::ranges::stable_sort(backFirst, {}, [&](size_t spot) { return layout_.trolleySpots[spot].y; });
  trolleyPictures_.assign(wanted.size(), nullptr);
  for (const size_t spot : backFirst) {
    const ShelfKind& kind = *wanted[spot];
    std::unique_ptr<Thing> picture = fitted(kind, layout_.trolleyPictureSize * std::min(kind.scale, 1.0F));
    picture->name = kind.name;
    picture->moveTo(layout_.trolleySpots[spot] - layout_.trolleyAt).letPointerPass();
    picture->visible = false;
    trolleyPictures_[spot] = &trolley.add(std::move(picture));
  }
  trolley.add<stage::Picture>(layout_.trolleyFront);
  add<Node>("trollyTarget").moveTo(layout_.trolleyTarget).letPointerPass();
}

void ShelfHunt::setOutList() {
  Node& list = add<Node>("list");
  list.letPointerPass();
  int line = 0;
  for (const ShelfKind& kind : layout_.kinds) {
    if (!kind.wanted) continue;
    const Point at = layout_.listAt + Point{0, layout_.listLine * static_cast<float>(line++)};
    // The found mark is called as its kind.
    auto& mark = list.add<stage::Clip>(kind.name, 2);
    mark.moveTo(at + Point{12, layout_.listLine / 2});
    mark.place({1, 1}, "box", [] { return std::make_unique<stage::Picture>("shop/tickBox"); });
    mark.place({2, 2}, "tick", [] { return std::make_unique<stage::Picture>("shop/tick"); });
    mark.stopAt(1);
    mark.stopAt(2);
    mark.gotoAndStop(1);
    foundMarks_.push_back(&mark);
    list.add(fitted(kind, layout_.listPictureSize)).moveTo(at + Point{44, layout_.listLine - 3});
    list.add<stage::Text>(kind.label, stage::TextStyle{.size = 14, .align = stage::Align::left},
                          at + Point{64, layout_.listLine / 2 - 9});
  }
}

void ShelfHunt::setOutButtons() {
  add(plainButton("prev", {.icon = "left", .colour = palette::coral, .size = 1.1F})).moveTo(layout_.prevAt);
  add(plainButton("next", {.icon = "right", .colour = palette::coral, .size = 1.1F})).moveTo(layout_.nextAt);
  Point at = layout_.linksAt;
  for (const Link& link : layout_.links) {
    add(linkButton(link.name)).moveTo(at);
    at.x -= 44;
  }
  dimArrows();
}

void ShelfHunt::dimArrows() {
  // An arrow that leads nowhere from here is small, though it still takes presses.
  const std::optional<ShelfView> seen = view();
  get("prev").setScale(seen == ShelfView::left ? 0.6F : 1);
  get("next").setScale(seen == ShelfView::right ? 0.6F : 1);
}

std::optional<ShelfView> ShelfHunt::view() const {
  switch (shelf_.currentFrame()) {
    case 1:
    case 1 + 2 * slideFrames:
    case shelfFrames:
      return ShelfView::centre;
    case 1 + slideFrames:
      return ShelfView::left;
    case 1 + 3 * slideFrames:
      return ShelfView::right;
    default:
      return {};
  }
}

bool ShelfHunt::shows(const Copy& copy, ShelfView view) const {
  const Rect box = copy.onShelf.moved(shelfAt(view));
  const Rect& window = layout_.window;
  return box.x >= window.x && box.right() <= window.right() && box.y >= window.y && box.bottom() <= window.bottom();
}

void ShelfHunt::onDown(const stage::PointerEvent& event) {
  const std::string& pressed = event.target.name;
  followLink(pressed);
  if (pressed == "next" || pressed == "prev") return slide(pressed == "next");
  // One pick at a time.
  if (picking()) return;
  Copy* copy = copyCalled(pressed);
  if (!copy || !copy->thing->pointerEnabled) return;
  if (copy->kind->wanted) return pickRight(*copy, event.position);
  if (penalty_) pickWrong(*copy, event.position);
}

void ShelfHunt::slide(bool towardsNext) {
  const std::optional<ShelfView> seen = view();
  if (!seen) return;
  if (towardsNext && *seen == ShelfView::centre) shelf_.gotoAndPlay(toRight);
  if (towardsNext && *seen == ShelfView::left) shelf_.gotoAndPlay(backFromLeft);
  if (!towardsNext && *seen == ShelfView::centre) shelf_.gotoAndPlay(toLeft);
  if (!towardsNext && *seen == ShelfView::right) shelf_.gotoAndPlay(backFromRight);
}

void ShelfHunt::pickRight(Copy& copy, Point at) {
  copy.thing->pointerEnabled = false;
  flight_ = Flight{.copy = &copy};
  tooltips().hide();
  playAt(*sparkle_, at);
  setPoints(*popUp_, "+" + std::to_string(pointsPerKind) + " pts");
  playAt(*popUp_, at);
  snd().playSound(layout_.rightSound);
}

void ShelfHunt::pickWrong(Copy& copy, Point at) {
  copy.thing->pointerEnabled = false;
  copy.thing->handCursor = false;
  playAt(*missPuff_, at);
  setPoints(*popUp_, "-" + std::to_string(pointsPerWrongThing) + " pts");
  playAt(*popUp_, at);
  points_ = std::max(points_ - pointsPerWrongThing, 0);
  scoreText_->text = std::to_string(points_);
  snd().playSound(layout_.wrongSound);
}

void ShelfHunt::getCorrectPlaying() {
  if (!flight_) return;
  tooltips().hide();
  Thing& thing = *flight_->copy->thing;
  thing.raise();
  const std::optional<ShelfView> seen = view();
  flight_->ticks = 0;
  flight_->from = thing.position();
  flight_->scaleX = thing.scaleX;
  flight_->scaleY = thing.scaleY;
  flight_->narrowsOnly = !seen;
  // The trolley stands still while the shelf moves, so on the shelf it is as far off as the shelf has come.
  if (seen) flight_->to = layout_.trolleyTarget - shelfAt(*seen);
}

void ShelfHunt::fly() {
  Flight& flight = *flight_;
  Thing& thing = *flight.copy->thing;
  const float along = ease::quadIn(static_cast<float>(++flight.ticks) / flightTicks);
  thing.scaleX = flight.scaleX * (1 + (landingScale - 1) * along);
  if (!flight.narrowsOnly) {
    thing.scaleY = flight.scaleY * (1 + (landingScale - 1) * along);
    thing.moveTo(flight.from + (flight.to - flight.from) * along);
  }
  if (flight.ticks == flightTicks) land(*flight.copy);
}

void ShelfHunt::land(Copy& copy) {
  for (Copy& other : copies_) {
    if (other.kind != copy.kind) continue;
    other.thing->handCursor = false;
    other.thing->pointerEnabled = false;
  }
  trolleyPictures_.at(static_cast<size_t>(copy.wantedIndex))->visible = true;
  points_ += pointsPerKind;
  copy.thing->visible = false;
  foundMarks_.at(static_cast<size_t>(copy.wantedIndex))->gotoAndStop(2);
  scoreText_->text = std::to_string(points_);
  flight_.reset();
  ++found_;
}

void ShelfHunt::onEnter() {
  if (found_ == wantedKinds_ && !ended_ && ++endTicks_ == layout_.endDelay) endHunt();
  if (flight_ && flight_->ticks >= 0) fly();
  penalty_ = points_ > 0;
  secondsAtTickStart_ = secondsLeft();
}

void ShelfHunt::endHunt() {
  ended_ = true;
  tooltips().hide();
  stage::current().pointer().show();
  // The seconds that the clock showed as this tick began, before it counted it.
  const int left = std::max(secondsAtTickStart_, 0);
  onFinish.emit({points_, left, left * layout_.bonusPerSecond});
}

bool ShelfHunt::picking() const {
  return flight_ || sparkle_->currentFrame() != 1 || missPuff_->currentFrame() != 1 || popUp_->currentFrame() != 1;
}

void ShelfHunt::onOver(const stage::PointerEvent& event) {
  // Nothing is named while a thing is carried, nor while the shelf slides.
  const std::optional<ShelfView> seen = view();
  const Copy* copy = copyCalled(event.target.name);
  if (stage::current().pointer().carried() || !seen || !copy || !copy->thing->pointerEnabled) {
    return tooltips().hide();
  }
  tooltips().mouseOverText(viewLabel(*seen), copy->thing->name);
}

ShelfHunt::Copy* ShelfHunt::copyCalled(const std::string& name) {
  const auto found = std::ranges::find_if(copies_, [&name](const Copy& copy) { return copy.thing->name == name; });
  return found == copies_.end() ? nullptr : &*found;
}

void ShelfHunt::followLink(const std::string& pressed) const {
  for (const Link& link : layout_.links) {
    if (link.name == pressed && !link.setting.empty()) stage::current().services().links.follow(link.setting);
  }
}

Offer ShelfHunt::huntOffer() const {
  const std::optional<ShelfView> seen = view();
  if (found_ == wantedKinds_ || picking() || !seen) return {};
  Offer offer{Offer::Gesture::tap};
  const auto wanted = [](const Copy& copy) { return copy.kind->wanted && copy.thing->pointerEnabled; };
  for (const Copy& copy : copies_) {
    if (!wanted(copy) || !shows(copy, *seen)) continue;
    const Rect box = copy.thing->box();
    offer.spots.push_back({copy.thing->name, fingerSized(box), box});
  }
  if (!offer.spots.empty()) return offer;
  // Nothing wanted is in view: the arrow towards the nearer view that holds some.
  const bool leftHolds = std::ranges::any_of(copies_, [&](const Copy& copy) {
    return wanted(copy) && shows(copy, ShelfView::left) && !shows(copy, ShelfView::right);
  });
  const bool towardsNext = *seen == ShelfView::left || (*seen == ShelfView::centre && !leftHolds);
  const Node& arrow = get(towardsNext ? "next" : "prev");
  offer.spots.push_back({arrow.name, fingerSized(arrow.box()), arrow.box()});
  return offer;
}

void ShelfHunt::report(stage::Report& report) const {
  Level::report(report);
  report["points"] = std::to_string(points_);
  report["found"] = std::to_string(found_);
  const std::optional<ShelfView> seen = view();
  report["view"] = seen ? viewLabel(*seen) : "sliding";
}

}  // namespace kitchen
