/*
 * Sets out the third level, from raw eggs to two baked meatloaves on a board. The constructor
 * registers mixing, filling, baking and cooling in order of play. The bowl yBowl gathers the
 * mixture, a spatula carries it into the pans phit1 and phit2, and those two pans then pass
 * through the oven and the cooling places to the board. Wherever the player may choose between the
 * pans, a Choice stands in for a fixed name, and the pans' own levels and the set smoothed_ decide
 * which of them is still open.
 */
#include "games/MeatloafCake/Step3_MeatloafCake.h"

#include "games/MeatloafCake/Moves.h"
#include "games/MeatloafCake/PanPlaces.h"
#include "games/MeatloafCake/Props.h"
#include "games/MeatloafCake/Rules.h"
#include "games/MeatloafCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/PanPlace.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace meatloaf {
namespace {

using namespace kitchen;

constexpr Pose middle{404, 440};
// Used for the cloth as well as the bowl while the pans are filled, so that the two stay together.
constexpr Pose bowlAside{140, 440, 0.8F};
constexpr Pose firstPan{390, 424};
constexpr Pose secondPan{600, 424};
constexpr float counterPanScale = 0.8F;
constexpr Pose ovenSpot{614, 306};
constexpr Pose panelSpot{250, 446, 0.75F};
/// Left of the oven, clear of its own display.
constexpr Point countSpot{410, 170};
// These three foods are what the three stirs of the mixing leave in the bowl, in this order.
constexpr Food beatenEggs = liquid(rgb(0xffdf7a));
constexpr Food wetMix = withPieces(batter(rgb(0xf2b98a)), rgb(0x4cae4f));
constexpr Food mixedLoaf = meatloafMixture;
/// A pan holds two loads; one of 0.42 each fills it to 0.84.
constexpr float loadSize = 0.42F;
// The line between a pan that takes more and one that is ready to smooth. It must lie between one
// load and two: after one a pan stands at 0.42 and stays open, after two at 0.84 and is closed.
// The gap on both sides also leaves room for rounding.
constexpr float fullPan = 0.8F;

// Pairs each pan with the name of its area. Tooltips that belong to one pan of the choice are tied
// to it by that area, "hit1" or "hit2".
Choice pans() { return Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}}); }

/// The animations that the level waits for.
constexpr const char* mixingBowl = "Mc_Lbowlwitheggbeefmixture_409";
constexpr const char* cakePan = "Mc_Cakepan_411";

/// A meatloaf bakes to a deep brown crust, not a cake's golden one.
void browned(const Cast& cast) {
  // The pans stand inside the oven when this runs, yet are still found by their own names. It
  // relies on a pan having a part "top" with a part "crust" in it.
  for (const char* pan : {"phit1", "phit2"}) {
    cast.worktop.thing(pan).get("top").get("crust").tint = rgb(0xa8604a);
  }
}

/// The pan set on a place covers its faint pan, which shows no more when the pan is taken away again.
Move coversItsFaintPan() {
  // The cast to a reference throws std::bad_cast if the target is no PanPlace, so this belongs
  // just in moves whose target is one.
  return cue([](const Cast& cast) { showWhereItGoes(dynamic_cast<PanPlace&>(cast.target()), false); });
}

}  // namespace

// The order is fixed: each stage keeps things that the one before has placed, and fillThePans()
// ends by jumping to frame 468, where the baking scene begins.
Step3_MeatloafCake::Step3_MeatloafCake()
    : Level("Step3_MeatloafCake", levelRules(130, 15, 31, {.hidesUnderOtherLabels = true})) {
  mixTheMeatloaf();
  fillThePans();
  bakeThePans();
  coolThePans();
  end(549);
}

void Step3_MeatloafCake::mixTheMeatloaf() {
  scene(1);
  place("cloth", props::cloth(rgb(0xe8605a)), middle);
  place("yBowl", props::mixingBowl(palette::sky), middle);
  place("b1", props::eggs(2), {568, 446});
  place("whisk", props::whisk(rgb(0x3fb3ab)), {268, 330});
  place("cup", props::creamJug(liquid(rgb(0xd8463a)), palette::butter), {690, 330, 0.9F});
  place("b2", bowlOf(bits(rgb(0x4cae4f)), palette::coral), {712, 446});
  place("b3", bowlOf(bits(rgb(0xfbeedd)), palette::mint), {92, 446});
  place("b4", bowlOf(powder(rgb(0xe2b26a)), palette::butter), {140, 330});
  place("b5", bowlOf(bits(rgb(0xe9d5a8)), palette::lilac), {234, 446});

  hintBox(4, shortHintBox);
  // Both eggs answer to b1.egg, so this stop and the next are alike but for their frames and
  // words. The sound is given frames 13 to 35 here and 44 to 66 there, ending one frame before the
  // next take.
  take(5, "b1.egg", "dEgg")
      .to("yBowl")
      .hint(1, "Crack in an egg")
      .tooltip("fr_eggs", "Eggs", {568.9, 330.6})
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 13, 35);
  take(36, "b1.egg", "dEgg")
      .to("yBowl")
      .hint(2, "Crack in the other egg")
      .tooltip("fr_egg", "Egg", {568.9, 330.6})
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 44, 66);
  take(67, "whisk", "dWhisk")
      .to("yBowl")
      .hint(3, "Put the whisk in the bowl")
      .tooltip("fr_whisk", "Whisk", {268.9, 231.5})
      .then(putIn());
  press(69, "yBowl")
      .unlit()
      .hint(4, "Tap to beat the eggs")
      .then(with("whisk", stirTo(beatenEggs, 0.2F)))
      .sound(SOUND_MIXINGSOUND, 70, 110);
  // From here the bowl rises by 0.04 with each thing poured in: 0.24 for the hot juice, then 0.28,
  // 0.32, 0.36 and 0.4 for the oats. The beating before it ends at 0.2, and the first stir of the
  // next scene takes over at 0.42.
  take(120, "cup", "dCup")
      .to("yBowl")
      .hint(5, "Pour in the hot juice")
      .tooltip("fr_spicyHotJuice", "Spicy hot juice", {687.55, 210.35})
      .then(pour({.upTo = 0.24F}));
  take(143, "b2", "dB2")
      .to("yBowl")
      .hint(6, "Add the green pepper")
      .tooltip("fr_choppedGreenPepper", "Chopped green pepper", {712.95, 293.1})
      .then(pour({.upTo = 0.28F}));
  take(167, "b3", "dB3")
      .to("yBowl")
      .hint(7, "Add the onion")
      .tooltip("fr_choppedOnion", "Chopped onion", {91.85, 292.6})
      .then(pour({.upTo = 0.32F}));
  take(188, "b4", "dB4")
      .to("yBowl")
      .hint(8, "Add the bread crumbs")
      .tooltip("fr_seasonedBreadCrumbs", "Seasoned bread crumbs", {125.75, 191.7})
      .then(pour({.upTo = 0.36F}));
  take(207, "b5", "dB5")
      .to("yBowl")
      .hint(9, "Add the oats")
      .tooltip("fr_oats", "Oats", {233.05, 331.15})
      .then(pour({.upTo = 0.4F}));

  scene(212, 10);
  keep("cloth");
  keep("yBowl");
  place("spatula", props::frostingSpatula(rgb(0x3fb3ab)), {560, 404, 1, -24});
  place("b6", bowlOf(powder(rgb(0xc0392b)), palette::sky), {582, 330});
  place("salt", props::salt(), {703, 330});
  place("pepper", pepperShaker(), {74, 330});
  place("b7", bowlOf(withPieces(batter(meatRed), rgb(0x4cae4f)), palette::butter), {209, 446});

  take(226, "spatula", "dSpatula")
      .to("yBowl")
      .hint(10, "Put the spatula in the bowl")
      .tooltip("fr_rubberSpatula", "Rubber spatula", {558.05, 337.05})
      .then(putIn());
  press(228, "yBowl")
      .unlit()
      .hint(11, "Tap to stir")
      .then(with("spatula", stirTo(wetMix, 0.42F)))
      .sound(SOUND_MIXINGSOUND, 229, 268);
  take(287, "b6", "dB6")
      .to("yBowl")
      .hint(12, "Add the chili powder")
      .tooltip("fr_chiliPowder", "Chili powder", {582.45, 250})
      .then(pour({.upTo = 0.44F}));
  take(307, "salt", "dSalt")
      .to("yBowl")
      .hint(13, "Shake in some salt")
      .tooltip("fr_salt", "Salt", {703.85, 230})
      .then(shake());
  take(338, "pepper", "dPepper")
      .to("yBowl")
      .hint(14, "Shake in black pepper")
      .tooltip("fr_blackPepper", "Black pepper", {74.65, 230})
      .then(shake());
  // The beef is the largest addition, from 0.44 to 0.6; salt and pepper are shaken in without a
  // level of their own.
  take(369, "b7", "dB7")
      .to("yBowl")
      .hint(15, "Add the ground beef")
      .tooltip("fr_groundBeef", "Ground beef", {209, 315.65})
      .then(pour({.upTo = 0.6F}));
  take(388, "spatula", "dSpatula")
      .to("yBowl")
      .hint(16, "Put the spatula in the bowl")
      .tooltip("fr_rubberSpatula", "Rubber spatula", {558.05, 337.05})
      .then(putIn());
  press(390, "yBowl")
      .unlit()
      .hint(17, "Tap to mix it all")
      .then(with("spatula", stirTo(mixedLoaf, 0.62F)))
      .sound(SOUND_MIXINGSOUND, 391, 428);
}

void Step3_MeatloafCake::fillThePans() {
  scene(440, 12);
  keep("cloth", bowlAside);
  keep("yBowl", bowlAside);
  // The spatula lies apart from the bowl that it scoops from, behind the pans that it fills.
  keep("spatula", Pose{495, 334, 0.9F});
  place("phit1", props::cakePan(), firstPan);
  place("phit2", props::cakePan(), secondPan);

  // The bowl's scoops and the pans' fills and smoothings each play while the level stands; only when one is over is
  // the next stop armed.
  const Move scoop = scoopFrosting(0.12F);
  // Each scoop has its own stretch of the bowl's animation, nine frames after the last: scoop 0
  // has 3 to 10, scoop 1 has 12 to 19, scoop 2 has 21 to 28 and scoop 3 has 30 to 37.
  const auto scoopFrames = [](int scoops) { return Span{3 + 9 * scoops, 10 + 9 * scoops}; };
  take(452, "spatula", "dSpatula")
      .to("yBowl")
      .hint(18, "Scoop up some meatloaf")
      .tooltip("fr_rubberSpatula2", "Rubber spatula", {495, 290})
      .then(scoop)
      .awaiting(mixingBowl, handBack(scoopFrames(0), scoop), playOn());
  // A pan takes two loads and then its smoothing, in whichever order the player likes.
  const auto loads = pans().openWhile([](Thing& pan) { return dynamic_cast<Vessel&>(pan).level() < fullPan; });
  // A pan is open for smoothing once it is full and until it has been smoothed, so the second
  // smoothing can go just to the other pan.
  const auto finishes = pans().openWhile(
      [this](Thing& pan) { return dynamic_cast<Vessel&>(pan).level() >= fullPan && !smoothed_.contains(&pan); });
  // Over a pan, its name shows while it still takes what the stop offers.
  const auto full = [this](const char* pan) { return dynamic_cast<Vessel&>(worktop().thing(pan)).level() >= fullPan; };
  const auto smoothedAlready = [this](const char* pan) { return smoothed_.contains(&worktop().thing(pan)); };
  const struct {
    const char* pan = "";
    const char* area = "";
    Point at;
  } panTips[]{{"phit1", "hit1", {390, 330}}, {"phit2", "hit2", {600, 330}}};
  for (const auto& tip : panTips) {
    // The tests run later, while the level is played, so they hold copies of this pointer and of
    // the helper lambdas rather than references to locals of this function.
    const char* pan = tip.pan;
    tooltips().add({"fr_cakePan", tip.area, "Cake pan", tip.at, [full, pan] { return !full(pan); }});
    tooltips().add(
        {"fr_cakePan11", tip.area, "Cake pan", tip.at, [smoothedAlready, pan] { return !smoothedAlready(pan); }});
  }
  const Move spread = spreadIntoPan(mixedLoaf, loadSize);
  // Called four times, which fills both pans whatever the order: 1, 1, 2, 2 serves as well as 1,
  // 2, 1, 2. It ends with stepOn(), as the next stop is on the very next frame (455, then 456),
  // while a scoop ends with playOn() to reach a stop further on (456, then 458). Capturing by
  // reference is enough because the lambda is called just within this function.
  const auto load = [&](int frame, int hint, const char* words) {
    labelAlone(frame, "fr_cakePan");
    press(frame, loads)
        .holding("spatula", "dSpatula")
        .onlyByPressing()
        .unscored()
        .hint(hint, words)
        .then(spread)
        .awaiting(cakePan, handBack({2, 10}, spread), stepOn());
  };
  const auto scoopAgain = [&](int frame, int hint, int scoops) {
    press(frame, "yBowl")
        .holding("spatula", "dSpatula")
        .onlyByPressing()
        .unlit()
        .hint(hint, "Scoop up some more")
        .tooltip("fr_mixture", "Meatloaf mixture", {242.25, 176.9})
        .then(scoop)
        .awaiting(mixingBowl, handBack(scoopFrames(scoops), scoop), playOn());
    // The spatula goes back to the bowl with the pointer hidden all the way, until a pan is pressed.
    hidePointer({frame, frame + 2});
  };
  load(455, 19, "Spread it into a pan");
  scoopAgain(456, 20, 1);
  load(458, 21, "Spread it into a pan");
  scoopAgain(459, 22, 2);
  load(461, 23, "Fill the pans evenly");
  scoopAgain(462, 24, 3);
  load(464, 25, "Fill the last one up");
  // labelAlone() names the other of the two labels that lie over a pan's area, the one that shows
  // until the pan is smoothed.
  const auto smooth = [&](int frame, int hint, const char* words, const Move& afterwards) {
    labelAlone(frame, "fr_cakePan11");
    // The pan is entered in smoothed_ beside the smoothing, not after it, so it counts as done
    // from the start of the movement.
    const Move smoothing =
        (cue([this](const Cast& cast) { smoothed_.insert(cast.targetOrNull); }) + smoothThePan()) >> afterwards;
    press(frame, finishes)
        .holding("spatula", "dSpatula")
        .onlyByPressing()
        .unscored()
        .hint(hint, words)
        .then(smoothing)
        .awaiting(cakePan, handBack({20, 32}, smoothing), stepOn());
  };
  // pause(0) stands for nothing to do afterwards: the spatula stays in hand for the second pan,
  // and goes home after that one.
  smooth(465, 26, "Smooth the top of a pan", pause(0));
  smooth(466, 27, "Smooth the other pan", goHome());
  jump(467, playFrom("mAni1"));
  label(468, "mAni1");
}

void Step3_MeatloafCake::bakeThePans() {
  scene(468, 8);
  // By the oven the pans stand smaller, nearer the size they take inside it, and clear of the screen's edge.
  keep("phit1", Pose{140, 430, counterPanScale});
  keep("phit2", Pose{320, 430, counterPanScale});
  Oven& oven = place("oven", props::oven(rgb(0x3fb3ab)), ovenSpot);
  addPanPlaces(oven, 2);
  // Hides the faint pans until frame 477 asks for them. It must come after addPanPlaces(), and the
  // cast throws if the oven holds a guest that is no PanPlace.
  for (Thing* place : oven.guests()) showWhereItGoes(dynamic_cast<PanPlace&>(*place), false);
  call(468, "cakePan1", "phit1");
  call(468, "cakePan2", "phit2");

  press(476, "oven.outLine").hint(28, "Open the oven").then(openDoor());
  const Choice unbaked = pans();
  const Choice places = Choice::among({{"oven.place1", "place1"}, {"oven.place2", "place2"}});
  showWhereThePansGo(477, {"oven.place1", "oven.place2"});
  // Two equal stops, one for each pan. Either pan may go first and into either place, so nothing
  // after this may assume which pan is in place1.
  for (const int frame : {477, 479}) {
    take(frame, unbaked, "dCakePan")
        .goesOn(playOn())
        .hint(29, "Put the pans in the oven")
        .tooltip("fr_cakePan2", "Cake pan", {110, 350}, "hit1")
        .tooltip("fr_cakePan2", "Cake pan", {290, 350}, "hit2")
        .to(places)
        .then(putIn() + coversItsFaintPan());
  }
  press(481, "oven.outLine").hint(30, "Close the oven").then(closeDoor());

  // The pans are in the oven, and go where it goes.
  scene(483, 8);
  keep("oven");
  place("ovenButton", props::panelOf(oven), panelSpot);
  // The keys three, five and zero make up the 350 of the recipe, and are pressed before the oven
  // is switched on.
  press(487, "ovenButton.three").hint(31, "Set the oven to 350").then(keyIn());
  press(488, "ovenButton.five").then(keyIn());
  press(489, "ovenButton.zero").then(keyIn());
  press(490, "ovenButton.onBtn").hint(32, "Switch the oven on").then(switchOn());
  // The count runs from 20 to -1 rather than to 0, so that zero has its turn too. The crust is
  // browned while the pans are out of reach in the closed oven.
  wait(491, "oven")
      .hint(33, "Wait while they bake")
      .counting({.period = 300, .from = 20, .to = -1, .shown = {.at = countSpot}})
      .then(bake() + cue(browned));
  press(492, "ovenButton.offBtn").hint(34, "Switch the oven off").then(switchOff());
  // This stop is at 496, after the scene that coolThePans() opens at 493, so the cooling places
  // already stand on the worktop while the pans rest.
  wait(496, "oven")
      .hint(33, "Let them rest in the oven")
      .counting({.period = 400, .from = 10, .to = -1, .shown = {.at = countSpot}});
}

void Step3_MeatloafCake::coolThePans() {
  scene(493, 3);
  keep("oven");
  place("cakePan3", hotPanPlace(counterPanScale), {170, 424});
  place("cakePan4", hotPanPlace(counterPanScale), {350, 424});

  press(497, "oven.outLine").hint(35, "Open the oven").then(openDoor());
  const Choice baked = pans();
  const Choice counter = Choice::among({{"cakePan3", "place1"}, {"cakePan4", "place2"}});
  showWhereThePansGo(498, {"cakePan3", "cakePan4"});
  for (const int frame : {498, 500}) {
    // The smoke is switched on at the place where the pan lands, not on the pan. That is why the
    // script at 512 can end it by the names of the two places, whichever pan stands on which.
    take(frame, baked, "dCakePan")
        .goesOn(playOn())
        .hint(36, "Take the pans out")
        .tooltip("fr_meatloafCake", "Meatloaf", {601.95, 180.3}, "hit1")
        .tooltip("fr_meatloafCake", "Meatloaf", {601.95, 180.3}, "hit2")
        .to(counter)
        .then(putIn() + coversItsFaintPan() + cue([](const Cast& cast) { smokes(cast.target(), true); }));
  }
  press(502, "oven.outLine").hint(37, "Close the oven").then(closeDoor());
  // The wait at 511 falls within the scene opened at 503 below. That scene therefore keeps the
  // pans and their places, though it already brings in the board.
  wait(511, "phit1").hint(38, "Let them cool").counting({.period = 1000, .from = 2, .to = -1});
  // Cooled, they smoke no more.
  script(512, [this] {
    for (const char* place : {"cakePan3", "cakePan4"}) smokes(worktop().thing(place), false);
  });

  scene(503, 8);
  keep("cakePan3");
  keep("cakePan4");
  keep("phit1");
  keep("phit2");
  place("servingBoard", cuttingBoard(), {620, 446, 1.3F});
  const Choice cooled = pans();
  // The take shares frame 512 with the script that ends the smoke. Where a meatloaf lies depends
  // on the order, not on the pan: the first taken goes to x 560, the second to 688.
  take(512, cooled, "dCakePan")
      .hint(39, "Put a meatloaf on the board")
      .tooltip("fr_meatloafCake2", "Meatloaf", {170, 330}, "hit1")
      .tooltip("fr_meatloafCake2", "Meatloaf", {380, 330}, "hit2")
      .to("servingBoard")
      .then(setDownAt({560, 424, 0.9F}));
  take(527, cooled, "dCakePan")
      .hint(40, "Now the other meatloaf")
      .tooltip("fr_meatloafCake2", "Meatloaf", {170, 330}, "hit1")
      .tooltip("fr_meatloafCake2", "Meatloaf", {380, 330}, "hit2")
      .to("servingBoard")
      .then(setDownAt({688, 424, 0.9F}));
}

// Serves the oven at frame 477 and the cooling places at 498. The names are copied into the script
// and looked up when it runs, not when the level is set up. They have to name PanPlaces, or the
// cast throws.
void Step3_MeatloafCake::showWhereThePansGo(int firstTake, std::array<const char*, 2> placeNames) {
  const auto places = [this, placeNames] {
    std::vector<PanPlace*> found;
    found.reserve(placeNames.size());
    for (const char* name : placeNames) found.push_back(&dynamic_cast<PanPlace&>(worktop().thing(name)));
    return found;
  };
  // From the first take on, each free place shows its dashed outline, so that the screen, not the card alone, says
  // where the pans go; the pan set there covers it, and a pan that misses leaves it showing.
  script(firstTake, [places] {
    // Asking isFree() keeps a place that already holds a pan from showing an outline under it.
    for (PanPlace* place : places()) showWhereItGoes(*place, place->isFree());
  });
}

}  // namespace meatloaf
