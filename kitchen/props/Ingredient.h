#pragma once

#include "kitchen/props/Food.h"
#include "kitchen/worktop/Thing.h"

namespace kitchen {

/// A jar, bottle, sack or tub with food in it. It tips to the left and pours from its picture's point "spout".
///
/// The picture may have a colour slot "food", a layer "cap" that must come off first, and a layer "portion" that is
/// gone once it has been poured.
class Ingredient : public Thing {
 public:
  /// `tilt` is how many degrees it must be tipped before anything comes out.
  Ingredient(std::string_view picture, Food food, float tilt = 105) : Thing(picture), food(food), tilt(tilt) {
    colour("food", food.colour);
  }

  Food food;
  float tilt;
  /// It bears no writing, so it may be tipped from either side: a spoon comes over from the left where its handle
  /// would reach out of the view on the right.
  bool tipsEitherWay = false;
};

}  // namespace kitchen
