/*
 * Keeps the chocolate colours in one place and makes the sponge layer from a shared picture by
 * colouring its sponge part, with a new layer for each call.
 */
#pragma once

#include "kitchen/props/Food.h"
#include "kitchen/worktop/Thing.h"

namespace darkchocolate {

constexpr kitchen::Colour chocolateBatter = kitchen::rgb(0x6a3a22);
constexpr kitchen::Colour chocolateBrown = kitchen::rgb(0x5d331e);
constexpr kitchen::Colour frostingBrown = kitchen::rgb(0x472413);
constexpr kitchen::Colour milkyBatter = kitchen::rgb(0xf3e2c4);

/// A round layer of chocolate sponge.
inline std::unique_ptr<kitchen::Thing> cakeLayer() {
  auto layer = std::make_unique<kitchen::Thing>("props/cakeLayer");
  layer->colour("sponge", kitchen::rgb(0x7c472a));
  return layer;
}

}  // namespace darkchocolate
