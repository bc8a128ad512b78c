/*
 * Scripts the panda cakes and their frosting as one timeline. Batter and a white topping are piped
 * into six cups, the tin is baked and cooled, the cakes are moved to a board, and cream is whipped
 * and put into a piping bag. The constructor calls the helpers in playing order, with the shared
 * oven sequence between piping and plating. Within the frosting part, the bowl filled in one scene
 * is kept for the next, so whipping must come before filling the bag. Hints are numbered straight
 * through, the oven taking 14 to 23 between the helpers' own.
 */
#include "games/OreoCheeseCake/Step3_OreoCheeseCake.h"

#include "games/OreoCheeseCake/Oven.h"
#include "games/OreoCheeseCake/Props.h"
#include "games/OreoCheeseCake/Rules.h"
#include "games/OreoCheeseCake/Sounds.h"
#include "kitchen/actions/FreeSpots.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace oreo {

using namespace kitchen;

namespace {

constexpr Food chocolateBatter = batter(rgb(0x6a4132));
// One food serves the ready-made topping bag, both whippings and the frosting put into the pastry
// bag, so changing it changes all of them together.
constexpr Food whiteTopping = whipped(props::milkWhite);
/// The piping bag's clip, which the level stands for while it is filled and squeezed.
constexpr const char* pastryBag = "pastryBag";

// Makes a bag that is ready to squeeze: filled to 0.9, opened and tied. The bag in
// `fillThePastryBag` starts without these settings, because there the player does each of them.
// The caller owns the result and hands it to a glass.
std::unique_ptr<PipingBag> filledBag(Food food) {
  auto bag = props::pipingBag();
  bag->fill(food, 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  return bag;
}

/// How a cup is piped: the frames of the cup's clip that the level stands for, and whether the free cups glow, all
/// of them going dark while one is piped.
struct Piping {
  Span cupFrames;
  bool lit = false;
};

// Adds one step per cup on the six frames after `pressFrame`, which is the frame where the bag is
// picked up: 8 gives 9 to 14, and 21 gives 22 to 27. The first cup sets no hint, since the pickup
// already carries `firstHint`; a `firstHint` of 2 therefore gives hints 3 to 7 for the others.
void pipe(Level& level, int pressFrame, int firstHint, const std::string& bag, const std::string& copy, float upTo,
          const Piping& piping) {
  const Choice cups = freeSpots("pan", 6);
  for (int index = 0; index < 6; ++index) {
    // Held by reference, so that the optional calls below extend this same step.
    auto& fill = fillAFreeSpot(level, pressFrame + 1 + index, cups, bag, copy)
                     .lit(piping.lit)
                     .awaiting("pandaCup", piping.cupFrames, playOn())
                     .then(pour({.part = 0.18F, .upTo = upTo, .amount = 0.6F, .ticks = 12}));
    if (piping.lit) fill.dimsAllWhenDone();
    if (index > 0) fill.hint(firstHint + index, index == 5 ? "And the last one" : "Fill another cup");
  }
}

void pipeTheCups(Level& level) {
  level.scene(1);
  level.place("paper", caseStack(), {130, 440});
  level.place("pan", cupTray(6, Cups::free), {400, 446});
  level.place("glass1", props::bagGlass(), {640, 446}).hold("bag1", filledBag(chocolateBatter));
  level.place("glass2", props::bagGlass(), {730, 446}).hold("frost", filledBag(whiteTopping));

  level.take(6, "paper", "dPaper").to("pan").hint(1, "Line the pan with paper cases").then(lineTheCups());
  level.press(8, "glass1.bag1").hint(2, "Pipe the batter into the cups").then(nudge());
  // The two passes share the cups and their clip. Batter rises to 0.5 over clip frames 2 to 32,
  // then the topping to 0.75 over 33 to 68, so the second pass needs the higher limit to add
  // anything above the batter.
  pipe(level, 8, 2, "glass1.bag1", "dBag", 0.5F, {.cupFrames = {2, 32}, .lit = false});
  level.press(21, "glass2.frost").hint(8, "Pipe the white topping on").then(nudge());
  pipe(level, 21, 8, "glass2.frost", "dFrost", 0.75F, {.cupFrames = {33, 68}, .lit = true});
}

void plateTheCakes(Level& level) {
  // The rack has to be standing from the oven scene, which closes at frame 68, so this wait
  // belongs directly after `bakeTheTray`.
  level.wait(69, "rack")
      .hint(24, "Let them cool")
      .counting({.period = 180, .from = 18, .showsBeforeLowering = true})
      .then(steam());

  level.scene(70, 12);
  level.place("tray", setOf(std::make_unique<Thing>("OreoCheeseCake/bakingTray"), pandaCakePicture, "p", 6, 0.85F),
              {200, 446});
  level.place("plate", servingBoard(), {560, 446});
  // The "p" here matches the prefix given to `setOf`, which names the cakes with 1 on. Changing
  // one means changing the other.
  const Choice cakes = freeSpots("tray", 6, "p", "t");
  const Choice places = freeSpots("plate", 6);
  const std::array<const char*, 6> sentences{
      "Set the panda cakes on the board", "Another one", "And another", "Three more", "Two more", "The last one"};
  // Any cake may go to any free place. The steps use every second frame, 81 to 91, and hints 25 to
  // 30.
  for (int index = 0; index < 6; ++index) {
    level.take(81 + 2 * index, cakes, "panda")
        .goesOn(playOn())
        .hint(25 + index, sentences[index])
        .to(places)
        .staysInHand()
        .then(placeTopper());
  }
}

void whipTheFrosting(Level& level) {
  level.scene(100, 12);
  level.place("bowl", props::mixingBowl(palette::lilac), {400, 446});
  level.place("cream", props::creamJug(), {150, 440});
  level.place("blender", props::handMixer(), HandMixer::lying(260, 380));
  level.place("sugar", props::sugar(), {640, 440});
  level.place("vanilla", props::vanilla(), {730, 440});
  level.take(118, "cream", "dCream").to("bowl").hint(31, "Pour in the cream").then(pour());
  level.take(143, "blender", "dBlender").to("bowl").hint(32, "Put the mixer in the bowl").then(dipMixer());
  level.press(145, "blender")
      .unlit()
      .hint(33, "Tap to whip it")
      .then(mixTo(whiteTopping, 0.4F))
      .sound(SOUND_MIXER, 147, 197);
  level.take(207, "sugar", "dSugar").to("bowl").hint(34, "Add the sugar").then(pour());
  level.take(232, "vanilla", "dVanilla").to("bowl").hint(35, "Add the vanilla").then(drip());
  level.take(258, "blender", "dBlender").to("bowl").hint(36, "Put the mixer in again").then(dipMixer());
  // The second whipping comes after the sugar and vanilla and goes to 0.5 instead of 0.4. Its
  // sound ends at 312, one frame before the next scene begins.
  level.press(260, "blender")
      .unlit()
      .hint(37, "Tap to whip it")
      .then(mixTo(whiteTopping, 0.5F))
      .sound(SOUND_MIXER, 262, 312);
}

void fillThePastryBag(Level& level) {
  level.scene(313, 10);
  level.keep("bowl");
  level.place("pastry", props::pipingBag(), {160, 420});
  level.place("spatula", props::frostingSpatula(palette::coral), {650, 400, 0.9F, -28});
  // The bag is opened, filled, twisted shut and squeezed, in that order. Filling and squeezing use
  // separate stretches of the same clip, 2 to 13 and 16 to 23.
  level.press(321, "pastry").unlit().hint(38, "Open the piping bag").then(openBag());
  level.take(322, "spatula", "dSpatula").to("bowl").hint(39, "Scoop up the frosting").then(scoopFrosting(0.3F));
  level.press(336, "pastry")
      .holding("spatula", "dSpatula")
      .unlit()
      .hint(40, "Put it in the bag")
      .awaiting(pastryBag, {2, 13}, playOn())
      .then(intoTheBag(whiteTopping));
  level.press(344, "pastry").unlit().twists().hint(41, "Twist the bag shut").then(tieBag());
  level.press(346, "pastry").hint(42, "Give it a squeeze").awaiting(pastryBag, {16, 23}, playOn()).then(nudge());
}

}  // namespace

Step3_OreoCheeseCake::Step3_OreoCheeseCake()
    : Level("Step3_OreoCheeseCake",
            levelRules({.seconds = 90, .ticksPerSecond = 31, .endDelay = 31, .bonusFactor = 15})) {
  pipeTheCups(*this);
  // The tin stands in this level as `pan`, so its name and that of its carried copy are passed
  // along; the other baking levels call theirs `tray` and leave both out.
  bakeTheTray(*this, {.scene = 40,
                      .open = 45,
                      .digits = {54, "350"},
                      .bake = {58, 200, 10},
                      .switchOff = 59,
                      .openAgain = 65,
                      .closeAgain = 68,
                      .hints = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
                      .baked = rgb(0x3b2218),
                      .tray = "pan",
                      .copy = "dPan"});
  plateTheCakes(*this);
  whipTheFrosting(*this);
  fillThePastryBag(*this);
  end(367);
}

}  // namespace oreo
