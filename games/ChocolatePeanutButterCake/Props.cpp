/*
 * Makes this recipe's own props by giving the kitchen's general jars, bags, bowls and dishes their
 * labels, contents and colours. Each function hands a prop over to its caller, who then owns it,
 * so a recipe page and a level can each have one.
 */
#include "games/ChocolatePeanutButterCake/Props.h"

#include "games/ChocolatePeanutButterCake/Rules.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Packets.h"

namespace peanut {

using namespace kitchen;

std::unique_ptr<Ingredient> cakeFlour() { return props::paperBag("Cake\nflour", powder(rgb(0xfffaee)), rgb(0xa9dcf5)); }

std::unique_ptr<Ingredient> bakingPowder() {
  return props::jar("Baking\npowder", powder(palette::white), palette::mint);
}

std::unique_ptr<Ingredient> bakingSoda() { return props::jar("Baking\nsoda", powder(palette::white), rgb(0xf7c56b)); }

std::unique_ptr<Ingredient> peanutButter() {
  return props::jar("Peanut\nbutter", whipped(rgb(0xc98b4e)), rgb(0xe2574c));
}

std::unique_ptr<Vessel> meltedChocolate() { return props::smallBowl(palette::butter, liquid(rgb(0x5b2f1c)), 0.7F); }

std::unique_ptr<Vessel> meltedButter() { return props::smallBowl(palette::sky, liquid(rgb(0xffdf7e)), 0.6F); }

std::unique_ptr<Thing> butterForThePans() {
  auto dish = std::make_unique<Thing>("props/dish");
  dish->colour("body", palette::mint);
  const Point seat = dish->point("seat");
  // The two pieces lie at seat.x - 17 and seat.x + 17, so 34 apart. Both are held under the name
  // "butter", and the level that greases the pans takes "b1.butter" twice, once for each pan.
  for (const float side : {-1.0F, 1.0F}) {
    dish->hold("butter", std::make_unique<Thing>("food/butter"), Pose{seat.x + 17 * side, seat.y, 0.62F});
  }
  return dish;
}

// The colour is the shared chocolateGlaze from the recipe's rules, not one of the jug's own.
std::unique_ptr<Ingredient> glazeJug() { return props::creamJug(liquid(chocolateGlaze), palette::sky); }

std::unique_ptr<Vessel> bowlOfGems() {
  return props::bowlOf("ChocolatePeanutButterCake/gem", rgb(0xff7eb6), palette::lilac);
}

std::unique_ptr<Vessel> bowlOfCups() {
  return props::bowlOf("ChocolatePeanutButterCake/peanutCup", rgb(0x8a4a26), palette::butter);
}

}  // namespace peanut
