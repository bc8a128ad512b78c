/*
 * Scripts the cookie crust as one timeline of numbered frames: cookies are blended to crumbs,
 * butter is stirred in, six paper cases are lined and filled, the crumbs are pressed, and the tray
 * is baked. Each helper adds the steps of one scene to the level it is given, and the constructor
 * calls them in playing order. The bowl and the tray pass from scene to scene by name through
 * `keep`, so a helper relies on the ones before it. Frame and hint numbers rise across the
 * helpers, so an added step must fit into a gap or shift what follows.
 */
#include "games/OreoCheeseCake/Step1_OreoCheeseCake.h"

#include "games/OreoCheeseCake/Oven.h"
#include "games/OreoCheeseCake/Props.h"
#include "games/OreoCheeseCake/Rules.h"
#include "games/OreoCheeseCake/Sounds.h"
#include "kitchen/actions/FreeSpots.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace oreo {

using namespace kitchen;

namespace {

// Slightly darker than `cookieDark` in every channel, 0x35241f against 0x3b2925, so the crumbs
// change colour once the butter is stirred in.
constexpr Food crumbsAndButter = bits(rgb(0x35241f));

/// The clips that the level stands for while they play: the mixing bowl's, a case's as it is filled or pressed, and
/// the crumbs' as the spoon scoops.
constexpr const char* mixingBowl = "mixingBowl";
constexpr const char* paperCase = "paperCase";
constexpr const char* crumbBowl = "crumbBowl";

void whizzTheCookies(Level& level) {
  level.scene(1);
  level.place("blender", std::make_unique<MiniBlender>(), {150, 440});
  level.place("lidPlate", props::plate(rgb(0xa8d8f0)), {310, 448, 0.65F});
  level.place("plate", plateOfCookies(), {488, 440, 0.85F});
  level.place("bowl", props::mixingBowl(palette::mint), {668, 446, 0.85F});

  // Parts are addressed by the thing that holds them, so the lid's path changes as it moves: it is
  // `blender.lid` here, `lidPlate.lid` when it goes back on, and `blender.lid` again once the
  // blender is off.
  level.take(6, "blender.lid", "dLid").to("lidPlate").hint(1, "Take the lid off the blender").then(putIn());
  level.take(8, "plate.oreo", "dOreo").to("blender").hint(2, "Put the cookies in the blender").then(putIn());
  level.take(10, "lidPlate.lid", "dLid").to("blender").hint(3, "Put the lid back on").then(putIn());
  // The press only starts the run, whose motion follows at once.
  level.press(12, "blender.btnOn").hint(4, "Switch the blender on");
  // The mixer is heard from the run until the blender is switched off and opened.
  level.wait(13, "blender")
      .hint(5, "Watch it whizz")
      .awaiting("blender", {3, 40}, playOn())
      .then(whirToCrumbs())
      .sound(SOUND_MIXER, 13, 15);
  level.press(14, "blender.off").hint(6, "Switch it off").then(nudge());
  level.take(15, "blender.lid", "dLid").to("lidPlate").hint(7, "Take the lid off").then(putIn());
  // Nothing glows while the jar is to be taken: the card alone shows it.
  level.take(17, "blender", "dJar")
      .unlit()
      .to("bowl")
      .hint(8, "Pour the crumbs into the bowl")
      .awaiting(mixingBowl, {2, 17}, playOn())
      .then(pour() + (pause(8) >> of("blender", conceal("crumbs", 10))));
}

void stirInTheButter(Level& level) {
  level.scene(26, 10);
  // This is the bowl that took the crumbs in the first scene, moved to the middle. Placing a new
  // one would lose them.
  level.keep("bowl", Pose{420, 446});
  level.place("butter", props::butter(), {640, 440});
  level.take(26, "butter.butter", "dButter")
      .to("bowl")
      .hint(9, "Add the butter")
      .awaiting(mixingBowl, {18, 33}, playOn())
      .then(plopIn());
  level.press(35, "bowl")
      .glowOn(whatIsIn)
      .hint(10, "Stir it together")
      .awaiting(mixingBowl, {35, 72}, playOn())
      .then(stirTogether(crumbsAndButter));
}

void fillTheCases(Level& level) {
  level.scene(52, 12);
  level.place("papercase", caseStack(), {120, 440, 0.75F});
  level.place("tray", cupTray(6, Cups::free), {380, 446});
  // From here the spoon's steps address the bowl as `oreomix`, while `keep` still knows it as
  // `bowl`.
  level.call(52, "oreomix", "bowl");
  level.keep("bowl", Pose{656, 446, 0.85});
  level.place("spoon", props::spoon(), {563, 448, 0.8});

  const Choice cases = freeSpots("tray", 6);
  const std::array<const char*, 6> sentences{"Set a paper case in the tray", "Another paper case",
                                             "And another paper case",       "Three more paper cases",
                                             "Two more paper cases",         "The last paper case"};
  for (int index = 0; index < 6; ++index) {
    // Each case takes two frames, one to press the stack and one to drop the case: 52 and 53 for
    // the first, 62 and 63 for the last. The spoon follows at 64.
    const int frame = 52 + 2 * index;
    // The stack is emptied from the top, so index 0 gives `c6` and index 5 gives `c1`. Inside this
    // loop the name hides the clip constant `paperCase`, which the crumb loop below uses again.
    const std::string paperCase = "papercase.c" + std::to_string(6 - index);
    // The cases glow, not the plate that they stand on.
    level.press(frame, "papercase")
        .glowOn(whatStandsOn)
        .hint(11 + (index == 0 ? 0 : index), sentences[index])
        .cardPointsTo("tray")
        .then(nudge());
    fillAFreeSpot(level, frame + 1, cases, paperCase, "dPapercase").freeGlowThrough().then(setCaseIn());
  }

  level.take(64, "spoon", "dSpoon")
      .to("oreomix")
      .hint(17, "Dip the spoon in the crumbs")
      .awaiting(crumbBowl, {1, 14}, playOn())
      .then(dipSpoon() >> scoop());
  // The same six cups are visited a second time, so this pass has a choice of its own rather than
  // sharing `cases`.
  const Choice loads = freeSpots("tray", 6);
  for (int index = 0; index < 6; ++index) {
    const int frame = 67 + 3 * index;
    fillAFreeSpot(level, frame, loads, "spoon", "dSpoon")
        .hint(18 + 2 * index, index == 0 ? "Spoon crumbs into a case" : "Into another case")
        .freeGlowThrough()
        .awaiting(paperCase, {2, 15}, playOn())
        .then(pour({.upTo = 0.85F, .ticks = 10}));
    // The last case needs no refill. Without this stop a sixth scoop would follow at frame 83 with
    // hint 29, the number that belongs to the presser.
    if (index == 5) break;
    level.press(frame + 1, "oreomix")
        .holding("spoon", "dSpoon")
        .unlit()
        .hint(19 + 2 * index, "Scoop up more crumbs")
        .awaiting(crumbBowl, {1, 14}, playOn())
        .then(dipSpoon() >> scoop());
  }
}

void pressTheCrusts(Level& level) {
  level.scene(84, 10);
  level.keep("tray");
  level.place("presser", std::make_unique<Thing>("OreoCheeseCake/presser"), {640, 450});
  level.press(88, "presser").hint(29, "Take the presser").then(nudge());
  const Choice crusts = freeSpots("tray", 6);
  // Presses fall on frames 89 to 94. The presser goes home after each one and is taken up again
  // for the next. The first press shares hint 29 with picking the presser up, and the rest run to
  // 34, just before the oven's 35.
  for (int index = 0; index < 6; ++index) {
    fillAFreeSpot(level, 89 + index, crusts, "presser", "dPresser")
        .hint(29 + (index == 0 ? 0 : index), index == 0 ? "Press the crumbs down" : "Press another one")
        .awaiting(paperCase, {16, 27}, playOn())
        .then(pressCrust() >> goHome());
  }
}

}  // namespace

Step1_OreoCheeseCake::Step1_OreoCheeseCake()
    : Level("Step1_OreoCheeseCake",
            levelRules({.seconds = 90, .ticksPerSecond = 25, .endDelay = 21, .bonusFactor = 22})) {
  whizzTheCookies(*this);
  stirInTheButter(*this);
  fillTheCases(*this);
  pressTheCrusts(*this);
  bakeTheTray(*this, {.scene = 96,
                      .open = 100,
                      .digits = {110, "350"},
                      .bake = {114, 270, 5},
                      .switchOff = 115,
                      .openAgain = 121,
                      .closeAgain = 124,
                      .hints = {35, 36, 37, 38, 39, 40, 41, 42, 43, 44},
                      .baked = rgb(0x2a1a16)});
  end(137);
}

}  // namespace oreo
