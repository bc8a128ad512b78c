#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Colour.h"
#include "stage/Events.h"
#include "stage/Signal.h"

namespace stage {

class Painter;

/// A halo around what a node and its children draw.
struct Glow {
  Colour colour;
  float blurX = 10;
  float blurY = 10;
  float strength = 3;

  bool operator==(const Glow&) const = default;
};

/// A member of the display tree. It owns its children and draws them in order, bottom first.
class Node : public Owner {
 public:
  explicit Node(std::string name = {});
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  /// Nodes that exist, on the stage or off it, in the app and in every game.
  static size_t living();

  std::string name;

  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;
  /// Degrees, clockwise.
  float rotation = 0;
  /// The point of its own that stays put when it is scaled or turned.
  Point pivot;

  bool visible = true;
  float alpha = 1;
  /// Multiplies the colours of all that it and its children draw.
  Colour tint;
  std::optional<Glow> glow;
  /// A shadow or a sparkle: drawn, but left out of its parent's box and glow, and never under the pointer.
  bool decoration = false;
  /// What is likely to show soon, such as the card of the next instruction: never drawn nor touched, but while it
  /// is visible its pictures may be made when there is nothing else to make, so that they are ready when it comes.
  bool ahead = false;
  /// What is about to change, such as the thing that the player is to take next: while it is shown, the pictures of
  /// each of its parts, hidden ones too, may be made when there is nothing else to make, so that they are ready when
  /// it no longer draws as one picture.
  bool partsAhead = false;

  /// Shows only this rectangle of its own space.
  std::optional<Rect> scrollRect;
  /// Shows only what lies inside this outline of its own space, with a smooth edge.
  std::optional<Polygon> mask;

  /// Whether it can be an event's target. If not, the pointer reaches what lies beneath it.
  bool pointerEnabled = true;
  /// Whether its children can be. If not, it is the target in their place.
  bool pointerChildren = true;
  bool handCursor = false;

  Point position() const { return {x, y}; }
  Node& moveTo(Point position);
  Node& setScale(float scale);
  /// Neither it nor its children take pointer events.
  Node& letPointerPass();

  // The tree.

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  bool onStage() const { return onStage_; }
  /// Whether `other` is this node or lies anywhere below it.
  bool holds(const Node& other) const;

  /// Adds a child on top, or above all children whose depth is not greater than `depth`.
  template <class T>
  T& add(std::unique_ptr<T> child, std::optional<int> depth = {}) {
    T& added = *child;
    insert(std::move(child), depth);
    return added;
  }
  template <class T, class... Args>
  T& add(Args&&... args) {
    return add(std::make_unique<T>(std::forward<Args>(args)...));
  }

  /// Takes it out of its parent alive, to be added somewhere else.
  std::unique_ptr<Node> detach();
  /// Ends it with all its children, handlers, timers, tweens and loads. It is destroyed after the present event.
  void drop();
  void dropChildren();
  /// Puts it above, or below, all of its siblings.
  void raise();
  void lower();
  /// Puts it above all siblings whose depth is not greater.
  void setDepth(int depth);
  int depth() const { return depth_; }

  /// The descendant with a path of names such as "ovenDoor.outLine", or null.
  Node* find(std::string_view path) const;
  /// The same, but it is an error if there is no such T.
  template <class T = Node>
  T& get(std::string_view path) const {
    auto* found = dynamic_cast<T*>(find(path));
    if (!found) failToFind(path);
    return *found;
  }

  // Geometry.

  Transform toParent() const;
  Transform toStage() const;
  /// The box of all it holds in its own space: hidden and clear children count, glows, decorations and what is ahead
  /// do not.
  Rect localBox() const { return boxUnder({}); }
  /// The same in stage space.
  Rect box() const { return boxUnder(toStage()); }
  /// The box of what is visible of it, in its own space.
  Rect drawnBox() const { return boxUnder({}, true); }
  bool hitTestPoint(Point onStage) const { return box().contains(onStage); }
  bool hitTestObject(const Node& other) const { return box().overlaps(other.box()); }
  /// Whether the point lies on the shape that it draws, or would draw if it were not hidden.
  bool hitTestShape(Point onStage) const;
  /// The event target at a point of its parent's space, or null.
  Node* pick(Point inParent);

  // Pointer events that reach this node, its children's included.

  using PointerHandler = Signal<const PointerEvent&>::Handler;
  Subscription on(Pointer type, PointerHandler handler) { return on(type, *this, std::move(handler)); }
  Subscription on(Pointer type, const Owner& owner, PointerHandler handler);
  void notify(const PointerEvent& event);
  /// The pointer handlers that it and its children hold.
  size_t pointerHandlers() const;

  /// Draws what it shows itself, beneath its children.
  virtual void paint(Painter& /*painter*/) const {}
  /// Draws itself and its first children in one, where it knows how, in place of `paint` and those children, and
  /// tells how many children that was: 0 where it did not. It is asked only where what it holds would not show
  /// through one another.
  virtual size_t paintWhole(Painter& /*painter*/) const { return 0; }

 protected:
  /// The extent of what it shows itself, in its own space.
  virtual Rect ownBox() const { return {}; }
  virtual bool ownShapeHolds(Point local) const { return ownBox().contains(local); }
  /// Mere artwork is never an event's target: the node that holds it is.
  virtual bool isArtwork() const { return false; }
  /// Called each time it comes onto the stage, after its children.
  virtual void onAddedToStage() {}

 private:
  friend class Clip;
  friend class Stage;

  void insert(std::unique_ptr<Node> child, std::optional<int> depth);
  /// Adds a child without telling it yet that it is on the stage.
  void adopt(std::unique_ptr<Node> child, std::optional<int> depth);
  void link(std::unique_ptr<Node> child, std::optional<int> depth);
  std::unique_ptr<Node> unlink();
  void setOnStage(bool onStage);
  void announceOnStage();
  void endAll();
  Rect boxUnder(const Transform& transform, bool visibleOnly = false) const;
  bool shows() const;
  bool masksOut(Point local) const;
  bool shapeHolds(Point local) const;
  [[noreturn]] void failToFind(std::string_view path) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  int depth_ = 0;
  bool onStage_ = false;
  bool announced_ = false;
  std::map<Pointer, Signal<const PointerEvent&>> handlers_;
};

}  // namespace stage
