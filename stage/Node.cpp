/*
 * Keeps a tree of nodes in which each parent owns its children, sorted by depth from bottom to
 * top. Adding, removing and reordering go through link and unlink, which keep that order and the
 * parent pointer in step. A subtree is marked as on or off the stage and linked before it is
 * announced, so scripts run on a finished tree. Boxes, hit tests and picking walk the same tree,
 * composing or inverting toParent on the way down.
 */
#include "stage/Node.h"

#include <algorithm>
#include <stdexcept>

#include "stage/Stage.h"

namespace stage {
namespace {

// Here rather than in the header, so that the games count theirs here too.
size_t livingNodes = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): one count for every library

}  // namespace

Node::Node(std::string name) : name(std::move(name)) { ++livingNodes; }

Node::~Node() { --livingNodes; }

size_t Node::living() { return livingNodes; }

Node& Node::moveTo(Point position) {
  x = position.x;
  y = position.y;
  return *this;
}

Node& Node::setScale(float scale) {
  scaleX = scaleY = scale;
  return *this;
}

Node& Node::letPointerPass() {
  pointerEnabled = pointerChildren = false;
  return *this;
}

bool Node::holds(const Node& other) const { return &other == this || (other.parent_ && holds(*other.parent_)); }

void Node::insert(std::unique_ptr<Node> child, std::optional<int> depth) {
  Node& added = *child;
  adopt(std::move(child), depth);
  added.announceOnStage();
}

void Node::adopt(std::unique_ptr<Node> child, std::optional<int> depth) {
  if (!alive()) child->endAll();
  child->setOnStage(onStage_);
  link(std::move(child), depth);
}

void Node::link(std::unique_ptr<Node> child, std::optional<int> depth) {
  child->parent_ = this;
  // Without a depth the child goes on top, at the topmost sibling's depth but never below 0:
  // beside depths 0 and 5 it gets 5, beside a lone -1 it gets 0.
  child->depth_ = depth.value_or(children_.empty() ? 0 : std::max(0, children_.back()->depth_));
  const auto above = std::ranges::upper_bound(children_, child->depth_, {}, &Node::depth_);
  children_.insert(above, std::move(child));
}

std::unique_ptr<Node> Node::unlink() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  setOnStage(false);
  return unlink();
}

// Ends the subtree first. Under a parent that is no longer alive the node stays linked and goes
// with that parent.
void Node::drop() {
  endAll();
  if (parent_ && parent_->alive()) current().discard(detach());
}

// Without the test of alive() the loop would not finish, since drop leaves a child linked to a
// parent that is not alive.
void Node::dropChildren() {
  while (alive() && !children_.empty()) children_.back()->drop();
}

// The new depth is worked out after the node has left, so raising the 5 among 0, 0 and 5 keeps it
// on top but gives it depth 0.
void Node::raise() {
  if (Node* holder = parent_) holder->link(unlink(), {});
}

void Node::lower() {
  if (parent_) setDepth(parent_->children_.front()->depth_ - 1);
}

void Node::setDepth(int depth) {
  if (Node* holder = parent_) holder->link(unlink(), depth);
}

void Node::setOnStage(bool onStage) {
  onStage_ = onStage;
  announced_ = false;
  for (const auto& child : children_) child->setOnStage(onStage);
}

void Node::announceOnStage() {
  // Setting the flag before the children are walked lets nested calls return at once. setOnStage
  // clears it, so a node that returns to the stage is announced again.
  if (!onStage_ || std::exchange(announced_, true)) return;
  // A first frame's script may add and drop nodes, so walk a copy.
  std::vector<Ref<Node>> present;
  for (const auto& child : children_) present.emplace_back(child.get());
  for (const Ref<Node>& child : present) {
    if (child) child->announceOnStage();
  }
  // The children's scripts have run by now and may have ended this node or taken it off the stage.
  if (onStage_ && alive()) onAddedToStage();
}

void Node::endAll() {
  end();
  for (const auto& child : children_) child->endAll();
}

Node* Node::find(std::string_view path) const {
  const size_t dot = path.find('.');
  const auto child = std::ranges::find(children_, path.substr(0, dot), &Node::name);
  if (child == children_.end()) return nullptr;
  return dot == std::string_view::npos ? child->get() : (*child)->find(path.substr(dot + 1));
}

void Node::failToFind(std::string_view path) const {
  throw std::logic_error("'" + name + "' holds no '" + std::string(path) + "' of the kind asked for");
}

Transform Node::toParent() const {
  Transform transform{scaleX, 0, 0, scaleY, 0, 0};
  if (rotation != 0) {
    const float cos = std::cos(radians(rotation));
    const float sin = std::sin(radians(rotation));
    transform = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, 0, 0};
  }
  // Placed so that the pivot lands at position plus pivot whatever the scale and rotation. With x
  // 100, pivot x 10 and scale 2 the origin is 100 + 10 - 20 = 90, and the pivot maps to 90 + 20 =
  // 110.
  const Point origin = position() + (pivot - transform(pivot));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

Rect Node::boxUnder(const Transform& transform, bool visibleOnly) const {
  Rect box = transform(ownBox());
  for (const auto& child : children_) {
    if (child->decoration || child->ahead || (visibleOnly && (!child->visible || child->alpha <= 0))) continue;
    box = box.united(child->boxUnder(transform * child->toParent(), visibleOnly));
  }
  if (scrollRect) box = box.intersected(transform(*scrollRect));
  if (mask) box = box.intersected(boxAround(transform(*mask)));
  return box;
}

bool Node::hitTestShape(Point onStage) const {
  const Transform transform = toStage();
  return !transform.flat() && shapeHolds(transform.inverse()(onStage));
}

// Leaving out flat maps lets pick and shapeHolds invert toParent without a further test. Alpha
// plays no part, so a fully transparent node can still be picked.
bool Node::shows() const { return visible && !decoration && !ahead && !toParent().flat(); }

bool Node::masksOut(Point local) const {
  return (scrollRect && !scrollRect->contains(local)) || (mask && !contains(*mask, local));
}

bool Node::shapeHolds(Point local) const {
  if (masksOut(local)) return false;
  return ownShapeHolds(local) || std::ranges::any_of(children_, [local](const auto& child) {
           return child->shows() && child->shapeHolds(child->toParent().inverse()(local));
         });
}

Node* Node::pick(Point inParent) {
  if (!shows() || (!pointerEnabled && !pointerChildren)) return nullptr;
  const Point local = toParent().inverse()(inParent);
  if (!pointerChildren) return shapeHolds(local) ? this : nullptr;
  if (masksOut(local)) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    Node* target = (*child)->pick(local);
    // A hit on artwork counts for this node if it takes the pointer; otherwise the search goes on
    // among the siblings beneath.
    if (target && !target->isArtwork()) return target;
    if (target && pointerEnabled) return this;
  }
  return pointerEnabled && ownShapeHolds(local) ? this : nullptr;
}

Subscription Node::on(Pointer type, const Owner& owner, PointerHandler handler) {
  return handlers_[type].connect(owner, std::move(handler));
}

size_t Node::pointerHandlers() const {
  size_t count = 0;
  for (const auto& [type, signal] : handlers_) count += signal.size();
  for (const auto& child : children_) count += child->pointerHandlers();
  return count;
}

void Node::notify(const PointerEvent& event) {
  // Looked up with find, so an event without handlers adds no entry.
  if (const auto signal = handlers_.find(event.type); signal != handlers_.end()) signal->second.emit(event);
}

}  // namespace stage
