/*
 * Turns a leaf by its corner. Hot corners and flip() set the state, the corner's point `follow`
 * and its goal `mouse`; onEnterFrame() then closes part of the gap each tick and draws the fold,
 * until a settling leaf has landed. FLIPPED goes out as soon as a turn is decided, ANIMATION_END
 * when the leaf lies on the other side; a leaf that falls back emits neither. While it is dragged,
 * nothing here moves `mouse`; that is left to the code that uses the leaf.
 */
#include "book/XPage.h"

#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace book {

using namespace stage;

namespace {

constexpr float cornerSize = 70;
/// A release sooner than this many milliseconds after the press is a tap.
constexpr int clickSpeed = 500;
/// The share of the remaining way that the corner covers in a tick.
constexpr float animationSpeed = 0.5F;
constexpr float landingDistance = 5;

}  // namespace

// The flap's size comes from sheet(), which reads `back_media`, so that member has to stay
// declared before `flap_`. A new leaf is blocked and takes no input until setBlocked(false).
XPage::XPage(int index, Side pageType, PageObject& even, PageObject& odd, Node& frontPage)
    : index(index),
      pageType(pageType),
      frontPage(frontPage),
      front_media(pageType == Side::right ? even : odd),
      back_media(pageType == Side::right ? odd : even),
      front_side(frontPage.add<Node>()),
      hotCorners_(frontPage.add<Node>()),
      flap_(add<Flap>(sheet(), pageType)) {
  letPointerPass();
  addHotCorner(Edge::top);
  addHotCorner(Edge::bottom);
  setBlocked(true);
  resetPosition();
}

void XPage::addHotCorner(Edge edge) {
  const Point tip = target(pageType, edge);
  const Rect square{pageType == Side::left ? tip.x : tip.x - cornerSize, edge == Edge::top ? tip.y : tip.y - cornerSize,
                    cornerSize, cornerSize};
  auto& corner = hotCorners_.add<HitArea>(edge == Edge::top ? "hotCornerTop" : "hotCornerBottom", square);
  corner.handCursor = true;

  // Events carry stage positions, while the fold is reckoned in the leaf's own space, with the
  // spine at x = 0.
  const auto pointer = [this](const PointerEvent& event) { return toStage().inverse()(event.position); };
  corner.on(Pointer::over, *this, [this, edge, pointer](const PointerEvent& event) {
    // A drag that passes over a corner must neither be cut short nor lift a second leaf.
    if (!event.buttonDown) activateHover(edge, pointer(event));
  });
  // Leaving the corner forgets the press, so a later release is no tap. A hover ends here, but a
  // drag goes on.
  corner.on(Pointer::out, *this, [this](const PointerEvent&) {
    clicktime.reset();
    if (hover()) deactivateDrag();
  });
  corner.on(Pointer::press, *this, [this, pointer](const PointerEvent& event) { activateDrag(pointer(event)); });
}

void XPage::setBlocked(bool blocked) {
  hotCorners_.visible = !blocked;
  if (blocked && hover()) resetPosition();
}

void XPage::activateHover(Edge edge, Point pointer) {
  begin(State::hovering, edge, target(pageType, edge), pointer);
  events.emit({PageEvent::ANIMATION_START, index});
}

void XPage::activateDrag(Point pointer) {
  clicktime = current().clock().milliseconds();
  begin(State::dragged, pointer.y > 0 ? Edge::bottom : Edge::top, pointer, pointer);
  events.emit({PageEvent::ANIMATION_START, index});
}

void XPage::flip() {
  begin(State::settling, Edge::bottom, target(pageType, Edge::bottom), target(opposite(pageType), Edge::bottom));
  events.emit({PageEvent::FLIPPED, index});
}

void XPage::begin(State state, Edge edge, Point from, Point to) {
  state_ = state;
  dragtype = edge;
  follow = from;
  mouse = to;
}

void XPage::deactivateDrag() {
  const bool tap = clicktime && current().clock().milliseconds() - *clicktime < clickSpeed;
  clicktime.reset();
  // A tap acts as if the corner had been carried across the spine: a goal at x = 280 is mirrored
  // to -280, so the leaf makes for the left.
  if (tap) mouse.x = -mouse.x;
  // destination() answers for `mouse` only while settling, so the state has to change before it is
  // asked.
  state_ = State::settling;
  mouse = target(sideOf(mouse), dragtype);
  if (destination() != pageType) events.emit({PageEvent::FLIPPED, index});
}

void XPage::regenerateContent() {
  front_side.add(front_media.detach()).moveTo({pageType == Side::left ? -sheet().width : 0, sheet().y});
  flap_.back_content().add(back_media.detach());
}

void XPage::resetPosition() {
  state_ = State::resting;
  frontPage.mask.reset();
  flap_.visible = false;
}

void XPage::onEnterFrame() {
  if (!animated()) return;
  // With half the way covered in a tick, a gap of 600 shrinks to 300, 150 and so on, and is below
  // the landing distance of 5 after seven ticks.
  follow = blend(follow, mouse, animationSpeed);
  render();
  if (state_ != State::settling || std::abs(follow.x - mouse.x) >= landingDistance) return;

  // Read before resetPosition(), since a resting leaf names its own side as its destination.
  const bool turned = destination() != pageType;
  resetPosition();
  if (turned) events.emit({PageEvent::ANIMATION_END, index});
}

void XPage::render() {
  const Fold fold(sheet(), pageType, dragtype, follow);
  frontPage.mask = fold.spineSide();
  flap_.visible = true;
  flap_.show(fold, dragtype, back_media);
}

}  // namespace book
