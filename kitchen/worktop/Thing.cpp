/*
 * Builds a thing from its picture, with one sprite for each layer and a seat among them for what
 * it holds. Named points and areas come from the picture, which is kept by pointer, so the
 * manifest must outlive the thing. A thing made from a name and a rectangle has no picture: asking
 * it for a point or area throws, unless the caller checks first or gives a fallback. Who holds
 * whom is read from the node tree alone, down through the seat or up through the parents.
 */
#include "kitchen/worktop/Thing.h"

#include "stage/Stage.h"

namespace kitchen {

Thing::Thing(std::string_view picture) : picture_(&stage::current().manifest().picture(picture)) {
  int depth = 0;
  for (const stage::SpriteInfo& sprite : picture_->layers) {
    depth += layerSpacing;
    // If "front" is the second layer, it lies at 20 and the seat at 19, above the first layer at
    // 10.
    if (sprite.layer == "front") seat_ = &add(std::make_unique<Node>("seat"), depth - 1);
    add(std::make_unique<stage::Sprite>(sprite), depth);
  }
  // After two layers, at 10 and 20, the seat goes to 29.
  if (!seat_) seat_ = &add(std::make_unique<Node>("seat"), depth + layerSpacing - 1);
}

Thing::Thing(std::string name, Rect area) : Node(std::move(name)), place_(area), seat_(&add<Node>("seat")) {}

size_t Thing::paintWhole(stage::Painter& painter) const {
  return picture_ ? stage::paintAsBaked(painter, children(), *picture_) : 0;
}

Thing& Thing::colour(std::string_view slot, Colour colour) {
  for (const auto& child : children()) {
    auto* sprite = dynamic_cast<stage::Sprite*>(child.get());
    if (sprite && sprite->info().slot == slot) sprite->tint = colour;
  }
  return *this;
}

bool Thing::hasPoint(std::string_view pointName) const { return picture_ && picture_->points.contains(pointName); }

Point Thing::point(std::string_view pointName) const {
  if (!picture_) throw stage::MissingAsset("'" + name + "' has no point '" + std::string(pointName) + "'");
  return picture_->point(pointName);
}

Point Thing::pointOr(std::string_view pointName, Point otherwise) const {
  return hasPoint(pointName) ? point(pointName) : otherwise;
}

bool Thing::hasArea(std::string_view areaName) const { return picture_ && picture_->areas.contains(areaName); }

Rect Thing::area(std::string_view areaName) const {
  if (!picture_) throw stage::MissingAsset("'" + name + "' has no area '" + std::string(areaName) + "'");
  return picture_->area(areaName);
}

Pose Thing::seatFor(const Thing& /*guest*/) const {
  // Only the place is given, so a guest stands at scale 1 and unturned unless a derived class says
  // otherwise.
  const Point at = pointOr("seat", place_.centre());
  return {at.x, at.y};
}

std::vector<Node*> Thing::guestsCalled(std::string_view guestName) const {
  std::vector<Node*> found;
  for (Thing* guest : guests()) {
    if (guest->name == guestName && guest->visible) found.push_back(guest);
  }
  return found;
}

std::vector<Thing*> Thing::guests() const {
  std::vector<Thing*> found;
  for (const auto& child : seat().children()) {
    if (auto* guest = dynamic_cast<Thing*>(child.get()); guest && guest->visible) found.push_back(guest);
  }
  return found;
}

// The search starts at the parent, as thingAt would give back the thing itself; a seat is a plain
// node and is passed over.
Thing* Thing::holder() const { return parent() ? thingAt(*parent()) : nullptr; }

Rect Thing::touchBox() const { return hasArea("touch") ? area("touch") : drawnBox(); }

void Thing::setShadow(float strength) {
  if (Node* shadow = find("shadow")) shadow->alpha = strength;
}

Thing* thingAt(Node& node) {
  if (auto* thing = dynamic_cast<Thing*>(&node)) return thing;
  return node.parent() ? thingAt(*node.parent()) : nullptr;
}

Thing& outermost(Thing& thing) { return thing.holder() ? outermost(*thing.holder()) : thing; }

bool shown(const Node& node) { return node.visible && (!node.parent() || shown(*node.parent())); }

}  // namespace kitchen
