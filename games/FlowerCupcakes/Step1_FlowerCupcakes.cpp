/*
 * Scripts the first level while it is being constructed: four scenes lay out props and tie each
 * press or drag to a frame, a hint and a move, and the moves run later as the player acts. The
 * scene methods have to run in the order of their frames, since later scenes keep props that
 * earlier ones placed and the hint numbers run on from 1 to 27. The player chooses which bowl gets
 * which colour, so the last scene records the opened bottles, the used ones and each bowl's colour
 * in members.
 */
#include "games/FlowerCupcakes/Step1_FlowerCupcakes.h"

#include "games/FlowerCupcakes/Batters.h"
#include "games/FlowerCupcakes/Rules.h"
#include "games/FlowerCupcakes/Sounds.h"
#include "games/FlowerCupcakes/Spooning.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Vessel.h"

namespace flower {

using namespace kitchen;

namespace {

constexpr Pose bowlSpot{402, 432};

}  // namespace

Step1_FlowerCupcakes::Step1_FlowerCupcakes() : Level("Step1_FlowerCupcakes", levelRules(90, 21, 10)) {
  creamAndBeat();
  addTheDryThings();
  shareOut();
  colourTheBowls();
  end(453);
}

void Step1_FlowerCupcakes::creamAndBeat() {
  scene(1);
  place("cloth", props::cloth(palette::lilac), bowlSpot);
  place("mixingBowl", props::mixingBowl(palette::sky), bowlSpot);
  place("blender", props::handMixer(palette::coral), HandMixer::lying(86, 338));
  place("b1", props::butter(), {660, 348, 1.1});
  place("b2", props::jar("Caster\nsugar", powder(palette::white)), {220, 446});
  place("b3", props::eggs(3), {574, 430});

  // A dotted name reaches a part inside a placed thing, here the butter in `b1`, while `b2` below
  // is moved whole.
  take(5, "b1.butter", "dButter").to("mixingBowl").hint(1, "Put the butter in the bowl").then(plopIn());
  take(7, "b2", "dB2").to("mixingBowl").hint(2, "Pour in the sugar").then(pour());
  // The stops are 25 frames apart, which is also where each sound ends: the first egg's runs from
  // 40 to 57, the frame of the second egg.
  const std::array<std::pair<int, const char*>, 3> eggs{
      {{32, "Crack in an egg"}, {57, "Crack in another egg"}, {82, "Crack in the last egg"}}};
  int hintNumber = 3;
  for (const auto& [frame, sentence] : eggs) {
    take(frame, "b3.egg", "dEgg")
        .to("mixingBowl")
        .hint(hintNumber++, sentence)
        .then(crack())
        .sound(SOUND_BREAK, frame + 8, frame + 25);
  }
  take(108, "blender", "dBlender").to("mixingBowl").hint(6, "Put the mixer in the bowl").then(dipMixer());
  press(110, "blender")
      .unlit()
      .hint(7, "Tap to mix")
      .then(mixTo(batter(rgb(0xfff0c4)), 0.45F))
      .sound(SOUND_MIXER, 111, 153);
}

void Step1_FlowerCupcakes::addTheDryThings() {
  scene(160, 10);
  keep("cloth");
  keep("mixingBowl");
  keep("blender", HandMixer::lying(86, 338));
  place("b4", props::flour(), {690, 390});
  place("salt", props::salt(), {588, 342});
  place("b5", props::jar("Baking\nsoda", powder(palette::white), rgb(0xbfe3f7)), {226, 446});
  place("milk", props::milkBottle("Milk"), {268, 330});
  place("vanilla", props::vanilla(), {528, 304});

  take(171, "b4", "dB4").to("mixingBowl").hint(8, "Pour in the flour").then(pour({.amount = 1.4F}));
  take(193, "salt", "dSalt").to("mixingBowl").hint(9, "Shake in a little salt").then(shake());
  take(223, "b5", "dB5").to("mixingBowl").hint(10, "Add the baking soda").then(pour({.amount = 0.6F}));
  take(244, "milk", "dMilk").to("mixingBowl").hint(11, "Pour in the milk").then(pour());
  // The bottle is opened in a stop of its own, one frame before it is dragged to the bowl.
  press(270, "vanilla").hint(12, "Open the vanilla").then(uncap());
  take(271, "vanilla", "dVanilla").to("mixingBowl").hint(13, "Add a few drops of vanilla").then(drip());
  take(295, "blender", "dBlender").to("mixingBowl").hint(14, "Put the mixer in again").then(dipMixer());
  press(297, "blender")
      .unlit()
      .hint(15, "Tap to mix it smooth")
      .then(mixTo(plainBatter, 0.85F))
      .sound(SOUND_MIXER, 298, 339);
}

void Step1_FlowerCupcakes::shareOut() {
  scene(350, 12);
  keep("cloth", Pose{400, 430});
  keep("mixingBowl", Pose{400, 430});
  place("spatula", spatula(), {560, 336, 1, -8});
  place("phit1", props::smallBowl(palette::mint), {150, 440});
  place("phit2", props::smallBowl(palette::butter), {650, 440});

  // This scoop and the three in the loop below take 0.12 each, 0.48 in all, so the bowl has to
  // hold at least that much for its level to go down with every scoop.
  take(359, "spatula", "dSpatula").to("mixingBowl").hint(16, "Dip the spatula in the batter").then(scoopOut(0.12F));
  // The bowls are tested as they stand during play, so the player may share out the scoops in any
  // order, but a bowl without room for another is closed.
  const Choice notFull = Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}}).openWhile(hasRoomForASpoonful);
  const std::array<std::pair<int, const char*>, 4> scoops{{{371, "Share the batter between the bowls"},
                                                           {383, "Another scoop into a bowl"},
                                                           {395, "And another scoop"},
                                                           {407, "The last scoop"}}};
  int hintNumber = 17;
  for (const auto& [frame, sentence] : scoops) {
    bring(frame, notFull)
        .lit()
        .holding("spatula", "dSpatula")
        .byTaps()
        .hint(hintNumber++, sentence)
        .then(spoonInto(halfABowl))
        // Each scoop fills its bowl in eight frames of the bowl's own, while the level stands.
        .awaiting("batterBowl", {2, 10}, playOn());
    // No scoop follows the fourth, so the spatula stays empty and can go home at 408.
    if (frame == scoops.back().first) break;
    press(frame + 1, "mixingBowl")
        .holding("spatula", "dSpatula")
        .unlit()
        .hint(hintNumber++, "Scoop up more batter")
        .then(scoopOut(0.12F));
  }
  // The spatula goes back to its place before the colours come.
  show(408, of("spatula", goHome()));
}

void Step1_FlowerCupcakes::colourTheBowls() {
  scene(410, 12);
  keep("phit1", Pose{250, 436});
  keep("phit2", Pose{560, 436});
  keep("spatula", Pose{420, 318, 1, -8});
  keep("blender", HandMixer::lying(86, 338));
  place("gColor", props::foodColour(greenColour), {690, 396});
  place("bColor", props::foodColour(blueColour), {756, 396});

  const std::vector<Target> bowls{{"phit1", "hit1"}, {"phit2", "hit2"}};
  const Choice closed = Choice::among({{"gColor", "gColor"}, {"bColor", "bColor"}});
  // Only a bottle that is open and not yet used can pour. In the second turn the first bottle is
  // in both sets, which rules it out and leaves the one just opened.
  const Choice opened = Choice::among({{"gColor", "gColor"}, {"bColor", "bColor"}}).openWhile([this](Thing& bottle) {
    return !usedBottles_.contains(&bottle) && openedBottles_.contains(&bottle);
  });
  // The bowls are told apart by what is in them: drops go onto plain batter, and the mixer goes to
  // a bowl with colour lying on top.
  const Choice uncoloured = Choice::among(bowls).openWhile(isPlainBatter);
  const Choice coloured = Choice::among(bowls).openWhile(hasColourOnTop);
  // Both turns follow one pattern from their first frame: open, pour one frame later, mixer in
  // after eight, mix after ten. The first turn therefore stops at 413, 414, 421 and 423 and
  // spreads hints 24 and 25 over the four.
  for (const auto& [frame, hintNumber] : {std::pair{413, 24}, {429, 26}}) {
    const bool first = frame == 413;
    press(frame, closed)
        .hint(hintNumber, first ? "Open a food colour" : "Open the other colour")
        .then(uncap() + cue([this](const Cast& cast) { openedBottles_.insert(&cast.target()); }));
    take(frame + 1, opened, "dColor")
        .to(uncoloured)
        .lit()
        .staysInHandOver({"hit1", "hit2"})
        .hint(hintNumber, first ? "Colour a bowl of batter" : "Colour the other bowl")
        // The bottle used first comes back open; the second comes back closed, as it stood.
        .then((drip(5) + cue([this](const Cast& cast) {
                 // Recorded here because the press that starts the mixing involves no bottle to
                 // ask. A bottle with a name other than `gColor` counts as blue.
                 usedBottles_.insert(&cast.item());
                 colourOf_[&cast.target()] = cast.item().name == "gColor" ? greenBatter : blueBatter;
               })) >>
              (first ? Move{} : recapTheBottle()))
        .awaiting("colourPour", {1, 16}, playOn());
    take(frame + 8, "blender", "dBlender")
        .to(coloured)
        .lit()
        .staysInHandOver({"hit1", "hit2"})
        .hint(hintNumber + 1, first ? "Put the mixer in that bowl" : "Now mix the other bowl")
        .then(dipMixer());
    // A press on the mixer or on the bowl that it stands in starts the mixing; in the second turn, one on either bowl.
    const Choice mixer =
        first ? mixerOrItsBowl(bowls) : Choice::among({{"blender", "blender"}, {"phit1", "hit1"}, {"phit2", "hit2"}});
    press(frame + 10, mixer)
        .unlit()
        .hint(hintNumber + 1, "Tap to mix the colour in")
        .then(Move{40,
                   [this](Motion& motion, const Cast& cast) {
                     // The colour is known only once the player has chosen, so the mixing move is
                     // built here, during play. It gets a cast of its own with the mixer and its
                     // bowl, whichever of them was pressed. `at` throws if no colour was recorded
                     // for that bowl.
                     motion.perform(0, 1, mixTo(colourOf_.at(&bowlOfMixer(cast)), 0.8F),
                                    {cast.worktop, &mixerOf(cast), &bowlOfMixer(cast)});
                   }})
        .soundDuring(SOUND_MIXER)
        // The level stands while the mixer in the bowl runs.
        .awaiting("bowlMixer", {2, 45}, playOn());
  }
}

}  // namespace flower
