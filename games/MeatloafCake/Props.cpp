/*
 * Makes the meatloaf game's props, some straight from a picture and others by changing a stock
 * prop of the kitchen. Each function returns a new prop that the caller owns. The layers and
 * points that the moves look up by name belong to the pictures, so a picture cannot be swapped
 * without checking those names.
 */
#include "games/MeatloafCake/Props.h"

#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "stage/Text.h"

namespace meatloaf {

using namespace kitchen;

std::unique_ptr<Thing> grinder() { return std::make_unique<Thing>("MeatloafCake/grinder"); }

std::unique_ptr<Thing> plateOfTwo(const std::string& picture, const std::string& each) {
  auto plate = props::plate(rgb(0x9fd7cf));
  // Side by side, so that neither hides the other.
  plate->hold(each, std::make_unique<Thing>(picture), Pose{-26, -10, 1, -6});
  // Both things are held under the same name, so the name alone does not tell one from the other.
  plate->hold(each, std::make_unique<Thing>(picture), Pose{26, -10, 1, 8});
  return plate;
}

std::unique_ptr<Thing> cuttingBoard() {
  auto board = std::make_unique<Thing>("MeatloafCake/board");
  board->liesFlat = true;
  return board;
}

std::unique_ptr<Thing> masher() { return std::make_unique<Thing>("MeatloafCake/masher"); }

std::unique_ptr<kitchen::Ingredient> pepperShaker() {
  auto shaker = kitchen::props::shaker("Pepper", kitchen::powder(stage::rgb(0x4a3b33)));
  for (const auto& part : shaker->children()) {
    // The cast gives null for a child that is not text, so only the lettering changes colour and
    // the shaker's other parts are left alone.
    if (auto* words = dynamic_cast<stage::Text*>(part.get())) words->style.colour = stage::palette::cream;
  }
  return shaker;
}

std::unique_ptr<Thing> stove() { return std::make_unique<Thing>("MeatloafCake/stove"); }

std::unique_ptr<Vessel> saucePan() { return std::make_unique<Vessel>("MeatloafCake/saucePan"); }

std::unique_ptr<Thing> sieve() { return std::make_unique<Thing>("MeatloafCake/sieve"); }

std::unique_ptr<Vessel> bowlOf(Food food, Colour glaze) { return props::smallBowl(glaze, food, 0.7F); }

std::unique_ptr<CakeLayer> meatloafLayer() {
  auto layer = std::make_unique<CakeLayer>(loafBrown);
  // Between the sponge and its outline, so that the flecks lie in the meat.
  constexpr int withinTheMeat = 35;
  // The number is the specks' place in the drawing order within the layer, so it has to stay above
  // the sponge's and below the outline's.
  layer->add(std::make_unique<stage::Picture>("MeatloafCake/meatSpecks"), withinTheMeat);
  return layer;
}

}  // namespace meatloaf
