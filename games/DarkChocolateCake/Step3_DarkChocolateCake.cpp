/*
 * Describes the baking level: two rounds of picking, then greasing and filling two pans, baking
 * them, and turning out and cutting the cakes. The constructor calls the four methods in playing
 * order, and they only set up steps for the player to work through later. The pans phit1 and phit2
 * are placed once and carried from scene to scene, on the counter, in the oven or on a cloth, so
 * each method relies on where the one before left them. Most work comes in pairs, one step for
 * each pan or rack, with the player choosing which goes first.
 */
#include "games/DarkChocolateCake/Step3_DarkChocolateCake.h"

#include "games/DarkChocolateCake/Cupboards.h"
#include "games/DarkChocolateCake/Food.h"
#include "games/DarkChocolateCake/Hud.h"
#include "games/DarkChocolateCake/Pans.h"
#include "games/DarkChocolateCake/Rules.h"
#include "games/DarkChocolateCake/Sounds.h"
#include "kitchen/actions/Pairing.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/PanPlace.h"

namespace darkchocolate {
namespace {

using namespace kitchen;

/// The pans' own animations, which hand the level on when they end.
constexpr const char* panClip = "Mc_Cakepanwithgreenbatter_313";
// Greasing and filling are neighbouring stretches of one clip, so a change to where one ends also
// moves where the other starts.
constexpr Span greasing{2, 35};
constexpr Span filling{36, 60};
/// The racks', which turn a cake out, lift its pan off, and cut it.
constexpr const char* rackClip = "Mc_Roundwirerack1_335";
constexpr Span turningOut{2, 30};
constexpr Span liftingOff{31, 62};
constexpr Span cutting{64, 83};

constexpr Pose pan1Spot{250, 446, 0.8F};
constexpr Pose pan2Spot{520, 446, 0.7F};
// On the worktop, which this room has from 320.
constexpr Pose ovenSpot{626, 332};
constexpr Pose panelSpot{350, 446, 0.72F};
constexpr Pose counter1{62, 452, 0.55F};
constexpr Pose counter2{172, 452, 0.55F};
/// The cloths that the hot pans are set on stand a little wider than a pan, which is as large as it stood before.
constexpr float clothScale = 0.34F;
// The scale a pan has once it rests on a cloth. The cloth is drawn at 0.34 and scales what it
// holds, so the place inside it is given 0.3 / 0.34, about 0.88, and 0.88 times 0.34 comes back to
// 0.3.
constexpr float panOnTheCounter = 0.3F;
constexpr Pose rack1Spot{250, 420, 0.85F};
constexpr Pose rack2Spot{550, 420, 0.85F};

// Makes a new Choice at each call. Greasing, filling, baking, unloading and turning out each ask
// for their own, so a pan used in one round can be picked again in the next.
Choice bothPans() { return Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}}); }

}  // namespace

Step3_DarkChocolateCake::Step3_DarkChocolateCake() : Level("Step3_DarkChocolateCake", levelRules(80, 18)) {
  showPointsFrom(*this, 37);
  fetchTheBakeware();
  readyThePans();
  bake();
  turnOutAndCut();
  end(263);
}

void Step3_DarkChocolateCake::fetchTheBakeware() {
  const Cupboard tools{
      .shelves = {"smallpan", "cbowl1", "plate1", "wirerack1", "cutter", "knife", "bigpan", "bowl", "plate2", "blender",
                  "cbowl2", "wirerack2"},
      .order = {"plate1", "plate2", "wirerack1", "wirerack2", "smallpan", "bigpan", "cbowl1", "cbowl2", "knife",
                "cutter", "bowl", "blender"},
      .groups = {{"plate1", "plate"}, {"plate2", "plate"}, {"wirerack1", "rack"}, {"wirerack2", "rack"}},
      .paint = rgb(0x9ed3f0)};
  // These pairs repeat the groups of the cupboard above; the plates and racks have to be grouped
  // alike in both.
  const std::map<std::string, std::string> groups{
      {"plate1", "plate"}, {"plate2", "plate"}, {"wirerack1", "rack"}, {"wirerack2", "rack"}};
  fetch(*this, 1, "pick1", "screen", tools,
        counterPlaces({"smallpan", "knife", "bigpan", "plate1", "plate2", "wirerack1", "wirerack2"}, groups), 7);

  const Cupboard ingredients{.shelves = {"sugar", "spray", "salt", "milk", "dough", "egg", "butter", "batter", "flour",
                                         "cocoa", "vanilla", "powderedsugar"},
                             .order = {"sugar", "salt", "dough", "egg", "spray", "butter", "milk", "powderedsugar",
                                       "vanilla", "flour", "cocoa", "batter"},
                             .paint = rgb(0xffbe8f)};
  fetch(*this, 24, "pick2", "screen1", ingredients, counterPlaces({"spray", "batter"}), 2);
  wait(25, "screen1").counting({.period = twoSeconds, .from = 1, .to = -1});
}

void Step3_DarkChocolateCake::readyThePans() {
  scene(26);
  place("spray", std::make_unique<Thing>("DarkChocolateCake/sprayCan"), {96, 440});
  place("bowl", props::mixingBowl(palette::butter, batter(chocolateBatter), 0.8F), {700, 448, 0.78F});
  place("phit1", props::cakePan(), pan1Spot);
  place("phit2", props::cakePan(), pan2Spot);

  // Captures the level because the sound is played through its snd() when the can sprays, not
  // while this method runs.
  const auto puff = [this] { snd().playSound(SOUND_SPRAY); };
  // The big pan takes three bursts and the small one four, whichever is sprayed first.
  const auto puffs = [](const Thing& pan) { return pan.name == "phit2" ? 4 : 3; };
  press(49, "spray").hint(1, "Shake the cooking spray").then(nudge());
  // Both pans glow while neither is greased, then the other one; none while one is being greased or filled.
  const Choice toGrease = bothPans();
  take(50, "spray", "dSpray")
      .to(toGrease)
      .hint(2, "Spray a pan")
      .lit()
      .dimsAllWhenDone()
      .awaiting(panClip, greasing, stepOn())
      .then(sprayPan(puffs, puff) >> backToHand());
  // The first spraying ends with the can back in the hand, which this step needs, as it starts
  // with the can already held. After the second pan the can goes home.
  bring(52, toGrease)
      .holding("spray", "dSpray")
      .staysInHand()
      .lit()
      .awaiting(panClip, greasing, stepOn())
      .then(sprayPan(puffs, puff) >> goHome());
  // The second greasing steps on from 52 to here. No action is asked for at 53; it only plays on
  // towards the filling at 62.
  jump(53, playOn());

  const Choice toFill = bothPans();
  // The first pour takes a 0.5 part, which leaves batter in the bowl for the second pan.
  take(62, "bowl", "dBowl")
      .to(toFill)
      .hint(3, "Pour batter into a pan")
      .lit()
      .dimsAllWhenDone()
      .awaiting(panClip, filling, stepOn())
      .then(pour({.part = 0.5F, .upTo = 0.7F, .ticks = 12, .afterwards = backToHand()}));
  bring(64, toFill)
      .holding("bowl", "dBowl")
      .staysInHand()
      .lit()
      .awaiting(panClip, filling, stepOn())
      .then(pour({.upTo = 0.7F, .ticks = 12, .afterwards = goHome()}));
  jump(65, playOn());
}

void Step3_DarkChocolateCake::bake() {
  scene(87);
  // The oven comes first, since the pan places and the panel are both made from it, and the places
  // must be there before oven.place1 and oven.place2 are paired with the pans below.
  Oven& oven = place("oven", props::oven(palette::coral), ovenSpot);
  addPanPlaces(oven, 2);
  place("ovenButton", props::panelOf(oven), panelSpot);
  keep("phit1", counter1);
  keep("phit2", counter2);

  wait(98, "oven").hint(4, "The oven is ready").counting({.period = twoSeconds, .from = 1, .to = -1});
  press(99, "oven.outLine").hint(5, "Open the oven").then(openDoor());
  const Choice inTheOven =
      pairedPlaces(*this, {{"oven.place1", "place1"}, {"oven.place2", "place2"}}, {"phit1", "phit2"});
  const Choice toBake = bothPans();
  // Pan n goes to place n: over the other place it stays in the hand.
  take(100, toBake, "dphit").to(inTheOven).staysInHandOverTargets().hint(6, "Put a pan in the oven").then(putIn());
  take(102, toBake, "dphit").to(inTheOven).staysInHandOverTargets().then(putIn());
  press(104, "oven.outLine").hint(7, "Close the oven").then(closeDoor());
  // The keys three and zero spell the 30 that the wait below counts down from. Neither press is
  // scored.
  press(115, "ovenButton.three").unscored().hint(8, "Set the time to 30").then(keyIn());
  press(116, "ovenButton.zero").unscored().then(keyIn());
  press(117, "ovenButton.onBtn").hint(9, "Switch the oven on").then(switchOn());
  // Counting from 30 to -1 is 31 steps of 220, or 6820 in all, so the display has its turn at 0 as
  // well. The motion is written kitchen::bake because a plain bake here would name this method
  // instead.
  wait(118, "oven")
      .hint(10, "Wait while the cakes bake")
      .counting({.period = 220, .from = 30, .to = -1, .shown = {.digits = 2, .onDisplay = "oven"}})
      .goesOn(stepOn())
      .then(kitchen::bake());
  press(119, "ovenButton.offBtn").hint(11, "Switch the oven off").then(switchOff());

  scene(121);
  // The pans are not kept by name: they stand in the oven and come along with it.
  keep("oven");
  // The hot pans go onto folded cloths, which the card shows as the place to put them.
  for (const auto& [mat, at] : {std::pair{"mat1", counter1}, {"mat2", counter2}}) {
    // The resting place is hung in the cloth before the cloth is moved into the scene, as the
    // local variable gives it up there.
    auto cloth = props::cloth(palette::coral);
    // mat is a plain character pointer, so the string_view makes this compare the letters and not
    // two addresses.
    cloth->hold(mat == std::string_view("mat1") ? "rest1" : "rest2", props::panPlace(panOnTheCounter / clothScale),
                Pose{0, -14});
    place(mat, std::move(cloth), Pose{at.x, at.y, clothScale});
  }
  press(130, "oven.outLine").hint(12, "Open the oven").then(openDoor());
  const Choice onTheCounter =
      pairedPlaces(*this, {{"mat1.rest1", "rest1"}, {"mat2.rest2", "rest2"}}, {"phit1", "phit2"});
  const Choice baked = bothPans();
  take(131, baked, "dphit").to(onTheCounter).staysInHandOverTargets().hint(13, "Set a cake on its place").then(putIn());
  take(133, baked, "dphit").to(onTheCounter).staysInHandOverTargets().then(putIn());
  press(135, "oven.outLine").hint(14, "Close the oven").then(closeDoor());
}

void Step3_DarkChocolateCake::turnOutAndCut() {
  scene(150);
  // Each cloth is kept with the cake pan that was set on it.
  keep("mat1");
  keep("mat2");
  place("wireRack1", props::wireRack(), {530, 420, 0.75F});
  place("wireRack2", props::wireRack(), {710, 420, 0.75F});
  const Choice onTheRacks = pairedPlaces(*this, {{"wireRack1", "rack1"}, {"wireRack2", "rack2"}}, {"phit1", "phit2"});
  const Choice cooled = bothPans();
  take(161, cooled, "dphit")
      .to(onTheRacks)
      .staysInHandOverTargets()
      .hint(15, "Turn a cake out onto its rack")
      .awaiting(rackClip, turningOut, stepOn())
      .then(turnOut());
  take(163, cooled, "dphit")
      .to(onTheRacks)
      .staysInHandOverTargets()
      .awaiting(rackClip, turningOut, stepOn())
      .then(turnOut());
  jump(165, playOn());
  const Choice racks = Choice::among({{"wireRack1", "rack1"}, {"wireRack2", "rack2"}});
  // Both presses offer the same two racks, so either pan may be lifted first. The frames are
  // neighbours because each press ends in stepOn: 167 leads to 168, and 168 to the jump at 169.
  for (const int frame : {167, 168}) {
    press(frame, racks)
        .unscored()
        .hint(16, "Lift the pans off")
        .awaiting(rackClip, liftingOff, stepOn())
        .then(liftThePan());
  }
  jump(169, playOn());
  // Four steps of 500, from 3 down to -1, make 2000. The wait is tied to the first rack, so the
  // second one's steam has to be sent there with onto.
  wait(171, "wireRack1")
      .hint(17, "Let the cakes cool")
      .counting({.period = 500, .from = 3, .to = -1})
      .goesOn(stepOn())
      .then(steam() + onto("wireRack2", steam()));

  scene(172);
  // The racks bring their cakes along, now without the pans, and move apart to make room for
  // cutting.
  keep("wireRack1", rack1Spot);
  keep("wireRack2", rack2Spot);
  place("knife", props::knife(), {400, 466});
  place("plate1", props::plate(), {96, 440, 0.7F});
  place("plate2", props::plate(), {704, 440, 0.7F});
  // The areas are Rack1 and Rack2 here, with a capital, and rack1 and rack2 in the steps before;
  // they are different strings.
  const Choice toCut = Choice::among({{"wireRack1", "Rack1"}, {"wireRack2", "Rack2"}});
  take(172, "knife", "dKnife")
      .to(toCut)
      .hint(18, "Cut each cake in two")
      .awaiting(rackClip, cutting, stepOn())
      .then(cutInTwo() >> backToHand());
  bring(174, toCut)
      .holding("knife", "dKnife")
      .staysInHand()
      .awaiting(rackClip, cutting, stepOn())
      .then(cutInTwo() >> goHome());
  jump(175, playOn());

  // The four lists are read with one index and must stay in step. The second rack is emptied
  // first, onto plate2.
  const char* racksInOrder[] = {"wireRack2.cake", "wireRack2.cake", "wireRack1.cake", "wireRack1.cake"};
  const char* platesInOrder[] = {"plate2", "plate2", "plate1", "plate1"};
  const char* copies[] = {"dCake2", "dCake22", "dCake1", "dCake11"};
  const char* hints[] = {"Put the pieces on the plate", "And the other piece", "Now this cake's pieces",
                         "And the last piece"};
  // The takes fall on 208, 210, 212 and 214. An even piece is the first on its plate and is put
  // in; an odd one is stacked on the piece already there.
  for (int piece = 0; piece < 4; ++piece) {
    take(208 + 2 * piece, racksInOrder[piece], copies[piece])
        .to(platesInOrder[piece])
        .hint(19 + piece, hints[piece])
        .then(piece % 2 == 0 ? putIn() : stack());
  }
}

}  // namespace darkchocolate
