/*
 * Builds the timeline for two green cake layers: numbered frames hold stops where the player
 * presses, drags or waits, and a stop names the motion it plays. The constructor runs the stages
 * in frame order, from the oven through three rounds of mixing to the pans, the baking and the
 * racks. The stages share the level's named things, so a later scene keeps or renames what an
 * earlier one placed. Labels tie jumps and awaited clip spans to the stops they lead to, so a
 * frame, its label and its jump have to change together.
 */
#include "games/ShamrockCake/Step2_ShamrockCake.h"

#include "games/ShamrockCake/Preheating.h"
#include "games/ShamrockCake/Rules.h"
#include "games/ShamrockCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace shamrock {

using namespace kitchen;

constexpr const char* velvetCake = "Green velvet cake";

Step2_ShamrockCake::Step2_ShamrockCake()
    : Level("Step2_ShamrockCake", levelRules(130, 31, true, {.hidesOnPress = false, .hidesUnderOtherLabels = true})) {
  setTheOven();
  mixTheBatter();
  bakeAndTurnOut();
  // Lies past the last numbered event, the steam at 621, so a step added at the tail has to stay
  // below 623.
  end(623);
}

// Has to run first: bakeThePans keeps ovenDoor, ovenButton and mitts, which no method of this
// class places. Hints 1 and 2 and the frames below 12 are left to it as well, since
// mixTheDryThings starts at frame 12 with hint 3.
void Step2_ShamrockCake::setTheOven() { preheatTheOven(*this); }

void Step2_ShamrockCake::mixTheBatter() {
  mixTheDryThings();
  beatInTheEggs();
  fizzTheSoda();
  turnItGreen();
}

void Step2_ShamrockCake::mixTheDryThings() {
  scene(12, 10);
  place("cloth", props::cloth(palette::mint), {402, 432});
  place("mixingBowl", props::mixingBowl(palette::coral), {402, 432});
  place("blender", props::handMixer(palette::sky), HandMixer::lying(106, 338));
  place("oil", props::oil(), {276, 324});
  place("vanilla", props::vanilla(), {527, 305});
  place("salt", props::salt(), {588, 341});
  place("flour", props::flour(), {695, 388});
  place("egg", props::eggs(), {123, 420});
  place("sugar", props::sugar(), {238, 446});
  place("cPowder", props::cocoa(), {572, 438});

  take(17, "flour", "dFlour")
      .to("mixingBowl")
      .hint(3, "Pour in the flour")
      .tooltip("fr_flour", "Flour", {695.2, 280.75})
      .then(pour({.amount = 1.45F}));
  take(38, "cPowder", "dCpowder")
      .to("mixingBowl")
      .hint(4, "Add the cocoa")
      .tooltip("fr_cPowder", "Cocoa powder", {569.45, 351})
      .then(pour({.amount = 0.8F}));
  take(58, "salt", "dSalt")
      .to("mixingBowl")
      .hint(5, "Shake in a little salt")
      .tooltip("fr_salt", "Salt", {588.05, 274.3})
      .then(shake());
  dipTheMixer(84, 6);
  // The sound starts one frame after the stop and ends before the next one: 87 to 131 here, with
  // the oil waiting at 136. The later mixes do the same, 235 to 278 ahead of scene 280 and 446 to
  // 493 ahead of scene 494.
  press(86, "blender")
      .unlit()
      .hint(7, "Tap to mix")
      .then(mixTo(powder(rgb(0xcfa27c)), 0.35F))
      .sound(SOUND_MIXER, 87, 131);
}

void Step2_ShamrockCake::beatInTheEggs() {
  take(136, "oil", "dOil")
      .to("mixingBowl")
      .hint(8, "Pour in the oil")
      .tooltip("fr_vegOil", "Vegetable oil", {281, 219.9})
      .then(pour({.amount = 1.15F}));
  take(159, "sugar", "dSugar")
      .to("mixingBowl")
      .hint(9, "Pour in the sugar")
      .tooltip("fr_sugar", "Sugar", {251.85, 349.95})
      .then(pour());
  take(180, "egg.egg", "dEgg")
      .to("mixingBowl")
      .hint(10, "Crack in an egg")
      .tooltip("fr_eggs", "Eggs", {123.65, 356.6})
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 182, 193);
  // Both eggs come from the path egg.egg, so the frame is what tells the two stops apart. The
  // first crack's sound ends at 193, just before this stop begins.
  take(194, "egg.egg", "dEgg")
      .to("mixingBowl")
      .hint(11, "Crack in the other egg")
      .tooltip("fr_eggs", "Eggs", {123.65, 356.6})
      .then(crack())
      .sound(SOUND_BREAKINGSOUND, 196, 208);
  take(209, "vanilla", "dVanilla")
      .to("mixingBowl")
      .hint(12, "Add a few drops of vanilla")
      .tooltip("fr_vanillaExtract", "Vanilla extract", {527.15, 216.6})
      .then(drip());
  dipTheMixer(232, 13);
  // The number given to mixTo climbs with the three mixes, 0.35, then 0.6 here, then 0.85 for the
  // green batter.
  press(234, "blender")
      .unlit()
      .hint(14, "Tap to mix")
      .then(mixTo(batter(rgb(0xdfb06e)), 0.6F))
      .sound(SOUND_MIXER, 235, 278);
}

void Step2_ShamrockCake::fizzTheSoda() {
  scene(280, 12);
  keep("cloth");
  keep("mixingBowl");
  keep("blender", HandMixer::lying(88, 330));
  place("bMilk", props::milkBottle("Butter-\nmilk"), {254, 390});
  // The bottle gets a second name: the press at 421 opens it as color, and the drag at 422 takes
  // it as color1.
  call(280, "color1", place("color", props::foodColour(rgb(0x3fae4e)), {137, 422}));
  place("spoon2", props::spoon(palette::lilac), {572, 330});
  place("bowl", props::smallBowl(palette::butter, liquid(rgb(0xd9f0f7)), 0.7F), {586, 420});
  // Names what the jar holds, so the jar can be pressed as bSoda at 292 and its contents as soda
  // at 293. The jar must be built with at least one guest, because front() needs one.
  call(280, "soda", *place("bSoda", props::sodaJar(), {684, 354}).guests().front());
  place("teaspoon", props::spoon(), {712, 416, 0.8});

  // Each clip is played in two pieces. The jar runs 1 to 5 for the scoop and 6 to 11 after the
  // pour; the bowl runs 2 to 12 for the pour and 16 to 58 for the stirring. When one span changes,
  // check the other span on the same clip.
  const std::string jarClip = "Mc_Bakingsodajarcopy_288";
  const std::string bowlClip = "Mc_BowlwithVinegar_284";
  press(292, "bSoda")
      .hint(15, "Open the baking soda")
      .tooltip("fr_bakingSoda", "Baking soda", {678, 256.1})
      .then(uncap() >> with("teaspoon", dipSpoon()));
  press(293, "soda")
      .hint(16, "Scoop up a spoonful of soda")
      .tooltip("fr_bakingSoda", "Baking soda", {678, 256.1})
      .then(with("teaspoon", onto("bSoda", scoop())));
  // Ends on the press at 299, which carries mAni1 as the label of its tooltip; there is no
  // separate label() call for it.
  wait(294, "bSoda").awaiting(jarClip, {1, 5}, stopOn("mAni1"));
  // The same card, its words now for the spoon on its way.
  press(299, "bowl")
      .holding("teaspoon", "dSpoon1")
      .onlyByPressing()
      .unlit()
      .hint(16, "Add it to the vinegar")
      .tooltip("mAni1", "White vinegar", {522.4, 323})
      .then(pour({.amount = 0.7F, .ticks = 13, .afterwards = fizz() + goHome() + onto("bSoda", recap())}));
  // After the pour two waits run in a row: the bowl clip, then the jar clip, and only then does
  // play move to mAni2 at 316. The strings are captured by copy because the callbacks run after
  // this method has returned and its locals are gone.
  script(300, [=, this] {
    HandBack{bowlClip, {2, 12}}.start(*this, [=, this] {
      HandBack{jarClip, {6, 11}}.start(*this, [this] { gotoAndPlay("mAni2"); });
    });
  });
  label(316, "mAni2");

  take(317, "spoon2", "dSpoon2")
      .to("bowl")
      .hint(17, "Stir the fizzy mixture")
      .tooltip("fr_spoon", "Spoon", {550.85, 317.25})
      .then(dipSpoon());
  // Frame 318 has no press, drag or wait of its own, so its label and tooltip are added by hand.
  labelAlone(318, "fr_whiteVinegar");
  tooltips().add({"fr_whiteVinegar", "hitBowl", "White vinegar", {575.3, 337.25}});
  // When the stirring span is over, play jumps from 319 to mAni3 at 370 and runs seven frames to
  // the drag at 377.
  wait(319, "bowl").awaiting(bowlClip, {16, 58}, playFrom("mAni3")).then(stirTo(liquid(rgb(0xf4fbfd)), 0.8F));
  label(370, "mAni3");
  take(377, "bowl", "dBowl")
      .to("mixingBowl")
      .hint(18, "Pour it into the batter")
      .tooltip("fr_vinegarMixture", "Vinegar mixture", {575.3, 337.25})
      .then(pour());
}

void Step2_ShamrockCake::turnItGreen() {
  press(401, "bMilk")
      .hint(19, "Open the buttermilk")
      .tooltip("fr_butterMilk", "Buttermilk", {257, 273.9})
      .then(uncap());
  take(402, "bMilk", "dBmilk")
      .to("mixingBowl")
      .hint(20, "Pour in the buttermilk")
      .tooltip("fr_butterMilk", "Buttermilk", {257, 273.9})
      .then(pour());
  press(421, "color")
      .hint(21, "Open the green colour")
      .tooltip("fr_greenFoodColor", "Green food colour", {137.5, 336.65})
      .then(uncap());
  take(422, "color1", "dColor")
      .to("mixingBowl")
      .hint(22, "Add some green drops")
      .tooltip("fr_greenFoodColor", "Green food colour", {137.5, 336.65})
      .then(drip(4));
  dipTheMixer(443, 23);
  press(445, "blender")
      .unlit()
      .hint(24, "Tap to mix it green")
      .then(mixTo(batter(rgb(0x6cc45f)), 0.85F))
      .sound(SOUND_MIXER, 446, 493);
}

// Serves all three mixes. The caller follows it with a press on the blender two frames later,
// using the next hint number: frame 84 with hint 6 leads to frame 86 with hint 7.
void Step2_ShamrockCake::dipTheMixer(int frame, int hintNumber) {
  take(frame, "blender", "dBlender")
      .to("mixingBowl")
      .hint(hintNumber, "Put the mixer in the bowl")
      .tooltip("fr_blender", "Hand mixer", {180.05, 238.1})
      .then(dipMixer());
}

void Step2_ShamrockCake::bakeAndTurnOut() {
  fillThePans();
  bakeThePans();
  loosenTheCakes();
  turnTheCakesOut();
}

void Step2_ShamrockCake::fillThePans() {
  scene(494);
  keep("cloth", Pose{401, 432});
  keep("mixingBowl", Pose{401, 432});
  // During mixing this bowl was where ingredients were dropped; now it is the thing being carried,
  // and gBowl is its name in that role.
  call(494, "gBowl", "mixingBowl");
  place("phit1", props::cakePan(), {176, 392});
  place("phit2", props::cakePan(), {626, 392});

  // A pair joins a thing to the area that is hit for it. Both pours are given this one Choice, so
  // the first may go into either pan and the second into the one left.
  const Choice pans = Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}});
  const std::string pourPan = "Mc_Cakepanwithgreenbatter_299";
  // Each pour takes the glow off both pans; the next stop lights the empty one again.
  take(508, "gBowl", "dGbowl")
      .to(pans)
      .lit()
      .dimsAllWhenDone()
      .hint(25, "Pour half into a pan")
      .tooltip("fr_batter", "Batter", {401.25, 316.55})
      .awaiting(pourPan, {2, 17}, stepOn())
      .then(pour({.part = 0.5, .upTo = 0.9, .ticks = 12, .afterwards = backToHand()}));
  // The bowl is still in hand, because the first pour ended with backToHand(), and holding()
  // repeats the two names used by that take. The first pour passes a part of 0.5 to leave batter
  // for this one, which then sets the bowl down.
  bring(510, pans)
      .holding("gBowl", "dGbowl")
      .lit()
      .hint(26, "Now fill the other pan")
      .awaiting(pourPan, {2, 17}, stepOn())
      .then(pour({.upTo = 0.9, .ticks = 13, .afterwards = setDownAt(bowlAside)}));
  jump(511, playOn());
}

void Step2_ShamrockCake::bakeThePans() {
  scene(512, 10);
  keep("ovenDoor", ovenSpot);
  keep("mixingBowl");
  keep("cloth", Pose{185, 424});
  place("timer", props::kitchenTimer(), timerSpot);
  keep("phit1", Pose{185, 402});
  keep("phit2", Pose{576, 416});
  // The pans gain names for being dragged but still answer to phit1 and phit2, which
  // loosenTheCakes goes on using.
  call(512, "cakePan1", "phit1");
  call(512, "cakePan2", "phit2");
  // Both pans go in between opening the door at 517 and closing it at 538, so the oven needs two
  // places before the first putIn().
  worktop().thing<Oven>("ovenDoor").places = 2;

  press(517, "ovenDoor.outLine").hint(27, "Open the oven").then(openDoor());
  // A tooltip's last argument repeats the second half of a pair, which ties the card to that pan.
  // Here it is cakePan1 or cakePan2; for the baked pans below it is hit1 or hit2.
  const Choice unbaked = Choice::among({{"cakePan1", "cakePan1"}, {"cakePan2", "cakePan2"}});
  take(518, unbaked, "dCakePan")
      .goesOn(playOn())
      .hint(28, "Put a pan in the oven")
      .tooltip("fr_cakePan1", "Cake pan", {208.45, 318.55}, "cakePan1")
      .tooltip("fr_cakePan1", "Cake pan", {601.25, 318.55}, "cakePan2")
      .to("ovenDoor")
      .unscored()
      .then(putIn());
  take(528, unbaked, "dCakePan")
      .goesOn(playOn())
      .hint(29, "Put the other pan in too")
      .tooltip("fr_cakePan2", "Cake pan", {162.4, 342}, "cakePan1")
      .tooltip("fr_cakePan2", "Cake pan", {550.8, 342}, "cakePan2")
      .to("ovenDoor")
      .unscored()
      .then(putIn());
  press(538, "ovenDoor.outLine").hint(30, "Close the oven").then(closeDoor());
  // The wait rests on 546, the frame just before the next scene, so moving scene 547 means moving
  // this number too.
  wait(539, "ovenDoor")
      .hint(31, "Wait while they bake")
      .counting({.period = 50, .from = 35, .shown = {.at = countSpot}})
      .restingOn(546)
      .then(bake() + onto("timer", runDown()));

  scene(547, 10);
  keep("ovenDoor");
  keep("ovenButton", panelSpot);
  keep("mitts", mittsSpot);
  press(551, "ovenButton.offBtn").hint(32, "Switch the oven off").then(switchOff());

  // The pans are not listed in this scene because they are inside the oven; goHome() at 557 and
  // 562 brings them out.
  scene(553, 10);
  keep("ovenDoor");
  keep("cloth", Pose{185, 424});
  place("knife", props::knife(), {382, 346, 0.92});
  press(556, "ovenDoor.outLine").hint(33, "Open the oven").then(openDoor());
  const Choice baked = Choice::among({{"cakePan1", "hit1"}, {"cakePan2", "hit2"}});
  press(557, baked)
      .dimsAllWhenDone()
      .hint(34, "Take a pan out")
      .tooltip("fr_greenVelvetCake", velvetCake, {568, 203}, "hit1")
      .tooltip("fr_greenVelvetCake", velvetCake, {684, 203}, "hit2")
      .unscored()
      .then(goHome());
  press(562, baked)
      .hint(35, "Take the other pan out")
      .tooltip("fr_greenVelvetCake", velvetCake, {568, 203}, "hit1")
      .tooltip("fr_greenVelvetCake", velvetCake, {684, 203}, "hit2")
      .unscored()
      .then(goHome());
  press(567, "ovenDoor.outLine").hint(36, "Close the oven").then(closeDoor());
}

// Starts no scene of its own. It works in the picture begun at 553, with the knife placed there
// and the pans already taken out, so bakeThePans must come first.
void Step2_ShamrockCake::loosenTheCakes() {
  const Choice pans = Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}});
  const std::string knifePan = "Mc_Cakepanwithgreenbattercopy7_306";
  take(568, "knife", "dKnife")
      .to(pans)
      .staysInHandOver({"hit1", "hit2"})
      .lit()
      .dimsAllWhenDone()
      .unscored()
      .hint(37, "Run the knife around both")
      .tooltip("fr_knife", "Knife", {402, 316.5})
      .awaiting(knifePan, {2, 28}, stepOn())
      .then(loosen() >> backToHand());
  // Needs no hint, since hint 37 already speaks of both pans. The first cut ends with backToHand()
  // so the knife can be brought here; this one ends with leave().
  bring(570, pans)
      .holding("knife", "dKnife")
      .lit()
      .unscored()
      .awaiting(knifePan, {2, 28}, stepOn())
      .then(loosen() >> leave());
  jump(571, playFrom("mAni5"));
}

void Step2_ShamrockCake::turnTheCakesOut() {
  label(574, "mAni5");
  scene(574);
  keep("phit1", Pose{113, 322, 0.85});
  keep("phit2", Pose{610, 322, 0.85});
  call(574, "cakePan3", "phit1");
  call(574, "cakePan4", "phit2");
  place("phit11", props::wireRack(), {256, 410, 0.87});
  place("phit22", props::wireRack(), {450, 410, 0.87});
  // A thing can sit out some scenes and be kept again later: the timer was placed at 512 and is
  // absent from the scenes at 547 and 553.
  keep("timer", Pose{362, 318});
  keep("mitts", Pose{690, 440});

  const Choice pans = Choice::among({{"cakePan3", "cakePan3"}, {"cakePan4", "cakePan4"}});
  const std::vector<Target> racks{{"phit11", "hit11"}, {"phit22", "hit22"}};
  const std::string rack = "Mc_Roundwirerack_303";
  const Choice bare = Choice::among(racks);
  // Both passes share hint 38 and the two Choice objects made outside the loop, so the second pass
  // deals with the pan and rack that the first left over.
  for (const int frame : {590, 592}) {
    take(frame, pans, "dCakePan")
        .goesOn(playOn())
        .hint(38, "Turn each onto a rack")
        .tooltip("fr_greenVelvetCake3", velvetCake, {113.2, 256.6}, "cakePan3")
        .tooltip("fr_greenVelvetCake3", velvetCake, {610.7, 256.6}, "cakePan4")
        .to(bare)
        .staysInHandOver({"hit11", "hit22"})
        .unscored()
        .awaiting(rack, {2, 16}, stepOn())
        .then(turnOut());
  }
  jump(594, stopOn("mAni6"));

  // A new Choice over the same racks keeps the picks of this round apart from those made while the
  // racks were being filled.
  const Choice covered = Choice::among(racks);
  // The jump at 594 aims at mAni6, so that label has to stay with 604. Spelling out std::pair on
  // the first element gives the list its type, and the second element converts to it.
  for (const auto& [frame, frameLabel] : {std::pair{604, "mAni6"}, {605, "fr_gCake"}}) {
    press(frame, covered)
        .dimsAllWhenDone()
        .hint(39, "Lift both pans off")
        .tooltip(frameLabel, velvetCake, {258.45, 330.75}, "hit11")
        .tooltip(frameLabel, velvetCake, {447.2, 330.75}, "hit22")
        .unscored()
        .awaiting(rack, {17, 32}, stepOn())
        .then(liftThePan());
  }
  jump(606, playFrom("mAni7"));

  label(607, "mAni7");
  scene(607);
  keep("phit11", Pose{260, 390, 1.2});
  keep("phit22", Pose{540, 390, 1.2});
  show(621, onto("phit11", steam()) + onto("phit22", steam()));
}

}  // namespace shamrock
