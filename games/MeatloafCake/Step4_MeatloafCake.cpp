/*
 * Lays out the decorating level as a timeline of frames, with four scenes that start on frames 1,
 * 40, 92 and 110. Each scene sets out or keeps its things and then adds steps, and a step names
 * its target, its hint card and the move it plays. The frosting, piping and cutting steps also
 * wait for an animation of the bowl, the bag or the cake. The cake that the first scene places is
 * handed to the last one, which needs it for its slice, so the scenes depend on their order.
 */
#include "games/MeatloafCake/Step4_MeatloafCake.h"

#include "games/MeatloafCake/Moves.h"
#include "games/MeatloafCake/Props.h"
#include "games/MeatloafCake/Rules.h"
#include "kitchen/motions/Assembling.h"
#include "kitchen/motions/Frosting.h"
#include "kitchen/motions/Handling.h"
#include "kitchen/motions/Piping.h"
#include "kitchen/motions/Rings.h"
#include "kitchen/motions/Slicing.h"
#include "kitchen/motions/Topping.h"
#include "kitchen/props/Bakeware.h"
#include "kitchen/props/Bowls.h"
#include "kitchen/props/Cake.h"
#include "kitchen/props/Decorating.h"
#include "kitchen/props/Packets.h"

namespace meatloaf {
namespace {

using namespace kitchen;

constexpr Pose standSpot{400, 436};
/// The spatula lies flat in front of the plate, apart from the bowl that it scoops from.
constexpr Pose spatulaSpot{650, 446, 0.9F};
constexpr Pose bowlSpot{128, 446, 0.8F};
/// Four scoops leave some mash in the bowl.
constexpr float scoop = 0.16F;
// Shared by all four scoops, which take 4 x 0.16 = 0.64 between them, so a change to the amount
// reaches every one.
const Move aScoop = scoopFrosting(scoop);

/// The animations that the level waits for.
constexpr const char* frostingBowl = "Mc_Sbowlwithpota_pumpbatter_429";
constexpr const char* cakeStand = "Mc_Cakestand_430";
constexpr const char* pipingBag = "Mc_PastrybagAcopy_445";
constexpr const char* finishedCake = "Mc_Cakestandwithcake_448";

/// A stroke of the spatula, which counts only as a press on its target.
Press& withTheSpatula(Level& level, int frame, const char* target) {
  // The target does not glow unless the caller lights it again afterwards, as the filling of the
  // bag does with lit().
  return level.press(frame, target).holding("spatula", "dSpatula").onlyByPressing().unlit();
}

/// The move, while the level stands through the frames of the animation that shows it.
template <class Row>
Row& awaiting(Row& row, const char* animation, stage::Span frames, const Move& move, Onward onward) {
  // The move goes both to the step and to handBack, so the frames waited for belong to the move
  // that is played. Spans on one animation run on from step to step: the bowl has 3 to 10, 12 to
  // 19, 21 to 28 and 30 to 37 for its four scoops.
  return row.then(move).awaiting(animation, handBack(frames, move), std::move(onward));
}

}  // namespace

Step4_MeatloafCake::Step4_MeatloafCake()
    : Level("Step4_MeatloafCake", levelRules(90, 8, 31, {.hidesUnderOtherLabels = false})) {
  Cake& cake = stackAndFrost();
  pipeTheBorder();
  garnish();
  cutASlice(cake);
  end(146);
}

// Mash goes on the first layer before the second is stacked, because stackOnFilling lays the
// second layer on that filling; the top and sides are coated after that.
Cake& Step4_MeatloafCake::stackAndFrost() {
  scene(1);
  place("cloth", props::cloth(rgb(0x3fb3ab)), standSpot);
  Cake& cake = place("stand", props::cakeStand(rgb(0x9fd7cf)), standSpot);
  Thing& plate = place("plate", props::plate(rgb(0xf6a48f)), {656, 372});
  // The pose of the first layer held places the second one a layer's height above it, as y grows
  // downwards. The upper layer is "cake" and is taken first; "cake2" follows from beneath.
  const Pose lower = Pose::of(plate.hold("cake2", meatloafLayer()));
  plate.hold("cake", meatloafLayer(), lower.moved({0, -CakeLayer::height}));
  place("spatula", props::frostingSpatula(rgb(0xe8605a)), spatulaSpot);
  // The bowl of mashed potato goes by the name "butter", which each scoop targets.
  place("butter", props::mixingBowl(palette::coral, mashedPotato, 0.9F), bowlSpot);

  hintBox(4, longHintBox);
  take(5, "plate.cake", "dCake")
      .to("stand")
      .hint(1, "Set a meatloaf on the stand")
      .tooltip("fr_meatloaf", "Meatloaf", {655.25, 274.4})
      .then(stack());
  awaiting(take(7, "spatula", "dSpatula")
               .to("butter")
               .hint(2, "Scoop up mashed potato")
               .tooltip("fr_rubberSpatula", "Rubber spatula", {650, 400}),
           frostingBowl, {3, 10}, aScoop, playOn());
  const Move spreadOnTop = spread(Coat::Zone::top) >> goHome();
  awaiting(withTheSpatula(*this, 10, "stand").hint(3, "Spread it on top"), cakeStand, {2, 17}, spreadOnTop,
           playFrom("mAni1"));
  // The spread on frame 10 goes on to this label, so the string must match the one in its
  // playFrom. The same holds for each mAni label below.
  label(19, "mAni1");
  take(20, "plate.cake2", "dCake")
      .to("stand")
      .hint(4, "Stack the other meatloaf")
      .tooltip("fr_meatloaf2", "Meatloaf", {654.25, 301.85})
      // The emptied plate has done its part.
      .then(stackOnFilling() + of("plate", leave()));
  awaiting(take(22, "spatula", "dSpatula")
               .to("butter")
               .hint(5, "Scoop up more mash")
               .tooltip("fr_rubberSpatula", "Rubber spatula", {650, 400}),
           frostingBowl, {12, 19}, aScoop, playOn());
  awaiting(withTheSpatula(*this, 25, "stand").hint(6, "Frost the top"), cakeStand, {19, 33}, spreadOnTop, playOn());
  // This scoop is a press on the bowl with the spatula already in hand, while the other three
  // begin by taking the spatula.
  awaiting(withTheSpatula(*this, 27, "butter")
               .hint(7, "Scoop up some more")
               .tooltip("fr_mashedPotatoes", "Mashed potatoes", {129.25, 306}),
           frostingBowl, {21, 28}, aScoop, playOn());
  awaiting(withTheSpatula(*this, 29, "stand").hint(8, "Frost the sides"), cakeStand, {34, 53},
           spread(Coat::Zone::sides) >> goHome(), playFrom("mAni2"));
  return cake;
}

void Step4_MeatloafCake::pipeTheBorder() {
  scene(40, 10);
  keep("cloth");
  keep("stand");
  // Behind the bowl now, clear of its rim.
  keep("spatula", Pose{652, 320, 0.9F});
  keep("butter", Pose{560, 446, 0.8F});
  // The glass holds the bag, and call gives the bag the plain name "cone", by which the steps
  // below find it without a path through the glass.
  call(40, "cone", place("glass", props::bagGlass(), {196, 452, 1.05F}).hold("cone", props::pipingBag()));
  // Where the stand's frosting of the sides goes on to, so that the bag comes into view on its way.
  label(40, "mAni2");

  // The bag glows from its opening until it is twisted shut.
  press(51, "cone")
      .staysLit()
      .hint(9, "Open the piping bag")
      .tooltip("fr_pipingBag", "Piping bag", {197, 302.5})
      .then(openBag());
  // The bowl's last scoop stops the level on the bag's filling itself, whose label is the bag's name.
  awaiting(take(52, "spatula", "dSpatula")
               .to("butter")
               .hint(10, "Scoop up mash for the bag")
               .tooltip("fr_rubberSpatula2", "Rubber spatula", {652, 276}),
           frostingBowl, {30, 37}, aScoop, stopOn("fr_pipingBag2"));
  // The tooltip's name, fr_pipingBag2, is what the scoop before stops on, so the two strings must
  // change together.
  awaiting(withTheSpatula(*this, 60, "cone")
               .lit()
               .staysLit()
               .hint(11, "Fill the piping bag")
               .tooltip("fr_pipingBag2", "Piping bag", {197, 302.5}),
           pipingBag, {2, 11}, scrapeIntoBag(), playFrom("mAni4"));
  label(72, "mAni4");
  awaiting(press(73, "cone").twists().hint(12, "Twist the bag shut"), pipingBag, {12, 20}, tieBag(), playFrom("mAni5"));
  label(83, "mAni5");
  awaiting(take(84, "cone", "dFrosting")
               .to("stand")
               .hint(13, "Bring the bag to the cake")
               .tooltip("fr_pipingBag3", "Piping bag", {183.05, 306.1}),
           cakeStand, {55, 77}, backToHand(), playOn());
  awaiting(
      press(87, "stand").holding("cone", "dFrosting").onlyByPressing().unlit().hint(14, "Pipe swirls over the cake"),
      cakeStand, {79, 108}, pipeSwirls(14) >> goHome(), playFrom("mAni6"));
}

void Step4_MeatloafCake::garnish() {
  scene(92, 8);
  label(92, "mAni6");
  keep("cloth");
  keep("stand");
  Thing& plate = place("plate", props::plate(rgb(0xf6a48f)), {680, 400});
  plate.hold("l1", std::make_unique<Thing>("MeatloafCake/lemonPieces"), Pose{-16, -10});
  plate.hold("l2", std::make_unique<Thing>("MeatloafCake/lemonSlice"), Pose{24, -14});
  place("pBowl", props::bowlOf("MeatloafCake/tomato", rgb(0xee3b2c), palette::sky), {150, 440});

  // The lemon ring and the tomato ring share four places at 0.8; the 45 passed here is what sets
  // the lemons apart from the tomatoes.
  take(100, "plate.l1", "dLemons")
      .to("stand")
      .hint(15, "Lay lemon pieces round the top")
      .tooltip("fr_lemonPieces", "Lemon pieces", {705, 278.3})
      .then(layOn("MeatloafCake/lemonPieces", ringOnTop(4, 0.8F, 45)) >> leave());
  // The bowl goes home because frame 106 takes it again for the last tomato, whereas each lemon
  // garnish is used once and leaves.
  take(102, "pBowl", "dTomatoes")
      .to("stand")
      .hint(16, "Add cherry tomatoes")
      .tooltip("fr_cherryTomatoes", "Cherry tomatoes", {150, 330})
      .then(layOn("MeatloafCake/tomato", ringOnTop(4, 0.8F)) >> goHome());
  take(104, "plate.l2", "dLemon")
      .to("stand")
      .hint(17, "Crown it with a lemon slice")
      .tooltip("fr_slicedLemon", "Sliced lemon", {705, 278.3})
      .then(layOn("MeatloafCake/lemonSlice", {{}}) >> leave());
  take(106, "pBowl", "dTomato")
      .to("stand")
      .hint(18, "Top it with a tomato")
      .tooltip("fr_cherryTomatoes", "Cherry tomato", {150, 330})
      .then(layOn("MeatloafCake/tomato", {{0, 0.05F}}) >> goHome());
}

void Step4_MeatloafCake::cutASlice(Cake& cake) {
  scene(110, 8);
  // Cloth and stand both stood at x 400 and both go to 376, so the cake stays over the middle of
  // its cloth.
  keep("cloth", Pose{376, 434, 1.05F});
  keep("stand", Pose{376, 436, 1.1F});
  place("knife", props::knife(rgb(0x3fb3ab)), {150, 420});
  place("plate2", props::plate(rgb(0x9fd7cf)), {664, 416, 1.05F});
  // The name finalCake means the whole cake while the knife cuts. Frame 131 gives the same name to
  // the slice, so the take there lifts the slice and not the cake.
  call(110, "finalCake", cake);

  // The level stands while the knife cuts and the slice is drawn out, and the slice is then taken as it rests.
  awaiting(
      take(118, "knife", "dKnife").to("finalCake").hint(19, "Cut a slice").tooltip("fr_knife", "Knife", {143.4, 342.6}),
      finishedCake, {2, 21}, cutCake() >> (leave() + drawOutSlice()), playFrom("mAni7"));
  label(130, "mAni7");
  call(131, "finalCake", cake.slice());
  take(131, "finalCake", "dFinalCake")
      .to("plate2")
      .ownHint(21, "Serve it on the plate")
      .hint(20, "Take out the slice")
      .tooltip("fr_meatloafCake", "Meatloaf cake", {366.05, 171.1})
      .then(serve());
}

}  // namespace meatloaf
