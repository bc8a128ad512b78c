/*
 * Builds the ingredients and containers of the candy cake and the motion that opens a colour box.
 * Each builder returns a `unique_ptr`, so the caller owns the new prop. `colourBox`, `bottleIn`
 * and `openTheBox` belong together: they share the seat name "bottle", and the motion needs a
 * target with that bottle and the three lid layers.
 */
#include "games/CandyCake/Props.h"

#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "stage/Picture.h"

namespace candy {

using namespace kitchen;

std::unique_ptr<Ingredient> almondExtract() {
  return std::make_unique<Ingredient>("CandyCake/almond", liquid(rgb(0xe9c28a)), 115);
}

std::unique_ptr<Ingredient> cakeFlour() { return props::paperBag("Cake\nflour", powder(rgb(0xfffaee)), rgb(0xb9e3f7)); }

std::unique_ptr<Vessel> eggWhites(Colour white) {
  auto bowl = props::smallBowl(palette::butter, liquid(white), 0.8F);
  // Two thick, glossy whites over the thin, so that they read as raw eggs and not as water; they go as it pours.
  // They cover the surface, which a topping, drawn at the bowl's portion scale, would not.
  auto whites = std::make_unique<stage::Picture>("CandyCake/eggWhites");
  whites->name = "portion";
  Node& lying = bowl->addTopping(std::move(whites));
  constexpr float drawnWidth = 200;
  // The bowl's portion scale is divided out so that the whites end up as wide as the surface. With
  // a surface 100 wide and a portion scale of 0.5, the picture is scaled by 1, and 200 * 0.5 gives
  // 100 again.
  lying.setScale(bowl->surface().width / (drawnWidth * bowl->portionScale())).moveTo({0, 6});
  return bowl;
}

std::unique_ptr<Vessel> rainbowSprinkles() {
  return props::smallBowl(palette::sky, withPieces(bits(rgb(0xff7fb3)), rgb(0x6fc8ff)), 0.8F);
}

std::unique_ptr<Thing> colourBox(Colour colour) {
  auto box = std::make_unique<Thing>("CandyCake/colourBox");
  box->colour("box", colour);
  box->hold("bottle", props::foodColour(colour)).visible = false;
  return box;
}

Thing& bottleIn(const Thing& box) { return box.seat().get<Thing>("bottle"); }

Move openTheBox() {
  constexpr float rise = 30;
  const Move popping = uncap();
  // The first 45 percent raises the bottle and the rest uncaps it: were `popping` 12 ticks long,
  // the whole would take 20, 9 of them for the rise.
  return {popping.ticks + 8, [popping](Motion& motion, const Cast& cast) {
            Thing& box = cast.target();
            Thing& bottle = bottleIn(box);
            const Pose inside = Pose::of(bottle);
            motion.at(0, [&box, &bottle] {
              box.layer("lid").visible = false;
              box.layer("lidOpen").visible = true;
              box.layer("lidShade").visible = true;
              bottle.visible = true;
            });
            motion.during(0, 0.45F, [&bottle, inside](float t) { inside.moved({0, rise * (1 - t)}).applyTo(bottle); });
            // The uncapping must act on the bottle and not on the box, so it gets a copy of the
            // cast with the target exchanged.
            Cast onTheBottle = cast;
            onTheBottle.targetOrNull = &bottle;
            motion.perform(0.45F, 1, popping, onTheBottle);
          }};
}

std::unique_ptr<Ingredient> edibleGlue() {
  return std::make_unique<Ingredient>("CandyCake/glueBottle", liquid(rgb(0xf4f1e4)), 140);
}

std::unique_ptr<Ingredient> chocolateSyrup() {
  return std::make_unique<Ingredient>("CandyCake/syrupBottle", liquid(rgb(0x5b3423)), 140);
}

}  // namespace candy
