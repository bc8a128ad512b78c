/*
 * Builds the level in which two sponge layers are stacked, frosted, chilled and decorated on one
 * stand. The constructor declares the stacking and frosting itself, then calls chillTheCake() and
 * decorate(), which open the later scenes and carry the stand over with keep(). The calls follow
 * the rising frame numbers: frosting up to 89, chilling from 113, decorating from 152 and the end
 * at 202. The stand keeps its name throughout, and nearly every action works on it.
 */
#include "games/ChocolatePeanutButterCake/Step4_ChocolatePeanutButterCake.h"

#include "games/ChocolatePeanutButterCake/Props.h"
#include "games/ChocolatePeanutButterCake/Rules.h"
#include "games/ChocolatePeanutButterCake/Sounds.h"
#include "kitchen/effects/TimerSound.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Glazing.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Appliance.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"

namespace peanut {

using namespace kitchen;

namespace {

constexpr Pose standSpot{410, 440};
constexpr Pose knifeSpot{226, 372, 1, -28};
constexpr Pose bowlSpot{116, 446, 0.82};

/// The knife acts where it is pressed down: a finger lifted on the cake has not spread it.
Press& pressWithKnife(Level& level, int frame, const char* target) {
  // The press counts on the knife being in hand under the name "dKnife", so an earlier take() has
  // to pick it up under that same name. The Press is returned by reference for the caller to add
  // its hint and motion.
  return level.press(frame, target).holding("knife", "dKnife").onlyByPressing().unlit();
}

// Twelve gems in two rings, five at 0.28 and seven at 0.55. The different third arguments keep the
// rings from lining up.
std::vector<CakePoint> scatteredGems() {
  std::vector<CakePoint> gems = ringOnTop(5, 0.28F, 20);
  for (const CakePoint& gem : ringOnTop(7, 0.55F, 45)) gems.push_back(gem);
  return gems;
}

/// The clock that runs while the cake chills: it ticks from its first frame, rings alone 80 ticks later, and hands
/// the level on 11 ticks after that.
TimerSoundFrames fridgeClock() {
  // Both the sound and the wait in chillTheCake() read these frames, so a change here reaches the
  // two of them.
  return {.tick = SOUND_CLOCK, .ring = SOUND_CLOCK1, .ticksOn = {1}, .ringsOn = 81, .lastFrame = 92};
}

}  // namespace

Step4_ChocolatePeanutButterCake::Step4_ChocolatePeanutButterCake()
    : Level("Step4_ChocolatePeanutButterCake", levelRules(8)) {
  scene(1, 12);
  place("stand", props::cakeStand(rgb(0xfff3e2)), standSpot);
  Thing& plate = place("plate", props::plate(rgb(0xf3b36b)), {664, 380});
  // The lower layer lies where the plate puts it by default; its pose is read back to work out
  // where the upper one goes.
  const Pose lower = Pose::of(plate.hold("cake2", std::make_unique<CakeLayer>(chocolateSponge)));
  // Up is negative y, so one layer height is taken away to rest this cake on "cake2". It is the
  // upper one and therefore has to be the first taken.
  plate.hold("cake", std::make_unique<CakeLayer>(chocolateSponge), lower.moved({0, -CakeLayer::height}));
  place("knife", props::frostingSpatula(palette::coral), knifeSpot);
  place("b1", props::mixingBowl(palette::butter, whipped(peanutFrosting), 0.95F), bowlSpot);

  take(12, "plate.cake", "dCake").to("stand").hint(1, "Set a cake layer on the stand").then(stack());
  take(14, "knife", "dKnife").to("b1").hint(2, "Load the knife with frosting").then(scoopFrosting());
  label(31, "mAni0");
  // Uses the knife picked up at frame 14. The second round works the same way, with the take at 59
  // serving the presses at 62, 75 and 89.
  pressWithKnife(*this, 31, "stand").hint(3, "Frost the first layer").then(spread(Coat::Zone::top));
  label(33, "mAni1");
  take(57, "plate.cake2", "dCake").to("stand").hint(4, "Set the other layer on top").then(stackOnFilling());
  take(59, "knife", "dKnife").to("b1").hint(5, "Load the knife again").then(scoopFrosting());
  pressWithKnife(*this, 62, "stand").hint(6, "Frost the top").then(spread(Coat::Zone::top));
  // The knife is still in hand after the top is frosted, so the bowl is pressed with it and no new
  // take is needed.
  pressWithKnife(*this, 75, "b1").hint(7, "Take more frosting").then(scoopFrosting());
  label(89, "mAni111");
  pressWithKnife(*this, 89, "stand").hint(8, "Frost the sides").then(spread(Coat::Zone::sides));
  label(91, "mAni2");
  // While the knife is loaded and while the frosting goes on, the hand is the knife.
  hidePointer({16, 57});
  hidePointer({61, 112});

  // Both calls add to the same run of frames and must stay in this order, ahead of end().
  chillTheCake();
  decorate();
  end(202);
}

// Puts the stand in the fridge, runs the clock beside it and brings the stand out again.
void Step4_ChocolatePeanutButterCake::chillTheCake() {
  scene(113, 12);
  keep("stand", Pose{430, 440});
  place("fridge", props::fridge(), {166, 400, 1.12});
  place("timer", props::kitchenTimer(palette::mint), {668, 404, 1.3});
  wait(127, "fridge")
      .hint(9, "Chill the cake in the fridge")
      .counting({.period = 500, .from = 2, .to = -1})
      .then(openDoor() >> with("stand", putIn()) >> closeDoor());
  // The sound is added when the level reaches frame 137, the same frame as the wait below, so the
  // ticking and the timer start together.
  script(137, [this] { add<TimerSound>("mc_clock_286", snd(), fridgeClock()); });
  // The tick that reaches the frame counts as the first, so the wait lasts 92 - 1 = 91 more and
  // ends with the clock.
  wait(137, "timer").lasting(fridgeClock().lastFrame - 1).then(runDown() + onto("fridge", chill()));
  // The stand comes back to the pose it was given at the start of this scene. The two copies of
  // {430, 440} have to agree, or it would return to another spot.
  show(138, onto("fridge", openDoor()) >> with("stand", setDownAt(Pose{430, 440})) >> onto("fridge", closeDoor()));
}

// Adds the glaze before the toppings, so that the gems and cups lie on it and are not covered by
// it.
void Step4_ChocolatePeanutButterCake::decorate() {
  scene(152, 10);
  keep("stand", Pose{400, 440});
  place("b2", glazeJug(), {150, 430, 1.1});
  place("b3", bowlOfGems(), {626, 446});
  place("b4", bowlOfCups(), {680, 352});

  take(157, "b2", "dB2").to("stand").hint(10, "Pour the chocolate glaze on top").then(pourGlaze(chocolateGlaze));
  label(160, "mAni3");
  take(182, "b3", "dB3")
      .to("stand")
      .hint(11, "Scatter the candy gems")
      .then(layOn("ChocolatePeanutButterCake/gem", scatteredGems()) >> emptied() >> goHome());
  // The eight cups go at 0.78, outside the gem rings at 0.28 and 0.55, which leaves the gems in
  // view.
  take(184, "b4", "dB4")
      .to("stand")
      .hint(12, "Set the peanut butter cups round the top")
      .then(layOn("ChocolatePeanutButterCake/peanutCup", ringOnTop(8, 0.78F)) >> emptied() >> goHome());
}

}  // namespace peanut
