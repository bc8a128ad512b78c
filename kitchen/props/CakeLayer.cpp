#include "kitchen/props/CakeLayer.h"

namespace kitchen {

CakeLayer::CakeLayer(Colour sponge, Texture texture) : Thing("props/cakeLayer") {
  colour("sponge", sponge);
  layer("crumb").visible = texture == Texture::crumb;
}

}  // namespace kitchen
