#include "games/Cupcakes/Step1_Cupcakes.h"

#include "games/Cupcakes/Pantry.h"
#include "games/Cupcakes/Rules.h"
#include "games/Cupcakes/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"

namespace cupcakes {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{400, 446};
constexpr Food creamed = whipped(rgb(0xfdf3dc));
constexpr Food pinkish = whipped(rgb(0xfbcadb));
constexpr Food pinkFrosting = whipped(frostingPink);
/// Where the loaded spatula waits over the bag until the hand moves.
constexpr Point overTheBag{297, 262};

}  // namespace

Step1_Cupcakes::Step1_Cupcakes() : Level("Step1_Cupcakes", levelRules(85)) {
  // Butter and cream cheese, beaten; then vanilla and pink colouring, beaten again.
  place("cloth", props::cloth(palette::mint), bowlSpot);
  place("bowl", props::mixingBowl(palette::sky), bowlSpot);
  place("butter", props::butter(palette::lilac), {160, 288});
  place("cheese", creamCheeseTub(), {310, 292});
  place("vanilla", props::vanilla(), {175, 420});
  place("pinkColor", props::foodColour(rgb(0xf0569a)), {630, 440});
  place("blender", props::handMixer(), HandMixer::lying(600, 330));

  take(18, "butter.butter", "Dbutter")
      .goesOn(playOn())
      .to("bowl")
      .hint(1, "Add the butter")
      .tooltip("butter", "Butter", {160, 162})
      .then(plopIn());
  take(20, "cheese", "Dcream")
      .goesOn(playOn())
      .to("bowl")
      .hint(2, "Add the cream cheese")
      .tooltip("cheese", "Cream cheese", {310, 160})
      .then(pour());
  take(64, "blender", "Dblender").goesOn(playOn()).to("bowl").hint(3, "Beat them with the mixer").then(dipMixer());
  press(66, "blender").then(mixTo(creamed, 0.45F)).sound(SOUND_MIX1, 67, 146);

  press(162, "vanilla").hint(4, "Open the vanilla").then(uncap());
  take(163, "vanilla", "Dvanilla")
      .goesOn(playOn())
      .to("bowl")
      .hint(5, "Add the vanilla")
      .tooltip("vanilla", "Vanilla", {175, 252})
      .then(drip());
  press(214, "pinkColor").hint(6, "Open the pink colouring").then(uncap());
  take(215, "pinkColor", "DpinkColor")
      .goesOn(playOn())
      .to("bowl")
      .hint(7, "Add a few drops of pink")
      .tooltip("color", "Pink colouring", {630, 290})
      .then(drip());
  take(261, "blender", "Dblender").goesOn(playOn()).to("bowl").hint(8, "Beat it again").then(dipMixer());
  press(263, "blender").then(mixTo(pinkish, 0.5F)).sound(SOUND_MIX1, 264, 338);

  // The icing sugar, beaten in.
  scene(340, 12);
  keep("cloth");
  keep("bowl");
  keep("blender", HandMixer::lying(640, 340));
  place("sugar", icingSugar(), {460, 290});
  take(355, "sugar", "Dsugar")
      .goesOn(playOn())
      .to("bowl")
      .hint(9, "Add the icing sugar")
      .tooltip("sugar", "Icing sugar", {460, 158})
      .then(pour());
  take(399, "blender", "Dblender").goesOn(playOn()).to("bowl").hint(10, "Beat it once more").then(dipMixer());
  press(401, "blender").then(mixTo(pinkFrosting, 0.6F)).sound(SOUND_MIX1, 402, 480);

  // Into the piping bag with the spatula.
  scene(485, 12);
  keep("cloth", Pose{420, 446});
  keep("bowl", Pose{420, 446});
  // The bag stands in the glass, drawn between its back and its front.
  place("glass", props::bagGlass(), {255, 440}).hold("bag", props::pipingBag());
  place("spatula", props::frostingSpatula(palette::coral), {640, 420, 1, -20});
  press(537, "glass.bag").hint(11, "Open the piping bag").tooltip("bag", "Piping bag", {255, 292}).then(openBag());
  take(539, "spatula", "Dspatula")
      .goesOn(playOn())
      .to("bowl")
      .hint(12, "Scoop up the frosting")
      .then(scoopFrosting(0.4F));
  // While the spatula is carried to the bowl, the bowl is named by what is in it.
  labelAlone(540, "frosting");
  tooltips().add({.label = "frosting", .area = hitBowl, .text = "Frosting", .at = {360, 260}});
  press(560, "glass.bag")
      .holding("spatula", "Dspatula", overTheBag)
      .onlyByPressing()
      .hint(13, "Fill the piping bag")
      .then(scrapeIntoBag());
  press(588, "glass.bag").hint(14, "Close the bag").then(tieBag());
  hidePointer({541, 588});

  labelAlone(597, "fr_wait1");
  // 70 ticks in the label, the tick that reaches it the first of them.
  wait(597, "glass.bag").lasting(69).then(pause(1));
  end(598);
  showsTheFirstCardFromTheStart();
}

}  // namespace cupcakes
