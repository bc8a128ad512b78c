/*
 * Builds the level in which apple slices are poached, drained, dried and rolled into roses, by
 * registering steps at rising frame numbers: poaching from 1, draining from 170, drying from 208
 * and rolling from 226. Later steps find props by the names given earlier, and each scene keeps
 * the prop that the one before it filled, so the four stages must stay in this order. Small
 * functions build the props and the moves, which the steps then play on them. Where a prop has an
 * animation of its own, a press waits for it and a jump on the next frame plays the level on.
 */
#include "games/AppleCake/Step2_AppleCake.h"

#include <array>

#include "games/AppleCake/Roses.h"
#include "games/AppleCake/Rules.h"
#include "games/AppleCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"

namespace apple {

using namespace kitchen;

namespace {

constexpr Colour syrupColour = rgb(0xd98a3a);
constexpr Colour sliceColour = rgb(0xfbe7b0);
// Counting from 5 to -1 takes six steps down: 4, 3, 2, 1, 0, -1.
const Count sixTicks{.period = 270, .from = 5, .to = -1};
constexpr int firstRose = 226;
// A pass uses the offsets 0 to 12, so this must stay above 12 or two roses would share frames. The
// passes start at 226, 240, 254, 268 and 282, and the last step falls on 294, before the level's
// end at 307.
constexpr int framesPerRose = 14;

// The colander, the towel plate and the board each play an animation of their own while the level stands, and on
// its last frame step the level on to a frame from which it plays to the next stop.
constexpr const char* colanderClip = "colanderBowl";
// Entry by entry these belong to the colander's layers "sapple", "sapple1" and "sapple2", in the
// order in which the hand empties them.
constexpr std::array<Span, 3> colanderPortions{{{2, 13}, {14, 25}, {26, 37}}};
constexpr const char* towelPlateClip = "towelPlate";
constexpr std::array<Span, 3> towelPortions{{{2, 13}, {14, 26}, {27, 39}}};
constexpr const char* boardClip = "cuttingBoard";
constexpr Span rollingTheBud{4, 12};
constexpr Span wrappingTheRose{15, 23};
// Counts the steps between the first and the last frame, not the frames: {2, 13} gives 11 and {14,
// 26} gives 12. The hand's moves take their length from this, so they follow when a span is
// changed.
constexpr int ticksOf(Span frames) { return frames.last - frames.first; }

/// The stove, with the saucepan on it.
std::unique_ptr<Thing> stoveWithPan() {
  auto stove = std::make_unique<Thing>("AppleCake/stove");
  auto pan = std::make_unique<Vessel>("AppleCake/saucepan");
  pan->colour("body", rgb(0xe0573f));
  // The height comes from the stove's own "seat" point, so the pan stays on the burner if that
  // point moves.
  stove->hold("pan", std::move(pan), Pose{0, stove->point("seat").y, 0.78F});
  return stove;
}

/// Thin slices, red peel up, heaped in a bowl.
std::unique_ptr<Vessel> bowlOfSlices() {
  auto bowl = props::smallBowl(palette::mint, bits(sliceColour), 0.85F);
  for (int slice = 0; slice < 7; ++slice) {
    // The remainder less one runs -1, 0, 1, so the seven slices are turned by -12, 0, 12, -12, 0,
    // 12 and -12.
    bowl->addTopping(std::make_unique<stage::Picture>("AppleCake/appleSlice")).rotation =
        static_cast<float>(slice % 3 - 1) * 12;
  }
  return bowl;
}

// The three portions of slices start hidden. drain() fades them in, and dryTheSlices() conceals
// them one at a time, so the layer names must agree in all three places.
std::unique_ptr<Vessel> colander() {
  auto bowl = std::make_unique<Vessel>("AppleCake/colander");
  for (const char* portion : {"sapple", "sapple1", "sapple2"}) bowl->layer(portion).visible = false;
  return bowl;
}

/// All in the pan melts into a golden syrup, in which the slices float.
Move simmer() {
  const auto plan = [](Motion& motion, const Cast& cast) {
    auto& pan = cast.target<Vessel>();
    // Copied once, before the blend starts. Reading the pan's food on each tick would blend from a
    // colour already blended.
    const Food from = pan.food();
    motion.during(0, 0.7F, [&pan, from](float t) {
      pan.blendFood(from, liquid(syrupColour), t);
      pan.mixIn(t);
    });
    // The slices appear at the moment the blend ends, 0.7 of the way through 30 ticks, which is
    // tick 21.
    motion.at(0.7F, [&pan] {
      for (int slice = 0; slice < 4; ++slice) {
        pan.addTopping(std::make_unique<stage::Picture>("AppleCake/appleSlice")).alpha = 0.9F;
      }
    });
  };
  return Move{30, plan} + steam();
}

/// The syrup runs out of the colander, and the slices show.
Move drain() {
  const auto plan = [](Motion& motion, const Cast& cast) {
    auto& bowl = cast.target<Vessel>();
    motion.change(0, 0.8F, bowl.contents().alpha, 0);
    for (const char* portion : {"sapple", "sapple1", "sapple2"}) {
      stage::Sprite& slices = bowl.layer(portion);
      // The layers are hidden until now. Setting alpha to 0 as they become visible lets them fade
      // in instead of appearing all at once, while the syrup is still fading out until 0.8.
      motion.at(0.2F, [&slices] {
        slices.visible = true;
        slices.alpha = 0;
      });
      motion.change(0.2F, 0.9F, slices.alpha, 1);
    }
  };
  return {24, plan};
}

}  // namespace

Step2_AppleCake::Step2_AppleCake() : Level("Step2_AppleCake", levelRules(41, 18, 41)) {
  poachTheSlices();
  drainTheSlices();
  dryTheSlices();
  // One choice serves all five passes, so a rose may go on any of the spots, in any order.
  const Choice spots = Choice::among({{"plate.phit1", "hit1"},
                                      {"plate.phit2", "hit2"},
                                      {"plate.phit3", "hit3"},
                                      {"plate.phit4", "hit4"},
                                      {"plate.phit5", "hit5"}});
  for (int pass = 0; pass < roseCount; ++pass) makeARose(pass, spots);
  // Stored under the key that Step3_AppleCake recalls, so that its plate shows the roses where the
  // player put them.
  keepPlacings("plate", plateOfFiveRoses);
  end(307);
}

void Step2_AppleCake::poachTheSlices() {
  scene(1);
  place("switchPanel", stoveWithPan(), {330, 436, 1.3});
  // Gives the pan held by the stove a short name of its own, which the steps here and in
  // drainTheSlices() use.
  call(1, "pan", "switchPanel.pan");
  place("water", props::kettle(palette::sky), {118, 404});
  place("applebowl", bowlOfSlices(), {574, 444, 1.1});
  place("syrup", std::make_unique<Ingredient>("AppleCake/syrupBottle", liquid(syrupColour)), {640, 352});
  place("sugar", props::sugar(), {726, 372});

  press(7, "switchPanel.switchOn").hint("Switch on the stove").then(reveal("flame"));
  take(9, "applebowl", "dApplebowl").to("pan").hint("Add apple slices").then(pour());
  press(31, "syrup").unlit().hint("Open the syrup").then(uncap());
  take(32, "syrup", "dSyrup").unlit().to("pan").hint("Pour in the syrup").then(pour({.part = 0.5F}));
  // Played on the stove as a whole, not on the pressed button. From here on "lowFlame" is the one
  // burning, which is why the switch at 162 conceals that layer and not "flame".
  press(53, "switchPanel.lowBtn")
      .hint("Set the heat to low flame")
      .then(onto("switchPanel", conceal("flame") + reveal("lowFlame")));
  take(54, "sugar", "dSugar").to("pan").hint("Add sugar").then(pour());
  take(77, "water", "dWater").to("pan").hint("Add water").then(pour()).sound(SOUND_WATER, 81, 91);
  // simmer() starts from whatever food is in the pan, so this has to come after the last pouring.
  wait(110, "pan").hint("Wait...").counting(sixTicks).then(simmer());
  press(162, "switchPanel.switchOn").hint("Turn off the stove").then(conceal("lowFlame"));
}

// The pan comes along on the kept stove. It is set down again at x 226 and scale 1.3, the same as
// the stove's new pose, so the two poses must be changed together.
void Step2_AppleCake::drainTheSlices() {
  scene(170, 12);
  keep("switchPanel", Pose{226, 436, 1.3});
  place("bowl", colander(), {580, 444, 1.1});
  take(179, "pan", "dPan")
      .to("bowl")
      .hint("Transfer the apple slices to colander")
      .then(pour({.afterwards = setDownAt({226, 372, 1.3})}));
  wait(202, "bowl").hint("Wait...").counting(sixTicks).then(drain());
}

void Step2_AppleCake::dryTheSlices() {
  scene(208, 12);
  keep("bowl", Pose{170, 446, 1.1});
  place("tplate", towelPlate(), {476, 452, 1.2});
  place("hand", std::make_unique<Thing>("AppleCake/hand"), {720, 430});

  // The hand brings the slices over a portion at a time. Each press starts an animation of the colander or of the
  // towel plate, which the hand's motion fits, and the hand comes back only when that has played to its end.
  press(214, "bowl.sapple")
      .hint("Arrange the apple slices on paper towel")
      .awaiting(colanderClip, colanderPortions[0], stepOn())
      .then(conceal("sapple") + of("hand", reveal("slices")));
  // Frames come in pairs: a press on the even one, whose clip steps the level on to the odd one,
  // which plays on to the next stop.
  jump(215, playOn());
  const char* portions[] = {"sapple1", "sapple2"};
  // How long the hand takes to come back to the pointer.
  const int handBack = backToHand().ticks;
  // The first portion left the colander at 214, so each round lays portion n on the towel and then
  // fetches n + 1. The rounds start at 216, 220 and 224, and the last jump is at 225, just before
  // the first rose.
  for (int portion = 0; portion < 3; ++portion) {
    const int frame = 216 + 4 * portion;
    const int laying = ticksOf(towelPortions[portion]);
    const bool last = portion == 2;
    // The way back is taken out of the laying time, so that both together last as long as the
    // clip: 11 ticks for the first portion, 12 for the others. The way back must therefore stay
    // shorter than 11 ticks.
    const Move layTheSlices = of("hand", conceal("slices", laying - handBack)) + laySlices(7, laying - handBack);
    // The last time the hand goes home as it lays them.
    const Move layTheLast = of("hand", conceal("slices", laying)) + laySlices(6, laying) + goHome();
    // The shift binds tighter than the conditional, so only the first two layings are followed by
    // the return to the pointer.
    press(frame, "tplate")
        .holding("hand", "dHand")
        .unlit()
        .awaiting(towelPlateClip, towelPortions[portion], stepOn())
        .then(last ? layTheLast : layTheSlices >> backToHand());
    jump(frame + 1, playOn());
    // Leaves before the third round would read a third name and a fourth colander portion, which
    // the arrays do not have.
    if (last) break;
    const int taking = ticksOf(colanderPortions[portion + 1]) - handBack;
    press(frame + 2, std::string("bowl.") + portions[portion])
        .holding("hand", "dHand")
        .hint("Arrange the apple slices on paper towel")
        .awaiting(colanderClip, colanderPortions[portion + 1], stepOn())
        .then((conceal(portions[portion], taking) + of("hand", reveal("slices", taking))) >> backToHand());
    jump(frame + 3, playOn());
  }
}

// Lays two slices and rolls them into a bud, then lays two more and wraps them round it, so five
// passes take twenty slices from the towel plate. Only the first pass sets the scene; the later
// ones go on using its board and plate.
void Step2_AppleCake::makeARose(int pass, const Choice& spots) {
  const int b = firstRose + framesPerRose * pass;
  if (pass == 0) {
    scene(b, 12);
    keep("tplate", Pose{150, 372, 1.15});
    place("board", std::make_unique<CuttingBoard>(), {300, 456, 1.4});
    place("plate", servingPlate(), {636, 424, 1.2});
  }
  // One glow round the whole pile of slices, and one on each slice that lies on the board.
  const auto pile = [](Thing& slice) { return std::vector<Node*>{&slice.holder()->seat()}; };
  const auto onTheBoard = [](Thing& board) { return board.guestsCalled("apple"); };
  take(b, "tplate.apple", "dApple")
      .glowOn(pile)
      .shownWithItsHolder()
      .to("board")
      .hint("Place an apple slice on chopping board")
      .then(putOn());
  take(b + 2, "tplate.apple", "dApple")
      .glowOn(pile)
      .shownWithItsHolder()
      .to("board")
      .hint("Place another apple slice on chopping board")
      .then(putOn());
  // The rolling lasts 12 - 4 = 8 ticks, as long as the board's own clip, so the two end together.
  press(b + 4, "board.seat")
      .glowOn(onTheBoard)
      .cardShowsThePartLarge()
      .hint("Make a bud by rolling one slice in a tight coil and wrap it with the second slice")
      .awaiting(boardClip, rollingTheBud, stepOn())
      .then(rollABud(ticksOf(rollingTheBud)));
  jump(b + 5, playOn());
  take(b + 6, "tplate.apple", "dApple")
      .glowOn(pile)
      .shownWithItsHolder()
      .to("board")
      .hint("Place an apple slice on the board")
      .then(putOn());
  take(b + 8, "tplate.apple", "dApple")
      .glowOn(pile)
      .shownWithItsHolder()
      .to("board")
      .hint(pass == 1 ? "Place an apple slice on chopping board" : "Place another slice of apple on chopping board")
      .then(putOn());
  press(b + 10, "board.seat")
      .glowOn(onTheBoard)
      .cardShowsThePartLarge()
      .hint("Wrap the slices around the rose bud in circle")
      .awaiting(boardClip, wrappingTheRose, stepOn())
      .then(wrapTheRose(ticksOf(wrappingTheRose)));
  jump(b + 11, playOn());
  // The finished rose is called "rose1" in every pass; the number does not count the passes.
  take(b + 12, "board.rose1", "dRose").to(spots).hint("Place apple rose in a plate").then(placeTopper());
}

}  // namespace apple
