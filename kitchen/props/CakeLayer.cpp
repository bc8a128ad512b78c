#include "kitchen/props/CakeLayer.h"

namespace kitchen {
namespace {

// Between the shadow and the sponge of the top storey, which hides their tops.
constexpr int lowerDepth = 15;

const char* pictureOf(CakeLayer::Shape shape) {
  switch (shape) {
    case CakeLayer::Shape::ring:
      return "props/ringCake";
    case CakeLayer::Shape::kite:
      return "props/kiteCake";
    case CakeLayer::Shape::round:
      break;
  }
  return "props/cakeLayer";
}

}  // namespace

CakeLayer::CakeLayer(Colour sponge, Texture texture, Shape shape) : Thing(pictureOf(shape)), shape_(shape) {
  colour("sponge", sponge);
  layer("crumb").visible = texture == Texture::crumb;
}

void CakeLayer::setSponge(Colour sponge) {
  colour("sponge", sponge);
  for (stage::Picture* storey : lower_) storey->colour("sponge", sponge);
}

void CakeLayer::setStoreys(int storeys) {
  for (stage::Picture* storey : std::exchange(lower_, {})) storey->detach();
  while (this->storeys() < storeys) {
    auto storey = std::make_unique<stage::Picture>("props/cakeLayer");
    storey->colour("sponge", sponge());
    storey->layer("shadow").visible = false;
    storey->layer("crumb").visible = hasCrumb();
    storey->moveTo({0, -height * static_cast<float>(lower_.size())});
    lower_.push_back(&add(std::move(storey), lowerDepth));
  }
  const float raised = -height * static_cast<float>(lower_.size());
  for (const char* part : {"sponge", "crumb", "outline"}) layer(part).y = raised;
  // The top storey's underside would draw a seam across the sponge where the one below goes on.
  Node& outline = layer("outline");
  const Rect whole = outline.localBox();
  if (lower_.empty()) {
    outline.mask.reset();
  } else {
    outline.mask = stage::corners({whole.x, whole.y, whole.width, -1 - whole.y});
  }
}

}  // namespace kitchen
