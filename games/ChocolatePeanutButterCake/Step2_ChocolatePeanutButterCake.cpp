/*
 * Sets up the second level in three stretches: the pans are greased, dusted and filled; they are
 * baked and left to cool; the cakes are turned out and stacked on a plate. Wherever the player may
 * pick either pan, a Choice lists both, and the steps that share it work through them one by one.
 * Many steps hand over only when a span of the pan's or the rack's animation has run, or a
 * countdown has ended. Pans pass from scene to scene by name, so the stretches depend on each
 * other's names and order.
 */
#include "games/ChocolatePeanutButterCake/Step2_ChocolatePeanutButterCake.h"

#include "games/ChocolatePeanutButterCake/Props.h"
#include "games/ChocolatePeanutButterCake/Rules.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Greasing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/PanPlace.h"
#include "kitchen/props/Spoons.h"

namespace peanut {

using namespace kitchen;

namespace {

/// The pan's own animations, which hand the level on when they end: greasing, dusting and filling.
constexpr const char* panClip = "Mc_Cakepan_234";
// The three spans lie end to end in the pan's one clip, 2 to 37, 38 to 59 and 60 to 81, in the
// order in which each pan goes through them.
constexpr Span greasing{2, 37};
constexpr Span dusting{38, 59};
constexpr Span filling{60, 81};
/// The rack's, which turns a cake out.
constexpr const char* rackClip = "Mc_Wirerackwithbcookies_249";
constexpr Span turningOut{2, 16};

constexpr Pose ovenSpot{626, 306};
constexpr Pose counter1{170, 446, 0.8};
constexpr Pose counter2{390, 446, 0.8};
constexpr Point countSpot{470, 150};

// Gives each pan its own name for both halves of its entry.
Choice bothPans(const char* first, const char* second) { return Choice::among({{first, first}, {second, second}}); }

}  // namespace

Step2_ChocolatePeanutButterCake::Step2_ChocolatePeanutButterCake()
    : Level("Step2_ChocolatePeanutButterCake", levelRules(15)) {
  // The order matters: baking keeps the pans that were filled here, and turning out keeps the
  // places that the baked pans were set on. The frames rise along with it, from 1 to the end at
  // 182.
  readyThePans();
  bakeThePans();
  turnTheCakesOut();
  end(182);
}

void Step2_ChocolatePeanutButterCake::readyThePans() {
  scene(1, 12);
  place("b1", butterForThePans(), {150, 322});
  place("flour", props::flour(), {652, 344});
  place("spoon", props::spoon(palette::coral), {96, 452});
  place("b3", props::mixingBowl(palette::lilac, batter(chocolateBatter), 0.8F), {704, 448, 0.78});
  place("phit1", props::cakePan(), {290, 446, 0.85});
  place("phit2", props::cakePan(), {512, 446, 0.85});

  // Each phase offers both pans, and a pan that is done is not offered again.
  const Choice toGrease = Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}});
  take(16, "b1.butter", "dButter")
      .to(toGrease)
      .lit()
      .hint(1, "Grease a pan with butter")
      .awaiting(panClip, greasing, stepOn())
      .then(grease());
  // Shares toGrease with the step before, so the pan greased there is no longer on offer.
  take(18, "b1.butter", "dButter")
      .to(toGrease)
      .lit()
      .hint(2, "Now grease the other pan")
      .awaiting(panClip, greasing, stepOn())
      .then(grease());
  // Nothing is asked of the player at this frame; the level runs on to the spoon at 25.
  jump(20, playOn());

  // The spoon stays in the hand from here through the presses at 37, 38 and 49; the goHome() of
  // the last one puts it back.
  take(25, "spoon", "dSpoon").to("flour").hint(3, "Take a spoonful of flour").then(dipSpoon() >> scoop());
  // Greasing has used up both pans in toGrease, so dusting needs a fresh Choice that offers them
  // again.
  const Choice toDust = Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}});
  // The spoon acts where it is pressed down: a finger lifted on a pan has not dusted it.
  press(37, toDust)
      .holding("spoon", "dSpoon")
      .onlyByPressing()
      .unscored()
      .hint(4, "Dust a pan with the flour")
      .awaiting(panClip, dusting, stepOn())
      .then(dust());
  press(38, "flour")
      .holding("spoon", "dSpoon")
      .onlyByPressing()
      .unlit()
      .hint(5, "Take more flour")
      .then(dipSpoon() >> scoop());
  press(49, toDust)
      .holding("spoon", "dSpoon")
      .onlyByPressing()
      .unscored()
      .hint(6, "Dust the other pan")
      .awaiting(panClip, dusting, stepOn())
      .then(dust() >> goHome());
  jump(50, playOn());
  // From taking more flour until the other pan is dusted, the hand is the spoon, also while it fills.
  hidePointer({38, 49});

  // The first pour gives half of the batter (part 0.5) and ends in backToHand(), because the step
  // at 58 needs the bowl still held. The second has no part set, so it pours what is left, and
  // ends in goHome(). Both fill a pan up to 0.7.
  const Choice toFill = Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}});
  // Neither pan glows while the first one fills.
  take(56, "b3", "dB3")
      .to(toFill)
      .lit()
      .dimsAllWhenDone()
      .hint(7, "Pour batter into a pan")
      .awaiting(panClip, filling, stepOn())
      .then(pour({.part = 0.5F, .upTo = 0.7F, .ticks = 12, .afterwards = backToHand()}));
  // The bowl stays in the hand until it is over the pan that is still empty.
  bring(58, toFill)
      .holding("b3", "dB3")
      .staysInHand()
      .lit()
      .hint(8, "Pour the rest into the other pan")
      .awaiting(panClip, filling, stepOn())
      .then(pour({.upTo = 0.7F, .ticks = 12, .afterwards = goHome()}));
  // The label is on frame 60, where the baking scene opens, so the second filling leads straight
  // to the oven.
  jump(59, playFrom("mAni11"));
  label(60, "mAni11");
}

void Step2_ChocolatePeanutButterCake::bakeThePans() {
  scene(60, 12);
  Oven& oven = place("oven", props::oven(palette::coral), ovenSpot);
  // Gives the oven the two places that the steps below address as "oven.place1" and "oven.place2".
  addPanPlaces(oven, 2);
  keep("phit1", counter1);
  keep("phit2", counter2);
  // From here on the pans answer to cakePan1 and cakePan2, the names used by the later choices.
  call(60, "cakePan1", "phit1");
  call(60, "cakePan2", "phit2");

  press(88, "oven.outLine").hint(9, "Open the oven").then(openDoor());
  const Choice filled = bothPans("cakePan1", "cakePan2");
  const Choice places = Choice::among({{"oven.place1", "cPan1"}, {"oven.place2", "cPan2"}});
  take(89, filled, "dCakePan").to(places).hint(10, "Put a pan in the oven").then(putIn());
  // Both takes share filled and places, so this one is left with the other pan and the free place.
  take(91, filled, "dCakePan").to(places).hint(10, "Put a pan in the oven").then(putIn());
  press(93, "oven.outLine").hint(9, "Close the oven").then(closeDoor());

  scene(95, 10);
  keep("oven");
  place("ovenButton", props::panelOf(oven), {250, 442});
  // Each key is a step of its own, so 3, 5 and 0 have to be pressed in that order before the
  // switch.
  press(99, "ovenButton.three").hint(12, "Set it to 350 and switch it on").then(keyIn());
  press(100, "ovenButton.five").then(keyIn());
  press(101, "ovenButton.zero").then(keyIn());
  press(102, "ovenButton.onBtn").then(switchOn());
  // The count starts at 30, like the recipe's 30 minutes, and runs to -1, one past zero: 31 steps
  // of 300 each. Two digits are enough to show it.
  wait(103, "oven")
      .hint(14, "Wait while the cakes bake")
      .counting({.period = 300, .from = 30, .to = -1, .shown = {.at = countSpot, .digits = 2}})
      .goesOn(stepOn())
      .then(bake());
  press(104, "ovenButton.offBtn").hint(15, "Switch the oven off").then(switchOff());

  scene(106, 10);
  keep("oven");
  place("cakePan3", props::panPlace(), counter1);
  place("cakePan4", props::panPlace(), counter2);
  press(110, "oven.outLine").hint(16, "Open the oven").then(openDoor());
  // A new Choice, since putting the pans in used up the one called filled.
  const Choice baked = bothPans("cakePan1", "cakePan2");
  const Choice counter = Choice::among({{"cakePan3", "cakePan3"}, {"cakePan4", "cakePan4"}});
  // A hot pan is not put back: it stays in the hand until it is over a free place, where it steams as it lands.
  for (const int frame : {111, 113}) {
    take(frame, baked, "dCakePan")
        .to(counter)
        .staysInHand()
        .hint(17, "Set a hot pan on the counter")
        .then(putIn() >> steam());
  }
  press(115, "oven.outLine").hint(18, "Close the oven").then(closeDoor());
  // The wait is on cakePan3 alone, so onto() is what brings the steam to cakePan4, and + joins the
  // two so that both steam together. Counting from 10 to -1 takes 11 steps of 500.
  wait(116, "cakePan3")
      .hint(19, "Let the pans cool")
      .counting({.period = 500, .from = 10, .to = -1})
      .then(steam() + onto("cakePan4", steam()));
}

void Step2_ChocolatePeanutButterCake::turnTheCakesOut() {
  scene(120, 12);
  // Both places move to the left to make room for the rack and the plate, and the pans set on them
  // come along.
  keep("cakePan3", Pose{110, 446, 0.8});
  keep("cakePan4", Pose{290, 446, 0.8});
  place("wireRack", props::wireRack(), {492, 420, 0.9});
  // The plate is made as a Cake with a plate's picture because stack() lays the two layers on it.
  // It is coloured before the move, after which this pointer is empty.
  auto plate = std::make_unique<Cake>("props/plate");
  plate->colour("body", rgb(0xf3b36b));
  place("plate", std::move(plate), {692, 446, 0.7});

  // The pans are offered by their own names, as the player chose which of them went on which
  // place.
  const Choice cooled = bothPans("cakePan1", "cakePan2");
  take(128, cooled, "dCakePan")
      .to("wireRack")
      .hint(20, "Turn a cake out onto the rack")
      .awaiting(rackClip, turningOut, playFrom("mAni1"))
      .then(turnOut() >> onto("wireRack", liftThePan()));
  // The first turning out resumes here once the rack's clip has run from 2 to 16, and plays on to
  // the wait at 148.
  label(132, "mAni1");
  wait(148, "wireRack")
      .hint(21, "Let it cool on the rack")
      .counting({.period = 500, .from = 5, .to = -1})
      .goesOn(stepOn());
  // The cake has to leave the rack before the next one is turned out, since both are taken from it
  // as "wireRack.cake".
  take(149, "wireRack.cake", "dCake").to("plate").hint(22, "Put the cake on the plate").then(stack());

  take(151, cooled, "dCakePan")
      .to("wireRack")
      .hint(23, "Turn out the other cake")
      .awaiting(rackClip, turningOut, playFrom("mAni2"))
      .then(turnOut() >> onto("wireRack", liftThePan()));
  // The second cake needs a label of its own; going back to mAni1 would repeat the first cake's
  // cooling.
  label(155, "mAni2");
  wait(168, "wireRack").hint(24, "Let it cool").counting({.period = 500, .from = 5, .to = -1}).goesOn(stepOn());
  take(169, "wireRack.cake", "dCake").to("plate").hint(25, "Stack it on the plate").then(stack());
}

}  // namespace peanut
