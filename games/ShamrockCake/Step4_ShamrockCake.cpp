/*
 * Builds the timeline for stacking three layers on a stand, frosting and chilling them, adding
 * sprinkles and clovers, and serving a slice. The constructor runs the stages in frame order and
 * passes the Cake from stackTheLayers to decorate and slice, which need the object itself;
 * frostAndChill reaches it by name. The stand goes by several names, depending on whether it is
 * being filled, carried or cut. Four small helpers repeat the frosting round: get frosting on the
 * spatula, wait for the clip, then press the cake.
 */
#include "games/ShamrockCake/Step4_ShamrockCake.h"

#include "games/ShamrockCake/Clovers.h"
#include "games/ShamrockCake/Fridge.h"
#include "games/ShamrockCake/Rules.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Slicing.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Appliance.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"

namespace shamrock {

using namespace kitchen;

namespace {

constexpr Colour greenSponge = rgb(0x56bd55);
constexpr Colour cheesecake = rgb(0xffe6a1);
constexpr Pose middle{396, 428};
constexpr Pose spatulaSpot{196, 364, 1, -28};
constexpr const char* frostingBowl = "mc_frostingmixturecopy_403";

}  // namespace

Step4_ShamrockCake::Step4_ShamrockCake()
    : Level("Step4_ShamrockCake", levelRules(90, 31, true, {.hidesUnderOtherLabels = true})) {
  Cake& cake = stackTheLayers();
  frostAndChill();
  decorate(cake);
  slice(cake);
  end(251);
}

Cake& Step4_ShamrockCake::stackTheLayers() {
  place("cloth", props::cloth(rgb(0x6cc77a)), middle);
  Cake& cake = place("cake", props::cakeStand(rgb(0xffd25e)), middle);
  // One stand, three names: cake is where layers and toppings land, cake3 is what is carried to
  // and from the fridge, and fCake is what the knife cuts.
  call(1, "cake3", cake);
  call(1, "fCake", cake);
  Thing& p1 = place("p1", props::plate(), {648, 372});
  // The lower sponge is held first because the upper one is placed from its pose. Subtracting the
  // layer height from y raises the upper sponge so that it rests on top, and it is also the first
  // to be taken, at frame 4.
  const Pose lower = Pose::of(p1.hold("cake2", std::make_unique<CakeLayer>(greenSponge)));
  p1.hold("cake", std::make_unique<CakeLayer>(greenSponge), lower.moved({0, -CakeLayer::height}));
  place("p2", props::plate(), {146, 348})
      .hold("cake", std::make_unique<CakeLayer>(cheesecake, CakeLayer::Texture::smooth));

  take(4, "p1.cake", "dCake")
      .to("cake")
      .hint(1, "Start with a green cake")
      .tooltip("fr_gCake", "Green cake", {622.7, 285.55})
      .then(stack());
  take(7, "p2.cake", "dCake2")
      .to("cake")
      .hint(2, "Add the cheesecake")
      .tooltip("fr_cCake", "Cheesecake", {177.2, 286.8})
      .then(stack());
  // The lower sponge goes on last, which leaves the cheesecake between the two green layers.
  take(9, "p1.cake2", "dCake")
      .to("cake")
      .hint(3, "Add the other green cake")
      .tooltip("fr_gCake2", "Green cake", {626.45, 305.2})
      .then(stack());
  return cake;
}

void Step4_ShamrockCake::frostAndChill() {
  constexpr Pose bowlSpot{616, 440, 0.88};
  scene(20, 12);
  keep("cloth");
  keep("cake");
  place("spoon", props::frostingSpatula(palette::coral), spatulaSpot);
  place("bowl", props::mixingBowl(palette::lilac, whipped(rgb(0xfffdf6)), 0.95), bowlSpot);

  takeTheSpatula(21, 4);
  awaitTheScoop(23, {2, 9}, "mAni1", 33);
  pressWithSpatula(33, "cake").hint(5, "Frost the top").then(spread(Coat::Zone::top));
  scoopAgain(50, 6);
  // The four scoops use up one clip in equal, back-to-back spans of eight frames: 2 to 9, 10 to
  // 17, 18 to 25 and 26 to 33.
  awaitTheScoop(51, {10, 17}, "mAni2", 60);
  pressWithSpatula(60, "cake").hint(7, "Frost the sides").then(spread(Coat::Zone::sides, 0.62));

  scene(77, 12);
  keep("cloth", middle.moved({30, 0}));
  // Cake and cloth both shift by 30, from x 396 to 426. The press at 91 sets the cake down at the
  // same offset, so it lands back on the cloth.
  keep("cake", middle.moved({30, 0}));
  place("fridge", tallFridge(), {150, 444});
  place("timer", props::kitchenTimer(), {664, 396, 1.3});

  press(79, "fridge.door").hint(8, "Open the fridge").tooltip("fr_fridge", "Fridge", {246.95, 212.65}).then(openDoor());
  // The door closes as part of this motion, so the chilling at 89 starts without another press.
  take(80, "cake3", "dCake3")
      .to("fridge")
      .hint(9, "Put the cake in the fridge")
      .tooltip("fr_cake", "Cake", {405.3, 259.9})
      .then(putIn() >> closeDoor());
  wait(89, "fridge")
      .hint(10, "Let it chill")
      .counting({.period = 50, .from = 30, .shown = {.at = Point{664, 290}}})
      .then(chill() + onto("timer", runDown()))
      .goesOn(stepOn());
  press(90, "fridge.door")
      .hint(11, "Open the fridge")
      .tooltip("fr_fridge", "Fridge", {246.95, 212.65})
      .then(openDoor());
  // The inner parentheses matter: + binds tighter than >> in C++, so without them the door would
  // be chained after the sum of the set-down and the pause, not after the pause alone.
  press(91, "cake3")
      .hint(12, "Take out the cake")
      .tooltip("fr_cake2", "Cake", {128.6, 186.4})
      .then(setDownAt(middle.moved({30, 0})) + (pause(4) >> of("fridge", closeDoor())));

  scene(101, 10);
  keep("cloth", middle);
  keep("cake", middle);
  keep("spoon", spatulaSpot);
  keep("bowl", bowlSpot);

  // The new scene puts the spatula back at its spot, so it has to be taken again here; scoopAgain
  // only works while it is in hand.
  takeTheSpatula(102, 13);
  awaitTheScoop(104, {18, 25}, "mAni3", 114);
  pressWithSpatula(114, "cake").hint(14, "Make the sides smooth").then(spread(Coat::Zone::sides));
  scoopAgain(131, 15);
  awaitTheScoop(132, {26, 33}, "mAni4", 141);
  pressWithSpatula(141, "cake").hint(16, "Dab on some swirls").then(dabSwirls());
}

void Step4_ShamrockCake::decorate(Cake& cake) {
  scene(161, 12);
  keep("cloth", Pose{432, 434, 1.05});
  keep("cake", Pose{432, 436, 1.2});
  place("gSprinkle", props::sprinkleShaker(rgb(0x74e070)), {684, 390, 1.15});
  place("paper", trayOfClovers(), {170, 458, 0.8});

  take(162, "gSprinkle", "dGsprinkle")
      .to("cake")
      .hint(17, "Shake on the sprinkles")
      .tooltip("fr_gSprinkles", "Green sprinkles", {684.5, 273.15})
      .then(sprinkle({rgb(0x2f9e48), rgb(0x74d065), rgb(0x4bb857)}));

  // Must come before the stops below, which drop the clovers on cake.phit11 to cake.phit44.
  addCloverSpots(cake);
  // The spots are hidden at the first clover's stop and shown from the next frame. Capturing cake
  // by reference reaches the stand itself, so the callbacks still work after this method returns,
  // as long as the level keeps the stand.
  script(173, [&cake] { cake.showSpots(false); });
  script(174, [&cake] { cake.showSpots(true); });
  const Choice toppers = Choice::among(
      {{"paper.phit1", "hit1"}, {"paper.phit2", "hit2"}, {"paper.phit3", "hit3"}, {"paper.phit4", "hit4"}});
  const Choice spots = Choice::among(
      {{"cake.phit11", "hit11"}, {"cake.phit22", "hit22"}, {"cake.phit33", "hit33"}, {"cake.phit44", "hit44"}});
  // The return type has to be written out: a plain lambda would return a copy, and the hint and
  // tooltip chained on by the callers would miss the stop in the level.
  const auto setAClover = [&](int frame) -> Drop& {
    return take(frame, toppers, "dL")
        .goesOn(playOn())
        .to(spots)
        .staysInHandOver({"hit11", "hit22"})
        .unscored()
        .then(placeTopper());
  };
  constexpr Point overThePaper{181.15, 345.6};
  setAClover(173).hint(18, "Put a clover on the cake").tooltip("fr_lClovers", "Candy clovers", overThePaper);
  setAClover(175).hint(19, "Add a second clover").tooltip("fr_lClovers", "Candy clovers", overThePaper);
  setAClover(177).hint(20, "Add a third clover").tooltip("fr_lClovers", "Candy clovers", overThePaper);
  setAClover(179).hint(21, "Add the last clover").tooltip("fr_lClover", "Candy clover", overThePaper);
}

void Step4_ShamrockCake::slice(Cake& cake) {
  scene(189, 12);
  keep("cloth", Pose{376, 434, 1.05});
  keep("cake", Pose{376, 436, 1.2});
  place("knife", props::knife(), {150, 404});
  place("plate", props::plate(), {658, 416, 1.05});

  take(190, "knife", "dKnife")
      .to("fCake")
      .hint(22, "Cut a slice")
      .tooltip("fr_knife", "Knife", {189.85, 373.55})
      .then(cutCake());
  labelAlone(191, "fr_cake3");
  tooltips().add({"fr_cake3", hitBowl, "Cake", {351.65, 251.35}});
  // When the cutting span is over, play jumps from 192 to mAni5 at 222, where the knife leaves and
  // the slice is drawn out.
  wait(192, "fCake").awaiting("Symbol2vfbfd_415", {2, 33}, playFrom("mAni5"));
  label(222, "mAni5");
  show(222, leave() + drawOutSlice());

  // From this frame fCake means the slice instead of the whole stand, so the drag below serves
  // only the piece. cake.slice() itself is called while the level is being built, not when play
  // reaches 237.
  call(237, "fCake", cake.slice());
  take(237, "fCake", "dFcake")
      .to("plate")
      .hint(23, "Serve the slice")
      .tooltip("fr_sCake", "Slice of cake", {407.35, 244.35})
      .then(serve());
}

void Step4_ShamrockCake::takeTheSpatula(int frame, int hintNumber) {
  take(frame, "spoon", "dSpoon")
      .to("bowl")
      .hint(hintNumber, "Scoop up some frosting")
      .tooltip("fr_spatula", "Spatula", {204.1, 313})
      .then(scoopFrosting());
}

void Step4_ShamrockCake::scoopAgain(int frame, int hintNumber) {
  pressWithSpatula(frame, "bowl")
      .hint(hintNumber, "Scoop up some more")
      .tooltip("fr_froasting", "Frosting", {579.05, 325.1})
      .then(scoopFrosting());
}

// Ties a scoop to the press that follows it. nextFrame must be the frame of that press, as with
// 33, 60, 114 and 141; the wait itself sits two frames after takeTheSpatula or one after
// scoopAgain.
void Step4_ShamrockCake::awaitTheScoop(int frame, Span scoop, const std::string& nextLabel, int nextFrame) {
  wait(frame, "bowl").awaiting(frostingBowl, scoop, stopOn(nextLabel));
  label(nextFrame, nextLabel);
}

// Returns the stop so that callers can add their own hint and motion. It expects takeTheSpatula to
// have run earlier in the same scene, since it names the spoon as already held.
Press& Step4_ShamrockCake::pressWithSpatula(int frame, const char* target) {
  return press(frame, target).holding("spoon", "dSpoon").onlyByPressing().unlit();
}

}  // namespace shamrock
