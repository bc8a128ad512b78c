/*
 * Scripts a level in which cupcakes are plated, frosted, sprinkled and topped. The constructor
 * only lays out things and steps on numbered frames, which then play as the player acts. One plate
 * is kept from scene to scene, and the cupcakes set on its four spots are what the later stages
 * decorate. Each stage offers those spots as a choice, so the player picks the cupcake, while the
 * sprinkle jars come in a fixed order. At the last frame the plate is passed on through
 * keepThePlate.
 */
#include "games/RedVelvetCupcake/Step4_RedVelvetCupcake.h"

#include "games/RedVelvetCupcake/FinalPlate.h"
#include "games/RedVelvetCupcake/Pantry.h"
#include "games/RedVelvetCupcake/Rules.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/PipingBag.h"

namespace redvelvet {

using namespace kitchen;

namespace {

// The plate's four spots as targets. Plating, frosting, sprinkling and topping each build their
// own Choice from this list, so a change to the spots reaches every stage.
std::vector<Target> onThePlate() { return numbered("plate.p", "hit", 4); }

/// The sprinkles, from jar 1 to 4, by the look that each gives a cupcake.
struct Sprinkle {
  const char* jar = nullptr;
  const char* words = nullptr;
  Colour colour;
  const char* label = nullptr;
  Point tooltipAt;
  /// The sprinkling that plays on the cupcake before the level goes on.
  const char* clip = nullptr;
  Span falls;
};

constexpr const char* crystals = "Mc_Crystalsugarcopy_285";
constexpr const char* strands = "Mc_Pink_redsprinkle_286";

}  // namespace

Step4_RedVelvetCupcake::Step4_RedVelvetCupcake() : Level("Step4_RedVelvetCupcake", levelRules(100)) {
  // Four of the six cupcakes onto the plate, in any order.
  place("rack", coolingRack(true), {610, 440, 1.5F});
  place("plate", servingPlate(), {230, 432, 1.5F});
  std::vector<Target> cakes;
  // The names must match the rack's own parts: number 3 gives the path "rack.r3.cake3" and the
  // target name "cake3". Six cakes are offered though only four are taken, so two stay behind.
  for (int number = 1; number <= 6; ++number) {
    const std::string n = std::to_string(number);
    std::string path = "rack.r";
    path += n;
    path += ".cake";
    path += n;
    cakes.push_back({path, "cake" + n});
  }
  const Choice rackCakes = Choice::among(cakes);
  const Choice places = Choice::among(onThePlate());
  // The four takes fall on frames 7, 9, 11 and 13, and they share one Choice for the rack and one
  // for the plate. Only the first has the full instruction as its hint; all four count as hint 1.
  for (int number = 1; number <= 4; ++number) {
    const int frame = 5 + number * 2;
    label(frame, "cake" + std::to_string(number));
    take(frame, rackCakes, "Dcake")
        .glowOn(glowsAsOne("rack"))
        .to(places)
        .staysInHandOverTargets()
        .hint(1, number == 1 ? "Set four cupcakes on the plate" : "And the next cupcake")
        .tooltip("cake" + std::to_string(number), "Cupcake", {620, 330})
        .then(placeTopper());
  }

  // Each is piped with frosting, a press at a time, and the bag comes back to the hand when the swirl is done.
  constexpr Span swirl{1, 10};
  scene(25, 10);
  keep("plate", Pose{360, 432, 1.5F});
  auto bag = props::pipingBag();
  // The bag is made ready to pipe, filled, opened and tied, before it is moved into place(),
  // because the local pointer gives it up there.
  bag->fill(creamCheeseFrosting, 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  place("pipe", std::move(bag), {640, 420, 1, -70});
  const Choice unfrosted = Choice::among(onThePlate());
  label(35, "pipe");
  take(35, "pipe", "Dpipe")
      .to(unfrosted)
      .byTaps()
      .hint(2, "Pipe frosting on a cupcake")
      .tooltip("pipe", "Frosting", {640, 300})
      .awaiting("Mc_Frocream_275", swirl, playOn())
      .then(decorateCupcake("frosting") >> backToHand());
  label(37, "");
  // The hand stays on the bag, with no pointer, from its take until all four are piped.
  hidePointerFromTheTake({35, 41});
  // With the take on frame 35 these three steps make four swirls, one for each cupcake. The bag is
  // already in the hand, so they bring it rather than take it, and only the last, on frame 39,
  // sends it home. A change in the number of cupcakes must also change these frames and the hidden
  // pointer's range.
  for (const int frame : {37, 38, 39}) {
    bring(frame, unfrosted)
        .holding("pipe", "Dpipe")
        .byTaps()
        .hint(2, "Pipe the next one")
        .awaiting("Mc_Frocream_275", swirl, playOn())
        .then(decorateCupcake("frosting") >> (frame == 39 ? goHome() : backToHand()));
  }

  // A sprinkle on each, one jar after another.
  scene(40, 1);
  keep("plate");
  const std::array<Sprinkle, 4> sprinkles{
      Sprinkle{"s1", "Crystals", rgb(0xfffaf0), "sprinkle1", {640, 176}, crystals, {1, 7}},
      {"s2", "Crumbs", rgb(0xb8162f), "sprinkle2", {640, 304}, crystals, {1, 7}},
      {"s3", "Hearts", rgb(0xf2506e), "sprinkle3", {110, 176}, strands, {1, 8}},
      {"s4", "Strands", rgb(0xff8fb0), "sprinkle4", {110, 304}, strands, {1, 8}}};
  // The jars stand larger than the kitchen's, so that their one-word labels read.
  const std::array<Pose, 4> jarSpots{Pose{660, 318, 1.3F}, {660, 452, 1.3F}, {110, 318, 1.3F}, {110, 452, 1.3F}};
  // Fuller words for the tooltips, in the same order as the jars, whose own labels have room for
  // one word.
  const std::array<const char*, 4> tooltipWords{"Sugar crystals", "Red crumbs", "Sugar hearts",
                                                "Pink and red sprinkles"};
  const Choice unsprinkled = Choice::among(onThePlate());
  for (size_t jar = 0; jar < sprinkles.size(); ++jar) {
    const Sprinkle& sprinkle = sprinkles.at(jar);
    place(sprinkle.jar, props::jar(sprinkle.words, bits(sprinkle.colour)), jarSpots.at(jar));
    // Jars 0 to 3 get frames 41, 43, 45 and 47 and hints 3 to 6. The same index picks the spot,
    // the tooltip and the sprinkle layer, so these lists must keep one order.
    const int frame = 41 + static_cast<int>(jar) * 2;
    label(frame, sprinkle.label);
    take(frame, sprinkle.jar, "Dspoon")
        .to(unsprinkled)
        .staysInHandOverTargets()
        .hint(3 + static_cast<int>(jar), "Sprinkle a cupcake")
        .tooltip(sprinkle.label, tooltipWords.at(jar), sprinkle.tooltipAt)
        .awaiting(sprinkle.clip, sprinkle.falls, playOn())
        .then(decorateCupcake(sprinkleLayers.at(jar)) >> goHome());
  }

  // A topper on each.
  scene(60, 12);
  keep("plate");
  Thing& dish = place("plate1", props::plate(rgb(0xffd9de)), {640, 420, 0.8F});
  const std::array<Point, 4> onTheDish{Point{-90, -14}, {-30, -8}, {30, -14}, {90, -8}};
  std::vector<Target> toppers;
  // Each layer name serves as the picture's file name, as the part's name on the dish and as the
  // end of the target's path, so the three cannot drift apart. The dish has four positions, and a
  // fifth topper layer would make onTheDish.at() throw.
  for (size_t topper = 0; topper < topperLayers.size(); ++topper) {
    const std::string& name = topperLayers.at(topper);
    dish.hold(name, std::make_unique<Thing>("RedVelvetCupcake/" + name),
              Pose{onTheDish.at(topper).x, onTheDish.at(topper).y, 1.2F});
    toppers.push_back({"plate1." + name, "topper" + std::to_string(topper + 1)});
  }
  const Choice topperChoice = Choice::among(toppers);
  const Choice uncrowned = Choice::among(onThePlate());
  for (int number = 1; number <= 4; ++number) {
    const int frame = 61 + number * 2;
    label(frame, "item" + std::to_string(number));
    take(frame, topperChoice, "Dtopper")
        .unlit()
        .to(uncrowned)
        .staysInHandOverTargets()
        .hint(7, number == 1 ? "Crown a cupcake with a topper" : "And the next topper")
        .tooltip("item" + std::to_string(number), "Toppings", {640, 330})
        .then(crownCupcake());
  }
  // The lambda looks up the worktop when it runs, not while the script is being written, so it
  // finds the plate with its decorations on.
  script(85, [this] { keepThePlate(worktop()); });
  end(85);
}

}  // namespace redvelvet
