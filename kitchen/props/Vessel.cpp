/*
 * Draws food as surface pictures under one node and toppings on holders of their own, both cut off
 * by masks. Level, lean and mixing progress are stored, and layOut() turns them into positions and
 * scales, so a change to one of them must end in a call to it. A change of food needs none,
 * because the new pictures inherit the place of surfaces_.
 */
#include "kitchen/props/Vessel.h"

#include <algorithm>
#include <array>

namespace kitchen {
namespace {

struct Look {
  const char* surface;
  const char* topping;
};

/// In the order of Food::Form.
constexpr std::array<Look, 5> looks{{{"food/liquid", "food/puddle"},
                                     {"food/batter", "food/puddle"},
                                     {"food/cream", "food/dollop"},
                                     {"food/powder", "food/heap"},
                                     {"food/bitsLayer", "food/bits"}}};

const Look& lookOf(Food food) { return looks.at(static_cast<size_t>(food.form)); }

/// The size at which the surfaces are drawn.
constexpr Point drawnSurface{200, 68};

/// Spread so that each new topping leaves the earlier ones in sight.
constexpr std::array<Point, 9> spots{{{0, -0.4},
                                      {-0.6, -0.1},
                                      {0.62, -0.25},
                                      {-0.22, 0.42},
                                      {0.3, 0.4},
                                      {0.72, 0.1},
                                      {-0.7, 0.3},
                                      {0.05, 0.1},
                                      {-0.4, -0.6}}};

/// The mouth and the air above it, into which a heap may rise.
stage::Polygon overMouth(const Rect& mouth) {
  // The arc runs from the right end of the mouth along its lower edge to the left end, as y grows
  // downwards. The last two points carry the outline up by one mouth width.
  stage::Polygon outline;
  constexpr int steps = 12;
  for (int step = 0; step <= steps; ++step) {
    const float angle = stage::pi * static_cast<float>(step) / steps;
    outline.push_back(mouth.at(0.5F + std::cos(angle) / 2, 0.5F + std::sin(angle) / 2));
  }
  outline.push_back({mouth.x, mouth.y - mouth.width});
  outline.push_back({mouth.right(), mouth.y - mouth.width});
  return outline;
}

}  // namespace

Vessel::Vessel(std::string_view picture)
    : Thing(picture),
      contents_(add(std::make_unique<Node>("contents"), seat().depth() - 2)),
      surfaces_(contents_.add<Node>()),
      toppingLayer_(add(std::make_unique<Node>("toppings"), seat().depth() - 1)) {
  contents_.mask = stage::ellipse(mouth());
  toppingLayer_.mask = overMouth(mouth());
  addSurface(food_);
  layOut();
}

Vessel& Vessel::fill(Food food, float level) {
  setFood(food);
  setLevel(level);
  return *this;
}

void Vessel::setLevel(float level) {
  level_ = level;
  layOut();
}

void Vessel::setFood(Food food) {
  food_ = food;
  surfaces_.dropChildren();
  addSurface(food);
}

void Vessel::blendFood(Food from, Food to, float t) {
  // Until t reaches 1, the stored food keeps the form of `from` with the mixed colour, and a new
  // form or new pieces fade in over it as a second surface. Pass the same `from` throughout a
  // motion: taking food() again would start from a colour already blended.
  if (t >= 1) return setFood(to);
  const Colour colour = blend(from.colour, to.colour, t);
  setFood({from.form, colour, from.pieces, from.morePieces});
  if (to.form != from.form || to.pieces != from.pieces || to.morePieces != from.morePieces) {
    addSurface({to.form, colour, to.pieces, to.morePieces}).alpha = t;
  }
}

void Vessel::setLean(float lean) {
  lean_ = lean;
  layOut();
}

Node& Vessel::addSurface(Food food) {
  Node& surface = surfaces_.add<Node>();
  surface.add<stage::Picture>(lookOf(food).surface).colour("food", food.colour);
  if (food.hasPieces()) surface.add<stage::Picture>("food/pieces").colour("food", food.pieces);
  if (food.hasMorePieces()) {
    // The same pieces turned about, so that they fall between the first.
    auto& more = surface.add<stage::Picture>("food/pieces");
    more.colour("food", food.morePieces);
    more.scaleX = -1;
    more.x = 12;
  }
  return surface;
}

Rect Vessel::surface() const {
  const Rect low = area("empty");
  const Rect high = area("full");
  const float width = blend(low.width, high.width, level_);
  // With a mouth 200 wide and a surface 150 wide, a full lean puts the centre (200 - 120) / 2 = 40
  // to that side, so the surface runs past the lip and the mask cuts it there.
  const Point lip{mouth().centre().x + std::copysign(mouth().width - width * 0.8F, lean_) / 2, mouth().centre().y};
  const Point centre = blend(blend(low.centre(), high.centre(), level_), lip, std::abs(lean_));
  return Rect::around(centre, width, blend(low.height, high.height, level_));
}

Point Vessel::onSurface(Point spot) const {
  const Point at = surface().at(0.5F + spot.x * 0.42F, 0.45F + spot.y * 0.36F);
  if (seenThroughItsWall_) return at;
  // The limit follows the curve of the rim: 0.9 of the mouth's height in the middle, and 0.7 where
  // x is -1 or 1.
  return {at.x, std::min(at.y, mouth().at(0, 0.9F - 0.2F * spot.x * spot.x).y)};
}

void Vessel::showThroughItsWall(const stage::Polygon& inside) {
  seenThroughItsWall_ = true;
  contents_.mask = inside;
  toppingLayer_.mask = inside;
  layOut();
}

float Vessel::portionScale() const { return std::clamp(mouth().width / drawnSurface.x, 0.45F, 1.0F); }

// The tenth topping starts over at the first spot.
Point Vessel::nextSpot() const { return spots.at(toppings_.size() % spots.size()); }

Node& Vessel::addTopping(std::unique_ptr<Node> topping) {
  const Point spot = nextSpot();
  // Lower spots get a greater depth and so cover those behind: a y of 0.42 gives 42, and -0.6
  // gives -60.
  Node& holder = toppingLayer_.add(std::make_unique<Node>(), static_cast<int>(spot.y * 100));
  toppings_.push_back({&holder, spot});
  layOut();
  // layOut() writes to the holder, so the caller's own scale or shift of the topping survives.
  return holder.add(std::move(topping));
}

Node& Vessel::addTopping(std::string_view picture, Colour colour) {
  auto topping = std::make_unique<stage::Picture>(picture);
  topping->colour("food", colour);
  return addTopping(std::move(topping));
}

Node& Vessel::addTopping(Food food) {
  Node& topping = addTopping(lookOf(food).topping, food.colour);
  // What is runny flows round the foot of the rest.
  constexpr int beneathAll = -200;
  if (food.form == Food::Form::liquid || food.form == Food::Form::batter) topping.parent()->setDepth(beneathAll);
  return topping;
}

void Vessel::mixIn(float progress) {
  mixed_ = progress;
  if (progress >= 1) {
    // The list points at the layer's nodes, so it is emptied along with them. The progress goes
    // back to 0 so that later toppings lie unswirled.
    toppings_.clear();
    toppingLayer_.dropChildren();
    mixed_ = 0;
  }
  layOut();
}

void Vessel::layOut() {
  const Rect top = surface();
  // The first drops spread out over the floor, and the last ones draw together.
  constexpr float coversFloor = 0.12F;
  // The root makes the covered area grow evenly with the level: at 0.03 the spread is 0.5, a
  // quarter of the area.
  const float spread = std::sqrt(std::clamp(level_ / coversFloor, 0.0F, 1.0F));
  surfaces_.visible = !empty();
  surfaces_.moveTo(top.centre());
  surfaces_.scaleX = spread * top.width / drawnSurface.x;
  surfaces_.scaleY = spread * top.height / drawnSurface.y;

  const stage::Transform swirl = Pose{0, 0, 1 - mixed_ * 0.4F, mixed_ * 500}.transform();
  for (const Topping& topping : toppings_) {
    topping.node->moveTo(onSurface(swirl(topping.spot)));
    topping.node->scaleX = portionScale() * (1 - mixed_ * 0.3F);
    topping.node->scaleY = portionScale() * (1 - mixed_ * 0.85F);
    // Toppings stay opaque until 0.6 of the way; at 0.8 their alpha is 0.5.
    topping.node->alpha = std::min(1.0F, 2.5F * (1 - mixed_));
  }
}

}  // namespace kitchen
