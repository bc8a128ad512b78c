/*
 * Scripts the third level as it is constructed: a mould greased, batter coloured, flowers filled,
 * baked and stood on sticks. The player may pick bowls and cavities in any order, so choices are
 * tested during play against `greased_`, `mixed_` and `scoopedOut_`, which the moves fill as they
 * run. A bowl's colour follows from the last digit of its name, and `onTheSpatula_` carries it
 * from the scoop to the cavity. The scene methods have to keep their order, as later ones keep the
 * mould, bowls and spatula that earlier ones placed.
 */
#include "games/FlowerCupcakes/Step3_FlowerCupcakes.h"

#include "games/FlowerCupcakes/Batters.h"
#include "games/FlowerCupcakes/Candies.h"
#include "games/FlowerCupcakes/Moulding.h"
#include "games/FlowerCupcakes/Ovens.h"
#include "games/FlowerCupcakes/Rules.h"
#include "games/FlowerCupcakes/Sounds.h"
#include "games/FlowerCupcakes/Spooning.h"
#include "kitchen/motions/Appliances.h"
#include "kitchen/motions/Baking.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Vessel.h"

namespace flower {

using namespace kitchen;

namespace {

// In the order of the bowls: `phit1` is pink, `phit2` yellow and `phit3` violet. colourTheBatter
// places the bowls with the same colours in them, so the two have to change together.
constexpr std::array<const char*, 3> bowlColours{pinkCandy, yellowCandy, violetCandy};

std::vector<Target> cavities() { return {{"plate.phit1", "hit1"}, {"plate.phit2", "hit2"}, {"plate.phit3", "hit3"}}; }
std::vector<Target> colourBowls() { return {{"phit1", "hit1"}, {"phit2", "hit2"}, {"phit3", "hit3"}}; }

// The last digit less '1' is the index, so `phit2` gives 1, yellow. A name that ends in anything
// but 1, 2 or 3 makes `at` throw.
std::string colourOfBowl(const Thing& bowl) { return bowlColours.at(static_cast<size_t>(bowl.name.back() - '1')); }

bool isFull(Thing& vessel) { return !hasRoomForASpoonful(vessel); }

/// The food colour that the batter now covers lies on it until it is mixed in.
Move colourOnTop() {
  return cue([](const Cast& cast) {
    auto& bowl = cast.target<Vessel>();
    // This runs after each scoop, and a second scoop finds the colour already there; without the
    // test it would be laid on twice.
    if (!bowl.hasToppings()) bowl.addTopping(liquid(candyColour(colourOfBowl(bowl))));
  });
}

}  // namespace

Step3_FlowerCupcakes::Step3_FlowerCupcakes() : Level("Step3_FlowerCupcakes", levelRules(100, 31, 10, 10)) {
  greaseTheMould();
  colourTheBatter();
  fillTheMould();
  bakeThem();
  standThemOnSticks();
  // standThemOnSticks places `plate2`, so this has to come after it.
  keepPlacings("plate2", candyFlowers);
  end(177);
}

void Step3_FlowerCupcakes::greaseTheMould() {
  scene(1);
  place("plate", daisyMould(), {400, 446, 1.05});
  place("spray", sprayCan(), {130, 420});
  place("gBowl", props::smallBowl(palette::butter, liquid(greenColour), 0.5F), {668, 440});
  place("brush", pastryBrush(), {640, 352, 1, -70});

  press(5, "spray").hint(1, "Open the baking spray").then(uncap());
  // The level stands while the mould is sprayed, and the spray is heard meanwhile.
  take(6, "spray", "dSpray")
      .to("plate")
      .hint(2, "Spray the mould")
      .then(mistOver())
      .soundDuring(SOUND_SPRAY)
      .awaiting("sprayAnimation", {2, 30}, playOn());
  // loadSpoon, unlike scoopOut, has no step that lowers the bowl, so the colour doesn't go down
  // with each of the three dips.
  take(14, "brush", "dBrush").to("gBowl").hint(3, "Dip the brush in the green colour").then(loadSpoon());
  // The test runs during play and sees the set as it then stands, so a painted cavity can't be
  // picked again.
  const Choice bare =
      Choice::among(cavities()).openWhile([this](Thing& cavity) { return !greased_.contains(&cavity); });
  int hintNumber = 4;
  // The cavities are painted at 17, 20 and 23, with a fresh dip one frame after the first two. The
  // hints come out as 4 to 8, so the wait below takes 9.
  for (const int frame : {17, 20, 23}) {
    bring(frame, bare)
        .lit()
        .holding("brush", "dBrush")
        .byTaps()
        .hint(hintNumber++, frame == 17 ? "Paint the petals of a flower" : "Paint another flower")
        .then(paintCavity() + cue([this](const Cast& cast) { greased_.insert(&cast.target()); }))
        .awaiting("brushedCavity", {2, 10}, playOn());
    if (frame == 23) break;
    press(frame + 1, "gBowl")
        .holding("brush", "dBrush")
        .unlit()
        .hint(hintNumber++, "Dip the brush again")
        .then(loadSpoon());
  }
  show(24, of("brush", goHome()));
  wait(29, "plate").hint(9, "Let the colour set").counting({.period = 100, .from = 15, .to = -1});
}

void Step3_FlowerCupcakes::colourTheBatter() {
  scene(35, 12);
  keep("plate", Pose{686, 446, 0.6});
  place("bowl", props::mixingBowl(palette::sky, plainBatter, 0.8F), {130, 440, 0.9});
  place("phit1", props::smallBowl(palette::white, liquid(candyColour(pinkCandy)), 0.12F), {295, 440, 0.82});
  place("phit2", props::smallBowl(palette::white, liquid(candyColour(yellowCandy)), 0.12F), {408, 440, 0.82});
  place("phit3", props::smallBowl(palette::white, liquid(candyColour(violetCandy)), 0.12F), {521, 440, 0.82});
  // At the right, clear of the bowls that the mixer dips into.
  place("spatula", spatula(), {706, 352, 1, -6});
  place("blender", props::handMixer(palette::mint), HandMixer::lying(520, 318));

  // This scoop and the five in the loop take 0.1 each, which brings the bowl from 0.8 to 0.2.
  take(39, "spatula", "dSpatula").to("bowl").hint(10, "Dip the spatula in the batter").then(scoopOut(0.1F));
  const Choice roomy = Choice::among(colourBowls()).openWhile(hasRoomForASpoonful);
  int hintNumber = 11;
  // Frames 42 to 57 give six fills with five scoops between them. They use up hints 11 to 21, and
  // all of the mixing then shares 22.
  for (int frame = 42; frame <= 57; frame += 3) {
    bring(frame, roomy)
        .lit()
        .holding("spatula", "dSpatula")
        .byTaps()
        .hint(hintNumber++, frame == 42 ? "Two scoops into each colour" : "Another scoop")
        .then(spoonInto(halfABowl) >> colourOnTop())
        .awaiting("colourBowl", {1, 10}, playOn());
    if (frame == 57) break;
    press(frame + 1, "bowl")
        .holding("spatula", "dSpatula")
        .unlit()
        .hint(hintNumber++, "Scoop up more batter")
        .then(scoopOut(0.1F));
  }
  show(58, of("spatula", goHome()));

  // A bowl has to be full before the mixer may go in, and it drops out once it is in `mixed_`, so
  // the three turns reach three different bowls.
  const Choice unmixed =
      Choice::among(colourBowls()).openWhile([this](Thing& bowl) { return isFull(bowl) && !mixed_.contains(&bowl); });
  // The same press serves all three turns, because it finds the bowl from the mixer and not from
  // the turn. The bowl's own animation is used in stretches that don't meet: 1 to 10 for a scoop
  // going in, 21 to 66 for the mixing and 67 to 78 for a scoop coming out.
  const auto mixIt = [this](int frame) {
    press(frame, mixerOrItsBowl(colourBowls()))
        .unlit()
        .hint(22, "Tap to mix the colour in")
        .then(Move{40,
                   [this](Motion& motion, const Cast& cast) {
                     Thing& bowl = bowlOfMixer(cast);
                     // Marked as the mixing starts, and by the bowl that the mixer stands in: the
                     // press may have landed on the mixer, so `cast.target()` would not do.
                     mixed_.insert(&bowl);
                     motion.perform(0, 1, mixTo(batter(candyColour(colourOfBowl(bowl))), 0.8F),
                                    {cast.worktop, &mixerOf(cast), &bowl});
                   }})
        .soundDuring(SOUND_MIXER)
        // The level stands while the bowl mixes, as the bowl's own animation runs.
        .awaiting("colourBowl", {21, 66}, playOn());
  };
  // Only a release with the mixer clear of every bowl puts it back; later ones keep it in the hand.
  take(64, "blender", "dBlender")
      .to(unmixed)
      .lit()
      .staysInHandOver({"hit1", "hit2", "hit3"})
      .hint(22, "Put the mixer in a bowl")
      .then(dipMixer());
  mixIt(68);
  // The mixer is still in the hand after the first bowl, so this is a bring with `holding` and not
  // another take.
  bring(69, unmixed).lit().holding("blender", "dBlender").hint(22, "Now another bowl").then(dipMixer());
  mixIt(72);
  bring(73, unmixed).lit().holding("blender", "dBlender").hint(22, "And the last bowl").then(dipMixer());
  mixIt(76);
}

void Step3_FlowerCupcakes::fillTheMould() {
  scene(90, 12);
  keep("phit1", Pose{130, 440, 0.9});
  keep("phit2", Pose{250, 440, 0.9});
  keep("phit3", Pose{370, 440, 0.9});
  keep("plate", Pose{600, 446, 1});
  keep("spatula", Pose{400, 318, 1, -8});

  // Each bowl gives a single scoop, so the three flowers get three different colours.
  const Choice full =
      Choice::among(colourBowls()).openWhile([this](Thing& bowl) { return !scoopedOut_.contains(&bowl); });
  const Choice unfilled = Choice::among(cavities()).openWhile(isUnfilled);
  // Runs with the scoop: it closes the bowl to the later turns and remembers its colour for the
  // fill that follows.
  const auto scoopUp = [this](const Cast& cast) {
    scoopedOut_.insert(&cast.target());
    onTheSpatula_ = colourOfBowl(cast.target());
  };
  // Adds what the three fills have in common to a drop that the caller has begun. The colour is
  // read through a function when the cavity is filled; a plain string would be fixed while the
  // level is being built, before any scoop.
  const auto fill = [this](Drop& drop) {
    drop.holding("spatula", "dSpatula")
        .byTaps()
        .then(fillCavity([this] { return onTheSpatula_; }))
        .awaiting("filledCavity", {1, 11}, playOn());
  };
  // Put back only when released away from every bowl.
  take(96, "spatula", "dSpatula")
      .to(full)
      .lit()
      .staysInHandOverTargets()
      .hint(23, "Scoop up a colour")
      .then(scoopOut(0.4F) + cue(scoopUp))
      .awaiting("colourBowl", {67, 78}, playOn());
  fill(bring(98, unfilled).lit().hint(24, "Fill a flower with it"));
  bring(99, full)
      .lit()
      .holding("spatula", "dSpatula")
      .hint(25, "Scoop up another colour")
      .then(scoopOut(0.4F) + cue(scoopUp))
      .awaiting("colourBowl", {67, 78}, playOn());
  fill(bring(100, unfilled).lit().hint(26, "Fill another flower"));
  bring(101, full)
      .lit()
      .holding("spatula", "dSpatula")
      .hint(27, "Scoop up the last colour")
      .then(scoopOut(0.4F) + cue(scoopUp))
      .awaiting("colourBowl", {67, 78}, playOn());
  fill(bring(102, unfilled).lit().hint(28, "Fill the last flower"));
  show(103, of("spatula", goHome()));
}

void Step3_FlowerCupcakes::bakeThem() {
  scene(110, 12);
  // The mould waits on the rack where it will cool, clear of the oven's panel.
  keep("plate", Pose{118, 452, 0.66});
  placeTheOven(*this);
  // It lies flat, beneath what waits on it.
  place("board", props::wireRack(), {122, 446, 0.85}).liesFlat = true;

  // The keys one and two spell the figure 12. The hints run from 29 to 40, so the sticks go on at
  // 41, and the cooling at 150 comes just before the next scene's 151.
  bakeInTheOven(*this, {.from = 116,
                        .setting = 127,
                        .reopening = 138,
                        .cooling = 150,
                        .firstHint = 29,
                        .tray = "plate",
                        .trayWords = "mould",
                        .setDownOn = "board",
                        .keys = {"one", "two"},
                        .figures = "12",
                        .count = {.period = 150, .from = 12, .to = -1, .shown = {.at = countSpot}},
                        .baking = bake() + bakeTheFlowers()});
}

void Step3_FlowerCupcakes::standThemOnSticks() {
  scene(151, 12);
  keep("plate", Pose{190, 446, 1});
  place("plate1", stickCup(), {430, 440});
  place("plate2", displayPlate(), {640, 430, 1.1});

  std::vector<Target> baked;
  for (int index = 1; index <= 3; ++index) {
    // The path goes through the mould and the cavity to the flower held there, as in
    // `plate.phit1.flower`.
    baked.push_back({"plate.phit" + std::to_string(index) + ".flower", "hit" + std::to_string(index)});
  }
  const Choice inTheMould = Choice::among(baked);
  struct Turn {
    int frame;
    int hintNumber;
    const char* spot;
  };
  // Each turn takes three hints and starts five frames after the one before. In the first, the
  // stick rises at 151, a flower goes onto it at 152 and is taken to its place at 154.
  for (const auto& [frame, hintNumber, spot] :
       {Turn{151, 41, "plate2.pipe1"}, Turn{156, 44, "plate2.pipe2"}, Turn{161, 47, "plate2.pipe3"}}) {
    press(frame, "plate1").hint(hintNumber, "Take a lollipop stick").then(raiseAStick());
    take(frame + 1, inTheMould, "dFlower")
        .goesOn(playOn())
        .to("plate1")
        .hitBy(Hit::pointer)
        .hint(hintNumber + 1, "Push a flower onto the stick")
        .then(pushOntoTheStick())
        .awaiting("stickInsert", {1, 6}, playOn());
    // Once pushed on, the flower is a part of the cup, so it is picked up as `plate1.flower`. The
    // player chose its colour, so the number of the place doesn't tell which it is, and the naming
    // goes along with the placing.
    take(frame + 3, "plate1.flower", "dFlower2")
        .to(spot)
        .hitBy(Hit::pointer)
        .hint(hintNumber + 2, "Stand it on the plate")
        .then(placeTopper() + nameByColour());
    // The place is shown from the stop that needs it, so `pipe2` appears at 159.
    showFrom(frame + 3, spot);
  }
}

}  // namespace flower
