/*
 * Tints and scales the dollop on the blade. The scale is the root of the load, so the dollop's
 * area follows the load: 0.25 gives half the width.
 */
#include "kitchen/props/Spatula.h"

namespace kitchen {

Spatula::Spatula(Colour handle)
    : Thing("props/frostingSpatula"), dollop_(add<stage::Picture>("props/dollop", point("blade"))) {
  colour("handle", handle);
  setLoad(0, frosting_);
}

void Spatula::setLoad(float load, Colour frosting) {
  frosting_ = frosting;
  load_ = load;
  dollop_.colour("frosting", frosting).setScale(std::sqrt(load)).visible = load > 0;
}

}  // namespace kitchen
