#include "kitchen/props/CakePan.h"

#include <algorithm>

namespace kitchen {

namespace {

bool isRing(CakeLayer::Shape shape) { return shape == CakeLayer::Shape::ring; }

/// A ring pan's picture has no such layer, and shows no change.
void fadeIn(Node* layer, float amount) {
  if (!layer) return;
  layer->visible = amount > 0;
  layer->alpha = amount;
}

}  // namespace

CakePan::CakePan(CakeLayer::Texture texture, Colour metal, CakeLayer::Shape shape)
    : Vessel(isRing(shape) ? "props/ringPan" : "props/cakePan"),
      top_(add<Node>("top")),
      cake_(add<CakeLayer>(Colour{}, texture, shape)) {
  colour("body", metal);
  top_.add(layer("sponge").detach());
  top_.add(layer("crust").detach());
  cake_.name = "cake";
  cake_.visible = false;
  cake_.hold("pan", std::make_unique<Thing>(isRing(shape) ? "props/upturnedRingPan" : "props/upturnedPan"), Pose{})
      .colour("body", metal);
  setBaked(0);
}

void CakePan::setBaked(float baked) {
  top_.visible = baked > 0;
  top_.alpha = std::min(1.0F, 4 * baked);
  // It swells from the front of the rim.
  top_.scaleY = blend(0.72F, 1, baked);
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
