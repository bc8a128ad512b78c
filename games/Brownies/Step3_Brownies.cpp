#include "games/Brownies/Step3_Brownies.h"

#include "games/Brownies/Pantry.h"
#include "games/Brownies/Rules.h"
#include "games/Brownies/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Spoons.h"

namespace brownies {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{400, 446};
constexpr Food beatenOnce = whipped(rgb(0x6a3a20));
constexpr Food syrup = liquid(rgb(0xc98a2c));
/// Where the spoon waits, over the cocoa or over the bowl, until the hand moves.
constexpr Point overTheCocoa{230, 260};
constexpr Point overTheBowl{400, 300};

}  // namespace

Step3_Brownies::Step3_Brownies() : Level("Step3_Brownies", levelRules(80)) {
  showsTheFirstCardFromTheStart();
  // The butter, three spoonfuls of cocoa, the syrup and the vanilla.
  place("cloth", props::cloth(palette::lilac), bowlSpot);
  place("bowl", props::mixingBowl(palette::sky), bowlSpot);
  place("butter", props::butter(palette::butter), {640, 330});
  place("cocoaTin", props::cocoa(), {110, 330});
  place("cocoa", props::smallBowl(palette::coral), {230, 340});
  place("spoon", props::spoon(), {650, 452, 0.9F});
  place("syrup", props::milkBottle("Syrup", syrup, rgb(0xf2b84b)), {170, 440});

  take(14, "butter.butter", "Dbutter").to("bowl").hint(1, "Add the butter").then(plopIn());
  press(30, "cocoaTin")
      .hint(2, "Tip some cocoa into the dish")
      .then(with("cocoaTin", onto("cocoa", pour({.upTo = 0.6F}))));
  // Each scoop and each spoonful poured is a press of the pointer on the cocoa or the bowl, wherever the spoon lies.
  take(31, "spoon", "Dspoon")
      .to("cocoa")
      .hitBy(Hit::pointer)
      .hint(3, "Scoop up some cocoa")
      .then(dipSpoon() >> scoop());
  const Move spoonIn = pour({.amount = 0.6F, .ticks = 12, .afterwards = backToHand()});
  press(50, "bowl")
      .holding("spoon", "Dspoon", overTheBowl)
      .onlyByPressing()
      .hint(4, "Add it to the bowl")
      .then(spoonIn);
  press(64, "cocoa")
      .holding("spoon", "Dspoon", overTheCocoa)
      .onlyByPressing()
      .hint(5, "Scoop up more")
      .then(dipSpoon() >> scoop());
  press(80, "bowl")
      .holding("spoon", "Dspoon", overTheBowl)
      .onlyByPressing()
      .hint(6, "Add it to the bowl")
      .then(spoonIn);
  press(94, "cocoa")
      .holding("spoon", "Dspoon", overTheCocoa)
      .onlyByPressing()
      .hint(7, "One more spoonful")
      .then(dipSpoon() >> scoop());
  bring(110, "bowl")
      .holding("spoon", "Dspoon", overTheBowl)
      .hint(8, "Add the last spoonful")
      .then(pour({.amount = 0.6F, .ticks = 12}));
  // Hidden from the first scoop on, and shown by the press that puts the tool down.
  hidePointer({32, 110});
  // The sound toggle takes no clicks while a scoop or a pour waits.
  locksToggleOn({32, 50, 64, 80, 94, 110});
  press(130, "syrup").hint(9, "Open the syrup").then(uncap());
  take(131, "syrup", "Dsyrup").to("bowl").hint(10, "Pour in the syrup").then(pour());

  scene(160, 12);
  keep("cloth");
  keep("bowl");
  place("vanilla", props::vanilla(), {200, 420});
  place("blender", props::handMixer(), HandMixer::lying(626, 320));
  press(175, "vanilla").hint(11, "Open the vanilla").then(uncap());
  take(176, "vanilla", "Dvanilla").to("bowl").hint(12, "Add the vanilla").then(drip());
  take(200, "blender", "Dblender").to("bowl").hint(13, "Beat it with the mixer").then(dipMixer());
  press(202, "blender").then(mixTo(beatenOnce, 0.5F)).sound(SOUND_MIX1, 203, 243);

  // The powdered sugar and the milk, beaten in.
  scene(250, 12);
  keep("cloth");
  keep("bowl");
  keep("blender", HandMixer::lying(160, 330));
  place("sugar", props::powderedSugar(), {620, 300});
  place("milk", props::milkBottle("Milk"), {660, 446});
  take(265, "sugar", "Dsugar").to("bowl").hint(14, "Add the powdered sugar").then(pour());
  take(295, "milk", "Dmilk").to("bowl").hint(15, "Pour in the milk").then(pour());
  take(325, "blender", "Dblender").to("bowl").hint(16, "Beat it smooth").then(dipMixer());
  press(327, "blender").then(mixTo(chocolateFrosting, 0.6F)).sound(SOUND_MIX1, 328, 371);
  end(380);
}

}  // namespace brownies
