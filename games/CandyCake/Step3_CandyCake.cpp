/*
 * Scripts the fondant work: four bowls are coloured, glued and kneaded, one of them gives a candy,
 * and a small muffin-cup cake is shaped and topped. The methods run in frame order, and the bowls,
 * the board and the cup pass from scene to scene. Pouring a colour only records it against the
 * bowl in colourIn_; kneading reads it back and changes the fondant, and the candy takes its
 * colour from the same record. Pieces that change shape are not transformed: the later shapes wait
 * hidden on the board, the cup and the plate, and a step hides one and shows the next.
 */
#include "games/CandyCake/Step3_CandyCake.h"

#include "games/CandyCake/Props.h"
#include "games/CandyCake/Rules.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Ingredient.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/Vessel.h"

namespace candy {
namespace {

using namespace kitchen;

constexpr Colour fondantWhite = rgb(0xfffdf6);
// Used for the green bottle as well as the muffin cake's carton, kneading and ball, so these stay
// one shade.
constexpr Colour green = rgb(0x4cb85c);
constexpr Colour chocolate = rgb(0x5b3423);

// One carton of food colour. `name` is also the stem of other names: "pColor" gives the label
// "pColorBox" and the path "pColor.bottle". `words` is the tooltip's text, and `x` is the place in
// a row whose height is bottlesY.
struct Bottle {
  const char* name = nullptr;
  const char* words = nullptr;
  Colour colour;
  float x = 0;
};
constexpr Bottle bottles[] = {{"pColor", "Pink colour", rgb(0xff7fb3), 252},
                              {"gColor", "Green colour", green, 352},
                              {"oColor", "Orange colour", rgb(0xffa23c), 452},
                              {"bColor", "Blue colour", rgb(0x5aa9f0), 552}};
// Tooltips are placed relative to these rows: a carton's at 318 - 112 = 206 and a bowl's at 450 -
// 92 = 358. The glue's tooltip has the 206 written out, so it does not follow a change here.
constexpr float bottlesY = 318;
constexpr float bowlsY = 450;
constexpr float bowlXs[] = {104, 300, 500, 696};

// The clips in a bowl whose animations the level waits for, and the frames of theirs that each takes: a colour's
// pour, the glue's, and the kneading.
constexpr const char* colourPour = "colourPour";
// This span and the glue's are used again for the muffin cake, whose bowl plays the same pours.
constexpr Span pouringTheColour{1, 15};
constexpr const char* gluePour = "gluePour";
constexpr Span pouringTheGlue{1, 16};
constexpr const char* kneading = "fondantKneading";
// The four bowls share the first span, and the muffin cake's bowl has its own, longer one.
constexpr Span kneadingABowl{1, 50}, kneadingItGreen{2, 60};
// The board's rolling of the candy's fondant into a log, and its shaping.
constexpr const char* rolling = "fondantRolling";
constexpr Span rollingTheLog{1, 35};
constexpr const char* shaping = "fondantShaping";
constexpr Span shapingTheCandy{1, 34};

// Makes a new Choice on each call, so a bowl that was picked for colour is open again for glue,
// for kneading and for the candy. The names must match those that colourTheFondant gives the
// bowls.
Choice amongBowls() {
  return Choice::among({{"phit1", "hit1"}, {"phit2", "hit2"}, {"phit3", "hit3"}, {"phit4", "hit4"}});
}

/// The cartons of food colour, or the bottles in them.
Choice amongColours(bool bottlesInside) {
  // For pColor the target is the carton "pColor" with the label "pColorBox", or the bottle
  // "pColor.bottle" with the label "pColor".
  std::vector<Target> targets;
  for (const Bottle& bottle : bottles) {
    const std::string box = bottle.name;
    targets.push_back(bottlesInside ? Target{box + ".bottle", box} : Target{box, box + "Box"});
  }
  return Choice::among(targets);
}

// The path is looked up when the move plays, not when it is built, so the thing needs to exist
// only by then. The lambda owns its copy of the string and does not depend on the caller's.
Move showing(std::string path, bool shown = true) {
  return cue([path = std::move(path), shown](const Cast& cast) { cast.worktop.thing(path).visible = shown; });
}

/// The bottle that was poured puts its cap back on once it is home.
Move capped() {
  // After a pour the target is the bowl and the item is the bottle, while the recap is to work on
  // the bottle. So it plays with a copy of the cast in which the item stands as the target, and
  // the real cast is left as it was.
  const Move recapping = recap();
  return {recapping.ticks, [recapping](Motion& motion, const Cast& cast) {
            Cast bottle = cast;
            bottle.targetOrNull = cast.itemOrNull;
            motion.perform(0, 1, recapping, bottle);
          }};
}

// Makes a piece that starts hidden and waits for a step to show it. The toppings on the plate are
// made with it too.
std::unique_ptr<Thing> fondant(std::string_view picture) {
  auto piece = std::make_unique<Thing>(picture);
  piece->visible = false;
  return piece;
}

}  // namespace

Step3_CandyCake::Step3_CandyCake()
    : Level("Step3_CandyCake", levelRules(110, 10, {.hidesOnPress = false, .hidesUnderOtherLabels = true})) {
  // Order matters: kneading looks up the colours that the first method's stops record, and the
  // candy needs them as well.
  colourTheFondant();
  addTheGlue();
  kneadTheBowls();
  makeACandy();
  makeTheMuffinCake();
  topTheMuffinCake();
  end(285);
}

// The cards are numbered as the recipe's pictures are; the muffin cake's skip 17 and 18.
void Step3_CandyCake::colourTheFondant() {
  // White bowls, so that a bowl whose fondant is still white is "a white bowl".
  constexpr Colour whiteChina = rgb(0xf4f6fb);
  scene(1);
  for (int bowl = 0; bowl < 4; ++bowl) {
    // Builds phit1 to phit4, the names that amongBowls lists.
    place("phit" + std::to_string(bowl + 1), props::smallBowl(whiteChina, whipped(fondantWhite), 0.7F),
          {bowlXs[bowl], bowlsY, 0.9F});
  }
  for (const Bottle& bottle : bottles) place(bottle.name, colourBox(bottle.colour), {bottle.x, bottlesY});
  place("glue", edibleGlue(), {664, bottlesY});

  hintBox(14, hintBoxTicks);
  const Choice closed = amongColours(false);
  // Only the bottle of the box that was opened can be taken.
  const Choice opened = amongColours(true).openWhile([this](Thing& bottle) { return opened_.contains(&bottle); });
  // One Choice serves all four passes, so a bowl that has its colour is not offered for another.
  const Choice white = amongBowls();
  // Notes the colour under the bowl's address and strikes the bottle off the opened ones, so it
  // can't be taken a second time. The fondant itself stays white until it is kneaded.
  const Move pourTheColour = drip(4) + cue([this](const Cast& cast) {
                               colourIn_[&cast.target()] = cast.item<Ingredient>().food.colour;
                               opened_.erase(&cast.item());
                             });
  const char* openHints[] = {"Open a food colour", "Open another colour", "Open another colour",
                             "Open the last colour"};
  // A pass takes 14 frames: the cartons open at 15, 29, 43 and 57, and the pours follow at 16, 30,
  // 44 and 58, which leaves 71 free for the glue.
  for (int pass = 0; pass < 4; ++pass) {
    const int frame = 15 + pass * 14;
    // Opening records the bottle inside the carton, not the carton, because the check on `opened`
    // is made with the bottle.
    Press& open = press(frame, closed).hint(1, openHints[pass]).then(openTheBox() + cue([this](const Cast& cast) {
                                                                       opened_.insert(&bottleIn(cast.target()));
                                                                     }));
    // Any carton still closed may be pressed, so the stop carries a tooltip for all four, told
    // apart by label.
    for (const Bottle& bottle : bottles) {
      open.tooltip("foodcolor", bottle.words, {bottle.x, bottlesY - 112}, bottle.name + std::string("Box"));
    }
    // A plain take: the toggle answers while the bottle is carried.
    take(frame + 1, opened, "dColor")
        .leavesToggleFree()
        .hint(2, pass == 0 ? "Pour it into a bowl of fondant" : "Pour it into a white bowl")
        .to(white)
        .byTaps()
        .lit()
        .then(pourTheColour >> goHome() >> capped())
        .awaiting(colourPour, pouringTheColour, playOn());
  }
}

void Step3_CandyCake::addTheGlue() {
  press(71, "glue").hint(3, "Open the edible glue").tooltip("Edible glue", "Edible glue", {664, 206}).then(uncap());
  const Choice noGlue = amongBowls();
  // The glue is taken up once and stays in the hand for four bowls, at frames 72, 74, 76 and 78.
  // These stops share one Choice, so a bowl gets its glue once.
  take(72, "glue", "dglue")
      .hint(4, "Add glue to each bowl")
      .to(noGlue)
      .byTaps()
      .lit()
      .then(drip(2) >> backToHand())
      .awaiting(gluePour, pouringTheGlue, stepOn())
      .dimsAllWhenDone();
  for (const int frame : {74, 76}) {
    bring(frame, noGlue)
        .holding("glue", "dglue")
        .byTaps()
        .lit()
        .then(drip(2) >> backToHand())
        .awaiting(gluePour, pouringTheGlue, stepOn())
        .dimsAllWhenDone();
  }
  // The glue is handed back as soon as it has been poured.
  for (const int waited : {75, 77}) jump(waited, stepOn());
  // The last bowl: the bottle is put back where it first stood and capped there, and the level
  // plays on to the kneading.
  bring(78, noGlue)
      .holding("glue", "dglue")
      .byTaps()
      .lit()
      .then(drip(2) >> setDownAt({664, bottlesY}) >> capped())
      .awaiting(gluePour, pouringTheGlue, playOn())
      .dimsAllWhenDone();
}

// Blends the target bowl's fondant from what it holds to its recorded colour over 24 ticks. The
// colour is looked up when the move plays, so an entry for the bowl must be in colourIn_ by then.
Move Step3_CandyCake::kneadIn() {
  return {24, [this](Motion& motion, const Cast& cast) {
            auto& bowl = cast.target<Vessel>();
            const Food from = bowl.food();
            const Food to = whipped(colourIn_.at(&bowl));
            // `from` and `to` are copied because the bowl's food changes while this runs. At t =
            // 0.5 the mix is halfway between the two, and it must still be reckoned from the first
            // colour.
            motion.during(0, 1, [&bowl, from, to](float t) {
              bowl.blendFood(from, to, t);
              bowl.mixIn(t);
            });
            // Two nudges, one in each half, so 12 ticks apiece.
            motion.perform(0, 0.5, nudge(), cast);
            motion.perform(0.5, 1, nudge(), cast);
          }};
}

void Step3_CandyCake::kneadTheBowls() {
  const Choice unkneaded = amongBowls();
  const char* hints[] = {"Tap a bowl to knead it", "Knead the next bowl", "And the next", "Knead the last bowl"};
  for (int bowl = 0; bowl < 4; ++bowl) {
    // The stops are 84 to 87. The hint goes by how many bowls are done, not by which bowl is
    // pressed, and the last one plays on to the next scene instead of stepping.
    press(84 + bowl, unkneaded)
        .hint(5, hints[bowl])
        .tooltip("fondant", "Fondant", {bowlXs[0], bowlsY - 92}, "hit1")
        .tooltip("fondant", "Fondant", {bowlXs[1], bowlsY - 92}, "hit2")
        .tooltip("fondant", "Fondant", {bowlXs[2], bowlsY - 92}, "hit3")
        .tooltip("fondant", "Fondant", {bowlXs[3], bowlsY - 92}, "hit4")
        .unscored()
        .onDrawnShape()
        .then(kneadIn())
        .awaiting(kneading, kneadingABowl, bowl < 3 ? stepOn() : playOn())
        .dimsAllWhenDone();
  }
}

void Step3_CandyCake::makeACandy() {
  scene(110, 12);
  for (int bowl = 0; bowl < 4; ++bowl) {
    // The bowls move up into a closer row, 92 apart: x is 120, 212, 304 and 396.
    keep("phit" + std::to_string(bowl + 1), Pose{120 + static_cast<float>(bowl) * 92, 318, 0.72F});
  }
  Thing& pad = place("pad", std::make_unique<Thing>("CandyCake/board"), {330, 446});
  // All the shapes are put on the board at the start and stay hidden until their step. The flat
  // piece is not needed for the candy; it waits for the muffin cake, which keeps this board.
  pad.hold("ball", fondant("CandyCake/fondantBall"));
  pad.hold("log", fondant("CandyCake/fondantLog"));
  pad.hold("candy", fondant("CandyCake/fondantCandy"));
  pad.hold("fondant", fondant("CandyCake/fondantFlat"));
  place("plate", props::plate(), {640, 436, 0.72F});

  // Runs when the chosen bowl reaches the board. It tints the ball, the log and the candy in one
  // go, so the later steps need only swap which is visible, then shows the ball and empties the
  // bowl.
  const auto lay = [this](const Cast& cast) {
    candyColour_ = colourIn_.at(&cast.item());
    for (const char* piece : {"pad.ball", "pad.log", "pad.candy"})
      cast.worktop.thing(piece).colour("fondant", candyColour_);
    cast.worktop.thing("pad.ball").visible = true;
    auto& bowl = cast.item<Vessel>();
    // Filling to level 0 with the bowl's own food empties it without changing what it is said to
    // hold.
    bowl.fill(bowl.food(), 0);
  };
  take(116, amongBowls(), "dRoll")
      .onDrawnShape()
      .hint(6, "Choose a colour for the candy")
      .to("pad")
      .byTaps()
      .then(cue(lay) >> goHome());
  // The ball gives way to the log at once, while the board is nudged; the next stop swaps the log
  // for the candy in the same way.
  press(120, "pad")
      .hint(7, "Roll it into a log")
      .tooltip("rolling", "Fondant", {326, 398})
      .then(nudge() + showing("pad.ball", false) + showing("pad.log"))
      .awaiting(rolling, rollingTheLog, stepOn());
  press(121, "pad.log")
      .hint(8, "Shape the candy")
      .tooltip("candyshape", "Fondant log", {326, 398})
      .then(nudge() + showing("pad.log", false) + showing("pad.candy"))
      .awaiting(shaping, shapingTheCandy, stepOn());
  take(122, "pad.candy", "gRoll").hint(9, "Put the candy on the plate").to("plate").byTaps();
  wait(124, "plate").hint(9, "Let it set").counting({.period = 200, .from = 4, .to = -1});
  // The bowls that were not chosen are put away empty.
  show(125, cue([](const Cast& cast) {
         // The chosen bowl is among these too; it is at level 0 already, so emptying it again
         // makes no difference.
         for (const char* name : {"phit1", "phit2", "phit3", "phit4"}) {
           auto& bowl = cast.worktop.thing<Vessel>(name);
           bowl.fill(bowl.food(), 0);
         }
       }));
}

void Step3_CandyCake::makeTheMuffinCake() {
  scene(150, 12);
  keep("pad", Pose{400, 446});
  place("color", colourBox(green), {560, 318});
  place("glue2", edibleGlue(), {650, 318});
  place("bowl", props::smallBowl(palette::mint, whipped(fondantWhite), 0.7F), {150, 446});
  place("rollingPin", std::make_unique<Thing>("CandyCake/rollingPin"), {210, 330});
  // The cup holds both later states of the fondant, laid in and pressed, and both are hidden for
  // now.
  Thing& cup = place("cup", std::make_unique<Thing>("CandyCake/muffinCup"), {664, 446});
  cup.hold("fondant", fondant("CandyCake/fondantFlat"));
  cup.hold("cake", fondant("CandyCake/pressedCake"));
  place("stamp", std::make_unique<Thing>("CandyCake/presser"), {380, 330});

  press(156, "color")
      .hint(10, "Open the green colour")
      .tooltip("gColor", "Green colour", {560, 206})
      .then(openTheBox());
  take(157, "color.bottle", "dgColor")
      .to("bowl")
      .hint(11, "Colour the fondant green")
      .then(drip(4) >> goHome())
      .awaiting(colourPour, pouringTheColour, playOn());
  press(167, "glue2").hint(12, "Open the edible glue").tooltip("Edible glue2", "Edible glue", {650, 206}).then(uncap());
  take(168, "glue2", "dglue")
      .to("bowl")
      .hint(13, "Add a little glue")
      .then(drip(2) >> goHome())
      .awaiting(gluePour, pouringTheGlue, playOn());
  // No colour was recorded when this bowl's was poured, so it is set here. It has to come before
  // the kneading, joined by >>, because kneadIn reads the entry as soon as it starts.
  press(178, "bowl")
      .hint(14, "Tap to knead it green")
      .tooltip("gcolorfondant", "Fondant", {150, 354})
      .then(cue([this](const Cast& cast) { colourIn_[&cast.target()] = green; }) >> kneadIn())
      .awaiting(kneading, kneadingItGreen, playOn());
  take(190, "bowl", "dRoll")
      .to("pad")
      .hint(15, "Put it on the board")
      .then(cue([](const Cast& cast) {
              auto& bowl = cast.item<Vessel>();
              bowl.fill(bowl.food(), 0);
              // The ball still has the candy's colour from the scene before, so it is tinted green
              // before it is shown again.
              cast.worktop.thing("pad.ball").colour("fondant", green).visible = true;
            }) >>
            goHome());
  // The swap comes 6 ticks in, while the rolling pin is still moving, so the ball seems to flatten
  // under it. The presser at 222 does the same with the cup's fondant.
  take(200, "rollingPin", "drollingPin")
      .to("pad")
      .hint(16, "Roll it out flat")
      .tooltip("rollingPin", "Rolling pin", {210, 300})
      .then(((nudge() >> nudge()) + (pause(6) >> (showing("pad.ball", false) + showing("pad.fondant")))) >> goHome());
  // The flat piece that was carried is hidden, and its twin in the cup takes its place.
  take(212, "pad.fondant", "flat")
      .to("cup")
      .hint(19, "Lay it on the muffin cup")
      .tooltip("tshape", "Flat fondant", {400, 380})
      .then(cue([](const Cast& cast) { cast.item().visible = false; }) + showing("cup.fondant"));
  take(222, "stamp", "dstamp")
      .to("cup")
      .hint(20, "Press it with the presser")
      .tooltip("Triangle Muffin CupP", "Muffin cup presser", {380, 226})
      .then((nudge() + (pause(6) >> (showing("cup.fondant", false) + showing("cup.cake")))) >> goHome());
}

void Step3_CandyCake::topTheMuffinCake() {
  scene(234, 12);
  keep("cup", Pose{140, 446});
  Thing& plate = place("plate2", props::plate(), {420, 440, 0.8F});
  // The little cake and what goes on it stand larger on the plate than in the cup, so that each can be told.
  constexpr float onThePlate = 1.6F;
  // The spot on which all the pieces of the cake are stacked, in the plate's own terms.
  const Pose onPlate = plate.seatFor(plate);
  // `above` is a height at the cake's own size and is scaled up with the pieces: the ball's 30
  // becomes 48. It is subtracted because y grows downwards.
  const auto stack = [&plate, onPlate](const char* name, std::string_view picture, float above) {
    plate.hold(name, fondant(picture), Pose{onPlate.x, onPlate.y - above * onThePlate, onThePlate});
  };
  // The pieces are listed in the order in which the steps below show them, and all start hidden.
  stack("cake", "CandyCake/pressedCake", 0);
  stack("ball", "CandyCake/chocolateBall", 30);
  stack("syrup", "CandyCake/syrupDrizzle", 36);
  stack("crush", "CandyCake/crushTopping", 8);
  stack("frost", "CandyCake/frostingSwirl", 54);
  stack("berry", "props/strawberry", 64);
  place("ballBowl", props::smallBowl(palette::sky), {270, 330, 0.8F})
      .hold("ball", std::make_unique<Thing>("CandyCake/chocolateBall"));
  place("sauce", chocolateSyrup(), {560, 318});
  place("crush", props::smallBowl(palette::coral, bits(chocolate), 0.7F), {670, 446, 0.8F});
  auto bag = props::pipingBag();
  // The bag is filled, opened and tied before it is handed to the glass, since `bag` is empty
  // after the move.
  bag->fill(whipped(fondantWhite), 0.9F);
  bag->setOpened(1);
  bag->setTied(1);
  // The bag is held by the glass, but this gives it a name of its own, so frame 272 can take it as
  // bag1 without a path through the glass.
  call(234, "bag1", place("glass", props::bagGlass(), {680, 330, 0.8F}).hold("bag1", std::move(bag)));
  place("bowl1", props::smallBowl(palette::butter), {140, 330, 0.8F})
      .hold("itms", std::make_unique<Thing>("props/strawberry"));

  // The cake is not moved across: the cup's is hidden as the plate's is shown, and the empty cup
  // goes home. The chocolate ball and the strawberry are swapped in the same way.
  take(240, "cup", "dCup")
      .to("plate2")
      .hint(21, "Set the little cake on the plate")
      .tooltip("Triangle Muffin Cup", "Fondant cake", {140, 370})
      .then((showing("cup.cake", false) + showing("plate2.cake")) >> goHome());
  take(250, "ballBowl", "dBall")
      .to("plate2")
      .hint(22, "Add a chocolate ball")
      .tooltip("ball", "Chocolate ball", {270, 280})
      .then((showing("ballBowl.ball", false) + showing("plate2.ball")) >> goHome());
  press(258, "sauce")
      .hint(23, "Open the chocolate syrup")
      .tooltip("chocolate syrup", "Chocolate syrup", {560, 206})
      .then(uncap());
  // Syrup, crush and frosting only show their piece on the plate; what they came from keeps its
  // look and goes home.
  take(259, "sauce", "dSauce").to("plate2").hint(24, "Pour on the syrup").then(showing("plate2.syrup") >> goHome());
  take(266, "crush", "dCrush")
      .to("plate2")
      .hint(25, "Scatter the chocolate crush")
      .tooltip("crush", "Chocolate crush", {670, 370})
      .then(showing("plate2.crush") >> goHome());
  take(272, "bag1", "dBag")
      .to("plate2")
      .hint(26, "Pipe on white frosting")
      .tooltip("whitefrost", "White frosting", {680, 210})
      .then(showing("plate2.frost") >> goHome());
  take(278, "bowl1", "s")
      .to("plate2")
      .hint(27, "Top it with a strawberry")
      .tooltip("strawberry", "Strawberry", {140, 280})
      .then((showing("bowl1.itms", false) + showing("plate2.berry")) >> goHome());
}

}  // namespace candy
