/*
 * Scripts a level frame by frame: two bowls of cream become red and chocolate frosting, the
 * frostings go into piping bags, six cupcakes get swirls, and candy flowers top three of them. The
 * constructor runs the parts in frame order, and later parts reach things by the names under which
 * earlier ones placed them. The player picks the order of bowls, bottles and bags, so the
 * openWhile predicates read the state of the things or records such as frostingOf_, lifted_ and
 * piped_, which cues fill as the moves are played.
 */
#include "games/FlowerCupcakes/Step4_FlowerCupcakes.h"

#include "games/FlowerCupcakes/Batters.h"
#include "games/FlowerCupcakes/Candies.h"
#include "games/FlowerCupcakes/Frosted.h"
#include "games/FlowerCupcakes/Rules.h"
#include "games/FlowerCupcakes/Sounds.h"
#include "games/FlowerCupcakes/Spooning.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/PipingBag.h"

namespace flower {

using namespace kitchen;

namespace {

constexpr Food whippedCream = whipped(rgb(0xfffdf6));
// Used twice: it is what a bowl is mixed to, and what a bag's food is compared with when a
// matching cupcake is sought. Both uses need this same value, or the red bag would match the wrong
// cupcakes.
constexpr Food redFrosting = whipped(rgb(0xf65f70));
constexpr Food chocolateFrosting = whipped(rgb(0x985e38));

// The clips whose animations the level waits for, and the frames of theirs that it waits through.
constexpr const char* bowlClip = "mediumBowl";
constexpr const char* bagClip = "pastryBag";
constexpr const char* cupcakeClip = "pipedCupcake";
constexpr const char* servedCupcakeClip = "servedCupcake";
constexpr Span lifting{167, 178};
constexpr Span filling{2, 10};

std::vector<Target> mediumBowls() { return {{"phit1", "hit1"}, {"phit2", "hit2"}}; }
// The dotted paths lead to the bag held inside each glass, so they depend on the glasses being
// "phit3" and "phit4" and on the name "bag" given to hold() in fillTheBags.
std::vector<Target> bags() { return {{"phit3.bag", "hit3"}, {"phit4.bag", "hit4"}}; }

// The cast is to a reference, so a thing that is no Vessel throws std::bad_cast. The bags go
// through here too, by way of isEmptyBowl.
Vessel& asVessel(Thing& thing) { return dynamic_cast<Vessel&>(thing); }
bool isEmptyBowl(Thing& bowl) { return asVessel(bowl).empty(); }

}  // namespace

// The order matters: the bowls must be placed before fillTheBags keeps them, firstBag_ must be set
// before pipeTheFrosting dereferences it, and "sPlate" is placed by serve before its placings are
// kept.
Step4_FlowerCupcakes::Step4_FlowerCupcakes() : Level("Step4_FlowerCupcakes", levelRules(60, 31, 5)) {
  makeTheFrostings();
  fillTheBags();
  pipeTheFrosting();
  serve();
  keepPlacings("sPlate", servedCandies);
  end(151);
}

void Step4_FlowerCupcakes::makeTheFrostings() {
  scene(1);
  place("b1", props::mixingBowl(palette::lilac, whippedCream, 0.9F), {400, 440});
  place("phit1", props::smallBowl(palette::mint), {190, 440});
  place("phit2", props::smallBowl(palette::butter), {610, 440});
  place("color", props::foodColour(rgb(0xe8384f)), {746, 404});
  place("sauce", props::syrupBottle("Choc\nsyrup", liquid(rgb(0x6b3a1e)), rgb(0xc98f60)), {80, 400});
  place("blender", props::handMixer(palette::sky), HandMixer::lying(600, 318));

  // Emptiness is read from the bowl itself, so no record is needed: once cream is in "phit1", only
  // "phit2" is still open for frame 7.
  const Choice empty = Choice::among(mediumBowls()).openWhile(isEmptyBowl);
  // The first pour ends with backToHand, because the step at frame 7 goes on holding "b1" without
  // taking it again.
  take(5, "b1", "dB1")
      .to(empty)
      .lit()
      .byTaps()
      .hint(1, "Pour cream into a small bowl")
      .then(pour({.part = 0.5F, .upTo = 0.7F, .afterwards = backToHand()}))
      .awaiting(bowlClip, {2, 19}, playOn());
  bring(7, empty)
      .lit()
      .holding("b1", "dB1")
      .byTaps()
      .hint(1, "And the rest into the other")
      .then(pour({.upTo = 0.7F}))
      .awaiting(bowlClip, {20, 37}, playOn());

  const Choice closed = Choice::among({{"sauce", "sauce"}, {"color", "color"}});
  // A missing cap is not enough to tell which bottle is meant, since the first one stays uncapped
  // after use. The record in usedBottles_ rules it out when the second is poured.
  const Choice opened = Choice::among({{"sauce", "sauce"}, {"color", "color"}}).openWhile([this](Thing& bottle) {
    return !usedBottles_.contains(&bottle) && !bottle.layer("cap").visible;
  });
  const Choice plain =
      Choice::among(mediumBowls()).openWhile([this](Thing& bowl) { return !frostingOf_.contains(&bowl); });
  // The cue ties the colour to the bowl that was really chosen. If "color" is dropped on "phit2",
  // frostingOf_ holds red for "phit2", which is then no longer plain, and the syrup can only go to
  // "phit1" and make chocolate there.
  const Move pourTheLiquid = drip(5) + cue([this](const Cast& cast) {
                               usedBottles_.insert(&cast.item());
                               frostingOf_[&cast.target()] =
                                   cast.item().name == "color" ? redFrosting : chocolateFrosting;
                             });
  const auto pourIt = [&pourTheLiquid](Drop& drop, bool second) {
    // The bottle used first comes back open; the second comes back closed, as it stood.
    drop.byTaps()
        .then(second ? pourTheLiquid >> recapTheBottle() : pourTheLiquid)
        .awaiting(bowlClip, {38, 53}, playOn());
  };
  press(13, closed).hint(2, "Open the red colour or the syrup").then(uncap());
  pourIt(take(14, opened, "dBottle").to(plain).lit().hint(2, "Pour it into a bowl of cream"), false);
  press(21, closed).hint(3, "Open the other one").then(uncap());
  pourIt(take(22, opened, "dBottle").to(plain).lit().hint(3, "Pour it into the other bowl"), true);

  const Choice unmixed = Choice::among(mediumBowls()).openWhile(hasColourOnTop);
  const auto mixIt = [this](int frame) {
    press(frame, mixerOrItsBowl(mediumBowls()))
        .unlit()
        .hint(4, "Tap to whip it")
        .then(Move{40,
                   [this](Motion& motion, const Cast& cast) {
                     // The player may tap the mixer or its bowl, so the cast is rebuilt with the
                     // mixer as item and the bowl as target, whichever was pressed. The at()
                     // throws if the bowl has no entry, so the colour has to be poured, and its
                     // cue run, before any mixing.
                     motion.perform(0, 1, mixTo(frostingOf_.at(&bowlOfMixer(cast)), 0.7F),
                                    {cast.worktop, &mixerOf(cast), &bowlOfMixer(cast)});
                   }})
        .soundDuring(SOUND_MIXER)
        .awaiting(bowlClip, {71, 116}, playOn());
  };
  take(29, "blender", "dBlender").to(unmixed).lit().byTaps().hint(4, "Put the mixer in a bowl").then(dipMixer());
  mixIt(33);
  bring(34, unmixed).lit().holding("blender", "dBlender").byTaps().hint(4, "Now the other bowl").then(dipMixer());
  mixIt(37);
}

void Step4_FlowerCupcakes::fillTheBags() {
  scene(45, 12);
  keep("phit1", Pose{150, 440});
  keep("phit2", Pose{300, 440});
  // The pointers are to the bags, not to their glasses. They let pipeTheFrosting name a held bag,
  // and choose which cupcakes match, before the player has taken one.
  firstBag_ = &place("phit3", props::bagGlass(), {500, 452}).hold("bag", props::pipingBag());
  secondBag_ = &place("phit4", props::bagGlass(), {640, 452}).hold("bag", props::pipingBag());
  place("spatula", spatula(), {236, 326, 1, -6});

  const Choice flat = Choice::among(bags());
  press(52, flat).hint(5, "Open a piping bag").then(openBag());
  press(53, flat).hint(6, "Open the other bag").then(openBag());

  // A bowl is closed by liftIt once it has been scooped. If the player starts with "phit2", the
  // scoop at frame 57 can only come from "phit1", so the bags get different frostings.
  const Choice frosted =
      Choice::among(mediumBowls()).openWhile([this](Thing& bowl) { return !lifted_.contains(&bowl); });
  const Choice unfilled = Choice::among(bags()).openWhile(isEmptyBowl);
  const auto liftIt = cue([this](const Cast& cast) { lifted_.insert(&cast.target()); });
  take(54, "spatula", "dSpatula")
      .to(frosted)
      .lit()
      .byTaps()
      .hint(7, "Scoop up a frosting")
      .then(scoopOut(0.5F) + liftIt)
      .awaiting(bowlClip, lifting, playOn());
  // The return type has to be spelled out: a lambda without it would return Drop by value, and the
  // hint and the motion chained on at the calls would not reach the drop that bring() made.
  const auto withTheSpatula = [this](int frame, const Choice& targets, const char* clip, Span clipFrames) -> Drop& {
    return bring(frame, targets).lit().holding("spatula", "dSpatula").byTaps().awaiting(clip, clipFrames, playOn());
  };
  withTheSpatula(56, unfilled, bagClip, filling).hint(8, "Fill a bag with it").then(spoonInto(1, 1));
  withTheSpatula(57, frosted, bowlClip, lifting).hint(9, "Scoop up the other").then(scoopOut(0.5F) + liftIt);
  withTheSpatula(58, unfilled, bagClip, filling).hint(10, "Fill the other bag").then(spoonInto(1, 1));
  show(59, of("spatula", goHome()));

  const Choice open = Choice::among(bags());
  press(63, open).twists().hint(11, "Twist a bag shut").then(tieBag()).awaiting(bagClip, {11, 16}, playOn());
  press(64, open).twists().hint(12, "Twist the other shut").then(tieBag()).awaiting(bagClip, {11, 16}, playOn());
}

void Step4_FlowerCupcakes::pipeTheFrosting() {
  scene(70, 12);
  keep("phit3", Pose{345, 452});
  keep("phit4", Pose{465, 452});
  place("plate1", plateOfCupcakes("phit1"), {135, 440, 0.92});
  place("plate2", plateOfCupcakes("phit4"), {665, 440, 0.92});
  // Until a bag is taken, the held bag is the first.
  call(70, "heldBag", *firstBag_);

  std::vector<Target> tops;
  // The cupcakes are numbered on across both plates: index 3 gives "plate1.phit3.top" with "hit3",
  // and index 4 gives "plate2.phit4.top" with "hit4".
  for (int index = 1; index <= 6; ++index) {
    const std::string plate = index <= 3 ? "plate1" : "plate2";
    tops.push_back({plate + ".phit" + std::to_string(index) + ".top", "hit" + std::to_string(index)});
  }
  const Choice matching = Choice::among(tops).openWhile([this](Thing& top) {
    // Before a bag is taken, the card shows the bag that the player is offered first.
    const Thing* bag = hand().item() ? hand().item() : usedBag_ == firstBag_ ? secondBag_ : firstBag_;
    // A top is open when both sides agree on being red or not. With the chocolate bag the right
    // side is false, so a red top is refused and one that is not red is accepted. Tops already in
    // piped_ stay closed, which leaves three, then two, then one for each bag.
    return bag && !piped_.contains(&top) &&
           isRedCupcakeTop(top) == (dynamic_cast<const Vessel&>(*bag).food() == redFrosting);
  });
  const Move pipeASwirl =
      pipe(swirlPicture, rgb(0xfff4f6)) + cue([this](const Cast& cast) { piped_.insert(&cast.target()); });
  const Choice tied = Choice::among(bags());
  // Each round covers one bag and three cupcakes: the take at 77 pipes the first, 79 and 80 the
  // others, and 81 sends the bag home. The second round does the same at 91, 93, 94 and 95.
  for (const int frame : {77, 91}) {
    take(frame, tied, "dBag")
        .goesOn(playOn())
        .to(matching)
        .lit()
        .byTaps()
        .hint(13, frame == 77 ? "Pipe a swirl on a cupcake" : "Now the other frosting")
        .awaiting(cupcakeClip, {2, 17}, playOn())
        .then(pipeASwirl + cue([this](const Cast& cast) {
                usedBag_ = &cast.item();
                // The frames 79 and 93 are the two take frames plus 2, where the first step that
                // holds "heldBag" begins in each round. They are written out here, so they must be
                // changed along with the frames of the loop.
                worktop().call("heldBag", cast.item(), 79);
                worktop().call("heldBag", cast.item(), 93);
              }));
    // The openings below ask which bag is in the hand as soon as it is taken.
    for (const int next : {frame + 2, frame + 3}) {
      bring(next, matching)
          .lit()
          .holding("heldBag", "dBag")
          .byTaps()
          .hint(13, "Pipe the next one")
          .then(pipeASwirl)
          .awaiting(cupcakeClip, {2, 17}, playOn());
    }
    show(frame + 4, of("heldBag", goHome()));
  }
}

void Step4_FlowerCupcakes::serve() {
  scene(108, 12);
  keep("plate1", Pose{130, 440, 0.92});
  keep("plate2", Pose{670, 440, 0.92});
  place("sPlate", servingPlate(), {400, 446, 1.12});

  struct Serving {
    int frame;
    const char* cupcake;
    const char* spot;
  };
  // The count runs on through both loops: the six cupcakes use hints 14 to 19 and the three candy
  // flowers 20 to 22. A step added to the first loop shifts the numbers of the second.
  int hintNumber = 14;
  for (const auto& [frame, cupcake, spot] :
       {Serving{112, "plate1.phit1", "sPlate.s1"}, Serving{114, "plate1.phit2", "sPlate.s2"},
        Serving{116, "plate1.phit3", "sPlate.s3"}, Serving{118, "plate2.phit4", "sPlate.s4"},
        Serving{120, "plate2.phit5", "sPlate.s5"}, Serving{122, "plate2.phit6", "sPlate.s6"}}) {
    // Frames below 118 belong to the cupcakes of "plate1" and the rest to those of "plate2", so
    // the frame alone decides which drag name is used.
    take(frame, cupcake, frame < 118 ? "dChoco" : "dColor")
        .to(spot)
        .hint(hintNumber++, frame == 112 ? "Put the cupcakes on the serving plate" : "And the next cupcake")
        .then(placeTopper());
  }

  scene(126, 12);
  keep("sPlate", Pose{330, 446, 1.3});
  Thing& tray = place("plate", candyTray(), {640, 440, 0.8});
  recallPlacings(candyFlowers, [&tray](const std::vector<Placing>& placings) { setOutTheCandies(tray, placings); });
  show(127, onto("sPlate.phit1", showGuide()) + onto("sPlate.phit2", showGuide()) + onto("sPlate.phit3", showGuide()));
  const Choice frostedTops =
      Choice::among({{"sPlate.phit1", "hit1"}, {"sPlate.phit2", "hit2"}, {"sPlate.phit3", "hit3"}});
  // Only the first entry names std::tuple. The element type is deduced from it, and the braced
  // entries after it are converted to that type.
  for (const auto& [frame, candy, sentence] : {std::tuple{134, "plate.candy3", "Set a candy flower on a cupcake"},
                                               {136, "plate.candy2", "And the next flower"},
                                               {138, "plate.candy1", "And the last flower"}}) {
    take(frame, candy, "dCandy")
        .to(frostedTops)
        .lit()
        .byTaps()
        .hint(hintNumber++, sentence)
        .then(placeTopper() + nameByColour())
        .awaiting(servedCupcakeClip, {1, 9}, playOn());
  }
}

}  // namespace flower
