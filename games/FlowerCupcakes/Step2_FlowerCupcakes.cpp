/*
 * Scripts the second level as it is constructed: liners filled, baked, set out and cut, one scene
 * method after another. fillTheLiners has to come first, because it stores in `cupcakes_` pointers
 * to the six liners that the tray holds, and the later scenes work on the cupcakes through them.
 * The pointers own nothing, so they are good only as long as the liners exist. The loops work out
 * frames and hint numbers, and bakeInTheOven takes its share of both.
 */
#include "games/FlowerCupcakes/Step2_FlowerCupcakes.h"

#include "games/FlowerCupcakes/Batters.h"
#include "games/FlowerCupcakes/Cupcakes.h"
#include "games/FlowerCupcakes/Ovens.h"
#include "games/FlowerCupcakes/Rules.h"
#include "games/FlowerCupcakes/Spooning.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/MarkedSpot.h"

namespace flower {

using namespace kitchen;

namespace {

/// Small enough that the risen domes stay inside the tray's rim.
constexpr float linerScale = 0.88F;
constexpr std::array<Pose, 6> onTheTray{{{-72, -94, linerScale},
                                         {0, -94, linerScale},
                                         {72, -94, linerScale},
                                         {-78, -32, linerScale},
                                         {0, -32, linerScale},
                                         {78, -32, linerScale}}};
constexpr Pose traySpot{400, 452, 1.05};

bool isEmpty(Thing& thing) { return dynamic_cast<Vessel&>(thing).empty(); }
// The green fill leaves 0.45, which passes; the blue one brings 0.9, which doesn't, so 0.6 parts
// the two stages. The cast throws if the thing is not a vessel.
bool isHalfFull(Thing& thing) {
  const auto& liner = dynamic_cast<Vessel&>(thing);
  return !liner.empty() && liner.level() < 0.6F;
}

// Pairs each liner's path with its hit area, as `plate.phit1` with `hit1`. The choice carries no
// condition of its own; a caller adds one with openWhile or takes all six.
Choice liners() {
  std::vector<Target> targets;
  for (int index = 1; index <= 6; ++index) {
    targets.push_back({"plate.phit" + std::to_string(index), "hit" + std::to_string(index)});
  }
  return Choice::among(targets);
}

}  // namespace

Step2_FlowerCupcakes::Step2_FlowerCupcakes() : Level("Step2_FlowerCupcakes", levelRules(100, 31, 10)) {
  fillTheLiners();
  bakeThem();
  setThemOut();
  cutTheFlowers();
  end(156);
}

void Step2_FlowerCupcakes::fillTheLiners() {
  scene(1);
  Thing& tray = place("plate", props::linedTray(), traySpot);
  // Names count from 1 and the array from 0, so `cupcakes_[0]` points to `phit1`.
  for (size_t index = 0; index < onTheTray.size(); ++index) {
    cupcakes_.at(index) = &tray.hold("phit" + std::to_string(index + 1), cupcakeLiner(), onTheTray.at(index));
  }
  place("gBowl", props::smallBowl(palette::mint, greenBatter, 0.9F), {116, 440, 1.1});
  place("bBowl", props::smallBowl(palette::butter, blueBatter, 0.9F), {690, 440, 1.1});
  place("spatula", spatula(), {150, 330, 1, -20});

  take(5, "spatula", "dSpatula").to("gBowl").hint(1, "Dip the spatula in the green batter").then(scoopOut(0.07F));
  const Choice empty = liners().openWhile(isEmpty);
  const Choice halfFull = liners().openWhile(isHalfFull);
  int hintNumber = 2;
  // Six fills at frames 8 to 23, each followed a frame later by a scoop for the next. With the
  // first dip that makes six green scoops of 0.07, so the bowl goes from 0.9 to 0.48.
  for (int frame = 8; frame <= 23; frame += 3) {
    bring(frame, empty)
        .lit()
        .holding("spatula", "dSpatula")
        .byTaps()
        .hint(hintNumber++, frame == 8 ? "Half fill a liner with green" : "Half fill another liner")
        .then(spoonInto(0.45F, 0.45F))
        .awaiting("liner", {2, 12}, playOn());
    // The last scoop of this loop already takes blue, since the next loop begins with a fill.
    const char* bowl = frame == 23 ? "bBowl" : "gBowl";
    press(frame + 1, bowl)
        .holding("spatula", "dSpatula")
        .unlit()
        .hint(hintNumber++, frame == 23 ? "Now take some blue batter" : "Scoop up more green")
        .then(scoopOut(0.07F));
  }
  // Blue goes only into a liner that is half full. Its animation takes the liner's own frames from
  // 13 on, as the green fill uses those up to 12.
  for (int frame = 26; frame <= 41; frame += 3) {
    bring(frame, halfFull)
        .lit()
        .holding("spatula", "dSpatula")
        .byTaps()
        .hint(hintNumber++, frame == 26 ? "Fill a liner up with blue" : "Fill up another liner")
        .then(spoonInto(0.45F, 0.9F))
        .awaiting("liner", {13, 22}, playOn());
    // Nothing is left to fill after 41, so no scoop follows, and hint 24 is the last before the
    // oven's 25.
    if (frame == 41) break;
    press(frame + 1, "bBowl")
        .holding("spatula", "dSpatula")
        .unlit()
        .hint(hintNumber++, "Scoop up more blue")
        .then(scoopOut(0.07F));
  }
  show(42, of("spatula", goHome()));
}

void Step2_FlowerCupcakes::bakeThem() {
  scene(50, 12);
  // The tray waits on the rack where it will cool, clear of the oven's panel.
  keep("plate", Pose{122, 452, 0.72});
  placeTheOven(*this);
  // It lies flat, beneath what waits on it.
  place("rack", props::wireRack(), {122, 446, 0.85}).liesFlat = true;

  // `keys` has to spell `figures`, as two and zero spell 20. The hints run from 25 to 36, so
  // setThemOut goes on at 37, and the last frame, 86, lies before the next scene's 90.
  bakeInTheOven(*this, {.from = 59,
                        .setting = 68,
                        .reopening = 77,
                        .cooling = 86,
                        .firstHint = 25,
                        .tray = "plate",
                        .trayWords = "cupcakes",
                        .setDownOn = "rack",
                        .keys = {"two", "zero"},
                        .figures = "20",
                        .count = {.period = 200, .from = 20, .to = -1, .shown = {.at = countSpot}},
                        .baking = bake() + riseInTheOven(cupcakes_)});
}

void Step2_FlowerCupcakes::setThemOut() {
  scene(90, 12);
  keep("rack", Pose{190, 446, 0.9});
  Thing& stand = place("stand", props::plate(rgb(0x9fd8f0)), {590, 420, 1.3});
  std::vector<Target> places;
  for (int index = 1; index <= 6; ++index) {
    const std::string name = "s" + std::to_string(index);
    auto spot = std::make_unique<MarkedSpot>(name, Rect{-30, -62, 60, 66}, "FlowerCupcakes/cupcakeGuide");
    // Two rows, the front one half a place to the right, so that each cupcake behind shows between two in front.
    const bool back = index <= 3;
    // Gives -1, 0 and 1 across each row: place 1 lands at x = -70 - 18 = -88, and place 4, in the
    // other row, at -70 + 18 = -52.
    const auto column = static_cast<float>((index - 1) % 3 - 1);
    stand.hold(name, std::move(spot), Pose{column * 70 + (back ? -18.0F : 18.0F), back ? -22.0F : 12.0F, 0.6F});
    places.push_back({"stand." + name, "hit" + std::to_string(index)});
  }
  const Choice free = Choice::among(places);
  const Choice onTheTray = liners();
  // Six stops, two frames apart. The hint follows from the frame, so 95 gives 37 and 105 gives 42.
  for (int frame = 95; frame <= 105; frame += 2) {
    take(frame, onTheTray, "dCake")
        .goesOn(playOn())
        .to(free)
        .lit()
        .staysInHandOverTargets()
        .hint(frame == 95 ? 37 : 37 + (frame - 95) / 2, frame == 95 ? "Set a cupcake out" : "And the next one")
        .then(placeTopper());
  }
  place("knife", props::knife(), {410, 330, 1, -10});
  // The knife is dropped on the stand, but the move is given the cupcakes themselves, so it
  // doesn't matter which place each one took.
  take(107, "knife", "dKnife").to("stand").hint(43, "Cut the tops off level").then(levelTheTops(cupcakes_));
}

void Step2_FlowerCupcakes::cutTheFlowers() {
  scene(125, 12);
  keep("stand", Pose{250, 416, 1.15});
  place("cutter", flowerCutter(), {470, 380});
  place("bowl", props::mixingBowl(palette::coral), {640, 440, 0.9});
  std::vector<Target> cakes;
  for (int index = 1; index <= 3; ++index) {
    const std::string name = "c" + std::to_string(index);
    // `c1` to `c3` are the first three liners of the tray, not the first three places on the
    // stand, so they may stand at any of the six.
    call(125, name, *cupcakes_.at(static_cast<size_t>(index - 1)));
    cakes.push_back({name, "hit" + std::to_string(index)});
  }
  const Choice uncut = Choice::among(cakes);
  // Each cut plays out on its cupcake before the cutter comes back to the hand.
  const Span cutting{2, 2 + cutAFlower().ticks};
  take(129, "cutter", "dCutter")
      .to(uncut)
      .lit()
      .staysInHand()
      .hint(44, "Cut out a flower")
      .then(cutAFlower())
      .awaiting("cutCupcake", cutting, playOn());
  for (const auto& [frame, hintNumber, sentence] :
       {std::tuple{131, 45, "Cut another flower"}, {132, 46, "And the last one"}}) {
    bring(frame, uncut)
        .lit()
        .holding("cutter", "dCutter")
        .staysInHand()
        .hint(hintNumber, sentence)
        .then(cutAFlower())
        .awaiting("cutCupcake", cutting, playOn());
  }
  show(133, of("cutter", goHome()));
  std::vector<Target> flowers;
  for (int index = 1; index <= 3; ++index) {
    // The flower is reached through the name that its cupcake was given above, so this path
    // depends on that call.
    flowers.push_back({"c" + std::to_string(index) + ".flower", "hit" + std::to_string(index)});
  }
  const Choice cut = Choice::among(flowers);
  for (const auto& [frame, hintNumber] : {std::pair{139, 47}, {141, 48}, {143, 49}}) {
    take(frame, cut, "dCake2")
        .goesOn(playOn())
        .to("bowl")
        .hitBy(Hit::pointer)
        .hint(hintNumber, frame == 139 ? "Put a flower in the bowl" : "And the next flower")
        .then(putIn());
  }
}

}  // namespace flower
