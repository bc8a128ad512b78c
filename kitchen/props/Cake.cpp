/*
 * Stacks layers on a base, covers them with coats and trimmings, and finally parts a slice from
 * the rest. `section()` turns the guests into strata, and seats, coats, fillings and cut faces
 * take their heights from it. Coats and trimmings lie on the cake itself until `layFilling()`
 * moves them under the seat or `cut()` hands the slice its share. The lists of trimmings and spots
 * only point at nodes that the cake has taken in.
 */
#include "kitchen/props/Cake.h"

#include <algorithm>

#include "kitchen/worktop/Likeness.h"

namespace kitchen {
namespace {

// Depths above the layers of the base.
constexpr int bodyDepth = 500;
// A trimming at the front edge gets 1025 and one at the back 975, so they all fall between the
// body and the slice.
constexpr int trimmingDepth = 1000;
constexpr int sliceDepth = 2000;

/// What is nearer to the player is drawn later.
int depthAt(CakePoint at) { return trimmingDepth + static_cast<int>(CakePoint{at.angle, at.reach}.seen().y); }

}  // namespace

Cake::Cake(std::string_view base)
    : Thing(base),
      coats_(add(std::make_unique<Node>(), bodyDepth)),
      slice_(add(std::make_unique<Slice>(), sliceDepth)) {}

// Places the guest as if it were the next layer, whose index would be the number of strata so far.
// On one plain layer that is 27 up, or 39 once a filling of 12 has been laid.
Pose Cake::seatFor(const Thing& /*guest*/) const {
  const CrossSection inside = section();
  const float filling = isOnFilling(inside.strata.size()) ? CrossSection::fillingDepth : 0;
  const Point at = pointAt({.height = inside.top() + filling});
  return {at.x, at.y};
}

// A ring gives two strata, so a layer put on it gets index 2: the numbers in `fillings_` count
// strata, not guests. Guests that are not layers add nothing.
CrossSection Cake::section() const {
  CrossSection section{{}, frosting_};
  for (const Thing* guest : guests()) {
    const auto* layer = dynamic_cast<const CakeLayer*>(guest);
    for (int storey = 0; layer && storey < layer->storeys(); ++storey) {
      section.strata.push_back({layer->sponge(), layer->hasCrumb(), isOnFilling(section.strata.size())});
    }
  }
  return section;
}

CakeLayer::Shape Cake::shape() const {
  for (const Thing* guest : guests()) {
    const auto* layer = dynamic_cast<const CakeLayer*>(guest);
    if (layer && layer->shape() == CakeLayer::Shape::ring) return CakeLayer::Shape::ring;
  }
  return CakeLayer::Shape::round;
}

bool Cake::isOnFilling(size_t stratum) const {
  return std::find(fillings_.begin(), fillings_.end(), stratum) != fillings_.end();
}

Coat& Cake::addCoat(Coat::Zone zone, Colour frosting) {
  // This must come before `section()`, which copies the colour. The latest coat, top or sides,
  // thus also colours the cut faces.
  frosting_ = frosting;
  auto coat = std::make_unique<Coat>(zone, frosting, section(), shape());
  coat->moveTo(point("seat"));
  // The top laps over the sides, whichever is spread first.
  return coats_.add(std::move(coat), zone == Coat::Zone::top ? 1 : 0);
}

Node& Cake::addTrimming(std::unique_ptr<Node> look, CakePoint at) {
  // The pointer is noted before the node is given away below.
  trimmings_.push_back({look.get(), at});
  return add(std::move(look), depthAt(at)).moveTo(pointAt(at));
}

MarkedSpot& Cake::addSpot(std::unique_ptr<MarkedSpot> spot, CakePoint at) {
  spots_.push_back(spot.get());
  spot->moveTo(pointAt(at)).visible = false;
  return add(std::move(spot), depthAt(at));
}

void Cake::showSpots(bool shown) {
  for (MarkedSpot* spot : spots_) spot->visible = shown;
}

void Cake::layFilling() {
  const CrossSection inside = section();
  auto filling = std::make_unique<Node>();
  // Positions are converted by way of the stage, since the coats, the cake and the seat each have
  // a space of their own.
  const stage::Transform intoSeat = seat().toStage().inverse();
  const auto moveIn = [&](Node& from, std::unique_ptr<Node> part) {
    part->moveTo(intoSeat(from.toStage()(part->position())));
    filling->add(std::move(part));
  };
  while (!coats_.children().empty()) moveIn(coats_, coats_.children().front()->detach());
  // The next layer stands on the filling, whose edge shows as a band between the two; what was laid on it peeps out.
  auto& band =
      filling->add<stage::Picture>("props/fillingBand", intoSeat(toStage()(pointAt({.height = inside.top()}))));
  band.colour("filling", inside.frosting);
  for (const auto& trimming : std::exchange(trimmings_, {})) moveIn(*this, trimming.look->detach());
  // This is the index that the next layer will get: after two layers it is 2, and stratum 2 then
  // stands 12 higher.
  fillings_.push_back(inside.strata.size());
  seat().add(std::move(filling));
}

void Cake::cut() {
  const CrossSection inside = section();
  drawWithoutSlice(inside);
  for (const auto& [look, at] : trimmings_) {
    // Trimmings between the two cuts, edges included, leave with the slice; the others remain
    // children of the cake.
    if (at.angle < Slice::rightCut || at.angle > Slice::leftCut) continue;
    slice_.addTrimming(look->detach(), at);
  }
  trimmings_.clear();
  slice_.cutFrom(inside);
  slice_.moveTo(point("seat") - slice_.tip());
}

// The cuts run from the middle of the top to `left` and `right`. The pieces leave out what lies
// below those two lines, which is the gap for the slice.
void Cake::drawWithoutSlice(const CrossSection& inside) {
  const Point middle = pointAt({.height = inside.height()});
  const Point left = pointAt({Slice::leftCut, 1, inside.height()});
  const Point right = pointAt({Slice::rightCut, 1, inside.height()});
  constexpr float far = 400;
  // Masks are convex, so what is left is drawn in four pieces, which overlap a little to hide their seams.
  const std::vector<stage::Polygon> pieces = {
      stage::corners({left.x - far, -far, far, 2 * far}),
      stage::corners({right.x, -far, far, 2 * far}),
      {{left.x - 2, -far}, {middle.x + 1, -far}, middle + Point{1, 0}, left - Point{2, 0}},
      {{middle.x - 1, -far}, {right.x + 2, -far}, right + Point{2, 0}, middle - Point{1, 0}},
  };
  // It has the depth of the coats, so the trimmings that stay are still drawn over it.
  Node& rest = add(std::make_unique<Node>(), bodyDepth);
  for (const stage::Polygon& outline : pieces) {
    Node& piece = rest.add<Node>();
    piece.add(likenessOf(seat()));
    piece.add(likenessOf(coats_));
    piece.mask = outline;
  }
  // The originals are hidden only after their likenesses are taken; left visible, they would fill
  // the gap.
  seat().visible = false;
  coats_.visible = false;

  Node& faces = rest.add<Node>().moveTo(point("seat"));
  inside.drawFace(faces, Slice::leftCut, rgb(0xd9cfc4));
  inside.drawFace(faces, Slice::rightCut);
}

}  // namespace kitchen
