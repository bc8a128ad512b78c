#include "games/CandyCake/Props.h"

#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

namespace candy {

using namespace kitchen;

std::unique_ptr<Ingredient> almondExtract() {
  return std::make_unique<Ingredient>("CandyCake/almond", liquid(rgb(0xe9c28a)), 115);
}

std::unique_ptr<Ingredient> cakeFlour() { return props::paperBag("Cake\nflour", powder(rgb(0xfffaee)), rgb(0xb9e3f7)); }

std::unique_ptr<Vessel> rainbowSprinkles() {
  return props::smallBowl(palette::sky, withPieces(bits(rgb(0xff7fb3)), rgb(0x6fc8ff)), 0.8F);
}

}  // namespace candy
