/*
 * Scripts a level as stops on numbered frames, laid down in full by the constructor: a stop names
 * the thing to act on, mostly with where it goes, its hint and the move that follows. Two scenes,
 * from frames 1 and 210, share one mixing bowl, and each fills it and ends with the mixer. Frames
 * and hint numbers climb through the three methods, so a new stop has to fit between its
 * neighbours in both.
 */
#include "games/KiteCake/Step1_KiteCake.h"

#include "games/KiteCake/Pantry.h"
#include "games/KiteCake/Rules.h"
#include "games/KiteCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/HandMixer.h"

namespace kite {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{402, 432};
/// The two small bowls, a little smaller, so that they stand clear of each other and of the mixing bowl.
constexpr Pose leftBowlSpot{110, 440, 0.92F};
constexpr Pose rightBowlSpot{230, 444, 0.92F};

}  // namespace

// The order of the calls matters: beatInTheEggs opens no scene and uses the eggs, bowl and mixer
// that creamTheButter places, and mixInTheRest keeps that bowl and mixer.
Step1_KiteCake::Step1_KiteCake() : Level("Step1_KiteCake", levelRules(80, 21, 15)) {
  creamTheButter();
  beatInTheEggs();
  mixInTheRest();
  end(424);
}

void Step1_KiteCake::creamTheButter() {
  scene(1);
  place("cloth", props::cloth(palette::lilac), bowlSpot);
  place("mixingBowl", props::mixingBowl(palette::mint), bowlSpot);
  place("blender", props::handMixer(palette::coral), HandMixer::lying(84, 338));
  place("b1", butterBowl(), leftBowlSpot);
  place("b2", sugarBowl(), rightBowlSpot);
  place("strawberry", strawberry(), {560, 318, 1.3});
  place("eggBowl", props::eggs(4, palette::sky), {676, 420});

  take(6, "b1", "dB1").to("mixingBowl").hint(1, "Add the soft butter").then(pour({.upTo = 0.3F}));
  take(30, "b2", "dB2").to("mixingBowl").hint(2, "Pour in the sugar").then(pour());
  take(54, "strawberry", "dStrawberry").to("mixingBowl").hint(3, "Drop in the strawberry").then(plopIn());
}

void Step1_KiteCake::beatInTheEggs() {
  const char* eggHints[] = {"Crack in an egg", "Crack in the second egg", "Crack in the third egg",
                            "Crack in the last egg"};
  // Each egg cracks from the third frame after its drop, and is quiet again when the next is offered.
  const int takes[] = {79, 102, 125, 148, 171};
  // The fifth entry of `takes` is the mixer's frame, which keeps `takes[egg + 1]` in range for the
  // last egg. The first egg sounds from 83 to 102, and the last from 152 to 171.
  for (int egg = 0; egg < 4; ++egg) {
    take(takes[egg], "eggBowl.egg", "dEgg")
        .to("mixingBowl")
        .hint(4 + egg, eggHints[egg])
        .then(crack())
        .sound(SOUND_BREAK, takes[egg] + 4, takes[egg + 1]);
  }
  take(171, "blender", "dBlender").to("mixingBowl").hint(8, "Put the mixer in the bowl").then(dipMixer());
  // The sound's frames are absolute, not counted from the press, so they have to be moved along
  // with it. Here they start one frame after the press and end before the scene at 210.
  press(173, "blender")
      .unlit()
      .hint(9, "Tap to mix")
      .then(mixTo(batter(rgb(0xf8c9a8)), 0.55F))
      .sound(SOUND_MIXER, 174, 208);
}

// The flour and the purée take the spots of the butter and the sugar, which are not kept. The
// mixer is given its first pose again, since it was last used in the bowl.
void Step1_KiteCake::mixInTheRest() {
  scene(210, 12);
  keep("cloth", bowlSpot);
  keep("mixingBowl", bowlSpot);
  keep("blender", HandMixer::lying(84, 338));
  place("b3", flourBowl(), leftBowlSpot);
  place("b4", pureeBowl(), rightBowlSpot);
  place("bakingPowder", bakingPowder(), {556, 318});
  place("milk", props::milkBottle("Milk"), {642, 322});
  place("vanilla", props::vanilla(), {724, 330});

  take(230, "b3", "dB3").to("mixingBowl").hint(10, "Add the flour").then(pour());
  take(262, "b4", "dB4").to("mixingBowl").hint(11, "Pour in the strawberry purée").then(pour());
  take(286, "bakingPowder", "dBakingPowder")
      .to("mixingBowl")
      .hint(12, "Add the baking powder")
      .then(pour({.amount = 0.5F}));
  // Opening a bottle is a stop of its own, one frame before the same bottle is taken.
  press(317, "milk").hint(13, "Open the milk").then(uncap());
  take(318, "milk", "dMilk").to("mixingBowl").hint(14, "Pour in the milk").then(pour());
  press(344, "vanilla").hint(15, "Open the vanilla").then(uncap());
  take(345, "vanilla", "dVanilla").to("mixingBowl").hint(16, "Add a few drops of vanilla").then(drip());
  take(372, "blender", "dBlender").to("mixingBowl").hint(17, "Put the mixer in the bowl").then(dipMixer());
  press(374, "blender")
      .unlit()
      .hint(18, "Tap to mix it pink")
      .then(mixTo(batter(strawberryBatter), 0.85F))
      .sound(SOUND_MIXER, 375, 403);
}

}  // namespace kite
