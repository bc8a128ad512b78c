/*
 * Builds the timeline for whipping a frosting, melting candy in a microwave and piping four
 * clovers from it. The constructor runs the three stages in frame order, and each leaves named
 * things for the next: the frosting bowl moves aside for the melting, and the candy bowl goes on
 * to fill the piping bag. A scene names what it keeps, and a thing left out of one scene can
 * return in a later one at a given pose.
 */
#include "games/ShamrockCake/Step3_ShamrockCake.h"

#include "games/ShamrockCake/Clovers.h"
#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"

namespace shamrock {

using namespace kitchen;

Step3_ShamrockCake::Step3_ShamrockCake() : Level("Step3_ShamrockCake", levelRules(90, 31, true)) {
  mixTheFrosting();
  meltTheCandy();
  pipeTheClovers();
  end(227);
}

void Step3_ShamrockCake::mixTheFrosting() {
  scene(1);
  place("cloth", props::cloth(palette::butter), {402, 432});
  place("mixingBowl", props::mixingBowl(palette::lilac), {402, 432});
  place("blender", props::handMixer(), HandMixer::lying(72, 338));
  place("butter", props::butter(), {668, 346, 1.1});
  place("sPowder", props::powderedSugar(), {124, 444});
  place("mCream", props::tub("Mascarpone", whipped(rgb(0xfff6dc)), rgb(0xa9dcf5)), {238, 436});
  place("cheese", props::creamCheese(), {578, 424});

  press(4, "cheese")
      .hint(1, "Unwrap the cream cheese")
      .tooltip("fr_creamCheese", "Cream cheese", {548.8, 353.15})
      .then(unwrap());
  // The press at 4 acts on the whole packet, while this drag takes the part inside it, so the
  // unwrapping has to come first.
  take(5, "cheese.cheese", "dCheese")
      .to("mixingBowl")
      .hint(2, "Put it in the bowl")
      .tooltip("fr_creamCheese", "Cream cheese", {548.8, 353.15})
      .then(plopIn());
  take(19, "butter.butter", "dButter")
      .to("mixingBowl")
      .hint(3, "Add the butter")
      .tooltip("fr_butter", "Butter", {668.25, 284.15})
      .then(plopIn());
  take(21, "mCream", "dMcream")
      .to("mixingBowl")
      .hint(4, "Add the mascarpone")
      .tooltip("fr_mCream", "Mascarpone cream", {252.1, 348.05})
      .then(pour());
  take(41, "sPowder", "dSpowder")
      .to("mixingBowl")
      .hint(5, "Add the powdered sugar")
      .tooltip("fr_pSugar", "Powdered sugar", {124.1, 348.05})
      .then(pour());
  take(61, "blender", "dBlender")
      .to("mixingBowl")
      .hint(6, "Put the mixer in the bowl")
      .tooltip("fr_blender", "Hand mixer", {144.9, 234.7})
      .then(dipMixer());
  // The mixer's sound ends at 110, one frame before the next scene starts at 111.
  press(63, "blender")
      .unlit()
      .hint(7, "Tap to whip the frosting")
      .then(mixTo(whipped(rgb(0xfffdf6)), 0.85F))
      .sound(SOUND_MIXER, 64, 110);
}

void Step3_ShamrockCake::meltTheCandy() {
  constexpr Colour candyGreen = rgb(0x4fb85f);
  // Shared by the scenes at 111 and 157, so the frosting bowl comes back to the same spot after
  // the close view of the microwave.
  constexpr Pose frostingAside{400, 318, 0.62};
  scene(111, 12);
  keep("mixingBowl", frostingAside);
  keep("cloth", Pose{225, 424});
  place("cBowl", props::smallBowl(palette::butter), {225, 420, 1.4});
  place("candy", props::candyMelts(candyGreen), {599, 446});
  // The reference is kept because the control panel placed at 525 is built for this very
  // microwave; the microwave must therefore be placed first.
  Oven& microwave = place("ovenDoor", props::microwave(palette::sky), {662, 316});
  take(122, "candy", "dCandy")
      .to("cBowl")
      .hint(8, "Pour the candy into the bowl")
      .tooltip("fr_candy", "Candy melts", {599.2, 334.85})
      .then(pour({.upTo = 0.95, .ticks = 17, .afterwards = leave()}));
  press(136, "ovenDoor.outLine").hint(9, "Open the microwave").then(openDoor());
  take(137, "cBowl", "dCbowl")
      .to("ovenDoor")
      .hint(10, "Put the bowl inside")
      .tooltip("fr_microwaveBowl", "Microwave bowl", {225.45, 317.55})
      .then(putIn());
  press(146, "ovenDoor.outLine").hint(11, "Close the microwave").then(closeDoor());

  scene(147, 8);
  keep("ovenDoor");
  place("ovenButton", props::panelOf(microwave), {320, 438});
  // Each digit is its own stop: three at 150, zero at 151 and zero again at 152 make 300. The one
  // hint covers all three presses, so the two zeros carry none.
  press(150, "ovenButton.three").hint(12, "Set the microwave to 300").then(keyIn());
  press(151, "ovenButton.zero").then(keyIn());
  press(152, "ovenButton.zero").then(keyIn());
  press(153, "ovenButton.onBtn").hint(13, "Switch it on").then(switchOn());
  // The liquid takes the same green as the candy pieces, so the colour holds when they melt.
  wait(154, "ovenDoor")
      .hint(14, "Wait while the candy melts")
      .counting({.period = 50, .from = 30, .shown = {.at = Point{632, 160}}})
      .then(melt(liquid(candyGreen)));
  press(155, "ovenButton.offBtn").hint(15, "Switch it off").then(switchOff());

  scene(157, 10);
  keep("ovenDoor");
  keep("mixingBowl", frostingAside);
  // The same pose as in the scene at 111, so the cloth lies ready under the candy bowl, first
  // placed at 225, 420, when goHome() brings it back at 161.
  keep("cloth", Pose{225, 424});
  press(160, "ovenDoor.outLine").hint(16, "Open the microwave").then(openDoor());
  press(161, "cBowl")
      .hint(17, "Take the bowl out")
      .tooltip("fr_meltedCandy", "Melted candy", {680.5, 186.3})
      .then(goHome());
  press(165, "ovenDoor.outLine").hint(18, "Close the microwave").then(closeDoor());
}

void Step3_ShamrockCake::pipeTheClovers() {
  scene(167);
  keep("cloth");
  keep("cBowl", Pose{225, 420, 1.4});
  // The bag is held by the glass, and call() gives it a name of its own. The stops can then use
  // cone directly instead of a path through the glass.
  call(167, "cone", place("glass", props::bagGlass(), {447, 452, 1.05}).hold("cone", props::pipingBag()));
  keep("mixingBowl", Pose{664, 392, 0.8});

  press(167, "cone")
      .hint(19, "Open the piping bag")
      .tooltip("fr_froastingBag", "Piping bag", {447.1, 298})
      .then(openBag());
  // The bag has to be open before it is filled, hence the press at 167. Once the pour is done, the
  // bowl goes home and the bag is tied, ready for piping.
  take(168, "cBowl", "dCbowl")
      .to("cone")
      .hint(20, "Fill the piping bag")
      .tooltip("fr_meltedCandy2", "Melted candy", {225.45, 324.9})
      .then(pour({.upTo = 1, .ticks = 18, .afterwards = goHome() + tieBag()}));

  scene(189);
  keep("mixingBowl");
  // Keeping the glass keeps the bag it holds, so the name cone from frame 167 still works at 198.
  keep("glass");
  place("plate", trayToPipeOn(), {229, 452, 1.1});

  const Choice spots = Choice::among(
      {{"plate.phit1", "hit1"}, {"plate.phit2", "hit2"}, {"plate.phit3", "hit3"}, {"plate.phit4", "hit4"}});
  // Applies what the four piping stops have in common to a stop that is already set up. The
  // callers differ only in how the bag gets into the hand and in their hints.
  const auto pipesAClover = [](Drop& drop) {
    drop.unscored().then(pipe(cloverPicture, rgb(0xbfd4c4))).awaiting("pippingbagcopy6_339", {2, 26}, stepOn());
  };
  constexpr Point overTheTray{229.85, 378.4};
  // Only the first clover picks the bag up with take(). The other three use bring() with the bag
  // still in hand, and all four draw on the same Choice of spots.
  pipesAClover(take(198, "cone", "dCone")
                   .to(spots)
                   .staysInHandOver({"hit1", "hit2"})
                   .hint(21, "Pipe a clover")
                   .tooltip("fr_froastingBag2", "Piping bag", {447.1, 300.3}));
  pipesAClover(bring(200, spots).holding("cone", "dCone", overTheTray).hint(22, "Pipe a second clover"));
  pipesAClover(bring(201, spots).holding("cone", "dCone", overTheTray).hint(23, "Pipe a third clover"));
  pipesAClover(bring(202, spots).holding("cone", "dCone", overTheTray).hint(24, "Pipe the last clover"));
  jump(203, playFrom("mAni1"));
  label(204, "mAni1");
  show(204, goHome());

  // Counts 3, 2, 1, 0, -1, which is four steps down. Unlike the oven and fridge waits, it passes
  // no place to show the count.
  wait(215, "plate").hint(25, "Let the clovers set").counting({.period = 400, .from = 3, .to = -1}).then(letSet());
}

}  // namespace shamrock
