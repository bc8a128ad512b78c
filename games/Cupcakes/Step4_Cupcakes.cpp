#include "games/Cupcakes/Step4_Cupcakes.h"

#include "games/Cupcakes/Pantry.h"
#include "games/Cupcakes/Rules.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"

namespace cupcakes {

using namespace kitchen;

namespace {

constexpr Pose standSpot{400, 452};
constexpr std::array<Colour, 4> frostings{rgb(0x8fcdf2), rgb(0xa6dc8c), rgb(0xf7a6c4), rgb(0xffe07a)};
constexpr Pose racksSpot{400, 456};
/// The four places on the racks where the bags stand, and then the jars: low at the left, high at the left, low at the
/// right and high at the right, each under its label.
constexpr std::array<Pose, 4> sideSpots{Pose{165, 444}, {165, 320}, {685, 444}, {685, 320}};
/// A bag stands in a glass, small enough for the glass and the bag to fit under the board above.
constexpr float bagScale = 0.7F;
/// The toppings wait on a small plate on the right rack's high board, large beside it.
constexpr Pose plateSpot{685, 320, 0.62F};
constexpr float toppingScale = 2.0F;

/// One decoration: the thing that brings it, and the layer that it shows on its cupcake.
struct Decoration {
  int frame;
  std::string thing;
  std::string copy;
  std::string layer;
  std::string sentence;
  std::string label;
  std::string name;
  Point tooltipAt;
};

}  // namespace

Step4_Cupcakes::Step4_Cupcakes() : Level("Step4_Cupcakes", levelRules(70)) {
  // Each cupcake gets its own frosting, its own sprinkles and its own topping.
  place("shelves", std::make_unique<Thing>("Cupcakes/sideShelves"), racksSpot);
  place("stand", cupcakeStand(frostings), standSpot);
  const std::array<std::string, 4> colours{"blue", "green", "pink", "yellow"};
  const std::array<std::string, 4> bags{"Dblue", "Dgreen", "Dpink", "Dyellow"};
  const std::array<Point, 4> bagLabels{Point{180, 327}, {180, 216}, {680, 330}, {670, 210}};
  const std::array<int, 4> bagFrames{14, 51, 82, 113};
  // Each bag goes to one cupcake, which the card rings and the sentence names, as none glows.
  const std::array<std::string, 4> whichCupcake{"bottom left", "bottom right", "top left", "top right"};
  for (size_t bag = 0; bag < 4; ++bag) {
    const Pose spot = sideSpots.at(bag);
    place(colours.at(bag) + "Glass", props::bagGlass(), {spot.x, spot.y, bagScale})
        .hold(colours.at(bag) + "Bag", frostingBag(frostings.at(bag)));
    std::string name = colours.at(bag);
    name[0] = static_cast<char>(std::toupper(name[0]));
    take(bagFrames.at(bag), colours.at(bag) + "Glass." + colours.at(bag) + "Bag", bags.at(bag))
        .goesOn(playOn())
        .to("stand.cupcake" + std::to_string(bag + 1))
        .hint(static_cast<int>(bag) + 1, "Pipe " + colours.at(bag) + " on the " + whichCupcake.at(bag) + " cupcake")
        .tooltip(colours.at(bag), name + " frosting", bagLabels.at(bag))
        .then(decorate("frosting", true));
  }

  scene(150, 14);
  keep("shelves");
  keep("stand");
  const std::vector<Decoration> sprinkles{
      {171, "crystals", "D9", "crystals", "Add sugar crystals", "sugarSprin", "Sugar crystals", {160, 327}},
      {173, "stars", "D8", "stars", "Add star sprinkles", "starSprin", "Star sprinkles", {170, 200}},
      {175, "balls", "D6", "balls", "Add sugar balls", "ballSprin", "Sugar balls", {660, 327}},
      {177, "strands", "D7", "strands", "Add rainbow sprinkles", "colorfulSprin", "Rainbow sprinkles", {662, 200}}};
  const std::vector<Decoration> toppings{
      {209, "cherry", "D1", "cherry", "Put a cherry on top", "topping", "Toppings", {710, 270}},
      {211, "berry", "D2", "berry", "Put on a strawberry", "topping", "Toppings", {710, 270}},
      {213, "heart", "D3", "heart", "Put on a chocolate heart", "topping", "Toppings", {710, 270}},
      {215, "candy", "D4", "candy", "Put on a candy star", "topping", "Toppings", {710, 270}}};
  for (size_t jar = 0; jar < sprinkles.size(); ++jar) {
    place(sprinkles[jar].thing, sprinkleJar("Cupcakes/" + sprinkles[jar].thing + "Jar"), sideSpots.at(jar));
  }

  int hint = 5;
  for (size_t cake = 0; cake < sprinkles.size(); ++cake) {
    const Decoration& jar = sprinkles[cake];
    take(jar.frame, jar.thing, jar.copy)
        .goesOn(playOn())
        .to("stand.cupcake" + std::to_string(cake + 1))
        .hint(hint++, jar.sentence)
        .tooltip(jar.label, jar.name, jar.tooltipAt)
        .then(decorate(jar.layer, true));
  }

  scene(190, 14);
  keep("shelves");
  keep("stand");
  auto& plate = place("plate", props::plate(rgb(0xffd9de)), plateSpot);
  const std::array<Point, 4> onThePlate{Point{-88, -18}, {-29, -11}, {29, -18}, {88, -11}};
  for (size_t topping = 0; topping < toppings.size(); ++topping) {
    plate.hold(toppings[topping].thing, std::make_unique<Thing>("Cupcakes/" + toppings[topping].thing),
               Pose{onThePlate.at(topping).x, onThePlate.at(topping).y, toppingScale});
  }
  for (size_t cake = 0; cake < toppings.size(); ++cake) {
    const Decoration& topping = toppings[cake];
    take(topping.frame, "plate." + topping.thing, topping.copy)
        .goesOn(playOn())
        .to("stand.cupcake" + std::to_string(cake + 1))
        .hint(hint++, topping.sentence)
        .tooltip(topping.label, topping.name, topping.tooltipAt)
        .then(decorate(topping.layer, false));
  }
  end(240);
  showsTheFirstCardFromTheStart();
}

}  // namespace cupcakes
