#include "kitchen/props/CakePan.h"

#include <algorithm>
#include <cmath>

namespace kitchen {

namespace {

const char* pictureOf(CakeLayer::Shape shape) {
  switch (shape) {
    case CakeLayer::Shape::ring:
      return "props/ringPan";
    case CakeLayer::Shape::kite:
      return "props/kitePan";
    case CakeLayer::Shape::round:
      break;
  }
  return "props/cakePan";
}

const char* upturnedPictureOf(CakeLayer::Shape shape) {
  switch (shape) {
    case CakeLayer::Shape::ring:
      return "props/upturnedRingPan";
    case CakeLayer::Shape::kite:
      return "props/upturnedKitePan";
    case CakeLayer::Shape::round:
      break;
  }
  return "props/upturnedPan";
}

/// A ring pan's picture has no such layer, and shows no change.
void fadeIn(Node* layer, float amount) {
  if (!layer) return;
  layer->visible = amount > 0;
  layer->alpha = amount;
}

}  // namespace

CakePan::CakePan(CakeLayer::Texture texture, Colour metal, CakeLayer::Shape shape)
    : Vessel(pictureOf(shape)), top_(add<Node>("top")), cake_(add<CakeLayer>(Colour{}, texture, shape)) {
  colour("body", metal);
  top_.add(layer("sponge").detach());
  top_.add(layer("crust").detach());
  cake_.name = "cake";
  cake_.visible = false;
  cake_.hold("pan", std::make_unique<Thing>(upturnedPictureOf(shape)), Pose{}).colour("body", metal);
  // The batter takes the shape of a kite pan's opening, whose corners its picture marks.
  if (shape == CakeLayer::Shape::kite) {
    corners_ = {point("rim1"), point("rim2"), point("rim3"), point("rim4")};
    contents().mask = corners_;
  }
  setBaked(0);
}

Point CakePan::rimAt(float turn) const {
  const float round = turn - std::floor(turn);
  if (corners_.empty()) {
    const float angle = round * 2 * stage::pi;
    return mouth().at(0.5F + std::cos(angle) / 2, 0.5F + std::sin(angle) / 2);
  }
  // Along the straight sides, a quarter of the way round for each.
  const float along = round * static_cast<float>(corners_.size());
  const auto side = static_cast<size_t>(along);
  const Point from = corners_[side % corners_.size()];
  const Point to = corners_[(side + 1) % corners_.size()];
  const float t = along - static_cast<float>(side);
  return {blend(from.x, to.x, t), blend(from.y, to.y, t)};
}

void CakePan::setBaked(float baked) {
  top_.visible = baked > 0;
  top_.alpha = std::min(1.0F, 4 * baked);
  // It swells from the front of the rim.
  top_.scaleY = blend(0.72F, 1, rises_ ? baked : 0);
  top_.y = mouth().bottom() * (1 - top_.scaleY);
  top_.get("sponge").tint = food().colour;
  cake_.setSponge(food().colour);
  top_.get("crust").alpha = blend(0.2F, 1, baked);
}

void CakePan::setStoreys(int storeys) {
  cake_.setStoreys(storeys);
  // Turned over, it still covers the whole sponge.
  cake_.guests().front()->scaleY = 1 + 0.3F * static_cast<float>(storeys - 1);
}

void CakePan::setGreased(float greased) { fadeIn(find("grease"), greased); }

void CakePan::setDusted(float dusted) { fadeIn(find("dusting"), dusted); }

void CakePan::setLoosened(float loosened) {
  layer("gap").visible = true;
  layer("gap").alpha = loosened;
  top_.setScale(1 - 0.04F * loosened);
  top_.y = mouth().centre().y * (1 - top_.scaleY);
}

}  // namespace kitchen
