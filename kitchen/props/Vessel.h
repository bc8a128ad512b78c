#pragma once

#include "kitchen/props/Food.h"
#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// A bowl, pan or bag that holds any food at any level.
///
/// Its picture has a layer "front", beneath which the contents are drawn, and three areas, each the box of an ellipse:
/// "mouth" is the opening, "empty" the surface at level 0 and "full" the surface at level 1.
class Vessel : public Thing {
 public:
  explicit Vessel(std::string_view picture);

  Vessel& fill(Food food, float level);
  const Food& food() const { return food_; }
  float level() const { return level_; }
  bool empty() const { return level_ <= 0; }

  /// The motions change it through these two, so a derived prop can follow them.
  virtual void setLevel(float level);
  virtual void setFood(Food food);
  /// Part of the way (0 to 1) from one food to another.
  void blendFood(Food from, Food to, float t);
  /// Lets the contents run to the left lip (-1) or the right one (1).
  void setLean(float lean);

  // Geometry, in its own space.

  Rect mouth() const { return area("mouth"); }
  Rect surface() const;
  /// A place on the surface, from (-1, -1) to (1, 1), that is not hidden behind the front.
  Point onSurface(Point spot) const;
  /// How large food is drawn in it; 1 in the mixing bowl.
  float portionScale() const;

  // What lies on the contents until it is mixed in.

  /// The spot where the next topping will lie.
  Point nextSpot() const;
  /// Lays it on the next spot. The caller may still scale it or shift it from there.
  Node& addTopping(std::unique_ptr<Node> topping);
  /// One of the pictures in "food/", with this colour in its slot "food".
  Node& addTopping(std::string_view picture, Colour colour = {});
  /// A heap, a puddle or a dollop, as that food would lie.
  Node& addTopping(Food food);
  bool hasToppings() const { return !toppings_.empty(); }
  /// Swirls the toppings round and sinks them; at 1 they are gone.
  void mixIn(float progress);

  /// Over the surface and beneath the toppings, cut off at the mouth: for ripples and foam.
  Node& contents() const { return contents_; }

  /// For a vessel of glass: its contents and what lies on them show wherever they are inside this outline, in its own
  /// space, rather than only in its mouth.
  void showThroughItsWall(const stage::Polygon& inside);

 private:
  struct Topping {
    Node* node = nullptr;
    Point spot;
  };

  Node& addSurface(Food food);
  void layOut();

  Node& contents_;
  Node& surfaces_;
  Node& toppingLayer_;
  std::vector<Topping> toppings_;
  Food food_;
  float level_ = 0;
  float lean_ = 0;
  float mixed_ = 0;
  bool seenThroughItsWall_ = false;
};

}  // namespace kitchen
