/*
 * Scripts the baking of two cakes, from greasing the pans to turning the cakes out. The
 * constructor runs through five scenes in frame order, and the pans, the oven and later the
 * trivets are carried from one scene into the next. Where either pan will do, two stops share one
 * Choice, so the player picks the first and the other is left for the second stop. The oven made
 * in the baking scene is passed on to the scene that sets it, which builds the control panel from
 * that same oven.
 */
#include "games/CandyCake/Step2_CandyCake.h"

#include "games/CandyCake/Rules.h"
#include "kitchen/actions/Pairing.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Greasing.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/CakePan.h"
#include "kitchen/props/ControlPanel.h"
#include "kitchen/props/Oven.h"
#include "kitchen/props/PanPlace.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Spoons.h"

namespace candy {
namespace {

using namespace kitchen;

// The first level ends its mixing with this value, so the batter here looks like the one made
// there.
constexpr Colour sprinkleBatter = rgb(0xfff4e2);
constexpr Pose ovenSpot{614, 306};
constexpr Pose panelSpot{300, 438};
/// Just above the oven.
constexpr Point countSpot{614, 150};
// Later scenes shift these poses instead of giving new ones: by -60 for the oven, where the pans
// stand at x 130 and 350, and by -40 for the racks, at 150 and 370. The tooltips there carry those
// sums as plain numbers, so they must be changed by hand.
constexpr Pose firstPan{190, 420};
constexpr Pose secondPan{410, 420};

// Makes a fresh Choice on each call. The stops of one phase share a Choice and the next phase
// calls again, so a pan that has been greased can still be picked for dusting. The second name in
// a pair is the label by which a tooltip picks its pan.
Choice pans() { return Choice::among({{"span", "hit1"}, {"bpan", "hit2"}}); }

// The clips whose animations the level waits for, and the frames of theirs that it waits through: a pan's greasing,
// dusting and filling (the first pan filled, then the second), the flour bowl's scoops, and a rack's turning out.
constexpr const char* panClip = "cakePan";
// Greasing and dusting play the same frames on both pans, as each pan runs its own clip. Filling
// has one span for the first pan filled and another for the second, whichever pans those are.
constexpr Span greasingIt{2, 43}, dustingIt{44, 66}, fillingFirst{67, 85}, fillingSecond{86, 108};
constexpr const char* flourClip = "flourBowl";
constexpr Span firstScoop{2, 7}, secondScoop{8, 13};
constexpr const char* rackClip = "wireRack";
constexpr Span turningOut{2, 17};

}  // namespace

// The cards are numbered as the recipe's pictures are: the oven's keys show 2 and its switch 1, and the cooling
// shows the bake's 15 again.
Step2_CandyCake::Step2_CandyCake() : Level("Step2_CandyCake", levelRules(90, 15, {.hidesUnderOtherLabels = true})) {
  readyThePans();
  // The argument is evaluated first, so the baking scene (from frame 40) is scripted before the
  // oven is set (from 62).
  setTheOven(bakeThePans());
  takeThemOut();
  turnThemOut();
  end(127);
}

void Step2_CandyCake::readyThePans() {
  scene(1);
  place("span", props::cakePan(), firstPan);
  place("bpan", props::cakePan(), secondPan);
  Thing& dish = place("bowl", props::butter(palette::sky), {640, 342});
  // A second piece of butter lies in the dish, since each greasing takes one: butter2 at frame 8
  // and the dish's own at 11.
  dish.hold("butter2", std::make_unique<Thing>("food/butter"), Pose{14, -6});
  place("flour", props::mixingBowl(palette::butter, powder(rgb(0xfffaee)), 0.7F), {620, 446, 0.72F});
  place("spoon", props::spoon(palette::coral), {740, 420, 1, -20});
  place("batter", props::mixingBowl(palette::coral, withPieces(batter(sprinkleBatter), rgb(0xff6fa6)), 0.72F),
        {90, 330, 0.7F});

  hintBox(7, hintBoxTicks);
  const Choice greasing = pans();
  take(8, "bowl.butter2", "dButter")
      .hint(3, "Grease a pan with butter")
      .tooltip("butter", "Butter", {640, 250})
      .to(greasing)
      .byTaps()
      .lit()
      .then(grease())
      .awaiting(panClip, greasingIt, stepOn());
  take(11, "bowl.butter", "dButter")
      .hint(4, "Now grease the other pan")
      .tooltip("butter", "Butter", {640, 250})
      .to(greasing)
      .byTaps()
      .lit()
      .then(grease())
      .awaiting(panClip, greasingIt, stepOn());
  // A press on the flour scoops it up with the spoon, which the next stop puts into the hand; nothing glows.
  press(14, "flour")
      .unlit()
      .cardPointsTo("span")
      .hint(5, "Scoop up some flour")
      .tooltip("flour", "Flour", {620, 360})
      .then(with("spoon", scoop()))
      .awaiting(flourClip, firstScoop, stepOn());
  const Choice dusting = pans();
  // The spoon stays in the hand after this dusting because the next two stops still hold it; the
  // last dusting, at 20, sends it home. Moves joined by >> run one after the other, and those
  // joined by + run together.
  bring(16, dusting)
      .holding("spoon", "dSpatula")
      .byTaps()
      .lit()
      .hint(6, "Dust a pan with flour")
      .then(dust() >> backToHand())
      .awaiting(panClip, dustingIt, stepOn());
  bring(18, "flour")
      .holding("spoon", "dSpatula")
      .hitBy(Hit::pointer)
      .hint(7, "Scoop up more flour")
      .then(scoop())
      .awaiting(flourClip, secondScoop, stepOn());
  bring(20, dusting)
      .holding("spoon", "dSpatula")
      .byTaps()
      .lit()
      .hint(8, "Dust the other pan")
      .then(dust() >> goHome())
      .awaiting(panClip, dustingIt, stepOn());
  // Where the level waited for an animation, it goes on to the next stop with the hand-back.
  for (const int waited : {10, 13, 15, 17, 19, 25}) jump(waited, stepOn());
  // Frames 21 and 27 end a phase, so the level plays on instead of stepping: from 21 to the batter
  // at 23, and from 27 towards the oven scene at 40.
  jump(21, playOn());
  jump(27, playOn());
  const Choice filling = pans();
  // Half of the batter goes into this pan, which leaves the rest for the other one. Both pours
  // fill to 0.8, so the pans end up alike. The bowl returns to the hand for the stop at 26 and
  // goes home after that.
  take(23, "batter", "dBatter")
      .hint(9, "Pour batter into a pan")
      .tooltip("cake batter", "Cake batter", {90, 250})
      .to(filling)
      .byTaps()
      .lit()
      .then(pour({.part = 0.5, .upTo = 0.8, .ticks = 12, .afterwards = backToHand()}))
      .awaiting(panClip, fillingFirst, stepOn());
  bring(26, filling)
      .holding("batter", "dBatter")
      .byTaps()
      .lit()
      .hint(9, "Now fill the other pan")
      .then(pour({.upTo = 0.8, .ticks = 12, .afterwards = goHome()}))
      .awaiting(panClip, fillingSecond, stepOn());
}

// Returns a reference to the oven that stands in the scene, not a copy, so that the panel made
// later belongs to the oven that bakes.
Oven& Step2_CandyCake::bakeThePans() {
  scene(40, 12);
  keep("span", firstPan.moved({-60, 0}));
  keep("bpan", secondPan.moved({-60, 0}));
  keep("batter", Pose{90, 330, 0.7F});
  Oven& oven = place("oven", props::oven(), ovenSpot);
  // Gives the oven the two places that the choice below names as oven.place1 and oven.place2.
  addPanPlaces(oven, 2);

  press(55, "oven.outLine").hint(12, "Open the oven").then(openDoor());
  const Choice unbaked = pans();
  const Choice places = Choice::among({{"oven.place1", "place1"}, {"oven.place2", "place2"}});
  // Both passes share the two choices made above, so the second pass has one pan and one place
  // left. The frame number serves to pick the hint.
  for (const int frame : {56, 58}) {
    take(frame, unbaked, "dCakePan")
        .goesOn(playOn())
        .scored()
        .hint(13, frame == 56 ? "Put a pan in the oven" : "Put the other pan in too")
        .tooltip("cake pan1", "Cake pan", {130, 330}, "hit1")
        .tooltip("cake pan1", "Cake pan", {350, 330}, "hit2")
        .to(places)
        .byTaps()
        .onDrawnShape();
  }
  press(61, "oven.outLine").hint(14, "Close the oven").then(closeDoor());
  return oven;
}

void Step2_CandyCake::setTheOven(Oven& oven) {
  scene(62, 10);
  keep("oven");
  place("ovenButton", props::panelOf(oven), panelSpot);
  // The keys are separate stops in a fixed order, 3, 5 and 0, so no other temperature can be
  // entered. The hint is given with the first key and the switch.
  press(66, "ovenButton.three").unscored().hint(2, "Set the oven to 350").then(keyIn());
  press(67, "ovenButton.five").unscored().then(keyIn());
  press(68, "ovenButton.zero").unscored().then(keyIn());
  press(69, "ovenButton.onBtn").unscored().hint(1, "Switch the oven on").then(switchOn());
  // The count starts at 20 and is shown above the oven while the bake motion plays.
  wait(70, "oven")
      .hint(15, "Wait while they bake")
      .counting({.period = 160, .from = 20, .showsBeforeLowering = true, .shown = {.at = countSpot}})
      .then(bake());
  press(71, "ovenButton.offBtn").unscored().hint(16, "Switch the oven off").then(switchOff());
}

void Step2_CandyCake::takeThemOut() {
  scene(74, 10);
  keep("oven");
  // The hot pans go onto cork trivets, which the card shows as the place to put them.
  for (const auto& [trivet, at] : {std::pair{"trivet1", firstPan}, {"trivet2", secondPan}}) {
    // The trivet is fully set up before it is placed, because the move leaves `mat` empty.
    auto mat = std::make_unique<Thing>("CandyCake/trivet");
    mat->liesFlat = true;
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address. The place inside gets the name that the choice of counters looks up, such as
    // trivet1.counter1.
    mat->hold(trivet == std::string_view("trivet1") ? "counter1" : "counter2", props::panPlace());
    place(trivet, std::move(mat), at);
  }
  press(78, "oven.outLine").unscored().hint(17, "Open the oven").then(openDoor());
  const Choice baked = pans();
  // Each pan goes onto its own place, the one that its carried copy covers, and steams there from the moment it is
  // set down.
  const Choice counter =
      pairedPlaces(*this, {{"trivet1.counter1", "place1"}, {"trivet2.counter2", "place2"}}, {"span", "bpan"});
  // The baked pans are offered in either order, and both passes share the choice and the paired
  // places.
  for (const int frame : {79, 82}) {
    take(frame, baked, "dCakePan")
        .onDrawnShape()
        .goesOn(playOn())
        .hint(18, frame == 79 ? "Take a pan out" : "Take the other pan out")
        .to(counter)
        .byTaps()
        .hitBy(Hit::copy)
        .then(putIn() + steam());
  }
  press(84, "oven.outLine").unscored().hint(20, "Close the oven").then(closeDoor());
  // Both trivets steam during this one wait, though the stop itself is tied to the first.
  wait(86, "trivet1.counter1")
      .hint(15, "Let them cool")
      .counting({.period = 200, .from = 10, .to = -1})
      .then(onto("trivet1.counter1", steam()) + onto("trivet2.counter2", steam()));
}

void Step2_CandyCake::turnThemOut() {
  scene(90, 10);
  // The pans were put on the places that the trivets hold, so the trivets are what is named here.
  keep("trivet1", firstPan.moved({-40, 0}));
  keep("trivet2", secondPan.moved({-40, 0}));
  place("tray1", props::wireRack(), {540, 440, 0.8F});
  place("tray2", props::wireRack(), {700, 440, 0.8F});
  // The order is fixed here, bpan first and then span, each with a rack of its own, so no Choice
  // is needed.
  take(101, "bpan", "dbpan")
      .to("tray1")
      .hint(21, "Turn a cake out onto a rack")
      .tooltip("cake pan4", "Sprinkle cake", {370, 330})
      .then(turnOut() >> liftThePan())
      .awaiting(rackClip, turningOut, stepOn());
  // After the first cake the level steps on to the stop at 104; after the second, at 106, it plays
  // on to the end at 127.
  jump(103, stepOn());
  take(104, "span", "dspan")
      .to("tray2")
      .hint(21, "Turn the other cake out")
      .tooltip("cake pan5", "Sprinkle cake", {150, 330})
      .then(turnOut() >> liftThePan())
      .awaiting(rackClip, turningOut, stepOn());
  jump(106, playOn());
}

}  // namespace candy
