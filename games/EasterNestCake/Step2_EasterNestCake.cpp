/*
 * Describes the second level: white frosting is beaten, then shared out, coloured and bagged in
 * three phases of two colours each, and at the end the six bags stand in a row. The phases run the
 * same code and differ only in the numbers and colours passed in. Because a child may choose
 * either bowl, bottle or bag first, the steps name no fixed one. They offer a choice, and sets of
 * what has been coloured, stirred, dipped, opened and tied decide which things are still open. The
 * moves fill those sets as they play, and the conditions read them later.
 */
#include "games/EasterNestCake/Step2_EasterNestCake.h"

#include "games/EasterNestCake/Rules.h"
#include "games/EasterNestCake/Sounds.h"
#include "kitchen/motions/Adding.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Mixing.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Pouring.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/HandMixer.h"
#include "kitchen/props/Pantry.h"
#include "kitchen/props/PipingBag.h"
#include "kitchen/props/Spoons.h"

namespace easter {
namespace {

using namespace kitchen;

// The white of the beaten frosting, and also the colour used where only the length of a stir
// matters.
constexpr Colour frostingWhite = rgb(0xfffaf0);
/// Low enough that the filled bags waiting at the back stand clear above its rim.
constexpr Pose bigBowlSpot{150, 448, 0.8F};
constexpr Pose spoonSpot{286, 444};
constexpr Pose firstBowlSpot{396, 440};
constexpr Pose secondBowlSpot{516, 440};
// The tooltips over the two bottles take their x from here, so they move along with them.
constexpr std::array<Pose, 2> bottleSpots{Pose{420, 338}, Pose{494, 338}};
constexpr std::array<Pose, 2> glassSpots{Pose{640, 452}, Pose{736, 452}};
/// Where the filled bags of the earlier phases wait.
constexpr std::array<Pose, 4> waitingSpots{Pose{44, 338, 0.62F}, Pose{96, 338, 0.62F}, Pose{148, 338, 0.62F},
                                           Pose{200, 338, 0.62F}};

// Every phase uses these same two names for its own bags, while the glasses that hold them are
// numbered on from 1 to 6.
const std::array<std::string, 2> bagNames{"bag1", "bag11"};

// Works only for things that really are vessels; for others the cast throws `std::bad_cast`.
Vessel& vessel(Thing& thing) { return dynamic_cast<Vessel&>(thing); }

/// The frosting level's own glow, on everything but the empty bowls that wait for a spoonful.
constexpr stage::Glow frostingGlow{glowYellow, 9, 10, 3};

/// The frames over which an animation plays while the level stands, at least the whole of `move`: the next stop is
/// armed only once it is over.
Span handBack(Span frames, const Move& move) {
  // The later end wins. For frames 2 to 17, a move of 10 ticks leaves the span as it is, since 2 +
  // 10 = 12, while a move of 20 ticks stretches it to 22.
  return {frames.first, std::max(frames.last, frames.first + move.ticks)};
}

/// The frosting in the big bowl rests between its scoops, the k-th of which (from 0) plays these of its frames.
Span scoopFrames(int scoop) { return {2 + 16 * scoop, 17 + 16 * scoop}; }

}  // namespace

// The calls follow the frame numbers, and each phase keeps what earlier ones placed: the bowl from
// the beating, the spoon from the first phase and the filled glasses. The order can't be changed
// without breaking those names.
Step2_EasterNestCake::Step2_EasterNestCake()
    : Level("Step2_EasterNestCake",
            levelRules(100, 15, {60, 50, 40, 30}, frostingGlow, true, {.hidesUnderOtherLabels = true})) {
  beatTheFrosting();
  // A phase is given by its first frame, the frames of its stops, its two bottles, their colours,
  // its first hint and its number from 0. The stops are read by position, so one added or left out
  // would shift every step after it. A phase uses sixteen hints, which is why the three start at
  // 9, 25 and 41.
  colourPhase({150,
               {188, 189, 190, 191, 192, 193, 194, 200, 201, 202, 203, 209, 210,
                211, 212, 218, 219, 220, 221, 227, 228, 229, 230, 231, 237, 238},
               {"RedColor", "OrangeColor"},
               {rgb(0xf2506a), rgb(0xff9a3c)},
               9,
               0});
  colourPhase({246,
               {276, 277, 278, 279, 280, 281, 282, 288, 289, 290, 291, 297, 298,
                299, 300, 307, 308, 309, 310, 316, 317, 318, 319, 320, 327, 328},
               {"YellowColor", "GreenColor"},
               {rgb(0xffd23c), rgb(0x5cc46a)},
               25,
               1});
  colourPhase({337,
               {367, 368, 369, 370, 371, 372, 373, 379, 380, 381, 382, 388, 389,
                390, 391, 397, 398, 399, 400, 406, 407, 408, 409, 410, 416, 417},
               {"BlueColor", "VioletColor"},
               {rgb(0x4aa8e8), rgb(0xa77be0)},
               41,
               2});
  showTheBags();
  // The frosting is named only while no spoon is scooping in it.
  tooltips().showOnlyWhile("fr_frostingMixture", [this] { return worktop().thing("mixingBowl").guests().empty(); });
  end(480);
}

// Placing is done once, at frame 1. The cloth and the bowl stay for the colour phases; the wrapper
// of the cream cheese and the dish of the butter leave as soon as they are empty.
void Step2_EasterNestCake::beatTheFrosting() {
  scene(1);
  place("cloth", props::cloth(palette::lilac), {400, 442});
  place("mixingBowl", props::mixingBowl(palette::sky), {400, 442});
  place("ButterBowl", props::butter(palette::butter), {176, 432});
  place("sugar", props::powderedSugar(), {254, 322});
  place("Vanilla", props::vanilla(), {500, 318});
  place("Blender", props::handMixer(palette::lilac), HandMixer::lying(604, 338));
  place("CreamCheeseCan", props::creamCheese(), {632, 432});

  press(19, "CreamCheeseCan")
      .hint(1, "Unwrap the cream cheese")
      .tooltip("fr_creamCheese", "Cream cheese", {632, 372})
      .then(unwrap());
  // The cheese is a part of its wrapper and is dragged by itself. The wrapper is told to leave in
  // the same move, so that no empty one is left standing.
  take(20, "CreamCheeseCan.cheese", "DCreamCheeseCan")
      .to("mixingBowl")
      .hint(2, "Put it in the bowl")
      .tooltip("fr_creamCheese", "Cream cheese", {632, 372})
      .then(plopIn() + of("CreamCheeseCan", leave()));
  take(44, "ButterBowl.butter", "DCheese")
      .to("mixingBowl")
      .hint(3, "Add the butter")
      .tooltip("fr_unsaltedButter", "Soft butter", {176, 384})
      .then(plopIn() + of("ButterBowl", leave()));
  take(46, "sugar", "dSugar")
      .to("mixingBowl")
      .hint(4, "Pour in the sugar")
      .tooltip("fr_sugar", "Powdered sugar", {254, 228})
      .then(pour());
  press(70, "Vanilla").hint(5, "Open the vanilla").tooltip("fr_vanilla", "Vanilla", {500, 214}).then(uncap());
  take(71, "Vanilla", "DVanilla")
      .to("mixingBowl")
      .hint(6, "Add a few drops")
      .tooltip("fr_vanilla", "Vanilla", {500, 214})
      .then(drip());
  take(96, "Blender", "DBlender")
      .to("mixingBowl")
      .hint(7, "Put the mixer in the bowl")
      .tooltip("fr_blender", "Hand mixer", {604, 262})
      .then(dipMixer());
  // What this leaves in the bowl is the white frosting that every later scoop takes from.
  press(98, "Blender")
      .unlit()
      .hint(8, "Tap to beat it smooth")
      .then(mixTo(whipped(frostingWhite), 0.8F))
      .sound(SOUND_MIXER, 99, 143);
}

Choice Step2_EasterNestCake::pair(const std::string& first, const std::string& second,
                                  std::function<bool(Thing&)> open) {
  // Each thing gets its own name plus `Hit` as its tag, such as `bag1Hit`, and tooltips that
  // belong to one of the two use that tag. Without a condition both are open all the time.
  const Choice both = Choice::among({{first, first + "Hit"}, {second, second + "Hit"}});
  return open ? both.openWhile(std::move(open)) : both;
}

// The set is held by reference and filled only when the move plays, so it must live as long as the
// level does: pass a member, not a local. What goes in is the target of that play, whichever of
// the two the child chose.
Move Step2_EasterNestCake::noteThat(std::set<const Thing*>& done) {
  return cue([&done](const Cast& cast) { done.insert(&cast.target()); });
}

Move Step2_EasterNestCake::stirInTheColour() {
  // The colour is the one that this bowl was given, which is known only once it has been poured.
  const Move likeAny = stirTo(whipped(frostingWhite), 0.6F);
  // The length has to be known now, so it is taken from a stir with plain white, while the real
  // stir is made as it plays. The lookup throws if the bowl has no colour yet, so this move may
  // only be offered on bowls that are in `colourIn_`.
  return {likeAny.ticks, [this](Motion& motion, const Cast& cast) {
            motion.perform(0, 1, stirTo(whipped(colourIn_.at(&cast.target())), 0.6F), cast);
            stirred_.insert(&cast.target());
          }};
}

// Sets the table for one phase and then describes its steps in playing order: spoonfuls, colours,
// bags. Each part relies on the one before it, as only filled bowls are coloured and only stirred
// ones go into bags.
void Step2_EasterNestCake::colourPhase(const Phase& phase) {
  scene(phase.first, 12);
  keep("cloth", bigBowlSpot);
  keep("mixingBowl", bigBowlSpot);
  // The spoon is placed once, in the first phase, and kept from then on.
  if (phase.first == 150) {
    place("spoon", props::spoon(palette::coral), spoonSpot);
  } else {
    keep("spoon", spoonSpot);
  }
  place("SmallBowl1", props::smallBowl(palette::butter), firstBowlSpot);
  place("SmallBowl2", props::smallBowl(palette::mint), secondBowlSpot);
  for (int bottle = 0; bottle < 2; ++bottle) {
    place(phase.bottles[bottle], props::foodColour(phase.colours[bottle]), bottleSpots[bottle]);
  }
  // The bags filled so far wait at the back.
  const int done = phase.hint == 9 ? 0 : phase.hint == 25 ? 2 : 4;
  // With 2 bags done, as in the second phase, glasses 1 and 2 go to the first two waiting spots
  // and the new ones become glasses 3 and 4. Four spots are enough, since the last phase has four
  // bags waiting.
  for (int glass = 0; glass < done; ++glass) keep("glass" + std::to_string(glass + 1), waitingSpots[glass]);
  for (int glass = 0; glass < 2; ++glass) {
    const std::string glassName = "glass" + std::to_string(done + glass + 1);
    Thing& bag = place(glassName, props::bagGlass(), glassSpots[glass]).hold(bagNames[glass], props::pipingBag());
    // Points the bag's name at this phase's own bag from the first frame on. The steps below can
    // then say `bag1` in every phase and not reach one that was filled earlier.
    call(phase.first, bagNames[glass], bag);
  }
  spoonfuls(phase);
  colours(phase);
  bags(phase);
}

void Step2_EasterNestCake::spoonfuls(const Phase& phase) {
  const auto& at = phase.at;
  // Two scoops to a phase, so the count goes on from phase to phase. Phase 1 starts at scoop 2,
  // whose frames are 34 to 49, and its second scoop plays 50 to 65.
  const int scoops = phase.number * 2;
  // Each scoop, and each spoonful into a small bowl, plays out before the next step is armed.
  const Move scooping = dipSpoon() >> scoop();
  take(at[0], "spoon", "Dspoon")
      .to("mixingBowl")
      .hint(phase.hint, "Put the spoon in the frosting")
      .tooltip("fr_spatula", "Spoon", {spoonSpot.x, 380})
      .then(scooping)
      .awaiting("PipingMixture", handBack(scoopFrames(scoops), scooping), playOn());
  // A bowl is open only while it is empty, so the second spoonful can't go into the bowl that got
  // the first.
  const Choice empty = pair("SmallBowl1", "SmallBowl2", [](Thing& bowl) { return vessel(bowl).empty(); });
  // The spoon returns to the hand here because it is needed again at once, for the next scoop.
  const Move firstSpoonful = pour({.upTo = 0.5F, .ticks = 14, .afterwards = backToHand()});
  press(at[3], empty)
      .holding("spoon", "Dspoon")
      .hint(phase.hint + 1, "Put it in a small bowl")
      .then(firstSpoonful)
      .awaiting("spoonful", handBack({1, 9}, firstSpoonful), stepOn());
  // Nothing glows: the card shows where to scoop.
  press(at[4], "mixingBowl")
      .holding("spoon", "Dspoon")
      .unlit()
      .hint(phase.hint + 2, "Scoop up some more")
      .tooltip("fr_frostingMixture", "Frosting", {bigBowlSpot.x, 350})
      .then(scooping)
      .awaiting("PipingMixture", handBack(scoopFrames(scoops + 1), scooping), playOn());
  // The spoon goes back for the second spoonful with the pointer hidden all the way; before this row arms, so that
  // it hides the pointer again at once.
  hidePointer({at[4], at[6]});
  // Nothing brings the spoon back to the hand this time, as the next step takes up a bottle.
  const Move secondSpoonful = pour({.upTo = 0.5F, .ticks = 14});
  press(at[6], empty)
      .holding("spoon", "Dspoon")
      .hint(phase.hint + 3, "Now the other bowl")
      .then(secondSpoonful)
      .awaiting("spoonful", handBack({1, 9}, secondSpoonful), playOn());
}

void Step2_EasterNestCake::colours(const Phase& phase) {
  const auto& at = phase.at;
  const Choice bottles = Choice::among({{phase.bottles[0], "bottle1"}, {phase.bottles[1], "bottle2"}});
  // The two conditions part the bowls by what has happened to them: one without a colour may be
  // poured into, and one with a colour that is not yet stirred may be stirred. As pouring and
  // stirring take turns, just one bowl is open to each stir.
  const Choice white = pair("SmallBowl1", "SmallBowl2", [this](Thing& bowl) { return !colourIn_.contains(&bowl); });
  const Choice unstirred = pair("SmallBowl1", "SmallBowl2",
                                [this](Thing& bowl) { return colourIn_.contains(&bowl) && !stirred_.contains(&bowl); });
  // The colour is read from the bottle in hand as it pours and is stored under the bowl it went
  // into. Either bottle may therefore go into either bowl, and the stirring still finds the right
  // colour.
  const Move pourTheColour =
      drip(4) + cue([this](const Cast& cast) { colourIn_[&cast.target()] = cast.item<Ingredient>().food.colour; });
  const Move stirring = dipSpoon() >> stirInTheColour();
  const char* pourHints[] = {"Pour a colour into a bowl", "Now the other colour"};
  const char* stirHints[] = {"Stir the colour in", "Stir that one too"};
  for (int colour = 0; colour < 2; ++colour) {
    // A pour and a stir make one round, and rounds lie four stops apart. In the first phase the
    // pours wait at stops 7 and 11, frames 200 and 209, and the stirs two stops later, at 202 and
    // 211.
    const int step = 7 + colour * 4;
    take(at[step], bottles, "DColor")
        .glowing(frostingGlow)
        .to(white)
        // Over the bowl that already has its colour it stays in the hand; away from both it goes back.
        .staysInHandOverTargets()
        .lit()
        .glowing(frostingGlow)
        .hint(phase.hint + 4 + colour * 2, pourHints[colour])
        .tooltip("fr_foodColor", "Food colour", {bottleSpots[0].x, 250}, "bottle1")
        .tooltip("fr_foodColor", "Food colour", {bottleSpots[1].x, 250}, "bottle2")
        .then(pourTheColour)
        .awaiting("pouring", handBack({1, 16}, pourTheColour), playOn());
    // Only the bowl just poured into is open, so a drop on the other one leaves the spoon in the
    // hand.
    take(at[step + 2], "spoon", "Dspoon")
        .to(unstirred)
        .staysInHandOverTargets()
        .lit()
        .glowing(frostingGlow)
        .hint(phase.hint + 5 + colour * 2, stirHints[colour])
        .tooltip("fr_spatula", "Spoon", {spoonSpot.x, 380})
        .then(stirring)
        .awaiting("mixing", handBack({1, 27}, stirring), playOn())
        .soundDuring(SOUND_MIXINGSOUND);
  }
}

// Takes each bag through opening, filling and tying before the next one is begun. A bag moves on
// by what has been noted about it: opened and still empty, it can be filled; filled and not yet
// tied, it can be twisted shut.
void Step2_EasterNestCake::bags(const Phase& phase) {
  const auto& at = phase.at;
  const Choice unopened = Choice::among({{"bag1", "bag1Hit"}, {"bag11", "bag11Hit"}});
  const Choice ready =
      pair("bag1", "bag11", [this](Thing& bag) { return prepared_.contains(&bag) && vessel(bag).empty(); });
  const Choice filled =
      pair("bag1", "bag11", [this](Thing& bag) { return !vessel(bag).empty() && !tied_.contains(&bag); });
  // A bowl counts once it is stirred and drops out when the spoon has been in it, so the second
  // bag gets the other colour.
  const Choice stirred = pair("SmallBowl1", "SmallBowl2",
                              [this](Thing& bowl) { return stirred_.contains(&bowl) && !dipped_.contains(&bowl); });
  const char* openHints[] = {"Open a piping bag", "Open the other bag"};
  const char* dipHints[] = {"Scoop up a colour", "Scoop up the other colour"};
  // The bowl is noted in the same move that scoops from it, so it is closed by the time the next
  // dip comes.
  const Move dipping = dipSpoon() >> (scoop() + noteThat(dipped_));
  const Move filling = pour({.upTo = 0.9F, .ticks = 16});
  for (int bag = 0; bag < 2; ++bag) {
    // Each bag takes five stops and four hints. For the second bag of the first phase, `step` is
    // 20 and `hint` is 9 + 8 + 4 = 21, so it is opened at frame 228 and dipped for at 229.
    const int step = 15 + bag * 5;
    const int hint = phase.hint + 8 + bag * 4;
    press(at[step], unopened)
        .glowing(frostingGlow)
        .hint(hint, openHints[bag])
        .tooltip("fr_frostingBag", "Piping bag", {glassSpots[0].x, 300}, "bag1Hit")
        .tooltip("fr_frostingBag", "Piping bag", {glassSpots[1].x, 300}, "bag11Hit")
        .then(openBag() + noteThat(prepared_));
    // The step is held by reference because one more rule is added to it below, and only in some
    // cases.
    Drop& dip = take(at[step + 1], "spoon", "Dspoon")
                    .to(stirred)
                    .lit()
                    .glowing(frostingGlow)
                    .hint(hint + 1, dipHints[bag])
                    .then(dipping)
                    .awaiting("picking", handBack({1, 11}, dipping), playOn());
    // Only the first dip of the later phases gives the spoon back when it misses.
    if (phase.hint == 9 || bag == 1) dip.staysInHand();
    // The spoon is still in the hand from the dip, so the child only taps the bag. Just the
    // opened, empty one answers.
    press(at[step + 3], ready)
        .holding("spoon", "Dspoon")
        .glowing(frostingGlow)
        .hint(hint + 2, "Fill the bag")
        .then(filling)
        .awaiting("bagFilling", handBack({1, 15}, filling), playOn());
    // Noting the bag as tied takes it out of `filled`, so that the next round's twist can only go
    // to the other bag.
    press(at[step + 4], filled)
        .twists()
        .glowing(frostingGlow)
        .hint(hint + 3, "Twist the bag shut")
        .tooltip("fr_frostingBag2", "Piping bag", {glassSpots[0].x, 300}, "bag1Hit")
        .tooltip("fr_frostingBag2", "Piping bag", {glassSpots[1].x, 300}, "bag11Hit")
        .then(tieBag() + noteThat(tied_));
  }
}

// Closes the level with a scene that has no steps. It counts on two glasses from each of the three
// phases, glass1 to glass6, and sets them in a row 108 apart, from x = 130 to 130 + 5 * 108 = 670.
void Step2_EasterNestCake::showTheBags() {
  scene(420, 14);
  for (int glass = 1; glass <= 6; ++glass) {
    keep("glass" + std::to_string(glass), Pose{130 + static_cast<float>(glass - 1) * 108, 452, 1.05F});
  }
}

}  // namespace easter
