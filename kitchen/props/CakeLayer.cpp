#include "kitchen/props/CakeLayer.h"

namespace kitchen {

CakeLayer::CakeLayer(Colour sponge, Texture texture, Shape shape)
    : Thing(shape == Shape::ring ? "props/ringCake" : "props/cakeLayer"), shape_(shape) {
  colour("sponge", sponge);
  layer("crumb").visible = texture == Texture::crumb;
}

}  // namespace kitchen
