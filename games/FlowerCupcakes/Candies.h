#pragma once

#include "kitchen/game/Progress.h"
#include "kitchen/worktop/Motion.h"
#include "kitchen/worktop/Thing.h"

/// The three candy flowers, which are moulded in level 3, set on cupcakes in level 4 and served on the final plate.
/// A flower is named by its colour label ("p1" pink, "y1" yellow, "v1" violet) once it stands where it was set.
namespace flower {

constexpr const char* pinkCandy = "p1";
constexpr const char* yellowCandy = "y1";
constexpr const char* violetCandy = "v1";

/// What level 3 keeps: the flowers on the display plate, on its spots `pipe1` to `pipe3` in the order they came.
constexpr const char* candyFlowers = "candy flowers";
/// What level 4 keeps: the flowers on the serving plate's cupcakes `phit1` to `phit3`.
constexpr const char* servedCandies = "served candies";

stage::Colour candyColour(std::string_view label);

/// A candy daisy. It is batter in its cavity until it is baked, and may stand on a lollipop stick.
class CandyFlower final : public kitchen::Thing {
 public:
  CandyFlower();

  const std::string& label() const { return label_; }
  void setLabel(std::string label);
  void setBaked(bool baked);
  void setOnStick(bool onStick);

 private:
  std::string label_;
};

/// The colour labels kept under that dish, by spot name; a spot that holds no flower gives none.
std::string candyOn(const std::vector<kitchen::Placing>& placings, std::string_view spot);

/// A flower that has come to stand where it is kept is named by its colour.
kitchen::Move nameByColour();

/// The final plate: each of its three cupcakes with a flower shows the flower that it got in level 4.
void setTheServedCandies(kitchen::Node& dish, const kitchen::Progress& progress);

}  // namespace flower
