#pragma once

#include "kitchen/worktop/Motion.h"

namespace cakepops {

/// The item, a knife, chops down through the middle of the target, a round cake; the cake falls apart into the
/// halves `left` and `right`, which stand hidden where it stands until then.
kitchen::Move chopInHalves(std::string left, std::string right);

/// The item, a jar, is tipped over the target until the layer `filled` of the target shows, and goes home.
kitchen::Move tipInto(std::string filled);

/// The item rises to the target's point "top" and becomes its layer `topping` there.
kitchen::Move setOnTop(std::string topping);

}  // namespace cakepops
