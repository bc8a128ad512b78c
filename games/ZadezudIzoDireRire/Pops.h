#pragma once

#include "kitchen/worktop/Thing.h"

namespace cakepops {

constexpr stage::Colour strawberryCrumb = stage::rgb(0xf7a3b8);

/// A ball of cake crumbs and icing.
inline std::unique_ptr<kitchen::Thing> cakeBall() {
  return std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/ball");
}

inline std::unique_ptr<kitchen::Thing> lollyStick() {
  return std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/stick");
}

inline std::unique_ptr<kitchen::Thing> popStand() {
  return std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/stand");
}

/// A pop coated in candy, with none of its decorations yet.
std::unique_ptr<kitchen::Thing> cakePop();

}  // namespace cakepops
